// The console fallback of the trace channel: opened on the first console write, kept
// until unload; when it cannot be opened the process is told once and traces go nowhere.
#include <cstring>

#include "tracer_state.h"

namespace tracer {
namespace {

// The console's output handle once opened; `consoleFailed` once allocating it failed,
// after which it is never tried again in this process.
HANDLE console = nullptr;
bool consoleFailed = false;

constexpr SHORT kConsoleLines = 500;

// Allocates the console and sizes its buffer to 500 lines, as a viewer of long traces needs.
void openConsole() {
    if (!AllocConsole()) {
        MessageBox(GetActiveWindow(), "Err: Can't alloc debug console", "", MB_OK);
        consoleFailed = true;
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
    if (consoleFailed) return;
    if (console == nullptr) openConsole();
    if (console == nullptr) return;
    DWORD written = 0;
    WriteConsole(console, text, DWORD(std::strlen(text)), &written, nullptr);
}

void closeConsole() {
    if (console != nullptr) FreeConsole();
    console = nullptr;
    consoleFailed = false;
}

} // namespace tracer
