// What the list view, tree view and header share: WM_NOTIFY to the parent with the
// control's handle and id filled in, the custom-draw exchange of one stage, the font,
// the hit-test flags of points outside the control, and the painting messages.
#pragma once

#include <commctrl.h>

namespace comctl {

// Fills the header of `record` (hwndFrom, idFrom, code) and sends it to the parent;
// the parent's answer, 0 without a parent.
LRESULT notifyParent(HWND control, UINT code, NMHDR* record);

// A plain NMHDR notification (NM_CLICK, NM_RETURN, NM_SETFOCUS, ...).
LRESULT notifyCode(HWND control, UINT code);

// Sends NM_CUSTOMDRAW for one stage; the CDRF_ answer.
LRESULT customDraw(HWND control, NMCUSTOMDRAW* record, DWORD stage);

// The font a control draws with: its WM_SETFONT font, else the default GUI font.
HFONT controlFont(HFONT font);

// The height of that font's characters (tmHeight), at least 1.
int controlFontHeight(HWND control, HFONT font);

// The flags of a point outside the control's client area (the xxHT_TOLEFT, TORIGHT,
// ABOVE and BELOW values of the control's hit test, given in that order); 0 inside.
UINT outsideFlags(HWND control, POINT p, const UINT (&flags)[4]);

// WM_PAINT and WM_PRINTCLIENT: `paint(dc)` into the DC given in wParam, else between
// BeginPaint and EndPaint.
template <class Paint>
void paintMessage(HWND control, WPARAM wParam, Paint paint) {
    if (wParam) {
        paint(reinterpret_cast<HDC>(wParam));
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(control, &ps);
    paint(dc);
    EndPaint(control, &ps);
}

} // namespace comctl
