// An MDI program: two document types in child frames of one main frame, their shared
// menus switched with the activation, titles, commands and accelerators through the
// active child, the Window commands, and the documents saved and closed with the frames.
#include "docview_fixture.h"

#include <filesystem>

using namespace mfctest;

namespace {

constexpr UINT IDR_MDIMAIN = 230;
constexpr UINT IDR_MDIPLAN = 231;
constexpr UINT IDR_MDINOTE = 232;

struct MdiProgram : MdiProgramTest {
    void SetUp() override
    {
        DocViewTest::SetUp();
        openProgram(IDR_MDIMAIN, IDR_MDIPLAN, IDR_MDINOTE, RUNTIME_CLASS(PlanDoc));
        events().clear();
    }
    void TearDown() override
    {
        closeProgram();
        DocViewTest::TearDown();
    }
    CMDIChildWnd* active(BOOL* maximized = nullptr) const { return main->MDIGetActive(maximized); }
    CString text(CWnd* w) const
    {
        CString t;
        w->GetWindowText(t);
        return t;
    }
    // The documents' events, without the views' activations.
    static std::vector<std::string> documentEvents()
    {
        std::vector<std::string> out;
        for (const std::string& e : events())
            if (e.rfind("doc ", 0) == 0) out.push_back(e);
        return out;
    }
    // The items of the main frame's menu bar.
    std::vector<std::string> bar() const
    {
        std::vector<std::string> out;
        HMENU menu = ::GetMenu(main->m_hWnd);
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            char name[64] = "";
            ::GetMenuString(menu, UINT(i), name, sizeof name, MF_BYPOSITION);
            out.push_back(name);
        }
        return out;
    }
    // The window menu's list of children, the active one marked.
    std::vector<std::string> windowList(HMENU popup) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
            UINT id = ::GetMenuItemID(popup, i);
            if (id < AFX_IDM_FIRST_MDICHILD) continue;
            char name[64] = "";
            ::GetMenuString(popup, UINT(i), name, sizeof name, MF_BYPOSITION);
            bool checked = (::GetMenuState(popup, UINT(i), MF_BYPOSITION) & MF_CHECKED) != 0;
            out.push_back(std::string(name) + (checked ? " *" : ""));
        }
        return out;
    }
};

} // namespace

TEST_F(MdiProgram, TwoDocumentTypesSwitchMenusAndTitlesAndCloseWithTheirFrames)
{
    HMENU mainMenu = ::GetMenu(main->m_hWnd);
    EXPECT_EQ(main->m_hMenuDefault, mainMenu);
    EXPECT_STREQ(text(main), "Planner");
    EXPECT_EQ(main->GetActiveFrame(), main);

    PlanDoc* plan = static_cast<PlanDoc*>(plans->OpenDocumentFile(NULL));
    ASSERT_NE(plan, nullptr);
    CMDIChildWnd* planFrame = active();
    ASSERT_NE(planFrame, nullptr);
    EXPECT_EQ(main->GetActiveFrame(), planFrame);
    EXPECT_EQ(planFrame->GetActiveDocument(), plan);
    EXPECT_EQ(::GetMenu(main->m_hWnd), plans->m_hMenuShared);
    EXPECT_EQ(bar(), (std::vector<std::string>{"&File", "&Edit", "&Window", "&Help"}));
    EXPECT_STREQ(text(planFrame), "Plan1");
    EXPECT_STREQ(text(main), "Planner - Plan1");
    HMENU planWindows = ::GetSubMenu(plans->m_hMenuShared, 2);
    EXPECT_EQ(windowList(planWindows), (std::vector<std::string>{"&1 Plan1 *"}));

    NoteDoc* note = static_cast<NoteDoc*>(notes->OpenDocumentFile(NULL));
    ASSERT_NE(note, nullptr);
    CMDIChildWnd* noteFrame = active();
    EXPECT_NE(noteFrame, planFrame);
    EXPECT_EQ(::GetMenu(main->m_hWnd), notes->m_hMenuShared);
    EXPECT_STREQ(text(main), "Planner - Note1");
    EXPECT_EQ(windowList(::GetSubMenu(notes->m_hMenuShared, 0)), (std::vector<std::string>{"&1 Plan1", "&2 Note1 *"}));
    EXPECT_TRUE(windowList(planWindows).empty()) << "the list moved with the menu";

    // The window menu's command for the plan activates it: its menu and title come back.
    main->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(active(), planFrame);
    EXPECT_EQ(::GetMenu(main->m_hWnd), plans->m_hMenuShared);
    EXPECT_STREQ(text(main), "Planner - Plan1");

    // Saving goes through the active child to its document.
    plan->SetModifiedFlag();
    fileName = path("first.pln").c_str();
    main->SendMessage(WM_COMMAND, ID_FILE_SAVE);
    EXPECT_TRUE(std::filesystem::exists(path("first.pln")));
    EXPECT_FALSE(plan->IsModified());
    EXPECT_STREQ(text(planFrame), "first.pln");

    // A modified note asks before its frame closes; "No" closes it unsaved.
    note->SetModifiedFlag();
    answers = {IDNO};
    events().clear();
    noteFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(documentEvents(), (std::vector<std::string>{"doc close Note1", "doc delete contents"}));
    EXPECT_EQ(active(), planFrame);
    EXPECT_EQ(::GetMenu(main->m_hWnd), plans->m_hMenuShared);
    EXPECT_EQ(notes->GetFirstDocPosition(), nullptr);

    // The last child going brings the main frame's own menu and title back.
    planFrame->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
    EXPECT_EQ(active(), nullptr);
    EXPECT_EQ(plans->GetFirstDocPosition(), nullptr);
    EXPECT_EQ(::GetMenu(main->m_hWnd), mainMenu);
    EXPECT_STREQ(text(main), "Planner");
    EXPECT_EQ(main->GetActiveFrame(), main);
}

TEST_F(MdiProgram, NewWindowNumbersTheFramesOfOneDocument)
{
    PlanDoc* plan = static_cast<PlanDoc*>(plans->OpenDocumentFile(NULL));
    CMDIChildWnd* first = active();
    main->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    CMDIChildWnd* second = active();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetActiveDocument(), plan);
    main->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    first->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    second->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_STREQ(text(first), "Plan1:1");
    EXPECT_STREQ(text(second), "Plan1:2");
    EXPECT_EQ(windowList(::GetSubMenu(plans->m_hMenuShared, 2)),
              (std::vector<std::string>{"&1 Plan1:1", "&2 Plan1:2 *"}));

    // Tiled side by side over the client.
    main->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
    CRect a, b, client;
    first->GetWindowRect(&a);
    second->GetWindowRect(&b);
    ::GetClientRect(main->m_hWndMDIClient, &client);
    EXPECT_EQ(a.Width(), client.Width());
    EXPECT_EQ(a.Height() + b.Height(), client.Height());

    // One of two frames closes alone; the last one takes the document with it.
    events().clear();
    second->SendMessage(WM_CLOSE);
    EXPECT_TRUE(documentEvents().empty());
    EXPECT_EQ(active(), first);
    EXPECT_EQ(plan->GetFirstViewPosition() != NULL, true);
    first->SendMessage(WM_CLOSE);
    EXPECT_EQ(documentEvents(), (std::vector<std::string>{"doc close Plan1", "doc delete contents"}));

    // Without a document the command fails with the standard message.
    main->SendMessage(WM_COMMAND, ID_WINDOW_NEW);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(MdiProgram, MaximisedChildShowsItsTitleAndCommandsAndKeysReachIt)
{
    plans->OpenDocumentFile(NULL);
    CMDIChildWnd* first = active();
    first->MDIMaximize();
    BOOL maximized = FALSE;
    EXPECT_EQ(active(&maximized), first);
    EXPECT_TRUE(maximized);
    EXPECT_STREQ(text(main), "Planner - [Plan1]");
    EXPECT_EQ(bar().size(), 8u) << "the child's system menu and three buttons";
    // A new document's frame comes maximised too.
    plans->OpenDocumentFile(NULL);
    CMDIChildWnd* second = active();
    EXPECT_TRUE(second->IsZoomed());
    EXPECT_FALSE(first->IsZoomed());
    EXPECT_STREQ(text(main), "Planner - [Plan2]");

    // Commands sent to the main frame go through the active child's view first.
    PlanDoc::tickHandler = "view";
    events().clear();
    main->SendMessage(WM_COMMAND, ID_TICK);
    EXPECT_EQ(events(), (std::vector<std::string>{"view tick"}));
    // The template's accelerator, pressed in the child's view.
    events().clear();
    MSG msg = {second->GetActiveView()->m_hWnd, WM_KEYDOWN, 'T', 0, 0, {0, 0}};
    EXPECT_TRUE(app.PreTranslateMessage(&msg));
    win32PumpMessages();
    EXPECT_EQ(events(), (std::vector<std::string>{"view tick"}));
    // Ctrl+F6 through the main frame goes to the other child.
    win32KeyDown(VK_CONTROL);
    win32KeyDown(VK_F6);
    MSG key;
    while (::PeekMessage(&key, NULL, 0, 0, PM_REMOVE)) {
        if (app.PreTranslateMessage(&key)) continue;
        ::TranslateMessage(&key);
        ::DispatchMessage(&key);
    }
    win32KeyUp(VK_F6);
    win32KeyUp(VK_CONTROL);
    win32PumpMessages();
    EXPECT_EQ(active(), first);
    EXPECT_TRUE(first->IsZoomed());
    EXPECT_STREQ(text(main), "Planner - [Plan1]");

    // The close button at the right end of the menu bar, clicked: the child and its
    // document close, the other child stays maximised.
    CRect window, inner;
    main->GetWindowRect(&window);
    main->GetClientRect(&inner);
    CPoint origin(0, 0);
    main->ClientToScreen(&origin);
    int border = (window.Width() - inner.Width()) / 2;
    CPoint close(window.right - border - 10, origin.y - ::GetSystemMetrics(SM_CYMENU) / 2);
    win32MouseClick(Win32MouseButton::Left, close.x, close.y);
    win32PumpMessages();
    EXPECT_EQ(active(), second);
    EXPECT_TRUE(second->IsZoomed());
    EXPECT_STREQ(text(main), "Planner - [Plan2]");
}

// A child frame that asks for a bare caption (no system menu, no minimise or maximise box,
// as the program's split frame does) still gets a child window's frame from the client:
// its icon and three buttons, a double click on its caption maximising and restoring it,
// and, maximised, its system menu first on the menu bar and its buttons at the end.
TEST_F(MdiProgram, EveryChildGetsIconButtonsAndCaptionDoubleClick)
{
    auto* child = new CMDIChildWnd;
    ASSERT_TRUE(child->Create(NULL, "Bare", WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME,
                              CRect(10, 10, 310, 210), main));
    const DWORD frameStyles = WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    EXPECT_EQ(child->GetStyle() & frameStyles, frameStyles);
    EXPECT_EQ(active(), child);
    CRect window;
    child->GetWindowRect(&window);
    const int border = ::GetSystemMetrics(SM_CXFRAME);
    // The caption's hit test: icon at the left, the three buttons at the right.
    const int captionY = window.top + border + ::GetSystemMetrics(SM_CYCAPTION) / 2;
    auto hit = [&](int x) { return child->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(x, captionY)); };
    EXPECT_EQ(hit(window.left + border + 6), LRESULT(HTSYSMENU));
    EXPECT_EQ(hit(window.right - border - 6), LRESULT(HTCLOSE));
    EXPECT_EQ(hit(window.right - border - 6 - ::GetSystemMetrics(SM_CXSIZE) - 2), LRESULT(HTMAXBUTTON));
    EXPECT_EQ(hit((window.left + window.right) / 2), LRESULT(HTCAPTION));

    // A double click on the caption maximises: the bar gains the child's system menu and
    // its three buttons; restored, another double click maximises again.
    const size_t items = bar().size();
    const int middle = (window.left + window.right) / 2;
    win32MouseClick(Win32MouseButton::Left, middle, captionY);
    win32MouseClick(Win32MouseButton::Left, middle, captionY);
    win32PumpMessages();
    EXPECT_TRUE(child->IsZoomed());
    HMENU menuBar = ::GetMenu(main->m_hWnd);
    ASSERT_EQ(bar().size(), items + 4);
    EXPECT_EQ(::GetSubMenu(menuBar, 0), ::GetSystemMenu(child->m_hWnd, FALSE)) << "the icon opens the child's menu";
    for (UINT command : {UINT(SC_MINIMIZE), UINT(SC_RESTORE), UINT(SC_CLOSE)})
        EXPECT_NE(::GetMenuState(menuBar, command, MF_BYCOMMAND), UINT(-1)) << std::hex << command;
    child->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    win32PumpMessages();
    EXPECT_FALSE(child->IsZoomed());
    EXPECT_EQ(bar().size(), items);
    child->GetWindowRect(&window);
    win32MouseClick(Win32MouseButton::Left, (window.left + window.right) / 2, window.top + border + 4);
    win32MouseClick(Win32MouseButton::Left, (window.left + window.right) / 2, window.top + border + 4);
    win32PumpMessages();
    EXPECT_TRUE(child->IsZoomed()) << "the double click maximises again";
    child->MDIDestroy();
}

// The main frame's scroll bars are the MDI client's: they show when a child frame is
// moved past the client's right edge.
TEST_F(MdiProgram, FrameScrollBarsGoToTheClient)
{
    CMDIFrameWnd* scrolled = new CMDIFrameWnd;
    ASSERT_TRUE(scrolled->LoadFrame(IDR_MDIMAIN, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL));
    scrolled->ShowWindow(SW_SHOW);
    EXPECT_EQ(scrolled->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    HWND client = scrolled->m_hWndMDIClient;
    EXPECT_EQ(::GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), 0) << "nothing to scroll yet";
    CRect area;
    ::GetClientRect(client, &area);
    auto* far = new CMDIChildWnd;
    ASSERT_TRUE(far->Create(NULL, "Far", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                            CRect(area.right - 20, 0, area.right + 80, 60), scrolled));
    EXPECT_EQ(::GetWindowLong(client, GWL_STYLE) & WS_HSCROLL, WS_HSCROLL);
    scrolled->DestroyWindow();
}

TEST_F(MdiProgram, WindowCommandsAreEnabledWithAChild)
{
    struct Probe : CCmdUI {
        BOOL enabled = -1;
        void Enable(BOOL bOn = TRUE) override { enabled = bOn; }
    } probe;
    probe.m_nID = ID_WINDOW_CASCADE;
    main->OnCmdMsg(ID_WINDOW_CASCADE, CN_UPDATE_COMMAND_UI, &probe, NULL);
    EXPECT_EQ(probe.enabled, FALSE);
    plans->OpenDocumentFile(NULL);
    main->OnCmdMsg(ID_WINDOW_CASCADE, CN_UPDATE_COMMAND_UI, &probe, NULL);
    EXPECT_EQ(probe.enabled, TRUE);
}

TEST_F(MdiProgram, ClosingTheMainFrameAsksForEachModifiedDocument)
{
    PlanDoc* plan = static_cast<PlanDoc*>(plans->OpenDocumentFile(NULL));
    NoteDoc* note = static_cast<NoteDoc*>(notes->OpenDocumentFile(NULL));
    plan->SetModifiedFlag();
    note->SetModifiedFlag();
    answers = {IDNO, IDCANCEL};
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(boxes.size(), 2u);
    ASSERT_NE(app.m_pMainWnd, nullptr) << "cancelled";
    EXPECT_EQ(app.GetOpenDocumentCount(), 2);
    answers = {IDNO, IDNO};
    main->SendMessage(WM_CLOSE);
    EXPECT_EQ(app.GetOpenDocumentCount(), 0);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}
