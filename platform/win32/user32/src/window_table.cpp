// The tables of the window manager: windows by handle, thread queues by thread id, and
// sending a message to a window procedure, directly on the owner's thread or through
// the owner's queue from another thread.
#include "window_manager.h"
#include "foreign_windows.h"

#include <algorithm>
#include <array>
#include <atomic>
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

// Every message looks its window up, often several times, and nearly always one of a few
// windows: each thread keeps its last finds, so that a find need not take the table's lock.
// A handle leaving the table moves `removals` (under the lock, before the window can be
// freed), and a thread's kept finds count only while the number they were made at holds:
// a destroyed window, or a handle whose slot was given again, is never found through them.
std::atomic<uint64_t> removals{0};

struct KeptFinds {
    struct Find {
        HWND handle = nullptr;
        Window* window = nullptr;
    };
    uint64_t removals = ~uint64_t(0);  // none kept yet
    std::array<Find, 4> finds{};       // by the handle's slot number
};
thread_local KeptFinds kept;

KeptFinds::Find& keptSlot(KeptFinds& k, HWND handle) {
    return k.finds[(kernel32::tableHandleOf(handle) >> 2) & (k.finds.size() - 1)];
}

} // namespace

HWND addWindowHandle(Window* w) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    return reinterpret_cast<HWND>(kernel32::pointerHandleOf(handles().add(w)));
}

void removeWindowHandle(HWND handle) {
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    if (handles().remove(kernel32::tableHandleOf(handle))) removals.fetch_add(1, std::memory_order_release);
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
    KeptFinds& k = kept;
    KeptFinds::Find& slot = keptSlot(k, handle);
    if (slot.handle == handle && k.removals == removals.load(std::memory_order_acquire)) return slot.window;
    desktopHandle();
    State& s = state();
    std::lock_guard<std::mutex> guard(s.lock);
    Window** found = handles().find(kernel32::tableHandleOf(handle));
    Window* w = found && !(*found)->destroyed ? *found : nullptr;
    // Under the lock no handle leaves the table: the find holds at this number.
    const uint64_t now = removals.load(std::memory_order_relaxed);
    if (k.removals != now) {
        k.finds = {};
        k.removals = now;
    }
    if (w) slot = {handle, w};
    return w;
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
