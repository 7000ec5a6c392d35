// The tables of the window manager: windows by handle, thread queues by thread id, and
// sending a message to a window procedure, directly on the owner's thread or through
// the owner's queue from another thread.
#include "window_manager.h"
#include "foreign_windows.h"

#include <algorithm>
#include <sys/syscall.h>
#include <unistd.h>

#include "handle_table.h"
#include "window_handles.h"

namespace user32 {

State& state() {
    static State* instance = [] {
        auto* s = new State;
        // The desktop: the root of every window tree, covering the screen.
        auto* desktop = new Window;
        desktop->style = WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        desktop->rect = desktop->client = RECT{0, 0, screenSize().cx, screenSize().cy};
        desktop->created = true;
        s->desktop = desktop;
        return s;
    }();
    return *instance;
}

namespace {

kernel32::HandleTable<Window*>& handles() {
    static auto* table = new kernel32::HandleTable<Window*>(kWindowHandleKind);
    return *table;
}

thread_local ThreadState* current = nullptr;

} // namespace

HWND addWindowHandle(Window* w) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return reinterpret_cast<HWND>(kernel32::pointerHandleOf(handles().add(w)));
}

void removeWindowHandle(HWND handle) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    handles().remove(kernel32::tableHandleOf(handle));
}

HWND desktopHandle() {
    static HWND handle = [] {
        Window* d = state().desktop;
        d->handle = addWindowHandle(d);
        return d->handle;
    }();
    return handle;
}

Window* findWindowQuiet(HWND handle) {
    if (!handle) return nullptr;
    desktopHandle();
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    Window** found = handles().find(kernel32::tableHandleOf(handle));
    return found && !(*found)->destroyed ? *found : nullptr;
}

Window* findWindow(HWND handle) {
    Window* w = findWindowQuiet(handle);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

ThreadState& currentThread() {
    if (current) return *current;
    auto t = std::make_unique<ThreadState>();
    t->id = DWORD(syscall(SYS_gettid));
    current = t.get();
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    s.threads.push_back(std::move(t));
    return *current;
}

ThreadState* threadById(DWORD id) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    for (auto& t : s.threads)
        if (t->id == id) return t.get();
    return nullptr;
}

// Frees a destroyed window once no procedure call runs on it any more.
static void releaseIfDone(Window* w) {
    if (!w->destroyed || w->busy > 0) return;
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    auto found = std::find_if(s.zombies.begin(), s.zombies.end(), [&](auto& z) { return z.get() == w; });
    if (found != s.zombies.end()) s.zombies.erase(found);
}

WindowHold::WindowHold(Window* window) : w(window) {
    if (w) ++w->busy;
}

WindowHold::~WindowHold() {
    if (!w) return;
    --w->busy;
    if (w->destroyed) releaseIfDone(w);
}

LRESULT callProcedure(Window* w, WNDPROC proc, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    ++w->busy;
    LRESULT result = proc(w->handle, message, wParam, lParam);
    --w->busy;
    if (w->destroyed) releaseIfDone(w);
    return result;
}

LRESULT sendTo(Window* w, UINT message, WPARAM wParam, LPARAM lParam) {
    ThreadState& me = currentThread();
    if (w->thread == &me || !w->thread) return callProcedure(w, w->proc, message, wParam, lParam);
    // Another thread's window: its loop runs the call; meanwhile this thread keeps
    // answering what is sent to it, so that two threads sending to each other go on.
    CrossThreadSend send{w->handle, message, wParam, lParam};
    send.sender = &me;
    ThreadState& owner = *w->thread;
    {
        std::lock_guard<std::mutex> guard(owner.lock);
        owner.incoming.push_back(&send);
    }
    wakeThread(owner);
    std::unique_lock<std::mutex> lock(me.lock);
    while (!send.done) {
        if (!me.incoming.empty()) {
            lock.unlock();
            runIncomingSends(me);
            lock.lock();
            continue;
        }
        me.wake.wait(lock);
    }
    return send.result;
}

void runIncomingSends(ThreadState& t) {
    for (;;) {
        CrossThreadSend* send;
        {
            std::lock_guard<std::mutex> guard(t.lock);
            if (t.incoming.empty()) return;
            send = t.incoming.front();
            t.incoming.pop_front();
        }
        if (send->deliver) {
            send->deliver(t, send);
            continue;
        }
        LRESULT result = 0;
        if (Window* w = findWindowQuiet(send->window)) {
            ++t.sendDepth;
            result = callProcedure(w, w->proc, send->message, send->wParam, send->lParam);
            --t.sendDepth;
        }
        ThreadState& sender = *send->sender;
        {
            std::lock_guard<std::mutex> guard(sender.lock);
            send->result = result;
            send->done = true;
        }
        wakeThread(sender);
    }
}

Window* topLevelOf(Window* w) {
    while (w && w->parent && w->parent->parent) w = w->parent;
    return w;
}

void collectDescendants(Window* w, std::vector<Window*>& out) {
    for (Window* c : w->children) {
        out.push_back(c);
        collectDescendants(c, out);
    }
}

bool isVisibleOnScreen(const Window* w) {
    for (; w; w = w->parent)
        if (!(w->style & WS_VISIBLE) || w->redrawOff) return false;
    return true;
}

bool isDescendant(const Window* ancestor, const Window* w) {
    for (w = w ? w->parent : nullptr; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

POINT clientOrigin(const Window* w) {
    POINT p{0, 0};
    for (; w; w = w->parent) {
        p.x += w->client.left;
        p.y += w->client.top;
    }
    return p;
}

RECT screenWindowRect(const Window* w) {
    POINT o = w->parent ? clientOrigin(w->parent) : POINT{0, 0};
    return RECT{w->rect.left + o.x, w->rect.top + o.y, w->rect.right + o.x, w->rect.bottom + o.y};
}

RECT screenClientRect(const Window* w) {
    POINT o = clientOrigin(w);
    return RECT{o.x, o.y, o.x + (w->client.right - w->client.left), o.y + (w->client.bottom - w->client.top)};
}

void copyText(const std::string& text, LPSTR buffer, int size, int* copied) {
    int n = 0;
    if (buffer && size > 0) {
        n = std::min<int>(int(text.size()), size - 1);
        std::copy_n(text.data(), n, buffer);
        buffer[n] = 0;
    }
    if (copied) *copied = n;
}

} // namespace user32

using namespace user32;

DWORD WINAPI GetCurrentThreadId(void) { return currentThread().id; }

DWORD WINAPI GetWindowThreadProcessId(HWND window, LPDWORD processId) {
    if (const auto other = foreignWindow(window)) {
        if (processId) *processId = other->process;
        return other->thread;
    }
    Window* w = findWindow(window);
    if (!w) return 0;
    if (processId) *processId = DWORD(getpid());
    return w->thread ? w->thread->id : 0;
}

HWND WINAPI GetDesktopWindow(void) { return desktopHandle(); }
