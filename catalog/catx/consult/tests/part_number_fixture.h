// A task over generated maker catalogues for the part-number dialog: GEN without chapters
// (300 part numbers), CHP with the chapters CH1 (150) and CH2 (120), a resource file with
// some translations and some empty values, and a tree folder for the settings files.
#pragma once

#include "dialog_steps.h"
#include "task_fixture.h"

#include "consult/part_number_dlg.h"
#include "sample_models.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace consulttest {

inline blobexsamples::SampleSources sources() { return {BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}; }

inline std::string partNumber(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "R%07d", n);
    return text;
}

class PartNumberFixture : public catx_test::TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        // Clicks are told apart from double clicks by the clock the steps advance.
        win32UseManualClock(true);
        std::string error;
        ASSERT_TRUE(blobexsamples::buildGeneratedCatalogue(sources(), install.folder("gen"), "GEN", 30, 300, error))
            << error;
        ASSERT_TRUE(blobexsamples::buildGeneratedCatalogue(sources(), install.folder("chp"), "CHP", 1, 5, error))
            << error;
        ASSERT_TRUE(
            blobexsamples::buildGeneratedCatalogue(sources(), install.folder("chp/ch1"), "CH1", 10, 150, error, "CHP"))
            << error;
        ASSERT_TRUE(
            blobexsamples::buildGeneratedCatalogue(sources(), install.folder("chp/ch2"), "CH2", 10, 120, error, "CHP"))
            << error;
        std::filesystem::create_directories(install.folder("tree"));
        catx_test::writeText(install.folder("catx.res"), "[CATX]\nBUT_QUIT=Leave\nGRP_REF=\nLIB_DES=Description\n");
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res", "ARBRE=" + install.folder("tree")});
        openActive(1001);
        connect(102, "gen");
        connect(102, "chp");
        ASSERT_EQ(CATX_CatConnectGrpInt(NULL, 1140, "CHP", "", 103, install.folder("chp/ch1").c_str(), 1120, 0), 0);
        ASSERT_EQ(CATX_CatConnectGrpInt(NULL, 1140, "CHP", "", 103, install.folder("chp/ch2").c_str(), 1120, 0), 0);
        std::memset(entry, 0, sizeof entry);
        std::memset(block, 0, sizeof block);
    }
    void TearDown() override
    {
        win32UseManualClock(false);
        TaskFixture::TearDown();
    }
    void connect(WORD type, const std::string& folder)
    {
        ASSERT_EQ(CATX_CatConnectInt(NULL, 1140, "", type, install.folder(folder).c_str(), 1120, 0), 0) << folder;
    }
    // The dialog as the export builds it, with both records.
    void prepare(CGetPartNumberDlg& dialog, bool records = true)
    {
        dialog.SetTask(task());
        dialog.SetSettingsDir(task()->GetTreeDir());
        if (records) {
            dialog.SetPartEntry(entry);
            dialog.SetModelBlock(block);
        }
    }
    // Runs the dialog with the steps, the last of which must close it.
    int run(CGetPartNumberDlg& dialog, std::deque<DialogSteps::Step> steps)
    {
        DialogSteps driver(std::move(steps));
        const int result = int(dialog.DoModal());
        EXPECT_EQ(driver.remaining(), 0u);
        return result;
    }
    static std::string cell(CGetPartNumberDlg& dialog, int row, int col = 1)
    {
        CString text;
        dialog.GetGrid()->GetCellText(UINT(row), UINT(col), text);
        return std::string(text);
    }
    static std::string field(CGetPartNumberDlg& dialog, int id) { return DialogSteps::text(dialog.m_hWnd, id); }
    static bool enabled(CGetPartNumberDlg& dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog.m_hWnd, id)); }
    static bool visible(CGetPartNumberDlg& dialog, int id) { return ::IsWindowVisible(::GetDlgItem(dialog.m_hWnd, id)); }
    // A click on a button that leaves the dialog open, delivered at once.
    static void press(CGetPartNumberDlg& dialog, int id)
    {
        DialogSteps::click(dialog.m_hWnd, id);
        win32PumpMessages();
    }
    // A click that closes the dialog: the modal loop delivers it.
    static void close(CGetPartNumberDlg& dialog, int id) { DialogSteps::click(dialog.m_hWnd, id); }
    // Selects a catalogue line as a click would.
    static void chooseCatalogue(CGetPartNumberDlg& dialog, int line)
    {
        CPartCatListHier& list = dialog.GetCatalogueList();
        list.SetCurSel(line);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CATX_LIST_ID, LBN_SELCHANGE), LPARAM(list.m_hWnd));
    }
    static void typeInto(CGetPartNumberDlg& dialog, const char* text, bool replace = true)
    {
        HWND search = ::GetDlgItem(dialog.m_hWnd, 1100);
        ::SetFocus(search);
        if (replace) ::SendMessage(search, EM_SETSEL, 0, -1);
        win32TypeText(text);
        win32PumpMessages();
    }

    BYTE entry[100];
    BYTE block[100];
};

} // namespace consulttest
