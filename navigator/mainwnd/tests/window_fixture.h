// The fixture of the navigator window's tests: two market bases of the hierarchy tests
// (with the panes' nodes) named in a settings file of the test's own, the satellite
// library for templates, menus and texts, and the window made through the core's window
// factory, modeless (tests drive it with commands) or modal (driven from the idle hook).
#pragma once

#include "cnavi/catalogue_dialog.h"
#include "cnavi/cnavi_app.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/main_frame.h"
#include "cnavi/navigator_parts.h"

#include "market_bases.h"
#include "pane_fixture.h"

#include <memory>
#include <string>

class WindowTest : public MarketBasesTest {
protected:
    static constexpr WORD kModeless = 0x4;
    static constexpr WORD kKeptList = 0x1;

    void SetUp() override
    {
        MarketBasesTest::SetUp();
        AfxSetResourceHandle(cnavi::NavigatorResources());
    }
    void TearDown() override
    {
        if (CCnaviApp* app = cnaviApp()) app->RemoveSessionWindow(settings.GetSessionNumber());
        window.reset();
        MarketBasesTest::TearDown();
    }

    // The settings of markets AB and CD with `extra` lines; the bases are left for the
    // window to open.
    void writeSettings(const std::string& extra = "")
    {
        openMarkets({{"AB", "Market AB", paneMarketLines("AB")}, {"CD", "Market CD", paneMarketLines("CD")}}, extra);
        settings.CloseBases();
        settings.SetModeInterface(0x8FFFFFFF);
        settings.SetSessionNumber(1);
    }
    void setting(const char* section, const char* key, const char* value)
    {
        ::WritePrivateProfileString(section, key, value, iniFile.c_str());
    }
    std::string readSetting(const char* section, const char* key)
    {
        char value[300] = {};
        ::GetPrivateProfileString(section, key, "<none>", value, sizeof value, iniFile.c_str());
        return value;
    }

    // The window of the session, modeless (no parent), entered in the session map as the
    // consultation routine does.
    cnavi::CCatalogueDialog& createModeless(WORD flags = kModeless)
    {
        settings.SetFlags(flags);
        window.reset(cnavi::CreateNavigatorWindow(settings, nullptr));
        if (CCnaviApp* app = cnaviApp()) app->SetSessionWindow(settings.GetSessionNumber(), window.get());
        EXPECT_TRUE(window->CreateModeless());
        auto* dialog = dynamic_cast<cnavi::CCatalogueDialog*>(window->GetWnd());
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    cnavi::CCatalogueDialog& dialog() { return *dynamic_cast<cnavi::CCatalogueDialog*>(window->GetWnd()); }
    LRESULT command(UINT id) { return dialog().SendMessage(WM_COMMAND, id, 0); }
    HMENU menu() { return ::GetMenu(dialog().GetSafeHwnd()); }
    bool menuHolds(UINT id) { return ::GetMenuState(menu(), id, MF_BYCOMMAND) != UINT(-1); }
    bool menuChecked(UINT id)
    {
        const UINT state = ::GetMenuState(menu(), id, MF_BYCOMMAND);
        return state != UINT(-1) && (state & MF_CHECKED) != 0;
    }
    CRect childRect(CWnd& child)
    {
        CRect rect;
        child.GetWindowRect(&rect);
        dialog().ScreenToClient(&rect);
        return rect;
    }
    std::string pane(int index)
    {
        CString text;
        dialog().GetStatusBar().GetPaneText(index, text);
        return std::string(text);
    }
    static void pump()
    {
        MSG message;
        while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
    }

    std::unique_ptr<cnavi::NavigatorWindow> window;
};
