// The console fallback of the trace channel: opened on the first console write, kept
// until unload; when it cannot be opened the process is told once and traces go nowhere.
#include <cstring>

#include "tracer_state.h"

namespace tracer {
namespace {

// 0: not opened yet; kConsoleFailed: allocation failed, never retried; else the handle.
HANDLE console = nullptr;
HANDLE const kConsoleFailed = reinterpret_cast<HANDLE>(1);

constexpr SHORT kConsoleLines = 500;

// Allocates the console and sizes its buffer to 500 lines, as a viewer of long traces needs.
void openConsole() {
    if (!AllocConsole()) {
        MessageBox(GetActiveWindow(), "Err: Can't alloc debug console", "", MB_OK);
        console = kConsoleFailed;
        return;
    }
    console = GetStdHandle(STD_OUTPUT_HANDLE);
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(console, &info)) {
        info.dwSize.Y = kConsoleLines;
        SetConsoleScreenBufferSize(console, info.dwSize);
    }
}

} // namespace

void writeConsole(const char* text) {
    if (!enabled) return;
    if (console == nullptr) openConsole();
    if (console == kConsoleFailed || console == nullptr) return;
    DWORD written = 0;
    WriteConsole(console, text, DWORD(std::strlen(text)), &written, nullptr);
}

void closeConsole() {
    if (console != nullptr && console != kConsoleFailed) FreeConsole();
    console = nullptr;
}

} // namespace tracer
