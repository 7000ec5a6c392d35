// The up-down control: two arrow buttons stepping a position inside a range. A press
// steps once, then again on a timer while held, faster as the accelerators say; the
// parent can refuse or change each step (UDN_DELTAPOS) and hears of each move through
// WM_VSCROLL (WM_HSCROLL with UDS_HORZ).
#include <algorithm>

#include "control_classes.h"
#include "updown.h"

namespace comctl {
namespace {

constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstDelay = 500, kRepeatDelay = 100;

LONG upDownStyle(HWND upDown) { return GetWindowLong(upDown, GWL_STYLE); }
bool horizontal(HWND upDown) { return (upDownStyle(upDown) & UDS_HORZ) != 0; }

// The arrow under a client point: +1 the arrow towards max (up, or right with UDS_HORZ).
int arrowAt(HWND upDown, POINT p) {
    RECT r;
    GetClientRect(upDown, &r);
    if (!PtInRect(&r, p)) return 0;
    if (horizontal(upDown)) return p.x >= (r.left + r.right) / 2 ? 1 : -1;
    return p.y < (r.top + r.bottom) / 2 ? 1 : -1;
}

void paintUpDown(HWND upDown, HDC dc, const UpDownState& s) {
    RECT r;
    GetClientRect(upDown, &r);
    RECT first = r, second = r; // up (or left), down (or right)
    if (horizontal(upDown)) first.right = second.left = (r.left + r.right) / 2;
    else first.bottom = second.top = (r.top + r.bottom) / 2;
    bool enabled = IsWindowEnabled(upDown);
    COLORREF arrow = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    bool h = horizontal(upDown);
    // With UDS_HORZ the right arrow goes towards max; vertically the upper one does.
    drawButtonFace(dc, first, s.pressed == (h ? -1 : 1));
    drawButtonFace(dc, second, s.pressed == (h ? 1 : -1));
    int size = std::min({5, int((h ? first.right - first.left : first.bottom - first.top) - 4) | 1, 
                         int((h ? r.bottom - r.top : r.right - r.left) - 4) | 1});
    if (size < 1) size = 1;
    drawArrow(dc, first, h ? ArrowDirection::Left : ArrowDirection::Up, size, arrow);
    drawArrow(dc, second, h ? ArrowDirection::Right : ArrowDirection::Down, size, arrow);
}

void redrawUpDown(HWND upDown) {
    InvalidateRect(upDown, nullptr, FALSE);
    UpdateWindow(upDown);
}

// The increment after the button has been held `held` milliseconds.
int acceleratedIncrement(const UpDownState& s, DWORD held) {
    int increment = 1;
    for (const UDACCEL& a : s.accels)
        if (DWORD(a.nSec) * 1000 <= held) increment = int(a.nInc);
    return increment;
}

// Keeps the position within the range; Windows allows min > max (the arrows reversed).
int lowOf(const UpDownState& s) { return std::min(s.min, s.max); }
int highOf(const UpDownState& s) { return std::max(s.min, s.max); }

void press(HWND upDown, UpDownState& s, int arrow) {
    s.pressed = arrow;
    s.pressTime = DWORD(GetMessageTime());
    SetCapture(upDown);
    redrawUpDown(upDown);
    upDownStep(upDown, s, arrow, acceleratedIncrement(s, 0));
    SetTimer(upDown, kRepeatTimer, kFirstDelay, nullptr);
}

void release(HWND upDown, UpDownState& s) {
    if (!s.pressed) return;
    s.pressed = 0;
    KillTimer(upDown, kRepeatTimer);
    if (GetCapture() == upDown) ReleaseCapture();
    redrawUpDown(upDown);
    upDownEnd(upDown);
}

LRESULT CALLBACK upDownProc(HWND upDown, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(upDown, new UpDownState);
    UpDownState* s = user32::controlState<UpDownState>(upDown);
    if (!s) return DefWindowProc(upDown, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        if (upDownStyle(upDown) & UDS_AUTOBUDDY) attachBuddy(upDown, *s, GetWindow(upDown, GW_HWNDPREV));
        return 0;
    case WM_DESTROY:
        if (s->buddy && IsWindow(s->buddy)) stopListening(s->buddy, upDown);
        break;
    case WM_NCDESTROY: user32::dropControlState(upDown); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(upDown, &ps);
        paintUpDown(upDown, dc, *s);
        if (!wParam) EndPaint(upDown, &ps);
        return 0;
    }
    case WM_ENABLE: redrawUpDown(upDown); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int arrow = arrowAt(upDown, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
        if (arrow) press(upDown, *s, arrow);
        return 0;
    }
    case WM_TIMER:
        if (wParam != kRepeatTimer) break;
        if (!s->pressed) {
            KillTimer(upDown, kRepeatTimer);
            return 0;
        }
        upDownStep(upDown, *s, s->pressed, acceleratedIncrement(*s, DWORD(GetMessageTime()) - s->pressTime));
        SetTimer(upDown, kRepeatTimer, kRepeatDelay, nullptr);
        return 0;
    case WM_LBUTTONUP: release(upDown, *s); return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != upDown && s->pressed) release(upDown, *s);
        return 0;
    case UDM_SETRANGE:
        s->max = short(LOWORD(lParam));
        s->min = short(HIWORD(lParam));
        return 0;
    case UDM_GETRANGE: return MAKELONG(WORD(s->max), WORD(s->min));
    case UDM_SETRANGE32:
        s->min = int(wParam);
        s->max = int(lParam);
        return 0;
    case UDM_GETRANGE32:
        if (wParam) *reinterpret_cast<int*>(wParam) = s->min;
        if (lParam) *reinterpret_cast<int*>(lParam) = s->max;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        int old = s->pos;
        int wanted = message == UDM_SETPOS ? short(LOWORD(lParam)) : int(lParam);
        s->pos = std::clamp(wanted, lowOf(*s), highOf(*s));
        showPositionInBuddy(upDown, *s);
        return message == UDM_SETPOS ? LRESULT(WORD(old)) : old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
        // With a number shown in the buddy, what the user typed there is the position.
        bool failed = false;
        if ((upDownStyle(upDown) & UDS_SETBUDDYINT) && s->buddy) {
            int typed = 0;
            if (readBuddyNumber(upDown, *s, typed) && typed >= lowOf(*s) && typed <= highOf(*s)) s->pos = typed;
            else failed = true;
        }
        if (message == UDM_GETPOS32) {
            if (lParam) *reinterpret_cast<BOOL*>(lParam) = failed;
            return s->pos;
        }
        return MAKELONG(WORD(s->pos), failed ? 1 : 0);
    }
    case UDM_SETBUDDY: return reinterpret_cast<LRESULT>(attachBuddy(upDown, *s, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY: return reinterpret_cast<LRESULT>(s->buddy);
    case UDM_SETACCEL: {
        const UDACCEL* accels = reinterpret_cast<const UDACCEL*>(lParam);
        if (!accels || wParam == 0 || wParam > 1000) return FALSE;
        s->accels.assign(accels, accels + wParam);
        std::stable_sort(s->accels.begin(), s->accels.end(),
                         [](const UDACCEL& a, const UDACCEL& b) { return a.nSec < b.nSec; });
        return TRUE;
    }
    case UDM_GETACCEL: {
        UDACCEL* out = reinterpret_cast<UDACCEL*>(lParam);
        size_t count = std::min<size_t>(wParam, s->accels.size());
        if (out) std::copy_n(s->accels.begin(), count, out);
        return LRESULT(s->accels.size());
    }
    case UDM_SETBASE: {
        if (wParam != 10 && wParam != 16) return 0;
        int old = s->base;
        s->base = int(wParam);
        showPositionInBuddy(upDown, *s);
        return old;
    }
    case UDM_GETBASE: return s->base;
    }
    return DefWindowProc(upDown, message, wParam, lParam);
}

bool registerUpDown() { return registerControlClass(UPDOWN_CLASS, upDownProc); }

const ControlClass upDownClass(registerUpDown);

} // namespace

void upDownStep(HWND upDown, UpDownState& s, int direction, int increment) {
    int typed = 0;
    if ((upDownStyle(upDown) & UDS_SETBUDDYINT) && readBuddyNumber(upDown, s, typed))
        s.pos = std::clamp(typed, lowOf(s), highOf(s));
    // Towards max is up the numbers unless the range is reversed.
    int sign = s.max >= s.min ? 1 : -1;
    NMUPDOWN note{};
    note.iPos = s.pos;
    note.iDelta = direction * sign * increment;
    if (notifyParent(upDown, UDN_DELTAPOS, &note.hdr)) return;
    long long next = (long long)s.pos + note.iDelta;
    int low = lowOf(s), high = highOf(s);
    if (next < low || next > high) {
        if (upDownStyle(upDown) & UDS_WRAP) next = next < low ? high : low;
        else next = next < low ? low : high;
    }
    if (int(next) == s.pos) return;
    s.pos = int(next);
    showPositionInBuddy(upDown, s);
    if (HWND parent = GetParent(upDown))
        SendMessage(parent, horizontal(upDown) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, WORD(s.pos)),
                    reinterpret_cast<LPARAM>(upDown));
}

void upDownEnd(HWND upDown) {
    if (HWND parent = GetParent(upDown))
        SendMessage(parent, horizontal(upDown) ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0),
                    reinterpret_cast<LPARAM>(upDown));
}

} // namespace comctl

extern "C" HWND WINAPI CreateUpDownControl(DWORD style, int x, int y, int cx, int cy, HWND parent, int id,
                                           HINSTANCE instance, HWND buddy, int upper, int lower, int pos) {
    InitCommonControls();
    HWND upDown = CreateWindowEx(0, UPDOWN_CLASS, nullptr, style, x, y, cx, cy, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!upDown) return nullptr;
    SendMessage(upDown, UDM_SETRANGE, 0, MAKELONG(WORD(upper), WORD(lower)));
    if (buddy) SendMessage(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    SendMessage(upDown, UDM_SETPOS, 0, MAKELONG(WORD(pos), 0));
    return upDown;
}
