// The process's console: allocated on demand, written to standard error.
#include "kernel_objects.h"

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <unistd.h>

namespace kernel32 {
namespace {

// The visible window of a console is 80 x 25 characters; the buffer behind it starts
// with the classic 300 lines.
constexpr SHORT kWindowWidth = 80;
constexpr SHORT kWindowHeight = 25;
constexpr COORD kInitialBufferSize = {80, 300};
constexpr WORD kDefaultAttributes = 0x0007; // light grey on black
constexpr DWORD kConsoleAccess = 0xC0000000; // read and write

class ConsoleInput : public KernelObject {};

// The screen buffer that the output and error handles share.
class ScreenBuffer : public KernelObject {
public:
    std::mutex lock;
    COORD size = kInitialBufferSize;
    COORD cursor = {0, 0};

    // Moves the cursor over `text` as the console would print it: wrapping at the
    // buffer's width and scrolling at its last line.
    void advance(std::string_view text) {
        for (char c : text) {
            switch (c) {
            case '\n': cursor.X = 0; ++cursor.Y; break;
            case '\r': cursor.X = 0; break;
            case '\b': if (cursor.X > 0) --cursor.X; break;
            case '\t': cursor.X = SHORT((cursor.X / 8 + 1) * 8); break;
            case '\a': break;
            default: ++cursor.X; break;
            }
            if (cursor.X >= size.X) {
                cursor.X = 0;
                ++cursor.Y;
            }
            if (cursor.Y >= size.Y) cursor.Y = SHORT(size.Y - 1);
        }
    }
};

struct Console {
    std::mutex lock;
    bool allocated = false;
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE error = nullptr;
};

Console& console() {
    static Console* instance = new Console;
    return *instance;
}

// Writes all of `text` to standard error, through interruptions and short writes.
bool writeAll(const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

} // namespace
} // namespace kernel32

using namespace kernel32;

BOOL WINAPI AllocConsole(void) {
    Console& c = console();
    std::lock_guard<std::mutex> guard(c.lock);
    if (c.allocated) {
        SetLastError(ERROR_ACCESS_DENIED); // a process has at most one console
        return FALSE;
    }
    auto screen = std::make_shared<ScreenBuffer>();
    HANDLE input = addHandle(std::make_shared<ConsoleInput>(), kConsoleAccess);
    HANDLE output = input ? addHandle(screen, kConsoleAccess) : nullptr;
    HANDLE error = output ? addHandle(screen, kConsoleAccess) : nullptr;
    if (!error) {
        for (HANDLE h : {input, output})
            if (h) CloseHandle(h);
        return FALSE;
    }
    c.allocated = true;
    c.input = input;
    c.output = output;
    c.error = error;
    return TRUE;
}

BOOL WINAPI FreeConsole(void) {
    Console& c = console();
    std::lock_guard<std::mutex> guard(c.lock);
    if (!c.allocated) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The program may have closed some of the handles itself; the rest go now.
    for (HANDLE h : {c.input, c.output, c.error}) CloseHandle(h);
    c.allocated = false;
    c.input = c.output = c.error = nullptr;
    return TRUE;
}

HANDLE WINAPI GetStdHandle(DWORD which) {
    Console& c = console();
    std::lock_guard<std::mutex> guard(c.lock);
    switch (which) {
    case STD_INPUT_HANDLE: return c.input;
    case STD_OUTPUT_HANDLE: return c.output;
    case STD_ERROR_HANDLE: return c.error;
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_HANDLE_VALUE;
}

BOOL WINAPI WriteConsole(HANDLE handle, const void* buffer, DWORD chars, LPDWORD written, LPVOID) {
    std::shared_ptr<ScreenBuffer> screen = findObject<ScreenBuffer>(handle);
    if (!screen) return FALSE;
    if (!buffer && chars) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string_view text(static_cast<const char*>(buffer), chars);
    std::lock_guard<std::mutex> guard(screen->lock);
    if (!writeAll(win32AnsiToUtf8(text))) {
        SetLastError(ERROR_WRITE_FAULT);
        return FALSE;
    }
    screen->advance(text);
    if (written) *written = chars;
    return TRUE;
}

BOOL WINAPI GetConsoleScreenBufferInfo(HANDLE handle, PCONSOLE_SCREEN_BUFFER_INFO info) {
    std::shared_ptr<ScreenBuffer> screen = findObject<ScreenBuffer>(handle);
    if (!screen) return FALSE;
    if (!info) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(screen->lock);
    info->dwSize = screen->size;
    info->dwCursorPosition = screen->cursor;
    info->wAttributes = kDefaultAttributes;
    // The window shows the last lines written, the cursor's line at its bottom.
    SHORT top = SHORT(std::max(0, screen->cursor.Y - (kWindowHeight - 1)));
    info->srWindow = {0, top, SHORT(kWindowWidth - 1), SHORT(top + kWindowHeight - 1)};
    info->dwMaximumWindowSize = {kWindowWidth, kWindowHeight};
    return TRUE;
}

BOOL WINAPI SetConsoleScreenBufferSize(HANDLE handle, COORD size) {
    std::shared_ptr<ScreenBuffer> screen = findObject<ScreenBuffer>(handle);
    if (!screen) return FALSE;
    // The buffer cannot be smaller than the window that shows it.
    if (size.X < kWindowWidth || size.Y < kWindowHeight) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(screen->lock);
    screen->size = size;
    screen->cursor.X = std::min(screen->cursor.X, SHORT(size.X - 1));
    screen->cursor.Y = std::min(screen->cursor.Y, SHORT(size.Y - 1));
    return TRUE;
}
