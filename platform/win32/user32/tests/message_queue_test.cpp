// Conformance of the queue and timers: delivery order (sent, posted, input, quit, paint,
// timer), filters, PM_NOREMOVE, re-entrant and cross-thread SendMessage, broadcasts,
// registered messages, nested loops, and timers on the manual clock.
#include "window_fixture.h"

#include <thread>

using namespace testwin;
using Strings = std::vector<std::string>;

namespace {

std::vector<UINT> drain(HWND filter = nullptr, UINT min = 0, UINT max = 0) {
    std::vector<UINT> got;
    MSG m;
    while (PeekMessage(&m, filter, min, max, PM_REMOVE)) {
        got.push_back(m.message);
        if (m.message == WM_QUIT) break;
        DispatchMessage(&m);
    }
    return got;
}

TEST_F(WindowTest, PostedMessagesComeInOrderAndQuitComesAfterThem) {
    HWND w = top("q", WS_POPUP);
    PostQuitMessage(3);
    PostMessage(w, WM_USER + 1, 0, 0);
    PostMessage(w, WM_USER + 2, 0, 0);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_USER + 1));
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_USER + 2));
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0)) << "WM_QUIT ends the loop";
    EXPECT_EQ(m.message, UINT(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
}

TEST_F(WindowTest, FiltersAndNoRemoveLeaveOtherMessagesWaiting) {
    HWND a = top("a", WS_POPUP);
    HWND b = top("b", WS_POPUP);
    HWND aChild = child(a, 1, {0, 0, 5, 5});
    PostMessage(a, WM_USER + 1, 0, 0);
    PostMessage(b, WM_USER + 2, 0, 0);
    PostMessage(aChild, WM_USER + 3, 0, 0);
    PostMessage(nullptr, WM_USER + 4, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessage(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, b);
    EXPECT_EQ(drain(reinterpret_cast<HWND>(-1)), (std::vector<UINT>{WM_USER + 4})) << "thread messages only";
    EXPECT_EQ(drain(a), (std::vector<UINT>{WM_USER + 1, WM_USER + 3})) << "a window filter takes its children";
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_USER + 2}));
}

TEST_F(WindowTest, SendMessageIsReentrant) {
    HWND w = top("r", WS_POPUP);
    Recorder::get().handlers[w] = [](HWND h, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
        if (m != WM_USER) return false;
        r = wp == 0 ? 1 : SendMessage(h, WM_USER, wp - 1, 0) * 2;
        return true;
    };
    EXPECT_EQ(SendMessage(w, WM_USER, 10, 0), 1024);
}

TEST_F(WindowTest, SendMessageFromAnotherThreadRunsInTheOwnersLoop) {
    HWND w = top("x", WS_POPUP);
    DWORD owner = GetCurrentThreadId();
    DWORD ranOn = 0;
    Recorder::get().handlers[w] = [&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
        if (m != WM_USER) return false;
        ranOn = GetCurrentThreadId();
        EXPECT_TRUE(InSendMessage());
        r = LRESULT(wp) + 1;
        return true;
    };
    LRESULT answer = 0;
    std::thread sender([&] { answer = SendMessage(w, WM_USER, 41, 0); });
    // The owner runs the call when its loop looks at the queue.
    MSG m;
    while (answer == 0) {
        PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);
        std::this_thread::yield();
    }
    sender.join();
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(ranOn, owner);
    EXPECT_FALSE(InSendMessage());
}

TEST_F(WindowTest, BroadcastReachesEveryTopLevelWindowAndRegisteredMessagesAreShared) {
    UINT message = RegisterWindowMessage("Busplan broadcast probe");
    EXPECT_GE(message, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("BUSPLAN BROADCAST PROBE"), message);
    HWND a = top("a", WS_POPUP), b = top("b", WS_POPUP);
    HWND c = child(a, 1, {0, 0, 1, 1});
    size_t from = mark();
    SendMessage(HWND_BROADCAST, message, 0, 0);
    PostMessage(HWND_BROADCAST, message, 1, 0);
    drain();
    int aCount = 0, bCount = 0, cCount = 0;
    for (size_t i = from; i < Recorder::get().log.size(); ++i) {
        const Logged& l = Recorder::get().log[i];
        if (l.message != message) continue;
        aCount += l.window == a;
        bCount += l.window == b;
        cCount += l.window == c;
    }
    EXPECT_EQ(aCount, 2);
    EXPECT_EQ(bCount, 2);
    EXPECT_EQ(cCount, 0) << "children are not top-level windows";
}

TEST_F(WindowTest, NestedLoopsSeeQuitAndLeaveItForTheOuterLoop) {
    HWND w = top("n", WS_POPUP);
    std::vector<UINT> inner;
    Recorder::get().handlers[w] = [&](HWND h, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m != WM_USER) return false;
        PostMessage(h, WM_USER + 1, 0, 0);
        PostQuitMessage(9);
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0)) {
            inner.push_back(msg.message);
            DispatchMessage(&msg);
        }
        PostQuitMessage(int(msg.wParam)); // handed on, as a modal loop does
        return true;
    };
    PostMessage(w, WM_USER, 0, 0);
    MSG msg;
    std::vector<UINT> outer;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        outer.push_back(msg.message);
        DispatchMessage(&msg);
    }
    EXPECT_EQ(inner, (std::vector<UINT>{WM_USER + 1}));
    EXPECT_EQ(outer, (std::vector<UINT>{WM_USER}));
    EXPECT_EQ(msg.wParam, 9u);
}

TEST_F(WindowTest, TimersFireOnTheManualClockAfterPostedMessages) {
    HWND w = top("t", WS_POPUP);
    EXPECT_EQ(SetTimer(w, 5, 100, nullptr), 5u);
    MSG m;
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) << "not due yet";
    win32AdvanceClock(99);
    EXPECT_FALSE(PeekMessage(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    win32AdvanceClock(1);
    PostMessage(w, WM_USER, 0, 0);
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_USER, WM_TIMER}));
    win32AdvanceClock(1000);
    EXPECT_EQ(drain(), (std::vector<UINT>{WM_TIMER})) << "missed intervals coalesce into one WM_TIMER";
    EXPECT_TRUE(KillTimer(w, 5));
    EXPECT_FALSE(KillTimer(w, 5));
    win32AdvanceClock(1000);
    EXPECT_TRUE(drain().empty());
}

std::vector<UINT_PTR> fired;
void CALLBACK timerCallback(HWND, UINT, UINT_PTR id, DWORD) { fired.push_back(id); }

TEST_F(WindowTest, CallbackTimersAndGetMessageSkipAheadToTheNextTimer) {
    fired.clear();
    UINT_PTR threadTimer = SetTimer(nullptr, 0, 50, timerCallback);
    ASSERT_NE(threadTimer, 0u);
    HWND w = top("t", WS_POPUP);
    SetTimer(w, 1, 200, nullptr);
    DWORD start = win32ClockNow();
    MSG m;
    // Nothing waits: GetMessage moves the manual clock to the next due timer.
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_TIMER));
    DispatchMessage(&m);
    EXPECT_EQ(fired, (std::vector<UINT_PTR>{threadTimer}));
    EXPECT_EQ(win32ClockNow() - start, 50u);
    SetTimer(w, 1, 5, nullptr); // below the shortest interval
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.hwnd, w);
    EXPECT_EQ(win32ClockNow() - start, 60u) << "intervals below 10 ms are raised to 10 ms";
    KillTimer(nullptr, threadTimer);
    DestroyWindow(w);
    EXPECT_FALSE(KillTimer(w, 1)) << "a window's timers die with it";
}

// The hook is called again after calls that leave nothing to do (a look at the windows, a
// capture): the loop never waits for what only the hook could bring.
TEST_F(WindowTest, IdleHookDrivesALoopThatWouldWait) {
    HWND w = top("i", WS_POPUP);
    static HWND target;
    static int calls;
    target = w;
    calls = 0;
    win32SetIdleHook([](void*) {
        if (++calls == 3) PostMessage(target, WM_CLOSE, 0, 0);
    }, nullptr);
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_CLOSE));
    EXPECT_EQ(calls, 3);
    DispatchMessage(&m);
    EXPECT_FALSE(IsWindow(w));
}

} // namespace
