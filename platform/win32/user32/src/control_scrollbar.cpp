// The "ScrollBar" class: horizontal and vertical bars that report to their parent with
// WM_HSCROLL / WM_VSCROLL (the control's handle in lParam) for arrow and page clicks,
// the keys of a focused bar and the thumb dragged with the mouse, followed by
// SB_ENDSCROLL; and size boxes, which resize the parent while dragged. An arrow or the
// track held down repeats on a timer of the control while the mouse stays on that part.
// The SBS_*ALIGN styles give the bar (or box) its standard thickness at one side of the
// rectangle it is made with. The range rules, the hit-testing and the drawing are the ones
// of the frame's scroll bars.
#include "controls.h"
#include "scroll_bars.h"

#include <algorithm>

namespace user32 {
namespace {

enum class ScrollTracking { None, Part, Thumb, Size };

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeat = 400; // milliseconds from the press to the first repeat
constexpr UINT kRepeatEvery = 50;

struct ScrollBarControl : ControlState {
    ScrollBarState bar; // trackPos follows the thumb while it is dragged
    ScrollTracking tracking = ScrollTracking::None;
    int part = 0;              // the arrow or page part held down
    int mouseAlong = 0;        // where the mouse is along the bar while a part is held
    int thumbGrab = 0;         // pixels from the thumb's start to where it was taken
    POINT sizeStart{};         // size box: the screen point the drag started from
    SIZE parentStart{};        // and the parent's size then
};

bool isSizeBox(HWND control) { return (styleOf(control) & (SBS_SIZEBOX | SBS_SIZEGRIP)) != 0; }
bool isVertical(HWND control) { return (styleOf(control) & SBS_VERT) != 0; }

int lengthOf(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    return isVertical(control) ? r.bottom - r.top : r.right - r.left;
}

int alongOf(HWND control, LPARAM lParam) {
    return isVertical(control) ? SHORT(HIWORD(lParam)) : SHORT(LOWORD(lParam));
}

void report(HWND control, WORD code, int pos = 0) {
    UINT message = isVertical(control) ? WM_VSCROLL : WM_HSCROLL;
    HWND parent = GetParent(control);
    if (parent) SendMessage(parent, message, MAKEWPARAM(code, WORD(pos)), reinterpret_cast<LPARAM>(control));
}

void draw(HWND control, HDC dc) {
    ScrollBarControl* s = controlState<ScrollBarControl>(control);
    if (!s) return;
    RECT r;
    GetClientRect(control, &r);
    if (isSizeBox(control)) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        if (styleOf(control) & SBS_SIZEGRIP) DrawFrameControl(dc, &r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        return;
    }
    ScrollBarState shown = s->bar;
    if (s->tracking == ScrollTracking::Thumb) shown.pos = s->bar.trackPos;
    if (!IsWindowEnabled(control)) shown.disabledArrows = ESB_DISABLE_BOTH;
    drawScrollBar(dc, shown, isVertical(control), r, controlBrush(control, dc, WM_CTLCOLORSCROLLBAR));
}

// Changes show at once, as the thumb must follow the mouse while it is dragged.
void redrawScrollBar(HWND control) {
    if (!IsWindowVisible(control)) return;
    HDC dc = GetDC(control);
    draw(control, dc);
    ReleaseDC(control, dc);
}

// The position under the thumb when its start lies `along` pixels from the bar's start.
int positionAt(HWND control, const ScrollBarState& bar, int along) {
    int length = lengthOf(control), arrow = scrollArrowLength(isVertical(control), length);
    int track = length - 2 * arrow, start, size;
    thumbSpan(bar, track, start, size);
    int room = track - size, last = lastPosition(bar);
    if (room <= 0) return bar.min;
    long long offset = std::clamp(along - arrow, 0, room);
    long double span = (long double)last - bar.min;
    return int(bar.min + (long long)(offset * span / room + 0.5L));
}

void buttonDown(HWND control, ScrollBarControl& s, LPARAM lParam) {
    if (styleOf(control) & WS_TABSTOP) SetFocus(control);
    if (isSizeBox(control)) {
        RECT parent;
        GetWindowRect(GetParent(control), &parent);
        s.parentStart = SIZE{parent.right - parent.left, parent.bottom - parent.top};
        s.sizeStart = POINT{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))};
        ClientToScreen(control, &s.sizeStart);
        s.tracking = ScrollTracking::Size;
        SetCapture(control);
        return;
    }
    if (!scrollable(s.bar) || s.bar.disabledArrows == ESB_DISABLE_BOTH || !IsWindowEnabled(control)) return;
    int length = lengthOf(control), arrow = scrollArrowLength(isVertical(control), length);
    int along = alongOf(control, lParam);
    int part = scrollBarPartAt(s.bar, length, arrow, along);
    if ((part == SB_LINEUP && (s.bar.disabledArrows & ESB_DISABLE_UP)) ||
        (part == SB_LINEDOWN && (s.bar.disabledArrows & ESB_DISABLE_DOWN)))
        return;
    SetCapture(control);
    if (part == SB_THUMBTRACK) {
        int start, size;
        thumbSpan(s.bar, length - 2 * arrow, start, size);
        s.thumbGrab = along - arrow - start;
        s.bar.trackPos = s.bar.pos;
        s.tracking = ScrollTracking::Thumb;
        return;
    }
    s.tracking = ScrollTracking::Part;
    s.part = part;
    s.mouseAlong = along;
    report(control, WORD(part));
    SetTimer(control, kRepeatTimer, kFirstRepeat, nullptr);
}

// The held part repeats while the mouse stays on it (a page part ends where the thumb
// reaches the mouse).
void repeat(HWND control, ScrollBarControl& s) {
    if (s.tracking != ScrollTracking::Part) {
        KillTimer(control, kRepeatTimer);
        return;
    }
    SetTimer(control, kRepeatTimer, kRepeatEvery, nullptr);
    int length = lengthOf(control), arrow = scrollArrowLength(isVertical(control), length);
    if (scrollBarPartAt(s.bar, length, arrow, s.mouseAlong) == s.part) report(control, WORD(s.part));
}

void mouseMove(HWND control, ScrollBarControl& s, LPARAM lParam) {
    if (s.tracking == ScrollTracking::Size) {
        POINT p{SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))};
        ClientToScreen(control, &p);
        int cx = std::max(0, s.parentStart.cx + p.x - s.sizeStart.x);
        int cy = std::max(0, s.parentStart.cy + p.y - s.sizeStart.y);
        SetWindowPos(GetParent(control), nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (s.tracking == ScrollTracking::Part) s.mouseAlong = alongOf(control, lParam);
    if (s.tracking != ScrollTracking::Thumb) return;
    int pos = positionAt(control, s.bar, alongOf(control, lParam) - s.thumbGrab);
    if (pos == s.bar.trackPos) return;
    s.bar.trackPos = pos;
    redrawScrollBar(control);
    report(control, SB_THUMBTRACK, pos);
}

void buttonUp(HWND control, ScrollBarControl& s) {
    ScrollTracking was = s.tracking;
    s.tracking = ScrollTracking::None;
    KillTimer(control, kRepeatTimer);
    if (GetCapture() == control) ReleaseCapture();
    if (was == ScrollTracking::Thumb) {
        redrawScrollBar(control);
        report(control, SB_THUMBPOSITION, s.bar.trackPos);
    }
    if (was == ScrollTracking::Thumb || was == ScrollTracking::Part) report(control, SB_ENDSCROLL);
}

int keyCode(WPARAM key) {
    switch (key) {
    case VK_LEFT: case VK_UP: return SB_LINEUP;
    case VK_RIGHT: case VK_DOWN: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return -1;
    }
}

// SBS_TOPALIGN ... SBS_SIZEBOXBOTTOMRIGHTALIGN: the standard thickness at that side of
// the rectangle given.
void alignToSide(HWND control, const CREATESTRUCT& cs) {
    LONG style = styleOf(control);
    bool first = (style & SBS_TOPALIGN) != 0, last = (style & SBS_BOTTOMALIGN) != 0;
    if (!first && !last) return;
    int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
    int thickX = GetSystemMetrics(SM_CXVSCROLL), thickY = GetSystemMetrics(SM_CYHSCROLL);
    if (isSizeBox(control)) {
        if (last) {
            x += cx - thickX;
            y += cy - thickY;
        }
        cx = thickX;
        cy = thickY;
    } else if (isVertical(control)) {
        if (last) x += cx - thickX;
        cx = thickX;
    } else {
        if (last) y += cy - thickY;
        cy = thickY;
    }
    SetWindowPos(control, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

int setInfo(HWND control, ScrollBarControl& s, const SCROLLINFO& info, bool show) {
    int pos = applyScrollInfo(s.bar, info);
    if (s.tracking != ScrollTracking::Thumb) s.bar.trackPos = pos;
    if (show) redrawScrollBar(control);
    return pos;
}

} // namespace

LRESULT CALLBACK scrollBarProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        ScrollBarControl* state = new ScrollBarControl;
        state->bar.max = 0; // a control starts with an empty range
        attachControlState(control, state);
        return DefWindowProc(control, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        dropControlState(control);
        return DefWindowProc(control, message, wParam, lParam);
    }
    ScrollBarControl* s = controlState<ScrollBarControl>(control);
    if (!s) return DefWindowProc(control, message, wParam, lParam);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(control, &ps);
        draw(control, dc);
        if (!wParam) EndPaint(control, &ps);
        return 0;
    }
    case WM_CREATE: alignToSide(control, *reinterpret_cast<const CREATESTRUCT*>(lParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: redrawScrollBar(control); return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer) repeat(control, *s);
        return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: buttonDown(control, *s, lParam); return 0;
    case WM_MOUSEMOVE: mouseMove(control, *s, lParam); return 0;
    case WM_LBUTTONUP: buttonUp(control, *s); return 0;
    case WM_CAPTURECHANGED:
        if (s->tracking == ScrollTracking::Thumb) redrawScrollBar(control);
        s->tracking = ScrollTracking::None;
        KillTimer(control, kRepeatTimer);
        return 0;
    case WM_KEYDOWN: {
        int code = keyCode(wParam);
        if (code >= 0 && !isSizeBox(control)) report(control, WORD(code));
        return 0;
    }
    case WM_KEYUP:
        if (keyCode(wParam) >= 0 && !isSizeBox(control)) report(control, SB_ENDSCROLL);
        return 0;
    case SBM_SETPOS: {
        int old = s->bar.pos;
        SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, int(wParam), 0};
        setInfo(control, *s, info, lParam != 0);
        return old;
    }
    case SBM_GETPOS: return s->bar.pos;
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
        int old = s->bar.pos;
        SCROLLINFO info{sizeof info, SIF_RANGE, int(wParam), int(lParam), 0, 0, 0};
        setInfo(control, *s, info, message == SBM_SETRANGEREDRAW);
        return old;
    }
    case SBM_GETRANGE:
        if (wParam) *reinterpret_cast<LPINT>(wParam) = s->bar.min;
        if (lParam) *reinterpret_cast<LPINT>(lParam) = s->bar.max;
        return 0;
    case SBM_ENABLE_ARROWS:
        s->bar.disabledArrows = UINT(wParam) & ESB_DISABLE_BOTH;
        redrawScrollBar(control);
        return TRUE;
    case SBM_SETSCROLLINFO:
        if (!lParam) return s->bar.pos;
        return setInfo(control, *s, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
    case SBM_GETSCROLLINFO:
        return lParam ? readScrollInfo(s->bar, *reinterpret_cast<SCROLLINFO*>(lParam)) : FALSE;
    default: return DefWindowProc(control, message, wParam, lParam);
    }
}

} // namespace user32

// The grip's three diagonal ridges in the bottom right corner, shared by the size box, the
// status bars and whoever draws a corner that sizes its window.
BOOL WINAPI DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state) {
    if (!dc || !rect || type != DFC_SCROLL || !(state & DFCS_SCROLLSIZEGRIP)) return FALSE;
    const RECT r = *rect;
    COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
    for (int ridge = 0; ridge < 3; ++ridge) {
        int n = 12 - 4 * ridge; // pixels along the ridge, from the bottom edge to the right edge
        for (int i = 0; i < n; ++i) {
            int x = r.right - n + i, y = r.bottom - 1 - i;
            if (x < r.left || y < r.top) continue;
            SetPixel(dc, x, y, light);
            if (x + 1 < r.right) SetPixel(dc, x + 1, y, dark);
            if (x + 2 < r.right) SetPixel(dc, x + 2, y, dark);
        }
    }
    return TRUE;
}
