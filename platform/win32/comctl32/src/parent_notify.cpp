// WM_NOTIFY to a control's parent and the custom-draw stages the controls walk.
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

} // namespace comctl
