// The consultation tab dialog and its catalogue list page on the connected sample
// catalogues: the exports' checks, the tabs by mode and right, the task's codes, the
// catalogue list, its settings file, connecting and disconnecting, and closing.
#include "consult_tabs_fixture.h"

#include "consult_snapshot.h"
#include "scratch_folder.h"

using namespace consulttest;

namespace {

using ConsultTabs = ConsultTabsFixture;

// The consultation dialog the export is running.
CCatConsultDlg* runningDialog()
{
    CWnd* window = CWnd::FromHandlePermanent(::GetActiveWindow());
    return DYNAMIC_DOWNCAST(CCatConsultDlg, window);
}

std::vector<std::string> tabLabels(CCatConsultDlg& dialog)
{
    std::vector<std::string> labels;
    for (int i = 0; i < dialog.m_nPages; ++i) labels.emplace_back(dialog.m_pStrip->Page(i)->m_pszLabel);
    return labels;
}

TEST_F(ConsultTabs, ExportsRefuseBadModesAndStatesWithoutShowingAnything)
{
    bool shown = false;
    DialogSteps driver({[&] {
        shown = true;
        ::PostMessage(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
    }});
    struct Case {
        const char* what;
        std::function<short()> call;
        short result;
    };
    const Case cases[] = {
        {"consult mode 1152", [] { return CATX_CatConsult(NULL, 1152); }, -802},
        {"connect mode A 1123", [] { return CATX_CatConnect(NULL, 1123, 1131); }, -802},
        {"connect mode B 1130", [] { return CATX_CatConnect(NULL, 1120, 1130); }, -803},
        {"sub-connect mode B 1133", [] { return CATX_CatSubConnect(NULL, 7, 1133); }, -803},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.result) << c.what;
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    EXPECT_EQ(CATX_CatConsult(NULL, 1151), -2);
    CATX_CtrlCloseTask();
    EXPECT_EQ(CATX_CatConsult(NULL, 1151), -1);
    EXPECT_EQ(CATX_CatConnect(NULL, 1120, 1131), -1);
    EXPECT_FALSE(shown);
}

TEST_F(ConsultTabs, ExportsShowTheTabsTheirModeAndRightGiveAndEndTheSameWayWhateverCloses)
{
    enum Close { Escape, Quit, CloseBox };
    struct Case {
        const char* what;
        std::function<short()> call;
        std::vector<std::string> tabs;
        bool connect;
        const char* caption;
        Close close;
    };
    // Labels: "ONG_CATALOG" missing, "ONG_CHAP" translated, "ONG_SUBCAT" empty.
    const std::vector<std::string> two = {"&Catalogues", "Chapters"};
    const std::vector<std::string> three = {"&Catalogues", "Chapters", "&SubCatalogues"};
    const Case cases[] = {
        {"consult 1151", [] { return CATX_CatConsult(NULL, 1151); }, two, false, "Consult catalogues", Escape},
        {"consult 1150", [] { return CATX_CatConsult(NULL, 1150); }, three, false, "Consult catalogues", Quit},
        {"connect", [] { return CATX_CatConnect(NULL, 1120, 1131); }, two, true, "Connect catalogues", CloseBox},
        {"sub-connect", [] { return CATX_CatSubConnect(NULL, 0, 1132); }, three, true, "Connect catalogues", Escape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool seen = false;
        DialogSteps driver({[&] {
            CCatConsultDlg* dialog = runningDialog();
            ASSERT_NE(dialog, nullptr);
            seen = true;
            EXPECT_EQ(DialogSteps::text(dialog->m_hWnd), c.caption);
            EXPECT_EQ(tabLabels(*dialog), c.tabs);
            CCatListPage& page = dialog->GetCatListPage();
            EXPECT_EQ(shown(page, 600), c.connect);
            EXPECT_EQ(shown(page, 601), c.connect);
            EXPECT_EQ(text(page, IDCANCEL), "Leave");
            // Choosing another catalogue makes it the current one until the dialog closes.
            choose(page, page.GetList(), 1);
            EXPECT_EQ(task()->GetCurCatCode(), "MK2");
            switch (c.close) {
            case Escape:
                page.GetList().SetFocus();
                win32KeyPress(VK_ESCAPE);
                break;
            case Quit: DialogSteps::click(page.m_hWnd, IDCANCEL); break;
            case CloseBox: dialog->PostMessage(WM_CLOSE); break;
            }
        }});
        task()->SetCurCat("NRM");
        EXPECT_EQ(c.call(), 0);
        EXPECT_TRUE(seen);
        EXPECT_EQ(driver.remaining(), 0u);
        // The code current at opening is current again, and the selection was saved.
        EXPECT_EQ(task()->GetCurCatCode(), "NRM");
        EXPECT_EQ(readBytes(tree("cat.h01")), std::string("\x01\x00\x01\x00", 4));
    }
}

TEST_F(ConsultTabs, ConnectingNeedsNoActiveDatabase)
{
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    bool seen = false;
    DialogSteps driver({[&] {
        seen = runningDialog() != nullptr;
        ::PostMessage(::GetActiveWindow(), WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(CATX_CatConnect(NULL, 1122, 1132), 0);
    EXPECT_TRUE(seen);
}

TEST_F(ConsultTabs, TheCatalogueListShowsMakerThenAdditionalThenStandardCatalogues)
{
    TestConsultDlg dialog(nullptr);
    prepare(dialog, false);
    run(dialog, {[&] {
                     CCatListPage& page = dialog.GetCatListPage();
                     CCatListHier& list = page.GetList();
                     EXPECT_EQ(lines(list), (std::vector<std::string>{"Composants AS-Interface", "Second maker",
                                                                      "Pi\xE8" "ces AS-i de l'utilisateur",
                                                                      "Pi\xE8" "ces normalis\xE9" "es bus terrain"}));
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "MK2", "USR", "NRM"}));
                     EXPECT_EQ(kinds(page.GetRecords()), (std::vector<DWORD>{1, 1, 3, 4}));
                     for (int key = 0; key < 4; ++key) {
                         EXPECT_EQ(list.GetItemInfo(LHQ_LEVEL, key), 0) << key;
                         EXPECT_EQ(list.GetItemInfo(LHQ_IMAGE, key), 400) << key;
                         const CCatInfo* record = page.GetRecords().At(key);
                         EXPECT_EQ(record->GetCode2(), record->GetCode());
                         EXPECT_EQ(record->GetMasterCode(), record->GetCode());
                         EXPECT_EQ(record->GetExtra(), "");
                     }
                     EXPECT_EQ(page.GetRecords().At(0)->GetVisibility(), 1u);
                     EXPECT_EQ(page.GetRecords().At(3)->GetVisibility(), 0u);
                     // Two tabs: without the sub-catalogue flag the third page has no window.
                     EXPECT_EQ(dialog.m_nPages, 2);
                     EXPECT_EQ(dialog.GetSubCatPage().m_hWnd, nullptr);
                     // Outside connect mode the buttons stay hidden, Disconnect follows the
                     // selection all the same.
                     EXPECT_FALSE(shown(page, 600));
                     EXPECT_TRUE(enabled(page, 601));
                     choose(page, list, 3);
                     EXPECT_EQ(task()->GetCurCatCode(), "NRM");
                     EXPECT_EQ(CCatConsultDlg::GetSelCat(), 3u);
                     EXPECT_EQ(lines(dialog.GetContentsPage().GetList()),
                               (std::vector<std::string>{"Pi\xE8" "ces normalis\xE9" "es bus terrain"}));
                     choose(page, list, -1);
                     EXPECT_FALSE(enabled(page, 601));
                     EXPECT_EQ(dialog.GetContentsPage().GetList().GetCount(), 0);
                     // Enter in the list does nothing; a double click shows the contents.
                     choose(page, list, 1);
                     list.SetFocus();
                     win32KeyPress(VK_RETURN);
                     win32PumpMessages();
                     EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
                     doubleClick(page, list, 1);
                     EXPECT_TRUE(::IsWindowVisible(dialog.GetContentsPage().m_hWnd));
                     expectSnapshot(dialog.m_hWnd, "consult_contents_page");
                     dialog.SelectPage(0);
                     expectSnapshot(dialog.m_hWnd, "consult_catalogue_page");
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

TEST_F(ConsultTabs, TheTaskKeepsItsOpeningCodesUnlessTheyWereEmpty)
{
    struct Case {
        const char* catalogue;
        const char* chapter;
        const char* catalogueAfter;
        const char* chapterAfter;
    };
    // The user chooses the additional catalogue before closing.
    const Case cases[] = {{"MK2", "C2", "MK2", "C2"}, {"", "", "USR", "USR"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.catalogue);
        task()->SetOpenCatCode("");
        task()->SetOpenChapCode("");
        task()->SetCurCat(c.catalogue);
        task()->SetCurChap(c.chapter);
        TestConsultDlg dialog(nullptr);
        prepare(dialog);
        run(dialog, {[&] {
                         CCatListPage& page = dialog.GetCatListPage();
                         choose(page, page.GetList(), 2);
                         EXPECT_EQ(task()->GetCurCatCode(), "USR");
                     },
                     [&] { dialog.PostMessage(WM_COMMAND, IDOK, 0); }});
        EXPECT_EQ(task()->GetCurCatCode(), c.catalogueAfter);
        EXPECT_EQ(task()->GetCurChapCode(), c.chapterAfter);
        // The pages were emptied.
        EXPECT_EQ(dialog.GetCatListPage().GetRecords().GetCount(), 0);
        EXPECT_EQ(dialog.GetContentsPage().GetRecords().GetCount(), 0);
    }
}

TEST_F(ConsultTabs, TheCatalogueLineComesFromTheCurrentCodeElseFromTheSettingsFile)
{
    struct Case {
        const char* current;
        std::string file; // empty: no file
        int line;
    };
    const Case cases[] = {
        {"NRM", std::string("\x01\x00\x00\x00", 4), 3},  // the current code wins
        {"ZZZ", std::string("\x01\x00\x02\x00", 4), 2},  // an unknown code: the file decides
        {"", std::string("\x01\x00\xFF\xFF", 4), 0},     // no line stored
        {"", std::string("\x01\x00\x09\x00", 4), 0},     // past the end
        {"", std::string("\x02\x00\x01\x00", 4), 0},     // shorter than its count
        {"", std::string(), 0},                          // no file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current + (" " + std::to_string(c.line)));
        std::filesystem::remove(tree("cat.h01"));
        if (!c.file.empty()) writeBytes(tree("cat.h01"), c.file);
        task()->SetOpenCatCode("");
        task()->SetCurCat(c.current);
        TestConsultDlg dialog(nullptr);
        prepare(dialog);
        run(dialog, {[&] {
                         CCatListHier& list = dialog.GetCatListPage().GetList();
                         EXPECT_EQ(list.GetCurSel(), c.line);
                         // An empty list writes nothing: the older file stays.
                         dialog.GetCatListPage().Clear();
                         writeBytes(tree("cat.h01"), "old");
                         dialog.GetCatListPage().SaveSettings();
                         EXPECT_EQ(readBytes(tree("cat.h01")), "old");
                     },
                     [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
    }
}

TEST_F(ConsultTabs, CatalogueListConnectsTheChosenCatalogues)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
        catx_test::sampleSources(), install.folder("mk3"), "QBRC", {{0, "MK3"}, {1, "Third maker"}, {3, "1.2.3"}},
        error))
        << error;
    TestConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    run(dialog, {[&] {
                     CCatListPage& page = dialog.GetCatListPage();
                     // Cancelled: nothing asked of the task.
                     choose(page, page.GetList(), 1);
                     press(page, 600);
                     EXPECT_TRUE(dialog.request.asked);
                     EXPECT_EQ(dialog.request.kinds, 0x103u);
                     EXPECT_EQ(dialog.request.session, task()->GetDbaSession());
                     const CString path = page.GetRecords().At(1)->GetPath();
                     EXPECT_EQ(dialog.request.folder, std::string(LPCSTR(path.Left(path.ReverseFind('\\')))));
                     EXPECT_EQ(page.GetList().GetCount(), 4);
                     dialog.picks = {new CCatInfo(CATX_KIND_CATALOGUE, "MK3", "Third maker",
                                                  install.folder("mk3").c_str(), 1)};
                     press(page, 600);
                     EXPECT_EQ(lines(page.GetList())[2], "Third maker");
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "MK2", "MK3", "USR", "NRM"}));
                     // The selection stays on the catalogue chosen before.
                     EXPECT_EQ(page.GetList().GetCurSel(), 1);
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

// The page's Connect through the real finder: the user opens the folder of a catalogue,
// connects the one listed and returns; the page then connects it.
TEST_F(ConsultTabs, CatalogueListConnectsWhatTheFinderChose)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
        catx_test::sampleSources(), install.folder("mk3"), "QBRC", {{0, "MK3"}, {1, "Third maker"}, {3, "1.2.3"}},
        error))
        << error;
    // The finder is the file dialog's child holding the kind combo and the catalogue list.
    const auto finder = [] {
        HWND found = nullptr;
        EnumChildWindows(
            ::GetActiveWindow(),
            [](HWND child, LPARAM out) {
                if (!::GetDlgItem(child, 1500) || !::GetDlgItem(child, 1000)) return TRUE;
                *reinterpret_cast<HWND*>(out) = child;
                return FALSE;
            },
            LPARAM(&found));
        return found;
    };
    CCatConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    std::vector<std::string> listed;
    run(dialog, {[&] {
                     CCatListPage& page = dialog.GetCatListPage();
                     choose(page, page.GetList(), 1);
                     // Posted: the finder's own modal loop then runs the next steps.
                     page.PostMessage(WM_COMMAND, MAKEWPARAM(600, BN_CLICKED), 0);
                 },
                 [&] {
                     HWND child = finder();
                     ASSERT_NE(child, nullptr);
                     win32AnswerCommonDialog(::GetParent(child), install.folder("mk3").c_str(), TRUE);
                 },
                 [&] {
                     HWND child = finder();
                     ASSERT_NE(child, nullptr);
                     listed.push_back(DialogSteps::text(child, 1088));
                     ASSERT_EQ(::SendDlgItemMessage(child, 1000, LB_GETCOUNT, 0, 0), 1);
                     ::SendDlgItemMessage(child, 1000, LB_SETCURSEL, 0, 0);
                     ::SendMessage(child, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                     EXPECT_EQ(::SendDlgItemMessage(child, 1000, LB_GETCOUNT, 0, 0), 0);
                     ::PostMessage(::GetParent(child), WM_COMMAND, IDCANCEL, 0);
                 },
                 [&] {
                     CCatListPage& page = dialog.GetCatListPage();
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "MK2", "MK3", "USR", "NRM"}));
                     EXPECT_EQ(lines(page.GetList())[2], "Third maker");
                     dialog.PostMessage(WM_COMMAND, IDCANCEL, 0);
                 }});
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(listed[0].find("mk3"), std::string::npos);
}

TEST_F(ConsultTabs, CatalogueListDisconnectsAfterAskingAndSelectsTheLineBefore)
{
    TestConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    run(dialog, {[&] {
                     CCatListPage& page = dialog.GetCatListPage();
                     CCatListHier& list = page.GetList();
                     {
                         BoxAnswer box(IDCANCEL);
                         choose(page, list, 2);
                         press(page, 601);
                         EXPECT_EQ(box.count, 1);
                         EXPECT_EQ(box.text, "Do you want disconnect this catalogue ?");
                         EXPECT_EQ(box.caption, "");
                         EXPECT_EQ(box.type, 0x121u);
                         EXPECT_EQ(list.GetCount(), 4);
                     }
                     BoxAnswer box(IDOK);
                     press(page, 601);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "MK2", "NRM"}));
                     EXPECT_EQ(list.GetCurSel(), 1);
                     EXPECT_EQ(task()->GetCurCatCode(), "MK2");
                     choose(page, list, 0);
                     press(page, 601);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"MK2", "NRM"}));
                     EXPECT_EQ(list.GetCurSel(), 0);
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

} // namespace
