// SetTimer and KillTimer: timers belong to the thread that sets them; a window's timers
// are named by (window, id), thread timers get an id of their own. Intervals below 10 ms
// are raised to 10 ms, as USER does.
#include "timers.h"

#include <algorithm>

#include "input_state.h"

namespace user32 {
namespace {

constexpr UINT kShortestInterval = 10;
UINT_PTR nextThreadTimerId = 0x7FFF;

bool isDue(const Timer& timer, DWORD now) { return LONG(now - timer.due) >= 0; }

} // namespace

bool dueTimerMessage(ThreadState& t, HWND filter, UINT remove, MSG* out) {
    DWORD now = clockNow();
    std::lock_guard<std::mutex> guard(t.lock);
    Timer* best = nullptr;
    for (Timer& timer : t.timers) {
        if (!isDue(timer, now)) continue;
        if (filter && filter != reinterpret_cast<HWND>(-1) && timer.window != filter && !IsChild(filter, timer.window))
            continue;
        if (filter == reinterpret_cast<HWND>(-1) && timer.window) continue;
        if (!best || LONG(timer.due - best->due) < 0) best = &timer;
    }
    if (!best) return false;
    *out = MSG{best->window, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), now, inputState().cursor};
    if (remove & PM_REMOVE) best->due = now + best->interval;
    return true;
}

bool anyTimerDue(ThreadState& t) {
    DWORD now = clockNow();
    std::lock_guard<std::mutex> guard(t.lock);
    return std::any_of(t.timers.begin(), t.timers.end(), [&](const Timer& timer) { return isDue(timer, now); });
}

bool nextTimerDue(ThreadState& t, DWORD* when) {
    std::lock_guard<std::mutex> guard(t.lock);
    if (t.timers.empty()) return false;
    DWORD now = clockNow();
    DWORD best = t.timers.front().due;
    for (const Timer& timer : t.timers)
        if (LONG(timer.due - best) < 0) best = timer.due;
    *when = LONG(best - now) < 0 ? now : best;
    return true;
}

void killWindowTimers(Window* w) {
    if (!w->thread) return;
    ThreadState& t = *w->thread;
    std::lock_guard<std::mutex> guard(t.lock);
    t.timers.erase(std::remove_if(t.timers.begin(), t.timers.end(), [&](const Timer& timer) { return timer.window == w->handle; }),
                   t.timers.end());
}

} // namespace user32

using namespace user32;

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    ThreadState* t = &currentThread();
    if (window) {
        Window* w = findWindow(window);
        if (!w) return 0;
        if (w->thread != t) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
    }
    elapse = std::max(elapse, kShortestInterval);
    std::lock_guard<std::mutex> guard(t->lock);
    if (!window) {
        // A thread timer: SetTimer(NULL, id) with the id of a live thread timer resets it.
        auto same = std::find_if(t->timers.begin(), t->timers.end(), [&](const Timer& x) { return !x.window && x.id == id; });
        if (id == 0 || same == t->timers.end()) {
            do id = ++nextThreadTimerId; while (std::any_of(t->timers.begin(), t->timers.end(), [&](const Timer& x) { return !x.window && x.id == id; }));
        }
    }
    DWORD due = clockNow() + elapse;
    for (Timer& timer : t->timers)
        if (timer.window == window && timer.id == id) {
            timer.interval = elapse;
            timer.due = due;
            timer.proc = proc;
            return window ? (id ? id : 1) : id;
        }
    t->timers.push_back(Timer{window, id, elapse, due, proc});
    return window ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
    ThreadState& t = currentThread();
    std::lock_guard<std::mutex> guard(t.lock);
    auto found = std::find_if(t.timers.begin(), t.timers.end(), [&](const Timer& x) { return x.window == window && x.id == id; });
    if (found == t.timers.end()) return FALSE;
    t.timers.erase(found);
    return TRUE;
}
