// The drag tree's set-up: instances and shared cursors, images keyed by resource numbers,
// subtree helpers and transfers, and the reflected notifications it keeps for itself.
#include "widgetry/drag_tree.h"

#include <vector>

#include "widgetry/widgetry_state.h"

int CDragTree::s_nInstances = 0;
HCURSOR CDragTree::s_hCopyCursor = NULL;
HCURSOR CDragTree::s_hNoDropCursor = NULL;
HCURSOR CDragTree::s_hMultiDragCursor = NULL;
HCURSOR CDragTree::s_hMultiCopyCursor = NULL;

BEGIN_MESSAGE_MAP(CDragTree, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_DESTROY()
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINRDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpandingReflect)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDED, OnItemExpandedReflect)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

namespace {
// Loads a cursor of the library's own resources.
HCURSOR libraryCursor(LPCTSTR name)
{
    HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
    HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), name);
    widgetry::SwitchWidgetryResources(previous);
    return cursor;
}
} // namespace

CDragTree::CDragTree() : m_imageIds(10)
{
    ++s_nInstances;
    EnableDrag(TRUE);
}

CDragTree::~CDragTree()
{
    delete m_pDragImage;
    for (HCURSOR* own : {&m_hCopyCursor, &m_hNoDropCursor, &m_hMultiDragCursor, &m_hMultiCopyCursor})
        if (*own) ::DestroyCursor(*own);
    if (--s_nInstances == 0) {
        for (HCURSOR* shared : {&s_hCopyCursor, &s_hNoDropCursor, &s_hMultiDragCursor, &s_hMultiCopyCursor}) {
            if (*shared) ::DestroyCursor(*shared);
            *shared = NULL;
        }
    }
}

int CDragTree::OnItemPrePaint(HTREEITEM, NMTVCUSTOMDRAW*) { return 0; }
void CDragTree::OnItemPostPaint(HTREEITEM, NMTVCUSTOMDRAW*) {}
BOOL CDragTree::OnDragDrop(UINT, HTREEITEM, HTREEITEM*, int) { return TRUE; }
void CDragTree::OnItemExpanding(HTREEITEM) {}
void CDragTree::OnItemCollapsed(HTREEITEM) {}

void CDragTree::SetStyleBits(DWORD dwBits, BOOL bSet)
{
    if (!m_hWnd) return;
    DWORD style = GetStyle();
    ::SetWindowLong(m_hWnd, GWL_STYLE, LONG(bSet ? style | dwBits : style & ~dwBits));
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CDragTree::EnableDrag(BOOL bEnable, LPCTSTR lpszCopy, LPCTSTR lpszMultiDrag, LPCTSTR lpszNoDrop, LPCTSTR lpszMultiCopy)
{
    m_bDragEnabled = bEnable;
    struct Kind { LPCTSTR name; HCURSOR* own; HCURSOR* shared; LPCTSTR sharedName; };
    const Kind kinds[] = {{lpszCopy, &m_hCopyCursor, &s_hCopyCursor, "COPYDRAG_CUR"},
                          {lpszMultiDrag, &m_hMultiDragCursor, &s_hMultiDragCursor, "MULTIDRAG_CUR"},
                          {lpszNoDrop, &m_hNoDropCursor, &s_hNoDropCursor, "NODROP_CUR"},
                          {lpszMultiCopy, &m_hMultiCopyCursor, &s_hMultiCopyCursor, "MULTICOPY_CUR"}};
    if (!bEnable) {
        SetStyleBits(TVS_DISABLEDRAGDROP, TRUE);
        for (const Kind& k : kinds) {
            if (*k.own) ::DestroyCursor(*k.own);
            *k.own = NULL;
        }
        return;
    }
    SetStyleBits(TVS_DISABLEDRAGDROP, FALSE);
    for (const Kind& k : kinds) {
        if (k.name) {
            if (*k.own) ::DestroyCursor(*k.own);
            *k.own = ::LoadCursor(AfxGetResourceHandle(), k.name);
        } else if (!*k.own && !*k.shared) {
            *k.shared = libraryCursor(k.sharedName);
        }
    }
}

void CDragTree::EnableDragDrop(BOOL bEnable)
{
    EnableDrag(bEnable);
    m_bAutoTransfer = bEnable;
}

BOOL CDragTree::CreateImageList(int cx, int cy, BOOL bMask, int nInitial, int nGrow)
{
    if (m_pImageList) return FALSE;
    m_pImageList = new CImageList;
    if (!m_pImageList->Create(cx, cy, bMask ? ILC_COLOR24 | ILC_MASK : ILC_COLOR24, nInitial, nGrow)) {
        delete m_pImageList;
        m_pImageList = NULL;
        return FALSE;
    }
    if (m_hWnd) SetImageList(m_pImageList, TVSIL_NORMAL);
    return TRUE;
}

int CDragTree::EnsureImageList(CBitmap* pBitmap, BOOL bMask)
{
    if (m_pImageList) return 0;
    BITMAP bm = {};
    if (!pBitmap || !pBitmap->GetSafeHandle() || !pBitmap->GetBitmap(&bm)) return -1;
    return CreateImageList(bm.bmWidth, bm.bmHeight, bMask, 2, 2) ? 0 : -1;
}

int CDragTree::RecordImage(UINT nResource, int nIndex)
{
    if (nIndex >= 0) m_imageIds.SetAt(WORD(nResource), (void*)(INT_PTR)nIndex);
    return nIndex;
}

int CDragTree::AddImageResource(UINT nResource, COLORREF crMask)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nResource)) {
        HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
        bitmap.LoadBitmap(nResource);
        widgetry::SwitchWidgetryResources(previous);
    }
    if (!bitmap.GetSafeHandle()) return -1;
    return AddMaskedImage(nResource, &bitmap, crMask);
}

int CDragTree::AddMaskedImage(UINT nResource, CBitmap* pBitmap, COLORREF crMask)
{
    if (EnsureImageList(pBitmap, TRUE) < 0) return -1;
    return RecordImage(nResource, m_pImageList->Add(pBitmap, crMask));
}

int CDragTree::AddImage(UINT nResource, CBitmap* pBitmap, CBitmap* pMask)
{
    if (EnsureImageList(pBitmap, pMask != NULL) < 0) return -1;
    return RecordImage(nResource, m_pImageList->Add(pBitmap, pMask));
}

int CDragTree::GetImageResource(int nImage) const
{
    if (nImage < 0 || !m_pImageList || nImage >= m_pImageList->GetImageCount()) return -1;
    POSITION pos = m_imageIds.GetStartPosition();
    while (pos) {
        WORD id = 0;
        void* index = NULL;
        m_imageIds.GetNextAssoc(pos, id, index);
        if ((INT_PTR)index == nImage) return id;
    }
    return -1;
}

HTREEITEM CDragTree::InsertItem(LPCTSTR lpszText, HTREEITEM hParent, HTREEITEM hInsertAfter, int nImageResource,
                                int nSelectedResource)
{
    TVINSERTSTRUCT is = {};
    is.hParent = hParent;
    is.hInsertAfter = hInsertAfter;
    if (lpszText) {
        is.item.mask |= TVIF_TEXT;
        is.item.pszText = const_cast<LPTSTR>(lpszText);
    }
    auto indexOf = [&](int resource) {
        void* index = NULL;
        return m_imageIds.Lookup(WORD(resource), index) ? int((INT_PTR)index) : -1;
    };
    if (nImageResource >= 0) {
        is.item.mask |= TVIF_IMAGE;
        is.item.iImage = indexOf(nImageResource);
    }
    if (nSelectedResource >= 0) {
        is.item.mask |= TVIF_SELECTEDIMAGE;
        is.item.iSelectedImage = indexOf(nSelectedResource);
    }
    return CTreeCtrl::InsertItem(&is);
}

BOOL CDragTree::IsSelfOrAncestor(HTREEITEM hItem, HTREEITEM hCandidate) const
{
    if (!hCandidate) return FALSE;
    for (HTREEITEM h = hItem; h; h = GetParentItem(h))
        if (h == hCandidate) return TRUE;
    return FALSE;
}

HTREEITEM CDragTree::TransferItem(HTREEITEM hSource, HTREEITEM hNewParent, HTREEITEM hInsertAfter, BOOL bCopy)
{
    if (!hSource) return NULL;
    // The whole source subtree is read before anything is inserted, so that a copy onto
    // one of the source's own descendants ends.
    struct Node { CString text; int image, selected, parent; };
    std::vector<Node> nodes;
    std::vector<HTREEITEM> sources;
    auto collect = [&](auto&& self, HTREEITEM h, int parent) -> void {
        int image = 0, selected = 0;
        GetItemImage(h, image, selected);
        CString text = GetItemText(h);
        if (text.GetLength() > 255) text = text.Left(255);
        nodes.push_back({text, image, selected, parent});
        sources.push_back(h);
        int me = int(nodes.size()) - 1;
        for (HTREEITEM c = GetChildItem(h); c; c = GetNextSiblingItem(c)) self(self, c, me);
    };
    collect(collect, hSource, -1);
    std::vector<HTREEITEM> made(nodes.size(), NULL);
    for (size_t i = 0; i < nodes.size(); ++i) {
        HTREEITEM parent = nodes[i].parent < 0 ? hNewParent : made[size_t(nodes[i].parent)];
        made[i] = CTreeCtrl::InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, nodes[i].text, nodes[i].image,
                                        nodes[i].selected, 0, 0, 0, parent, i == 0 ? hInsertAfter : TVI_LAST);
        if (!made[i]) break;
    }
    if (!bCopy) DeleteItem(hSource);
    return made[0];
}

int CDragTree::GetChildItems(HTREEITEM hItem, CPtrArray& items, BOOL bDirectOnly) const
{
    items.RemoveAll();
    auto walk = [&](auto&& self, HTREEITEM h) -> void {
        for (HTREEITEM c = GetChildItem(h); c; c = GetNextSiblingItem(c)) {
            items.Add(c);
            if (!bDirectOnly) self(self, c);
        }
    };
    if (hItem) walk(walk, hItem);
    return int(items.GetSize());
}

int CDragTree::GetChildItemsOrRoots(HTREEITEM hItem, CPtrArray& items) const
{
    items.RemoveAll();
    if (!hItem) return 0;
    if (GetParentItem(hItem)) return GetChildItems(hItem, items, TRUE);
    for (HTREEITEM r = GetRootItem(); r; r = GetNextSiblingItem(r)) items.Add(r);
    return int(items.GetSize());
}

void CDragTree::DeleteChildItems(HTREEITEM hItem, BOOL bAlsoItem)
{
    if (!hItem) return;
    if (bAlsoItem) {
        DeleteItem(hItem);
        return;
    }
    while (HTREEITEM c = GetChildItem(hItem)) DeleteItem(c);
}

void CDragTree::ExpandAndShow(HTREEITEM hItem, BOOL bShow)
{
    Expand(hItem, TVE_EXPAND);
    if (bShow) {
        EnsureVisible(hItem);
        SelectSetFirstVisible(hItem);
    }
}

void CDragTree::ExpandItem(HTREEITEM hItem, BOOL bShow)
{
    Expand(hItem, TVE_EXPAND);
    if (bShow) EnsureVisible(hItem);
}

LRESULT CDragTree::Notify(NMHDR* pHeader)
{
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, pHeader->idFrom, LPARAM(pHeader)) : 0;
}

void CDragTree::OnDestroy()
{
    SetImageList(NULL, TVSIL_NORMAL);
    if (m_pImageList) {
        m_pImageList->DeleteImageList();
        delete m_pImageList;
        m_pImageList = NULL;
    }
    CTreeCtrl::OnDestroy();
}

void CDragTree::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTVDISPINFO* info = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    if (info->item.pszText) SetItemText(info->item.hItem, info->item.pszText);
    *pResult = TRUE;
}

void CDragTree::OnItemExpandingReflect(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTREEVIEW* tv = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    if (tv->action == TVE_EXPAND) OnItemExpanding(tv->itemNew.hItem);
    *pResult = 0;
}

void CDragTree::OnItemExpandedReflect(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTREEVIEW* tv = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    if (tv->action == TVE_COLLAPSE) OnItemCollapsed(tv->itemNew.hItem);
    *pResult = 0;
}

void CDragTree::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTVCUSTOMDRAW* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(pNMHDR);
    HTREEITEM item = HTREEITEM(draw->nmcd.dwItemSpec);
    switch (draw->nmcd.dwDrawStage) {
    case CDDS_PREPAINT: *pResult = m_bCustomDraw ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT; break;
    case CDDS_ITEMPREPAINT: *pResult = OnItemPrePaint(item, draw) > 0 ? CDRF_NEWFONT : CDRF_DODEFAULT; break;
    case CDDS_ITEMPOSTPAINT: OnItemPostPaint(item, draw); *pResult = CDRF_DODEFAULT; break;
    default: *pResult = CDRF_DODEFAULT; break;
    }
}
