// The drag tree's dragging: single drags with a drag image, multiple drags of the selected
// items, the cursors, the parent's or a derived class's answer through OnDragDrop, and the
// automatic transfer on drop.
#include "widgetry/drag_tree.h"

#include <vector>

void CDragTree::MakeDragImage(HTREEITEM hItem)
{
    delete m_pDragImage;
    m_pDragImage = CreateDragImage(hItem);
}

void CDragTree::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    BeginDrag(reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemNew.hItem);
}

void CDragTree::BeginDrag(HTREEITEM hPressed)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_bDragging) return;
    m_bDragging = TRUE;
    m_hOldCursor = NULL;
    m_hDropTarget = NULL;
    // The item the drag notice names is the one under the cursor when the drag began; the
    // cursor may have moved on since.
    HTREEITEM item = hPressed ? hPressed : HitTest(point);
    if (!item) item = m_hDragItem;
    if (m_bMultiSelect && GetSelectedCount() >= 2) {
        m_bMultiDrag = TRUE;
        if (item) SetItemState(item, TVIS_SELECTED, TVIS_SELECTED);
        GetSelectedArray(m_dragItems);
        m_hDragItem = item;
        SetCapture();
        return;
    }
    if (!m_pDragImage || m_hDragItem != item) MakeDragImage(item);
    m_hDragItem = item;
    if (m_pDragImage) {
        m_pDragImage->BeginDrag(0, CPoint(0, 0));
        m_pDragImage->DragEnter(this, point);
    }
    SetCapture();
}

BOOL CDragTree::CanDropOn(HTREEITEM hTarget, BOOL bCopy)
{
    if (!hTarget) return FALSE;
    std::vector<HTREEITEM> dragged;
    if (m_bMultiDrag)
        for (int i = 0; i < m_dragItems.GetSize(); ++i) dragged.push_back(HTREEITEM(m_dragItems[i]));
    else
        dragged.push_back(m_hDragItem);
    for (HTREEITEM d : dragged) {
        if (d == hTarget) return FALSE;
        if (!bCopy && (IsSelfOrAncestor(hTarget, d) || GetParentItem(d) == hTarget)) return FALSE;
    }
    HTREEITEM single = m_hDragItem;
    HTREEITEM* items = m_bMultiDrag ? reinterpret_cast<HTREEITEM*>(m_dragItems.GetData()) : &single;
    int count = m_bMultiDrag ? int(m_dragItems.GetSize()) : 1;
    return OnDragDrop(bCopy ? DRAGOP_QUERY_COPY : DRAGOP_QUERY_MOVE, hTarget, items, count);
}

void CDragTree::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        CPoint screen(point);
        ClientToScreen(&screen);
        if (!m_bMultiDrag && m_pDragImage) CImageList::DragMove(point);
        HTREEITEM item = HitTest(point);
        if (item) {
            if (!m_bMultiDrag && m_pDragImage) CImageList::DragLeave(this);
            BOOL copy = (nFlags & MK_CONTROL) != 0;
            HCURSOR cursor;
            if (CanDropOn(item, copy)) {
                m_hDropTarget = item;
                if (!(GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED)) SelectDropTarget(item);
                if (m_bMultiDrag)
                    cursor = copy ? CursorOf(m_hMultiCopyCursor, s_hMultiCopyCursor) : CursorOf(m_hMultiDragCursor, s_hMultiDragCursor);
                else
                    cursor = copy ? CursorOf(m_hCopyCursor, s_hCopyCursor) : (m_hOldCursor ? m_hOldCursor : ::GetCursor());
            } else {
                cursor = CursorOf(m_hNoDropCursor, s_hNoDropCursor);
            }
            HCURSOR previous = ::SetCursor(cursor);
            if (!m_hOldCursor) m_hOldCursor = previous;
            if (!m_bMultiDrag && m_pDragImage) CImageList::DragEnter(this, point);
        }
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void CDragTree::EndDrag(UINT nFlags)
{
    if (m_bDragging) {
        BOOL copy = (nFlags & MK_CONTROL) != 0;
        BOOL allowed = m_hDropTarget && CanDropOn(m_hDropTarget, copy);
        if (!allowed) ::MessageBeep(0);
        std::vector<HTREEITEM> dragged;
        if (m_bMultiDrag) {
            for (int i = 0; i < m_dragItems.GetSize(); ++i) dragged.push_back(HTREEITEM(m_dragItems[i]));
        } else {
            if (m_pDragImage) {
                CImageList::DragLeave(this);
                CImageList::EndDrag();
            }
            dragged.push_back(m_hDragItem);
        }
        if (allowed) {
            HTREEITEM* items = dragged.data();
            if (OnDragDrop(copy ? DRAGOP_COPY : DRAGOP_MOVE, m_hDropTarget, items, int(dragged.size())) && m_bAutoTransfer) {
                // Each transferred item carries its subtree: a dragged item whose ancestor is
                // dragged too goes with that ancestor (decided before anything moves).
                std::vector<HTREEITEM> roots;
                for (HTREEITEM d : dragged) {
                    bool carried = false;
                    for (HTREEITEM p = GetParentItem(d); p && !carried; p = GetParentItem(p))
                        for (HTREEITEM other : dragged) carried = carried || other == p;
                    if (!carried) roots.push_back(d);
                }
                for (HTREEITEM d : roots) TransferItem(d, m_hDropTarget, TVI_LAST, copy);
                Expand(m_hDropTarget, TVE_EXPAND);
                SelectSetFirstVisible(m_hDropTarget);
            }
        }
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        m_bDragging = FALSE;
        m_hOldCursor = NULL;
        SelectDropTarget(NULL);
    }
    delete m_pDragImage;
    m_pDragImage = NULL;
    m_bMultiDrag = FALSE;
    m_dragItems.RemoveAll();
}

void CDragTree::OnLButtonUp(UINT nFlags, CPoint point)
{
    EndDrag(nFlags);
    CTreeCtrl::OnLButtonUp(nFlags, point);
}

void CDragTree::OnRButtonUp(UINT nFlags, CPoint point)
{
    EndDrag(nFlags);
    CTreeCtrl::OnRButtonUp(nFlags, point);
}

void CDragTree::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonDblClk(nFlags, point);
    delete m_pDragImage;
    m_pDragImage = NULL;
}

void CDragTree::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CTreeCtrl::OnKeyUp(nChar, nRepCnt, nFlags);
    if (nChar != VK_CONTROL || !m_bDragging) return;
    if (::GetCursor() == CursorOf(m_hNoDropCursor, s_hNoDropCursor)) return;
    if (m_bMultiDrag) ::SetCursor(CursorOf(m_hMultiDragCursor, s_hMultiDragCursor));
    else if (m_hOldCursor) ::SetCursor(m_hOldCursor);
}
