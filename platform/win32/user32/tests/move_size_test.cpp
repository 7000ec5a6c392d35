// Moving and sizing windows with the mouse on the caption and the sizing borders.
#include "window_fixture.h"

using namespace testwin;

namespace {

class MoveSizeTest : public WindowTest {
protected:
    // Presses at `from`, then, as the loop waits for them, moves to `to` and releases
    // there: a person's moves come once the capture is set.
    void drag(POINT from, POINT to) {
        steps_ = {[=] { win32MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2); },
                  [=] { win32MouseMove(to.x, to.y); }, [=] { win32MouseUp(Win32MouseButton::Left, to.x, to.y); }};
        playStepsWhileWaiting();
        win32MouseDown(Win32MouseButton::Left, from.x, from.y);
        win32PumpMessages();
        win32SetIdleHook(nullptr, nullptr);
    }
    // steps_ run one at a time as the loop waits for input.
    void playStepsWhileWaiting() {
        win32SetIdleHook(
            [](void* self) {
                auto& steps = static_cast<MoveSizeTest*>(self)->steps_;
                if (steps.empty()) return;
                auto step = steps.front();
                steps.erase(steps.begin());
                step();
            },
            this);
    }
    std::vector<std::function<void()>> steps_;
    RECT rectOf(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
    bool logged(UINT message) const {
        for (const Logged& l : Recorder::get().log)
            if (l.message == message) return true;
        return false;
    }
};

TEST_F(MoveSizeTest, CaptionDragMovesTheWindow) {
    HWND w = top("Moved", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    drag({200, 110}, {260, 150});
    RECT r = rectOf(w);
    EXPECT_EQ(r.left, 160);
    EXPECT_EQ(r.top, 140);
    EXPECT_EQ(r.right - r.left, 300);
    for (UINT m : {UINT(WM_ENTERSIZEMOVE), UINT(WM_MOVING), UINT(WM_MOVE), UINT(WM_EXITSIZEMOVE)})
        EXPECT_TRUE(logged(m)) << std::hex << m;
    EXPECT_EQ(GetCapture(), nullptr);
}

// WM_MOUSEACTIVATE leaves a caption press alone: the press itself activates the window
// (as a click), then moves it.
TEST_F(MoveSizeTest, ACaptionPressActivatesAnInactiveWindowBeforeMovingIt) {
    HWND w = top("Moved", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    HWND other = top("Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {500, 100, 700, 300});
    ASSERT_EQ(GetActiveWindow(), other);
    size_t from = mark();
    drag({200, 110}, {210, 130});
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(rectOf(w).top, 120);
    bool clickActivated = false;
    for (size_t i = from; i < Recorder::get().log.size(); ++i) {
        const Logged& l = Recorder::get().log[i];
        if (l.window == w && l.message == WM_ACTIVATE) clickActivated = LOWORD(l.wParam) == WA_CLICKACTIVE;
    }
    EXPECT_TRUE(clickActivated);
}

TEST_F(MoveSizeTest, BordersSizeWithinTheTrackLimits) {
    struct Case {
        POINT from, to;
        RECT expected;
    };
    const Case cases[] = {
        {{399, 299}, {439, 319}, {100, 100, 440, 320}},  // bottom-right corner outwards
        {{100, 200}, {60, 200}, {60, 100, 400, 300}},    // left edge: the right edge stays
        {{399, 200}, {-5000, 200}, {100, 100, 250, 300}}, // right edge far past the left: minimum width
        {{250, 100}, {250, 290}, {100, 180, 400, 300}},  // top edge down: minimum height
    };
    for (const Case& c : cases) {
        HWND w = top("Sized", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
        Recorder::get().handlers[w] = [](HWND, UINT m, WPARAM, LPARAM l, LRESULT&) {
            if (m == WM_GETMINMAXINFO) {
                auto* info = reinterpret_cast<MINMAXINFO*>(l);
                info->ptMinTrackSize = {150, 120};
            }
            return false;
        };
        drag(c.from, c.to);
        RECT r = rectOf(w);
        EXPECT_TRUE(EqualRect(&r, &c.expected)) << "from " << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                               << c.to.y << ": " << r.left << "," << r.top << "," << r.right << ","
                                               << r.bottom;
        EXPECT_TRUE(logged(WM_SIZING));
        DestroyWindow(w);
    }
}

TEST_F(MoveSizeTest, EscapePutsTheWindowBack) {
    HWND w = top("Back", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    win32MouseDown(Win32MouseButton::Left, 200, 110);
    win32MouseMove(300, 200);
    win32KeyPress(VK_ESCAPE);
    win32PumpMessages();
    RECT r = rectOf(w);
    RECT expected{100, 100, 400, 300};
    EXPECT_TRUE(EqualRect(&r, &expected)) << r.left << "," << r.top;
    EXPECT_TRUE(logged(WM_EXITSIZEMOVE));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MoveSizeTest, WindowsWithoutAThickFrameOnlyMove) {
    HWND w = top("Fixed", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {100, 100, 400, 300});
    drag({399, 299}, {450, 350}); // the corner is plain border here
    RECT r = rectOf(w);
    EXPECT_EQ(r.right - r.left, 300);
    EXPECT_EQ(r.bottom - r.top, 200);
}

// The loop follows the mouse only while its button is down: a release taken from the queue
// before the loop began (here by hand; input read while the press was being handled) or a
// new press ends it, and moves after that leave the window where it is.
TEST_F(MoveSizeTest, TheLoopEndsOnceTheButtonIsUp) {
    for (bool newPress : {false, true}) {
        SCOPED_TRACE(newPress ? "a new press" : "the release already read");
        HWND w = top("Still", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
        steps_ = {[] { win32MouseMove(260, 150); }, [] { win32MouseMove(300, 200); }};
        playStepsWhileWaiting();
        win32MouseDown(Win32MouseButton::Left, 200, 110);
        if (newPress) {
            // The release went missing; a second press comes over the client area.
            MSG m;
            win32MouseUp(Win32MouseButton::Left, 200, 110);
            PeekMessage(&m, w, WM_NCLBUTTONUP, WM_NCLBUTTONUP, PM_REMOVE);
            win32MouseDown(Win32MouseButton::Left, 200, 200);
        } else {
            win32MouseUp(Win32MouseButton::Left, 200, 110);
            MSG m;
            ASSERT_TRUE(PeekMessage(&m, w, WM_NCLBUTTONUP, WM_NCLBUTTONUP, PM_REMOVE));
        }
        win32PumpMessages();
        win32SetIdleHook(nullptr, nullptr);
        RECT r = rectOf(w);
        EXPECT_EQ(r.left, 100);
        EXPECT_EQ(r.top, 100);
        EXPECT_EQ(GetCapture(), nullptr);
        if (newPress) win32MouseUp(Win32MouseButton::Left, 200, 200);
        win32PumpMessages();
        DestroyWindow(w);
    }
}

} // namespace
