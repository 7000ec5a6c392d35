// The "Get model" dialog over the sample catalogues: the maker catalogue ASI with its
// product hierarchy and the chapters C1 (given the sample chapter hierarchy), C2 and C3,
// the catalogue MK2 without chapters; a tree folder for the settings files, a resource
// file with some translations and some empty values, and message boxes answered and kept.
#pragma once

#include "dialog_steps.h"
#include "maker_fixture.h"

#include "consult/get_model_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace consulttest {

class ModelFixture : public catx_test::MakerFixture {
protected:
    void SetUp() override
    {
        MakerFixture::SetUp();
        win32UseManualClock(true);
        tree = install.folder("tree");
        std::filesystem::create_directories(tree);
        CAdminTask& t = *task();
        // The tree folder as the task's ARBRE key gives it.
        t.SetIdentity(t.GetTaskName(), t.GetPath(), t.GetResourceFile(), tree.c_str(), t.GetHelpFile(), t.IsAdmin());
        resources("[CATX]\nBUT_QUIT=Leave\nBUT_OPEN=\nGRP_INFO=Details\n");
        messages().clear();
        previousHook = win32SetMessageBoxHook([](HWND, LPCSTR text, LPCSTR caption, UINT) {
            messages().push_back(std::string(caption) + ": " + text);
            return IDOK;
        });
    }
    void TearDown() override
    {
        win32SetMessageBoxHook(previousHook);
        win32UseManualClock(false);
        MakerFixture::TearDown();
    }
    // The task's resource file (RESSOURCE of its section, beside the catalogues).
    void resources(const std::string& text) { catx_test::writeText(install.folder("catx.res"), text); }
    static std::vector<std::string>& messages()
    {
        static std::vector<std::string> shown;
        return shown;
    }

    // The dialog as the export builds it.
    void prepare(CGetModelDlg& dialog, const char* title = "")
    {
        dialog.SetTask(task());
        dialog.SetSettingsDir(task()->GetTreeDir());
        dialog.SetTitle(title);
    }
    // Runs the dialog with the steps, the last of which must close it.
    static int run(CGetModelDlg& dialog, std::deque<DialogSteps::Step> steps)
    {
        DialogSteps driver(std::move(steps));
        const int result = int(dialog.DoModal());
        EXPECT_EQ(driver.remaining(), 0u);
        return result;
    }
    // The texts of a list's lines, a level shown as two leading spaces each.
    static std::vector<std::string> lines(CModListHier& list)
    {
        std::vector<std::string> out;
        for (int line = 0; line < list.CListBox::GetCount(); ++line) {
            char text[128] = {};
            list.GetText(line, text, sizeof text);
            const int level = list.GetItemInfo(48, list.GetItemId(line));
            out.push_back(std::string(size_t(2 * std::max(level, 0)), ' ') + text);
        }
        return out;
    }
    static std::string selected(CModListHier& list)
    {
        char text[128] = {};
        if (list.GetCurSel() >= 0) list.GetText(list.GetCurSel(), text, sizeof text);
        return text;
    }
    // The selected line as `lines` shows it.
    static std::string selectedLine(CModListHier& list)
    {
        const std::vector<std::string> shown = lines(list);
        const int line = list.GetCurSel();
        return line >= 0 && line < int(shown.size()) ? shown[size_t(line)] : std::string();
    }
    // The line of a text as `lines` shows it, -1 when none.
    static int lineOf(CModListHier& list, const std::string& text)
    {
        const std::vector<std::string> shown = lines(list);
        for (size_t line = 0; line < shown.size(); ++line)
            if (shown[line] == text) return int(line);
        return -1;
    }
    // The bitmaps of a line's item: its picture and its picture when selected.
    static std::pair<int, int> pictures(CModListHier& list, const std::string& line)
    {
        const int key = list.GetItemId(lineOf(list, line));
        return {list.GetItemInfo(64, key), list.GetItemInfo(80, key)};
    }
    // Selects a contents line as a click would.
    static void chooseContents(CGetModelDlg& dialog, const std::string& text)
    {
        CModListHier& list = dialog.GetContentsPage().GetList();
        const int line = lineOf(list, text);
        ASSERT_GE(line, 0) << text;
        list.SetCurSel(line);
        dialog.GetContentsPage().SendMessage(WM_COMMAND, MAKEWPARAM(CATX_LIST_ID, LBN_SELCHANGE), LPARAM(list.m_hWnd));
    }
    // Selects a products line and expands it.
    static void expandProduct(CGetModelDlg& dialog, const std::string& text)
    {
        CModListHier& list = dialog.GetProductPage().GetList();
        const int line = lineOf(list, text);
        ASSERT_GE(line, 0) << text;
        list.SetCurSel(line);
        list.Expand(list.GetItemId(line), FALSE);
    }
    static void selectProduct(CGetModelDlg& dialog, const std::string& text)
    {
        CModListHier& list = dialog.GetProductPage().GetList();
        const int line = lineOf(list, text);
        ASSERT_GE(line, 0) << text;
        list.SetCurSel(line);
    }
    // A key typed into a list, delivered at once.
    static void key(CModListHier& list, UINT character)
    {
        list.SendMessage(WM_CHAR, character, 0);
        win32PumpMessages();
    }

    std::string tree;
    MessageBoxHook previousHook = nullptr;
};

} // namespace consulttest
