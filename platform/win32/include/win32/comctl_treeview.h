// The tree view ("SysTreeView32"): items in a hierarchy with text, images and state
// images, expanded and collapsed, one caret item, drop highlight and insert mark, label
// editing, drag images; TVM_ messages and TVN_ notifications. Strings are 8-bit.
#pragma once

#include "win32/comctl_common.h"
#include "win32/comctl_imagelist.h"

#define WC_TREEVIEW "SysTreeView32"

struct TreeItemTag;
typedef TreeItemTag* HTREEITEM;

#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_EDITLABELS 0x0008
#define TVS_DISABLEDRAGDROP 0x0010
#define TVS_SHOWSELALWAYS 0x0020
#define TVS_RTLREADING 0x0040
#define TVS_NOTOOLTIPS 0x0080
#define TVS_CHECKBOXES 0x0100
#define TVS_TRACKSELECT 0x0200
#define TVS_SINGLEEXPAND 0x0400
#define TVS_INFOTIP 0x0800
#define TVS_FULLROWSELECT 0x1000
#define TVS_NOSCROLL 0x2000
#define TVS_NONEVENHEIGHT 0x4000

#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040
#define TVIF_INTEGRAL 0x0080
#define TVIF_DI_SETITEM 0x1000

#define TVIS_SELECTED 0x0002
#define TVIS_CUT 0x0004
#define TVIS_DROPHILITED 0x0008
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020
#define TVIS_EXPANDEDONCE 0x0040
#define TVIS_EXPANDPARTIAL 0x0080
#define TVIS_OVERLAYMASK 0x0F00
#define TVIS_STATEIMAGEMASK 0xF000
#define TVIS_USERMASK 0xF000
#define I_CHILDRENCALLBACK (-1)

#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
#define TVE_TOGGLE 0x0003
#define TVE_EXPANDPARTIAL 0x4000
#define TVE_COLLAPSERESET 0x8000
#define TVE_ACTIONMASK 0x0003

// How a selection changed (NMTREEVIEW.action of TVN_SELCHANGING/ED).
#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001
#define TVC_BYKEYBOARD 0x0002

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_NEXTVISIBLE 0x0006
#define TVGN_PREVIOUSVISIBLE 0x0007
#define TVGN_DROPHILITE 0x0008
#define TVGN_CARET 0x0009
#define TVGN_LASTVISIBLE 0x000A

#define TVHT_NOWHERE 0x0001
#define TVHT_ONITEMICON 0x0002
#define TVHT_ONITEMLABEL 0x0004
#define TVHT_ONITEMINDENT 0x0008
#define TVHT_ONITEMBUTTON 0x0010
#define TVHT_ONITEMRIGHT 0x0020
#define TVHT_ONITEMSTATEICON 0x0040
#define TVHT_ONITEM (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON)
#define TVHT_ABOVE 0x0100
#define TVHT_BELOW 0x0200
#define TVHT_TORIGHT 0x0400
#define TVHT_TOLEFT 0x0800

typedef struct tagTVITEMA {
    UINT mask;
    HTREEITEM hItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    int iSelectedImage;
    int cChildren;
    LPARAM lParam;
} TVITEM, *LPTVITEM, TV_ITEM;

typedef struct tagTVINSERTSTRUCTA {
    HTREEITEM hParent;
    HTREEITEM hInsertAfter;
    TVITEM item;
} TVINSERTSTRUCT, *LPTVINSERTSTRUCT, TV_INSERTSTRUCT;

typedef struct tagNMTREEVIEWA {
    NMHDR hdr;
    UINT action;
    TVITEM itemOld;
    TVITEM itemNew;
    POINT ptDrag;
} NMTREEVIEW, *LPNMTREEVIEW, NM_TREEVIEW;

typedef struct tagTVDISPINFOA {
    NMHDR hdr;
    TVITEM item;
} NMTVDISPINFO, *LPNMTVDISPINFO, TV_DISPINFO;

typedef struct tagTVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
} NMTVKEYDOWN, *LPNMTVKEYDOWN, TV_KEYDOWN;

typedef struct tagTVHITTESTINFO {
    POINT pt;
    UINT flags;
    HTREEITEM hItem;
} TVHITTESTINFO, *LPTVHITTESTINFO, TV_HITTESTINFO;

typedef struct tagNMTVCUSTOMDRAW {
    NMCUSTOMDRAW nmcd;
    COLORREF clrText;
    COLORREF clrTextBk;
    int iLevel;
} NMTVCUSTOMDRAW, *LPNMTVCUSTOMDRAW;

typedef int(CALLBACK* PFNTVCOMPARE)(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

typedef struct tagTVSORTCB {
    HTREEITEM hParent;
    PFNTVCOMPARE lpfnCompare;
    LPARAM lParam;
} TVSORTCB, *LPTVSORTCB, TV_SORTCB;

#define TV_FIRST 0x1100
#define TVM_INSERTITEM (TV_FIRST + 0)
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETITEMRECT (TV_FIRST + 4)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_GETINDENT (TV_FIRST + 6)
#define TVM_SETINDENT (TV_FIRST + 7)
#define TVM_GETIMAGELIST (TV_FIRST + 8)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETITEM (TV_FIRST + 12)
#define TVM_SETITEM (TV_FIRST + 13)
#define TVM_EDITLABEL (TV_FIRST + 14)
#define TVM_GETEDITCONTROL (TV_FIRST + 15)
#define TVM_GETVISIBLECOUNT (TV_FIRST + 16)
#define TVM_HITTEST (TV_FIRST + 17)
#define TVM_CREATEDRAGIMAGE (TV_FIRST + 18)
#define TVM_SORTCHILDREN (TV_FIRST + 19)
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_SORTCHILDRENCB (TV_FIRST + 21)
#define TVM_ENDEDITLABELNOW (TV_FIRST + 22)
#define TVM_GETISEARCHSTRING (TV_FIRST + 23)
#define TVM_SETINSERTMARK (TV_FIRST + 26)
#define TVM_SETITEMHEIGHT (TV_FIRST + 27)
#define TVM_GETITEMHEIGHT (TV_FIRST + 28)
#define TVM_SETBKCOLOR (TV_FIRST + 29)
#define TVM_SETTEXTCOLOR (TV_FIRST + 30)
#define TVM_GETBKCOLOR (TV_FIRST + 31)
#define TVM_GETTEXTCOLOR (TV_FIRST + 32)
#define TVM_SETINSERTMARKCOLOR (TV_FIRST + 37)
#define TVM_GETINSERTMARKCOLOR (TV_FIRST + 38)
#define TVM_GETITEMSTATE (TV_FIRST + 39)
#define TVM_SETLINECOLOR (TV_FIRST + 40)
#define TVM_GETLINECOLOR (TV_FIRST + 41)

#define TVN_SELCHANGING (TVN_FIRST - 1)
#define TVN_SELCHANGED (TVN_FIRST - 2)
#define TVN_GETDISPINFO (TVN_FIRST - 3)
#define TVN_SETDISPINFO (TVN_FIRST - 4)
#define TVN_ITEMEXPANDING (TVN_FIRST - 5)
#define TVN_ITEMEXPANDED (TVN_FIRST - 6)
#define TVN_BEGINDRAG (TVN_FIRST - 7)
#define TVN_BEGINRDRAG (TVN_FIRST - 8)
#define TVN_DELETEITEM (TVN_FIRST - 9)
#define TVN_BEGINLABELEDIT (TVN_FIRST - 10)
#define TVN_ENDLABELEDIT (TVN_FIRST - 11)
#define TVN_KEYDOWN (TVN_FIRST - 12)

#define TreeView_InsertItem(w, is) \
    ((HTREEITEM)SendMessage((w), TVM_INSERTITEM, 0, (LPARAM)(const TVINSERTSTRUCT*)(is)))
#define TreeView_DeleteItem(w, item) (BOOL) SendMessage((w), TVM_DELETEITEM, 0, (LPARAM)(HTREEITEM)(item))
#define TreeView_DeleteAllItems(w) (BOOL) SendMessage((w), TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT)
#define TreeView_Expand(w, item, code) (BOOL) SendMessage((w), TVM_EXPAND, (WPARAM)(code), (LPARAM)(HTREEITEM)(item))
#define TreeView_GetItemRect(w, item, prc, textOnly) \
    (*(HTREEITEM*)(prc) = (item), (BOOL)SendMessage((w), TVM_GETITEMRECT, (WPARAM)(textOnly), (LPARAM)(RECT*)(prc)))
#define TreeView_GetCount(w) (UINT) SendMessage((w), TVM_GETCOUNT, 0, 0)
#define TreeView_GetIndent(w) (UINT) SendMessage((w), TVM_GETINDENT, 0, 0)
#define TreeView_SetIndent(w, indent) (BOOL) SendMessage((w), TVM_SETINDENT, (WPARAM)(indent), 0)
#define TreeView_GetImageList(w, which) (HIMAGELIST) SendMessage((w), TVM_GETIMAGELIST, (WPARAM)(which), 0)
#define TreeView_SetImageList(w, himl, which) \
    (HIMAGELIST) SendMessage((w), TVM_SETIMAGELIST, (WPARAM)(which), (LPARAM)(HIMAGELIST)(himl))
#define TreeView_GetNextItem(w, item, code) \
    (HTREEITEM) SendMessage((w), TVM_GETNEXTITEM, (WPARAM)(code), (LPARAM)(HTREEITEM)(item))
#define TreeView_GetChild(w, item) TreeView_GetNextItem(w, item, TVGN_CHILD)
#define TreeView_GetNextSibling(w, item) TreeView_GetNextItem(w, item, TVGN_NEXT)
#define TreeView_GetPrevSibling(w, item) TreeView_GetNextItem(w, item, TVGN_PREVIOUS)
#define TreeView_GetParent(w, item) TreeView_GetNextItem(w, item, TVGN_PARENT)
#define TreeView_GetFirstVisible(w) TreeView_GetNextItem(w, NULL, TVGN_FIRSTVISIBLE)
#define TreeView_GetNextVisible(w, item) TreeView_GetNextItem(w, item, TVGN_NEXTVISIBLE)
#define TreeView_GetPrevVisible(w, item) TreeView_GetNextItem(w, item, TVGN_PREVIOUSVISIBLE)
#define TreeView_GetSelection(w) TreeView_GetNextItem(w, NULL, TVGN_CARET)
#define TreeView_GetDropHilight(w) TreeView_GetNextItem(w, NULL, TVGN_DROPHILITE)
#define TreeView_GetRoot(w) TreeView_GetNextItem(w, NULL, TVGN_ROOT)
#define TreeView_GetLastVisible(w) TreeView_GetNextItem(w, NULL, TVGN_LASTVISIBLE)
#define TreeView_Select(w, item, code) (BOOL) SendMessage((w), TVM_SELECTITEM, (WPARAM)(code), (LPARAM)(HTREEITEM)(item))
#define TreeView_SelectItem(w, item) TreeView_Select(w, item, TVGN_CARET)
#define TreeView_SelectDropTarget(w, item) TreeView_Select(w, item, TVGN_DROPHILITE)
#define TreeView_SelectSetFirstVisible(w, item) TreeView_Select(w, item, TVGN_FIRSTVISIBLE)
#define TreeView_GetItem(w, pitem) (BOOL) SendMessage((w), TVM_GETITEM, 0, (LPARAM)(TVITEM*)(pitem))
#define TreeView_SetItem(w, pitem) (BOOL) SendMessage((w), TVM_SETITEM, 0, (LPARAM)(const TVITEM*)(pitem))
#define TreeView_EditLabel(w, item) (HWND) SendMessage((w), TVM_EDITLABEL, 0, (LPARAM)(HTREEITEM)(item))
#define TreeView_GetEditControl(w) (HWND) SendMessage((w), TVM_GETEDITCONTROL, 0, 0)
#define TreeView_GetVisibleCount(w) (UINT) SendMessage((w), TVM_GETVISIBLECOUNT, 0, 0)
#define TreeView_HitTest(w, info) (HTREEITEM) SendMessage((w), TVM_HITTEST, 0, (LPARAM)(LPTVHITTESTINFO)(info))
#define TreeView_CreateDragImage(w, item) (HIMAGELIST) SendMessage((w), TVM_CREATEDRAGIMAGE, 0, (LPARAM)(HTREEITEM)(item))
#define TreeView_SortChildren(w, item, recurse) \
    (BOOL) SendMessage((w), TVM_SORTCHILDREN, (WPARAM)(recurse), (LPARAM)(HTREEITEM)(item))
#define TreeView_EnsureVisible(w, item) (BOOL) SendMessage((w), TVM_ENSUREVISIBLE, 0, (LPARAM)(HTREEITEM)(item))
#define TreeView_SortChildrenCB(w, psort, recurse) \
    (BOOL) SendMessage((w), TVM_SORTCHILDRENCB, (WPARAM)(recurse), (LPARAM)(LPTVSORTCB)(psort))
#define TreeView_EndEditLabelNow(w, cancel) (BOOL) SendMessage((w), TVM_ENDEDITLABELNOW, (WPARAM)(cancel), 0)
#define TreeView_SetInsertMark(w, item, after) \
    (BOOL) SendMessage((w), TVM_SETINSERTMARK, (WPARAM)(after), (LPARAM)(HTREEITEM)(item))
#define TreeView_SetItemHeight(w, height) (int)SendMessage((w), TVM_SETITEMHEIGHT, (WPARAM)(height), 0)
#define TreeView_GetItemHeight(w) (int)SendMessage((w), TVM_GETITEMHEIGHT, 0, 0)
#define TreeView_SetBkColor(w, c) (COLORREF) SendMessage((w), TVM_SETBKCOLOR, 0, (LPARAM)(c))
#define TreeView_SetTextColor(w, c) (COLORREF) SendMessage((w), TVM_SETTEXTCOLOR, 0, (LPARAM)(c))
#define TreeView_GetItemState(w, item, mask) (UINT) SendMessage((w), TVM_GETITEMSTATE, (WPARAM)(item), (LPARAM)(mask))
