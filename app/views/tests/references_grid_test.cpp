// The references grid: detailed and cumulated rows, removals, sorting by a title click with
// the sorted column's colours, the context menu, copy, text export, printing and the
// type-code pictures.
#include "grid_test_support.h"

#include "views/references_grid.h"
#include "views/text_export.h"

#include "framework/dezorodo_app.h"
#include "framework/nls_string.h"
#include "framework/selection.h"
#include "network/choice_accumulator.h"

#include "bpres_references_ids.h"
#include "langset/langset.h"

#include <deque>
#include <fstream>
#include <iterator>

namespace {

using gridtest::element;

class ReferencesGridTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        frame = new gridtest::NotingFrame;
        frame->watched = {framework::msgSelectionChange, framework::msgSelectionMenuContextuel,
                          views::msgRefsCritereChange, views::msgRefsExporter, views::msgRefsRegroupChange};
        ASSERT_TRUE(frame->Create(nullptr, "Refs", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 700, 400)));
        app.m_pMainWnd = frame;
        grid = std::make_unique<CGrilleRefs>();
        grid->Creer(CRect(0, 0, 660, 300), frame, 1030);
        ASSERT_TRUE(grid->GetSafeHwnd());
        grid->Reinitialiser();
        root.reset(element(nullptr, "racine", {}));
        first = element(root.get(), "Moteur", {{"P1", "Module", 10, 10}, {"P2", "Bouchon", 1, 1}});
        second = element(root.get(), "Vanne", {{"P1", "Module", 15, 10}});
    }
    void TearDown() override {
        grid.reset();
        root.reset();
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        ViewsTest::TearDown();
    }
    std::string text(UINT row, UINT col) {
        CString out;
        grid->GetCellText(row, col, out);
        return std::string(out);
    }
    // The rows' texts in the shown columns, "|" between cells, one string per row.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (UINT r = 1; r < grid->GetRowCount(); ++r) {
            std::string row;
            for (UINT c = 1; c < grid->GetColCount(); ++c) row += (c > 1 ? "|" : "") + text(r, c);
            out.push_back(row);
        }
        return out;
    }
    void fill() {
        grid->AjouterElement(root.get(), TRUE, TRUE, TRUE);
    }

    CDezorodoApp app{"Refs"};
    gridtest::NotingFrame* frame = nullptr;
    std::unique_ptr<CGrilleRefs> grid;
    std::unique_ptr<CBasicData> root;
    CBasicData* first = nullptr;
    CBasicData* second = nullptr;
};

TEST_F(ReferencesGridTest, DetailedRowsPerLineAndCumulatedRowsPerPartNumber) {
    fill();
    // Shown ids 0, 2, 1, 5, 4, 6: part number, quantity, label, type code, designation, name.
    EXPECT_EQ(rows(), (std::vector<std::string>{"P1|10|Module|i|Moteur|", "P1|15|Module|i|Vanne|",
                                                "P2|1|Bouchon|i|Moteur|"}));
    EXPECT_EQ(grid->SetCumule(TRUE), 0);
    // 25 parts in batches of 10 are 3 batches; the element's own columns are hidden.
    EXPECT_EQ(rows(), (std::vector<std::string>{"P1|3|Module", "P2|1|Bouchon"}));
    EXPECT_EQ(grid->SetCumule(TRUE), 1);
    EXPECT_EQ(grid->SetCumule(FALSE), 1);
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_EQ(grid->GetColCount(), 7);
}

TEST_F(ReferencesGridTest, RemovingAnElementTakesItsQuantitiesOffTheSums) {
    fill();
    grid->SetCumule(TRUE);
    grid->RetirerElement(second, TRUE, TRUE);
    EXPECT_EQ(rows(), (std::vector<std::string>{"P1|1|Module", "P2|1|Bouchon"}));
    grid->RetirerElement(first, TRUE, TRUE);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(grid->m_principale.carte.GetCount(), 0);
    EXPECT_EQ(grid->m_principale.lignes.GetSize(), 0);
    grid->SetCumule(FALSE);
    EXPECT_TRUE(rows().empty());
    // Removing the root recursively removes its children's lines.
    fill();
    grid->RetirerElement(root.get(), TRUE, TRUE);
    EXPECT_TRUE(rows().empty());
}

TEST_F(ReferencesGridTest, RefreshingAnElementShowsItsNewLines) {
    fill();
    delete second->m_pChoix;
    second->m_pChoix = new gridtest::ListedChoice({{"P3", "Vis", 4, 1}});
    grid->ActualiserElement(second, TRUE);
    EXPECT_EQ(rows(), (std::vector<std::string>{"P1|10|Module|i|Moteur|", "P2|1|Bouchon|i|Moteur|",
                                                "P3|4|Vis|i|Vanne|"}));
    second->m_dwEtat |= 0x1000;   // in the store: left alone
    delete second->m_pChoix;
    second->m_pChoix = nullptr;
    grid->ActualiserElement(second, TRUE);
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(ReferencesGridTest, ATitleClickSortsStablyAndTellsTheHost) {
    element(root.get(), "Capteur", {{"P0", "Module", 2, 1}});
    fill();
    CRect label;
    grid->GetCellRect(0, 3, &label);   // the label column
    const int y = (label.top + label.bottom) / 2;
    EXPECT_TRUE(grid->TesterClicTitre(label.right - 5, y));   // the border: no sort
    EXPECT_EQ(frame->count(views::msgRefsCritereChange), 0);
    EXPECT_TRUE(grid->TesterClicTitre(label.left + 4, y));
    EXPECT_EQ(frame->count(views::msgRefsCritereChange, 1), 1);
    EXPECT_EQ(grid->GetCritere(), 1);
    EXPECT_EQ(grid->m_nColonneTriee, 3);
    // Equal labels keep their order on the part numbers.
    EXPECT_EQ(rows(), (std::vector<std::string>{"P2|1|Bouchon|i|Moteur|", "P0|2|Module|i|Capteur|",
                                                "P1|10|Module|i|Moteur|", "P1|15|Module|i|Vanne|"}));
    // A line added now takes its place in that order.
    grid->AjouterElement(element(root.get(), "Relais", {{"P9", "Aimant", 1, 1}}), FALSE, FALSE, TRUE);
    EXPECT_EQ(rows().front(), "P9|1|Aimant|i|Relais|");
    EXPECT_FALSE(grid->TesterClicTitre(label.left + 4, label.bottom + 5));
}

TEST_F(ReferencesGridTest, TheSortedColumnIsPaintedInItsOwnColours) {
    fill();
    grid->Trier(1, FALSE);
    frame->UpdateWindow();
    grid->UpdateWindow();
    CRect title, cell;
    grid->GetCellRect(0, 3, &title);
    grid->GetCellRect(2, 3, &cell);
    gridtest::Capture png(grid->m_pView->GetSafeHwnd(), path("refs.png"));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.at(title.right - 4, title.top + 3), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(png.at(cell.right - 4, cell.top + 3), ::GetSysColor(COLOR_SCROLLBAR));
    CRect other;
    grid->GetCellRect(0, 1, &other);
    EXPECT_EQ(png.at(other.right - 4, other.top + 3), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(ReferencesGridTest, TheContextMenuFollowsTheRowAndColumnClicked) {
    // The menu's texts are the translation library's.
    NlsAddResourceInstance(resources);
    const HINSTANCE previous = NlsGetDefaultResourceInstance();
    NlsSetDefaultResourceInstance(resources);
    fill();
    CRect cell;
    grid->GetCellRect(2, 3, &cell);
    grid->OuvrirMenuContextuel(cell.left + 4, cell.top + 4);
    EXPECT_EQ(grid->m_awSelection.GetSize(), 1);
    EXPECT_EQ(grid->m_awSelection[0], 2);
    gridtest::NotingFrame::pump();
    EXPECT_EQ(frame->count(framework::msgSelectionMenuContextuel), 1);
    const auto items = [&]() { return gridtest::menuIds(*grid); };
    const UINT sep = 0;
    EXPECT_EQ(items(), (std::vector<UINT>{IDM_REFS_COPIER, sep, IDM_REFS_TRIER, IDM_REFS_CUMULER, sep,
                                          IDM_REFS_EXPORTER, IDM_REFS_IMPRIMER}));
    // On a selected row the selection stays; on the title row there is no copy.
    CWordArray both;
    both.Add(1);
    both.Add(3);
    grid->SetSelectedRows(both, TRUE);
    grid->GetCellRect(3, 5, &cell);   // designation column
    grid->OuvrirMenuContextuel(cell.left + 4, cell.top + 4);
    EXPECT_EQ(grid->m_awSelection.GetSize(), 2);
    grid->GetCellRect(0, 3, &cell);
    grid->OuvrirMenuContextuel(cell.left + 4, cell.top + 4);
    EXPECT_EQ(items(), (std::vector<UINT>{IDM_REFS_TRIER, IDM_REFS_CUMULER, sep, IDM_REFS_EXPORTER,
                                          IDM_REFS_IMPRIMER}));
    // Sorted on the designation, the lines cannot be summed.
    grid->Trier(4, FALSE);
    EXPECT_EQ(items(), (std::vector<UINT>{IDM_REFS_TRIER, sep, IDM_REFS_EXPORTER, IDM_REFS_IMPRIMER}));
    // The sort item of the column already sorted is checked and greyed.
    grid->m_nColonneMenu = 5;
    CMenu menu;
    menu.CreatePopupMenu();
    grid->ConstruireMenu(menu);
    EXPECT_EQ(menu.GetMenuState(IDM_REFS_TRIER, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED), UINT(MF_CHECKED | MF_GRAYED));
    menu.DestroyMenu();
    // The menu's commands.
    grid->m_nColonneMenu = 2;
    grid->SendMessage(WM_COMMAND, IDM_REFS_TRIER, 0);
    EXPECT_EQ(grid->GetCritere(), 2);
    EXPECT_EQ(grid->m_nColonneMenu, 0);
    grid->SendMessage(WM_COMMAND, IDM_REFS_CUMULER, 0);
    gridtest::NotingFrame::pump();
    EXPECT_EQ(frame->count(views::msgRefsRegroupChange, 1), 1);
    EXPECT_TRUE(grid->m_bCumule);
    grid->SendMessage(WM_COMMAND, IDM_REFS_EXPORTER, 0);
    EXPECT_EQ(frame->count(views::msgRefsExporter, 0), 1);
    if (previous) NlsSetDefaultResourceInstance(previous);
}

TEST_F(ReferencesGridTest, CopiedRowsGoToTheClipboardInTheirOrder) {
    fill();
    CWordArray rows;
    rows.Add(3);
    rows.Add(1);
    grid->SetSelectedRows(rows, TRUE);
    EXPECT_EQ(grid->SendMessage(framework::msgSelectionEdition, 2, 0), kMessageTraite);
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HANDLE data = ::GetClipboardData(CF_TEXT);
    std::string copied = data ? static_cast<const char*>(::GlobalLock(data)) : "";
    if (data) ::GlobalUnlock(data);
    ::CloseClipboard();
    EXPECT_EQ(copied, "3\tP2\t1\tBouchon\ti\tMoteur\t\r\n1\tP1\t10\tModule\ti\tMoteur\t\r\n");
    EXPECT_EQ(grid->SendMessage(framework::msgSelectionEdition, 1, 0), 0);
    CSelection selection;
    grid->SendMessage(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&selection));
    EXPECT_EQ(selection.m_dwActionsA, 2u);
}

TEST_F(ReferencesGridTest, TheExportWritesOneLinePerRowAndReportsIt) {
    fill();
    frameworktest::boxes().clear();
    const std::string file = path("refs.txt");
    grid->ExporterTexte(file.c_str());
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "P1\t10\tModule\ti\tMoteur\t\r\nP1\t15\tModule\ti\tVanne\t\r\nP2\t1\tBouchon\ti\tMoteur\t\r\n");
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_EQ(frameworktest::boxes()[0].text,
              std::string(views::RemplirTexte(TexteTraduit(IDS_REFS_EXPORT_RAPPORT), 3, file.c_str())));
    EXPECT_NE(frameworktest::boxes()[0].text.find("3"), std::string::npos);
    // A file that cannot be written is told as such, and nothing is left beside it.
    frameworktest::boxes().clear();
    const std::string missing = path("absent/refs.txt");
    grid->ExporterTexte(missing.c_str());
    ASSERT_EQ(frameworktest::boxes().size(), 1u);
    EXPECT_EQ(frameworktest::boxes()[0].text,
              std::string(views::RemplirTexte(TexteTraduit(IDS_REFS_EXPORT_ECHEC), 0, missing.c_str())));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(ReferencesGridTest, TranslatedTextsHaveTheirFieldsFilledNeverUsedAsFormats) {
    struct Case {
        const char* text;
        const char* filled;
    };
    const Case cases[] = {
        {"%d lignes dans \"%s\"", "3 lignes dans \"a%s.txt\""},
        {"%s : %d", "a%s.txt : 3"},
        {"100%% %x %n", "100% %x %n"},
        {"fin %", "fin %"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(views::RemplirTexte(c.text, 3, "a%s.txt")), c.filled);
}

TEST_F(ReferencesGridTest, APrintoutCarriesTheCaptionsAndTheSortedColumnsTitle) {
    fill();
    gridtest::usePdfPrinter(app, path("refs.pdf"));
    CLibellesImpression captions;
    for (const char* caption : {"Projet %s", "Date", "Page", "Page seule"}) captions.m_saLibelles.Add(caption);
    grid->SetLibellesImpression(&captions);
    grid->DefinirColonnes(TexteTraduit(IDS_REFS_COLONNES), "Nomenclature", 0, FALSE);
    struct Case {
        BOOL variant;
        std::vector<int> types, lines;
    };
    const Case cases[] = {
        {FALSE, {0, 4, 3, 2, 16, 1, 1, 256}, {10, 1, 2, 2, 3, 4, 15, 16}},
        {TRUE, {0, 3, 5, 16, 1, 1, 256}, {10, 2, 2, 3, 4, 15, 16}},
    };
    for (const Case& c : cases) {
        EXPECT_GE(grid->Imprimer("Projet", FALSE, c.variant, 1), 1);
        const CObArray& laid = grid->m_impression.m_aElements;
        ASSERT_EQ(laid.GetSize(), INT_PTR(c.types.size()));
        for (INT_PTR i = 0; i < laid.GetSize(); ++i) {
            EXPECT_EQ(static_cast<CImpressionElement*>(laid[i])->m_nType, c.types[size_t(i)]) << i;
            EXPECT_EQ(static_cast<CImpressionElement*>(laid[i])->m_nLigne, c.lines[size_t(i)]) << i;
        }
        EXPECT_EQ(static_cast<CImpressionElement*>(laid[0])->m_strTexte, "Nomenclature");
        EXPECT_EQ(static_cast<CImpressionElement*>(laid[laid.GetSize() - 1])->m_nValeur, 1);
        EXPECT_TRUE(std::filesystem::exists(path("refs.pdf")));
    }
    // The type-code column prints through the picture renderer.
    EXPECT_EQ(grid->m_impression.PoliceColonne(4), &grid->m_rendu);
}

// The picture keeps its 24 : 14 and stays inside its cell, whichever side is too long.
TEST_F(ReferencesGridTest, TypeCodePicturesStayInsideTheirCells) {
    struct Case {
        CRect cell;
    };
    const Case cases[] = {{CRect(10, 10, 110, 30)}, {CRect(10, 10, 40, 80)}, {CRect(10, 10, 34, 25)}};
    CClientDC screen(nullptr);
    for (const Case& c : cases) {
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(&screen, 150, 120);
        CBitmap* old = dc.SelectObject(&bitmap);
        dc.PatBlt(0, 0, 150, 120, WHITENESS);
        grid->m_rendu.DessinerImage(&dc, "m", c.cell, 5);
        int left = 1000, right = -1, top = 1000, bottom = -1;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 150; ++x)
                if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        dc.SelectObject(old);
        ASSERT_GE(right, 0) << c.cell.Width() << "x" << c.cell.Height();
        EXPECT_GE(left, c.cell.left);
        EXPECT_LT(right, c.cell.right);
        EXPECT_GE(top, c.cell.top - 1);
        EXPECT_LT(bottom, c.cell.bottom);
        const double ratio = double(right - left + 1) / double(bottom - top + 1);
        EXPECT_NEAR(ratio, 24.0 / 14.0, 0.25) << c.cell.Width() << "x" << c.cell.Height();
    }
    CDC dc;
    grid->m_rendu.DessinerImage(&dc, "", CRect(0, 0, 10, 10), 5);   // no text: nothing
}

}  // namespace

namespace {

// A whole network at once is sorted in one go; the rows are those of lines added one by one.
TEST_F(ReferencesGridTest, ANetworkAtOnceShowsWhatItsElementsOneByOneShow) {
    std::vector<CBasicData*> made;
    std::deque<std::string> texts;   // the parts' texts, kept while the elements live
    for (int i = 0; i < 40; ++i) {
        CString number, label, name;
        number.Format("R%02d", (i * 7) % 13);
        label.Format("Libell\xE9 %d", i % 5);
        name.Format("E%d", i);
        const char* n = texts.emplace_back(LPCTSTR(number)).c_str();
        const char* l = texts.emplace_back(LPCTSTR(label)).c_str();
        made.push_back(element(root.get(), name, {{n, l, DWORD(1 + i % 4), DWORD(1 + i % 3)}}));
    }
    for (BOOL cumulated : {FALSE, TRUE}) {
        grid->Reinitialiser();
        grid->SetCumule(cumulated);
        grid->Trier(1, FALSE);
        fill();
        const std::vector<std::string> atOnce = rows();
        grid->Reinitialiser();
        // The network gives its children's lines from the last child back to the first.
        for (auto e = made.rbegin(); e != made.rend(); ++e) grid->AjouterElement(*e, FALSE, FALSE, TRUE);
        grid->AjouterElement(second, FALSE, FALSE, TRUE);
        grid->AjouterElement(first, FALSE, FALSE, TRUE);
        EXPECT_EQ(rows(), atOnce) << cumulated;
        EXPECT_EQ(atOnce.size(), cumulated ? 15u : 43u);
    }
}

}  // namespace
