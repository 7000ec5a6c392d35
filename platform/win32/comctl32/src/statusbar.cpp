// The status bar's messages: parts and their texts, simple mode, its height and place at
// the bottom of its parent (on WM_SIZE), the size grip that sizes the parent.
#include <algorithm>
#include <cstring>

#include "control_classes.h"
#include "statusbar.h"

namespace comctl {
namespace {

constexpr size_t kMaxParts = 256;

StatusPart* partOf(StatusState& s, WPARAM index) {
    index &= 0xFF;
    if (index == SB_SIMPLEID) return &s.simple;
    return index < s.parts.size() ? &s.parts[index] : nullptr;
}

void invalidatePart(HWND bar, const StatusState& s, int index) {
    RECT r;
    if (statusPartRect(bar, s, index, r)) InvalidateRect(bar, &r, TRUE);
}

LRESULT setPartText(HWND bar, StatusState& s, WPARAM wParam, LPARAM lParam) {
    StatusPart* part = partOf(s, wParam);
    if (!part) return FALSE;
    part->kind = UINT(wParam) & (SBT_OWNERDRAW | SBT_NOBORDERS | SBT_POPOUT | SBT_RTLREADING);
    if (part->kind & SBT_OWNERDRAW) {
        part->data = lParam;
        part->text.clear();
    } else {
        part->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        part->data = 0;
    }
    invalidatePart(bar, s, int(wParam & 0xFF));
    UpdateWindow(bar);
    return TRUE;
}

// SB_GETTEXT and SB_GETTEXTLENGTH: the length in the low word, the drawing kind in the
// high word; an owner-drawn part gives its 32-bit value instead.
LRESULT getText(StatusState& s, WPARAM wParam, char* buffer) {
    StatusPart* part = partOf(s, wParam);
    if (!part) return 0;
    if (part->kind & SBT_OWNERDRAW) return LRESULT(DWORD(part->data));
    if (buffer) std::memcpy(buffer, part->text.c_str(), part->text.size() + 1);
    return MAKELONG(WORD(std::min<size_t>(part->text.size(), 0xFFFF)), WORD(part->kind));
}

void align(HWND bar, StatusState& s) {
    if (s.aligning) return;
    s.aligning = true;
    alignBarToParent(bar, statusBarHeight(s), CCS_BOTTOM);
    s.aligning = false;
    InvalidateRect(bar, nullptr, TRUE);
}

// Over the grip the bar answers as the bottom-right corner of a frame, so a press there
// sizes the top-level window it sits in (unless that window is maximised).
LRESULT statusHitTest(HWND bar, LPARAM lParam) {
    RECT grip = statusGripRect(bar);
    POINT p{short(LOWORD(lParam)), short(HIWORD(lParam))};
    ScreenToClient(bar, &p);
    HWND top = GetAncestor(bar, GA_ROOT);
    if (PtInRect(&grip, p) && top && !IsZoomed(top)) return HTBOTTOMRIGHT;
    return HTCLIENT;
}

LRESULT CALLBACK statusProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) user32::attachControlState(bar, new StatusState);
    StatusState* s = user32::controlState<StatusState>(bar);
    if (!s) return DefWindowProc(bar, message, wParam, lParam);
    LRESULT result = 0;
    if (user32::handleFontMessage(bar, *s, message, wParam, lParam, result)) {
        if (message == WM_SETFONT) align(bar, *s);
        return result;
    }
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCT* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName) s->parts[0].text = cs->lpszName;
        align(bar, *s);
        return 0;
    }
    case WM_NCDESTROY: user32::dropControlState(bar); break;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(bar, &ps);
        paintStatusBar(bar, dc, *s);
        if (!wParam) EndPaint(bar, &ps);
        return 0;
    }
    case WM_SIZE: align(bar, *s); return 0;
    case WM_NCHITTEST: return statusHitTest(bar, lParam);
    case WM_NCLBUTTONDOWN:
        if (wParam == HTBOTTOMRIGHT) {
            HWND top = GetAncestor(bar, GA_ROOT);
            SendMessage(top, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, lParam);
            return 0;
        }
        break;
    case WM_SETTEXT: {
        s->parts[0].text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        s->parts[0].kind = 0;
        invalidatePart(bar, *s, 0);
        return DefWindowProc(bar, message, wParam, lParam);
    }
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: {
        const std::string& text = s->parts[0].text;
        if (message == WM_GETTEXTLENGTH) return LRESULT(text.size());
        if (!lParam || wParam == 0) return 0;
        size_t n = std::min<size_t>(text.size(), wParam - 1);
        std::memcpy(reinterpret_cast<char*>(lParam), text.data(), n);
        reinterpret_cast<char*>(lParam)[n] = '\0';
        return LRESULT(n);
    }
    case SB_SETTEXTA: return setPartText(bar, *s, wParam, lParam);
    case SB_GETTEXTA: return getText(*s, wParam, reinterpret_cast<char*>(lParam));
    case SB_GETTEXTLENGTHA: {
        StatusPart* part = partOf(*s, wParam);
        if (!part) return 0;
        return MAKELONG(WORD(std::min<size_t>(part->text.size(), 0xFFFF)), WORD(part->kind));
    }
    case SB_SETPARTS: {
        const int* edges = reinterpret_cast<const int*>(lParam);
        if (!edges || wParam == 0 || wParam > kMaxParts) return FALSE;
        s->parts.resize(wParam);
        for (size_t i = 0; i < wParam; ++i) s->parts[i].right = edges[i];
        InvalidateRect(bar, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETPARTS: {
        int* edges = reinterpret_cast<int*>(lParam);
        if (edges)
            for (size_t i = 0; i < std::min<size_t>(wParam, s->parts.size()); ++i) edges[i] = s->parts[i].right;
        return LRESULT(s->parts.size());
    }
    case SB_GETBORDERS: {
        int* borders = reinterpret_cast<int*>(lParam);
        if (!borders) return FALSE;
        borders[0] = 0;
        borders[1] = kStatusTopBorder;
        borders[2] = kStatusSpacing;
        return TRUE;
    }
    case SB_SETMINHEIGHT:
        s->minHeight = int(wParam);
        return 0;
    case SB_SIMPLE:
        if (s->simpleMode != (wParam != 0)) {
            s->simpleMode = wParam != 0;
            InvalidateRect(bar, nullptr, TRUE);
            UpdateWindow(bar);
        }
        return 0;
    case SB_ISSIMPLE: return s->simpleMode;
    case SB_GETRECT: {
        RECT* r = reinterpret_cast<RECT*>(lParam);
        if (!r) return FALSE;
        return statusPartRect(bar, *s, int(wParam), *r);
    }
    }
    return DefWindowProc(bar, message, wParam, lParam);
}

bool registerStatusBar() { return registerControlClass(STATUSCLASSNAME, statusProc, CS_DBLCLKS | CS_VREDRAW); }

const ControlClass statusClass(registerStatusBar);

} // namespace
} // namespace comctl

extern "C" {

HWND WINAPI CreateStatusWindowA(LONG style, LPCSTR text, HWND parent, UINT id) {
    InitCommonControls();
    return CreateWindowEx(0, STATUSCLASSNAME, text, DWORD(style), 0, 0, 0, 0, parent,
                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

void WINAPI DrawStatusTextA(HDC dc, LPCRECT rect, LPCSTR text, UINT flags) {
    if (!dc || !rect) return;
    comctl::drawStatusPart(dc, *rect, text, flags);
}

} // extern "C"
