// The references pages: the document's settings read and written, the sort list and the
// detail box following the grid, the network's changes, the print protocol, the bill of
// materials, the AS-i grid's second section and renaming, and the in-cell editor's keys.
#include "grid_test_support.h"

#include "views/asi_references_grid.h"
#include "views/references_view.h"

#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"
#include "network/asi_document.h"

#include "bpres_references_ids.h"

#include <fstream>
#include <iterator>

namespace {

using gridtest::element;

class ReferencesViewTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        frame = new gridtest::NotingFrame;
        frame->watched = {framework::msgSelectionChange, framework::msgSelectionMenuContextuel,
                          framework::msgDataMiseAJour};
        ASSERT_TRUE(frame->Create(nullptr, "Refs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500)));
        app.m_pMainWnd = frame;
    }
    void TearDown() override {
        if (view) view->DestroyWindow();   // the view deletes itself
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        delete doc;
        ViewsTest::TearDown();
    }
    // A document whose network (the AS-i document: its store) holds two elements sharing a part number, and the page.
    template <class Document = CDezorodoDoc, class View = CReferencesView> void open(const char* sort, const char* mode) {
        doc = new Document;
        doc->m_bAutoDelete = FALSE;
        if (sort) doc->SetPropriete("TriRefs", sort);
        if (mode) doc->SetPropriete("RegroupRefs", mode);
        // The AS-i page shows the store and the hardware part, the framework's the network.
        CBasicData* root = dynamic_cast<CAsiDoc*>(doc) ? doc->GetRacineMagasin(0) : doc->GetRacineDonnees(-1);
        first = element(root, "Moteur", {{"P1", "Module", 10, 10}, {"P2", "Bouchon", 1, 1}});
        second = element(root, "Vanne", {{"P1", "Module", 15, 10}});
        view = new View;
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 660, 440), frame, AFX_IDW_PANE_FIRST,
                                 &context));
        view->OnInitialUpdate();
        ASSERT_NE(view->GetGrille(), nullptr);
        view->Recharger(-1);
    }
    std::vector<std::string> sortList() {
        std::vector<std::string> out;
        auto* list = &view->m_listeTri;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString text;
            list->GetLBText(i, text);
            out.push_back(std::string(text));
        }
        return out;
    }
    std::string selectedSort() {
        auto* list = &view->m_listeTri;
        CString text;
        if (list->GetCurSel() >= 0) list->GetLBText(list->GetCurSel(), text);
        return std::string(text);
    }
    BOOL detailChecked() { return view->m_caseDetail.GetCheck() == BST_CHECKED; }
    BOOL detailEnabled() { return view->GetDlgItem(IDC_REFS_DETAIL)->IsWindowEnabled(); }
    std::string property(const char* name) {
        CString value;
        return doc->GetPropriete(name, value) ? std::string(value) : std::string("(absent)");
    }
    std::string title(WORD id) {
        CString text;
        view->GetGrille()->GetTitreColonne(id, text);
        return std::string(text);
    }
    static std::string read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    int rows() { return view->GetGrille()->GetRowCount() - 1; }

    CDezorodoApp app{"Refs"};
    gridtest::NotingFrame* frame = nullptr;
    CDezorodoDoc* doc = nullptr;
    CReferencesView* view = nullptr;
    CBasicData* first = nullptr;
    CBasicData* second = nullptr;
};

TEST_F(ReferencesViewTest, APageOpensAsTheProjectWasSaved) {
    open("1", "0");
    CGrilleRefs* grid = view->GetGrille();
    EXPECT_FALSE(grid->m_bCumule);
    EXPECT_EQ(grid->GetCritere(), 1);
    EXPECT_EQ(selectedSort(), title(1));
    EXPECT_TRUE(detailChecked());
    EXPECT_EQ(rows(), 3);
}

TEST_F(ReferencesViewTest, WithoutSettingsThePageIsCumulatedOnThePartNumber) {
    open(nullptr, nullptr);
    EXPECT_TRUE(view->GetGrille()->m_bCumule);
    EXPECT_FALSE(detailChecked());
    // Only the columns of summed lines are offered.
    EXPECT_EQ(sortList(), (std::vector<std::string>{title(0), title(2), title(1)}));
    EXPECT_EQ(selectedSort(), title(0));
    EXPECT_EQ(rows(), 2);
    // "RefsOrientation" absent: the orientation query answers 1; then it keeps what it is given.
    LONG orientation = 0;
    view->SendMessage(framework::msgSelectionImpression, 1, reinterpret_cast<LPARAM>(&orientation));
    EXPECT_EQ(orientation, 1);
    view->SendMessage(framework::msgSelectionImpression, 2, 2);
    EXPECT_EQ(property("RefsOrientation"), "2");
    view->SendMessage(framework::msgSelectionImpression, 1, reinterpret_cast<LPARAM>(&orientation));
    EXPECT_EQ(orientation, 2);
    LONG lines = 0;
    view->SendMessage(framework::msgSelectionImpression, 3, reinterpret_cast<LPARAM>(&lines));
    EXPECT_EQ(lines, 1);
}

TEST_F(ReferencesViewTest, TheListAndTheBoxFollowTheGridsMessages) {
    open("0", "0");
    CGrilleRefs* grid = view->GetGrille();
    // Sorting on the designation from the grid: the box cannot sum any more.
    grid->TrierEtSignaler(4);
    EXPECT_EQ(selectedSort(), title(4));
    EXPECT_FALSE(detailEnabled());
    EXPECT_EQ(property("TriRefs"), "4");
    grid->TrierEtSignaler(0);
    EXPECT_TRUE(detailEnabled());
    // The context menu's cumulate command: the box and the property follow.
    grid->SendMessage(WM_COMMAND, IDM_REFS_CUMULER, 0);
    gridtest::NotingFrame::pump();
    EXPECT_TRUE(grid->m_bCumule);
    EXPECT_FALSE(detailChecked());
    EXPECT_EQ(property("RegroupRefs"), "1");
    // The box: detailed again.
    view->m_caseDetail.SetCheck(BST_CHECKED);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REFS_DETAIL, BN_CLICKED),
                      LPARAM(view->GetDlgItem(IDC_REFS_DETAIL)->GetSafeHwnd()));
    EXPECT_FALSE(grid->m_bCumule);
    EXPECT_EQ(property("RegroupRefs"), "0");
    EXPECT_EQ(sortList().size(), 6u);
    // The list: sorted on the label.
    auto* list = &view->m_listeTri;
    list->SetCurSel(2);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REFS_TRI, CBN_SELCHANGE), LPARAM(list->GetSafeHwnd()));
    EXPECT_EQ(grid->GetCritere(), 1);
    EXPECT_EQ(property("TriRefs"), "1");
}

TEST_F(ReferencesViewTest, TheNetworksChangesReachTheGrid) {
    open("0", "0");
    CBasicData* third = element(doc->GetRacineDonnees(-1), "Relais", {{"P3", "Bobine", 2, 1}});
    view->SendMessage(framework::msgDataMiseAJour, 1, reinterpret_cast<LPARAM>(third));
    EXPECT_EQ(rows(), 4);
    view->SendMessage(framework::msgDataMiseAJour, 3, reinterpret_cast<LPARAM>(first));
    EXPECT_EQ(rows(), 2);
    CObArray pair;
    pair.Add(second);
    pair.Add(first);
    view->SendMessage(framework::msgDataMiseAJour, 14, reinterpret_cast<LPARAM>(&pair));
    EXPECT_EQ(rows(), 3);   // Vanne out, Moteur in
    view->SendMessage(framework::msgDataMiseAJour, 13, reinterpret_cast<LPARAM>(&pair));
    EXPECT_EQ(rows(), 4);   // everything again
    view->SendMessage(framework::msgDataMiseAJour, 99, reinterpret_cast<LPARAM>(first));
    view->SendMessage(framework::msgDataMiseAJour, 1, 0);
    EXPECT_EQ(rows(), 4);
}

TEST_F(ReferencesViewTest, TheAsiPageWritesTheBillInBothModes) {
    open<CAsiDoc, CAsiRefsView>("0", "1");
    auto* page = static_cast<CAsiRefsView*>(view);
    const std::string bill = path("bom.txt");
    ASSERT_TRUE(page->ExporterBom(bill.c_str()));
    EXPECT_EQ(read(bill), ";Busplan export bom\r\n;export reference file\r\n3\tP1\tModule\r\n1\tP2\tBouchon\r\n");
    page->GetGrille()->SetCumule(FALSE);
    ASSERT_TRUE(page->ExporterBom(bill.c_str()));
    EXPECT_EQ(read(bill), ";Busplan export bom\r\n;export reference file\r\n10\tP1\tModule\r\n15\tP1\tModule\r\n"
                          "1\tP2\tBouchon\r\n");
    // A bill that cannot be written leaves nothing and tells the hand-over.
    EXPECT_FALSE(page->ExporterBom(path("absent/bom.txt").c_str()));
    frameworktest::boxes().clear();
    app.WriteProfileString("EXPORT", "FILE_BOM", "liste.bom");
    app.WriteProfileString("Swiftquote", "data", folder.string().c_str());
    EXPECT_EQ(page->SendMessage(views::msgBomExport, 0, 0), kMessageTraite);
    EXPECT_TRUE(std::filesystem::exists(path("liste.bom")));
    app.WriteProfileString("Swiftquote", "data", path("absent").c_str());
    EXPECT_EQ(page->SendMessage(views::msgBomExport, 0, 0), 0);
    EXPECT_EQ(frameworktest::boxes().size(), 1u);
    // Nothing of the bill is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().rfind("exp", 0), std::string::npos) << entry.path();
}

TEST_F(ReferencesViewTest, TheAsiPagesSecondSectionAndItsExportCount) {
    open<CAsiDoc, CAsiRefsView>("0", "0");
    auto* page = static_cast<CAsiRefsView*>(view);
    CBasicData* cable = element(doc->GetRacineMagasin(0), "C\xE2" "ble", {{"C1", "C\xE2" "ble jaune", 5, 1}, {"C2", "Bouchon", 1, 1}}, 16);
    page->SendMessage(framework::msgDataMiseAJour, 101, reinterpret_cast<LPARAM>(cable));
    auto* grid = static_cast<CAsiGrilleRefs*>(page->GetGrille());
    EXPECT_EQ(grid->m_principale.lignes.GetSize(), 3);
    EXPECT_EQ(grid->m_seconde.lignes.GetSize(), 2);
    // Three rows, the empty row, the section's title, two rows.
    ASSERT_EQ(rows(), 7);
    CString text;
    grid->GetCellText(4, 1, text);
    EXPECT_EQ(std::string(text), "");
    grid->GetCellText(5, 1, text);
    EXPECT_EQ(std::string(text), std::string(TexteTraduit(IDS_REFS_SECTION)));
    grid->GetCellText(6, 1, text);
    EXPECT_EQ(std::string(text), "C1");
    frameworktest::boxes().clear();
    page->ExporterTexte(path("refs.txt").c_str());
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_EQ(frameworktest::boxes()[0].text.rfind("5 ", 0), 0u) << frameworktest::boxes()[0].text;
    // Cumulated: one row per part number in each section.
    grid->SetCumule(TRUE);
    EXPECT_EQ(rows(), 2 + 2 + 2);
    // Removing the cable's lines empties the second section.
    page->SendMessage(framework::msgDataMiseAJour, 103, reinterpret_cast<LPARAM>(cable));
    EXPECT_EQ(rows(), 4);
}

TEST_F(ReferencesViewTest, RenamingADesignationInTheAsiGrid) {
    open<CAsiDoc, CAsiRefsView>("0", "0");
    auto* grid = static_cast<CAsiGrilleRefs*>(view->GetGrille());
    // Row 3 is the Vanne's line; column 4 shows the designation.
    CString shown;
    grid->GetCellText(2, 4, shown);
    ASSERT_EQ(std::string(shown), "Vanne");
    frame->notes.clear();
    EXPECT_FALSE(grid->OnCellChange(2, 4, "Vanne", -1));
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 25), 0);
    EXPECT_TRUE(grid->OnCellChange(2, 4, "Vanne d'arr\xEAt", -1));
    EXPECT_EQ(std::string(second->m_strLibelle), "Vanne d'arr\xEAt");
    ASSERT_EQ(frame->count(framework::msgDataMiseAJour, 25), 1);
    EXPECT_EQ(frame->notes.back().data, reinterpret_cast<LPARAM>(second));
}

TEST_F(ReferencesViewTest, StoredConnectionsAndAConnectorsFirstPartNumberAreLeftOut) {
    const std::string info = path("InfoCat.ini");
    std::ofstream(info) << "[MODELES]\nCONNECTEUR=42\n";
    app.WriteProfileString("Pathnames", "InfoCat", info.c_str());
    open<CAsiDoc, CAsiRefsView>("0", "0");
    auto* page = static_cast<CAsiRefsView*>(view);
    CBasicData* store = doc->GetRacineMagasin(0);
    delete first;
    delete second;
    CBasicData* connection = element(store, "Liaison", {{"L1", "Liaison", 1, 1}});
    connection->SetFamille("CONNEXION");
    element(connection, "Sous-liaison", {{"L2", "Liaison", 1, 1}});
    element(store, "Capteur", {{"S1", "Capteur", 1, 1}});
    element(store, "Connecteur", {{"K1", "Connecteur", 1, 1}, {"K2", "Joint", 1, 1}}, 3, 42);
    page->RechargerHorsConnexion(0);
    std::vector<std::string> numbers;
    for (int r = 1; r <= rows(); ++r) {
        CString text;
        page->GetGrille()->GetCellText(UINT(r), 1, text);
        numbers.push_back(std::string(text));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"K2", "S1", "", std::string(TexteTraduit(IDS_REFS_SECTION))}));
}

// The in-cell editor's delete keys: a selection goes alone; without one the character
// after (clear) or before (5100) the caret.
TEST_F(ReferencesViewTest, TheEditorsDeleteKeysDeleteTheSelectionAlone) {
    open<CAsiDoc, CAsiRefsView>("0", "0");
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), view, 4000));
    struct Case {
        int start, end;
        UINT command;
        const char* left;
    };
    const Case cases[] = {
        {2, 4, ID_EDIT_CLEAR, "abef"}, {2, 4, kCommandeEffacerAvant, "abef"}, {2, 2, ID_EDIT_CLEAR, "abdef"},
        {2, 2, kCommandeEffacerAvant, "acdef"}, {0, 0, kCommandeEffacerAvant, "abcdef"}, {6, 6, ID_EDIT_CLEAR, "abcdef"},
    };
    for (const Case& c : cases) {
        edit.SetWindowText("abcdef");
        edit.SetFocus();
        edit.SetSel(c.start, c.end);
        view->SendMessage(WM_COMMAND, c.command, 0);
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(std::string(text), c.left) << c.start << "-" << c.end << " " << c.command;
    }
    edit.DestroyWindow();
}

}  // namespace
