// The fixture of the node grids: the satellite library, settings with a bitmap folder of the
// test's own, a view around the grid that records what the grids hand on (commands, cell
// changes, favourites) and answers the navigation mode, free nodes to show, and the grid's
// context menu answered through the menu-track hook.
#pragma once

#include "cnavi/configur.h"
#include "cnavi/mm_node.h"
#include "cnavi/program_start.h"

#include "bmp_samples.h"
#include "mm_text_base.h"
#include "navdata/lbdmm.h"
#include "dialog_driver.h"
#include "recording_panes.h"

#include <busplan/scratch_folder.h>
#include <widgetry/grid_view.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

// The view around a grid.
class RecordingView : public RecordingPanes {
public:
    struct CellChange {
        UINT row, col;
    };
    std::vector<CellChange> changes;
    std::vector<UINT> commands;
    // Called when the grid adds a new favourite (the view refills the grid then).
    std::function<void()> onNewFavourite;

    BOOL AddNewFavourite() override
    {
        RecordingPanes::AddNewFavourite();
        if (onNewFavourite) onNewFavourite();
        return TRUE;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == GridCellChangeMessage()) {
            const GRIDCELLMSG* cell = reinterpret_cast<const GRIDCELLMSG*>(lParam);
            changes.push_back(CellChange{cell->wRow, cell->wCol});
            return 0;
        }
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
        return RecordingPanes::WindowProc(message, wParam, lParam);
    }
};

// What a menu showed: its commands and the greyed ones.
struct MenuSeen {
    std::vector<UINT> commands;
    std::vector<UINT> greyed;
    UINT choice = 0;
    int opened = 0;
};

inline UINT recordGridMenu(HMENU popup, HWND, void* context)
{
    MenuSeen& seen = *static_cast<MenuSeen*>(context);
    ++seen.opened;
    for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
        const UINT id = ::GetMenuItemID(popup, i);
        seen.commands.push_back(id);
        if (::GetMenuState(popup, id, MF_BYCOMMAND) & MF_GRAYED) seen.greyed.push_back(id);
    }
    return seen.choice;
}

// Sends `grid` the right-click notice at `point` (grid client coordinates) and answers the
// menu with `choice`; the chosen command is delivered before it returns.
inline MenuSeen rightClickGrid(CWnd& grid, CPoint point, UINT choice)
{
    MenuSeen seen;
    seen.choice = choice;
    const Win32MenuTrackHook previous = win32SetMenuTrackHook(recordGridMenu, &seen);
    grid.SendMessage(WM_PARENTNOTIFY, WM_RBUTTONDOWN, MAKELPARAM(point.x, point.y));
    win32SetMenuTrackHook(previous, nullptr);
    MSG message;
    while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessage(&message);
    return seen;
}

class NodeGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        forgetSettings();
        resources = ::LoadLibrary(NAVRES32_LIBRARY);
        ASSERT_NE(resources, nullptr);
        cnavi::SetNavigatorResources(resources);
        AfxSetResourceHandle(resources);
        folder = scratch.path().string() + "/";
        ::WritePrivateProfileString("PATH", "BMP", folder.c_str(), "CNAVI.INI");
        ASSERT_TRUE(view.CreateEx(0, nullptr, "Vue", WS_POPUP | WS_VISIBLE, CRect(0, 0, 700, 500), nullptr, 0));
    }
    void TearDown() override
    {
        if (view.GetSafeHwnd()) view.DestroyWindow();
        for (CMMNode* node : owned) delete node;
        cnavi::SetNavigatorResources(nullptr);
        if (resources) ::FreeLibrary(resources);
        forgetSettings();
    }
    // The settings file lives in the Windows folder, which the whole run shares: each test
    // starts without what another one wrote there (an administrator, say).
    static void forgetSettings()
    {
        char windows[4096] = {};
        if (::GetWindowsDirectory(windows, sizeof windows) == 0) return;
        std::error_code ignored;
        std::filesystem::remove(std::filesystem::path(windows) / "CNAVI.INI", ignored);
    }
    // A solid picture file in the bitmap folder.
    void picture(const std::string& name, int width, int height, uint32_t colour)
    {
        bmp_samples::writeFile(folder + name,
                               bmp_samples::bmpFile({40, width, height, 24, 0, {}, std::vector<uint32_t>(size_t(width * height), colour)}));
    }
    CMMNode* node(const char* label, WORD type, WORD flags = 0, const char* newsKey = "")
    {
        auto* made = new CMMNode(label, int32_t(owned.size() + 1), type);
        made->SetExtraFlags(flags);
        made->SetNewsBitmaps("", newsKey);
        owned.push_back(made);
        nodes.Add(made);
        return made;
    }

    CWinApp app{"Navigateur"};
    busplan::ScratchFolder scratch{"nodegrid_"};
    std::string folder;
    HINSTANCE resources = nullptr;
    RecordingView view;
    CConfigur settings;
    CObArray nodes;
    std::vector<CMMNode*> owned;
};

// The node grids over a market base of their own (tests/data/grid_market.txt) and brands KR,
// AA and PV.
class MarketGridTest : public NodeGridTest {
protected:
    void SetUp() override
    {
        NodeGridTest::SetUp();
        ::WritePrivateProfileString("BRANDS", "CODES", "KR,AA,PV", "CNAVI.INI");
        ::WritePrivateProfileString("BRANDS", "KR", "Krona", "CNAVI.INI");
        ::WritePrivateProfileString("BRANDS", "AA", "Alpha", "CNAVI.INI");
        ::WritePrivateProfileString("BRANDS", "PV", "Pavo", "CNAVI.INI");
        base = scratch.path().string() + "/GR";
        std::string error;
        ASSERT_TRUE(MMBuildBaseFromText(std::string(BUSPLAN_TEST_DATA_DIR) + "/grid_market.txt", base, error)) << error;
        ASSERT_EQ(LBDMM_OpenBase(base.c_str(), 1, handle), LBDMM_OK);
    }
    void TearDown() override
    {
        for (CMMNode* made : baseNodes) delete made;
        LBDMM_CloseBase(handle);
        NodeGridTest::TearDown();
    }
    // The node of a code in the base, appended to the list; "G_" names the group above the
    // models (groups have no code of their own).
    CMMNode* baseNode(const char* code, WORD flags = 0)
    {
        CMMNode* made = nullptr;
        if (std::string(code).rfind("G_", 0) == 0) {
            const CMMNode model(handle, "M_PV");
            made = new CMMNode(handle, model.GetParentNumber());
        } else {
            made = new CMMNode(handle, code);
        }
        EXPECT_TRUE(made->IsValid()) << code;
        made->SetExtraFlags(flags);
        baseNodes.push_back(made);
        nodes.Add(made);
        return made;
    }

    std::string base;
    int32_t handle = 0;
    std::vector<CMMNode*> baseNodes;
};
