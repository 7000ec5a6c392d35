// The Windows 95 look of the non-client area: raised 3-D frames, the caption in the
// active or inactive colour with its title in bold and its buttons, the menu bar, the
// scroll bars; and DrawEdge and DrawFocusRect, which frames and controls share.
#include "window_manager.h"

#include "frame_buttons.h"
#include "nonclient_layout.h"
#include "scroll_bars.h"
#include "window_dc.h"

namespace user32 {
namespace {

void fillSysColour(HDC dc, RECT r, int colour) { FillRect(dc, &r, GetSysColorBrush(colour)); }

void line(HDC dc, int colour, int x1, int y1, int x2, int y2) { paintLine(dc, GetSysColor(colour), x1, y1, x2, y2); }

// One ring of an edge: top-left in one colour, bottom-right in another.
void ring(HDC dc, RECT& r, int topLeft, int bottomRight, UINT sides) {
    if (sides & BF_TOP) line(dc, topLeft, r.left, r.top, r.right, r.top);
    if (sides & BF_LEFT) line(dc, topLeft, r.left, r.top, r.left, r.bottom);
    if (sides & BF_BOTTOM) line(dc, bottomRight, r.left, r.bottom - 1, r.right, r.bottom - 1);
    if (sides & BF_RIGHT) line(dc, bottomRight, r.right - 1, r.top, r.right - 1, r.bottom);
    if (sides & BF_LEFT) ++r.left;
    if (sides & BF_TOP) ++r.top;
    if (sides & BF_RIGHT) --r.right;
    if (sides & BF_BOTTOM) --r.bottom;
}

void paintCaption(Window* w, HDC dc, const FrameLayout& l) {
    bool active = w->frameActive;
    RECT caption = l.caption;
    fillSysColour(dc, caption, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    line(dc, COLOR_BTNFACE, caption.left, caption.bottom, caption.right, caption.bottom);
    if (!IsRectEmpty(&l.systemButton)) drawWindowIcon(dc, l.systemButton, w->handle);
    // A window with one of the two boxes shows the other greyed; a maximised one offers
    // to restore.
    drawFrameButton(dc, l.minimizeButton, FrameGlyph::Minimize, false, !(w->style & WS_MINIMIZEBOX));
    drawFrameButton(dc, l.maximizeButton, (w->style & WS_MAXIMIZE) ? FrameGlyph::Restore : FrameGlyph::Maximize, false,
                    !(w->style & WS_MAXIMIZEBOX));
    drawFrameButton(dc, l.helpButton, FrameGlyph::Help);
    drawFrameButton(dc, l.closeButton, FrameGlyph::Close, false, !closeAllowed(w));
    RECT text = caption;
    text.left = IsRectEmpty(&l.systemButton) ? caption.left + 2 : l.systemButton.right + 2;
    if (!IsRectEmpty(&l.minimizeButton)) text.right = l.minimizeButton.left - 2;
    else if (!IsRectEmpty(&l.helpButton)) text.right = l.helpButton.left - 2;
    else if (!IsRectEmpty(&l.closeButton)) text.right = l.closeButton.left - 2;
    HFONT font = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    DrawText(dc, w->text.c_str(), int(w->text.size()), &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
    DeleteObject(font);
}

} // namespace

void paintFrame(Window* w) {
    if (!isVisibleOnScreen(w)) return;
    FrameLayout l = frameLayoutOf(w);
    if (EqualRect(&l.client, &l.window)) return; // nothing outside the client area
    HDC dc = GetWindowDC(w->handle);
    if (!dc) return;
    // Never over the client area: that is the window's own to paint.
    ExcludeClipRect(dc, l.client.left, l.client.top, l.client.right, l.client.bottom);
    RECT r = l.window;
    if (w->style & WS_THICKFRAME || (w->style & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME)) {
        // The raised frame: light grey and white outside, dark grey and black inside.
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        while (r.left < l.frame) {
            FrameRect(dc, &r, GetSysColorBrush(w->frameActive ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER));
            InflateRect(&r, -1, -1);
        }
    } else if (w->style & WS_BORDER) {
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    }
    if (!IsRectEmpty(&l.caption)) paintCaption(w, dc, l);
    if (!IsRectEmpty(&l.menuBar)) drawMenuBar(w, dc);
    if (l.edge) {
        RECT edge = l.client;
        if (!IsRectEmpty(&l.verticalBar)) edge.right = l.verticalBar.right;
        if (!IsRectEmpty(&l.horizontalBar)) edge.bottom = l.horizontalBar.bottom;
        InflateRect(&edge, l.edge, l.edge);
        DrawEdge(dc, &edge, l.edge == 2 ? EDGE_SUNKEN : BDR_SUNKENOUTER, BF_RECT);
    }
    if (!IsRectEmpty(&l.verticalBar)) paintScrollBar(w, dc, SB_VERT, l.verticalBar);
    if (!IsRectEmpty(&l.horizontalBar)) paintScrollBar(w, dc, SB_HORZ, l.horizontalBar);
    if (!IsRectEmpty(&l.sizeBox)) fillSysColour(dc, l.sizeBox, COLOR_BTNFACE);
    ReleaseDC(w->handle, dc);
}

} // namespace user32

using namespace user32;

BOOL WINAPI DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
    if (!dc || !rect) return FALSE;
    RECT r = *rect;
    UINT sides = flags & BF_RECT;
    // Outer ring then inner ring, each raised (light top-left) or sunken (dark top-left).
    if (edge & BDR_RAISEDOUTER) ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW, sides);
    else if (edge & BDR_SUNKENOUTER) ring(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, sides);
    if (edge & BDR_RAISEDINNER) ring(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW, sides);
    else if (edge & BDR_SUNKENINNER) ring(dc, r, COLOR_3DDKSHADOW, COLOR_3DLIGHT, sides);
    if (flags & BF_MIDDLE) fillSysColour(dc, r, COLOR_BTNFACE);
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

// A dotted rectangle drawn by inverting, so that a second call removes it.
BOOL WINAPI DrawFocusRect(HDC dc, const RECT* rect) {
    if (!dc || !rect) return FALSE;
    int oldRop = SetROP2(dc, R2_NOT);
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    int oldBk = SetBkMode(dc, TRANSPARENT);
    Rectangle(dc, rect->left, rect->top, rect->right, rect->bottom);
    SetBkMode(dc, oldBk);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SetROP2(dc, oldRop);
    return TRUE;
}
