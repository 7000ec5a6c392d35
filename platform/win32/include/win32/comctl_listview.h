// The list view ("SysListView32"): items with sub-items shown as large icons, small
// icons, a list or a report with a header of columns; selection and focus states, state
// images, sorting, finding, label editing; LVM_ messages and LVN_ notifications.
// Strings are 8-bit.
#pragma once

#include "win32/comctl_common.h"
#include "win32/comctl_header.h"
#include "win32/comctl_imagelist.h"

#define WC_LISTVIEW "SysListView32"

#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
#define LVS_ALIGNMASK 0x0C00
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010
#define LVIF_NORECOMPUTE 0x0800
#define LVIF_DI_SETITEM 0x1000

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
#define LVIS_STATEIMAGEMASK 0xF000

typedef struct tagLVITEMA {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
} LVITEM, *LPLVITEM, LV_ITEM;

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003
#define LVCFMT_IMAGE 0x0800

#define ODT_LISTVIEW 102

typedef struct tagLVCOLUMNA {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
} LVCOLUMN, *LPLVCOLUMN, LV_COLUMN;

#define LVSCW_AUTOSIZE (-1)
#define LVSCW_AUTOSIZE_USEHEADER (-2)

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

typedef struct tagLVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
} LVHITTESTINFO, *LPLVHITTESTINFO, LV_HITTESTINFO;

#define LVFI_PARAM 0x0001
#define LVFI_STRING 0x0002
#define LVFI_PARTIAL 0x0008
#define LVFI_WRAP 0x0020
#define LVFI_NEARESTXY 0x0040

typedef struct tagLVFINDINFOA {
    UINT flags;
    LPCSTR psz;
    LPARAM lParam;
    POINT pt;
    UINT vkDirection;
} LVFINDINFO, *LPLVFINDINFO, LV_FINDINFO;

#define LVA_DEFAULT 0x0000
#define LVA_ALIGNLEFT 0x0001
#define LVA_ALIGNTOP 0x0002
#define LVA_SNAPTOGRID 0x0005

typedef struct tagNMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
} NMLISTVIEW, *LPNMLISTVIEW, NM_LISTVIEW;

typedef struct tagLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
} NMLVDISPINFO, *LPNMLVDISPINFO, LV_DISPINFO;

typedef struct tagLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
} NMLVKEYDOWN, *LPNMLVKEYDOWN, LV_KEYDOWN;

typedef struct tagNMLVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iSubItem;
} NMLVCUSTOMDRAW, *LPNMLVCUSTOMDRAW;

typedef int(CALLBACK* PFNLVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEM (LVM_FIRST + 5)
#define LVM_SETITEM (LVM_FIRST + 6)
#define LVM_INSERTITEM (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_FINDITEM (LVM_FIRST + 13)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_SETITEMPOSITION (LVM_FIRST + 15)
#define LVM_GETITEMPOSITION (LVM_FIRST + 16)
#define LVM_GETSTRINGWIDTH (LVM_FIRST + 17)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_ARRANGE (LVM_FIRST + 22)
#define LVM_EDITLABEL (LVM_FIRST + 23)
#define LVM_GETEDITCONTROL (LVM_FIRST + 24)
#define LVM_GETCOLUMN (LVM_FIRST + 25)
#define LVM_SETCOLUMN (LVM_FIRST + 26)
#define LVM_INSERTCOLUMN (LVM_FIRST + 27)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_CREATEDRAGIMAGE (LVM_FIRST + 33)
#define LVM_GETVIEWRECT (LVM_FIRST + 34)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_GETORIGIN (LVM_FIRST + 41)
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXT (LVM_FIRST + 45)
#define LVM_SETITEMTEXT (LVM_FIRST + 46)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_SORTITEMS (LVM_FIRST + 48)
#define LVM_SETITEMPOSITION32 (LVM_FIRST + 49)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_GETITEMSPACING (LVM_FIRST + 51)
#define LVM_GETISEARCHSTRING (LVM_FIRST + 52)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)

#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_BEGINLABELEDIT (LVN_FIRST - 5)
#define LVN_ENDLABELEDIT (LVN_FIRST - 6)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_BEGINDRAG (LVN_FIRST - 9)
#define LVN_BEGINRDRAG (LVN_FIRST - 11)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_GETDISPINFO (LVN_FIRST - 50)
#define LVN_SETDISPINFO (LVN_FIRST - 51)
#define LVN_KEYDOWN (LVN_FIRST - 55)

// The message wrappers, as functions so that an unused result is no warning.
#ifdef __cplusplus
inline int ListView_GetItemCount(HWND w) { return int(SendMessage(w, LVM_GETITEMCOUNT, 0, 0)); }
inline BOOL ListView_GetItem(HWND w, LVITEM* item) { return BOOL(SendMessage(w, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(item))); }
inline BOOL ListView_SetItem(HWND w, const LVITEM* item) {
    return BOOL(SendMessage(w, LVM_SETITEM, 0, reinterpret_cast<LPARAM>(item)));
}
inline int ListView_InsertItem(HWND w, const LVITEM* item) {
    return int(SendMessage(w, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(item)));
}
inline BOOL ListView_DeleteItem(HWND w, int i) { return BOOL(SendMessage(w, LVM_DELETEITEM, WPARAM(i), 0)); }
inline BOOL ListView_DeleteAllItems(HWND w) { return BOOL(SendMessage(w, LVM_DELETEALLITEMS, 0, 0)); }
inline int ListView_GetNextItem(HWND w, int i, UINT flags) {
    return int(SendMessage(w, LVM_GETNEXTITEM, WPARAM(i), MAKELPARAM(flags, 0)));
}
inline int ListView_FindItem(HWND w, int start, const LVFINDINFO* find) {
    return int(SendMessage(w, LVM_FINDITEM, WPARAM(start), reinterpret_cast<LPARAM>(find)));
}
inline BOOL ListView_GetItemRect(HWND w, int i, RECT* rect, int code) {
    if (rect) rect->left = code;
    return BOOL(SendMessage(w, LVM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(rect)));
}
inline BOOL ListView_GetSubItemRect(HWND w, int i, int subItem, int code, RECT* rect) {
    if (rect) {
        rect->top = subItem;
        rect->left = code;
    }
    return BOOL(SendMessage(w, LVM_GETSUBITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(rect)));
}
inline int ListView_HitTest(HWND w, LVHITTESTINFO* info) { return int(SendMessage(w, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info))); }
inline int ListView_SubItemHitTest(HWND w, LVHITTESTINFO* info) {
    return int(SendMessage(w, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
inline BOOL ListView_EnsureVisible(HWND w, int i, BOOL partial) {
    return BOOL(SendMessage(w, LVM_ENSUREVISIBLE, WPARAM(i), LPARAM(partial)));
}
inline BOOL ListView_Scroll(HWND w, int dx, int dy) { return BOOL(SendMessage(w, LVM_SCROLL, WPARAM(dx), LPARAM(dy))); }
inline HWND ListView_EditLabel(HWND w, int i) { return reinterpret_cast<HWND>(SendMessage(w, LVM_EDITLABEL, WPARAM(i), 0)); }
inline HWND ListView_GetEditControl(HWND w) { return reinterpret_cast<HWND>(SendMessage(w, LVM_GETEDITCONTROL, 0, 0)); }
inline BOOL ListView_GetColumn(HWND w, int i, LVCOLUMN* column) {
    return BOOL(SendMessage(w, LVM_GETCOLUMN, WPARAM(i), reinterpret_cast<LPARAM>(column)));
}
inline BOOL ListView_SetColumn(HWND w, int i, const LVCOLUMN* column) {
    return BOOL(SendMessage(w, LVM_SETCOLUMN, WPARAM(i), reinterpret_cast<LPARAM>(column)));
}
inline int ListView_InsertColumn(HWND w, int i, const LVCOLUMN* column) {
    return int(SendMessage(w, LVM_INSERTCOLUMN, WPARAM(i), reinterpret_cast<LPARAM>(column)));
}
inline BOOL ListView_DeleteColumn(HWND w, int i) { return BOOL(SendMessage(w, LVM_DELETECOLUMN, WPARAM(i), 0)); }
inline int ListView_GetColumnWidth(HWND w, int i) { return int(SendMessage(w, LVM_GETCOLUMNWIDTH, WPARAM(i), 0)); }
inline BOOL ListView_SetColumnWidth(HWND w, int i, int cx) {
    return BOOL(SendMessage(w, LVM_SETCOLUMNWIDTH, WPARAM(i), MAKELPARAM(cx, 0)));
}
inline HWND ListView_GetHeader(HWND w) { return reinterpret_cast<HWND>(SendMessage(w, LVM_GETHEADER, 0, 0)); }
inline HIMAGELIST ListView_SetImageList(HWND w, HIMAGELIST himl, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, LVM_SETIMAGELIST, WPARAM(which), reinterpret_cast<LPARAM>(himl)));
}
inline HIMAGELIST ListView_GetImageList(HWND w, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, LVM_GETIMAGELIST, WPARAM(which), 0));
}
inline int ListView_GetTopIndex(HWND w) { return int(SendMessage(w, LVM_GETTOPINDEX, 0, 0)); }
inline int ListView_GetCountPerPage(HWND w) { return int(SendMessage(w, LVM_GETCOUNTPERPAGE, 0, 0)); }
inline void ListView_SetItemState(HWND w, int i, UINT state, UINT mask) {
    LVITEM item{};
    item.state = state;
    item.stateMask = mask;
    SendMessage(w, LVM_SETITEMSTATE, WPARAM(i), reinterpret_cast<LPARAM>(&item));
}
inline UINT ListView_GetItemState(HWND w, int i, UINT mask) { return UINT(SendMessage(w, LVM_GETITEMSTATE, WPARAM(i), LPARAM(mask))); }
inline void ListView_GetItemText(HWND w, int i, int subItem, LPSTR text, int size) {
    LVITEM item{};
    item.iSubItem = subItem;
    item.pszText = text;
    item.cchTextMax = size;
    SendMessage(w, LVM_GETITEMTEXT, WPARAM(i), reinterpret_cast<LPARAM>(&item));
}
inline void ListView_SetItemText(HWND w, int i, int subItem, LPSTR text) {
    LVITEM item{};
    item.iSubItem = subItem;
    item.pszText = text;
    SendMessage(w, LVM_SETITEMTEXT, WPARAM(i), reinterpret_cast<LPARAM>(&item));
}
inline BOOL ListView_SortItems(HWND w, PFNLVCOMPARE compare, LPARAM sortData) {
    return BOOL(SendMessage(w, LVM_SORTITEMS, WPARAM(sortData), reinterpret_cast<LPARAM>(compare)));
}
inline UINT ListView_GetSelectedCount(HWND w) { return UINT(SendMessage(w, LVM_GETSELECTEDCOUNT, 0, 0)); }
inline HIMAGELIST ListView_CreateDragImage(HWND w, int i, POINT* upperLeft) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, LVM_CREATEDRAGIMAGE, WPARAM(i), reinterpret_cast<LPARAM>(upperLeft)));
}
inline COLORREF ListView_GetBkColor(HWND w) { return COLORREF(SendMessage(w, LVM_GETBKCOLOR, 0, 0)); }
inline BOOL ListView_SetBkColor(HWND w, COLORREF c) { return BOOL(SendMessage(w, LVM_SETBKCOLOR, 0, LPARAM(c))); }
inline BOOL ListView_SetTextColor(HWND w, COLORREF c) { return BOOL(SendMessage(w, LVM_SETTEXTCOLOR, 0, LPARAM(c))); }
inline BOOL ListView_SetTextBkColor(HWND w, COLORREF c) { return BOOL(SendMessage(w, LVM_SETTEXTBKCOLOR, 0, LPARAM(c))); }
inline int ListView_GetSelectionMark(HWND w) { return int(SendMessage(w, LVM_GETSELECTIONMARK, 0, 0)); }
#endif
