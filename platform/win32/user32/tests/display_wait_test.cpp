// The wait of a thread with a display attached: with nothing to do it sleeps in the
// presenter's wait without a limit until a post from another thread wakes it, and with a
// timer it sleeps until that timer, which still fires. A stand-in presenter records each
// wait's limit and sleeps on the thread's wake descriptor for it, as a presenter sleeps on
// its connection and that descriptor.
#include "window_fixture.h"

#include "win32/user_display.h"

#include <poll.h>

#include <atomic>
#include <thread>

using namespace testwin;

namespace {

struct StandInDisplay {
    std::vector<DWORD> limits;  // each wait's limit, in order
    std::atomic<bool> asleep{false};
    void (*onWait)(StandInDisplay&) = nullptr; // called at each wait before the sleep

    static bool wait(void* context, DWORD milliseconds) {
        auto& self = *static_cast<StandInDisplay*>(context);
        self.limits.push_back(milliseconds);
        if (self.onWait) self.onWait(self);
        pollfd p{win32DisplayWakeDescriptor(), POLLIN, 0};
        self.asleep = true;
        poll(&p, 1, milliseconds == INFINITE ? -1 : int(milliseconds));
        self.asleep = false;
        return false;
    }
};

class DisplayWaitTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        win32UseManualClock(false); // the waits' limits are real times here
        win32AttachDisplay(&hooks, &display);
    }
    void TearDown() override {
        win32AttachDisplay(nullptr, nullptr);
        WindowTest::TearDown();
    }
    StandInDisplay display;
    Win32DisplayHooks hooks{StandInDisplay::wait, nullptr, nullptr, nullptr};
};

TEST_F(DisplayWaitTest, WithNothingToDoTheThreadSleepsUntilAPostFromAnotherThread) {
    HWND w = top("idle", WS_POPUP);
    // The other thread posts once the thread is asleep: a wait that came back on its own
    // before would show as a second wait.
    std::thread poster([&] {
        while (!display.asleep) std::this_thread::yield();
        PostMessage(w, WM_USER + 7, 0, 0);
    });
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    poster.join();
    EXPECT_EQ(m.message, UINT(WM_USER + 7));
    EXPECT_EQ(display.limits, std::vector<DWORD>{INFINITE}) << "one wait, with no limit";
}

TEST_F(DisplayWaitTest, ATimerLimitsTheSleepToItsTimeAndStillFires) {
    HWND w = top("timer", WS_POPUP);
    // A far timer: the wait's limit is its time, not a short poll; a post from this thread
    // at the first wait ends the sleep.
    SetTimer(w, 1, 10000, nullptr);
    display.onWait = [](StandInDisplay& d) {
        if (d.limits.size() == 1) PostMessage(nullptr, WM_USER + 8, 0, 0);
    };
    MSG m;
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_USER + 8));
    ASSERT_EQ(display.limits.size(), 1u);
    EXPECT_GT(display.limits[0], 5000u);
    EXPECT_LE(display.limits[0], 10000u);
    KillTimer(w, 1);

    // A near timer fires through the sleeps, none longer than its time.
    display.onWait = nullptr;
    display.limits.clear();
    SetTimer(w, 2, 30, nullptr);
    ASSERT_TRUE(GetMessage(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, UINT(WM_TIMER));
    EXPECT_EQ(m.wParam, 2u);
    ASSERT_FALSE(display.limits.empty());
    for (DWORD limit : display.limits) EXPECT_LE(limit, 30u);
    KillTimer(w, 2);
}

} // namespace
