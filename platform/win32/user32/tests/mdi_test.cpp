// The MDI client: children made, activated, maximised, arranged and destroyed through the
// WM_MDI* messages, the input driver and the default procedures, with their notifications,
// the window menu and the frame's menu bar and caption.
#include "mdi_fixture.h"

using namespace mditest;

namespace {

TEST_F(MdiTest, ChildrenTakeIdsInOrderAndTheNewestIsActiveAndListed) {
    size_t from = mark();
    HWND a = create("A");
    HWND b = create("B");
    HWND c = create("C");
    EXPECT_EQ(GetDlgCtrlID(a), int(kFirstChild));
    EXPECT_EQ(GetDlgCtrlID(b), int(kFirstChild + 1));
    EXPECT_EQ(GetDlgCtrlID(c), int(kFirstChild + 2));
    EXPECT_TRUE(GetWindowLong(c, GWL_EXSTYLE) & WS_EX_MDICHILD);
    EXPECT_EQ(GetWindowLong(c, GWL_STYLE) & (WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CHILD),
              WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CHILD);
    EXPECT_EQ(active(), c);
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(mdiActivations(from), (std::vector<std::string>{"A: null -> A", "A: A -> B", "B: A -> B", "B: B -> C",
                                                              "C: B -> C"}));
    EXPECT_EQ(windowList(), (std::vector<std::string>{"&Cascade", "-", "&1 A", "&2 B", "&3 C *"}));
    // New windows are staggered by a caption and a frame.
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    EXPECT_EQ(rectInClient(a).left, 0);
    EXPECT_EQ(rectInClient(b).top, step);
    EXPECT_EQ(rectInClient(c).left, 2 * step);
    // The lParam of WM_MDICREATE reaches the child's WM_CREATE.
    HWND d = CreateMDIWindow("MdiTestChild", "D", 0, 10, 20, 200, 100, client, nullptr, 1234);
    EXPECT_EQ(g_createParam, 1234);
    EXPECT_EQ(rectInClient(d).left, 10);
    // A hidden child is neither activated nor listed.
    EXPECT_EQ(active(), c);
    EXPECT_EQ(windowList().size(), 5u);
    ShowWindow(d, SW_SHOW);
    SendMessage(client, WM_MDIREFRESHMENU, 0, 0);
    EXPECT_EQ(windowList().back(), "&4 D");
}

TEST_F(MdiTest, DestroyingPassesActivationDownTheZOrderAndClosesUpIds) {
    HWND a = create("A");
    HWND b = create("B");
    HWND c = create("C");
    SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(a), 0); // z-order A, C, B
    size_t from = mark();
    SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_FALSE(IsWindow(a));
    EXPECT_EQ(mdiActivations(from), (std::vector<std::string>{"A: A -> C", "C: A -> C"}));
    EXPECT_EQ(active(), c);
    EXPECT_EQ(GetDlgCtrlID(b), int(kFirstChild));
    EXPECT_EQ(GetDlgCtrlID(c), int(kFirstChild + 1));
    EXPECT_EQ(windowList(), (std::vector<std::string>{"&Cascade", "-", "&1 B", "&2 C *"}));
    // WM_CLOSE goes through the client; DestroyWindow alone is noticed too.
    SendMessage(c, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(c));
    EXPECT_EQ(active(), b);
    from = mark();
    DestroyWindow(b);
    EXPECT_EQ(mdiActivations(from), (std::vector<std::string>{"B: B -> null"}));
    EXPECT_EQ(active(), nullptr);
    EXPECT_EQ(windowList(), (std::vector<std::string>{"&Cascade"}));
    EXPECT_EQ(GetFocus(), client);
}

TEST_F(MdiTest, MaximisedChildPutsItsMenuAndButtonsOnTheFrameBar) {
    HWND a = create("A");
    HWND b = create("B");
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    BOOL maximized = FALSE;
    EXPECT_EQ(active(&maximized), a);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(IsZoomed(a));
    // The child's client area covers the client's exactly.
    RECT inner;
    GetClientRect(a, &inner);
    EXPECT_EQ(inner.right, clientSize().cx);
    EXPECT_EQ(inner.bottom, clientSize().cy);
    ASSERT_EQ(GetMenuItemCount(bar), 6);
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(a, FALSE));
    EXPECT_EQ(menuText(bar, 1), "&File");
    EXPECT_EQ(GetMenuItemID(bar, 3), UINT(SC_MINIMIZE));
    EXPECT_EQ(GetMenuItemID(bar, 4), UINT(SC_RESTORE));
    EXPECT_EQ(GetMenuItemID(bar, 5), UINT(SC_CLOSE));
    EXPECT_EQ(mditest::windowText(frame), "Frame - [A]");
    SetWindowText(a, "A2");
    EXPECT_EQ(mditest::windowText(frame), "Frame - [A2]");
    SetWindowText(frame, "Other");
    EXPECT_EQ(mditest::windowText(frame), "Other - [A2]");
    // The next child takes the maximised state with the activation.
    SendMessage(client, WM_MDINEXT, 0, 0);
    EXPECT_EQ(active(&maximized), b);
    EXPECT_TRUE(maximized);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(GetSubMenu(bar, 0), GetSystemMenu(b, FALSE));
    EXPECT_EQ(GetMenuItemCount(bar), 6);
    // Another frame menu takes the items along.
    HMENU other = CreateMenu();
    HMENU otherWindow = CreatePopupMenu();
    AppendMenu(other, MF_POPUP, reinterpret_cast<UINT_PTR>(otherWindow), "&Window");
    HMENU before = reinterpret_cast<HMENU>(SendMessage(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(other),
                                                       reinterpret_cast<LPARAM>(otherWindow)));
    EXPECT_EQ(before, bar);
    EXPECT_EQ(GetMenu(frame), other);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(windowList(), (std::vector<std::string>{"&Cascade"}));
    EXPECT_EQ(GetMenuItemCount(other), 5);
    EXPECT_EQ(GetMenuItemCount(otherWindow), 2);
    // The close button on the bar closes the maximised child; the next one is maximised.
    SendMessage(frame, WM_COMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(b));
    EXPECT_TRUE(IsZoomed(a));
    EXPECT_EQ(GetSubMenu(other, 0), GetSystemMenu(a, FALSE));
    // Restoring takes everything off again.
    SendMessage(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(a), 0);
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(GetMenuItemCount(other), 1);
    EXPECT_EQ(mditest::windowText(frame), "Other");
    SendMessage(client, WM_MDISETMENU, reinterpret_cast<WPARAM>(bar), reinterpret_cast<LPARAM>(windowPopup));
    DestroyMenu(other);
}

TEST_F(MdiTest, NewChildOfAMaximisedOneIsMaximisedAndTheBarStaysRight) {
    HWND a = create("A");
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(a), 0);
    HWND b = create("B");
    EXPECT_TRUE(IsZoomed(b));
    EXPECT_FALSE(IsZoomed(a));
    EXPECT_EQ(GetMenuItemCount(bar), 6);
    EXPECT_EQ(mditest::windowText(frame), "Frame - [B]");
    DestroyWindow(b);
    DestroyWindow(a);
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(mditest::windowText(frame), "Frame");
}

// Children tiled over the client: vertical tiling puts floor(sqrt(n)) windows in each
// column and the rest in the last; horizontal tiling does the same in rows.
TEST_F(MdiTest, TileMakesAGridAsSquareAsItCan) {
    struct Case {
        int count;
        UINT how;
        std::vector<RECT> expected; // in fractions of 12ths of width and height
    };
    const std::vector<Case> cases = {
        {1, MDITILE_VERTICAL, {{0, 0, 12, 12}}},
        {2, MDITILE_VERTICAL, {{0, 0, 6, 12}, {6, 0, 12, 12}}},
        {2, MDITILE_HORIZONTAL, {{0, 0, 12, 6}, {0, 6, 12, 12}}},
        {3, MDITILE_VERTICAL, {{0, 0, 4, 12}, {4, 0, 8, 12}, {8, 0, 12, 12}}},
        {4, MDITILE_HORIZONTAL, {{0, 0, 6, 6}, {6, 0, 12, 6}, {0, 6, 6, 12}, {6, 6, 12, 12}}},
        {5, MDITILE_VERTICAL, {{0, 0, 6, 6}, {0, 6, 6, 12}, {6, 0, 12, 4}, {6, 4, 12, 8}, {6, 8, 12, 12}}},
    };
    MoveWindow(client, 0, 0, 600, 480, TRUE);
    for (const Case& c : cases) {
        std::vector<HWND> children;
        for (int i = 0; i < c.count; ++i) children.push_back(create("T"));
        EXPECT_TRUE(SendMessage(client, WM_MDITILE, c.how, 0));
        // The tiles go in z-order: the newest child (on top) first.
        for (int i = 0; i < c.count; ++i) {
            RECT r = rectInClient(children[size_t(c.count - 1 - i)]);
            const RECT& e = c.expected[size_t(i)];
            EXPECT_EQ(r.left, e.left * 50) << c.count << " windows, tile " << i;
            EXPECT_EQ(r.top, e.top * 40) << c.count << " windows, tile " << i;
            EXPECT_EQ(r.right, e.right * 50) << c.count << " windows, tile " << i;
            EXPECT_EQ(r.bottom, e.bottom * 40) << c.count << " windows, tile " << i;
        }
        for (HWND w : children) DestroyWindow(w);
    }
    EXPECT_FALSE(SendMessage(client, WM_MDITILE, MDITILE_VERTICAL, 0));
}

TEST_F(MdiTest, CascadeStaggersFromTheBottomWindowAndIconsLineTheBottom) {
    MoveWindow(client, 0, 0, 600, 480, TRUE);
    HWND a = create("A", WS_VISIBLE, 5, 5, 50, 50);
    HWND b = create("B", WS_VISIBLE, 5, 5, 50, 50);
    HWND c = create("C", WS_VISIBLE, 5, 5, 50, 50);
    HWND d = create("D", WS_VISIBLE, 5, 5, 50, 50);
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(c), 0); // z-order C, D, B, A
    ShowWindow(d, SW_MINIMIZE);
    EXPECT_TRUE(SendMessage(client, WM_MDICASCADE, 0, 0));
    EXPECT_FALSE(IsZoomed(c));
    int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    int height = 480 - GetSystemMetrics(SM_CYMINIMIZED);
    int steps = height / (3 * step);
    SIZE size{600 - steps * step, height - steps * step};
    EXPECT_EQ(rectInClient(a).left, 0);
    EXPECT_EQ(rectInClient(b).left, step);
    EXPECT_EQ(rectInClient(c).top, 2 * step);
    EXPECT_EQ(rectInClient(c).right - rectInClient(c).left, size.cx);
    EXPECT_EQ(rectInClient(c).bottom - rectInClient(c).top, size.cy);
    RECT icon = rectInClient(d);
    EXPECT_EQ(icon.left, 0);
    EXPECT_EQ(icon.bottom, 480);
}

TEST_F(MdiTest, ClicksAndWindowMenuCommandsActivateChildren) {
    HWND a = create("A", WS_VISIBLE, 0, 0, 200, 150);
    HWND b = create("B", WS_VISIBLE, 300, 0, 200, 150);
    EXPECT_EQ(active(), b);
    POINT p{50, 80};
    ClientToScreen(client, &p);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(active(), a);
    EXPECT_EQ(GetFocus(), a);
    // The window menu's command for B, as the frame procedure gets it.
    SendMessage(frame, WM_COMMAND, kFirstChild + 1, 0);
    EXPECT_EQ(active(), b);
    // An iconic child chosen from the menu is restored.
    ShowWindow(a, SW_MINIMIZE);
    SendMessage(frame, WM_COMMAND, kFirstChild, 0);
    EXPECT_EQ(active(), a);
    EXPECT_FALSE(IsIconic(a));
}

// The keyboard: Ctrl+F6 goes to the next child, Ctrl+Shift+F6 back, Ctrl+F4 closes.
TEST_F(MdiTest, ControlF6CyclesAndControlF4Closes) {
    HWND a = create("A");
    HWND b = create("B");
    HWND c = create("C");
    auto press = [&](std::vector<UINT> keys) {
        for (UINT k : keys) win32KeyDown(k);
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) win32KeyUp(*k);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (TranslateMDISysAccel(client, &msg)) continue;
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    };
    press({VK_CONTROL, VK_F6});
    EXPECT_EQ(active(), b);
    press({VK_CONTROL, VK_F6});
    EXPECT_EQ(active(), a);
    press({VK_CONTROL, VK_F6});
    EXPECT_EQ(active(), c);
    press({VK_CONTROL, VK_SHIFT, VK_F6});
    EXPECT_EQ(active(), a);
    press({VK_F6}); // without Ctrl: nothing
    EXPECT_EQ(active(), a);
    press({VK_CONTROL, VK_F4});
    EXPECT_FALSE(IsWindow(a));
    EXPECT_TRUE(IsWindow(b) && IsWindow(c));
    EXPECT_EQ(active(), c);
}

TEST_F(MdiTest, AllChildStylesKeepsTheStyleAsked) {
    SetWindowLong(client, GWL_STYLE, GetWindowLong(client, GWL_STYLE) | MDIS_ALLCHILDSTYLES);
    HWND a = create("A", WS_VISIBLE | WS_CAPTION);
    EXPECT_FALSE(GetWindowLong(a, GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLong(a, GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(CreateMDIWindow("MdiTestChild", "X", 0, 0, 0, 10, 10, frame, nullptr, 0), nullptr);
    EXPECT_EQ(CreateMDIWindow("NoSuchClass", "X", 0, 0, 0, 10, 10, client, nullptr, 0), nullptr);
}

// A double click on a tiled child's caption maximises it, however its four events meet
// the move loop the first press starts: all read before the loop, or the second press and
// release read while the loop still holds the capture.
TEST_F(MdiTest, CaptionDoubleClickMaximisesTheChild) {
    for (bool whileTracking : {false, true}) {
        SCOPED_TRACE(whileTracking ? "second click while the loop runs" : "all read first");
        HWND a = create("A", WS_VISIBLE, 0, 0, 200, 150);
        HWND b = create("B", WS_VISIBLE, 220, 0, 200, 150);
        ASSERT_EQ(active(), b);
        RECT r;
        GetWindowRect(a, &r);
        POINT p{r.left + 60, r.top + GetSystemMetrics(SM_CYFRAME) + 4};
        std::vector<std::function<void()>> later;
        if (whileTracking) {
            later = {[=] {
                win32MouseUp(Win32MouseButton::Left, p.x, p.y);
                win32MouseDown(Win32MouseButton::Left, p.x, p.y);
                win32MouseUp(Win32MouseButton::Left, p.x, p.y);
            }};
            win32SetIdleHook(
                [](void* steps) {
                    auto& s = *static_cast<std::vector<std::function<void()>>*>(steps);
                    if (s.empty()) return;
                    auto step = s.front();
                    s.erase(s.begin());
                    step();
                },
                &later);
            win32MouseDown(Win32MouseButton::Left, p.x, p.y);
        } else {
            win32MouseClick(Win32MouseButton::Left, p.x, p.y);
            win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        }
        win32PumpMessages();
        win32SetIdleHook(nullptr, nullptr);
        EXPECT_TRUE(IsZoomed(a));
        EXPECT_EQ(active(), a);
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_TRUE(IsWindowVisible(b));
        SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(a), 0);
        SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(b), 0);
    }
}

} // namespace
