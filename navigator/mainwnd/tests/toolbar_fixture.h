// The fixture of the toolbar's tests: the satellite library loaded, a settings file of the
// test's own, and a parent window with the navigator window's menu bar that records the
// commands it gets.
#pragma once

#include "cnavi/catalogue_toolbar.h"
#include "cnavi/configur.h"
#include "cnavi/program_start.h"
#include "navres_mainwnd_ids.h"

#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace mainwndtest {

class CommandRecorder : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back(UINT(LOWORD(wParam)));
        return TRUE;
    }
};

class ToolbarFixture : public ::testing::Test {
public:
    struct Button {
        UINT id;
        UINT style;
        int image;
        bool operator==(const Button&) const = default;
    };

protected:
    void SetUp() override
    {
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        cnavi::SetNavigatorResources(resources);
        ini = (scratch.path() / "cnavi.ini").string();
        settings.SetIniFile(ini.c_str());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Navigateur", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
        menu = ::LoadMenu(resources, MAKEINTRESOURCE(IDR_NAV_MAIN_MENU));
        ASSERT_NE(menu, nullptr);
        ::SetMenu(parent.GetSafeHwnd(), menu);
    }
    void TearDown() override
    {
        if (toolbar && toolbar->GetSafeHwnd()) toolbar->DestroyWindow();
        toolbar.reset();
        if (parent.GetSafeHwnd()) parent.DestroyWindow();
        cnavi::SetNavigatorResources(nullptr);
        if (resources) ::FreeLibrary(resources);
    }

    void writeSettings(const std::string& text)
    {
        std::ofstream(ini) << text;
    }
    bool create()
    {
        toolbar = std::make_unique<cnavi::CCatalogueToolBar>();
        return toolbar->Create(&settings, CRect(0, 0, 800, cnavi::CCatalogueToolBar::kHeight), &parent) != FALSE;
    }
    // A menu item's state: -1 when the menu no longer holds it.
    int menuState(UINT id) const { return int(::GetMenuState(menu, id, MF_BYCOMMAND)); }
    bool menuHolds(UINT id) const { return menuState(id) != -1; }
    bool menuEnabled(UINT id) const { return menuHolds(id) && (menuState(id) & MF_GRAYED) == 0; }
    bool menuChecked(UINT id) const { return menuHolds(id) && (menuState(id) & MF_CHECKED) != 0; }

    Button button(int position)
    {
        Button b{};
        toolbar->GetButtonInfo(position, b.id, b.style, b.image);
        b.style &= ~UINT(TBBS_CHECKED | TBBS_DISABLED | TBBS_INDETERMINATE | TBBS_PRESSED);
        return b;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"toolbartest_"};
    HINSTANCE resources = nullptr;
    std::string ini;
    CConfigur settings;
    CommandRecorder parent;
    HMENU menu = nullptr;
    std::unique_ptr<cnavi::CCatalogueToolBar> toolbar;
};

inline std::ostream& operator<<(std::ostream& out, const ToolbarFixture::Button& b)
{
    return out << "{id " << b.id << ", style " << b.style << ", image " << b.image << "}";
}

} // namespace mainwndtest
