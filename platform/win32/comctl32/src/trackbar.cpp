// The trackbar's messages and input: the range, position, ticks, line and page sizes;
// keys and the mouse move the thumb and tell the parent through WM_HSCROLL (WM_VSCROLL
// with TBS_VERT), with TB_ENDTRACK when the key or button is released.
#include <algorithm>

#include "control_classes.h"
#include "trackbar.h"

namespace comctl {
namespace {

constexpr UINT_PTR kPageTimer = 1;
constexpr UINT kPageFirstDelay = 500, kPageRepeat = 100;

int pageSize(const TrackbarState& s) {
    if (s.pageSize >= 0) return s.pageSize;
    int fifth = int(((long long)s.max - s.min) / 5);
    return fifth > 0 ? fifth : 1;
}

void redrawTrackbar(HWND bar) {
    InvalidateRect(bar, nullptr, FALSE);
    UpdateWindow(bar);
}

void notify(HWND bar, const TrackbarState& s, WORD code) {
    bool withPosition = code == TB_THUMBPOSITION || code == TB_THUMBTRACK;
    UINT message = (GetWindowLong(bar, GWL_STYLE) & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    if (HWND parent = GetParent(bar))
        SendMessage(parent, message, MAKEWPARAM(code, withPosition ? WORD(s.pos) : 0), reinterpret_cast<LPARAM>(bar));
}

// The ticks TBS_AUTOTICKS places: every `frequency` positions between the ends.
void placeAutoTicks(HWND bar, TrackbarState& s) {
    if (!(GetWindowLong(bar, GWL_STYLE) & TBS_AUTOTICKS)) return;
    s.ticks.clear();
    if (s.frequency <= 0) return;
    for (long long p = (long long)s.min + s.frequency; p < s.max && s.ticks.size() < 10000; p += s.frequency)
        s.ticks.push_back(DWORD(p));
}

void setTrackbarRange(HWND bar, TrackbarState& s, int min, int max, bool draw) {
    s.min = min;
    s.max = max < min ? min : max;
    s.pos = std::clamp(s.pos, s.min, s.max);
    placeAutoTicks(bar, s);
    if (draw) redrawTrackbar(bar);
}

// Moves the thumb by a key or a page click and tells the parent.
void step(HWND bar, TrackbarState& s, long long target, WORD code) {
    int pos = int(std::clamp<long long>(target, s.min, s.max));
    if (pos != s.pos) {
        s.pos = pos;
        redrawTrackbar(bar);
    }
    notify(bar, s, code);
}

bool keyStep(HWND bar, TrackbarState& s, UINT key) {
    switch (key) {
    case VK_LEFT: case VK_UP: step(bar, s, (long long)s.pos - s.lineSize, TB_LINEUP); return true;
    case VK_RIGHT: case VK_DOWN: step(bar, s, (long long)s.pos + s.lineSize, TB_LINEDOWN); return true;
    case VK_PRIOR: step(bar, s, (long long)s.pos - pageSize(s), TB_PAGEUP); return true;
    case VK_NEXT: step(bar, s, (long long)s.pos + pageSize(s), TB_PAGEDOWN); return true;
    case VK_HOME: step(bar, s, s.min, TB_TOP); return true;
    case VK_END: step(bar, s, s.max, TB_BOTTOM); return true;
    }
    return false;
}

int alongOf(const TrackbarLayout& l, LPARAM lParam) {
    return l.vertical ? short(HIWORD(lParam)) : short(LOWORD(lParam));
}

// One page towards the position held; false once the thumb has reached it.
bool pageTowards(HWND bar, TrackbarState& s) {
    if (s.pagingTowards == s.pos) return false;
    bool up = s.pagingTowards < s.pos;
    long long target = up ? std::max<long long>((long long)s.pos - pageSize(s), s.pagingTowards)
                          : std::min<long long>((long long)s.pos + pageSize(s), s.pagingTowards);
    step(bar, s, target, up ? TB_PAGEUP : TB_PAGEDOWN);
    return true;
}

void trackbarButtonDown(HWND bar, TrackbarState& s, LPARAM lParam) {
    SetFocus(bar);
    TrackbarLayout l = trackbarLayout(bar, s);
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    SetCapture(bar);
    if (PtInRect(&l.thumb, p) && !(GetWindowLong(bar, GWL_STYLE) & TBS_NOTHUMB)) {
        s.dragging = true;
        s.dragOffset = alongOf(l, lParam) - trackbarCoordinate(l, s, s.pos);
        redrawTrackbar(bar);
        return;
    }
    s.paging = true;
    s.pagingTowards = trackbarPositionAt(l, s, alongOf(l, lParam));
    if (pageTowards(bar, s)) SetTimer(bar, kPageTimer, kPageFirstDelay, nullptr);
}

void trackbarButtonUp(HWND bar, TrackbarState& s) {
    bool dragged = s.dragging;
    if (!s.dragging && !s.paging) return;
    s.dragging = s.paging = false;
    KillTimer(bar, kPageTimer);
    if (GetCapture() == bar) ReleaseCapture();
    if (dragged) {
        redrawTrackbar(bar);
        notify(bar, s, TB_THUMBPOSITION);
    }
    notify(bar, s, TB_ENDTRACK);
}

LRESULT CALLBACK trackbarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(bar, new TrackbarState);
    TrackbarState* s = user32::controlState<TrackbarState>(bar);
    if (!s) return DefWindowProc(bar, message, wParam, lParam);
    LRESULT result = 0;
    if (user32::handleFontMessage(bar, *s, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_CREATE: placeAutoTicks(bar, *s); return 0;
    case WM_NCDESTROY: user32::dropControlState(bar); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(bar, &ps);
        paintTrackbar(bar, dc, *s);
        if (!wParam) EndPaint(bar, &ps);
        return 0;
    }
    case WM_SETFOCUS: case WM_KILLFOCUS: redrawTrackbar(bar); return 0;
    case WM_ENABLE: redrawTrackbar(bar); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_KEYDOWN: if (keyStep(bar, *s, UINT(wParam))) return 0; break;
    case WM_KEYUP:
        switch (wParam) {
        case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        case VK_PRIOR: case VK_NEXT: case VK_HOME: case VK_END: notify(bar, *s, TB_ENDTRACK); return 0;
        }
        break;
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: trackbarButtonDown(bar, *s, lParam); return 0;
    case WM_MOUSEMOVE:
        if (s->dragging) {
            TrackbarLayout l = trackbarLayout(bar, *s);
            int pos = trackbarPositionAt(l, *s, alongOf(l, lParam) - s->dragOffset);
            if (pos != s->pos) {
                s->pos = pos;
                redrawTrackbar(bar);
                notify(bar, *s, TB_THUMBTRACK);
            }
        } else if (s->paging) {
            TrackbarLayout l = trackbarLayout(bar, *s);
            s->pagingTowards = trackbarPositionAt(l, *s, alongOf(l, lParam));
        }
        return 0;
    case WM_TIMER:
        if (wParam == kPageTimer) {
            if (!s->paging || !pageTowards(bar, *s)) KillTimer(bar, kPageTimer);
            else SetTimer(bar, kPageTimer, kPageRepeat, nullptr);
            return 0;
        }
        break;
    case WM_LBUTTONUP: trackbarButtonUp(bar, *s); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != bar && (s->dragging || s->paging)) trackbarButtonUp(bar, *s);
        return 0;
    case TBM_GETPOS: return s->pos;
    case TBM_GETRANGEMIN: return s->min;
    case TBM_GETRANGEMAX: return s->max;
    case TBM_SETPOS: {
        int pos = std::clamp(int(lParam), s->min, s->max);
        if (pos == s->pos) return 0;
        s->pos = pos;
        if (wParam) redrawTrackbar(bar);
        return 0;
    }
    case TBM_SETRANGE: setTrackbarRange(bar, *s, short(LOWORD(lParam)), short(HIWORD(lParam)), wParam); return 0;
    case TBM_SETRANGEMIN: setTrackbarRange(bar, *s, int(lParam), std::max(s->max, int(lParam)), wParam); return 0;
    case TBM_SETRANGEMAX: setTrackbarRange(bar, *s, std::min(s->min, int(lParam)), int(lParam), wParam); return 0;
    case TBM_GETTIC: return wParam < s->ticks.size() ? LRESULT(s->ticks[wParam]) : -1;
    case TBM_SETTIC: {
        int tick = int(lParam);
        if (tick < s->min || tick > s->max) return FALSE;
        auto at = std::lower_bound(s->ticks.begin(), s->ticks.end(), DWORD(tick),
                                   [](DWORD a, DWORD b) { return int(a) < int(b); });
        if (at == s->ticks.end() || int(*at) != tick) s->ticks.insert(at, DWORD(tick));
        InvalidateRect(bar, nullptr, FALSE);
        return TRUE;
    }
    case TBM_CLEARTICS:
        s->ticks.clear();
        if (wParam) redrawTrackbar(bar);
        return 0;
    case TBM_GETNUMTICS:
        return (GetWindowLong(bar, GWL_STYLE) & TBS_NOTICKS) ? 0 : LRESULT(s->ticks.size() + 2);
    case TBM_GETPTICS: return s->ticks.empty() ? 0 : reinterpret_cast<LRESULT>(s->ticks.data());
    case TBM_GETTICPOS: {
        if (wParam >= s->ticks.size()) return -1;
        return trackbarCoordinate(trackbarLayout(bar, *s), *s, int(s->ticks[wParam]));
    }
    case TBM_SETTICFREQ:
        s->frequency = int(wParam);
        placeAutoTicks(bar, *s);
        InvalidateRect(bar, nullptr, FALSE);
        return 0;
    case TBM_SETSEL:
        s->selStart = short(LOWORD(lParam));
        s->selEnd = short(HIWORD(lParam));
        if (wParam) redrawTrackbar(bar);
        return 0;
    case TBM_SETSELSTART: s->selStart = int(lParam); if (wParam) redrawTrackbar(bar); return 0;
    case TBM_SETSELEND: s->selEnd = int(lParam); if (wParam) redrawTrackbar(bar); return 0;
    case TBM_GETSELSTART: return s->selStart;
    case TBM_GETSELEND: return s->selEnd;
    case TBM_CLEARSEL: s->selStart = s->selEnd = 0; if (wParam) redrawTrackbar(bar); return 0;
    case TBM_SETPAGESIZE: {
        int old = pageSize(*s);
        s->pageSize = int(lParam);
        return old;
    }
    case TBM_GETPAGESIZE: return pageSize(*s);
    case TBM_SETLINESIZE: {
        int old = s->lineSize;
        s->lineSize = int(lParam);
        return old;
    }
    case TBM_GETLINESIZE: return s->lineSize;
    case TBM_GETTHUMBRECT:
        if (lParam) *reinterpret_cast<RECT*>(lParam) = trackbarLayout(bar, *s).thumb;
        return 0;
    case TBM_GETCHANNELRECT:
        if (lParam) *reinterpret_cast<RECT*>(lParam) = trackbarLayout(bar, *s).channel;
        return 0;
    case TBM_SETTHUMBLENGTH:
        if (GetWindowLong(bar, GWL_STYLE) & TBS_FIXEDLENGTH) {
            s->thumbLength = int(wParam);
            InvalidateRect(bar, nullptr, FALSE);
        }
        return 0;
    case TBM_GETTHUMBLENGTH: {
        RECT t = trackbarLayout(bar, *s).thumb;
        return (GetWindowLong(bar, GWL_STYLE) & TBS_VERT) ? t.right - t.left : t.bottom - t.top;
    }
    }
    return DefWindowProc(bar, message, wParam, lParam);
}

bool registerTrackbar() { return registerControlClass(TRACKBAR_CLASS, trackbarProc); }

const ControlClass trackbarClass(registerTrackbar);

} // namespace
} // namespace comctl
