// The caret: one per thread in Windows, one here for the session. It belongs to a window,
// is hidden at creation (ShowCaret makes it visible), nests HideCaret calls, and is
// hidden around BeginPaint/EndPaint. It is kept as state: no blinking is drawn.
#include "window_manager.h"

namespace user32 {
namespace {

struct Caret {
    HWND window = nullptr;
    int width = 0, height = 0;
    POINT position{0, 0};
    int hidden = 1; // ShowCaret and HideCaret count; visible at 0
    UINT blinkTime = 530;
};

Caret& caret() {
    static Caret* instance = new Caret;
    return *instance;
}

} // namespace

void forgetCaret(Window* w) {
    if (caret().window == w->handle) caret() = Caret{nullptr, 0, 0, {0, 0}, 1, caret().blinkTime};
}

} // namespace user32

using namespace user32;

BOOL WINAPI CreateCaret(HWND window, HBITMAP bitmap, int width, int height) {
    if (!findWindow(window)) return FALSE;
    Caret& c = caret();
    UINT blink = c.blinkTime;
    c = Caret{};
    c.blinkTime = blink;
    c.window = window;
    BITMAP info{};
    if (bitmap && reinterpret_cast<ULONG_PTR>(bitmap) > 1 && GetObject(bitmap, sizeof info, &info)) {
        width = info.bmWidth;
        height = info.bmHeight;
    }
    c.width = width ? width : GetSystemMetrics(SM_CXBORDER);
    c.height = height ? height : GetSystemMetrics(SM_CYBORDER);
    return TRUE;
}

BOOL WINAPI DestroyCaret(void) {
    Caret& c = caret();
    if (!c.window) return FALSE;
    c.window = nullptr;
    c.hidden = 1;
    return TRUE;
}

BOOL WINAPI ShowCaret(HWND window) {
    Caret& c = caret();
    if (!c.window || (window && window != c.window) || c.hidden == 0) return FALSE;
    --c.hidden;
    return TRUE;
}

BOOL WINAPI HideCaret(HWND window) {
    Caret& c = caret();
    if (!c.window || (window && window != c.window)) return FALSE;
    ++c.hidden;
    return TRUE;
}

BOOL WINAPI SetCaretPos(int x, int y) {
    Caret& c = caret();
    if (!c.window) return FALSE;
    c.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetCaretPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = caret().position;
    return TRUE;
}

UINT WINAPI GetCaretBlinkTime(void) { return caret().blinkTime; }

BOOL WINAPI SetCaretBlinkTime(UINT milliseconds) {
    caret().blinkTime = milliseconds;
    return TRUE;
}

HWND win32CaretState(RECT* box, bool* visible) {
    Caret& c = caret();
    if (box) *box = RECT{c.position.x, c.position.y, c.position.x + c.width, c.position.y + c.height};
    if (visible) *visible = c.window && c.hidden == 0;
    return c.window;
}
