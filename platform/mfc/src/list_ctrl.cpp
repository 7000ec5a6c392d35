// CListCtrl and CHeaderCtrl: their members send the list view's and the header's own
// messages.
#include "afxcmn.h"
#include "window_objects.h"
#include "control_send.h"

using mfc::send;
using mfc::ptrArg;

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {
CImageList* imageListOf(LRESULT result) { return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(result)); }
} // namespace

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ::InitCommonControls();
    return CWnd::Create(WC_LISTVIEW, NULL, dwStyle, rect, pParentWnd, nID);
}

int CListCtrl::GetItemCount() const { return int(send(this, LVM_GETITEMCOUNT)); }
int CListCtrl::InsertItem(const LVITEM* pItem) { return int(send(this, LVM_INSERTITEM, 0, ptrArg(pItem))); }

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam)
{
    LVITEM item = {};
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}
BOOL CListCtrl::DeleteItem(int nItem) { return BOOL(send(this, LVM_DELETEITEM, WPARAM(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return BOOL(send(this, LVM_DELETEALLITEMS)); }
BOOL CListCtrl::GetItem(LVITEM* pItem) const { return BOOL(send(this, LVM_GETITEM, 0, ptrArg(pItem))); }
BOOL CListCtrl::SetItem(const LVITEM* pItem) { return BOOL(send(this, LVM_SETITEM, 0, ptrArg(pItem))); }

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                        LPARAM lParam)
{
    LVITEM item = {};
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszItem);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    LVITEM item = {};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    return int(send(this, LVM_GETITEMTEXT, WPARAM(nItem), ptrArg(&item)));
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    char buffer[4096] = {};
    GetItemText(nItem, nSubItem, buffer, int(sizeof buffer));
    return CString(buffer);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    LVITEM item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPTSTR>(lpszText);
    return BOOL(send(this, LVM_SETITEMTEXT, WPARAM(nItem), ptrArg(&item)));
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEM item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    GetItem(&item);
    return DWORD_PTR(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    return SetItem(nItem, 0, LVIF_PARAM, NULL, 0, 0, 0, LPARAM(dwData));
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return UINT(send(this, LVM_GETITEMSTATE, WPARAM(nItem), LPARAM(nMask)));
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEM item = {};
    item.state = nState;
    item.stateMask = nMask;
    return BOOL(send(this, LVM_SETITEMSTATE, WPARAM(nItem), ptrArg(&item)));
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return int(send(this, LVM_GETNEXTITEM, WPARAM(nItem), LPARAM(nFlags)));
}
UINT CListCtrl::GetSelectedCount() const { return UINT(send(this, LVM_GETSELECTEDCOUNT)); }
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    return ListView_GetItemRect(m_hWnd, nItem, lpRect, int(nCode));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    return ListView_GetSubItemRect(m_hWnd, iItem, iSubItem, nArea, &ref);
}
int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const
{
    return int(send(this, LVM_FINDITEM, WPARAM(nStart), ptrArg(pFindInfo)));
}
int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    return int(send(this, LVM_HITTEST, 0, ptrArg(pHitTestInfo)));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info = {};
    info.pt = pt;
    int item = HitTest(&info);
    if (pFlags != NULL) *pFlags = info.flags;
    return item;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) { return int(send(this, LVM_SUBITEMHITTEST, 0, ptrArg(pInfo))); }
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return BOOL(send(this, LVM_ENSUREVISIBLE, WPARAM(nItem), LPARAM(bPartialOK)));
}
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return BOOL(send(this, LVM_SORTITEMS, WPARAM(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}
BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    return BOOL(send(this, LVM_REDRAWITEMS, WPARAM(nFirst), LPARAM(nLast)));
}
BOOL CListCtrl::Update(int nItem) { return BOOL(send(this, LVM_UPDATE, WPARAM(nItem))); }
int CListCtrl::GetTopIndex() const { return int(send(this, LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return int(send(this, LVM_GETCOUNTPERPAGE)); }

CEdit* CListCtrl::EditLabel(int nItem)
{
    return mfc::typedWindowFromHandle<CEdit>(reinterpret_cast<HWND>(send(this, LVM_EDITLABEL, WPARAM(nItem))),
                                             RUNTIME_CLASS(CEdit));
}

CEdit* CListCtrl::GetEditControl() const
{
    return mfc::typedWindowFromHandle<CEdit>(reinterpret_cast<HWND>(send(this, LVM_GETEDITCONTROL)),
                                             RUNTIME_CLASS(CEdit));
}

CImageList* CListCtrl::CreateDragImage(int nItem, LPPOINT lpPoint)
{
    HIMAGELIST list = reinterpret_cast<HIMAGELIST>(send(this, LVM_CREATEDRAGIMAGE, WPARAM(nItem), ptrArg(lpPoint)));
    if (list == NULL) return NULL;
    CImageList* image = new CImageList;
    image->Attach(list);
    return image;
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    return int(send(this, LVM_INSERTCOLUMN, WPARAM(nCol), ptrArg(pColumn)));
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN column = {};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.pszText = const_cast<LPTSTR>(lpszColumnHeading);
    column.fmt = nFormat;
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}

BOOL CListCtrl::DeleteColumn(int nCol) { return BOOL(send(this, LVM_DELETECOLUMN, WPARAM(nCol))); }
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    return BOOL(send(this, LVM_GETCOLUMN, WPARAM(nCol), ptrArg(pColumn)));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn)
{
    return BOOL(send(this, LVM_SETCOLUMN, WPARAM(nCol), ptrArg(pColumn)));
}
int CListCtrl::GetColumnWidth(int nCol) const { return int(send(this, LVM_GETCOLUMNWIDTH, WPARAM(nCol))); }
BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    return BOOL(send(this, LVM_SETCOLUMNWIDTH, WPARAM(nCol), MAKELPARAM(cx, 0)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    return mfc::typedWindowFromHandle<CHeaderCtrl>(reinterpret_cast<HWND>(send(this, LVM_GETHEADER)),
                                                   RUNTIME_CLASS(CHeaderCtrl));
}

COLORREF CListCtrl::GetBkColor() const { return COLORREF(send(this, LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetBkColor(COLORREF cr) { return BOOL(send(this, LVM_SETBKCOLOR, 0, LPARAM(cr))); }
COLORREF CListCtrl::GetTextColor() const { return COLORREF(send(this, LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return BOOL(send(this, LVM_SETTEXTCOLOR, 0, LPARAM(cr))); }
COLORREF CListCtrl::GetTextBkColor() const { return COLORREF(send(this, LVM_GETTEXTBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return BOOL(send(this, LVM_SETTEXTBKCOLOR, 0, LPARAM(cr))); }
CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return imageListOf(send(this, LVM_GETIMAGELIST, WPARAM(nImageList)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    HIMAGELIST list = pImageList != NULL ? pImageList->m_hImageList : NULL;
    return imageListOf(send(this, LVM_SETIMAGELIST, WPARAM(nImageListType), ptrArg(list)));
}

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    ::InitCommonControls();
    return CWnd::Create(WC_HEADER, NULL, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const { return int(send(this, HDM_GETITEMCOUNT)); }
int CHeaderCtrl::InsertItem(int nPos, HDITEM* phdi)
{
    return int(send(this, HDM_INSERTITEM, WPARAM(nPos), ptrArg(phdi)));
}
BOOL CHeaderCtrl::DeleteItem(int nPos) { return BOOL(send(this, HDM_DELETEITEM, WPARAM(nPos))); }
BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* pHeaderItem) const
{
    return BOOL(send(this, HDM_GETITEM, WPARAM(nPos), ptrArg(pHeaderItem)));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* pHeaderItem)
{
    return BOOL(send(this, HDM_SETITEM, WPARAM(nPos), ptrArg(pHeaderItem)));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return BOOL(send(this, HDM_GETITEMRECT, WPARAM(nIndex), ptrArg(lpRect)));
}
BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout) { return BOOL(send(this, HDM_LAYOUT, 0, ptrArg(pHeaderLayout))); }
int CHeaderCtrl::HitTest(LPHDHITTESTINFO pHeaderHitTestInfo)
{
    return int(send(this, HDM_HITTEST, 0, ptrArg(pHeaderHitTestInfo)));
}
int CHeaderCtrl::OrderToIndex(int nOrder) const { return int(send(this, HDM_ORDERTOINDEX, WPARAM(nOrder))); }
CImageList* CHeaderCtrl::GetImageList() const { return imageListOf(send(this, HDM_GETIMAGELIST)); }

CImageList* CHeaderCtrl::SetImageList(CImageList* pImageList)
{
    HIMAGELIST list = pImageList != NULL ? pImageList->m_hImageList : NULL;
    return imageListOf(send(this, HDM_SETIMAGELIST, 0, ptrArg(list)));
}

void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != NULL) *pResult = TRUE;
    return TRUE;
}
