// The contents page of the consultation tab dialog on the connected sample catalogues:
// its lines and pictures, the information texts, the remembered line, double clicks,
// connecting and disconnecting chapters; and the information texts on their own.
#include "consult_tabs_fixture.h"

#include "consult_pages.h"
#include "scratch_folder.h"

using namespace consulttest;

namespace {

using ContentsPage = ConsultTabsFixture;

// An information text with the continuations of its wrapped lines taken out: a line of
// 75 characters or more goes on in an indented line, and the catalogue's path, which
// holds the test's own folder, is as long as the folder the tests run in.
std::string unwrapped(const std::string& text)
{
    std::string whole = text;
    for (size_t at = whole.find("\r\n   "); at != std::string::npos; at = whole.find("\r\n   ", at)) whole.erase(at, 5);
    return whole;
}

int lineCount(const CString& text)
{
    int count = 0;
    const std::string s = unwrapped(LPCSTR(text));
    for (size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", at + 2)) ++count;
    return count;
}

TEST_F(ContentsPage, ListsAMakerCatalogueWithItsChaptersAndTheirTexts)
{
    TestConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    run(dialog, {[&] {
                     CCatContentsPage& page = dialog.GetContentsPage();
                     CCatListHier& list = page.GetList();
                     EXPECT_EQ(lines(list), (std::vector<std::string>{"Composants AS-Interface", "Chapter 1",
                                                                      "Chapter 2", "Chapter 3"}));
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "C1", "C2", "C3"}));
                     EXPECT_EQ(kinds(page.GetRecords()), (std::vector<DWORD>{1, 2, 2, 2}));
                     EXPECT_EQ(page.GetShownCode(), "ASI");
                     // The root expanded with the shelf; C1 has an article base (the book,
                     // open when selected), C2 and C3 have none (the page, marked). An item
                     // without a second picture shows its first one.
                     const struct {
                         int image, open, mark, level;
                     } items[] = {{400, 400, 0, 0}, {401, 403, 0, 1}, {135, 135, 1, 1}, {135, 135, 1, 1}};
                     for (int key = 0; key < 4; ++key) {
                         EXPECT_EQ(list.GetItemInfo(LHQ_IMAGE, key), items[key].image) << key;
                         EXPECT_EQ(list.GetItemInfo(LHQ_OPENIMAGE, key), items[key].open) << key;
                         EXPECT_EQ(list.GetItemInfo(LHQ_LEAF, key), items[key].mark) << key;
                         EXPECT_EQ(list.GetItemInfo(LHQ_LEVEL, key), items[key].level) << key;
                         EXPECT_EQ(page.GetRecords().At(key)->GetCode2(), "ASI");
                         EXPECT_EQ(page.GetRecords().At(key)->GetMasterCode(), "ASI");
                     }
                     EXPECT_EQ(list.GetItemInfo(LHQ_EXPANDED, 0), 1);
                     // The catalogue line: Connect only; its 7-line text with the
                     // translated name label and the path label kept (empty value).
                     EXPECT_EQ(list.GetCurSel(), 0);
                     const CString path = page.GetRecords().At(0)->GetPath();
                     EXPECT_EQ(unwrapped(text(page, 605)),
                               "Title : Composants AS-Interface\r\nPath : " + std::string(LPCSTR(path)) +
                                   "\r\nDate :  1 -  2 -    0\r\nCatalog code : ASI\r\nMaster code : ASI\r\n"
                                   "Standard catalog : no\r\nVisibility : yes\r\n");
                     EXPECT_TRUE(enabled(page, 600));
                     EXPECT_FALSE(enabled(page, 601));
                     EXPECT_TRUE(shown(page, 600));
                     EXPECT_EQ(text(page, 1400), "Information");
                     EXPECT_EQ(text(page, IDCANCEL), "Leave");
                     // A chapter line: Disconnect only; it becomes the current chapter.
                     choose(page, list, 2);
                     EXPECT_EQ(task()->GetCurChapCode(), "C2");
                     EXPECT_EQ(CCatConsultDlg::GetSelContent(), 2u);
                     const CString chapter = text(page, 605).c_str();
                     EXPECT_EQ(lineCount(chapter), 7);
                     EXPECT_NE(chapter.Find("Catalog code : C2\r\nMaster code : ASI\r\n"), -1) << LPCSTR(chapter);
                     EXPECT_FALSE(enabled(page, 600));
                     EXPECT_TRUE(enabled(page, 601));
                     // The sub-catalogue page follows.
                     EXPECT_EQ(dialog.GetSubCatPage().GetShownCode(), "C2");
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

TEST_F(ContentsPage, OtherCataloguesAreOneLineWithTheirText)
{
    struct Case {
        int catalogue;
        DWORD kind;
        int textLines;
        const char* lastLine;
    };
    const Case cases[] = {
        {1, CATX_KIND_CATALOGUE, 7, "Visibility : yes\r\n"},
        {2, CATX_KIND_ADDITIONAL, 5, "Visibility : yes\r\n"},
        {3, CATX_KIND_STANDARD, 5, "Catalog code : NRM\r\nVisibility : no\r\n"},
    };
    TestConsultDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     CCatListPage& catalogues = dialog.GetCatListPage();
                     CCatContentsPage& page = dialog.GetContentsPage();
                     for (const Case& c : cases) {
                         SCOPED_TRACE(c.catalogue);
                         choose(catalogues, catalogues.GetList(), c.catalogue);
                         ASSERT_EQ(page.GetRecords().GetCount(), 1);
                         EXPECT_EQ(page.GetRecords().At(0)->GetKind(), c.kind);
                         EXPECT_EQ(page.GetList().GetCurSel(), 0);
                         const CString info = text(page, 605).c_str();
                         EXPECT_EQ(lineCount(info), c.textLines);
                         EXPECT_EQ(info.Right(int(strlen(c.lastLine))), c.lastLine);
                     }
                     // An index beyond the three lists lists nothing and keeps the code.
                     page.Fill(9);
                     EXPECT_EQ(page.GetList().GetCount(), 0);
                     EXPECT_EQ(page.GetShownCode(), "NRM");
                     EXPECT_EQ(text(page, 605), "");
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

TEST_F(ContentsPage, TheLineComesFromTheCurrentChapterElseFromTheSettingsFile)
{
    struct Case {
        const char* chapter;
        std::string file; // empty: none
        int line;
    };
    const Case cases[] = {
        {"C3", std::string("\x01\x00\x01\x00", 4), 3}, // the current chapter wins
        {"ZZZ", std::string("\x01\x00\x02\x00", 4), 2}, // unknown: the file decides
        {"", std::string("\x01\x00\xFF\xFF", 4), 0},
        {"", std::string("\x01\x00\x04\x00", 4), 0},
        {"", std::string("\x03\x00", 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " " + std::to_string(c.line));
        std::filesystem::remove(tree("ASI.h02"));
        if (!c.file.empty()) writeBytes(tree("ASI.h02"), c.file);
        task()->SetOpenCatCode("");
        task()->SetOpenChapCode("");
        task()->SetCurCat("ASI");
        task()->SetCurChap(c.chapter);
        TestConsultDlg dialog(nullptr);
        prepare(dialog);
        run(dialog, {[&] { EXPECT_EQ(dialog.GetContentsPage().GetList().GetCurSel(), c.line); },
                     [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
        EXPECT_EQ(readBytes(tree("ASI.h02")), std::string("\x01\x00", 2) + char(c.line) + '\0');
    }
}

TEST_F(ContentsPage, DoubleClickShowsTheSubCataloguesExceptOnAChapterWithoutBases)
{
    TestConsultDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     CCatContentsPage& page = dialog.GetContentsPage();
                     CCatListHier& list = page.GetList();
                     dialog.SelectPage(1);
                     doubleClick(page, list, 2);
                     EXPECT_EQ(dialog.m_pCurrentPage, &page);
                     doubleClick(page, list, 1);
                     EXPECT_EQ(dialog.m_pCurrentPage, &dialog.GetSubCatPage());
                     dialog.SelectPage(1);
                     list.Collapse(0, 0);
                     EXPECT_EQ(lineTotal(list), 1);
                     doubleClick(page, list, 0);
                     EXPECT_EQ(list.GetItemInfo(LHQ_EXPANDED, 0), 1);
                     EXPECT_EQ(dialog.m_pCurrentPage, &dialog.GetSubCatPage());
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

TEST_F(ContentsPage, ConnectsChaptersToMakerCataloguesAndDisconnectsThem)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
        catx_test::sampleSources(), install.folder("asi/c4"), "QBRC",
        {{0, "C4"}, {1, "Chapter 4"}, {3, "25.12.1998"}, {4, "ASI"}}, error))
        << error;
    TestConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    run(dialog, {[&] {
                     CCatListPage& catalogues = dialog.GetCatListPage();
                     CCatContentsPage& page = dialog.GetContentsPage();
                     CCatListHier& list = page.GetList();
                     // Only on the catalogue line: a chapter line asks nothing.
                     choose(page, list, 1);
                     press(page, 600);
                     EXPECT_FALSE(dialog.request.asked);
                     choose(page, list, 0);
                     dialog.picks = {new CCatInfo(CATX_KIND_CHAPTER, "C4", "Chapter 4",
                                                  install.folder("asi/c4").c_str(), 1)};
                     press(page, 600);
                     EXPECT_TRUE(dialog.request.asked);
                     EXPECT_EQ(dialog.request.kinds, 0x40u);
                     EXPECT_EQ(dialog.request.master, "ASI");
                     EXPECT_EQ(dialog.request.session, task()->GetDbaSession());
                     EXPECT_EQ(dialog.request.folder, std::string(LPCSTR(catalogues.GetRecords().At(0)->GetPath())));
                     ASSERT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "C1", "C2", "C3", "C4"}));
                     // A date text of 25, 12 and 1998 shows middle, first and last number.
                     choose(page, list, 4);
                     EXPECT_NE(text(page, 605).find("Date : 12 - 25 - 1998\r\n"), std::string::npos);

                     // Disconnecting the first chapter selects the catalogue line.
                     BoxAnswer box(IDOK);
                     choose(page, list, 1);
                     press(page, 601);
                     EXPECT_EQ(box.count, 1);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "C2", "C3", "C4"}));
                     EXPECT_EQ(list.GetCurSel(), 0);
                     EXPECT_EQ(task()->GetCurChapCode(), "ASI");

                     // An additional catalogue takes no chapters.
                     dialog.request = {};
                     choose(catalogues, catalogues.GetList(), 2);
                     choose(page, list, 0);
                     press(page, 600);
                     EXPECT_FALSE(dialog.request.asked);
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

TEST(InformationTexts, PutTheDateMiddleFirstLastAndHoldAnyLength)
{
    using namespace catx::consult;
    InfoLabels labels = InfoLabels::Load("");
    EXPECT_EQ(labels.standard, "Standard catalog");
    const CatalogueDate date{1998, 12, 25};
    EXPECT_EQ(CatalogueText(labels, "N", "P", date, "X", FALSE),
              "Name : N\r\nPath : P\r\nDate : 12 - 25 - 1998\r\nCatalog code : X\r\nVisibility : no\r\n");
    EXPECT_EQ(BaseText(labels, "N", "P", CatalogueDate{65535, 0, 7}, "B", "M", TRUE),
              "Name : N\r\nPath : P\r\nDate :  0 -  7 - 65535\r\nCatalog code : B\r\nMaster code : M\r\n"
              "Visibility : yes\r\n");
    // Names and paths far beyond any fixed buffer are kept whole.
    const CString name(CString('n', 400)), path(CString('p', 600));
    const CString text = MakerText(labels, name, path, date, "C", "M", TRUE, TRUE);
    EXPECT_NE(text.Find("Name : " + name + "\r\nPath : " + path + "\r\n"), -1);
    EXPECT_EQ(text.Right(42), "Standard catalog : yes\r\nVisibility : yes\r\n");
}

TEST(InformationTexts, LabelsAreCutToTheirBuffers)
{
    ScratchFolder folder;
    const std::string file = folder.file("catx.res");
    writeBytes(file, "[CATX]\nLIB_NAME=" + std::string(60, 'a') + "\nLIB_PATH=" + std::string(120, 'b') +
                         "\nLIB_YES=\nLIB_NO=non\n");
    const catx::consult::InfoLabels labels = catx::consult::InfoLabels::Load(file.c_str());
    EXPECT_EQ(labels.name, CString('a', 49));
    EXPECT_EQ(labels.path, CString('b', 99));
    EXPECT_EQ(labels.yes, "yes");
    EXPECT_EQ(labels.no, "non");
}

} // namespace
