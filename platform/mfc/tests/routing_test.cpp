// Commands and notifications between controls and their parent: reflection to the
// control's own object first, then the parent's map; disabled commands ignored; owner
// draw, colour and scroll messages reflected; pre-translation up the window tree;
// messages to descendants; the idle update of dialog controls; the message loop.
#include "window_fixture.h"

#include <string>

using mfctest::WindowTest;

namespace {

std::vector<std::string> routedEvents;

class ParentWnd : public CWnd {
public:
    BOOL disable200 = FALSE;
    afx_msg void OnClicked100() { routedEvents.push_back("parent clicked 100"); }
    afx_msg void OnClicked101() { routedEvents.push_back("parent clicked 101"); }
    afx_msg void OnCommand200() { routedEvents.push_back("parent command 200"); }
    afx_msg void OnUpdate200(CCmdUI* pCmdUI) { pCmdUI->Enable(!disable200); }
    afx_msg void OnUpdate301(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    afx_msg void OnCommand302() {}
    afx_msg void OnNotify100(NMHDR*, LRESULT* pResult)
    {
        routedEvents.push_back("parent notify 100");
        *pResult = 7;
    }
    afx_msg LRESULT OnIdleUpdate(WPARAM, LPARAM)
    {
        routedEvents.push_back("idle update " + std::to_string(GetDlgCtrlID()));
        return 0;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        routedEvents.push_back("parent pretranslate");
        return pMsg->message == WM_KEYDOWN;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ParentWnd, CWnd)
    ON_BN_CLICKED(100, OnClicked100)
    ON_BN_CLICKED(101, OnClicked101)
    ON_COMMAND(200, OnCommand200)
    ON_UPDATE_COMMAND_UI(200, OnUpdate200)
    ON_UPDATE_COMMAND_UI(301, OnUpdate301)
    ON_COMMAND(302, OnCommand302)
    ON_NOTIFY(NM_CLICK, 100, OnNotify100)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdate)
END_MESSAGE_MAP()

// A control that takes its clicks itself (100) or looks and passes them on (EX form).
class ReflectingButton : public CButton {
public:
    BOOL passOn = FALSE;
    afx_msg void OnReflectedClick() { routedEvents.push_back("child clicked"); }
    afx_msg BOOL OnReflectedClickEx()
    {
        routedEvents.push_back("child saw click");
        return !passOn;
    }
    afx_msg void OnReflectedNotify(NMHDR*, LRESULT* pResult)
    {
        routedEvents.push_back("child notify");
        *pResult = 9;
    }
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)
    {
        routedEvents.push_back("child colour " + std::to_string(nCtlColor) + (pDC != NULL ? " dc" : ""));
        return reinterpret_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
    }
    afx_msg void HScroll(UINT nSBCode, UINT nPos)
    {
        routedEvents.push_back("child scroll " + std::to_string(nSBCode) + " " + std::to_string(int(nPos)));
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        routedEvents.push_back("child draws item " + std::to_string(lpDrawItemStruct->itemID));
    }
    afx_msg void OnUpdateSelf(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    BOOL PreTranslateMessage(MSG*) override
    {
        routedEvents.push_back("child pretranslate");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ReflectingButton, CButton)
    ON_CONTROL_REFLECT(BN_DOUBLECLICKED, OnReflectedClick)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnReflectedClickEx)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnReflectedNotify)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_HSCROLL_REFLECT()
    ON_UPDATE_COMMAND_UI_REFLECT(OnUpdateSelf)
END_MESSAGE_MAP()

class SortingList : public CListBox {
public:
    int CompareItem(LPCOMPAREITEMSTRUCT c) override { return int(c->itemData1) - int(c->itemData2); }
    void DeleteItem(LPDELETEITEMSTRUCT d) override { routedEvents.push_back("list deletes " + std::to_string(d->itemData)); }
};

struct Family : WindowTest {
    ParentWnd parent;
    ReflectingButton button;
    HWND other = NULL;
    void SetUp() override
    {
        WindowTest::SetUp();
        routedEvents.clear();
        ASSERT_TRUE(parent.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), NULL, 0));
        ASSERT_TRUE(button.SubclassWindow(fakeControl(parent.m_hWnd, 100)));
        other = fakeControl(parent.m_hWnd, 101);
    }
    LRESULT command(int id, int code, HWND control)
    {
        return parent.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
    }
};

} // namespace

TEST_F(Family, ControlNotificationsAreReflectedFirst)
{
    struct Case { int id; int code; BOOL passOn; std::vector<std::string> events; };
    const Case cases[] = {
        {100, BN_DOUBLECLICKED, FALSE, {"child clicked"}},                  // taken by the control
        {100, BN_CLICKED, FALSE, {"child saw click"}},                      // EX: taken
        {100, BN_CLICKED, TRUE, {"child saw click", "parent clicked 100"}}, // EX: passed on
        {101, BN_CLICKED, FALSE, {"parent clicked 101"}},                   // no object: parent
    };
    for (const Case& c : cases) {
        routedEvents.clear();
        button.passOn = c.passOn;
        HWND control = c.id == 100 ? button.m_hWnd : other;
        EXPECT_EQ(command(c.id, c.code, control), 1);
        EXPECT_EQ(routedEvents, c.events) << "id " << c.id << " code " << c.code;
    }
}

TEST_F(Family, MenuCommandsAreIgnoredWhenTheirItemIsDisabled)
{
    command(200, 0, NULL);
    parent.disable200 = TRUE;
    command(200, 0, NULL);
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"parent command 200"}));
    EXPECT_EQ(command(0, 0, NULL), 0) << "command id 0 is not a command";
}

TEST_F(Family, NotificationsCarryTheirResult)
{
    NMHDR header = {button.m_hWnd, 100, UINT(NM_CLICK)};
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&header)), 7);
    header.code = UINT(NM_DBLCLK);
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 100, reinterpret_cast<LPARAM>(&header)), 9);
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"parent notify 100", "child notify"}));
}

TEST_F(Family, OwnerDrawColourAndScrollMessagesReachTheControl)
{
    DRAWITEMSTRUCT draw = {};
    draw.CtlType = ODT_BUTTON;
    draw.CtlID = 100;
    draw.itemID = 3;
    draw.hwndItem = button.m_hWnd;
    parent.SendMessage(WM_DRAWITEM, 100, reinterpret_cast<LPARAM>(&draw));

    HDC dc = ::GetDC(parent.m_hWnd);
    LRESULT brush = parent.SendMessage(WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(button.m_hWnd));
    ::ReleaseDC(parent.m_hWnd, dc);
    EXPECT_EQ(brush, reinterpret_cast<LRESULT>(::GetStockObject(GRAY_BRUSH)));

    parent.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 0xFFFE), reinterpret_cast<LPARAM>(button.m_hWnd));
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"child draws item 3", "child colour 3 dc", "child scroll 5 -2"}));

    // A list box answers the comparison for its parent, and deletes its items.
    SortingList list;
    ASSERT_TRUE(list.SubclassWindow(fakeControl(parent.m_hWnd, 102)));
    COMPAREITEMSTRUCT compare = {ODT_LISTBOX, 102, list.m_hWnd, 0, 9, 1, 4, 0};
    EXPECT_EQ(parent.SendMessage(WM_COMPAREITEM, 102, reinterpret_cast<LPARAM>(&compare)), 5);
    DELETEITEMSTRUCT del = {ODT_LISTBOX, 102, 0, list.m_hWnd, 77};
    parent.SendMessage(WM_DELETEITEM, 102, reinterpret_cast<LPARAM>(&del));
    EXPECT_EQ(routedEvents.back(), "list deletes 77");
}

TEST_F(Family, PreTranslationClimbsToTheStopWindow)
{
    MSG msg = {button.m_hWnd, WM_KEYDOWN, VK_F2, 0, 0, {0, 0}};
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(parent.m_hWnd, &msg));
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"child pretranslate", "parent pretranslate"}));
    routedEvents.clear();
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(button.m_hWnd, &msg)) << "stops at the control";
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"child pretranslate"}));
}

TEST_F(Family, MessagesToDescendants)
{
    ParentWnd nested;
    ASSERT_TRUE(nested.Create(NULL, "", WS_VISIBLE, CRect(0, 0, 50, 50), &parent, 5));
    ParentWnd deepest;
    ASSERT_TRUE(deepest.Create(NULL, "", WS_VISIBLE, CRect(0, 0, 10, 10), &nested, 6));
    parent.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"idle update 5", "idle update 6"}));
    routedEvents.clear();
    parent.SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, FALSE, TRUE);
    EXPECT_EQ(routedEvents, (std::vector<std::string>{"idle update 5"}));
}

TEST_F(Family, DialogControlsAreUpdatedThroughTheRoute)
{
    HWND checkBox = fakeControl(parent.m_hWnd, 301);
    HWND handled = fakeControl(parent.m_hWnd, 302);
    HWND orphan = fakeControl(parent.m_hWnd, 303);
    HWND label = fakeControl(parent.m_hWnd, 304);
    ::SetWindowLongPtr(label, GWL_USERDATA, DLGC_STATIC);
    HWND autoCheck = fakeControl(parent.m_hWnd, 305, BS_AUTOCHECKBOX);
    parent.UpdateDialogControls(&parent, TRUE);
    EXPECT_FALSE(::IsWindowEnabled(button.m_hWnd)) << "the control's own update handler";
    EXPECT_EQ(::SendMessage(checkBox, BM_GETCHECK, 0, 0), 1);
    EXPECT_TRUE(::IsWindowEnabled(checkBox));
    EXPECT_TRUE(::IsWindowEnabled(handled));
    EXPECT_FALSE(::IsWindowEnabled(orphan)) << "a button nobody handles";
    EXPECT_TRUE(::IsWindowEnabled(label)) << "not a button";
    EXPECT_TRUE(::IsWindowEnabled(autoCheck)) << "works by itself";
}

TEST_F(Family, TheMessageLoopPreTranslatesAndUpdatesWhenIdle)
{
    CWinApp app("loop");
    app.m_pMainWnd = &parent;
    win32PumpMessages();  // the first paint
    routedEvents.clear();
    // The queue is empty at first: the loop does its idle work, then waits, and the
    // messages arrive while it waits.
    struct Input {
        HWND button, parent;
        bool sent = false;
    } input{button.m_hWnd, parent.m_hWnd};
    Win32IdleHook previous = win32SetIdleHook(
        [](void* context) {
            Input* in = static_cast<Input*>(context);
            if (in->sent) return;
            in->sent = true;
            ::PostMessage(in->button, WM_KEYDOWN, VK_F2, 0);
            ::PostMessage(in->parent, WM_COMMAND, 200, 0);
            ::PostQuitMessage(4);
        },
        &input);
    EXPECT_EQ(app.Run(), 4);
    win32SetIdleHook(previous, nullptr);
    app.m_pMainWnd = NULL;
    const std::vector<std::string> expected = {"idle update 0",     "child pretranslate", "parent pretranslate",
                                               "parent pretranslate", "parent command 200"};
    EXPECT_EQ(routedEvents, expected);
}
