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

// The message wrappers, as functions so that an unused result is no warning.
#ifdef __cplusplus
inline LPARAM treeViewItemArg(HTREEITEM item) { return reinterpret_cast<LPARAM>(item); }
inline HTREEITEM TreeView_InsertItem(HWND w, const TVINSERTSTRUCT* is) {
    return reinterpret_cast<HTREEITEM>(SendMessage(w, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(is)));
}
inline BOOL TreeView_DeleteItem(HWND w, HTREEITEM item) { return BOOL(SendMessage(w, TVM_DELETEITEM, 0, treeViewItemArg(item))); }
inline BOOL TreeView_DeleteAllItems(HWND w) { return TreeView_DeleteItem(w, TVI_ROOT); }
inline BOOL TreeView_Expand(HWND w, HTREEITEM item, UINT code) { return BOOL(SendMessage(w, TVM_EXPAND, code, treeViewItemArg(item))); }
// The item goes where the rectangle comes back, as the message expects.
inline BOOL TreeView_GetItemRect(HWND w, HTREEITEM item, RECT* rect, BOOL textOnly) {
    if (!rect) return FALSE;
    static_assert(sizeof(HTREEITEM) <= sizeof(RECT), "an item handle fits where the rectangle goes");
    __builtin_memcpy(rect, &item, sizeof item);
    return BOOL(SendMessage(w, TVM_GETITEMRECT, WPARAM(textOnly), reinterpret_cast<LPARAM>(rect)));
}
inline UINT TreeView_GetCount(HWND w) { return UINT(SendMessage(w, TVM_GETCOUNT, 0, 0)); }
inline UINT TreeView_GetIndent(HWND w) { return UINT(SendMessage(w, TVM_GETINDENT, 0, 0)); }
inline BOOL TreeView_SetIndent(HWND w, int indent) { return BOOL(SendMessage(w, TVM_SETINDENT, WPARAM(indent), 0)); }
inline HIMAGELIST TreeView_GetImageList(HWND w, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, TVM_GETIMAGELIST, WPARAM(which), 0));
}
inline HIMAGELIST TreeView_SetImageList(HWND w, HIMAGELIST himl, int which) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, TVM_SETIMAGELIST, WPARAM(which), reinterpret_cast<LPARAM>(himl)));
}
inline HTREEITEM TreeView_GetNextItem(HWND w, HTREEITEM item, UINT code) {
    return reinterpret_cast<HTREEITEM>(SendMessage(w, TVM_GETNEXTITEM, code, treeViewItemArg(item)));
}
inline HTREEITEM TreeView_GetChild(HWND w, HTREEITEM item) { return TreeView_GetNextItem(w, item, TVGN_CHILD); }
inline HTREEITEM TreeView_GetNextSibling(HWND w, HTREEITEM item) { return TreeView_GetNextItem(w, item, TVGN_NEXT); }
inline HTREEITEM TreeView_GetPrevSibling(HWND w, HTREEITEM item) { return TreeView_GetNextItem(w, item, TVGN_PREVIOUS); }
inline HTREEITEM TreeView_GetParent(HWND w, HTREEITEM item) { return TreeView_GetNextItem(w, item, TVGN_PARENT); }
inline HTREEITEM TreeView_GetFirstVisible(HWND w) { return TreeView_GetNextItem(w, nullptr, TVGN_FIRSTVISIBLE); }
inline HTREEITEM TreeView_GetNextVisible(HWND w, HTREEITEM item) { return TreeView_GetNextItem(w, item, TVGN_NEXTVISIBLE); }
inline HTREEITEM TreeView_GetPrevVisible(HWND w, HTREEITEM item) { return TreeView_GetNextItem(w, item, TVGN_PREVIOUSVISIBLE); }
inline HTREEITEM TreeView_GetSelection(HWND w) { return TreeView_GetNextItem(w, nullptr, TVGN_CARET); }
inline HTREEITEM TreeView_GetDropHilight(HWND w) { return TreeView_GetNextItem(w, nullptr, TVGN_DROPHILITE); }
inline HTREEITEM TreeView_GetRoot(HWND w) { return TreeView_GetNextItem(w, nullptr, TVGN_ROOT); }
inline HTREEITEM TreeView_GetLastVisible(HWND w) { return TreeView_GetNextItem(w, nullptr, TVGN_LASTVISIBLE); }
inline BOOL TreeView_Select(HWND w, HTREEITEM item, UINT code) { return BOOL(SendMessage(w, TVM_SELECTITEM, code, treeViewItemArg(item))); }
inline BOOL TreeView_SelectItem(HWND w, HTREEITEM item) { return TreeView_Select(w, item, TVGN_CARET); }
inline BOOL TreeView_SelectDropTarget(HWND w, HTREEITEM item) { return TreeView_Select(w, item, TVGN_DROPHILITE); }
inline BOOL TreeView_SelectSetFirstVisible(HWND w, HTREEITEM item) { return TreeView_Select(w, item, TVGN_FIRSTVISIBLE); }
inline BOOL TreeView_GetItem(HWND w, TVITEM* item) { return BOOL(SendMessage(w, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(item))); }
inline BOOL TreeView_SetItem(HWND w, const TVITEM* item) { return BOOL(SendMessage(w, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(item))); }
inline HWND TreeView_EditLabel(HWND w, HTREEITEM item) {
    return reinterpret_cast<HWND>(SendMessage(w, TVM_EDITLABEL, 0, treeViewItemArg(item)));
}
inline HWND TreeView_GetEditControl(HWND w) { return reinterpret_cast<HWND>(SendMessage(w, TVM_GETEDITCONTROL, 0, 0)); }
inline UINT TreeView_GetVisibleCount(HWND w) { return UINT(SendMessage(w, TVM_GETVISIBLECOUNT, 0, 0)); }
inline HTREEITEM TreeView_HitTest(HWND w, TVHITTESTINFO* info) {
    return reinterpret_cast<HTREEITEM>(SendMessage(w, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}
inline HIMAGELIST TreeView_CreateDragImage(HWND w, HTREEITEM item) {
    return reinterpret_cast<HIMAGELIST>(SendMessage(w, TVM_CREATEDRAGIMAGE, 0, treeViewItemArg(item)));
}
inline BOOL TreeView_SortChildren(HWND w, HTREEITEM item, BOOL recurse) {
    return BOOL(SendMessage(w, TVM_SORTCHILDREN, WPARAM(recurse), treeViewItemArg(item)));
}
inline BOOL TreeView_EnsureVisible(HWND w, HTREEITEM item) { return BOOL(SendMessage(w, TVM_ENSUREVISIBLE, 0, treeViewItemArg(item))); }
inline BOOL TreeView_SortChildrenCB(HWND w, const TVSORTCB* sort, BOOL recurse) {
    return BOOL(SendMessage(w, TVM_SORTCHILDRENCB, WPARAM(recurse), reinterpret_cast<LPARAM>(sort)));
}
inline BOOL TreeView_EndEditLabelNow(HWND w, BOOL cancel) { return BOOL(SendMessage(w, TVM_ENDEDITLABELNOW, WPARAM(cancel), 0)); }
inline BOOL TreeView_SetInsertMark(HWND w, HTREEITEM item, BOOL after) {
    return BOOL(SendMessage(w, TVM_SETINSERTMARK, WPARAM(after), treeViewItemArg(item)));
}
inline int TreeView_SetItemHeight(HWND w, int height) { return int(SendMessage(w, TVM_SETITEMHEIGHT, WPARAM(height), 0)); }
inline int TreeView_GetItemHeight(HWND w) { return int(SendMessage(w, TVM_GETITEMHEIGHT, 0, 0)); }
inline COLORREF TreeView_SetBkColor(HWND w, COLORREF c) { return COLORREF(SendMessage(w, TVM_SETBKCOLOR, 0, LPARAM(c))); }
inline COLORREF TreeView_SetTextColor(HWND w, COLORREF c) { return COLORREF(SendMessage(w, TVM_SETTEXTCOLOR, 0, LPARAM(c))); }
inline UINT TreeView_GetItemState(HWND w, HTREEITEM item, UINT mask) {
    return UINT(SendMessage(w, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), LPARAM(mask)));
}
#endif
