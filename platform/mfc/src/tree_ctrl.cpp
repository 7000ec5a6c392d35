// CTreeCtrl: its members send the tree view's own messages.
#include "afxcmn.h"
#include "window_objects.h"
#include "control_send.h"

using mfc::send;

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
LPARAM itemArg(HTREEITEM item) { return reinterpret_cast<LPARAM>(item); }
HTREEITEM itemOf(LRESULT result) { return reinterpret_cast<HTREEITEM>(result); }
} // namespace

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ::InitCommonControls();
    return CWnd::Create(WC_TREEVIEW, NULL, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    return itemOf(send(this, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT insert = {};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    insert.item.pszText = const_cast<LPTSTR>(lpszItem);
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                      hInsertAfter);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) { return BOOL(send(this, TVM_DELETEITEM, 0, itemArg(hItem))); }
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) { return BOOL(send(this, TVM_EXPAND, nCode, itemArg(hItem))); }
UINT CTreeCtrl::GetCount() const { return UINT(send(this, TVM_GETCOUNT)); }
UINT CTreeCtrl::GetVisibleCount() const { return UINT(send(this, TVM_GETVISIBLECOUNT)); }

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    return GetItem(&item) && item.cChildren != 0;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return itemOf(send(this, TVM_GETNEXTITEM, nCode, itemArg(hItem)));
}
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(NULL, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUSVISIBLE); }
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(NULL, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(NULL, TVGN_DROPHILITE); }
HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(NULL, TVGN_ROOT); }

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    return BOOL(send(this, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(pItem)));
}
BOOL CTreeCtrl::SetItem(TVITEM* pItem) { return BOOL(send(this, TVM_SETITEM, 0, reinterpret_cast<LPARAM>(pItem))); }

BOOL CTreeCtrl::SetItem(HTREEITEM hItem, UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = nMask;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    char buffer[4096] = {};
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = int(sizeof buffer);
    if (!GetItem(&item) || item.pszText == NULL) return CString();
    return CString(item.pszText);
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    return SetItem(hItem, TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    BOOL result = GetItem(&item);
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return result;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    return SetItem(hItem, TVIF_IMAGE | TVIF_SELECTEDIMAGE, NULL, nImage, nSelectedImage, 0, 0, 0);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_STATE;
    item.stateMask = nStateMask;
    GetItem(&item);
    return item.state & nStateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    return SetItem(hItem, TVIF_STATE, NULL, 0, 0, nState, nStateMask, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEM item = {};
    item.hItem = hItem;
    item.mask = TVIF_PARAM;
    GetItem(&item);
    return DWORD_PTR(item.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    return SetItem(hItem, TVIF_PARAM, NULL, 0, 0, 0, 0, LPARAM(dwData));
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    return TreeView_GetItemRect(m_hWnd, hItem, lpRect, bTextOnly);
}

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const { return (GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12) - 1 == 1; }

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

UINT CTreeCtrl::GetIndent() const { return UINT(send(this, TVM_GETINDENT)); }
void CTreeCtrl::SetIndent(UINT nIndent) { send(this, TVM_SETINDENT, nIndent); }
int CTreeCtrl::GetItemHeight() const { return int(send(this, TVM_GETITEMHEIGHT)); }
int CTreeCtrl::SetItemHeight(int cyHeight) { return int(send(this, TVM_SETITEMHEIGHT, WPARAM(cyHeight))); }
COLORREF CTreeCtrl::GetBkColor() const { return COLORREF(send(this, TVM_GETBKCOLOR)); }
COLORREF CTreeCtrl::SetBkColor(COLORREF clr) { return COLORREF(send(this, TVM_SETBKCOLOR, 0, LPARAM(clr))); }
COLORREF CTreeCtrl::GetTextColor() const { return COLORREF(send(this, TVM_GETTEXTCOLOR)); }
COLORREF CTreeCtrl::SetTextColor(COLORREF clr) { return COLORREF(send(this, TVM_SETTEXTCOLOR, 0, LPARAM(clr))); }

CImageList* CTreeCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(send(this, TVM_GETIMAGELIST, WPARAM(nImageList))));
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    HIMAGELIST list = pImageList != NULL ? pImageList->m_hImageList : NULL;
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(
        send(this, TVM_SETIMAGELIST, WPARAM(nImageListType), reinterpret_cast<LPARAM>(list))));
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode) { return BOOL(send(this, TVM_SELECTITEM, nCode, itemArg(hItem))); }
BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM hItem) { return Select(hItem, TVGN_FIRSTVISIBLE); }
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) { return BOOL(send(this, TVM_ENSUREVISIBLE, 0, itemArg(hItem))); }
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) { return BOOL(send(this, TVM_SORTCHILDREN, 0, itemArg(hItem))); }
BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB pSort)
{
    return BOOL(send(this, TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(pSort)));
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    return mfc::typedWindowFromHandle<CEdit>(reinterpret_cast<HWND>(send(this, TVM_EDITLABEL, 0, itemArg(hItem))),
                                             RUNTIME_CLASS(CEdit));
}

CEdit* CTreeCtrl::GetEditControl() const
{
    return mfc::typedWindowFromHandle<CEdit>(reinterpret_cast<HWND>(send(this, TVM_GETEDITCONTROL)),
                                             RUNTIME_CLASS(CEdit));
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    return itemOf(send(this, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info = {};
    info.pt = pt;
    HTREEITEM item = HitTest(&info);
    if (pFlags != NULL) *pFlags = info.flags;
    return item;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    HIMAGELIST list = reinterpret_cast<HIMAGELIST>(send(this, TVM_CREATEDRAGIMAGE, 0, itemArg(hItem)));
    if (list == NULL) return NULL;
    CImageList* image = new CImageList;
    image->Attach(list);
    return image;
}

BOOL CTreeCtrl::SetInsertMark(HTREEITEM hItem, BOOL fAfter)
{
    return BOOL(send(this, TVM_SETINSERTMARK, WPARAM(fAfter), itemArg(hItem)));
}
