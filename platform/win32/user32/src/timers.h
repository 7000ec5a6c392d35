// Timers of a thread, made into WM_TIMER messages by the queue.
#pragma once

#include "window_manager.h"

namespace user32 {

// The WM_TIMER of the earliest due timer that passes the window filter; with PM_REMOVE
// the timer starts its next interval.
bool dueTimerMessage(ThreadState& t, HWND filter, UINT remove, MSG* out);
bool anyTimerDue(ThreadState& t);
bool nextTimerDue(ThreadState& t, DWORD* when);
void waitForWork(ThreadState& t);
// Whether a test's idle hook drives this thread's loops.
bool idleHookSet();
// Puts this hook and context in place of the thread's idle hook and gives back the old pair.
void exchangeIdleHook(Win32IdleHook& hook, void*& context);
// Waits at most this long for input, a post or a send (the presenter's wait when it is
// attached): an idle hook that has nothing to do yet rests here instead of spinning.
void waitBrieflyForInput(DWORD milliseconds);

} // namespace user32
