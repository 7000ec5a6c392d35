// TrackMouseEvent: one WM_MOUSELEAVE when the mouse leaves the tracked window's client area.
#include "window_fixture.h"

using namespace testwin;

namespace {

class MouseLeaveTest : public WindowTest {
protected:
    // The windows that got WM_MOUSELEAVE since `from`, in order.
    std::vector<HWND> leaves(size_t from) const {
        std::vector<HWND> told;
        const auto& log = Recorder::get().log;
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].message == WM_MOUSELEAVE) told.push_back(log[i].window);
        return told;
    }
    static BOOL track(HWND window, DWORD flags = TME_LEAVE) {
        TRACKMOUSEEVENT t{sizeof t, flags, window, 0};
        return TrackMouseEvent(&t);
    }
    // Moves the mouse there and delivers what it posted.
    static void moveTo(int x, int y) {
        win32MouseMove(x, y);
        win32PumpMessages();
    }
};

TEST_F(MouseLeaveTest, TheTrackedWindowIsToldOnceWhenTheMouseLeavesIt) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND b = top("b", WS_POPUP | WS_VISIBLE, {300, 0, 400, 100});
    child(a, 1, {100, 100, 150, 150});
    struct Case { const char* what; POINT trackedAt; DWORD cancel; POINT movedTo; std::vector<HWND> told; };
    const Case cases[] = {
        {"moving inside", {10, 10}, 0, {20, 20}, {}},
        {"onto another window", {10, 10}, 0, {350, 50}, {a}},
        {"onto a child", {10, 10}, 0, {120, 120}, {a}},
        {"off every window", {10, 10}, 0, {700, 700}, {a}},
        {"asked while elsewhere", {350, 50}, 0, {360, 50}, {a}},
        {"withdrawn", {10, 10}, TME_CANCEL, {350, 50}, {}},
    };
    for (const Case& c : cases) {
        moveTo(c.trackedAt.x, c.trackedAt.y);
        const size_t from = mark();
        ASSERT_TRUE(track(a)) << c.what;
        if (c.cancel) {
            ASSERT_TRUE(track(a, TME_LEAVE | c.cancel)) << c.what;
        }
        moveTo(c.movedTo.x, c.movedTo.y);
        EXPECT_EQ(leaves(from), c.told) << c.what;
        if (!c.told.empty()) { // the tracking ended with its message: leaving again tells nothing
            moveTo(10, 10);
            moveTo(350, 50);
            EXPECT_EQ(leaves(from), c.told) << c.what << ", then back and out again";
        }
        track(a, TME_LEAVE | TME_CANCEL);
    }
    (void)b;
}

TEST_F(MouseLeaveTest, BadRequestsAreRefused) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    HWND gone = top("gone", WS_POPUP, {0, 0, 10, 10});
    DestroyWindow(gone);
    struct Case { const char* what; DWORD size, flags; HWND window; DWORD error; };
    const Case cases[] = {
        {"size", sizeof(TRACKMOUSEEVENT) - 1, TME_LEAVE, a, ERROR_INVALID_PARAMETER},
        {"no leave", sizeof(TRACKMOUSEEVENT), 0, a, ERROR_INVALID_PARAMETER},
        {"hover", sizeof(TRACKMOUSEEVENT), TME_LEAVE | 0x1, a, ERROR_INVALID_PARAMETER},
        {"window", sizeof(TRACKMOUSEEVENT), TME_LEAVE, gone, ERROR_INVALID_WINDOW_HANDLE},
    };
    for (const Case& c : cases) {
        TRACKMOUSEEVENT t{c.size, c.flags, c.window, 0};
        SetLastError(0);
        EXPECT_FALSE(TrackMouseEvent(&t)) << c.what;
        EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
    EXPECT_FALSE(TrackMouseEvent(nullptr));
}

TEST_F(MouseLeaveTest, ADestroyedWindowIsNotTold) {
    HWND a = top("a", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
    moveTo(10, 10);
    ASSERT_TRUE(track(a));
    const size_t from = mark();
    DestroyWindow(a);
    HWND b = top("b", WS_POPUP | WS_VISIBLE, {0, 0, 200, 200}); // may take a's handle slot
    moveTo(300, 300);
    EXPECT_EQ(leaves(from), std::vector<HWND>{});
    (void)b;
}

} // namespace
