// The Windows 95 frame: thick frames 4 pixels, dialog frames 3, thin borders 1; a
// caption of 18 pixels and its separating line; caption buttons 16 x 14 with the close
// button apart; the menu bar; scroll bars 16 pixels wide along the client area.
#include "nonclient_layout.h"

namespace user32 {

bool hasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

int frameWidth(DWORD style, DWORD exStyle) {
    int frame = 0;
    if (style & WS_THICKFRAME) frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if (style & WS_BORDER) frame = GetSystemMetrics(SM_CXBORDER);
    return frame;
}

static int clientEdge(DWORD exStyle) {
    return (exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : (exStyle & WS_EX_STATICEDGE) ? 1 : 0;
}

FrameLayout frameLayout(DWORD style, DWORD exStyle, bool hasMenu, int menuHeight, int width, int height) {
    FrameLayout l;
    l.window = RECT{0, 0, width, height};
    if (style & WS_MINIMIZE) return l; // an iconic window has no client area
    l.frame = frameWidth(style, exStyle);
    RECT inner{l.frame, l.frame, width - l.frame, height - l.frame};
    if (hasCaption(style)) {
        bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
        int captionHeight = GetSystemMetrics(tool ? SM_CYSMCAPTION : SM_CYCAPTION);
        l.caption = RECT{inner.left, inner.top, inner.right, inner.top + captionHeight - 1};
        int button = captionHeight - 5; // 14 high, 16 wide for the 19-pixel caption
        int top = l.caption.top + 2, right = l.caption.right - 2;
        if (style & WS_SYSMENU) {
            l.closeButton = RECT{right - button - 2, top, right, top + button};
            right = l.closeButton.left - 2;
            // The small icon shows for a window with a system menu, but not on a dialog
            // frame (message boxes and modal dialogs have none).
            if (!tool && !(exStyle & WS_EX_DLGMODALFRAME))
                l.systemButton = RECT{l.caption.left + 2, top - 1, l.caption.left + 2 + 16, top + 15};
            if (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) {
                l.maximizeButton = RECT{right - button - 2, top, right, top + button};
                l.minimizeButton = RECT{l.maximizeButton.left - button - 2, top, l.maximizeButton.left, top + button};
            } else if ((exStyle & WS_EX_CONTEXTHELP) && !tool) {
                // The "?" takes the maximise button's place; with either box it is not shown.
                l.helpButton = RECT{right - button - 2, top, right, top + button};
            }
        }
        inner.top += captionHeight;
    }
    if (hasMenu && !(style & WS_CHILD)) {
        l.menuBar = RECT{inner.left, inner.top, inner.right, inner.top + menuHeight};
        inner.top += menuHeight;
    }
    l.edge = clientEdge(exStyle);
    InflateRect(&inner, -l.edge, -l.edge);
    if (style & WS_VSCROLL) {
        l.verticalBar = RECT{inner.right - GetSystemMetrics(SM_CXVSCROLL), inner.top, inner.right, inner.bottom};
        inner.right = l.verticalBar.left;
    }
    if (style & WS_HSCROLL) {
        l.horizontalBar = RECT{inner.left, inner.bottom - GetSystemMetrics(SM_CYHSCROLL), inner.right, inner.bottom};
        inner.bottom = l.horizontalBar.top;
        if (style & WS_VSCROLL) {
            l.verticalBar.bottom = inner.bottom;
            l.sizeBox = RECT{inner.right, inner.bottom, l.horizontalBar.right + GetSystemMetrics(SM_CXVSCROLL), l.horizontalBar.bottom};
        }
    }
    if (inner.right < inner.left) inner.right = inner.left;
    if (inner.bottom < inner.top) inner.bottom = inner.top;
    l.client = inner;
    return l;
}

FrameLayout frameLayoutOf(const Window* w) {
    return frameLayout(w->style, w->exStyle, w->menu != nullptr, menuBarHeight(w), w->rect.right - w->rect.left,
                       w->rect.bottom - w->rect.top);
}

RECT defaultClientRect(const Window* w, RECT windowRect) {
    FrameLayout l = frameLayout(w->style, w->exStyle, w->menu != nullptr, menuBarHeight(w),
                                windowRect.right - windowRect.left, windowRect.bottom - windowRect.top);
    RECT c = l.client;
    OffsetRect(&c, windowRect.left, windowRect.top);
    return c;
}

int hitTestFrame(const Window* w, POINT screen) {
    RECT r = screenWindowRect(w);
    if (!PtInRect(&r, screen)) return HTNOWHERE;
    POINT p{screen.x - r.left, screen.y - r.top};
    FrameLayout l = frameLayoutOf(w);
    if (w->style & WS_MINIMIZE) return HTCAPTION;
    if (PtInRect(&l.client, p)) return HTCLIENT;
    if (l.frame && !PtInRect(&l.caption, p) && (p.x < l.frame || p.y < l.frame || p.x >= l.window.right - l.frame ||
                                                 p.y >= l.window.bottom - l.frame)) {
        if (!(w->style & WS_THICKFRAME)) return HTBORDER;
        // Corners reach along the sides as far as a caption is high.
        int corner = GetSystemMetrics(SM_CYCAPTION);
        bool left = p.x < l.frame, right = p.x >= l.window.right - l.frame;
        bool top = p.y < l.frame, bottom = p.y >= l.window.bottom - l.frame;
        bool nearLeft = p.x < corner, nearRight = p.x >= l.window.right - corner;
        bool nearTop = p.y < corner, nearBottom = p.y >= l.window.bottom - corner;
        if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
        if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
        if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
        if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
        return left ? HTLEFT : right ? HTRIGHT : top ? HTTOP : HTBOTTOM;
    }
    if (PtInRect(&l.caption, p) || (hasCaption(w->style) && p.y < l.caption.bottom + 1 && p.y >= l.caption.top)) {
        if (PtInRect(&l.systemButton, p)) return HTSYSMENU;
        if (PtInRect(&l.closeButton, p)) return HTCLOSE;
        if (PtInRect(&l.maximizeButton, p)) return HTMAXBUTTON;
        if (PtInRect(&l.minimizeButton, p)) return HTMINBUTTON;
        if (PtInRect(&l.helpButton, p)) return HTHELP;
        return HTCAPTION;
    }
    if (PtInRect(&l.menuBar, p)) return HTMENU;
    if (PtInRect(&l.verticalBar, p)) return HTVSCROLL;
    if (PtInRect(&l.horizontalBar, p)) return HTHSCROLL;
    if (PtInRect(&l.sizeBox, p)) return (w->style & WS_THICKFRAME) ? HTSIZE : HTNOWHERE;
    return HTBORDER;
}

} // namespace user32

using namespace user32;

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    int frame = frameWidth(style, exStyle);
    InflateRect(rect, frame, frame);
    if (hasCaption(style)) rect->top -= GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
    if (menu) rect->top -= GetSystemMetrics(SM_CYMENU);
    int edge = (exStyle & WS_EX_CLIENTEDGE) ? GetSystemMetrics(SM_CXEDGE) : (exStyle & WS_EX_STATICEDGE) ? 1 : 0;
    InflateRect(rect, edge, edge);
    return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu) { return AdjustWindowRectEx(rect, style, menu, 0); }
