// The mouse cursor as state: its position (moved by the input driver and SetCursorPos,
// kept inside ClipCursor's rectangle), its shape (an opaque HCURSOR) and ShowCursor's
// display count.
#include "input_state.h"

#include <algorithm>

#include "window_handles.h"

namespace user32 {

static POINT clipped(POINT p) {
    InputState& in = inputState();
    RECT bounds = in.clipped ? in.clip : RECT{0, 0, screenSize().cx, screenSize().cy};
    p.x = std::clamp<LONG>(p.x, bounds.left, std::max(bounds.left, bounds.right - 1));
    p.y = std::clamp<LONG>(p.y, bounds.top, std::max(bounds.top, bounds.bottom - 1));
    return p;
}

POINT moveCursorTo(POINT p) {
    inputState().cursor = clipped(p);
    trackMouseLeave(inputState().cursor);
    return inputState().cursor;
}

} // namespace user32

using namespace user32;

BOOL WINAPI ClipCursor(const RECT* rect) {
    InputState& in = inputState();
    if (!rect) {
        in.clipped = false;
        return TRUE;
    }
    RECT screen{0, 0, screenSize().cx, screenSize().cy};
    RECT r;
    if (!IntersectRect(&r, rect, &screen)) r = RECT{rect->left, rect->top, rect->left + 1, rect->top + 1};
    in.clip = r;
    in.clipped = true;
    moveCursorTo(in.cursor);
    return TRUE;
}

BOOL WINAPI GetClipCursor(LPRECT rect) {
    if (!rect) return FALSE;
    InputState& in = inputState();
    *rect = in.clipped ? in.clip : RECT{0, 0, screenSize().cx, screenSize().cy};
    return TRUE;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    InputState& in = inputState();
    HCURSOR old = in.cursorShape;
    in.cursorShape = cursor;
    return old;
}

HCURSOR WINAPI GetCursor(void) { return inputState().cursorShape; }

int WINAPI ShowCursor(BOOL show) {
    InputState& in = inputState();
    in.cursorShown += show ? 1 : -1;
    return in.cursorShown;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = inputState().cursor;
    return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
    moveCursorTo(POINT{x, y});
    return TRUE;
}
