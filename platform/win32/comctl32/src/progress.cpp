// The progress bar: a position inside a range, drawn in a sunken well as blocks of the
// highlight colour (one smooth bar with PBS_SMOOTH), left to right or bottom to top.
#include "control_classes.h"
#include "controls_shared.h"

namespace comctl {
namespace {

struct ProgressState : user32::ControlState {
    int low = 0, high = 100, pos = 0, step = 10;
    COLORREF bar = CLR_DEFAULT, background = CLR_DEFAULT;
};

bool vertical(HWND bar) { return (GetWindowLong(bar, GWL_STYLE) & PBS_VERTICAL) != 0; }

// Pixels of `length` the position fills, computed in 64 bits for extreme ranges.
int filledLength(const ProgressState& s, int length) {
    long long span = (long long)s.high - s.low;
    if (span <= 0 || length <= 0) return 0;
    return int(((long long)s.pos - s.low) * length / span);
}

void paintProgress(HWND bar, HDC dc, const ProgressState& s) {
    RECT r;
    GetClientRect(bar, &r);
    DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    HBRUSH back = s.background == CLR_DEFAULT ? GetSysColorBrush(COLOR_BTNFACE) : CreateSolidBrush(s.background);
    FillRect(dc, &r, back);
    if (s.background != CLR_DEFAULT) DeleteObject(back);
    InflateRect(&r, -1, -1);
    bool upright = vertical(bar);
    int length = upright ? r.bottom - r.top : r.right - r.left;
    int filled = filledLength(s, length);
    HBRUSH brush = CreateSolidBrush(s.bar == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : s.bar);
    if (GetWindowLong(bar, GWL_STYLE) & PBS_SMOOTH) {
        RECT part = upright ? RECT{r.left, r.bottom - filled, r.right, r.bottom} : RECT{r.left, r.top, r.left + filled, r.bottom};
        FillRect(dc, &part, brush);
    } else {
        // Blocks two thirds of the bar's thickness wide with a gap of two pixels; the
        // last block is drawn whole once the position reaches into it.
        int thickness = upright ? r.right - r.left : r.bottom - r.top;
        int block = thickness * 2 / 3 > 0 ? thickness * 2 / 3 : 1;
        for (int start = 0; start < filled && start < length; start += block + 2) {
            int end = start + block < length ? start + block : length;
            RECT part = upright ? RECT{r.left, r.bottom - end, r.right, r.bottom - start}
                                : RECT{r.left + start, r.top, r.left + end, r.bottom};
            FillRect(dc, &part, brush);
        }
    }
    DeleteObject(brush);
}

// Every change draws at once, as the bar is usually moved from a long loop.
void setPosition(HWND bar, ProgressState& s, long long pos) {
    long long low = s.low < s.high ? s.low : s.high, high = s.low < s.high ? s.high : s.low;
    int clamped = int(pos < low ? low : pos > high ? high : pos);
    if (clamped == s.pos) return;
    s.pos = clamped;
    InvalidateRect(bar, nullptr, FALSE);
    UpdateWindow(bar);
}

void setProgressRange(HWND bar, ProgressState& s, int low, int high) {
    s.low = low;
    s.high = high;
    s.pos = clampBetween(s.pos, low, high);
    InvalidateRect(bar, nullptr, FALSE);
}

LRESULT CALLBACK progressProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(bar, new ProgressState);
    ProgressState* s = user32::controlState<ProgressState>(bar);
    if (!s) return DefWindowProc(bar, message, wParam, lParam);
    LRESULT result = 0;
    if (user32::handleFontMessage(bar, *s, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_NCDESTROY: user32::dropControlState(bar); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(bar, &ps);
        paintProgress(bar, dc, *s);
        if (!wParam) EndPaint(bar, &ps);
        return 0;
    }
    case PBM_SETRANGE: {
        LRESULT old = MAKELRESULT(WORD(s->low), WORD(s->high));
        setProgressRange(bar, *s, LOWORD(lParam), HIWORD(lParam));
        return old;
    }
    case PBM_SETRANGE32: {
        LRESULT old = MAKELRESULT(WORD(s->low), WORD(s->high));
        setProgressRange(bar, *s, int(wParam), int(lParam));
        return old;
    }
    case PBM_GETRANGE:
        if (lParam) *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{s->low, s->high};
        return wParam ? s->low : s->high;
    case PBM_SETPOS: {
        int old = s->pos;
        setPosition(bar, *s, int(wParam));
        return old;
    }
    case PBM_DELTAPOS: {
        int old = s->pos;
        setPosition(bar, *s, (long long)s->pos + int(wParam));
        return old;
    }
    case PBM_GETPOS: return s->pos;
    case PBM_SETSTEP: {
        int old = s->step;
        s->step = int(wParam);
        return old;
    }
    case PBM_STEPIT: {
        // Past the end the bar starts again from the beginning.
        int old = s->pos;
        long long next = (long long)s->pos + s->step;
        if (s->high <= s->low) next = s->low;
        else if (next > s->high) next = s->low + (next - s->high) % ((long long)s->high - s->low + 1);
        else if (next < s->low) next = s->high - (s->low - next) % ((long long)s->high - s->low + 1);
        setPosition(bar, *s, next);
        return old;
    }
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
        COLORREF& colour = message == PBM_SETBARCOLOR ? s->bar : s->background;
        COLORREF old = colour;
        colour = COLORREF(lParam);
        InvalidateRect(bar, nullptr, FALSE);
        return LRESULT(old);
    }
    }
    return DefWindowProc(bar, message, wParam, lParam);
}

bool registerProgress() { return registerControlClass(PROGRESS_CLASS, progressProc, CS_HREDRAW | CS_VREDRAW); }

const ControlClass progressClass(registerProgress);

} // namespace
} // namespace comctl
