// The assembly page: blocks of rows per element with their backgrounds, the context menu,
// copy in row order, text export and printing.
#include "grid_test_support.h"

#include "views/assembly_view.h"
#include "views/references_grid.h"
#include "views/text_export.h"

#include "framework/dezorodo_app.h"
#include "framework/framework_document.h"
#include "framework/nls_string.h"
#include "framework/pane_classes.h"
#include "network/choice_accumulator.h"

#include "bpres_references_ids.h"
#include "langset/langset.h"

#include <fstream>
#include <iterator>

namespace {

using gridtest::element;

class AssemblyViewTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        frame = new gridtest::NotingFrame;
        frame->watched = {framework::msgSelectionChange, framework::msgSelectionMenuContextuel, views::msgRefsExporter};
        ASSERT_TRUE(frame->Create(nullptr, "Montage", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 500)));
        app.m_pMainWnd = frame;
        doc = new CDezorodoDoc;
        doc->m_bAutoDelete = FALSE;
        view = new CMontageView;
        CCreateContext context;
        context.m_pCurrentDoc = doc;
        ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 660, 440), frame, AFX_IDW_PANE_FIRST,
                                 &context));
        view->OnInitialUpdate();
        grid = &view->m_grille;
        root.reset(element(nullptr, "racine", {}));
        motor = element(root.get(), "Moteur", {{"P1", "Module", 1, 1}, {"P2", "Bouchon", 2, 1}, {"P3", "Vis", 4, 1}});
        motor->m_pChoix->m_strNomFonctionnel = "M1";
        valve = element(root.get(), "Vanne", {{"V1", "Corps", 1, 1}});
    }
    void TearDown() override {
        view->DestroyWindow();
        root.reset();
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        delete doc;
        ViewsTest::TearDown();
    }
    std::string text(UINT row, UINT col) {
        CString out;
        grid->GetCellText(row, col, out);
        return std::string(out);
    }
    std::vector<std::string> row(UINT r) {
        std::vector<std::string> out;
        for (UINT c = 2; c < 6; ++c) out.push_back(text(r, c));
        return out;
    }

    CDezorodoApp app{"Montage"};
    gridtest::NotingFrame* frame = nullptr;
    CDezorodoDoc* doc = nullptr;
    CMontageView* view = nullptr;
    CGrilleMontage* grid = nullptr;
    std::unique_ptr<CBasicData> root;
    CBasicData* motor = nullptr;
    CBasicData* valve = nullptr;
};

TEST_F(AssemblyViewTest, AnElementIsABlockOfRowsWithItsNamesOnTheFirst) {
    EXPECT_FALSE(view->ContientLignes());
    grid->AjouterElement(motor);
    grid->AjouterLignesVides(1);
    grid->AjouterElement(valve);
    ASSERT_EQ(grid->GetRowCount(), 6);
    EXPECT_EQ(row(1), (std::vector<std::string>{"P1", "Module", "Moteur", "M1"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"P2", "Bouchon", "", ""}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"P3", "Vis", "", ""}));
    EXPECT_EQ(row(4), (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(row(5), (std::vector<std::string>{"V1", "Corps", "Vanne", ""}));
    EXPECT_EQ(grid->GetCouleurFond(1, 2), RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(grid->GetCouleurFond(4, 2), ::GetSysColor(COLOR_WINDOW));
    EXPECT_TRUE(view->ContientLignes());

    // The backgrounds on the screen.
    grid->m_awGenres[4] = 2;
    grid->Invalidate();
    grid->m_pView->UpdateWindow();
    CRect part, empty;
    grid->GetCellRect(2, 3, &part);
    grid->GetCellRect(4, 3, &empty);
    gridtest::Capture png(grid->m_pView->GetSafeHwnd(), path("montage.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.at(part.right - 3, part.top + 3), RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(png.at(empty.right - 3, empty.top + 3), RGB(0xDC, 0xDC, 0xDC));
}

TEST_F(AssemblyViewTest, WithoutPrintConfigurationThereAreNoTitlesAndNoHeader) {
    EXPECT_EQ(grid->m_astrTitres.GetSize(), 0);
    EXPECT_EQ(grid->m_pLibelles, nullptr);
    EXPECT_EQ(text(0, 2), "");
    grid->AjouterElement(motor);
    gridtest::usePdfPrinter(app, path("montage.pdf"));
    EXPECT_GE(grid->Imprimer("Projet", FALSE, FALSE, 1), 1);
    EXPECT_EQ(grid->m_impression.m_aElements.GetSize(), 0);
    EXPECT_TRUE(std::filesystem::exists(path("montage.pdf")));
    // With captions the header has no highlighted column.
    CLibellesImpression captions;
    for (const char* caption : {"Projet %s", "Date", "Page", "Page seule"}) captions.m_saLibelles.Add(caption);
    view->SetLibellesImpression(&captions);
    LONG value = 7;
    view->DefinirColonnes("R\xE9" "f\xE9rence\tLibell\xE9\tD\xE9signation\tNom", "Montage", &value);
    EXPECT_EQ(text(0, 2), "R\xE9" "f\xE9rence");
    EXPECT_EQ(text(0, 5), "Nom");
    EXPECT_EQ(grid->m_nValeur, 7);
    EXPECT_GE(grid->Imprimer("Projet", FALSE, FALSE, 1), 1);
    const CObArray& laid = grid->m_impression.m_aElements;
    ASSERT_EQ(laid.GetSize(), 8);
    EXPECT_EQ(static_cast<CImpressionElement*>(laid[7])->m_nType, CImpressionElement::kTitresColonnes);
    EXPECT_EQ(static_cast<CImpressionElement*>(laid[7])->m_nValeur, -1);
    EXPECT_EQ(static_cast<CImpressionElement*>(laid[0])->m_strTexte, "Montage");
}

TEST_F(AssemblyViewTest, CopyWritesTheSelectedRowsInRowOrder) {
    grid->AjouterElement(motor);
    grid->AjouterElement(valve);
    grid->AjouterLignesVides(1);
    CWordArray rows;
    rows.Add(4);
    rows.Add(2);
    grid->SetSelectedRows(rows, TRUE);
    EXPECT_EQ(grid->SendMessage(framework::msgSelectionEdition, 2, 0) >> 16, 1);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HANDLE data = ::GetClipboardData(CF_TEXT);
    std::string copied = data ? static_cast<const char*>(::GlobalLock(data)) : "";
    if (data) ::GlobalUnlock(data);
    ::CloseClipboard();
    EXPECT_EQ(copied, "2\t\tP2\tBouchon\t\t\r\n4\t\tV1\tCorps\tVanne\t\r\n");
}

TEST_F(AssemblyViewTest, TheRightClickKeepsTheSelectionAndTheMenuFollowsIt) {
    NlsAddResourceInstance(resources);
    const HINSTANCE previous = NlsGetDefaultResourceInstance();
    NlsSetDefaultResourceInstance(resources);
    grid->AjouterElement(motor);
    const auto items = [&]() { return gridtest::menuIds(*grid); };
    CWordArray none;
    grid->SetSelectedRows(none, TRUE);
    grid->OuvrirMenuContextuel(10, 40);
    EXPECT_EQ(grid->m_awSelection.GetSize(), 0);
    gridtest::NotingFrame::pump();
    EXPECT_EQ(frame->count(framework::msgSelectionMenuContextuel), 1);
    EXPECT_EQ(items(), (std::vector<UINT>{IDM_REFS_EXPORTER, IDM_REFS_IMPRIMER}));
    CWordArray one;
    one.Add(2);
    grid->SetSelectedRows(one, TRUE);
    EXPECT_EQ(items(), (std::vector<UINT>{IDM_REFS_COPIER, 0, IDM_REFS_EXPORTER, IDM_REFS_IMPRIMER}));
    grid->SendMessage(WM_COMMAND, IDM_REFS_EXPORTER, 0);
    EXPECT_EQ(frame->count(views::msgRefsExporter), 0);   // the view takes it, not the frame
    EXPECT_FALSE(grid->m_bMenu);
    if (previous) NlsSetDefaultResourceInstance(previous);
}

TEST_F(AssemblyViewTest, TheExportWritesTheRowsAndTheOrientationIsKept) {
    grid->AjouterElement(motor);
    frameworktest::boxes().clear();
    const std::string file = path("montage.txt");
    view->ExporterTexte(file.c_str());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
              "\tP1\tModule\tMoteur\tM1\r\n\tP2\tBouchon\t\t\r\n\tP3\tVis\t\t\r\n");
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_EQ(frameworktest::boxes()[0].text,
              std::string(views::RemplirTexte(TexteTraduit(IDS_REFS_EXPORT_RAPPORT), 3, file.c_str())));
    LONG lines = 0;
    view->SendMessage(framework::msgSelectionImpression, 4, reinterpret_cast<LPARAM>(&lines));
    EXPECT_EQ(lines, 1);
}

TEST(AssemblyPages, ThePagesAreFoundByTheirNames) {
    EXPECT_EQ(ClassePanneau("CMontageView", nullptr), RUNTIME_CLASS(CMontageView));
    EXPECT_NE(ClassePanneau("CReferencesView", nullptr), nullptr);
    EXPECT_NE(CRuntimeClass::FromName("CAsiRefsView"), nullptr);
}

}  // namespace
