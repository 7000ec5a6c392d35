// What the window classes keep per thread: the message being handled (for Default) and
// the window being created (bound to its handle by the first message it receives).
#pragma once

#include "afxwin.h"
#include "win32/user_hooks.h"

#include <functional>

namespace mfc {

struct WindowThreadState {
    MSG lastSentMsg = {};
    CWnd* windowInCreation = nullptr;
    HWND lockoutNotifyWindow = nullptr;  // the window whose UpdateData is running
    HHOOK creationHook = nullptr;        // binds windowInCreation when its window is made
};

WindowThreadState& windowThreadState();

// Binds pWnd to hWnd and puts our window procedure in front of the window's own.
void subclassNow(CWnd* pWnd, HWND hWnd);

// Runs `make`, which creates pWnd's window (CreateWindowEx, WM_MDICREATE): the window is
// bound to pWnd before its first message. NULL when it failed (PostNcDestroy has run).
HWND createBound(CWnd* pWnd, const std::function<HWND()>& make);

// Installs the thread's creation hook, which binds windowInCreation to the next window
// the thread makes, before that window's first message.
void ensureCreationHook();

} // namespace mfc
