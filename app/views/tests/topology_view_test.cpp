// The topology view: a store product dragged over it becomes the placing tool's symbol and
// the tool gets a click near the work rectangle's lower left corner; a product without a
// symbol is refused; the data updates it answers; the Alt key kept from the engine.
#include "project_fixture.h"

#include "framework/drag_drop.h"
#include "framework/monitor_app.h"
#include "framework/network_objects.h"
#include "network/asi_data.h"
#include "network/data_groups.h"
#include "network/topology_document.h"

#include "sample_library.h"

namespace {

class TopologyView : public viewstest::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        std::filesystem::create_directories(folder / "symboles");
        ASSERT_TRUE(symlib_samples::writeTopologyLibrary(path("symboles/topo.bib").c_str()));
        ASSERT_TRUE(CBasicData::InitialiserIndex(path("symboles").c_str(), path("symboles.idx").c_str(), FALSE));
        configuration.paths[6] = path("symboles");
        CAsiDocFolio::SetDataAPlacer(nullptr);
        CAsiDocFolio::SetSymboleAPlacer("", "", "", "");
    }
    void TearDown() override {
        CAsiDocFolio::SetDataAPlacer(nullptr);
        CAsiDocFolio::SetDatasASupprimer(CPtrArray());
        CBasicData::LibererIndex();
        ProjectTest::TearDown();
    }
    CAsiTopoView* openView() {
        CAsiSplit* split = openFrame();
        return split ? dynamic_cast<CAsiTopoView*>(split->GetAsiWorkingView()->GetView(0)) : nullptr;
    }
};

TEST_F(TopologyView, AProductDraggedOverTheViewBecomesTheSymbolToPlace) {
    CAsiTopoView* view = openView();
    ASSERT_NE(view, nullptr);
    // An AS-i product of another maker (symbol "ASDEF") under its group in the store.
    CGroupeDonnees group(2, "ASI TIERS", "Produits AS-i tiers");
    auto* product = new CAsiData(kTypeAsiTiers);
    group.AjouterEnfant(product);
    CDragData record;
    record.AddObject(product);
    app.evenements();
    EXPECT_EQ(view->SendMessage(framework::msgDragEnter, 0, reinterpret_cast<LPARAM>(&record)), kMessageTraite);
    EXPECT_EQ(record.GetDropEffect(), 1);
    EXPECT_EQ(view->m_pGlisser, &record);
    EXPECT_EQ(view->m_pGlisse, &record) << "the drawing view's record, which the grammar's drop asks for";
    // The group is no element: the product itself is placed.
    EXPECT_EQ(CAsiDocFolio::s_pDataAPlacer, product);
    EXPECT_EQ(std::string(CAsiDocFolio::s_strSymbole), "ASDEF");
    EXPECT_EQ(std::string(CAsiDocFolio::s_strBibliotheque).find(path("symboles")), 0u);
    // The placing tool's event, then the click the view gave it at the drop point.
    std::vector<LONG> events = app.evenements();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], CAsiTopoView::kEvenementPlacement);
    // The point is the work rectangle's left and bottom plus 20, through the view's pixels.
    const RECT& work = view->GetDocumentMoniteur()->m_rectTravail;
    POINT expected{work.left + 20, work.bottom + 20};
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(&expected, 1);
        dc.DPtoLP(&expected, 1);
    }
    EXPECT_EQ(view->m_ptEnfonce.x, expected.x);
    EXPECT_EQ(view->m_ptEnfonce.y, expected.y);
    EXPECT_NE(view->m_ptEnfonce.x, 0);
    // Moves keep the effect; leaving forgets the record.
    record.SetDropEffect(0);
    EXPECT_EQ(view->SendMessage(framework::msgDragMove, 0, reinterpret_cast<LPARAM>(&record)), kMessageTraite);
    EXPECT_EQ(record.GetDropEffect(), 1);
    EXPECT_EQ(view->SendMessage(framework::msgDragLeave, 0, reinterpret_cast<LPARAM>(&record)), kMessageTraite);
    EXPECT_EQ(view->m_pGlisser, nullptr);
    EXPECT_EQ(view->m_pGlisse, nullptr);
    EXPECT_EQ(view->SendMessage(framework::msgDragDone, 0, reinterpret_cast<LPARAM>(&record)), kMessageTraite);
}

TEST_F(TopologyView, AnElementParentIsPlacedInsteadOfItsProduct) {
    CAsiTopoView* view = openView();
    ASSERT_NE(view, nullptr);
    struct Case {
        WORD parentType;
        bool parentPlaced;
    };
    for (const Case& c : {Case{kTypeModule, true}, Case{kTypeAsiTiers, false}, Case{kTypeNonAsi, false}}) {
        CAsiData parent(c.parentType);
        auto* product = new CAsiData(kTypeAsiTiers);
        parent.AjouterEnfant(product);
        CAsiDocFolio::SetDataAPlacer(nullptr);
        CDragData record;
        record.AddObject(product);
        view->SendMessage(framework::msgDragEnter, 0, reinterpret_cast<LPARAM>(&record));
        const CAsiData* placed = c.parentPlaced ? &parent : product;
        EXPECT_EQ(CAsiDocFolio::s_pDataAPlacer, placed) << c.parentType;
        view->SendMessage(framework::msgDragLeave, 0, reinterpret_cast<LPARAM>(&record));
    }
}

TEST_F(TopologyView, AProductWithoutSymbolIsRefusedSilently) {
    CAsiTopoView* view = openView();
    ASSERT_NE(view, nullptr);
    CAsiData product(kTypeNonAsi);
    CDragData record;
    record.AddObject(&product);
    app.evenements();
    EXPECT_EQ(view->SendMessage(framework::msgDragEnter, 0, reinterpret_cast<LPARAM>(&record)), 0);
    EXPECT_EQ(record.GetDropEffect(), 0);
    EXPECT_EQ(CAsiDocFolio::s_pDataAPlacer, nullptr);
    EXPECT_TRUE(app.evenements().empty());
    EXPECT_TRUE(frameworktest::boxes().empty());
}

// A printed page holds the whole sheet scaled to the page: its corners on the page and one
// of its sides across it (the framework drawing's page plan put a quarter of it there).
TEST_F(TopologyView, APrintedPageHoldsTheWholeSheet) {
    CAsiTopoView* view = openView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetDocumentMoniteur(), nullptr);
    RECT sheet{};
    view->GetDocumentMoniteur()->GetRectTravail(&sheet);
    ASSERT_LT(sheet.left, sheet.right);
    for (bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        DEVMODE mode{};
        mode.dmSize = sizeof mode;
        mode.dmFields = DM_ORIENTATION;
        mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        CDC printer;
        ASSERT_TRUE(printer.Attach(::CreateDC(nullptr, "PDF", nullptr, &mode)));
        printer.m_bPrinting = TRUE;
        CPrintInfo info;
        info.m_nCurPage = 1;
        view->OnPrepareDC(&printer, &info);
        POINT corners[2] = {{sheet.left, sheet.top}, {sheet.right, sheet.bottom}};
        printer.LPtoDP(corners, 2);
        const int width = printer.GetDeviceCaps(HORZRES), height = printer.GetDeviceCaps(VERTRES);
        for (const POINT& p : corners) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, width);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, height);
        }
        const int across = std::max(100 * std::abs(corners[1].x - corners[0].x) / width,
                                    100 * std::abs(corners[1].y - corners[0].y) / height);
        EXPECT_GE(across, 95);
        ::DeleteDC(printer.Detach());
    }
}

TEST_F(TopologyView, DataUpdatesItAnswers) {
    CAsiTopoView* view = openView();
    ASSERT_NE(view, nullptr);
    CAsiData element(kTypeEsclave);
    CObArray elements;
    elements.Add(&element);
    struct Case {
        WPARAM code;
        LRESULT answer;
    };
    const Case cases[] = {{3, kMessageTraite}, {103, kMessageTraite}, {4, kMessageTraite}, {104, kMessageTraite},
                          {8, kMessageTraite}, {11, kMessageTraite}, {12, kMessageTraite}, {108, kMessageTraite},
                          {111, kMessageTraite}, {112, kMessageTraite}, {1, 0}, {2, 0}, {7, 0}, {25, 0}};
    for (const Case& c : cases) {
        LPARAM data = c.code % 100 == 4 || c.code % 100 == 8 || c.code % 100 == 12
                          ? reinterpret_cast<LPARAM>(&elements)
                          : reinterpret_cast<LPARAM>(&element);
        EXPECT_EQ(view->SendMessage(framework::msgDataMiseAJour, c.code, data), c.answer) << c.code;
    }
    // Codes 3 and 4 name the objects whose symbols go.
    view->SendMessage(framework::msgDataMiseAJour, 3, reinterpret_cast<LPARAM>(&element));
    EXPECT_EQ(CAsiDocFolio::s_pDataAPlacer, &element);
    view->SendMessage(framework::msgDataMiseAJour, 4, reinterpret_cast<LPARAM>(&elements));
    ASSERT_EQ(CAsiDocFolio::s_tabDatasASupprimer.GetSize(), 1);
    EXPECT_EQ(CAsiDocFolio::s_tabDatasASupprimer[0], &element);
}

}  // namespace
