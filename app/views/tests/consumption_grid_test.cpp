// The consumption grid: rows filled from consumption lines, the supply choice, the
// notifications to the frame, title hits and the header of its printouts.
#include "grid_test_support.h"

#include "views/consumption_grid.h"

#include "framework/dezorodo_app.h"
#include "framework/frame_messages.h"
#include "framework/selection.h"
#include "framework/utilities.h"
#include "network/choice_accumulator.h"
#include "network/asi_data.h"
#include "network/segment_consumption.h"

#include "bpres_network_ids.h"

#include <commdlg.h>

#include <cstring>
#include <vector>

namespace {

using gridtest::NotingFrame;

class TitledGrid : public CAsiGrilleConso {
public:
    void OnTitreColonne(WORD id) override { titles.push_back(id); }
    std::vector<WORD> titles;
};

class ConsumptionGridTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        frame = new NotingFrame;
        frame->watched = {framework::msgSelectionChange, framework::msgDataMiseAJour};
        ASSERT_TRUE(frame->Create(nullptr, "Conso", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 400)));
        // The print view of the grid is a hidden child of the main window.
        app.m_pMainWnd = frame;
        grid = std::make_unique<TitledGrid>();
        ASSERT_TRUE(grid->Creer(CRect(0, 0, 600, 300), frame, kIdGrilleConso));
        grid->Reinitialiser();
    }
    void TearDown() override {
        grid.reset();
        app.m_pMainWnd = nullptr;
        frame->DestroyWindow();
        ViewsTest::TearDown();
    }
    const CConsoLigne& line(const char* name, const char* partNumber, double milliamperes,
                            CAsiDataMat* element = nullptr, BOOL black = FALSE) {
        auto& out = *lines.emplace_back(std::make_unique<CConsoLigne>(nullptr));
        out.m_pElement = element;
        out.m_strNom = name;
        out.m_strReference = partNumber;
        out.m_dCourant = milliamperes;
        out.m_bFilNoir = black;
        return out;
    }
    std::vector<std::unique_ptr<CConsoLigne>> lines;
    std::string text(UINT row, UINT col) {
        CString out;
        grid->GetCellText(row, col, out);
        return std::string(out);
    }
    std::vector<std::string> choices(UINT row) {
        std::vector<std::string> out;
        if (GridCell* cell = grid->Cell(row, 3); cell && cell->pEntries)
            for (INT_PTR i = 0; i < cell->pEntries->GetSize(); ++i) out.push_back(std::string((*cell->pEntries)[i]));
        return out;
    }
    static std::string resource(UINT id) {
        CString out;
        out.LoadString(id);
        return std::string(out);
    }

    CDezorodoApp app{"Conso"};
    NotingFrame* frame = nullptr;
    std::unique_ptr<TitledGrid> grid;
};

TEST_F(ConsumptionGridTest, RowsShowTheLinesWithTheirCurrentInAmperes) {
    grid->InsererLigne(1, line("Capteur", "", 0));
    grid->InsererLigne(2, line("Vanne", "3RK1", 156));
    grid->InsererLigne(1, line("Module", "3RG9", 1234));
    ASSERT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(text(1, 1), "Module");
    EXPECT_EQ(text(1, 4), "1.234");
    EXPECT_EQ(text(2, 2), "Inconnue");
    EXPECT_EQ(text(2, 4), "0.000");
    EXPECT_EQ(text(3, 2), "3RK1");
    EXPECT_EQ(text(3, 4), "0.156");
    EXPECT_EQ(text(2, 3), resource(IDS_CONSO_CABLE_JAUNE));
    // Only the supply column keeps its choice list; the current is centred.
    EXPECT_EQ(grid->Cell(2, 3)->nFlags & 0x10, 0x10u);
    EXPECT_EQ(grid->Cell(2, 4)->nFlags & 0xF, 0u);
    EXPECT_EQ(grid->Cell(2, 4)->nFormat & DT_CENTER, UINT(DT_CENTER));
    EXPECT_TRUE(grid->PlusDUneLigne());

    grid->AfficherLigne(2, line("Capteur", "3SE5", 20));
    EXPECT_EQ(grid->GetRowCount(), 4);
    EXPECT_EQ(text(2, 2), "3SE5");
    grid->SupprimerLigne(1);
    EXPECT_EQ(text(1, 2), "3SE5");
    grid->SupprimerLigne(7);   // no such row
    EXPECT_EQ(grid->GetRowCount(), 3);
}

TEST_F(ConsumptionGridTest, TheBlackCableIsOfferedOnlyToElementsThatCanTakeIt) {
    CAsiDataMat thirdParty(4), plain(4), master(2);
    thirdParty.m_nCourantAux = 80;
    grid->InsererLigne(1, line("Tiers", "A", 10, &thirdParty, TRUE));
    grid->InsererLigne(2, line("Tiers", "B", 10, &plain));
    grid->InsererLigne(3, line("Maitre", "C", 10, &master));
    const std::vector<std::string> both{resource(IDS_CONSO_CABLE_JAUNE), resource(IDS_CONSO_CABLE_NOIR)};
    EXPECT_EQ(choices(1), both);
    EXPECT_EQ(text(1, 3), resource(IDS_CONSO_CABLE_NOIR));
    EXPECT_EQ(choices(2), std::vector<std::string>{resource(IDS_CONSO_CABLE_JAUNE)});
    EXPECT_EQ(choices(3), std::vector<std::string>{resource(IDS_CONSO_CABLE_JAUNE)});
}

// Moved to a wider place (the page laid out to its width), the columns share the new width.
TEST_F(ConsumptionGridTest, ColumnsFillTheGridsWidth) {
    grid->InsererLigne(1, line("Esclave 1", "ZS-1", 300));
    for (int width : {600, 900}) {
        grid->Deplacer(CRect(0, 0, width, 300));
        CRect client;
        grid->GetClientRect(&client);
        int columns = 0;
        for (int col = 0; col < grid->GetColCount(); ++col) columns += grid->GetColumnWidth(UINT(col));
        EXPECT_GT(columns, client.Width() - 2 * GetSystemMetrics(SM_CXVSCROLL)) << width;
        EXPECT_LE(columns, client.Width()) << width;
    }
}

TEST_F(ConsumptionGridTest, AfterReinitialisingOnlyTheTitlesRemain) {
    grid->InsererLigne(1, line("Capteur", "", 0));
    grid->Reinitialiser();
    EXPECT_EQ(grid->GetRowCount(), 1);
    EXPECT_FALSE(grid->PlusDUneLigne());
    ASSERT_EQ(grid->GetColCount(), 5);
    CStringArray titles;
    SplitString(CString(resource(IDS_CONSO_COLONNES).c_str()), titles, '\t');
    ASSERT_EQ(titles.GetSize(), 4);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(text(0, UINT(c)), std::string(titles[c - 1]));
    // An id beyond the titles gets an empty one.
    grid->m_awColonnes.Add(9);
    grid->Reinitialiser();
    EXPECT_EQ(text(0, 5), "");
}

TEST_F(ConsumptionGridTest, OneSelectionChangePerChangeAndTheSupplyCellBecomesCurrent) {
    for (int r = 1; r <= 3; ++r) grid->InsererLigne(r, line("E", "P", 10));
    frame->notes.clear();
    CWordArray rows;
    rows.Add(1);
    rows.Add(3);
    grid->SetSelectedRows(rows, TRUE);
    EXPECT_EQ(frame->count(framework::msgSelectionChange, 1), 1);
    EXPECT_EQ(frame->notes.back().data, reinterpret_cast<LPARAM>(grid.get()));

    frame->notes.clear();
    grid->SelectionnerLigne(2);
    EXPECT_EQ(frame->count(framework::msgSelectionChange, 1), 1);
    EXPECT_EQ(grid->GetCurrentCell(), MAKELONG(2, 3));

    CSelection selection;
    grid->SendMessage(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&selection));
    EXPECT_EQ(selection.m_dwActionsA, 2u);
    grid->SendMessage(framework::msgSelectionChange, 2, 0);
    grid->SendMessage(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&selection));
    EXPECT_EQ(selection.m_dwActionsA, 0u);
    EXPECT_EQ(selection.m_dwActionsB, 0u);
}

TEST_F(ConsumptionGridTest, ASupplySwitchIsReportedOnceAndAnUnchangedEditNot) {
    CAsiDataMat thirdParty(4);
    thirdParty.m_nCourantAux = 80;
    grid->InsererLigne(1, line("Tiers", "A", 10, &thirdParty));
    grid->InsererLigne(2, line("Tiers", "B", 10, &thirdParty));
    frame->notes.clear();
    const CString yellow(resource(IDS_CONSO_CABLE_JAUNE).c_str()), black(resource(IDS_CONSO_CABLE_NOIR).c_str());
    EXPECT_FALSE(grid->OnCellChange(2, 3, yellow, 0));
    EXPECT_EQ(frame->count(framework::msgDataMiseAJour, 27), 0);
    EXPECT_TRUE(grid->OnCellChange(2, 3, black, 1));
    ASSERT_EQ(frame->count(framework::msgDataMiseAJour, 27), 1);
    EXPECT_EQ(frame->notes.back().data, 2);
}

TEST_F(ConsumptionGridTest, TitleHitsLeaveTheColumnsLastFivePixelsToItsBorder) {
    CRect title, second;
    grid->GetCellRect(0, 0, &title);
    grid->GetCellRect(0, 2, &second);
    const int y = (title.top + title.bottom) / 2;
    struct Case {
        int x, y;
        WORD hit;
        std::vector<WORD> ids;
    };
    const Case cases[] = {
        {second.left + 3, y, 1, {1}},
        {second.right - 5, y, 1, {}},      // the border
        {title.left + 3, y, 1, {}},        // the row numbers
        {second.left + 3, title.bottom, 0, {}},
        {second.left + 3, title.bottom + 10, 0, {}},
    };
    for (const Case& c : cases) {
        grid->titles.clear();
        EXPECT_EQ(grid->TesterClicTitre(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(grid->titles, c.ids) << c.x << "," << c.y;
    }
}

// The view's header texts take the captions' places; its own lines follow from line 11;
// the rule and the column titles close the header on lines 25 and 26.
TEST_F(ConsumptionGridTest, APrintoutLaysOutTheViewsHeaderAndClosesItWithTheTitles) {
    const std::string pdf = path("conso.pdf");
    const auto previous = win32SetCommonDialogHook(nullptr);
    gridtest::usePdfPrinter(app, pdf);

    CLibellesImpression captions;
    grid->m_pLibelles = &captions;
    grid->InsererLigne(1, line("Capteur", "3RG9", 156));
    struct Case {
        BOOL exporting;
        std::vector<int> types, lines;
    };
    const Case cases[] = {
        {FALSE, {0, 4, 3, 2, 0, 0, 1, 256}, {10, 1, 2, 2, 11, 12, 25, 26}},
        {TRUE, {0, 3, 5, 0, 0, 1, 256}, {10, 2, 2, 11, 12, 25, 26}},
    };
    for (const Case& c : cases) {
        CObArray items;
        const int texts = c.exporting ? 5 : 6;
        for (int i = 0; i < texts; ++i) items.Add(new CImpressionElement(CImpressionElement::kTexte, "texte"));
        EXPECT_GE(grid->Imprimer(items, "Projet", FALSE, c.exporting, 1), 1);
        EXPECT_EQ(items.GetSize(), 0);
        const CObArray& laid = grid->m_impression.m_aElements;
        ASSERT_EQ(laid.GetSize(), INT_PTR(c.types.size()));
        for (INT_PTR i = 0; i < laid.GetSize(); ++i) {
            auto* element = static_cast<CImpressionElement*>(laid[i]);
            EXPECT_EQ(element->m_nType, c.types[size_t(i)]) << i;
            EXPECT_EQ(element->m_nLigne, c.lines[size_t(i)]) << i;
        }
        auto* titles = static_cast<CImpressionElement*>(laid[laid.GetSize() - 1]);
        EXPECT_EQ(titles->m_nValeur, 1);
        EXPECT_EQ(titles->m_crFond, COLORREF(0xE6E6E6));
        EXPECT_TRUE(std::filesystem::exists(pdf));
    }
    // Without print captions the grid has no heading texts and adds no header.
    grid->m_pLibelles = nullptr;
    CString title, lines[4];
    EXPECT_FALSE(grid->GetEntetes(title, lines));
    CObArray none;
    grid->Imprimer(none, "Projet", FALSE, FALSE, 1);
    EXPECT_EQ(grid->m_impression.m_aElements.GetSize(), 0);
    win32SetCommonDialogHook(previous);
}

}  // namespace
