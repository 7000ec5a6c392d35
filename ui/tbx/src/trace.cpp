// The debug trace: lines appended to "trace.txt" in the current folder while the file
// switch is on, and shown in a "Debug Trace" window while the window switch is on;
// MemorySnap dumps bytes through it.
#include "tbx_internal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tbx {
namespace {

// Process-wide trace state; plain data, so the load code may reach it. The path is held
// whole on the heap (never freed: a trace line may come from another library's clean-up).
struct TraceState {
    char* path;
    HWND window;
    HWND list;
    BOOL fileOn;
    BOOL windowOn;
};
TraceState state;

// "trace.txt" in the current folder, however deep; a folder that cannot be read leaves
// the name alone, which names the same file.
void buildTracePath() {
    const DWORD needed = GetCurrentDirectory(0, nullptr);
    std::string path(needed, '\0');
    const DWORD n = needed ? GetCurrentDirectory(needed, path.data()) : 0;
    path.resize(n < needed ? n : 0);
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    path += "trace.txt";
    if (char* copy = strdup(path.c_str())) {
        free(state.path);
        state.path = copy;
    }
}

void openTraceWindow() {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    state.window = CreateWindow("DebugTrace", "Debug Trace", WS_OVERLAPPEDWINDOW, 0, height * 3 / 4, width, height / 4,
                                nullptr, nullptr, shared().instance, nullptr);
    if (!state.window) return;
    state.list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOTIFY, 0, 0,
                              width - 10, height / 4 - 20, state.window, nullptr, shared().instance, nullptr);
    ShowWindow(state.window, SW_SHOWMINIMIZED);
}

void appendToFile(const char* line, size_t length) {
    if (!state.path) return;
    HFILE file = _lopen(state.path, OF_WRITE);
    if (file == HFILE_ERROR) file = _lcreat(state.path, 0);
    if (file == HFILE_ERROR) {
        MessageBox(GetActiveWindow(), "Impossible d'ouvrir Trace.txt", state.path, MB_ICONWARNING);
        return;
    }
    _llseek(file, 0, 2);
    _lwrite(file, line, UINT(length));
    _lclose(file);
}

} // namespace

void traceUnload() { state.windowOn = 0; }

} // namespace tbx

using tbx::state;

BOOL WINAPI DebugStartup(void) {
    state.window = state.list = nullptr;
    state.fileOn = state.windowOn = 0;
    tbx::buildTracePath();
    // The file of an earlier run is left alone: a fresh trace starts when the file switch
    // is turned on, never merely because the library was loaded.
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = DebugTraceWndProc;
    wc.hInstance = tbx::shared().instance;
    wc.hIcon = LoadIcon(tbx::shared().instance, "icobug");
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = "DebugTrace";
    return RegisterClass(&wc) != 0;
}

BOOL WINAPI EnableTextTrace(BOOL file, BOOL window) {
    if (file && !state.fileOn) {
        tbx::buildTracePath();
        if (state.path) DeleteFile(state.path);
    }
    state.fileOn = file;
    state.windowOn = window;
    return file;
}

void WINAPI TextTrace(LPCSTR text) {
    if (!text) text = "";
    if (!state.window && state.windowOn) tbx::openTraceWindow();
    char line[128];
    size_t length = strnlen(text, 125);
    memcpy(line, text, length);
    for (int i = 0; i < 2 && length && (line[length - 1] == '\r' || line[length - 1] == '\n'); ++i) --length;
    line[length] = 0;
    if (state.window && state.list) {
        const LRESULT at = SendMessage(state.list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
        SendMessage(state.list, LB_SETCURSEL, WPARAM(at), 0);
    }
    if (!state.fileOn) return;
    line[length] = '\r';
    line[length + 1] = '\n';
    tbx::appendToFile(line, length + 2);
}

void WINAPI MemorySnap(LPCSTR title, const void* bytes, int length) {
    char line[128];
    snprintf(line, sizeof line, "%-49.49s (ll=%d)", title ? title : "", length);
    TextTrace(line);
    const auto* data = static_cast<const signed char*>(bytes);
    if (!data) return;
    for (int offset = 0; offset < length; offset += 16) {
        memset(line, ' ', 79);
        line[79] = 0;
        char number[8];
        snprintf(number, sizeof number, "%04X", unsigned(offset) & 0xFFFF);
        memcpy(line, number, 4);
        for (int i = 0; i < 16 && offset + i < length; ++i) {
            const signed char b = data[offset + i];
            snprintf(number, sizeof number, "%02X", unsigned(static_cast<unsigned char>(b)));
            memcpy(line + 6 + i / 4 + 2 * i, number, 2);
            line[56 + i] = (b < 32 || b >= 127) ? '.' : char(b);
        }
        TextTrace(line);
    }
}

LRESULT CALLBACK DebugTraceWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        if (window == state.window) state.window = state.list = nullptr;
        break;
    case WM_SIZE:
        if (LOWORD(lParam) > GetSystemMetrics(SM_CXVSCROLL) && HIWORD(lParam) > 2 * GetSystemMetrics(SM_CYVSCROLL)) {
            if (window == state.window && state.list)
                MoveWindow(state.list, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            DestroyWindow(window);
            return 0;
        }
        break;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

LONG_PTR WINAPI DlgSetLResult(HWND dialog, LONG_PTR value) { return SetWindowLongPtr(dialog, DWLP_MSGRESULT, value); }
