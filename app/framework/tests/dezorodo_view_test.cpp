// The framework's drawing view: pages, drops of drawings from the store, its answers to
// the selection holder's messages, the right button, printing a page and its painting.
#include "view_fixture.h"
#include "window_capture.h"

#include "framework/dezorodo_view.h"
#include "framework/network_objects.h"

#include "sketch/sketch.h"

namespace {

// A document frame that keeps a selection, as the split frame does.
class CCadreSelectionTest : public CDragFrame, public CCadreAvecSelection {
    DECLARE_DYNCREATE(CCadreSelectionTest)
public:
    CSelection* GetSelection() override { return &m_selection; }
    LONG GetActionsSelection(const CObArray& objets, WORD nType) override {
        return LONG(objets.GetSize()) * 100 + nType;
    }
    CSelection m_selection;
};
IMPLEMENT_DYNCREATE(CCadreSelectionTest, CDragFrame)

// A data object whose graphic objects are identifiers 11 and 12.
class CDonneeDessinee : public CBasicData {
public:
    explicit CDonneeDessinee(WORD flags) : m_flags(flags) {}
    WORD GetFlags() const override { return m_flags; }
    void GetIdsGraphiques(int, CDWordArray& ids) const override {
        ids.Add(11);
        ids.Add(12);
    }
    WORD m_flags;
};

class DezorodoViewTest : public frameworktest::ViewTest {
protected:
    CRuntimeClass* documentClass() override { return RUNTIME_CLASS(CDezorodoDoc); }
    CRuntimeClass* viewClass() override { return RUNTIME_CLASS(CDezorodoView); }
    CRuntimeClass* frameClass() override { return RUNTIME_CLASS(CCadreSelectionTest); }
    void SetUp() override {
        ViewTest::SetUp();
        view = dynamic_cast<CDezorodoView*>(openView());
        ASSERT_NE(view, nullptr);
        setClientSize(view, 400, 300);
        document = view->GetDocument();
        ASSERT_NE(document, nullptr);
        app.evenements();
    }
    LRESULT send(UINT message, WPARAM w, LPARAM l) { return view->SendMessage(message, w, l); }
    CDezorodoView* view = nullptr;
    CDezorodoDoc* document = nullptr;
};

TEST_F(DezorodoViewTest, PagesStayWithinOneToFourAndEachChangeShowsTheWholeDocument) {
    EXPECT_EQ(view->GetPage(), 1);
    EXPECT_FALSE(view->PeutChangerPage(FALSE));
    EXPECT_EQ(view->SetPage(0), 1);
    EXPECT_EQ(view->SetPage(5), 1);
    EXPECT_EQ(view->SetPage(4), 4);
    EXPECT_FALSE(view->PeutChangerPage(TRUE));
    view->Zoom(100, 2000, 2000, -1500);
    EXPECT_EQ(view->ChangerPage(TRUE), 4);
    EXPECT_TRUE(view->IsCentPourCent());
    EXPECT_EQ(view->ChangerPage(FALSE), 3);
    RECT page, expected;
    EXPECT_TRUE(view->GetRectVue(3, &page));
    document->GetRectPage(3, &expected);
    EXPECT_EQ(CRect(page), CRect(expected));
    EXPECT_EQ(view->GetFondPlan(), document->m_nFondPlan);
}

TEST_F(DezorodoViewTest, OnlyDrawingsDraggedFromTheStoreAreAccepted) {
    CDragData drag;
    LPARAM record = reinterpret_cast<LPARAM>(&drag);
    // From elsewhere, or without a drawing: refused, nothing posted.
    drag.SetFlags(8);
    EXPECT_EQ(send(framework::msgDragEnter, 0, record), kMessageTraite);
    EXPECT_EQ(drag.GetDropEffect(), 2);
    drag.SetFlags(kGlisseMagasin);
    send(framework::msgDragEnter, 0, record);
    EXPECT_EQ(drag.GetDropEffect(), 2);
    EXPECT_TRUE(app.evenements().empty());
    WORD drawing = EG_InitSketch();
    ASSERT_NE(drawing, 0);
    drag.SetDessin(drawing);
    CPoint at(100, 100);
    view->ClientToScreen(&at);
    drag.SetPosition(0, at.x, at.y);
    send(framework::msgDragEnter, 0, record);
    EXPECT_EQ(drag.GetDropEffect(), 4);
    EXPECT_EQ(view->m_hDessinGlisse, drawing);
    // The drawing's origin may go where the whole drawing stays 125 units inside the sheet.
    RECT work;
    document->GetRectTravail(&work);
    RECT compact{0, 0, 0, 0};
    EG_GetRectCompact(drawing, &compact);
    EXPECT_EQ(CRect(view->m_rcDepot), CRect(work.left - compact.left + 125, work.top - compact.top - 125,
                                            work.right - compact.right - 125, work.bottom - compact.bottom + 125));
    EXPECT_GT(view->m_rcDepot.top, view->m_rcDepot.bottom);
    send(framework::msgDragMove, 0, record);
    drag.SetDropEffect(2);
    send(framework::msgDragMove, 0, record);
    send(framework::msgDragDone, 0, record);
    send(framework::msgDragLeave, 0, record);
    EXPECT_EQ(view->m_hDessinGlisse, 0);
    EXPECT_EQ(view->m_pGlisse, nullptr);
    EXPECT_EQ(app.evenements(), (std::vector<LONG>{0x13E8, 0x13EA, 0x13E8, 0x13EB, 0x13E9}));
    EG_FreeSketch(drawing);
}

TEST_F(DezorodoViewTest, PastingNeedsTheBasicDataWithADrawingOrPlaceableData) {
    UINT basic = ::RegisterClipboardFormat("#Données Basic Dezorodo");
    UINT sketch = ::RegisterClipboardFormat("#Données Sketch Dezorodo");
    auto put = [&](std::vector<UINT> formats) {
        ASSERT_TRUE(::OpenClipboard(NULL));
        ::EmptyClipboard();
        for (UINT format : formats) ::SetClipboardData(format, ::GlobalAlloc(GMEM_MOVEABLE, 4));
        ::CloseClipboard();
    };
    LONG answer = -1;
    put({basic});
    send(framework::msgSelectionColler, 0, reinterpret_cast<LPARAM>(&answer));
    EXPECT_EQ(answer, 0);
    put({basic, sketch});
    send(framework::msgSelectionColler, 0, reinterpret_cast<LPARAM>(&answer));
    EXPECT_EQ(answer, 1);
    put({});
}

TEST_F(DezorodoViewTest, PrintMessagesGiveTheOrientationStoreItAndPostTheirEvents) {
    document->SetFormat(4, FALSE, nullptr);
    LONG orientation = 0;
    send(framework::msgSelectionImpression, 1, reinterpret_cast<LPARAM>(&orientation));
    EXPECT_EQ(orientation, 1);
    document->SetPropriete("FaceAvantOrientation", "2");
    send(framework::msgSelectionImpression, 1, reinterpret_cast<LPARAM>(&orientation));
    EXPECT_EQ(orientation, 2);
    send(framework::msgSelectionImpression, 2, 1);
    CString stored;
    document->GetPropriete("FaceAvantOrientation", stored);
    EXPECT_EQ(std::string(stored), "1");
    EXPECT_EQ(send(framework::msgSelectionImpression, 3, 0), 1);
    EXPECT_EQ(send(framework::msgSelectionImpression, 4, 0), 1);
    LONG pages = 3;
    send(framework::msgSelectionImpression, 8, reinterpret_cast<LPARAM>(&pages));
    EXPECT_EQ(CDezorodoView::GetNombrePagesImpression(), 3);
    CDezorodoView::SetNombrePagesImpression(1);
    send(framework::msgSelectionImpression, 5, 0);
    send(framework::msgSelectionImpression, 6, 0);
    send(framework::msgSelectionImpression, 7, 0);
    send(framework::msgSelectionChange, kSelectionPerdue, 0);
    send(framework::msgSelectionChange, kSelectionDescendantPrend, 0);
    for (WPARAM code : {1, 2, 3, 4, 5, 0}) send(framework::msgSelectionEdition, code, 0);
    EXPECT_EQ(app.evenements(), (std::vector<LONG>{0x13F3, 0x13F4, 0x13F3, 0x13F1, 0x13ED, 0x13EE, 0x13EF, 0x13F0}));
}

TEST_F(DezorodoViewTest, TheSelectionIsDescribedAndDataUpdatesSelectTheirGraphicObjects) {
    auto* frameSelection = dynamic_cast<CCadreSelectionTest*>(view->GetParentFrame());
    ASSERT_NE(frameSelection, nullptr);
    CSelection& selection = frameSelection->m_selection;
    CDonneeDessinee marked(kDonneeNomFoncMaj), plain(0);
    selection.SetObjet(&plain);
    send(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&selection));
    EXPECT_EQ(selection.m_dwActionsA, 11u);
    EXPECT_EQ(selection.m_dwActionsB, 100u);
    selection.SetObjet(nullptr);
    selection.m_nType = 2;
    send(framework::msgSelectionInterroge, 0, reinterpret_cast<LPARAM>(&selection));
    EXPECT_EQ(selection.m_dwActionsA, 8u);
    EXPECT_EQ(selection.m_dwActionsB, 2u);
    selection.AddId(5, FALSE);
    CObArray both;
    both.Add(&plain);
    both.Add(&marked);
    send(framework::msgDataMiseAJour, 4, reinterpret_cast<LPARAM>(&both));
    send(framework::msgDataMiseAJour, 9, reinterpret_cast<LPARAM>(&marked));  // other kinds: ignored
    CDWordArray ids;
    EXPECT_EQ(selection.GetIds(ids, FALSE), 3);
    EXPECT_EQ((std::vector<DWORD>{ids[0], ids[1], ids[2]}), (std::vector<DWORD>{11, 12, 5}));
    EXPECT_EQ(app.evenements(), (std::vector<LONG>{0x13F2}));
    // Claiming the selection goes through the frame.
    view->ClaimsSelection();
}

TEST_F(DezorodoViewTest, TheRightButtonPostsItsPointInsideTheWorkAreaWhenNoPressIsEngaged) {
    POINT inside{100, 100};
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    POINT logical = inside;
    dc.DPtoLP(&logical);
    view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(*BaoGetX1(), logical.x);
    EXPECT_EQ(*BaoGetY1(), logical.y);
    view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(1, 1));  // the margin
    view->m_bEngage = 1;
    view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(inside.x, inside.y));
    view->m_bEngage = 0;
    EXPECT_EQ(app.evenements(), (std::vector<LONG>{0x1400}));
}

TEST_F(DezorodoViewTest, EachPrintedPageShiftsTheWholeWorkRectangleMapping) {
    document->m_rectTravail = RECT{0, 2970, 4250, 0};
    CDC printer;
    printer.CreateCompatibleDC(NULL);
    printer.m_bPrinting = TRUE;
    CPrintInfo info;
    struct Case {
        UINT page;
        POINT origin;
    } cases[] = {{1, {-4250, 0}}, {2, {0, 0}}, {3, {-4250, 2970}}, {4, {0, 2970}}};
    for (const Case& c : cases) {
        info.m_nCurPage = c.page;
        view->OnPrepareDC(&printer, &info);
        EXPECT_EQ(printer.GetWindowExt(), CSize(4250, -2970));
        // The whole work rectangle on the page, in its own proportions.
        EXPECT_EQ(printer.GetViewportExt().cx, printer.GetDeviceCaps(HORZRES));
        EXPECT_LE(printer.GetViewportExt().cy, printer.GetDeviceCaps(VERTRES));
        EXPECT_EQ(printer.GetWindowOrg(), CPoint(c.origin)) << c.page;
    }
}

TEST_F(DezorodoViewTest, TheBandsArePaintedOverWhatTheContentLeftOutsideTheSheet) {
    setWorkRect(view, {-2000, 2000, 2000, -2000});
    view->CentPourCent();
    document->SetPasGrille(500, 500);
    document->SetGrilleVisible(TRUE);
    ASSERT_TRUE(view->GetGrilleAffichable());
    view->Invalidate();
    view->UpdateWindow();
    POINT points[2] = {{500, -2000}, {250, 250}};
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(points, 2);
    }
    CRect outer;
    view->GetWindowRect(&outer);
    CPoint origin(0, 0);
    view->ClientToScreen(&origin);
    Capture picture(view->GetSafeHwnd(), "dezorodo_view_paint");
    // The grid's line at x = 500 stops at the sheet's border.
    EXPECT_EQ(picture.at(points[0].x + origin.x - outer.left, points[0].y + 5 + origin.y - outer.top),
              ::GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(picture.at(points[0].x + origin.x - outer.left, points[1].y + origin.y - outer.top), RGB(210, 210, 210));
}

} // namespace
