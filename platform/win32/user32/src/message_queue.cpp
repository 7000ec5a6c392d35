// The message queue of each thread, and the order in which a loop receives messages:
// messages sent from other threads, then posted messages, then input, then WM_QUIT, then
// WM_PAINT for windows with something to paint, then WM_TIMER for due timers. Paint and
// timer messages are not stored: they are made when nothing else is waiting, so there is
// never more than one of each per window or timer.
#include "window_manager.h"

#include <algorithm>
#include <chrono>

#include "broadcast_datagram.h"
#include "broadcast_peers.h"
#include "display_port.h"
#include "input_state.h"
#include "script_player.h"
#include "timers.h"
#include "window_handles.h"

namespace user32 {
namespace {

struct IdleHook {
    Win32IdleHook hook = nullptr;
    void* context = nullptr;
};
thread_local IdleHook idle;

// Whether `message` for `window` passes the filters of GetMessage and PeekMessage.
// A window filter takes the window's children too; (HWND)-1 takes thread messages only.
bool passes(const MSG& m, HWND filter, UINT min, UINT max) {
    if (filter == reinterpret_cast<HWND>(-1)) {
        if (m.hwnd) return false;
    } else if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) {
        return false;
    }
    if (min == 0 && max == 0) return true;
    if (min > max) return m.message >= min || m.message <= max;
    return m.message >= min && m.message <= max;
}

bool rangeHas(UINT message, UINT min, UINT max) {
    if (min == 0 && max == 0) return true;
    return min <= max ? message >= min && message <= max : message >= min || message <= max;
}

MSG makeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{window, message, wParam, lParam, clockNow(), inputState().cursor};
    return m;
}

bool takeFrom(std::deque<MSG>& queue, MSG* out, HWND filter, UINT min, UINT max, UINT remove) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!passes(*it, filter, min, max)) continue;
        *out = *it;
        if (remove & PM_REMOVE) queue.erase(it);
        return true;
    }
    return false;
}

bool takeInput(ThreadState& t, MSG* out, HWND filter, UINT min, UINT max, UINT remove) {
    std::deque<InputMessage>& queue = t.input;
    for (auto it = queue.begin(); it != queue.end();) {
        MSG m = it->msg;
        if (it->toFocus && !addressToFocus(it->msg, t, m)) {
            it = queue.erase(it);
            continue;
        }
        if (!passes(m, filter, min, max)) {
            ++it;
            continue;
        }
        *out = m;
        if (remove & PM_REMOVE) {
            if (it->keys) std::copy(it->keys->begin(), it->keys->end(), inputState().keys);
            queue.erase(it);
        }
        return true;
    }
    return false;
}

bool fetch(ThreadState& t, MSG* out, HWND filter, UINT min, UINT max, UINT remove) {
    runIncomingSends(t);
    {
        std::lock_guard<std::mutex> guard(t.lock);
        if (takeFrom(t.posted, out, filter, min, max, remove)) return true;
        if (takeInput(t, out, filter, min, max, remove)) return true;
        if (t.quitPosted) {
            *out = makeMessage(nullptr, WM_QUIT, WPARAM(t.quitCode), 0);
            if (remove & PM_REMOVE) t.quitPosted = false;
            return true;
        }
    }
    if (rangeHas(WM_PAINT, min, max)) {
        if (Window* w = nextWindowToPaint(t, filter == reinterpret_cast<HWND>(-1) ? nullptr : filter)) {
            *out = makeMessage(w->handle, WM_PAINT, 0, 0);
            return true;
        }
    }
    if (rangeHas(WM_TIMER, min, max) && dueTimerMessage(t, filter, remove, out)) return true;
    return false;
}

bool hasOtherWork(ThreadState& t) {
    std::lock_guard<std::mutex> guard(t.lock);
    return !t.posted.empty() || !t.input.empty() || !t.incoming.empty() || t.quitPosted;
}

} // namespace

bool idleHookSet() { return idle.hook != nullptr; }

void exchangeIdleHook(Win32IdleHook& hook, void*& context) {
    std::swap(idle.hook, hook);
    std::swap(idle.context, context);
}

void waitBrieflyForInput(DWORD milliseconds) {
    letHeldMouseGo();
    ThreadState& t = currentThread();
    if (displayWait(milliseconds)) return;
    std::unique_lock<std::mutex> lock(t.lock);
    if (!t.posted.empty() || !t.input.empty() || !t.incoming.empty() || t.quitPosted) return;
    t.wake.wait_for(lock, std::chrono::milliseconds(milliseconds));
}

bool runIdleHook() {
    letHeldMouseGo();
    if (!idle.hook) return false;
    idle.hook(idle.context);
    return true;
}

// Waits until something may have arrived: the idle hook first, then (manual clock) a
// jump to the next timer, else a real wait that a post, a send or a due timer ends.
// The idle hook stands in for a person at a display: a call of it that left nothing to do
// (it only looked, or captured a picture) is followed by another, never by a wait that
// nothing would end.
void waitForWork(ThreadState& t) {
    letHeldMouseGo();
    // A test script plays from the first thread with windows that waits for input.
    if (!idle.hook && t.windows.load() > 0) startScriptFromSettings();
    if (idle.hook) {
        idle.hook(idle.context);
        if (hasOtherWork(t) || anyPaintPending(t) || anyTimerDue(t)) return;
    }
    DWORD next;
    bool hasTimer = nextTimerDue(t, &next);
    if (clockIsManual() && hasTimer) {
        clockSkipTo(next);
        return;
    }
    if (idle.hook && !hasTimer) return;
    // A presenter waits for a person's input, a post or send from another thread (its wait
    // polls the thread's wake descriptor) or the next timer: an idle program sleeps.
    clearDisplayWake(t);
    if (!hasOtherWork(t)) {
        const DWORD wait = hasTimer ? DWORD(std::max<LONG>(0, LONG(next - clockNow()))) : INFINITE;
        if (displayWait(wait)) return;
    }
    std::unique_lock<std::mutex> lock(t.lock);
    if (!t.posted.empty() || !t.input.empty() || !t.incoming.empty() || t.quitPosted) return;
    if (hasTimer && !clockIsManual()) {
        LONG wait = LONG(next - clockNow());
        if (wait > 0) t.wake.wait_for(lock, std::chrono::milliseconds(wait));
    } else {
        t.wake.wait(lock);
    }
}

void postTo(ThreadState& t, const MSG& m) {
    {
        std::lock_guard<std::mutex> guard(t.lock);
        t.posted.push_back(m);
    }
    wakeThread(t);
}

void postInput(Window* w, UINT message, WPARAM wParam, LPARAM lParam, bool toFocus) {
    ThreadState& t = w->thread ? *w->thread : currentThread();
    auto keys = std::make_shared<std::array<BYTE, 256>>();
    std::copy(std::begin(inputState().asyncKeys), std::end(inputState().asyncKeys), keys->begin());
    {
        std::lock_guard<std::mutex> guard(t.lock);
        t.input.push_back(InputMessage{makeMessage(w->handle, message, wParam, lParam), std::move(keys), toFocus});
    }
    wakeThread(t);
}

} // namespace user32

using namespace user32;

Win32IdleHook win32SetIdleHook(Win32IdleHook hook, void* context) {
    Win32IdleHook old = idle.hook;
    idle = IdleHook{hook, context};
    return old;
}

BOOL WINAPI PeekMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    ThreadState& t = currentThread();
    MSG m;
    if (!fetch(t, &m, window, filterMin, filterMax, remove)) {
        // Input a person gave that the presenter has not handed over yet.
        if (!displayWait(0) || !fetch(t, &m, window, filterMin, filterMax, remove)) return FALSE;
    }
    if (msg) *msg = m;
    if (remove & PM_REMOVE) t.last = m;
    return TRUE;
}

BOOL WINAPI GetMessage(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    if (window && window != reinterpret_cast<HWND>(-1) && !findWindow(window)) return -1;
    ThreadState& t = currentThread();
    while (!fetch(t, msg, window, filterMin, filterMax, PM_REMOVE)) waitForWork(t);
    t.last = *msg;
    return msg->message != WM_QUIT;
}

BOOL WINAPI WaitMessage(void) {
    ThreadState& t = currentThread();
    MSG m;
    if (!fetch(t, &m, nullptr, 0, 0, PM_NOREMOVE)) waitForWork(t);
    return TRUE;
}

BOOL WINAPI PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        std::vector<HWND> tops;
        for (Window* w : state().desktop->children) tops.push_back(w->handle);
        for (HWND h : tops) PostMessage(h, message, wParam, lParam);
        broadcastToPeers(BroadcastKind::Post, message, wParam, lParam, 0);
        return TRUE;
    }
    if (!window) return PostThreadMessage(GetCurrentThreadId(), message, wParam, lParam);
    Window* w = findWindow(window);
    if (!w) return FALSE;
    postTo(w->thread ? *w->thread : currentThread(), makeMessage(window, message, wParam, lParam));
    return TRUE;
}

BOOL WINAPI PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    ThreadState* t = threadId == GetCurrentThreadId() ? &currentThread() : threadById(threadId);
    if (!t) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    postTo(*t, makeMessage(nullptr, message, wParam, lParam));
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode) {
    ThreadState& t = currentThread();
    {
        std::lock_guard<std::mutex> guard(t.lock);
        t.quitPosted = true;
        t.quitCode = exitCode;
    }
    wakeThread(t);
}

namespace {

// Sends to this process's top-level windows, then (a registered message) to those of the
// other processes: `kind` says whether their handling is waited for, at most `timeout`.
void sendToAllTopLevel(UINT message, WPARAM wParam, LPARAM lParam, BroadcastKind kind, DWORD timeout) {
    std::vector<HWND> tops;
    for (Window* w : state().desktop->children) tops.push_back(w->handle);
    for (HWND h : tops)
        if (Window* w = findWindowQuiet(h)) sendTo(w, message, wParam, lParam);
    broadcastToPeers(kind, message, wParam, lParam, timeout);
}

} // namespace

LRESULT WINAPI SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        sendToAllTopLevel(message, wParam, lParam, BroadcastKind::Send, kBroadcastSendTimeout);
        return 1;
    }
    Window* w = findWindow(window);
    return w ? sendTo(w, message, wParam, lParam) : 0;
}

LRESULT WINAPI SendMessageTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT, UINT timeout,
                                  DWORD_PTR* result) {
    if (window == HWND_BROADCAST) {
        sendToAllTopLevel(message, wParam, lParam, BroadcastKind::Send, timeout);
        if (result) *result = 1;
        return 1;
    }
    if (!findWindow(window)) return 0;
    LRESULT r = SendMessage(window, message, wParam, lParam);
    if (result) *result = DWORD_PTR(r);
    return 1;
}

BOOL WINAPI SendNotifyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        sendToAllTopLevel(message, wParam, lParam, BroadcastKind::Notify, 0);
        return TRUE;
    }
    Window* w = findWindow(window);
    if (!w) return FALSE;
    if (w->thread == &currentThread()) sendTo(w, message, wParam, lParam);
    else PostMessage(window, message, wParam, lParam);
    return TRUE;
}

BOOL WINAPI InSendMessage(void) { return currentThread().sendDepth > 0; }

LRESULT WINAPI DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, clockNow());
        return 0;
    }
    if (!msg->hwnd) return 0;
    Window* w = findWindow(msg->hwnd);
    if (!w) return 0;
    if (w->thread != &currentThread()) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    return callProcedure(w, w->proc, msg->message, msg->wParam, msg->lParam);
}

UINT WINAPI RegisterWindowMessage(LPCSTR name) {
    if (!name || !*name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const UINT number = GlobalAddAtom(name);
    rememberRegisteredMessage(number);
    return number;
}

DWORD WINAPI GetQueueStatus(UINT flags) {
    ThreadState& t = currentThread();
    DWORD status = 0;
    {
        std::lock_guard<std::mutex> guard(t.lock);
        if (!t.posted.empty()) status |= QS_POSTMESSAGE;
        if (!t.incoming.empty()) status |= QS_SENDMESSAGE;
        for (const InputMessage& input : t.input) {
            const MSG& m = input.msg;
            if (m.message >= WM_KEYFIRST && m.message <= WM_KEYLAST) status |= QS_KEY;
            else if (m.message == WM_MOUSEMOVE || m.message == WM_NCMOUSEMOVE) status |= QS_MOUSEMOVE;
            else status |= QS_MOUSEBUTTON;
        }
    }
    if (anyPaintPending(t)) status |= QS_PAINT;
    if (anyTimerDue(t)) status |= QS_TIMER;
    status &= flags;
    return MAKELONG(status, status);
}

BOOL WINAPI GetInputState(void) { return (GetQueueStatus(QS_INPUT) & 0xFFFF) != 0; }

DWORD WINAPI GetMessagePos(void) {
    const MSG& m = currentThread().last;
    return DWORD(MAKELONG(WORD(SHORT(m.pt.x)), WORD(SHORT(m.pt.y))));
}

LONG WINAPI GetMessageTime(void) { return LONG(currentThread().last.time); }
