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

} // namespace user32
