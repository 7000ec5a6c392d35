// The tooltip window: a topmost popup that follows the mouse messages relayed to it
// (TTM_RELAYEVENT, or heard from a subclassed tool window with TTF_SUBCLASS). Resting on
// a tool for the initial delay shows the tip below the cursor; it goes after the autopop
// delay, on a click, or when the mouse leaves the tool; moving to another tool while a
// tip is shown (or was just hidden) shows the next one after the shorter reshow delay.
// Tracking tools are shown where their owner says, with no timers.
#include <algorithm>

#include "control_classes.h"
#include "tooltips.h"

namespace comctl {
namespace {

constexpr UINT_PTR kShowTimer = 1, kAutopopTimer = 2, kLeaveTimer = 3;
constexpr UINT kLeaveCheck = 100;
constexpr int kCursorHeight = 20; // the tip goes this far below the cursor's hot spot

int initialDelay(const TooltipState& s) { return s.initial >= 0 ? s.initial : int(GetDoubleClickTime()); }
int autopopDelay(const TooltipState& s) { return s.autopop >= 0 ? s.autopop : 10 * int(GetDoubleClickTime()); }
int reshowDelay(const TooltipState& s) { return s.reshow >= 0 ? s.reshow : int(GetDoubleClickTime()) / 5; }

// Without TTS_ALWAYSTIP, tips show only while the tool's window is in the active window.
bool mayShow(HWND tooltip, const TooltipState& s, const Tool& tool) {
    if (!s.active) return false;
    if (GetWindowLong(tooltip, GWL_STYLE) & TTS_ALWAYSTIP) return true;
    HWND top = GetAncestor(tool.window(), GA_ROOT);
    return top && GetActiveWindow() == top;
}

SIZE tipSize(HWND tooltip, const TooltipState& s, const std::string& text) {
    HDC dc = GetDC(tooltip);
    HGDIOBJ old = selectGuiFont(dc, s.font);
    RECT r{0, 0, s.maxWidth > 0 ? s.maxWidth : 0x7FFF, 0};
    UINT format = DT_CALCRECT | DT_NOPREFIX | (s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawText(dc, text.c_str(), int(text.size()), &r, format);
    SelectObject(dc, old);
    ReleaseDC(tooltip, dc);
    // One pixel of border on each side, then the margins.
    return SIZE{r.right - r.left + s.margin.left + s.margin.right + 2,
                r.bottom - r.top + s.margin.top + s.margin.bottom + 2};
}

POINT keptOnScreen(POINT at, SIZE size) {
    int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    at.x = std::max(0, std::min<int>(at.x, screenWidth - size.cx));
    at.y = std::max(0, std::min<int>(at.y, screenHeight - size.cy));
    return at;
}

POINT placeFor(const Tool& tool, SIZE size) {
    POINT cursor;
    GetCursorPos(&cursor);
    POINT at{cursor.x, cursor.y + kCursorHeight};
    if (tool.flags & TTF_CENTERTIP) {
        RECT r = tool.rect;
        if (tool.flags & TTF_IDISHWND) GetClientRect(tool.window(), &r);
        MapWindowPoints(tool.window(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        at = POINT{(r.left + r.right - size.cx) / 2, r.bottom + 2};
    }
    return at;
}

void startTimer(HWND tooltip, UINT_PTR id, int delay) {
    SetTimer(tooltip, id, UINT(std::max(delay, 0)), nullptr);
}

// The mouse now rests over `index` (or over no tool, -1).
void mouseOver(HWND tooltip, TooltipState& s, int index) {
    if (index == s.current) return;
    bool wasShowing = s.shown && s.tracking < 0;
    if (s.shown && s.tracking < 0) hideTip(tooltip, s);
    KillTimer(tooltip, kShowTimer);
    s.current = index;
    s.suppressed = false;
    if (index < 0) {
        KillTimer(tooltip, kLeaveTimer);
        return;
    }
    if (!mayShow(tooltip, s, s.tools[size_t(index)])) return;
    bool soon = wasShowing || (s.hiddenRecently && DWORD(GetMessageTime()) - s.hiddenAt < DWORD(reshowDelay(s)));
    startTimer(tooltip, kShowTimer, soon ? reshowDelay(s) : initialDelay(s));
    startTimer(tooltip, kLeaveTimer, kLeaveCheck);
}

void relay(HWND tooltip, TooltipState& s, const MSG& msg) {
    if (!s.active || !msg.hwnd) return;
    switch (msg.message) {
    case WM_MOUSEMOVE: {
        POINT p{short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))};
        int index = toolAt(s, msg.hwnd, p);
        if (index != s.current) mouseOver(tooltip, s, index);
        return;
    }
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_RBUTTONDOWN: case WM_RBUTTONUP:
    case WM_MBUTTONDOWN: case WM_MBUTTONUP:
        // A click puts the tip away until the mouse leaves the tool.
        if (s.tracking < 0) {
            hideTip(tooltip, s);
            KillTimer(tooltip, kShowTimer);
            s.suppressed = true;
        }
        return;
    }
}

// While a tool is current the mouse is watched, since no message comes once it has left
// the window relaying to us.
void checkLeave(HWND tooltip, TooltipState& s) {
    if (s.current < 0) {
        KillTimer(tooltip, kLeaveTimer);
        return;
    }
    POINT cursor;
    GetCursorPos(&cursor);
    HWND under = WindowFromPoint(cursor);
    POINT client = cursor;
    if (under) ScreenToClient(under, &client);
    if (!under || toolAt(s, under, client) != s.current) mouseOver(tooltip, s, -1);
}

void paintTooltip(HWND tooltip, HDC dc, const TooltipState& s) {
    RECT r;
    GetClientRect(tooltip, &r);
    HBRUSH back = CreateSolidBrush(s.background == CLR_DEFAULT ? GetSysColor(COLOR_INFOBK) : s.background);
    FillRect(dc, &r, back);
    DeleteObject(back);
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    HGDIOBJ old = selectGuiFont(dc, s.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, s.textColour == CLR_DEFAULT ? GetSysColor(COLOR_INFOTEXT) : s.textColour);
    RECT text{r.left + 1 + s.margin.left, r.top + 1 + s.margin.top, r.right - 1 - s.margin.right,
              r.bottom - 1 - s.margin.bottom};
    UINT format = DT_NOPREFIX | (s.maxWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE);
    DrawText(dc, s.shownText.c_str(), int(s.shownText.size()), &text, format);
    SelectObject(dc, old);
}

NMHDR toolNote(HWND tooltip, const Tool& tool, UINT code) {
    NMHDR note{};
    note.hwndFrom = tooltip;
    note.idFrom = tool.id;
    note.code = code;
    return note;
}

LRESULT setDelay(TooltipState& s, WPARAM which, LPARAM lParam) {
    int delay = short(LOWORD(lParam));
    switch (which) {
    case TTDT_AUTOMATIC:
        if (delay < 0) s.initial = s.autopop = s.reshow = -1;
        else {
            s.initial = delay;
            s.autopop = delay * 10;
            s.reshow = delay / 5;
        }
        break;
    case TTDT_INITIAL: s.initial = delay; break;
    case TTDT_AUTOPOP: s.autopop = delay; break;
    case TTDT_RESHOW: s.reshow = delay; break;
    }
    return 0;
}

LRESULT CALLBACK tooltipProc(HWND tooltip, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        user32::attachControlState(tooltip, new TooltipState);
        // Always a topmost popup with no frame of its own, whatever the creator asked.
        LONG style = GetWindowLong(tooltip, GWL_STYLE);
        SetWindowLong(tooltip, GWL_STYLE, (style & ~(WS_CHILD | WS_CAPTION | WS_THICKFRAME | WS_BORDER)) | WS_POPUP);
        SetWindowLong(tooltip, GWL_EXSTYLE, GetWindowLong(tooltip, GWL_EXSTYLE) | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    }
    TooltipState* s = user32::controlState<TooltipState>(tooltip);
    if (!s) return DefWindowProc(tooltip, message, wParam, lParam);
    LRESULT result = 0;
    if (user32::handleFontMessage(tooltip, *s, message, wParam, lParam, result)) return result;
    if (handleToolMessage(tooltip, *s, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_DESTROY:
        for (const Tool& t : s->tools)
            if ((t.flags & TTF_SUBCLASS) && IsWindow(t.window())) stopListening(t.window(), tooltip);
        break;
    case WM_NCDESTROY: user32::dropControlState(tooltip); break;
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = wParam ? reinterpret_cast<HDC>(wParam) : BeginPaint(tooltip, &ps);
        paintTooltip(tooltip, dc, *s);
        if (!wParam) EndPaint(tooltip, &ps);
        return 0;
    }
    case WM_TIMER:
        switch (wParam) {
        case kShowTimer:
            KillTimer(tooltip, kShowTimer);
            if (s->current >= 0 && !s->suppressed && s->tracking < 0) showTip(tooltip, *s, s->current, false);
            return 0;
        case kAutopopTimer:
            KillTimer(tooltip, kAutopopTimer);
            if (s->tracking < 0) {
                hideTip(tooltip, *s);
                s->suppressed = true; // not again until the mouse moves to another tool
            }
            return 0;
        case kLeaveTimer: checkLeave(tooltip, *s); return 0;
        }
        break;
    case TTM_ACTIVATE:
        s->active = wParam != 0;
        if (!s->active) {
            hideTip(tooltip, *s);
            KillTimer(tooltip, kShowTimer);
            s->current = -1;
        }
        return 0;
    case TTM_RELAYEVENT:
        if (lParam) relay(tooltip, *s, *reinterpret_cast<const MSG*>(lParam));
        return 0;
    case TTM_SETDELAYTIME: return setDelay(*s, wParam, lParam);
    case TTM_GETDELAYTIME:
        switch (wParam) {
        case TTDT_INITIAL: return initialDelay(*s);
        case TTDT_AUTOPOP: return autopopDelay(*s);
        case TTDT_RESHOW: return reshowDelay(*s);
        }
        return 0;
    case TTM_TRACKACTIVATE: {
        const TOOLINFO* info = reinterpret_cast<const TOOLINFO*>(lParam);
        if (!wParam) {
            if (s->tracking >= 0) hideTip(tooltip, *s);
            s->tracking = -1;
            return 0;
        }
        int index = info ? findTool(*s, *info) : -1;
        if (index < 0 || !(s->tools[size_t(index)].flags & TTF_TRACK)) return 0;
        if (s->shown) hideTip(tooltip, *s);
        s->tracking = index;
        showTip(tooltip, *s, index, true);
        return 0;
    }
    case TTM_TRACKPOSITION:
        s->trackPosition = POINT{short(LOWORD(lParam)), short(HIWORD(lParam))};
        if (s->tracking >= 0 && s->shown) {
            RECT r;
            GetWindowRect(tooltip, &r);
            POINT at = keptOnScreen(s->trackPosition, SIZE{r.right - r.left, r.bottom - r.top});
            SetWindowPos(tooltip, HWND_TOPMOST, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        }
        return 0;
    case TTM_SETTIPBKCOLOR: s->background = COLORREF(wParam); InvalidateRect(tooltip, nullptr, TRUE); return 0;
    case TTM_SETTIPTEXTCOLOR: s->textColour = COLORREF(wParam); InvalidateRect(tooltip, nullptr, TRUE); return 0;
    case TTM_GETTIPBKCOLOR:
        return s->background == CLR_DEFAULT ? GetSysColor(COLOR_INFOBK) : s->background;
    case TTM_GETTIPTEXTCOLOR:
        return s->textColour == CLR_DEFAULT ? GetSysColor(COLOR_INFOTEXT) : s->textColour;
    case TTM_SETMAXTIPWIDTH: {
        int old = s->maxWidth;
        s->maxWidth = int(lParam);
        return old;
    }
    case TTM_GETMAXTIPWIDTH: return s->maxWidth;
    case TTM_SETMARGIN: if (lParam) s->margin = *reinterpret_cast<const RECT*>(lParam); return 0;
    case TTM_GETMARGIN: if (lParam) *reinterpret_cast<RECT*>(lParam) = s->margin; return 0;
    case TTM_POP: hideTip(tooltip, *s); return 0;
    case TTM_UPDATE:
        if (s->shown) showTip(tooltip, *s, s->tracking >= 0 ? s->tracking : s->current, s->tracking >= 0);
        return 0;
    case TTM_WINDOWFROMPOINT:
        return lParam ? reinterpret_cast<LRESULT>(WindowFromPoint(*reinterpret_cast<const POINT*>(lParam))) : 0;
    }
    return DefWindowProc(tooltip, message, wParam, lParam);
}

bool registerTooltips() { return registerControlClass(TOOLTIPS_CLASS, tooltipProc, CS_DBLCLKS | CS_SAVEBITS); }

const ControlClass tooltipClass(registerTooltips);

} // namespace

void showTip(HWND tooltip, TooltipState& s, int index, bool atTrackPosition) {
    if (index < 0 || size_t(index) >= s.tools.size()) return;
    std::string text = toolText(tooltip, s, index);
    if (text.empty() || size_t(index) >= s.tools.size()) {
        hideTip(tooltip, s);
        return;
    }
    const Tool tool = s.tools[size_t(index)];
    s.shownText = text;
    SIZE size = tipSize(tooltip, s, text);
    POINT at = keptOnScreen(atTrackPosition ? s.trackPosition : placeFor(tool, size), size);
    SetWindowPos(tooltip, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_NOACTIVATE);
    // The owner may place the tip itself when told it is about to show (it answers TRUE).
    NMHDR note = toolNote(tooltip, tool, TTN_SHOW);
    if (SendMessage(tool.owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&note)))
        SetWindowPos(tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    s.shown = true;
    ShowWindow(tooltip, SW_SHOWNOACTIVATE);
    InvalidateRect(tooltip, nullptr, TRUE);
    UpdateWindow(tooltip);
    if (!atTrackPosition) startTimer(tooltip, kAutopopTimer, autopopDelay(s));
}

void hideTip(HWND tooltip, TooltipState& s) {
    KillTimer(tooltip, kAutopopTimer);
    if (!s.shown) return;
    int index = s.tracking >= 0 ? s.tracking : s.current;
    s.shown = false;
    s.hiddenRecently = true;
    s.hiddenAt = DWORD(GetMessageTime());
    ShowWindow(tooltip, SW_HIDE);
    if (index >= 0 && size_t(index) < s.tools.size()) {
        const Tool& tool = s.tools[size_t(index)];
        NMHDR note = toolNote(tooltip, tool, TTN_POP);
        SendMessage(tool.owner, WM_NOTIFY, tool.id, reinterpret_cast<LPARAM>(&note));
    }
}

void relayToTooltip(HWND tooltip, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!tooltip || !IsWindow(tooltip)) return;
    MSG msg{};
    msg.hwnd = window;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = DWORD(GetMessageTime());
    GetCursorPos(&msg.pt);
    SendMessage(tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

bool relayListener(HWND tooltip, HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) relayToTooltip(tooltip, window, message, wParam, lParam);
    return false;
}

} // namespace comctl
