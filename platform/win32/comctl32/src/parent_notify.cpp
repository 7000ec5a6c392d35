// WM_NOTIFY to a control's parent, the custom-draw stages the controls walk, and the
// small measures they share.
#include "parent_notify.h"

namespace comctl {

LRESULT notifyParent(HWND control, UINT code, NMHDR* record) {
    record->hwndFrom = control;
    record->idFrom = UINT_PTR(GetWindowLongPtr(control, GWLP_ID));
    record->code = code;
    HWND parent = GetParent(control);
    if (!parent) return 0;
    return SendMessage(parent, WM_NOTIFY, WPARAM(record->idFrom), reinterpret_cast<LPARAM>(record));
}

LRESULT notifyCode(HWND control, UINT code) {
    NMHDR record{};
    return notifyParent(control, code, &record);
}

LRESULT customDraw(HWND control, NMCUSTOMDRAW* record, DWORD stage) {
    record->dwDrawStage = stage;
    return notifyParent(control, NM_CUSTOMDRAW, &record->hdr);
}

HFONT controlFont(HFONT font) {
    return font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int controlFontHeight(HWND control, HFONT font) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, controlFont(font));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return tm.tmHeight > 0 ? int(tm.tmHeight) : 1;
}

UINT outsideFlags(HWND control, POINT p, const UINT (&flags)[4]) {
    RECT client;
    GetClientRect(control, &client);
    UINT out = 0;
    if (p.x < 0) out |= flags[0];
    if (p.x >= client.right) out |= flags[1];
    if (p.y < 0) out |= flags[2];
    if (p.y >= client.bottom) out |= flags[3];
    return out;
}

} // namespace comctl
