// CWnd and its handle map: creation through PreCreateWindow, the messages of creation
// reaching the map, Default, registered messages, destruction and PostNcDestroy,
// temporary objects, subclassing, exceptions in handlers, centring and frames.
#include "window_fixture.h"

#include <string>

using mfctest::WindowTest;

namespace {

UINT registeredPing = ::RegisterWindowMessage("MfcTestPing");

class RecordingWnd : public CWnd {
public:
    std::vector<std::string> seen;
    DWORD styleToAdd = 0;
    BOOL refuseCreation = FALSE;
    bool throwInCreate = false;
    bool* deleted = nullptr;
    int postNcDestroyCalls = 0;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        seen.push_back("PreCreateWindow");
        cs.style |= LONG(styleToAdd);
        return !refuseCreation && CWnd::PreCreateWindow(cs);
    }
    void PostNcDestroy() override
    {
        ++postNcDestroyCalls;
        seen.push_back("PostNcDestroy");
    }
    afx_msg BOOL OnNcCreate(LPCREATESTRUCT cs)
    {
        seen.push_back("OnNcCreate");
        return CWnd::OnNcCreate(cs);
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        seen.push_back("OnCreate");
        if (throwInCreate) AfxThrowUserException();
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnSize(UINT, int cx, int cy) { seen.push_back("OnSize " + std::to_string(cx) + "x" + std::to_string(cy)); }
    afx_msg void OnMove(int x, int y) { seen.push_back("OnMove " + std::to_string(x) + "," + std::to_string(y)); }
    afx_msg void OnDestroy()
    {
        seen.push_back("OnDestroy");
        CWnd::OnDestroy();
    }
    afx_msg LRESULT OnSetText(WPARAM, LPARAM lParam)
    {
        seen.push_back(std::string("OnSetText ") + reinterpret_cast<LPCSTR>(lParam));
        return Default();
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM) { return LRESULT(wParam) * 2; }
    afx_msg void OnLButtonDown(UINT flags, CPoint point)
    {
        seen.push_back("OnLButtonDown " + std::to_string(flags) + " " + std::to_string(point.x) + "," +
                       std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
    ON_WM_NCCREATE()
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_REGISTERED_MESSAGE(registeredPing, OnPing)
END_MESSAGE_MAP()

// Records the application's activation.
class ActivationWnd : public CWnd {
public:
    std::vector<std::string> seen;
    afx_msg void OnActivateApp(BOOL bActive, DWORD dwThreadID)
    {
        seen.push_back("OnActivateApp " + std::to_string(bActive) + " " + std::to_string(dwThreadID));
        CWnd::OnActivateApp(bActive, dwThreadID);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ActivationWnd, CWnd)
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

// Deletes itself when its window is gone, as frames and views do.
class SelfDeletingWnd : public CWnd {
public:
    explicit SelfDeletingWnd(bool* deleted) : deleted_(deleted) {}
    ~SelfDeletingWnd() override { *deleted_ = true; }
    void PostNcDestroy() override { delete this; }

private:
    bool* deleted_;
};

} // namespace

TEST_F(WindowTest, CreationRunsThroughTheMapInOrder)
{
    RecordingWnd wnd;
    wnd.styleToAdd = WS_VISIBLE;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, "one", WS_POPUP, CRect(-20, 30, 60, 80), NULL, 0));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_TRUE(wnd.GetStyle() & WS_VISIBLE) << "PreCreateWindow's style change is used";
    const std::vector<std::string> start = {"PreCreateWindow", "OnNcCreate", "OnCreate", "OnSize 80x50",
                                            "OnMove -20,30"};
    ASSERT_GE(wnd.seen.size(), start.size());
    EXPECT_EQ(std::vector<std::string>(wnd.seen.begin(), wnd.seen.begin() + 5), start);

    // Default hands a message on to the window layer; an unnamed registered message reaches
    // its handler; mouse coordinates come out signed.
    wnd.seen.clear();
    wnd.SetWindowText("two");
    CString text;
    wnd.GetWindowText(text);
    EXPECT_EQ(text, "two");
    EXPECT_EQ(wnd.SendMessage(registeredPing, 21), 42);
    wnd.SendMessage(WM_LBUTTONDOWN, MK_SHIFT, MAKELPARAM(-5, 7));
    EXPECT_EQ(wnd.seen, (std::vector<std::string>{"OnSetText two", "OnLButtonDown 4 -5,7"}));

    HWND hWnd = wnd.m_hWnd;
    wnd.seen.clear();
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
    EXPECT_EQ(wnd.seen, (std::vector<std::string>{"OnDestroy", "PostNcDestroy"}));
}

TEST_F(WindowTest, ApplicationActivationReachesEveryTopLevelWindowsHandler)
{
    ASSERT_EQ(::GetActiveWindow(), nullptr);
    ActivationWnd shown, hidden;
    ASSERT_TRUE(hidden.CreateEx(0, NULL, "hidden", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    ASSERT_TRUE(shown.CreateEx(0, NULL, "shown", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    shown.ShowWindow(SW_SHOW);
    EXPECT_EQ(hidden.seen, (std::vector<std::string>{"OnActivateApp 1 0"}));
    EXPECT_EQ(shown.seen, (std::vector<std::string>{"OnActivateApp 1 0"}));

    hidden.seen.clear();
    ::SetActiveWindow(NULL);
    EXPECT_EQ(hidden.seen, (std::vector<std::string>{"OnActivateApp 0 0"}));
}

TEST_F(WindowTest, RefusedCreationCleansUp)
{
    RecordingWnd refused;
    refused.refuseCreation = TRUE;
    EXPECT_FALSE(refused.CreateEx(0, NULL, "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    EXPECT_EQ(refused.postNcDestroyCalls, 1);

    // An exception in a handler ends in the window procedure; WM_CREATE then fails.
    RecordingWnd throwing;
    throwing.throwInCreate = true;
    EXPECT_FALSE(throwing.CreateEx(0, NULL, "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    EXPECT_EQ(throwing.m_hWnd, nullptr);
    EXPECT_EQ(throwing.postNcDestroyCalls, 1);
}

TEST_F(WindowTest, ObjectsGoWithTheirWindows)
{
    bool deleted = false;
    SelfDeletingWnd* wnd = new SelfDeletingWnd(&deleted);
    ASSERT_TRUE(wnd->CreateEx(0, NULL, "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
    ::DestroyWindow(wnd->m_hWnd);
    EXPECT_TRUE(deleted);

    // A window still attached when its object goes is destroyed with it.
    HWND hWnd;
    {
        RecordingWnd scoped;
        ASSERT_TRUE(scoped.CreateEx(0, NULL, "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
        hWnd = scoped.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST_F(WindowTest, TemporaryObjectsLastUntilIdle)
{
    HWND raw = rawWindow(mfctest::fakeControlClass(), WS_POPUP);
    CWnd* temp = CWnd::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, raw);
    EXPECT_EQ(CWnd::FromHandle(raw), temp) << "one temporary per handle";
    EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
    EXPECT_EQ(CWnd::FromHandle(NULL), nullptr);
    EXPECT_EQ(temp->GetSafeHwnd(), raw);

    // The idle clean-up deletes the wrapper, never the window.
    CWinApp app("idle");
    EXPECT_TRUE(app.OnIdle(0));
    EXPECT_FALSE(app.OnIdle(1));
    EXPECT_TRUE(::IsWindow(raw));
    CWnd* again = CWnd::FromHandle(raw);
    EXPECT_EQ(again->m_hWnd, raw);

    // Attaching makes the handle permanent; detaching gives it back untouched.
    CWnd owner;
    EXPECT_TRUE(owner.Attach(raw));
    EXPECT_EQ(CWnd::FromHandle(raw), &owner);
    CWnd second;
    EXPECT_FALSE(second.Attach(raw)) << "a handle has one permanent object";
    EXPECT_EQ(owner.Detach(), raw);
    EXPECT_TRUE(::IsWindow(raw));
}

// A control destroyed through its temporary (GetDlgItem(id)->DestroyWindow()) before any
// idle time: a later window that gets the same handle back is wrapped anew, not handed the
// emptied wrapper of the old one.
TEST_F(WindowTest, AHandleBackForANewWindowIsNotGivenTheWrapperOfTheOneDestroyed)
{
    HWND raw = rawWindow(mfctest::fakeControlClass(), WS_POPUP);
    CWnd* temp = CWnd::FromHandle(raw);
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(temp->DestroyWindow());
    EXPECT_EQ(temp->m_hWnd, nullptr);
    // Handles come back once their slot's generations wrap: create until this one does.
    HWND again = NULL;
    for (int i = 0; i < 1000 && again == NULL; ++i) {
        HWND made = rawWindow(mfctest::fakeControlClass(), WS_POPUP);
        ASSERT_NE(made, nullptr);
        if (made == raw)
            again = made;
        else
            ::DestroyWindow(made);
    }
    ASSERT_EQ(again, raw) << "the handle came back";
    CWnd* wrapper = CWnd::FromHandle(again);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hWnd, again);
    char text[16] = {};
    ::SetWindowText(again, "neuf");
    wrapper->GetWindowText(text, sizeof text);
    EXPECT_STREQ(text, "neuf");
}

TEST_F(WindowTest, SubclassingPutsTheMapInFrontOfTheWindowsProcedure)
{
    HWND parent = rawWindow(mfctest::fakeControlClass(), WS_POPUP);
    HWND child = fakeControl(parent, 7);
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.SubclassDlgItem(7, CWnd::FromHandle(parent)));
    EXPECT_EQ(wnd.m_hWnd, child);
    EXPECT_FALSE(RecordingWnd().SubclassWindow(child)) << "already bound";

    auto& log = mfctest::FakeControlLog::get().messages;
    log.clear();
    wnd.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("sub"));
    EXPECT_EQ(wnd.seen.back(), "OnSetText sub");
    ASSERT_EQ(log.size(), 1u) << "Default reaches the control's own procedure";
    EXPECT_EQ(log[0], UINT(WM_SETTEXT));
    EXPECT_EQ(wnd.SendMessage(BM_GETCHECK), 0) << "messages outside the map go to the control";

    EXPECT_EQ(wnd.UnsubclassWindow(), child);
    wnd.seen.clear();
    ::SendMessage(child, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("raw"));
    EXPECT_TRUE(wnd.seen.empty());
    EXPECT_EQ(::GetWindowLongPtr(child, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&mfctest::fakeControlProc));
}

namespace {
class FakeFrame : public CWnd {
public:
    BOOL IsFrameWnd() const override { return TRUE; }
};
} // namespace

TEST_F(WindowTest, FramesAndCentring)
{
    FakeFrame outer;
    ASSERT_TRUE(outer.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 500, 400), NULL, 0));
    FakeFrame inner;
    ASSERT_TRUE(inner.Create(NULL, "", WS_VISIBLE, CRect(0, 0, 300, 200), &outer, 1));
    CWnd leaf;
    ASSERT_TRUE(leaf.Create(NULL, "", WS_VISIBLE, CRect(0, 0, 50, 40), &inner, 2));
    EXPECT_EQ(reinterpret_cast<CWnd*>(leaf.GetParentFrame()), &inner);
    EXPECT_EQ(reinterpret_cast<CWnd*>(leaf.GetTopLevelFrame()), &outer);
    EXPECT_EQ(outer.GetParentFrame(), nullptr);
    EXPECT_EQ(leaf.GetTopLevelParent(), &outer);
    EXPECT_EQ(outer.GetDescendantWindow(2), &leaf);

    // A child centres in its parent's client area.
    leaf.CenterWindow();
    CRect rect;
    leaf.GetWindowRect(&rect);
    inner.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(125, 80, 175, 120));

    // A window wider than the screen keeps its left edge on the screen.
    CWnd popup;
    int screenX = ::GetSystemMetrics(SM_CXSCREEN);
    ASSERT_TRUE(popup.CreateEx(0, NULL, "", WS_POPUP, CRect(0, 0, screenX + 40, 10), NULL, 0));
    popup.CenterWindow();
    popup.GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 0);
}

namespace {

// Counts its paints.
class PaintCountingWnd : public CWnd {
public:
    int paints = 0;
    afx_msg void OnPaint()
    {
        ++paints;
        CPaintDC dc(this);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintCountingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

} // namespace

TEST_F(WindowTest, LockingAWindowsUpdateLeavesItsPaintingAsItWas)
{
    // The layer draws every window at once into its own surface: a lock holds nothing back,
    // and the pair only has to answer as the system's does.
    PaintCountingWnd window;
    ASSERT_TRUE(window.CreateEx(0, NULL, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 80), NULL, 0));
    window.UpdateWindow();
    const int before = window.paints;
    EXPECT_TRUE(window.LockWindowUpdate());
    window.Invalidate();
    window.UpdateWindow();
    EXPECT_EQ(window.paints, before + 1);
    window.UnlockWindowUpdate();
    window.Invalidate();
    window.UpdateWindow();
    EXPECT_EQ(window.paints, before + 2);
    EXPECT_TRUE(::LockWindowUpdate(NULL));
}
