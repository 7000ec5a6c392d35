// The presenter's attachment point: the hooks a presenter gave, and the marks the window
// layer leaves for it (which top-level surfaces were drawn on since it last looked).
#include "display_port.h"

#include "win32/user_display.h"

#include <cstdint>
#include <cstdlib>
#include <sys/eventfd.h>
#include <unistd.h>

namespace user32 {
namespace {

// A presenter's table of calls, for the thread that gave it.
template <class Calls>
struct Given {
    Calls calls{};
    void* context = nullptr;
    DWORD thread = 0;
    bool on = false;
};
Given<Win32DisplayHooks> attached;
Given<Win32InputSender> sender;
std::atomic<unsigned> foregroundRequests{0};

} // namespace

bool displayAttached() { return attached.on; }

void wakeThread(ThreadState& t) {
    t.wake.notify_all();
    const int fd = t.displayWake.load();
    if (fd < 0) return;
    const uint64_t one = 1;
    // A full counter (never in practice) is already a wake-up: the result does not matter.
    [[maybe_unused]] ssize_t written = ::write(fd, &one, sizeof one);
}

void clearDisplayWake(ThreadState& t) {
    const int fd = t.displayWake.load();
    uint64_t count = 0;
    if (fd >= 0) [[maybe_unused]] ssize_t read = ::read(fd, &count, sizeof count);
}

bool displayWait(DWORD milliseconds) {
    if (!attached.on || attached.thread != GetCurrentThreadId() || !attached.calls.wait) return false;
    attached.calls.wait(attached.context, milliseconds);
    return true;
}

void displayShow() {
    if (attached.on && attached.thread == GetCurrentThreadId() && attached.calls.show) attached.calls.show(attached.context);
}

void noteSurfaceDrawn(Window* top, const RECT& part) {
    if (!top || part.right <= part.left || part.bottom <= part.top) return;
    if (!top->drawnParts) top->drawnParts = cairo_region_create();
    const cairo_rectangle_int_t r{part.left, part.top, part.right - part.left, part.bottom - part.top};
    cairo_region_union_rectangle(top->drawnParts, &r);
}

void noteForegroundRequest() { ++foregroundRequests; }

void displayClipboardChanged(const std::string& text) {
    if (attached.on && attached.calls.clipboardChanged)
        attached.calls.clipboardChanged(attached.context, text.data(), text.size());
}

bool displayClipboardText(std::string& text) {
    if (!attached.on || !attached.calls.clipboardText) return false;
    char* data = nullptr;
    size_t size = 0;
    if (!attached.calls.clipboardText(attached.context, &data, &size)) return false;
    text.assign(data, size);
    free(data);
    return true;
}

} // namespace user32

using namespace user32;

void win32AttachDisplay(const Win32DisplayHooks* hooks, void* context) {
    ThreadState& t = currentThread();
    if (hooks && t.displayWake.load() < 0) t.displayWake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    attached.on = hooks != nullptr;
    attached.calls = hooks ? *hooks : Win32DisplayHooks{};
    attached.context = context;
    attached.thread = GetCurrentThreadId();
}

bool win32DisplayAttached() { return attached.on; }

void win32SetInputSender(const Win32InputSender* calls, void* context) {
    sender = calls ? Given<Win32InputSender>{*calls, context, GetCurrentThreadId(), true} : Given<Win32InputSender>{};
}

const Win32InputSender* win32InputSender(void** context) {
    if (!sender.on || sender.thread != GetCurrentThreadId()) return nullptr;
    *context = sender.context;
    return &sender.calls;
}

int win32DisplayWakeDescriptor() { return currentThread().displayWake.load(); }

unsigned win32ForegroundRequests() { return foregroundRequests.load(); }

cairo_surface_t* win32WindowSurface(HWND topLevel, cairo_region_t* drawn) {
    Window* w = findWindowQuiet(topLevel);
    if (!w || !isTopLevel(w)) return nullptr;
    ensureSurface(w);
    if (w->drawnParts) {
        if (drawn) cairo_region_union(drawn, w->drawnParts);
        cairo_region_destroy(w->drawnParts);
        w->drawnParts = nullptr;
    }
    return surfaceHasPixels(w->surface) ? w->surface : nullptr;
}
