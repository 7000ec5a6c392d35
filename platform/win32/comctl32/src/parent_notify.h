// What the list view, tree view and header share: WM_NOTIFY to the parent with the
// control's handle and id filled in, and the custom-draw exchange of one stage.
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

} // namespace comctl
