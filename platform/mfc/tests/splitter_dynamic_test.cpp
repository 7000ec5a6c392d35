// The dynamic splitter, driven by the mouse: its split boxes dragged into the window make
// new rows and columns of views on the document, its bars dragged past a pane's minimum
// join them again; the active pane goes round the panes. Split by keyboard: the boxes
// and bars follow the arrow keys.
#include "docview_fixture.h"

using namespace mfctest;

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
DynamicFrame* splitFrame(CDocument& doc, CCreateContext& context)
{
    auto* frame = new DynamicFrame;
    context.m_pCurrentDoc = &doc;
    context.m_pNewViewClass = RUNTIME_CLASS(PlanView);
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
