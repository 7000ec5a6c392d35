// Translated menu items and the three-dimensional frames drawn around controls.
#include "framework/nls_string.h"
#include "framework/utilities.h"

namespace {

// Draws the line from (x1, y1) to (x2, y2), end point included, with a one-unit solid pen.
void line(CDC* dc, COLORREF colour, int x1, int y1, int x2, int y2) {
    CPen pen(PS_SOLID, 1, colour);
    CPen* previous = dc->SelectObject(&pen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
    dc->SetPixel(x2, y2, colour);
    dc->SelectObject(previous);
}

}  // namespace

BOOL AppendTranslatedMenuItem(CMenu* menu, UINT command, BOOL separatorBefore, BOOL checked) {
    CNlsString text;
    if (!menu || !text.LoadString(command)) return FALSE;
    if (separatorBefore && menu->GetMenuItemCount() > 0) menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING | (checked ? MF_CHECKED : MF_UNCHECKED), command, text);
    return TRUE;
}

void DrawSunkenFrame(CDC* dc, CRect& rect) {
    if (!dc || rect.IsRectEmpty()) return;
    rect.InflateRect(1, 1);
    const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
    // Outer top and left in shadow, inner top and left black, bottom and right lit.
    line(dc, GetSysColor(COLOR_BTNSHADOW), l, b - 1, l, t);
    line(dc, GetSysColor(COLOR_BTNSHADOW), l, t, r - 1, t);
    line(dc, RGB(0, 0, 0), l + 1, b - 1, l + 1, t + 1);
    line(dc, RGB(0, 0, 0), l + 1, t + 1, r - 1, t + 1);
    line(dc, GetSysColor(COLOR_BTNHIGHLIGHT), l, b, r, b);
    line(dc, GetSysColor(COLOR_BTNHIGHLIGHT), r, t, r, b);
}

void DrawRaisedFrame(CDC* dc, CRect& rect) {
    if (!dc || rect.IsRectEmpty()) return;
    rect.InflateRect(1, 1);
    const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
    // A black outline, lit inside at top and left, shadowed inside at bottom and right.
    line(dc, RGB(0, 0, 0), l, t, r, t);
    line(dc, RGB(0, 0, 0), r, t, r, b);
    line(dc, RGB(0, 0, 0), r, b, l, b);
    line(dc, RGB(0, 0, 0), l, b, l, t);
    line(dc, GetSysColor(COLOR_BTNHIGHLIGHT), l + 1, b - 1, l + 1, t + 1);
    line(dc, GetSysColor(COLOR_BTNHIGHLIGHT), l + 1, t + 1, r - 1, t + 1);
    line(dc, GetSysColor(COLOR_BTNSHADOW), l + 2, b - 1, r - 1, b - 1);
    line(dc, GetSysColor(COLOR_BTNSHADOW), r - 1, t + 2, r - 1, b - 1);
}
