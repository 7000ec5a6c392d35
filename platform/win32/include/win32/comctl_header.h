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

#define Header_GetItemCount(w) (int)SendMessage((w), HDM_GETITEMCOUNT, 0, 0)
#define Header_InsertItem(w, i, phdi) (int)SendMessage((w), HDM_INSERTITEM, (WPARAM)(int)(i), (LPARAM)(const HDITEM*)(phdi))
#define Header_DeleteItem(w, i) (BOOL) SendMessage((w), HDM_DELETEITEM, (WPARAM)(int)(i), 0)
#define Header_GetItem(w, i, phdi) (BOOL) SendMessage((w), HDM_GETITEM, (WPARAM)(int)(i), (LPARAM)(HDITEM*)(phdi))
#define Header_SetItem(w, i, phdi) (BOOL) SendMessage((w), HDM_SETITEM, (WPARAM)(int)(i), (LPARAM)(const HDITEM*)(phdi))
#define Header_Layout(w, playout) (BOOL) SendMessage((w), HDM_LAYOUT, 0, (LPARAM)(HDLAYOUT*)(playout))
#define Header_GetItemRect(w, i, prc) (BOOL) SendMessage((w), HDM_GETITEMRECT, (WPARAM)(int)(i), (LPARAM)(RECT*)(prc))
#define Header_SetImageList(w, himl) (HIMAGELIST) SendMessage((w), HDM_SETIMAGELIST, 0, (LPARAM)(HIMAGELIST)(himl))
#define Header_GetImageList(w) (HIMAGELIST) SendMessage((w), HDM_GETIMAGELIST, 0, 0)
