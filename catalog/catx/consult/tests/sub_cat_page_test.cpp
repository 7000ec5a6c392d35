// The sub-catalogue page of the consultation tab dialog on the connected sample
// catalogues: the bases of a catalogue, of a chapter and of an additional catalogue, their
// texts, the remembered line, double clicks, connecting and disconnecting bases.
#include "consult_tabs_fixture.h"

#include "consult_snapshot.h"
#include "scratch_folder.h"

using namespace consulttest;

namespace {

using SubCatPage = ConsultTabsFixture;

std::vector<std::string> secondCodes(const CCatInfoList& records)
{
    std::vector<std::string> out;
    for (int i = 0; i < records.GetCount(); ++i) out.emplace_back(LPCSTR(records.At(i)->GetCode2()));
    return out;
}

TEST_F(SubCatPage, ListsTheBasesOfWhatTheContentsPageSelected)
{
    TestConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    run(dialog, {[&] {
                     CCatListPage& catalogues = dialog.GetCatListPage();
                     CCatContentsPage& contents = dialog.GetContentsPage();
                     CSubCatPage& page = dialog.GetSubCatPage();
                     CCatListHier& list = page.GetList();
                     // The catalogue itself: its article base, then its symbol bases.
                     EXPECT_EQ(lines(list), (std::vector<std::string>{"Composants AS-Interface",
                                                                      "Articles AS-Interface",
                                                                      "Symboles de topologie AS-i",
                                                                      "Symboles AS-Interface"}));
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "ART", "VIG", "SYM"}));
                     EXPECT_EQ(kinds(page.GetRecords()), (std::vector<DWORD>{1, 5, 6, 6}));
                     EXPECT_EQ(secondCodes(page.GetRecords()),
                               (std::vector<std::string>{"ASI", "ASI", "ASI", "ASI"}));
                     EXPECT_TRUE(page.IsMaker());
                     EXPECT_EQ(page.GetShownCode(), "ASI");
                     const struct {
                         int image, open, mark;
                     } items[] = {{401, 403, 0}, {135, 135, 1}, {135, 135, 1}, {135, 135, 1}};
                     for (int key = 0; key < 4; ++key) {
                         EXPECT_EQ(list.GetItemInfo(LHQ_IMAGE, key), items[key].image) << key;
                         EXPECT_EQ(list.GetItemInfo(LHQ_OPENIMAGE, key), items[key].open) << key;
                         EXPECT_EQ(list.GetItemInfo(LHQ_LEAF, key), items[key].mark) << key;
                     }
                     EXPECT_EQ(list.GetCurSel(), 0);
                     EXPECT_TRUE(enabled(page, 600));
                     EXPECT_FALSE(enabled(page, 601));
                     EXPECT_TRUE(shown(page, 601));
                     choose(page, list, 3);
                     const std::string base = text(page, 605);
                     EXPECT_EQ(base.substr(0, 30), "Title : Symboles AS-Interface\r");
                     EXPECT_NE(base.find("\r\nCatalog code : SYM\r\nMaster code : ASI\r\nVisibility : yes\r\n"),
                               std::string::npos)
                         << base;
                     EXPECT_FALSE(enabled(page, 600));
                     EXPECT_TRUE(enabled(page, 601));
                     // The page leaves the task's chapter and the contents key alone.
                     EXPECT_EQ(task()->GetCurChapCode(), "ASI");
                     EXPECT_EQ(CCatConsultDlg::GetSelContent(), 0u);
                     // Nothing selected: no text, no button.
                     choose(page, list, -1);
                     EXPECT_EQ(text(page, 605), "");
                     EXPECT_FALSE(enabled(page, 600));
                     EXPECT_FALSE(enabled(page, 601));

                     // A chapter: its root and its own article base.
                     choose(contents, contents.GetList(), 1);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"C1", "CA1"}));
                     EXPECT_EQ(kinds(page.GetRecords()), (std::vector<DWORD>{2, 5}));
                     EXPECT_EQ(secondCodes(page.GetRecords()), (std::vector<std::string>{"ASI", "C1"}));
                     EXPECT_EQ(page.GetRecords().At(1)->GetMasterCode(), "ASI");
                     EXPECT_EQ(page.GetShownCode(), "C1");
                     // A chapter without bases: one line.
                     choose(contents, contents.GetList(), 3);
                     EXPECT_EQ(lines(list), (std::vector<std::string>{"Chapter 3"}));
                     // A contents key past the chapters lists nothing.
                     page.Fill(9);
                     EXPECT_EQ(lineTotal(list), 0);

                     // The additional catalogue: the shelf at its root, its general bases.
                     choose(catalogues, catalogues.GetList(), 2);
                     EXPECT_FALSE(page.IsMaker());
                     EXPECT_EQ(page.GetShownCode(), "USR");
                     ASSERT_GE(page.GetRecords().GetCount(), 1);
                     EXPECT_EQ(page.GetRecords().At(0)->GetKind(), DWORD(CATX_KIND_ADDITIONAL));
                     EXPECT_EQ(list.GetItemInfo(LHQ_IMAGE, 0), 400);
                     for (int key = 1; key < page.GetRecords().GetCount(); ++key)
                         EXPECT_EQ(page.GetRecords().At(key)->GetKind(), DWORD(CATX_KIND_ARTICLE_BASE));

                     // A standard catalogue: an empty page, the code kept.
                     choose(catalogues, catalogues.GetList(), 3);
                     EXPECT_EQ(lineTotal(list), 0);
                     EXPECT_EQ(page.GetShownCode(), "USR");
                     EXPECT_FALSE(enabled(page, 600));
                     EXPECT_FALSE(enabled(page, 601));
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

TEST_F(SubCatPage, DoubleClickOnTheRootShowsTheContentsAndTheLineIsRemembered)
{
    writeBytes(tree("ASI.h03"), std::string("\x01\x00\x02\x00", 4));
    TestConsultDlg dialog(nullptr);
    prepare(dialog);
    run(dialog, {[&] {
                     CSubCatPage& page = dialog.GetSubCatPage();
                     CCatListHier& list = page.GetList();
                     EXPECT_EQ(list.GetCurSel(), 2);
                     dialog.SelectPage(2);
                     doubleClick(page, list, 1);
                     EXPECT_EQ(dialog.m_pCurrentPage, &page);
                     list.Collapse(0, 0);
                     doubleClick(page, list, 0);
                     EXPECT_EQ(list.GetItemInfo(LHQ_EXPANDED, 0), 1);
                     EXPECT_EQ(dialog.m_pCurrentPage, &dialog.GetContentsPage());
                     choose(page, list, 1);
                     dialog.SelectPage(2);
                     expectSnapshot(dialog.m_hWnd, "consult_subcatalogue_page");
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_EQ(readBytes(tree("ASI.h03")), std::string("\x01\x00\x01\x00", 4));
}

TEST_F(SubCatPage, ConnectOffersTheKindsOfWhatIsShownAndDisconnectAsksFirst)
{
    std::string error;
    ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
        catx_test::sampleSources(), install.folder("asi/c2/art"), "QBAC",
        {{0, "CA2"}, {1, "Second chapter articles"}, {3, "1.0.0"}, {10, "C2"}}, error))
        << error;
    ASSERT_TRUE(blobexsamples::createDatabaseWithParameters(
        catx_test::sampleSources(), install.folder("useradd/art2"), "QBAC",
        {{0, "UA2"}, {1, "More user articles"}, {3, "1.0.0"}, {10, "USR"}}, error))
        << error;
    TestConsultDlg dialog(nullptr);
    prepare(dialog, true, true);
    run(dialog, {[&] {
                     CCatListPage& catalogues = dialog.GetCatListPage();
                     CCatContentsPage& contents = dialog.GetContentsPage();
                     CSubCatPage& page = dialog.GetSubCatPage();
                     CCatListHier& list = page.GetList();
                     // The catalogue: article and symbol bases; only on the root line.
                     choose(page, list, 1);
                     press(page, 600);
                     EXPECT_FALSE(dialog.request.asked);
                     choose(page, list, 0);
                     press(page, 600);
                     EXPECT_EQ(dialog.request.kinds, 12u);
                     EXPECT_EQ(dialog.request.master, "ASI");
                     EXPECT_EQ(dialog.request.session, task()->GetDbaSession());
                     EXPECT_EQ(dialog.request.folder, std::string(LPCSTR(page.GetRecords().At(0)->GetPath())));
                     // A chapter: symbol and article bases of a chapter; the chosen base is
                     // connected to it and every page follows.
                     choose(contents, contents.GetList(), 2);
                     dialog.picks = {new CCatInfo(CATX_KIND_ARTICLE_BASE, "CA2", "Second chapter articles",
                                                  install.folder("asi/c2/art").c_str(), 1)};
                     press(page, 600);
                     EXPECT_EQ(dialog.request.kinds, 128u);
                     EXPECT_EQ(dialog.request.master, "C2");
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"C2", "CA2"}));
                     EXPECT_EQ(contents.GetList().GetCurSel(), 2);
                     EXPECT_EQ(contents.GetList().GetItemInfo(LHQ_IMAGE, 2), 401);
                     // Disconnecting it asks first, then selects the root again.
                     {
                         BoxAnswer box(IDCANCEL);
                         choose(page, list, 1);
                         press(page, 601);
                         EXPECT_EQ(box.count, 1);
                         EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"C2", "CA2"}));
                     }
                     BoxAnswer box(IDOK);
                     press(page, 601);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"C2"}));
                     EXPECT_EQ(list.GetCurSel(), 0);
                     // The catalogue's symbol bases go the same way.
                     choose(contents, contents.GetList(), 0);
                     choose(page, list, 2);
                     press(page, 601);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"ASI", "ART", "SYM"}));
                     EXPECT_EQ(list.GetCurSel(), 1);
                     // An additional catalogue: its article bases.
                     choose(catalogues, catalogues.GetList(), 2);
                     choose(page, list, 0);
                     press(page, 600);
                     EXPECT_EQ(dialog.request.kinds, 4u);
                     EXPECT_EQ(dialog.request.master, "USR");
                     // Its general article bases are connected and disconnected as such.
                     ASSERT_EQ(page.GetRecords().GetCount(), 2);
                     dialog.picks = {new CCatInfo(CATX_KIND_ARTICLE_BASE, "UA2", "More user articles",
                                                  install.folder("useradd/art2").c_str(), 1)};
                     press(page, 600);
                     ASSERT_EQ(page.GetRecords().GetCount(), 3);
                     EXPECT_EQ(page.GetRecords().At(2)->GetCode(), "UA2");
                     choose(page, list, 1);
                     press(page, 601);
                     EXPECT_EQ(codes(page.GetRecords()), (std::vector<std::string>{"USR", "UA2"}));
                 },
                 [&] { dialog.PostMessage(WM_COMMAND, IDCANCEL, 0); }});
}

} // namespace
