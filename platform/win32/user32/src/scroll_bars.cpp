// Window scroll bars: range, page and position as SetScrollInfo documents them (the
// position stays within min .. max - page + 1), a bar that shows itself when its range
// becomes scrollable and hides when it does not (or stays, disabled, with
// SIF_DISABLENOSCROLL), painting in the Windows 95 look, and a click on the bar, which
// sends WM_HSCROLL or WM_VSCROLL with the part clicked and then SB_ENDSCROLL.
#include "scroll_bars.h"

#include <algorithm>
#include <mutex>

#include "nonclient_layout.h"
#include "win32/user_controls.h"

namespace user32 {
namespace {

ScrollBarState* barOf(Window* w, int bar) {
    if (bar == SB_HORZ) return &w->scroll[0];
    if (bar == SB_VERT) return &w->scroll[1];
    return nullptr;
}

DWORD barStyleOf(int bar) { return bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL; }

void frameChanged(Window* w) {
    SetWindowPos(w->handle, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void redrawFrame(Window* w) {
    if (isVisibleOnScreen(w)) paintFrame(w);
}

void triangle(HDC dc, RECT r, int direction) {
    int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    HBRUSH brush = GetSysColorBrush(COLOR_BTNTEXT);
    for (int i = 0; i < 4; ++i) {
        RECT l;
        switch (direction) {
        case 0: l = RECT{cx - i, cy - 2 + i, cx + i + 1, cy - 1 + i}; break;     // up
        case 1: l = RECT{cx - 3 + i, cy - 1 + i, cx + 4 - i, cy + i}; break;     // down
        case 2: l = RECT{cx - 2 + i, cy - i, cx - 1 + i, cy + i + 1}; break;     // left
        default: l = RECT{cx - 1 + i, cy - 3 + i, cx + i, cy + 4 - i}; break;    // right
        }
        FillRect(dc, &l, brush);
    }
}

} // namespace

// Made again when the system colours it is made of change.
HBRUSH scrollTrackBrush() {
    static std::mutex lock;
    static HBRUSH brush = nullptr;
    static COLORREF madeOf[2];
    const COLORREF light = GetSysColor(COLOR_3DHILIGHT), face = GetSysColor(COLOR_3DFACE);
    std::lock_guard<std::mutex> guard(lock);
    if (brush && madeOf[0] == light && madeOf[1] == face) return brush;
    uint8_t pixels[8 * 8 * 4];
    for (int i = 0; i < 64; ++i) {
        const COLORREF c = ((i / 8 + i % 8) % 2) ? face : light;
        pixels[4 * i] = GetBValue(c);
        pixels[4 * i + 1] = GetGValue(c);
        pixels[4 * i + 2] = GetRValue(c);
        pixels[4 * i + 3] = 0;
    }
    HBITMAP pattern = CreateBitmap(8, 8, 1, 32, pixels);
    if (brush) DeleteObject(brush);
    brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);
    madeOf[0] = light;
    madeOf[1] = face;
    return brush;
}

void drawArrowButton(HDC dc, RECT r, int direction, bool pushed) {
    FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (pushed) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
        OffsetRect(&r, 1, 1);
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    }
    triangle(dc, r, direction);
}

int lastPosition(const ScrollBarState& s) {
    long long last = (long long)s.max - std::max<long long>((long long)s.page - 1, 0);
    return int(std::max<long long>(last, s.min));
}

// Spans are taken in 64 bits: a range may run from INT_MIN to INT_MAX.
bool scrollable(const ScrollBarState& s) {
    return s.max > s.min && (s.page == 0 || (long long)s.page <= (long long)s.max - s.min);
}

void thumbSpan(const ScrollBarState& s, int track, int& start, int& length) {
    long long range = (long long)s.max - s.min + 1;
    length = s.page ? std::max(8, int((long long)track * s.page / std::max(range, 1LL))) : GetSystemMetrics(SM_CXHTHUMB);
    length = std::min(length, track);
    long long span = std::max((long long)lastPosition(s) - s.min, 1LL);
    long long offset = (long long)std::clamp(s.pos, s.min, lastPosition(s)) - s.min;
    start = int((long double)(track - length) * offset / span);
}

int scrollArrowLength(bool vertical, int length) {
    return std::min<int>(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL), length / 2);
}

int scrollBarPartAt(const ScrollBarState& s, int length, int arrow, int along) {
    if (along < arrow) return SB_LINEUP;
    if (along >= length - arrow) return SB_LINEDOWN;
    int start, size;
    thumbSpan(s, length - 2 * arrow, start, size);
    int inTrack = along - arrow;
    if (inTrack < start) return SB_PAGEUP;
    if (inTrack >= start + size) return SB_PAGEDOWN;
    return SB_THUMBTRACK;
}

void drawScrollBar(HDC dc, const ScrollBarState& s, bool vertical, RECT r, HBRUSH trackBrush) {
    int arrow = scrollArrowLength(vertical, vertical ? r.bottom - r.top : r.right - r.left);
    RECT first = r, second = r, track = r;
    if (vertical) {
        first.bottom = r.top + arrow;
        second.top = r.bottom - arrow;
        track = RECT{r.left, first.bottom, r.right, second.top};
    } else {
        first.right = r.left + arrow;
        second.left = r.right - arrow;
        track = RECT{first.right, r.top, second.left, r.bottom};
    }
    FillRect(dc, &track, trackBrush);
    drawArrowButton(dc, first, vertical ? 0 : 2, false);
    drawArrowButton(dc, second, vertical ? 1 : 3, false);
    if (scrollable(s) && s.disabledArrows != ESB_DISABLE_BOTH) {
        int length = vertical ? track.bottom - track.top : track.right - track.left, start, size;
        thumbSpan(s, length, start, size);
        RECT thumb = vertical ? RECT{track.left, track.top + start, track.right, track.top + start + size}
                              : RECT{track.left + start, track.top, track.left + start + size, track.bottom};
        FillRect(dc, &thumb, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &thumb, EDGE_RAISED, BF_RECT);
    }
}

int applyScrollInfo(ScrollBarState& s, const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        s.min = info.nMin;
        s.max = std::max(info.nMax, info.nMin);
    }
    if (info.fMask & SIF_PAGE) s.page = UINT(std::min<long long>(info.nPage, (long long)s.max - s.min + 1));
    if (info.fMask & SIF_POS) s.pos = info.nPos;
    s.pos = std::clamp(s.pos, s.min, lastPosition(s));
    return s.pos;
}

BOOL readScrollInfo(const ScrollBarState& s, SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        info.nMin = s.min;
        info.nMax = s.max;
    }
    if (info.fMask & SIF_PAGE) info.nPage = s.page;
    if (info.fMask & SIF_POS) info.nPos = s.pos;
    if (info.fMask & SIF_TRACKPOS) info.nTrackPos = s.trackPos;
    return (info.fMask & SIF_ALL) != 0;
}

void paintScrollBar(Window* w, HDC dc, int bar, RECT r) {
    drawScrollBar(dc, *barOf(w, bar), bar == SB_VERT, r, scrollTrackBrush());
}

LRESULT scrollBarClick(Window* w, int hit, POINT screen) {
    int bar = hit == HTVSCROLL ? SB_VERT : SB_HORZ;
    ScrollBarState& s = *barOf(w, bar);
    FrameLayout l = frameLayoutOf(w);
    RECT r = bar == SB_VERT ? l.verticalBar : l.horizontalBar;
    RECT window = screenWindowRect(w);
    int along = bar == SB_VERT ? screen.y - window.top - r.top : screen.x - window.left - r.left;
    int length = bar == SB_VERT ? r.bottom - r.top : r.right - r.left;
    UINT message = bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
    WORD code = WORD(scrollBarPartAt(s, length, scrollArrowLength(bar == SB_VERT, length), along));
    if (code == SB_THUMBTRACK) {
        sendTo(w, message, MAKEWPARAM(SB_THUMBTRACK, s.pos), 0);
        code = SB_THUMBPOSITION;
    }
    WindowHold hold(w);
    sendTo(w, message, MAKEWPARAM(code, code == SB_THUMBPOSITION ? s.pos : 0), 0);
    if (!w->destroyed) sendTo(w, message, SB_ENDSCROLL, 0);
    return 0;
}

} // namespace user32

using namespace user32;

int WINAPI SetScrollInfo(HWND window, int bar, LPCSCROLLINFO info, BOOL redraw) {
    Window* w = findWindow(window);
    if (!w || !info) return 0;
    if (bar == SB_CTL) return int(SendMessage(window, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
    ScrollBarState* s = barOf(w, bar);
    if (!s) return 0;
    applyScrollInfo(*s, *info);
    s->trackPos = s->pos;
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        bool want = scrollable(*s);
        DWORD flag = barStyleOf(bar);
        if (info->fMask & SIF_DISABLENOSCROLL) {
            s->disabledArrows = want ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
            if (!(w->style & flag)) {
                w->style |= flag;
                frameChanged(w);
            }
        } else if (want != ((w->style & flag) != 0)) {
            w->style ^= flag;
            frameChanged(w);
        }
    }
    if (redraw) redrawFrame(w);
    return s->pos;
}

BOOL WINAPI GetScrollInfo(HWND window, int bar, LPSCROLLINFO info) {
    Window* w = findWindow(window);
    if (!w || !info) return FALSE;
    if (bar == SB_CTL) return BOOL(SendMessage(window, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
    ScrollBarState* s = barOf(w, bar);
    if (!s) return FALSE;
    return readScrollInfo(*s, *info);
}

int WINAPI SetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
    int old = GetScrollPos(window, bar);
    info.nPos = pos;
    SetScrollInfo(window, bar, &info, redraw);
    return old;
}

int WINAPI GetScrollPos(HWND window, int bar) {
    SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 0, 0};
    return GetScrollInfo(window, bar, &info) ? info.nPos : 0;
}

BOOL WINAPI SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw) {
    if ((long long)maxPos - minPos > 0x7FFFFFFF) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    SCROLLINFO info{sizeof info, SIF_RANGE, minPos, maxPos, 0, 0, 0};
    return findWindow(window) && (SetScrollInfo(window, bar, &info, redraw), TRUE);
}

BOOL WINAPI GetScrollRange(HWND window, int bar, LPINT minPos, LPINT maxPos) {
    SCROLLINFO info{sizeof info, SIF_RANGE, 0, 0, 0, 0, 0};
    BOOL ok = GetScrollInfo(window, bar, &info);
    if (minPos) *minPos = info.nMin;
    if (maxPos) *maxPos = info.nMax;
    return ok;
}

BOOL WINAPI ShowScrollBar(HWND window, int bar, BOOL show) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    DWORD flags = bar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : 0;
    if (bar == SB_CTL) return ShowWindow(window, show ? SW_SHOW : SW_HIDE), TRUE;
    DWORD style = show ? (w->style | flags) : (w->style & ~flags);
    if (style != w->style) {
        w->style = style;
        frameChanged(w);
    }
    return TRUE;
}

BOOL WINAPI EnableScrollBar(HWND window, UINT bar, UINT arrows) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    if (bar == SB_CTL) return BOOL(SendMessage(window, SBM_ENABLE_ARROWS, arrows, 0));
    for (int b : {SB_HORZ, SB_VERT})
        if (UINT(b) == bar || bar == SB_BOTH) barOf(w, b)->disabledArrows = arrows;
    redrawFrame(w);
    return TRUE;
}
