// The connect-a-catalogue dialog over folders of sample catalogues: the kinds offered, the
// master and division filters, Search going down the folders (not through links), the
// folder-length limit, choosing, the shown folder, the layout and the translations.
#include "consult_snapshot.h"
#include "dialog_steps.h"
#include "scratch_folder.h"
#include "task_fixture.h"

#include "consult/connect_cat_dlg.h"
#include "sample_catalogues.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace consulttest {
namespace {

using Lines = std::vector<std::string>;

blobexsamples::SampleSources sampleSources() { return {BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}; }

// The pages' flags: template, no change of the current folder, no read-only box, overwrite prompt.
constexpr DWORD pageFlags = 0x4E;

class ConnectCatTest : public catx_test::TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        win32UseManualClock(true);
        // Beside the sample installation (asi: ASI without a master code, its article base
        // ART and symbol base SYM, norm: NRM): a master naming itself, a catalogue naming
        // another master and two divisions, and a link back to the installation.
        makeMaker("tree/mk1", "MK1", "Master one", "MK1");
        makeMaker("tree/odd", "ODD", "Odd one", "XYZ");
        makeMaker("tree/sub/dv1", "DV1", "Division one", "ASI");
        makeMaker("tree/sub/dv2", "DV2", "Division two", "MK1");
        std::filesystem::create_directory_symlink(install.path(), install.folder("tree/up"));
        catx_test::writeText(install.folder("catx.res"),
                             "[CATX]\nTITLE_CONNECT_CAT=Catalogue finder\nBUT_CONNECT_CAT=Attach\nBUT_QUIT=Leave\n"
                             "LIB_DIR=\nLIB_DRIVES=Folders\nLIB_CAT_ADD=Own catalog\nLIB_CAT_STD=\nLIB_DATE2=Issued\n");
        writeIni({"[TEST]", "PATH=" + install.path(), "RESSOURCE=catx.res"});
        openActive(1001);
    }
    void TearDown() override
    {
        win32UseManualClock(false);
        TaskFixture::TearDown();
    }

    void makeMaker(const std::string& folder, const char* code, const char* name, const char* master)
    {
        std::string error;
        ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
            sampleSources(), install.folder(folder), "QBRC", {{0, code}, {1, name}, {3, "25.12.1998"}, {4, master}},
            error))
            << error;
    }

    // The dialog as a page builds it.
    void prepare(CConnectCatDlg& dialog, DWORD kinds, const char* master, const std::string& folder)
    {
        dialog.SetCatKinds(kinds);
        dialog.SetMasterCode(master);
        dialog.SetDbaSession(task()->GetDbaSession());
        initialDir = folder;
        dialog.SetInitialDir(initialDir.c_str());
    }
    // Runs the dialog with the steps; the dialog is closed by its Cancel button after them.
    void run(CConnectCatDlg& dialog, std::deque<DialogSteps::Step> steps)
    {
        steps.push_back([&dialog] { ::PostMessage(::GetParent(dialog.m_hWnd), WM_COMMAND, IDCANCEL, 0); });
        DialogSteps driver(std::move(steps));
        dialog.DoModal();
        EXPECT_EQ(driver.remaining(), 0u);
    }

    static HWND frame(CConnectCatDlg& dialog) { return ::GetParent(dialog.m_hWnd); }
    static Lines items(HWND window, int id, UINT countMessage, UINT textMessage)
    {
        Lines out;
        const int count = int(::SendDlgItemMessage(window, id, countMessage, 0, 0));
        for (int i = 0; i < count; ++i) {
            char text[512] = {};
            ::SendDlgItemMessage(window, id, textMessage, WPARAM(i), LPARAM(text));
            out.push_back(text);
        }
        return out;
    }
    static Lines kinds(CConnectCatDlg& dialog) { return items(dialog.m_hWnd, 1500, CB_GETCOUNT, CB_GETLBTEXT); }
    static Lines lines(CConnectCatDlg& dialog) { return items(dialog.m_hWnd, 1000, LB_GETCOUNT, LB_GETTEXT); }
    // The codes of the listed catalogues, in list order.
    static Lines codes(CConnectCatDlg& dialog)
    {
        Lines out;
        for (const std::string& line : lines(dialog)) {
            const size_t at = line.find("( Code = ");
            out.push_back(at == std::string::npos ? line : line.substr(at + 9, line.find(' ', at + 9) - at - 9));
        }
        return out;
    }
    static int selection(CConnectCatDlg& dialog) { return int(::SendDlgItemMessage(dialog.m_hWnd, 1000, LB_GETCURSEL, 0, 0)); }
    static void command(HWND window, int id, int code = BN_CLICKED)
    {
        ::SendMessage(window, WM_COMMAND, MAKEWPARAM(id, code), LPARAM(::GetDlgItem(window, id)));
    }
    static void search(CConnectCatDlg& dialog) { command(dialog.m_hWnd, 608); }
    static void selectLine(CConnectCatDlg& dialog, int line)
    {
        ::SendDlgItemMessage(dialog.m_hWnd, 1000, LB_SETCURSEL, WPARAM(line), 0);
    }
    static void chooseKind(CConnectCatDlg& dialog, int line)
    {
        ::SendDlgItemMessage(dialog.m_hWnd, 1500, CB_SETCURSEL, WPARAM(line), 0);
        command(dialog.m_hWnd, 1500, CBN_SELCHANGE);
    }
    // Opens a folder as a user typing its path would.
    static void openFolder(CConnectCatDlg& dialog, const std::string& folder)
    {
        win32AnswerCommonDialog(frame(dialog), folder.c_str(), TRUE);
    }
    static Lines chosenCodes(const CConnectCatDlg& dialog)
    {
        Lines out;
        for (int i = 0; i < dialog.GetChosen().GetCount(); ++i) out.push_back(std::string(dialog.GetChosen().At(i)->GetCode()));
        return out;
    }

    std::string initialDir;
};

TEST_F(ConnectCatTest, TheKindsSetChoosesTheLinesOfTheKindCombo)
{
    struct Case {
        DWORD kinds;
        Lines offered;
        DWORD selected;
    };
    const Case cases[] = {
        // The user catalogue's label is translated; the standard one's key is empty.
        {0x103, {"Master catalog", "Own catalog", "Standard catalog"}, 1},
        {0x80, {"Symbol catalog", "Article catalog"}, 6},
        {0x4C, {"Divison catalog", "Article catalog", "Symbol catalog"}, 2},
        {0x0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
        prepare(dialog, c.kinds, "ASI", install.path());
        Lines offered, listed;
        run(dialog, {[&] {
            offered = kinds(dialog);
            listed = lines(dialog);
        }});
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(dialog.GetCatKinds(), c.selected) << "the selected kind replaces the set";
        if (c.kinds == 0) {
            EXPECT_TRUE(listed.empty());
        }
        EXPECT_EQ(dialog.GetChosen().GetCount(), 0) << "closed at once: nothing chosen";
    }
}

// Each kind from the installation's root with Search, and from the tree below it: a
// master lists only a catalogue that is its own master (or names none), a division only
// one under the dialog's master that is not that master, bases only the master's.
TEST_F(ConnectCatTest, SearchListsTheCatalogueOfEachKindThatBelongs)
{
    struct Case {
        DWORD kinds;
        const char* master;
        const char* from;
        Lines expected;
    };
    const Case cases[] = {
        {0x1, "", "", {"ASI", "MK1"}},
        {0x1, "", "tree", {"MK1"}}, // the link back up is not followed
        {0x40, "ASI", "tree", {"DV1"}},
        {0x40, "MK1", "tree", {"DV2"}},
        {0x40, "XYZ", "tree", {"ODD"}},
        {0x4, "ASI", "", {"ART", "CAD", "TF"}},  // the article, drawing and trade-data bases
        {0x8, "ASI", "", {"SYM", "VIG"}},
        {0x4, "MK1", "", {}},
        {0x100, "", "", {"NRM", "STD"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kinds) + " " + c.master + " " + c.from);
        CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
        prepare(dialog, c.kinds, c.master, *c.from ? install.folder(c.from) : install.path());
        Lines before, found;
        run(dialog, {[&] {
            before = codes(dialog);
            search(dialog);
            found = codes(dialog);
        }});
        EXPECT_TRUE(before.empty()) << "no catalogue of the kind in the folder itself";
        EXPECT_EQ(found, c.expected);
    }
}

// The date label comes from the resource file; the list scrolls as wide as its widest line.
TEST_F(ConnectCatTest, ALineNamesTheCatalogueItsFolderCodeAndDate)
{
    CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
    prepare(dialog, 0x40, "XYZ", install.folder("tree/odd"));
    Lines listed;
    int selected = -1;
    LRESULT extent = 0, emptyExtent = -1;
    run(dialog, {[&] {
        listed = lines(dialog);
        selected = selection(dialog);
        extent = ::SendDlgItemMessage(dialog.m_hWnd, 1000, LB_GETHORIZONTALEXTENT, 0, 0);
        openFolder(dialog, install.folder("tree"));
        emptyExtent = ::SendDlgItemMessage(dialog.m_hWnd, 1000, LB_GETHORIZONTALEXTENT, 0, 0);
    }});
    EXPECT_EQ(listed, Lines{"Odd one  -  " + install.folder("tree/odd") + "   ( Code = ODD , Issued = 12 - 25 - 1998 )"});
    EXPECT_EQ(selected, 0);
    EXPECT_GT(extent, 300) << "the width of the line";
    EXPECT_EQ(emptyExtent, 0);
}

// Connect takes the selected line to the chosen list and keeps the dialog open; after a
// refresh the catalogue is listed again, and choosing it again does not add it twice.
TEST_F(ConnectCatTest, ChoosingMovesALineAndAChosenCatalogueComesOnce)
{
    CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
    prepare(dialog, 0x1, "", install.path());
    Lines afterFirst, afterRefresh, afterSecond, afterLast;
    int selectedAfterFirst = -2, selectedAfterLast = -2;
    run(dialog, {
                    [&] {
                        search(dialog);
                        selectLine(dialog, 0);
                        DialogSteps::click(dialog.m_hWnd, 1); // "Connect", clicked
                        win32PumpMessages();
                        afterFirst = codes(dialog);
                        selectedAfterFirst = selection(dialog);
                        search(dialog);
                        afterRefresh = codes(dialog);
                        selectLine(dialog, 0);
                        command(dialog.m_hWnd, 1);
                        afterSecond = codes(dialog);
                        command(dialog.m_hWnd, 1000, LBN_DBLCLK); // the last line, by a double click
                        afterLast = codes(dialog);
                        selectedAfterLast = selection(dialog);
                        command(dialog.m_hWnd, 1); // nothing selected: nothing happens
                    },
                });
    EXPECT_EQ(afterFirst, Lines{"MK1"});
    EXPECT_EQ(selectedAfterFirst, 0);
    EXPECT_EQ(afterRefresh, (Lines{"ASI", "MK1"}));
    EXPECT_EQ(afterSecond, Lines{"MK1"});
    EXPECT_TRUE(afterLast.empty());
    EXPECT_EQ(selectedAfterLast, LB_ERR);
    EXPECT_EQ(chosenCodes(dialog), (Lines{"ASI", "MK1"}));
    const CCatInfo* mk1 = dialog.GetChosen().At(1);
    ASSERT_NE(mk1, nullptr);
    EXPECT_EQ(mk1->GetKind(), 1u);
    EXPECT_EQ(std::string(mk1->GetName()), "Master one");
    EXPECT_EQ(std::string(mk1->GetPath()), install.folder("tree/mk1"));
    EXPECT_EQ(mk1->GetVisibility(), 1u);
}

TEST_F(ConnectCatTest, TheLastLineChosenLeavesTheSelectionOnTheNewLastLine)
{
    CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
    prepare(dialog, 0x1, "", install.path());
    Lines left;
    int selected = -2;
    run(dialog, {[&] {
        search(dialog);
        selectLine(dialog, 1);
        command(dialog.m_hWnd, 1);
        left = codes(dialog);
        selected = selection(dialog);
    }});
    EXPECT_EQ(left, Lines{"ASI"});
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(chosenCodes(dialog), Lines{"MK1"});
}

// The folder-name limit: a folder of more than 247 characters lists nothing, also with
// Search from it; one of 245 (the database layer's own limit for a database's files is
// 254 characters) is listed, also when Search reaches it from above.
TEST_F(ConnectCatTest, FoldersLongerThan247CharactersListNothing)
{
    const std::string base = install.folder("long");
    const std::string fitsName(245 - base.size() - 1, 'a'), overName(248 - base.size() - 1, 'b');
    const std::string fits = base + "/" + fitsName, over = base + "/" + overName;
    makeMaker("long/" + fitsName, "LG1", "Long one", "LG1");
    std::filesystem::create_directories(over + "/c");
    struct Case {
        std::string folder;
        bool search;
        Lines expected;
    };
    const Case cases[] = {{fits, false, {"LG1"}}, {over, false, {}}, {over, true, {}}, {base, true, {"LG1"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.size());
        CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
        prepare(dialog, 0x1, "", c.folder);
        Lines found;
        run(dialog, {[&] {
            if (c.search) search(dialog);
            found = codes(dialog);
        }});
        EXPECT_EQ(found, c.expected);
    }
}

// The current folder as the file dialog shows it, shortened past 30 characters; the
// caller's current folder comes back at the end.
TEST_F(ConnectCatTest, TheFolderShownIsShortenedPast30Characters)
{
    std::string pattern = "/tmp/ccXXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string top = pattern;
    const std::string thirty = top + "/" + std::string(30 - top.size() - 1, 'm');
    const std::string thirtyOne = top + "/" + std::string(31 - top.size() - 1, 'n');
    std::filesystem::create_directories(thirty);
    std::filesystem::create_directories(thirtyOne);
    char before[MAX_PATH] = {};
    GetCurrentDirectory(sizeof before, before);
    struct Case {
        std::string folder, shown;
    };
    const Case cases[] = {{thirty, thirty}, {thirtyOne, thirtyOne.substr(0, 3) + "..." + thirtyOne.substr(7)}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.shown.size(), 30u);
        CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
        prepare(dialog, 0x1, "", install.path());
        std::string shown;
        run(dialog, {[&] {
            openFolder(dialog, c.folder);
            shown = DialogSteps::text(dialog.m_hWnd, 1088);
        }});
        EXPECT_EQ(shown, c.shown);
        char after[MAX_PATH] = {};
        GetCurrentDirectory(sizeof after, after);
        EXPECT_STREQ(after, before);
    }
    std::filesystem::remove_all(top);
}

// The catalogue part takes the file list's place under the look-in row; the dialog's texts
// come from the task's resource file where it gives one.
TEST_F(ConnectCatTest, TheFileDialogIsLaidOutAroundTheCatalogues)
{
    char startFolder[MAX_PATH] = {};
    GetCurrentDirectory(sizeof startFolder, startFolder);
    CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
    prepare(dialog, 0x103, "", install.path());
    run(dialog, {[&] {
        const HWND f = frame(dialog);
        for (int id : {IDOK, lst1, stc3, edt1, cmb1}) EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(f, id))) << id;
        for (int id : {IDCANCEL, stc2, stc4, cmb2}) EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(f, id))) << id;
        const HWND toolbar = ::FindWindowEx(f, NULL, "ToolbarWindow32", NULL);
        ASSERT_NE(toolbar, nullptr);
        EXPECT_TRUE(::IsWindowVisible(toolbar));
        RECT child, cancel, group, lookIn, box;
        ::GetWindowRect(dialog.m_hWnd, &child);
        ::GetWindowRect(::GetDlgItem(f, IDCANCEL), &cancel);
        ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, 1401), &group);
        ::GetWindowRect(::GetDlgItem(f, cmb2), &lookIn);
        ::GetWindowRect(f, &box);
        EXPECT_GE(child.top, lookIn.bottom) << "under the look-in row";
        EXPECT_GE(cancel.left, group.right) << "Cancel beside the catalogues";
        EXPECT_LE(child.bottom, box.bottom);
        EXPECT_LE(cancel.bottom, box.bottom);
        EXPECT_EQ(::GetWindowLong(f, GWL_STYLE) & WS_THICKFRAME, 0);
        EXPECT_NE(::GetWindowLong(f, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, 1000));
        EXPECT_EQ(DialogSteps::text(f), "Catalogue finder");
        EXPECT_EQ(DialogSteps::text(dialog.m_hWnd, 1), "Attach");
        EXPECT_EQ(DialogSteps::text(f, IDCANCEL), "Leave");
        EXPECT_EQ(DialogSteps::text(f, stc4), "Folders");
        EXPECT_EQ(DialogSteps::text(dialog.m_hWnd, 1400), "&Directories:") << "an empty value keeps the text";
        EXPECT_EQ(DialogSteps::text(dialog.m_hWnd, 608), "&Search");
        search(dialog);
        // The dialog's folder is the current one: the picture goes where the others go.
        char shown[MAX_PATH] = {};
        GetCurrentDirectory(sizeof shown, shown);
        SetCurrentDirectory(startFolder);
        expectSnapshot(f, "connect_cat_dialog");
        SetCurrentDirectory(shown);
    }});
}

// Without a task there is no resource file: the library's own texts stay.
TEST_F(ConnectCatTest, WithoutATaskTheLibrarysTextsStay)
{
    const DWORD session = task()->GetDbaSession();
    CATX_CtrlDesactivDbms();
    CATX_CtrlCloseTask();
    CConnectCatDlg dialog(NULL, NULL, NULL, pageFlags, NULL, NULL);
    dialog.SetCatKinds(0x2);
    dialog.SetDbaSession(session);
    Lines offered;
    std::string title, connect;
    run(dialog, {[&] {
        offered = kinds(dialog);
        title = DialogSteps::text(frame(dialog));
        connect = DialogSteps::text(dialog.m_hWnd, 1);
    }});
    EXPECT_EQ(offered, Lines{"User catalog"});
    EXPECT_EQ(title, "Connect a catalog");
    EXPECT_EQ(connect, "Connect");
}

} // namespace
} // namespace consulttest
