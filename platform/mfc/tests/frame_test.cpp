// Frames, splitters and scrolling views: command routing through view, document, frame
// and application; menus updated when they open and at idle time; prompts; the static
// splitter's layout and its dragged bars; the scrolling view's bars, positions and
// mapping modes; the form view from its template.
#include "docview_fixture.h"

using namespace mfctest;

namespace {

struct Frames : DocViewTest {
    PlanApp app;
    void SetUp() override
    {
        DocViewTest::SetUp();
        app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                                  RUNTIME_CLASS(PlanView)));
        app.LoadStdProfileSettings(4);
        app.OnFileNew();
        frame = static_cast<PlanFrame*>(app.m_pMainWnd);
        events().clear();
    }
    void TearDown() override
    {
        if (app.m_pMainWnd != NULL) app.m_pMainWnd->DestroyWindow();
        DocViewTest::TearDown();
    }
    PlanFrame* frame = nullptr;
};

// A status line: the frame's prompts arrive as its text.
class StatusLine : public CWnd {
public:
    BOOL make(CWnd* parent)
    {
        return CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), parent,
                        AFX_IDW_STATUS_BAR);
    }
};

} // namespace

TEST_F(Frames, CommandsGoToTheViewDocumentFrameAndApplication)
{
    const char* levels[] = {"view", "doc", "frame", "app"};
    const std::vector<std::string> all = {"view tick", "doc tick", "frame tick", "app tick"};
    for (int handled = 0; handled < 4; ++handled) {
        events().clear();
        PlanDoc::tickHandler = levels[handled];
        frame->SendMessage(WM_COMMAND, ID_TICK);
        EXPECT_EQ(events(), std::vector<std::string>(all.begin(), all.begin() + handled + 1)) << levels[handled];
    }
    // The accelerator of the template's resource reaches the same route.
    events().clear();
    MSG msg = {frame->GetActiveView()->m_hWnd, WM_KEYDOWN, 'T', 0, 0, {0, 0}};
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    win32PumpMessages();
    EXPECT_EQ(events().front(), "view tick");
}

TEST_F(Frames, MenusAreUpdatedWhenTheyOpen)
{
    CMenu* edit = frame->GetMenu()->GetSubMenu(1);
    frame->SendMessage(WM_INITMENUPOPUP, WPARAM(edit->m_hMenu), 1);
    EXPECT_EQ(edit->GetMenuState(ID_TICK, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED), UINT(MF_CHECKED));
    EXPECT_EQ(edit->GetMenuState(ID_ORPHAN, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED)) << "no handler";
    frame->m_bAutoMenuEnable = FALSE;
    edit->EnableMenuItem(ID_ORPHAN, MF_BYCOMMAND | MF_ENABLED);
    frame->SendMessage(WM_INITMENUPOPUP, WPARAM(edit->m_hMenu), 1);
    EXPECT_EQ(edit->GetMenuState(ID_ORPHAN, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // The recent files take the place of their menu item, numbered, '&' doubled.
    CMenu* file = frame->GetMenu()->GetSubMenu(0);
    frame->SendMessage(WM_INITMENUPOPUP, WPARAM(file->m_hMenu), 0);
    EXPECT_EQ(file->GetMenuState(ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED)) << "empty list";
    app.AddToRecentFileList("/plans/b&w.pln");
    app.AddToRecentFileList("/plans/a.pln");
    frame->SendMessage(WM_INITMENUPOPUP, WPARAM(file->m_hMenu), 0);
    CString text;
    file->GetMenuString(ID_FILE_MRU_FILE1, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&1 /plans/a.pln");
    file->GetMenuString(ID_FILE_MRU_FILE1 + 1, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&2 /plans/b&&w.pln");
    EXPECT_EQ(file->GetMenuItemCount(), 7u);
    EXPECT_EQ(file->GetMenuItemID(6), UINT(ID_APP_EXIT)) << "items after the list stay";
}

TEST_F(Frames, IdleTimeUpdatesTitleAndPromptsShowInTheStatusLine)
{
    StatusLine status;
    ASSERT_TRUE(status.make(frame));
    win32PumpMessages();  // the frame's first prompt was posted at creation
    CString text;
    status.GetWindowText(text);
    EXPECT_STREQ(text, "Ready");

    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_TICK, MF_STRING), LPARAM(frame->GetMenu()->m_hMenu));
    frame->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    status.GetWindowText(text);
    EXPECT_STREQ(text, "Ticks the plan") << "the prompt stops at the line feed";
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    status.GetWindowText(text);
    EXPECT_STREQ(text, "Ready");
    frame->SetMessageText("Dragging");
    status.GetWindowText(text);
    EXPECT_STREQ(text, "Dragging");

    // A title change waits for the idle time.
    frame->GetActiveDocument()->m_strTitle = "Renamed";
    frame->DelayUpdateFrameTitle();
    frame->GetWindowText(text);
    EXPECT_STREQ(text, "Plan - Planner");
    app.OnIdle(0);
    frame->GetWindowText(text);
    EXPECT_STREQ(text, "Renamed - Planner");
    status.DestroyWindow();
}

TEST_F(Frames, SecondFrameOnADocumentNumbersTheTitles)
{
    CDocument* doc = frame->GetActiveDocument();
    CDocTemplate* pTemplate = doc->GetDocTemplate();
    CFrameWnd* second = pTemplate->CreateNewFrame(doc, frame);
    ASSERT_NE(second, nullptr);
    pTemplate->InitialUpdateFrame(second, doc);
    CString text;
    frame->GetWindowText(text);
    EXPECT_STREQ(text, "Plan:1 - Planner");
    second->GetWindowText(text);
    EXPECT_STREQ(text, "Plan:2 - Planner");
    // Closing one frame of two does not ask to save.
    doc->SetModifiedFlag();
    second->SendMessage(WM_CLOSE);
    EXPECT_TRUE(boxes.empty());
    frame->GetWindowText(text);
    EXPECT_STREQ(text, "Plan - Planner");
    doc->SetModifiedFlag(FALSE);
}

namespace {
struct SplitFrame : CFrameWnd {
    CSplitterWnd outer, inner;
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        if (!outer.CreateStatic(this, 1, 2)) return FALSE;
        if (!inner.CreateStatic(&outer, 2, 1, WS_CHILD | WS_VISIBLE, outer.IdFromRowCol(0, 0))) return FALSE;
        if (!inner.CreateView(0, 0, RUNTIME_CLASS(PlanView), CSize(200, 120), pContext)) return FALSE;
        if (!inner.CreateView(1, 0, RUNTIME_CLASS(PlanView), CSize(150, 80), pContext)) return FALSE;
        if (!outer.CreateView(0, 1, RUNTIME_CLASS(PlanView), CSize(300, 200), pContext)) return FALSE;
        outer.SetColumnInfo(0, 200, 150);
        outer.SetColumnInfo(1, 300, 200);
        inner.SetRowInfo(0, 120, 50);
        inner.SetRowInfo(1, 80, 50);
        return TRUE;
    }
};

CRect paneRect(CSplitterWnd& splitter, int row, int col)
{
    CRect r;
    CWnd* pane = splitter.GetPane(row, col);
    if (pane == NULL || (pane->GetStyle() & WS_VISIBLE) == 0) return CRect(0, 0, 0, 0);
    pane->GetWindowRect(&r);
    splitter.ScreenToClient(&r);
    return r;
}
} // namespace

TEST_F(DocViewTest, StaticSplittersShareTheirWindowAmongThePanes)
{
    auto* frame = new SplitFrame;
    CCreateContext context;
    PlanDoc doc;
    doc.m_bAutoDelete = FALSE;
    context.m_pCurrentDoc = &doc;
    ASSERT_TRUE(frame->Create(NULL, "Split", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480), NULL, NULL, 0, &context));
    CRect client;
    frame->outer.GetClientRect(&client);
    // Column 0 its ideal 200 after the 2-pixel border, a 7-pixel bar, column 1 the rest.
    frame->outer.RecalcLayout();
    EXPECT_EQ(paneRect(frame->outer, 0, 0), CRect(2, 2, 202, client.bottom - 2));
    EXPECT_EQ(paneRect(frame->outer, 0, 1), CRect(209, 2, client.right - 2, client.bottom - 2));
    EXPECT_EQ(paneRect(frame->inner, 0, 0).Height(), 120);
    int cur = 0, min = 0;
    frame->inner.GetRowInfo(1, cur, min);
    EXPECT_EQ(min, 50);

    // Dragging the bar to x = 120 (left of its minimum 150) hides column 0.
    frame->outer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(204, 100));
    frame->outer.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(120, 100));
    EXPECT_EQ(paneRect(frame->outer, 0, 0), CRect(0, 0, 0, 0));
    EXPECT_EQ(paneRect(frame->outer, 0, 1).left, 9) << "the bar stays at the left";
    // Dragging it to 260 gives column 0 a width of 256 (the grab point kept).
    frame->outer.SetColumnInfo(0, 200, 150);
    frame->outer.RecalcLayout();
    frame->outer.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(204, 100));
    frame->outer.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(260, 100));
    EXPECT_EQ(paneRect(frame->outer, 0, 0).Width(), 256);
    // A window too small for the second column: the first one takes its room but for the
    // bar (296 - 200 - 7 + 2 more).
    frame->outer.SetColumnInfo(0, 200, 150);
    frame->outer.SetColumnInfo(1, 300, 200);
    frame->outer.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(paneRect(frame->outer, 0, 0), CRect(2, 2, 293, 198));
    EXPECT_EQ(paneRect(frame->outer, 0, 1), CRect(0, 0, 0, 0));

    CSplitterWnd tooMany;
    EXPECT_FALSE(tooMany.CreateStatic(frame, 17, 1));
    frame->DestroyWindow();
}

namespace {
class ScrollPlan : public CScrollView {
public:
    void OnDraw(CDC*) override {}
};
} // namespace

TEST_F(DocViewTest, ScrollViewBarsPositionsAndMappingModes)
{
    ScrollPlan* view = new ScrollPlan;
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, "Scroll", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), frame, AFX_IDW_PANE_FIRST + 5));
    view->SetScrollSizes(MM_TEXT, CSize(1000, 800));
    EXPECT_NE(view->GetStyle() & WS_HSCROLL, 0u);
    EXPECT_NE(view->GetStyle() & WS_VSCROLL, 0u);
    int mode;
    SIZE total, page, line;
    view->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(CSize(page), CSize(100, 80));
    EXPECT_EQ(CSize(line), CSize(10, 8));
    CRect client;
    view->GetClientRect(&client);
    view->ScrollToPosition(CPoint(-5, 5000));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 800 - client.Height()));
    view->ScrollToPosition(CPoint(30, 40));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(30, 40));
    view->SendMessage(WM_HSCROLL, SB_LINEDOWN);
    view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(40, 120));
    view->SendMessage(WM_HSCROLL, SB_TOP);
    EXPECT_EQ(view->GetScrollPosition().x, 0);

    // The view's DC starts at the scroll position.
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, -120));

    // Metric units: 10 cm at the screen's resolution; y grows upwards.
    view->SetScrollSizes(MM_LOMETRIC, CSize(1000, 1000));
    view->GetDeviceScrollSizes(mode, total, page, line);
    EXPECT_EQ(mode, MM_LOMETRIC);
    CWindowDC screen(NULL);
    int pixels = (1000 * screen.GetDeviceCaps(LOGPIXELSX) + 127) / 254;
    EXPECT_NEAR(total.cx, pixels, 2);
    view->ScrollToPosition(CPoint(100, -100));
    CPoint logical = view->GetScrollPosition();
    EXPECT_NEAR(logical.x, 100, 3);
    EXPECT_NEAR(logical.y, -100, 3);

    // Fitted: no bars, the total maps onto the window.
    view->SetScaleToFitSize(CSize(50, 25));
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    CClientDC fitted(view);
    view->OnPrepareDC(&fitted);
    CPoint corner(50, 25);
    fitted.LPtoDP(&corner);
    view->GetClientRect(&client);
    EXPECT_EQ(corner, client.BottomRight());
    frame->DestroyWindow();
}

namespace {
class PlanForm : public CFormView {
    DECLARE_DYNCREATE(PlanForm)
public:
    PlanForm() : CFormView(IDD_FORM) {}
    CString name = "Segment 1";
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 1001, name); }
};
IMPLEMENT_DYNCREATE(PlanForm, CFormView)
} // namespace

TEST_F(DocViewTest, FormViewIsMadeFromItsTemplateAndExchangesData)
{
    PlanApp app;
    app.AddDocTemplate(new CSingleDocTemplate(IDR_PLAN, RUNTIME_CLASS(PlanDoc), RUNTIME_CLASS(PlanFrame),
                                              RUNTIME_CLASS(PlanForm)));
    app.OnFileNew();
    ASSERT_NE(app.m_pMainWnd, nullptr);
    CView* view = static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CFormView)));
    EXPECT_EQ(view->GetDocument(), static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveDocument());
    EXPECT_EQ(view->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
    CString text;
    view->GetDlgItemText(1001, text);
    EXPECT_STREQ(text, "Segment 1") << "the first update filled the controls";
    EXPECT_EQ(view->GetStyle() & WS_CHILD, DWORD(WS_CHILD));
    app.m_pMainWnd->DestroyWindow();
}

TEST_F(DocViewTest, MenusAcceleratorsAndDialogsAreFoundByName)
{
    auto* frame = new PlanFrame;
    ASSERT_TRUE(frame->Create(NULL, "Named", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, NULL, "PlanMenu"));
    ASSERT_NE(frame->GetMenu(), nullptr);
    EXPECT_EQ(frame->GetMenu()->GetMenuItemID(0), ID_TICK);
    EXPECT_TRUE(frame->LoadAccelTable("plankeys"));
    frame->DestroyWindow();
    auto* refused = new PlanFrame;
    EXPECT_FALSE(refused->Create(NULL, "None", WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, NULL, "NoSuchMenu"))
        << "a menu that cannot be found refuses the frame (and the frame deletes itself)";

    CDialog dialog;
    ASSERT_TRUE(dialog.Create("PLANDLG"));
    EXPECT_NE(dialog.GetDlgItem(1001), nullptr);
    dialog.DestroyWindow();
}

namespace {
// A standard control's object sees the messages of its own creation.
class CreationButton : public CButton {
public:
    std::vector<UINT> seen;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NCCREATE || message == WM_CREATE) seen.push_back(message);
        return CButton::WindowProc(message, wParam, lParam);
    }
};
} // namespace

TEST_F(DocViewTest, ControlsSeeTheirCreationMessages)
{
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(NULL, "Controls"));
    CreationButton button;
    ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), frame, 7));
    EXPECT_EQ(button.seen, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
    EXPECT_EQ(CWnd::FromHandlePermanent(button.m_hWnd), &button);
    button.DestroyWindow();
    frame->DestroyWindow();
}
