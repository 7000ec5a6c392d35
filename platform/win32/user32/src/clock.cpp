// The clock of timers, message times and double clicks. It follows the monotonic clock
// unless a test switches it to manual, where it moves only by win32AdvanceClock and by a
// message loop that would otherwise wait for the next timer.
#include "window_manager.h"

#include <atomic>
#include <chrono>

namespace user32 {
namespace {

std::atomic<bool> manual{false};
std::atomic<DWORD> manualNow{0};

DWORD monotonicMilliseconds() {
    using namespace std::chrono;
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

DWORD clockNow() { return manual ? manualNow.load() : monotonicMilliseconds(); }
bool clockIsManual() { return manual; }

void clockSkipTo(DWORD time) {
    // Times wrap like GetTickCount: "later" is a positive signed difference.
    if (manual && LONG(time - manualNow.load()) > 0) manualNow = time;
}

} // namespace user32

void win32UseManualClock(bool on) {
    if (on && !user32::manual) user32::manualNow = user32::monotonicMilliseconds();
    user32::manual = on;
}

void win32AdvanceClock(DWORD milliseconds) { user32::manualNow += milliseconds; }

DWORD win32ClockNow() { return user32::clockNow(); }
