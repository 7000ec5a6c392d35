// The dynamic splitter, driven by the mouse: its split boxes dragged into the window make
// new rows and columns of views on the document, its bars dragged past a pane's minimum
// join them again; the active pane goes round the panes. Split by keyboard: the boxes
// and bars follow the arrow keys. Scroll views in the panes share the splitter's scroll
// bars: a bar scrolls every pane of its column (row), checked on a PNG capture too.
#include "docview_fixture.h"

#include <cairo.h>
#include <memory>

using namespace mfctest;

// A 2000 x 1500 pixel plan, green, with a red square at its origin.
class SplitScrollView : public CScrollView {
    DECLARE_DYNCREATE(SplitScrollView)
public:
    static constexpr COLORREF ground = RGB(0x20, 0xC0, 0x60);
    static constexpr COLORREF mark = RGB(0xE0, 0x10, 0x10);
    void OnInitialUpdate() override { SetScrollSizes(MM_TEXT, CSize(2000, 1500)); }
    void OnDraw(CDC* pDC) override
    {
        pDC->FillSolidRect(0, 0, 2000, 1500, ground);
        pDC->FillSolidRect(0, 0, 20, 20, mark);
    }
};
IMPLEMENT_DYNCREATE(SplitScrollView, CScrollView)

namespace {

class DynamicFrame : public CFrameWnd {
public:
    CSplitterWnd splitter;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        return splitter.Create(this, 2, 2, CSize(40, 30), pContext);
    }
};

CRect paneRect(CSplitterWnd& splitter, int row, int col)
{
    CRect r;
    CWnd* pane = splitter.GetPane(row, col);
    if (pane == NULL) return CRect(0, 0, 0, 0);
    pane->GetWindowRect(&r);
    splitter.ScreenToClient(&r);
    return r;
}

// A press at `from` and a release at `to`, in the splitter's client coordinates.
void drag(CSplitterWnd& splitter, CPoint from, CPoint to)
{
    splitter.ClientToScreen(&from);
    splitter.ClientToScreen(&to);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32PumpMessages();
    win32MouseMove(to.x, to.y);
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
}

// A frame whose client is a dynamic splitter of up to 2 x 2 views of `doc`.
DynamicFrame* splitFrame(CDocument& doc, CCreateContext& context, CRuntimeClass* viewClass = RUNTIME_CLASS(PlanView))
{
    auto* frame = new DynamicFrame;
    context.m_pCurrentDoc = &doc;
    context.m_pNewViewClass = viewClass;
    if (!frame->Create(NULL, "Split", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, NULL, 0, &context))
        return nullptr;
    return frame;
}

void press(UINT key, bool control = false)
{
    if (control) win32KeyDown(VK_CONTROL);
    win32KeyPress(key);
    if (control) win32KeyUp(VK_CONTROL);
    win32PumpMessages();
}

int viewCount(CDocument& doc)
{
    int n = 0;
    for (POSITION pos = doc.GetFirstViewPosition(); pos != NULL; doc.GetNextView(pos)) ++n;
    return n;
}

} // namespace

TEST_F(DocViewTest, DynamicSplitterSplitsAndJoinsByDraggingBoxesAndBars)
{
    PlanDoc doc;
    doc.m_bAutoDelete = FALSE;
    CCreateContext context;
    DynamicFrame* frame = splitFrame(doc, context);
    ASSERT_NE(frame, nullptr);
    CSplitterWnd& s = frame->splitter;
    ASSERT_EQ(s.GetRowCount(), 1);
    ASSERT_EQ(s.GetColumnCount(), 1);
    frame->SetActiveView(static_cast<CView*>(s.GetPane(0, 0)));
    CRect client;
    s.GetClientRect(&client);
    // The one pane fills the splitter but for the 2-pixel border and the shared bars; the
    // row box sits above the vertical bar, the column box left of the horizontal one.
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(paneRect(s, 0, 0), CRect(2, 2, client.right - 2 - cxBar, client.bottom - 2 - cyBar));
    CPoint rowBox(client.right - 2 - cxBar / 2, 5), colBox(5, client.bottom - 2 - cyBar / 2);

    // The row box (held 3 pixels below its top) let go at y = 150: the bar's top is at 147.
    drag(s, rowBox, CPoint(100, 150));
    ASSERT_EQ(s.GetRowCount(), 2);
    EXPECT_EQ(paneRect(s, 0, 0).top, 2);
    EXPECT_EQ(paneRect(s, 0, 0).bottom, 147);
    EXPECT_EQ(paneRect(s, 1, 0).top, 154);
    EXPECT_TRUE(s.GetPane(1, 0)->IsKindOf(RUNTIME_CLASS(PlanView)));
    EXPECT_EQ(static_cast<CView*>(s.GetPane(1, 0))->GetDocument(), &doc);

    // The column box let go at x = 300: four views of the document.
    drag(s, colBox, CPoint(300, 100));
    ASSERT_EQ(s.GetColumnCount(), 2);
    EXPECT_EQ(paneRect(s, 0, 0).right, 297);
    EXPECT_EQ(viewCount(doc), 4);

    // The active pane goes round: along the row, then to the next row, and back.
    EXPECT_TRUE(s.CanActivateNext());
    s.ActivateNext();
    EXPECT_EQ(frame->GetActiveView(), s.GetPane(0, 1));
    s.ActivateNext();
    EXPECT_EQ(frame->GetActiveView(), s.GetPane(1, 0));
    s.ActivateNext(TRUE);
    EXPECT_EQ(frame->GetActiveView(), s.GetPane(0, 1));

    // The row bar dragged above the first row's minimum: the first row goes, the second
    // takes its place (and ids), the active pane moves to it.
    CWnd* lower = s.GetPane(1, 1);
    drag(s, CPoint(100, 150), CPoint(100, 10));
    ASSERT_EQ(s.GetRowCount(), 1);
    EXPECT_EQ(s.GetPane(0, 1), lower);
    EXPECT_EQ(frame->GetActiveView(), lower);
    EXPECT_EQ(viewCount(doc), 2);
    // The column bar dragged near the right edge leaves too little for the second column.
    drag(s, CPoint(300, 100), CPoint(client.right - 30, 100));
    EXPECT_EQ(s.GetColumnCount(), 1);
    EXPECT_EQ(viewCount(doc), 1);
    EXPECT_FALSE(s.CanActivateNext());

    // Splits by program: too close to an edge for the minimum is refused.
    EXPECT_FALSE(s.SplitRow(10));
    EXPECT_FALSE(s.SplitColumn(client.right));
    EXPECT_TRUE(s.SplitRow(100));
    EXPECT_FALSE(s.SplitRow(100)) << "two rows at most";
    EXPECT_EQ(viewCount(doc), 2);
    s.DeleteRow(1);
    s.DeleteRow(0);  // the last row stays
    EXPECT_EQ(s.GetRowCount(), 1);

    CSplitterWnd noView;
    CCreateContext empty;
    EXPECT_FALSE(noView.Create(frame, 2, 2, CSize(10, 10), &empty));
    EXPECT_FALSE(noView.Create(frame, 3, 1, CSize(10, 10), &context));
    frame->DestroyWindow();
}

// ID_WINDOW_SPLIT through the frame reaches the active view, whose splitter follows the
// keys: the boxes start in the middle of the pane, the arrows move them 16 pixels (1 with
// Ctrl), Enter splits there and Escape leaves everything as it was.
TEST_F(DocViewTest, KeyboardSplitFollowsTheArrowKeys)
{
    PlanDoc doc;
    doc.m_bAutoDelete = FALSE;
    CCreateContext context;
    DynamicFrame* frame = splitFrame(doc, context);
    ASSERT_NE(frame, nullptr);
    CSplitterWnd& s = frame->splitter;
    CView* first = static_cast<CView*>(s.GetPane(0, 0));
    frame->SetActiveView(first);
    CPoint middle = paneRect(s, 0, 0).CenterPoint();

    frame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    EXPECT_TRUE(s.IsTracking());
    EXPECT_EQ(CWnd::GetFocus(), &s);
    press(VK_DOWN);
    press(VK_ESCAPE);
    EXPECT_FALSE(s.IsTracking());
    EXPECT_EQ(s.GetRowCount(), 1);
    EXPECT_EQ(CWnd::GetFocus(), first) << "the focus goes back to the pane";

    frame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    press(VK_DOWN);
    press(VK_DOWN);
    press(VK_LEFT);
    press(VK_RIGHT, true);
    press(VK_RETURN);
    ASSERT_EQ(s.GetRowCount(), 2);
    ASSERT_EQ(s.GetColumnCount(), 2);
    EXPECT_EQ(paneRect(s, 0, 0).bottom, middle.y + 32);
    EXPECT_EQ(paneRect(s, 0, 0).right, middle.x - 15);
    EXPECT_EQ(viewCount(doc), 4);

    // Split already: the bars start where they are.
    frame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    press(VK_UP);
    press(VK_RIGHT);
    press(VK_RETURN);
    EXPECT_EQ(paneRect(s, 0, 0).bottom, middle.y + 16);
    EXPECT_EQ(paneRect(s, 0, 0).right, middle.x + 1);
    frame->DestroyWindow();
}

namespace {

CRect childRect(CSplitterWnd& splitter, int id)
{
    CRect r(0, 0, 0, 0);
    CWnd* child = splitter.GetDlgItem(id);
    if (child == NULL || !child->IsWindowVisible()) return r;
    child->GetWindowRect(&r);
    splitter.ScreenToClient(&r);
    return r;
}

void click(CSplitterWnd& splitter, CPoint at)
{
    drag(splitter, at, at);
}

CPoint scrollOf(CSplitterWnd& splitter, int row, int col)
{
    return static_cast<CScrollView*>(splitter.GetPane(row, col))->GetScrollPosition();
}

// A pixel of a PNG file; CLR_INVALID outside it or for a file that cannot be read.
COLORREF pixelOf(const std::string& png, CPoint p)
{
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> image(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    cairo_surface_t* s = image.get();
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS || p.x < 0 || p.y < 0 ||
        p.x >= cairo_image_surface_get_width(s) || p.y >= cairo_image_surface_get_height(s))
        return CLR_INVALID;
    const unsigned char* line = cairo_image_surface_get_data(s) + p.y * cairo_image_surface_get_stride(s);
    uint32_t v = reinterpret_cast<const uint32_t*>(line)[p.x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// A frame with a dynamic splitter of scroll views, given their first update.
struct SplitScroll : DocViewTest {
    PlanDoc doc;
    CCreateContext context;
    DynamicFrame* frame = nullptr;
    void SetUp() override
    {
        DocViewTest::SetUp();
        doc.m_bAutoDelete = FALSE;
        frame = splitFrame(doc, context, RUNTIME_CLASS(SplitScrollView));
        ASSERT_NE(frame, nullptr);
        frame->InitialUpdateFrame(&doc, TRUE);
    }
};

} // namespace

// The splitter's bars: one horizontal bar per column, one vertical per row, with the ids
// the panes ask for; a click on an arrow of a shared bar scrolls every pane that shares
// it by the same line, and the other kind of bar stays each row's own.
TEST_F(SplitScroll, SharedScrollBarsScrollEveryPaneOfTheirColumnOrRow)
{
    CSplitterWnd& s = frame->splitter;
    frame->SetActiveView(static_cast<CView*>(s.GetPane(0, 0)));
    EXPECT_EQ(s.GetScrollStyle(), DWORD(WS_HSCROLL | WS_VSCROLL));
    EXPECT_EQ(s.GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u) << "the splitter has no bars of its own";
    CRect client;
    s.GetClientRect(&client);
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    const int right = client.right - 2 - cxBar, bottom = client.bottom - 2 - cyBar;
    // The vertical bar starts below the 7-pixel row box, the horizontal one right of the
    // column box; the size box fills the corner.
    EXPECT_EQ(childRect(s, AFX_IDW_VSCROLL_FIRST), CRect(right, 9, client.right - 2, bottom));
    EXPECT_EQ(childRect(s, AFX_IDW_HSCROLL_FIRST), CRect(9, bottom, right, client.bottom - 2));
    EXPECT_EQ(childRect(s, AFX_IDW_SIZE_BOX), CRect(right, bottom, client.right - 2, client.bottom - 2));
    CView* first = static_cast<CView*>(s.GetPane(0, 0));
    ASSERT_NE(first->GetScrollBarCtrl(SB_HORZ), nullptr);
    EXPECT_EQ(first->GetScrollBarCtrl(SB_HORZ)->m_hWnd, s.GetDlgItem(AFX_IDW_HSCROLL_FIRST)->m_hWnd);
    EXPECT_EQ(first->GetScrollBarCtrl(SB_VERT)->m_hWnd, s.GetDlgItem(AFX_IDW_VSCROLL_FIRST)->m_hWnd);
    EXPECT_EQ(first->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u) << "the view uses the shared bars";

    // Split into two rows: the new row gets its own vertical bar, the column's horizontal
    // bar is shared by both panes; the row box is gone and the first bar takes its place.
    drag(s, CPoint(right + cxBar / 2, 5), CPoint(100, 150));
    ASSERT_EQ(s.GetRowCount(), 2);
    EXPECT_EQ(childRect(s, AFX_IDW_VSCROLL_FIRST), CRect(right, 2, client.right - 2, 147));
    EXPECT_EQ(childRect(s, AFX_IDW_VSCROLL_FIRST + 1), CRect(right, 154, client.right - 2, bottom));
    EXPECT_EQ(s.GetPane(1, 0)->GetScrollBarCtrl(SB_HORZ)->m_hWnd, s.GetDlgItem(AFX_IDW_HSCROLL_FIRST)->m_hWnd);

    // The horizontal bar's right arrow: both panes move one line (a hundredth of 2000).
    CRect hbar = childRect(s, AFX_IDW_HSCROLL_FIRST);
    click(s, CPoint(hbar.right - cyBar / 2, hbar.CenterPoint().y));
    EXPECT_EQ(scrollOf(s, 0, 0), CPoint(20, 0));
    EXPECT_EQ(scrollOf(s, 1, 0), CPoint(20, 0));
    click(s, CPoint(hbar.right - cyBar / 2, hbar.CenterPoint().y));
    EXPECT_EQ(scrollOf(s, 0, 0), CPoint(40, 0));
    EXPECT_EQ(scrollOf(s, 1, 0), CPoint(40, 0));
    // The lower row's down arrow moves that row only.
    CRect lower = childRect(s, AFX_IDW_VSCROLL_FIRST + 1);
    click(s, CPoint(lower.CenterPoint().x, lower.bottom - cxBar / 2));
    EXPECT_EQ(scrollOf(s, 1, 0), CPoint(40, 15));
    EXPECT_EQ(scrollOf(s, 0, 0), CPoint(40, 0));

    // A column split: the new column's panes get a bar of their own, from the start.
    drag(s, CPoint(5, bottom + cyBar / 2), CPoint(300, 100));
    ASSERT_EQ(s.GetColumnCount(), 2);
    EXPECT_NE(s.GetDlgItem(AFX_IDW_HSCROLL_FIRST + 1), nullptr);
    EXPECT_EQ(childRect(s, AFX_IDW_HSCROLL_FIRST).left, 2) << "no column box any more";
    EXPECT_EQ(scrollOf(s, 0, 1).x, 0);
    EXPECT_EQ(scrollOf(s, 1, 1), CPoint(0, 15)) << "the row's vertical bar is shared";
    EXPECT_EQ(childRect(s, AFX_IDW_SIZE_BOX).TopLeft(), CPoint(right, bottom));

    // The first row dragged away: the second keeps its bar (renumbered) and its place.
    drag(s, CPoint(100, 150), CPoint(100, 10));
    ASSERT_EQ(s.GetRowCount(), 1);
    EXPECT_EQ(s.GetDlgItem(AFX_IDW_VSCROLL_FIRST + 1), nullptr);
    EXPECT_EQ(scrollOf(s, 0, 0), CPoint(40, 15));
    EXPECT_EQ(s.GetPane(0, 0)->GetScrollBarCtrl(SB_VERT)->GetScrollPos(), 15);
    s.DeleteColumn(0);
    EXPECT_EQ(s.GetDlgItem(AFX_IDW_HSCROLL_FIRST + 1), nullptr);
    EXPECT_EQ(scrollOf(s, 0, 0), CPoint(0, 15));

    // A plan that fits needs no bars: they are disabled, not taken away.
    auto* pane = static_cast<CScrollView*>(s.GetPane(0, 0));
    pane->SetScrollSizes(MM_TEXT, CSize(50, 40));
    EXPECT_FALSE(s.GetDlgItem(AFX_IDW_HSCROLL_FIRST)->IsWindowEnabled());
    EXPECT_FALSE(s.GetDlgItem(AFX_IDW_VSCROLL_FIRST)->IsWindowEnabled());
    EXPECT_TRUE(s.GetDlgItem(AFX_IDW_VSCROLL_FIRST)->IsWindowVisible());
    EXPECT_EQ(pane->GetScrollPosition(), CPoint(0, 0));
    frame->DestroyWindow();
}

// Without the scroll styles the panes keep their own bars and there are no split boxes;
// a static splitter made with them shares bars too, with no boxes.
TEST_F(DocViewTest, SplittersWithoutScrollStylesOrStaticHaveNoSplitBoxes)
{
    PlanDoc doc;
    doc.m_bAutoDelete = FALSE;
    struct PlainFrame : CFrameWnd {
        CSplitterWnd splitter;
        BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
        {
            return splitter.Create(this, 2, 2, CSize(40, 30), pContext, WS_CHILD | WS_VISIBLE | SPLS_DYNAMIC_SPLIT);
        }
    };
    auto* frame = new PlainFrame;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    context.m_pNewViewClass = RUNTIME_CLASS(SplitScrollView);
    ASSERT_TRUE(frame->Create(NULL, "Plain", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, NULL, 0,
                              &context));
    frame->InitialUpdateFrame(&doc, TRUE);
    CSplitterWnd& s = frame->splitter;
    CRect client;
    s.GetClientRect(&client);
    EXPECT_EQ(s.GetDlgItem(AFX_IDW_HSCROLL_FIRST), nullptr);
    EXPECT_EQ(paneRect(s, 0, 0), CRect(2, 2, client.right - 2, client.bottom - 2));
    drag(s, CPoint(100, 5), CPoint(100, 150));
    EXPECT_EQ(s.GetRowCount(), 1) << "no box to drag";
    EXPECT_NE(s.GetPane(0, 0)->GetStyle() & WS_VSCROLL, 0u) << "the view's own bars";
    // The keyboard still splits.
    frame->SetActiveView(static_cast<CView*>(s.GetPane(0, 0)));
    frame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    press(VK_DOWN);
    press(VK_RETURN);
    EXPECT_EQ(s.GetRowCount(), 2);
    frame->DestroyWindow();

    struct StaticFrame : CFrameWnd {
        CSplitterWnd splitter;
        BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
        {
            return splitter.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL) &&
                   splitter.CreateView(0, 0, RUNTIME_CLASS(SplitScrollView), CSize(200, 100), pContext) &&
                   splitter.CreateView(0, 1, RUNTIME_CLASS(SplitScrollView), CSize(200, 100), pContext);
        }
    };
    auto* fixed = new StaticFrame;
    ASSERT_TRUE(fixed->Create(NULL, "Static", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), NULL, NULL, 0,
                              &context));
    fixed->InitialUpdateFrame(&doc, TRUE);
    CSplitterWnd& t = fixed->splitter;
    t.GetClientRect(&client);
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    EXPECT_EQ(childRect(t, AFX_IDW_HSCROLL_FIRST), CRect(2, client.bottom - 2 - cyBar, 202, client.bottom - 2));
    EXPECT_EQ(childRect(t, AFX_IDW_HSCROLL_FIRST + 1).left, 209);
    EXPECT_EQ(childRect(t, AFX_IDW_VSCROLL_FIRST).top, 2);
    EXPECT_EQ(childRect(t, AFX_IDW_VSCROLL_FIRST).right, client.right - 2 - cxBar + cxBar);
    // The bar of one row serves both columns.
    CRect vbar = childRect(t, AFX_IDW_VSCROLL_FIRST);
    click(t, CPoint(vbar.CenterPoint().x, vbar.bottom - cxBar / 2));
    EXPECT_EQ(scrollOf(t, 0, 0).y, 15);
    EXPECT_EQ(scrollOf(t, 0, 1).y, 15);
    fixed->DestroyWindow();
}

// A capture of a split scroll view: each pane shows the plan from the shared bars'
// positions, the bars lie along the right and bottom edges, the box above the vertical one.
TEST_F(SplitScroll, SplitScrollViewCaptureShowsBarsAndBoxes)
{
    CSplitterWnd& s = frame->splitter;
    ASSERT_TRUE(s.SplitColumn(300));
    // The second column scrolled right by 10 (its own bar): its mark is half out of view.
    CRect second = paneRect(s, 0, 1);
    static_cast<CScrollView*>(s.GetPane(0, 1))->ScrollToPosition(CPoint(10, 0));
    frame->UpdateWindow();
    std::string file = path("split_scroll.png");
    ASSERT_TRUE(win32CaptureWindow(s.m_hWnd, file.c_str()));

    CRect client;
    s.GetClientRect(&client);
    const int cxBar = ::GetSystemMetrics(SM_CXVSCROLL), cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    // Captured window coordinates are the splitter's client ones (it has no frame).
    EXPECT_EQ(pixelOf(file, CPoint(5, 5)), SplitScrollView::mark);
    EXPECT_EQ(pixelOf(file, CPoint(40, 40)), SplitScrollView::ground);
    EXPECT_EQ(pixelOf(file, CPoint(second.left + 5, second.top + 5)), SplitScrollView::mark);
    EXPECT_EQ(pixelOf(file, CPoint(second.left + 12, second.top + 5)), SplitScrollView::ground);
    // Each pane sinks into the splitter: a sunken edge in its two-pixel border.
    EXPECT_EQ(pixelOf(file, CPoint(second.left - 2, second.CenterPoint().y)), ::GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pixelOf(file, CPoint(second.left - 1, second.CenterPoint().y)), ::GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(pixelOf(file, CPoint(second.CenterPoint().x, second.top - 2)), ::GetSysColor(COLOR_BTNSHADOW));
    // The row box above the vertical bar: a raised button-face square.
    EXPECT_EQ(pixelOf(file, CPoint(client.right - 2 - cxBar / 2, 5)), ::GetSysColor(COLOR_BTNFACE));
    // The bars: not the plan's colours anywhere along them.
    for (CPoint p : {CPoint(client.right - 2 - cxBar / 2, client.bottom / 2), CPoint(150, client.bottom - 2 - cyBar / 2),
                     CPoint(second.CenterPoint().x, client.bottom - 2 - cyBar / 2)}) {
        COLORREF c = pixelOf(file, p);
        EXPECT_NE(c, SplitScrollView::ground) << p.x << "," << p.y;
        EXPECT_NE(c, CLR_INVALID);
    }
    frame->DestroyWindow();
}

namespace {
// Whether the pixels at p and right of it show the halftone tracking bar over colour c:
// one of them is c inverted, the other c.
bool trackerAt(const std::string& png, CPoint p, COLORREF c)
{
    COLORREF a = pixelOf(png, p), b = pixelOf(png, CPoint(p.x + 1, p.y)), inverted = c ^ 0xFFFFFF;
    return (a == inverted && b == c) || (a == c && b == inverted);
}
} // namespace

// While the column box is dragged an inverted halftone bar runs down the panes where it
// is; it goes when the button is released. The keyboard's bars show the same way.
TEST_F(SplitScroll, TrackingBarsFollowTheDragAndTheKeys)
{
    CSplitterWnd& s = frame->splitter;
    frame->UpdateWindow();
    CRect client;
    s.GetClientRect(&client);
    const int cyBar = ::GetSystemMetrics(SM_CYHSCROLL);
    CPoint from(5, client.bottom - 2 - cyBar / 2), to(300, 200);
    s.ClientToScreen(&from);
    s.ClientToScreen(&to);
    win32MouseDown(Win32MouseButton::Left, from.x, from.y);
    win32PumpMessages();
    win32MouseMove(to.x, to.y);
    win32PumpMessages();
    std::string file = path("tracking.png");
    ASSERT_TRUE(win32CaptureWindow(s.m_hWnd, file.c_str()));
    // Held 3 pixels right of the box's left edge: the bar spans x 297 to 304.
    EXPECT_TRUE(trackerAt(file, CPoint(299, 100), SplitScrollView::ground));
    EXPECT_TRUE(trackerAt(file, CPoint(299, 300), SplitScrollView::ground));
    EXPECT_EQ(pixelOf(file, CPoint(290, 100)), SplitScrollView::ground);
    EXPECT_TRUE(s.IsTracking());
    win32MouseUp(Win32MouseButton::Left, to.x, to.y);
    win32PumpMessages();
    ASSERT_EQ(s.GetColumnCount(), 2);
    frame->UpdateWindow();
    ASSERT_TRUE(win32CaptureWindow(s.m_hWnd, file.c_str()));
    EXPECT_EQ(pixelOf(file, CPoint(100, 100)), SplitScrollView::ground) << "no bar left behind";

    // The keyboard: a row bar from the middle of the panes, moved down a step.
    frame->SetActiveView(static_cast<CView*>(s.GetPane(0, 0)));
    frame->SendMessage(WM_COMMAND, ID_WINDOW_SPLIT);
    press(VK_DOWN);
    CRect pane = paneRect(s, 0, 0);
    int y = pane.CenterPoint().y + 16 + 3;
    ASSERT_TRUE(win32CaptureWindow(s.m_hWnd, file.c_str()));
    EXPECT_TRUE(trackerAt(file, CPoint(100, y), SplitScrollView::ground));
    EXPECT_TRUE(trackerAt(file, CPoint(400, y), SplitScrollView::ground));
    press(VK_ESCAPE);
    frame->UpdateWindow();
    ASSERT_TRUE(win32CaptureWindow(s.m_hWnd, file.c_str()));
    EXPECT_EQ(pixelOf(file, CPoint(100, y)), SplitScrollView::ground);
    EXPECT_EQ(pixelOf(file, CPoint(101, y)), SplitScrollView::ground);
    frame->DestroyWindow();
}
