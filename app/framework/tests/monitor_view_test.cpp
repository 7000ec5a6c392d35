// The monitor view's coordinates: the first update and the whole document, zooms and their
// history, resizing, scrolling, pixel sizes, grid visibility and clipping.
#include "view_fixture.h"

namespace {

using frameworktest::ViewTest;
using frameworktest::Window;

class MonitorViewTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        view = openView();
        ASSERT_NE(view, nullptr);
    }
    // The client after zooms (both scroll bars shown) is 384 x 284 pixels.
    void zoomedClient() {
        setClientSize(view, 400, 300);
        view->ShowScrollBar(SB_BOTH, TRUE);
        CRect client;
        view->GetClientRect(&client);
        ASSERT_EQ(client.Size(), CSize(384, 284));
    }
    void scroll(UINT message, UINT code) { view->SendMessage(message, code, 0); }
    CBaoViewMoniteur* view = nullptr;
};

TEST_F(MonitorViewTest, TheFirstUpdateFitsTheFrameAndShowsTheDocumentWithItsMargin) {
    struct Case {
        RECT work;
        CSize fitted;  // the frame's client after it took the document's aspect
        Window window;
    } cases[] = {
        {{0, 2970, 4250, 0}, {578, 404}, {-212, 3118, 4675, -3269}},
        {{0, 8000, 1000, -2000}, {104, 404}, {-50, 8500, 1100, -11000}},  // the narrowest frame
        // Beyond 16-bit coordinates the margin divisor doubles until it can no more.
        {{-40000, 30000, 40000, -30000}, {539, 404}, {-40001, 30001, 80003, -60039}},
    };
    for (const Case& c : cases) {
        setWorkRect(view, c.work);
        setClientSize(view, 600, 400);
        view->OnInitialUpdate();
        // The window follows the view's client of the document's aspect (572 x 400, 40 x
        // 400, 533 x 400); the frame's client holds the view's edges besides.
        CRect client;
        view->GetParentFrame()->GetClientRect(&client);
        EXPECT_EQ(client.Width(), c.fitted.cx);
        EXPECT_EQ(client.Height(), c.fitted.cy);
        EXPECT_EQ(windowOf(view), c.window);
        EXPECT_TRUE(view->IsCentPourCent());
        EXPECT_FALSE(view->EspacePrecedentPresent());
    }
    EXPECT_EQ(DiviseurMarge(80000), 20480);
    EXPECT_EQ(DiviseurMarge(-29000), 10);
    EXPECT_EQ(DiviseurMarge(30000), 20);
}

TEST_F(MonitorViewTest, TheWholeDocumentIgnoresTheClientAndEmptiesTheHistory) {
    struct Case {
        RECT work;
        Window window;
    } cases[] = {
        {{0, 2970, 4250, 0}, {-212, 3118, 4675, -3267}},
        {{0, 8000, 1000, -2000}, {-50, 8500, 1100, -11000}},
        {{-40000, 30000, 40000, -30000}, {-40001, 30001, 80003, -60002}},
        // A document whose top lies below its bottom keeps a positive height.
        {{0, 0, 1000, 500}, {-50, -25, 1100, -550}},
    };
    for (const Case& c : cases) {
        setWorkRect(view, c.work);
        view->Zoom(c.work.left, c.work.top, 2000, -2000);
        EXPECT_TRUE(view->CentPourCent());
        EXPECT_EQ(windowOf(view), c.window);
        EXPECT_TRUE(view->IsCentPourCent());
        EXPECT_EQ(view->GetNombreEspaces(), 0);
    }
}


TEST_F(MonitorViewTest, ZoomsKeepAScreenAtLeastInsideTheDocumentInWholeUnitsPerPixel) {
    zoomedClient();
    struct Case {
        Window asked, shown;
    } cases[] = {
        // Smaller than the screen (1920 x 1421): enlarged around its centre, pushed right
        // into the document, 5 units per pixel.
        {{100, 2000, 1000, -800}, {0, 2310, 1920, -1420}},
        // The client's aspect, then 6 units per pixel rounded to the nearest.
        {{1000, 2500, 2400, -1800}, {1000, 2500, 2304, -1704}},
        // Beyond the right and the bottom: pushed back inside before the rounding.
        {{4000, 500, 2400, -1800}, {1817, 1800, 2304, -1704}},
        // The nearest multiple would leave the document: rounded toward zero instead.
        {{4000, 2970, 2500, -1849}, {1750, 2970, 2304, -1704}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(view->Zoom(c.asked.x, c.asked.y, c.asked.cx, c.asked.cy));
        EXPECT_EQ(windowOf(view), c.shown) << c.asked;
        EXPECT_FALSE(view->IsCentPourCent());
        // The scroll bars follow the window.
        EXPECT_EQ(view->GetScrollPos(SB_HORZ), c.shown.x);
        EXPECT_EQ(view->GetScrollPos(SB_VERT), 2970 - c.shown.y);
    }
}

TEST_F(MonitorViewTest, TheHistoryKeepsTheWholeDocumentAndTheFourLatestZooms) {
    zoomedClient();
    Window whole = windowOf(view);
    std::vector<Window> asked, shown;
    for (int i = 0; i < 6; ++i) {
        asked.push_back({200 * i, 2900 - 100 * i, 2000 + 100 * i, -1500 - 50 * i});
        view->Zoom(asked[i].x, asked[i].y, asked[i].cx, asked[i].cy);
        shown.push_back(windowOf(view));
    }
    ASSERT_EQ(view->GetNombreEspaces(), 4);
    EXPECT_EQ(view->GetEspace(0).cx, 0);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(view->GetEspace(n).x, asked[n + 1].x) << n;
    for (int back = 4; back >= 2; --back) {
        EXPECT_TRUE(view->EspacePrecedent());
        EXPECT_EQ(view->GetNombreEspaces(), back - 1);
        EXPECT_EQ(windowOf(view), shown[back]);
    }
    EXPECT_TRUE(view->EspacePrecedent());
    EXPECT_TRUE(view->IsCentPourCent());
    EXPECT_EQ(view->GetNombreEspaces(), 0);
    EXPECT_EQ(windowOf(view), whole);
    // An empty history changes nothing.
    EXPECT_TRUE(view->EspacePrecedent());
    EXPECT_EQ(windowOf(view), whole);
    EXPECT_FALSE(view->EspacePrecedentPresent());
}

TEST_F(MonitorViewTest, AZoomWhoseWidthEqualsItsOriginIsNotTakenForTheWholeDocument) {
    zoomedClient();
    view->Zoom(1920, 2000, 1920, -1500);
    Window first = windowOf(view);
    view->Zoom(100, 2900, 2400, -1800);
    EXPECT_TRUE(view->EspacePrecedent());
    EXPECT_FALSE(view->IsCentPourCent());
    EXPECT_EQ(windowOf(view), first);
}

TEST_F(MonitorViewTest, ResizingKeepsTheScaleWhileZoomedAndOnlyTheViewportInTheWholeDocument) {
    zoomedClient();
    view->Zoom(1000, 2500, 2400, -1800);
    setClientSize(view, 480, 360);
    EXPECT_EQ(windowOf(view), (Window{1000, 2500, 2880, -2160}));
    // Too wide for the document: two thirds of the extents until it fits, at the right.
    setClientSize(view, 800, 600);
    EXPECT_EQ(windowOf(view), (Window{1050, 2500, 3200, -2400}));
    view->CentPourCent();
    Window whole = windowOf(view);
    setClientSize(view, 500, 350);
    EXPECT_EQ(windowOf(view), whole);
    POINT origin;
    SIZE viewport;
    view->GetViewport(&origin, &viewport);
    EXPECT_EQ(viewport.cx, 500);
    EXPECT_EQ(viewport.cy, 350);
    // A view without a size keeps its scale.
    view->Zoom(1000, 2500, 2400, -1800);
    Window zoomed = windowOf(view);
    view->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_EQ(windowOf(view), zoomed);
}

TEST_F(MonitorViewTest, ScrollStepsMoveByWholePixelsAndStopAtTheDocument) {
    zoomedClient();
    struct Case {
        Window zoom;  // 5 or 6 units per pixel once shown
        UINT message, code;
        LONG x, y;
    } cases[] = {
        {{100, 2000, 1000, -800}, WM_HSCROLL, SB_LINERIGHT, 100, 2310},    // 20 pixels of 5 units
        {{100, 2000, 1000, -800}, WM_HSCROLL, SB_LINELEFT, 0, 2310},       // stops at the left
        {{100, 2000, 1000, -800}, WM_HSCROLL, SB_PAGERIGHT, 1275, 2310},   // 2/3 in steps of 25
        {{100, 2000, 1000, -800}, WM_VSCROLL, SB_LINEUP, 0, 2410},         // up raises y
        {{100, 2000, 1000, -800}, WM_VSCROLL, SB_LINEDOWN, 0, 2210},
        {{100, 2000, 1000, -800}, WM_VSCROLL, SB_PAGEUP, 0, 2970},         // stops at the top
        {{100, 2000, 1000, -800}, WM_VSCROLL, SB_PAGEDOWN, 0, 1420},       // stops at the bottom
        {{1000, 2500, 2400, -1800}, WM_HSCROLL, SB_LINERIGHT, 1108, 2500}, // 18 pixels of 6 units
        {{1000, 2500, 2400, -1800}, WM_HSCROLL, SB_LINELEFT, 892, 2500},
        {{1000, 2500, 2400, -1800}, WM_HSCROLL, SB_PAGERIGHT, 1946, 2500}, // stops at the right
        // The codes of Home and End move nothing.
        {{1000, 2500, 2400, -1800}, WM_HSCROLL, SB_LEFT, 1000, 2500},
        {{1000, 2500, 2400, -1800}, WM_VSCROLL, SB_BOTTOM, 1000, 2500},
    };
    for (const Case& c : cases) {
        view->Zoom(c.zoom.x, c.zoom.y, c.zoom.cx, c.zoom.cy);
        scroll(c.message, c.code);
        Window w = windowOf(view);
        EXPECT_EQ(w.x, c.x) << c.zoom << " code " << c.code;
        EXPECT_EQ(w.y, c.y) << c.zoom << " code " << c.code;
        EXPECT_EQ(view->GetScrollPos(c.message == WM_HSCROLL ? SB_HORZ : SB_VERT),
                  c.message == WM_HSCROLL ? c.x : 2970 - c.y);
    }
}

TEST_F(MonitorViewTest, PixelSizesAndGridVisibilityFollowTheScale) {
    zoomedClient();
    view->Zoom(1000, 2500, 2400, -1800);  // 6 units per pixel
    short pixels = 10, logical = 0;
    view->GetPixelSize(&pixels, &logical);
    EXPECT_EQ(logical, 60);
    CBaoDocumentMoniteur* document = documentOf(view);
    document->SetPasGrille(36, 36);  // 6 pixels
    EXPECT_FALSE(view->GetGrilleAffichable());
    document->SetPasGrille(42, 30);  // 7 pixels across
    EXPECT_TRUE(view->GetGrilleAffichable());
    document->SetPasGrille(42, 0);
    EXPECT_FALSE(view->GetGrilleAffichable());
}

TEST_F(MonitorViewTest, ClippingWidensToAPixelAndKeepsHalfAGridStepInsideWithoutAutoScroll) {
    zoomedClient();
    setWorkRect(view, {-2000, 2000, 2000, -2000});
    view->SetEspace(POINT{-1000, 1000}, SIZE{1920, -1420});  // 5 units per pixel
    documentOf(view)->SetPasGrille(100, 100);
    WORD off = 0;
    CBaoViewMoniteur::SetAutoScroll(&off);
    CPoint corner(0, 0);
    view->ClientToScreen(&corner);
    struct Case {
        RECT asked;
        RECT clipped;  // pixels of the client area
    } cases[] = {
        // Left moves right and top down by a step; bottom up; right stays.
        {{130, 960, 470, 510}, {246, 28, 294, 78}},
        {{-330, -60, -30, -410}, {134, 232, 174, 282}},
    };
    for (const Case& c : cases) {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->BloquerCurseur(&dc, c.asked);
        EXPECT_TRUE(view->GetCurseurBloque());
        RECT clip;
        ::GetClipCursor(&clip);
        EXPECT_EQ(CRect(clip), CRect(c.clipped) + corner) << c.asked.left;
    }
    // A point widens to a pixel; an empty rectangle frees the cursor.
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->BloquerCurseur(&dc, RECT{0, 7, 3, 7});
        EXPECT_EQ(view->m_rcBlocage.top, 12);
        view->BloquerCurseur(&dc, RECT{5, 5, 5, 5});
    }
    EXPECT_FALSE(view->GetCurseurBloque());
    RECT clip;
    ::GetClipCursor(&clip);
    EXPECT_EQ(clip.right - clip.left, ::GetSystemMetrics(SM_CXSCREEN));
}

} // namespace
