// The header control ("SysHeader32"): a row of column titles with text, image, format and
// width, resized by dragging the dividers and clicked as buttons; HDM_ messages and HDN_
// notifications. Strings are 8-bit.
#pragma once

#include "win32/comctl_common.h"
#include "win32/comctl_imagelist.h"

#define WC_HEADER "SysHeader32"

#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HOTTRACK 0x0004
#define HDS_HIDDEN 0x0008
#define HDS_DRAGDROP 0x0040
#define HDS_FULLDRAG 0x0080

#define HDI_WIDTH 0x0001
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_BITMAP 0x0010
#define HDI_IMAGE 0x0020
#define HDI_DI_SETITEM 0x0040
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
#define HDF_JUSTIFYMASK 0x0003
#define HDF_RTLREADING 0x0004
#define HDF_IMAGE 0x0800
#define HDF_BITMAP_ON_RIGHT 0x1000
#define HDF_BITMAP 0x2000
#define HDF_STRING 0x4000
#define HDF_OWNERDRAW 0x8000

#define ODT_HEADER 100

typedef struct _HD_ITEMA {
    UINT mask;
    int cxy;
    LPSTR pszText;
    HBITMAP hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
} HDITEM, *LPHDITEM, HD_ITEM;

typedef struct _HD_LAYOUT {
    RECT* prc;
    WINDOWPOS* pwpos;
} HDLAYOUT, *LPHDLAYOUT, HD_LAYOUT;

#define HHT_NOWHERE 0x0001
#define HHT_ONHEADER 0x0002
#define HHT_ONDIVIDER 0x0004
#define HHT_ONDIVOPEN 0x0008
#define HHT_ABOVE 0x0100
#define HHT_BELOW 0x0200
#define HHT_TORIGHT 0x0400
#define HHT_TOLEFT 0x0800

typedef struct _HD_HITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
} HDHITTESTINFO, *LPHDHITTESTINFO, HD_HITTESTINFO;

typedef struct tagNMHEADERA {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEM* pitem;
} NMHEADER, *LPNMHEADER, HD_NOTIFY;

#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_INSERTITEM (HDM_FIRST + 1)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_GETITEM (HDM_FIRST + 3)
#define HDM_SETITEM (HDM_FIRST + 4)
#define HDM_LAYOUT (HDM_FIRST + 5)
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)
#define HDM_SETORDERARRAY (HDM_FIRST + 18)

#define HDN_ITEMCHANGING (HDN_FIRST - 0)
#define HDN_ITEMCHANGED (HDN_FIRST - 1)
#define HDN_ITEMCLICK (HDN_FIRST - 2)
#define HDN_ITEMDBLCLICK (HDN_FIRST - 3)
#define HDN_DIVIDERDBLCLICK (HDN_FIRST - 5)
#define HDN_BEGINTRACK (HDN_FIRST - 6)
#define HDN_ENDTRACK (HDN_FIRST - 7)
#define HDN_TRACK (HDN_FIRST - 8)

// The message wrappers, as functions so that an unused result is no warning.
#ifdef __cplusplus
inline int Header_GetItemCount(HWND w) { return int(SendMessage(w, HDM_GETITEMCOUNT, 0, 0)); }
inline int Header_InsertItem(HWND w, int i, const HDITEM* item) {
    return int(SendMessage(w, HDM_INSERTITEM, WPARAM(i), reinterpret_cast<LPARAM>(item)));
}
inline BOOL Header_DeleteItem(HWND w, int i) { return BOOL(SendMessage(w, HDM_DELETEITEM, WPARAM(i), 0)); }
inline BOOL Header_GetItem(HWND w, int i, HDITEM* item) {
    return BOOL(SendMessage(w, HDM_GETITEM, WPARAM(i), reinterpret_cast<LPARAM>(item)));
}
inline BOOL Header_SetItem(HWND w, int i, const HDITEM* item) {
    return BOOL(SendMessage(w, HDM_SETITEM, WPARAM(i), reinterpret_cast<LPARAM>(item)));
}
inline BOOL Header_Layout(HWND w, HDLAYOUT* layout) { return BOOL(SendMessage(w, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(layout))); }
inline BOOL Header_GetItemRect(HWND w, int i, RECT* rect) {
    return BOOL(SendMessage(w, HDM_GETITEMRECT, WPARAM(i), reinterpret_cast<LPARAM>(rect)));
}
inline HIMAGELIST Header_SetImageList(HWND w, HIMAGELIST himl) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(himl)));
}
inline HIMAGELIST Header_GetImageList(HWND w) { return reinterpret_cast<HIMAGELIST>(SendMessage(w, HDM_GETIMAGELIST, 0, 0)); }
inline int Header_OrderToIndex(HWND w, int order) { return int(SendMessage(w, HDM_ORDERTOINDEX, WPARAM(order), 0)); }
inline BOOL Header_GetOrderArray(HWND w, int count, int* order) {
    return BOOL(SendMessage(w, HDM_GETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)));
}
inline BOOL Header_SetOrderArray(HWND w, int count, const int* order) {
    return BOOL(SendMessage(w, HDM_SETORDERARRAY, WPARAM(count), reinterpret_cast<LPARAM>(order)));
}
#endif
