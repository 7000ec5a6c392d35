// The drag tree's multi-selection: the selected bit of every visible item, the caret as the
// focus item, clicks with Shift and Ctrl, the keys, and the rubber band.
#include "widgetry/drag_tree.h"

#include <algorithm>

namespace {
const UINT kFocus = 1, kSelected = TVIS_SELECTED;
const UINT_PTR kBandTimer = 1;
} // namespace

UINT CDragTree::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    UINT state = CTreeCtrl::GetItemState(hItem, nStateMask & ~kFocus);
    if ((nStateMask & kFocus) && hItem && hItem == GetSelectedItem()) state |= kFocus;
    return state;
}

LRESULT CDragTree::SendSelectionNotice(UINT nCode, HTREEITEM hItem, BOOL bNew)
{
    NMTREEVIEW nm = {};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    nm.hdr.code = nCode;
    TVITEM& item = bNew ? nm.itemNew : nm.itemOld;
    item.mask = TVIF_HANDLE | TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = LPARAM(GetItemData(hItem));
    return Notify(&nm.hdr);
}

BOOL CDragTree::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    if (!m_bMultiSelect) return CTreeCtrl::SetItemState(hItem, nState, nStateMask);
    if (!hItem) return FALSE;
    HTREEITEM caret = GetSelectedItem();
    if (nStateMask & kFocus) {
        if (nState & kFocus) {
            bool wasCaret = caret == hItem;
            bool wasSelected = (CTreeCtrl::GetItemState(hItem, kSelected) & kSelected) != 0;
            bool caretSelected = caret && (CTreeCtrl::GetItemState(caret, kSelected) & kSelected);
            if (!wasCaret) {
                if (caret && caretSelected) {
                    CTreeCtrl::SelectItem(NULL);
                    CTreeCtrl::SetItemState(caret, kSelected, kSelected);
                    UpdateWindow();
                }
                if (!CTreeCtrl::SelectItem(hItem)) return FALSE;
            }
            if (nStateMask & kSelected) {
                if ((nState & kSelected) && (!wasCaret || caretSelected)) nStateMask &= ~kSelected;
            } else if (!wasSelected) {
                // Moving the caret does not select the item.
                nStateMask |= kSelected;
                nState &= ~kSelected;
            }
        } else if (caret == hItem) {
            bool selected = (CTreeCtrl::GetItemState(hItem, kSelected) & kSelected) != 0;
            CTreeCtrl::SelectItem(NULL);
            if (selected) CTreeCtrl::SetItemState(hItem, kSelected, kSelected);
            if ((nStateMask & kSelected) && (nState & kSelected) && selected) nStateMask &= ~kSelected;
        }
        nStateMask &= ~kFocus;
        nState &= ~kFocus;
    }
    if (nStateMask & kSelected) {
        BOOL select = (nState & kSelected) != 0;
        if (SendSelectionNotice(TVN_SELCHANGING, hItem, select)) return FALSE;
        CTreeCtrl::SetItemState(hItem, select ? kSelected : 0, kSelected);
        SendSelectionNotice(TVN_SELCHANGED, hItem, select);
        nStateMask &= ~kSelected;
    }
    if (nStateMask) CTreeCtrl::SetItemState(hItem, nState, nStateMask);
    return TRUE;
}

BOOL CDragTree::SetMultiSelect(BOOL bMulti)
{
    BOOL previous = m_bMultiSelect;
    m_bMultiSelect = bMulti;
    if (previous && !bMulti) {
        HTREEITEM caret = GetSelectedItem();
        bool selected = caret && (CTreeCtrl::GetItemState(caret, kSelected) & kSelected);
        for (HTREEITEM h = GetRootItem(); h; h = GetNextVisibleItem(h))
            if (h != caret) CTreeCtrl::SetItemState(h, 0, kSelected);
        if (caret && selected) CTreeCtrl::SelectItem(caret);
    }
    return previous;
}

void CDragTree::SetCaret(HTREEITEM hItem) { CTreeCtrl::SelectItem(hItem); }

void CDragTree::FocusItem(HTREEITEM hItem)
{
    if (hItem) SetItemState(hItem, kFocus, kFocus);
    else if (GetSelectedItem()) SetItemState(GetSelectedItem(), 0, kFocus);
}

void CDragTree::SelectAllExcept(BOOL bSelect, HTREEITEM hExcept)
{
    for (HTREEITEM h = GetRootItem(); h; h = GetNextVisibleItem(h)) {
        if (h == hExcept) continue;
        bool selected = (GetItemState(h, kSelected) & kSelected) != 0;
        if (selected != (bSelect != FALSE)) SetItemState(h, bSelect ? kSelected : 0, kSelected);
    }
}

void CDragTree::SelectAll(BOOL bSelect) { SelectAllExcept(bSelect, NULL); }

void CDragTree::SelectRange(HTREEITEM hFirst, HTREEITEM hLast, BOOL bDeselectOthers)
{
    int phase = 0; // 0 before the range, 1 inside, 2 after
    HTREEITEM end = NULL;
    for (HTREEITEM h = GetRootItem(); h; h = GetNextVisibleItem(h)) {
        if (phase == 0 && (h == hFirst || h == hLast)) {
            phase = 1;
            end = h == hFirst ? hLast : hFirst;
        }
        bool selected = (GetItemState(h, kSelected) & kSelected) != 0;
        if (phase == 1) {
            if (!selected) SetItemState(h, kSelected, kSelected);
            if (h == end) phase = 2;
        } else if (bDeselectOthers && selected) {
            SetItemState(h, 0, kSelected);
        }
    }
}

HTREEITEM CDragTree::GetFirstSelectedItem() const { return GetNextSelectedItem(NULL); }

HTREEITEM CDragTree::GetNextSelectedItem(HTREEITEM hItem) const
{
    for (HTREEITEM h = hItem ? GetNextVisibleItem(hItem) : GetRootItem(); h; h = GetNextVisibleItem(h))
        if (GetItemState(h, kSelected) & kSelected) return h;
    return NULL;
}

int CDragTree::GetSelectedCount() const
{
    int n = 0;
    for (HTREEITEM h = GetFirstSelectedItem(); h; h = GetNextSelectedItem(h)) ++n;
    return n;
}

void CDragTree::GetSelectedList(CPtrList& list) const
{
    list.RemoveAll();
    for (HTREEITEM h = GetFirstSelectedItem(); h; h = GetNextSelectedItem(h)) list.AddTail(h);
}

void CDragTree::GetSelectedArray(CPtrArray& items) const
{
    items.RemoveAll();
    for (HTREEITEM h = GetFirstSelectedItem(); h; h = GetNextSelectedItem(h)) items.Add(h);
}

void CDragTree::InvalidateSelectedTexts()
{
    for (HTREEITEM h = GetFirstSelectedItem(); h; h = GetNextSelectedItem(h)) {
        CRect r;
        if (GetItemRect(h, &r, TRUE)) InvalidateRect(&r);
    }
}

void CDragTree::OnSetFocus(CWnd* pOldWnd)
{
    CTreeCtrl::OnSetFocus(pOldWnd);
    if (m_bMultiSelect) InvalidateSelectedTexts();
}

void CDragTree::OnKillFocus(CWnd* pNewWnd)
{
    CTreeCtrl::OnKillFocus(pNewWnd);
    if (m_bMultiSelect) InvalidateSelectedTexts();
}

UINT CDragTree::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CDragTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bMultiSelect) OnButtonDown(TRUE, nFlags, point);
    else CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CDragTree::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (m_bMultiSelect) OnButtonDown(FALSE, nFlags, point);
    else CTreeCtrl::OnRButtonDown(nFlags, point);
}

void CDragTree::OnButtonDown(BOOL bLeft, UINT nFlags, CPoint point)
{
    UINT hit = 0;
    HTREEITEM item = HitTest(point, &hit);
    if (item && m_bDragEnabled && (!m_pDragImage || m_hDragItem != item)) {
        m_hDragItem = item;
        MakeDragImage(item);
    }
    if (item && (hit & TVHT_ONITEMBUTTON)) {
        Default();
        return;
    }
    if (item && bLeft && (GetStyle() & TVS_CHECKBOXES) && (hit & TVHT_ONITEMSTATEICON)) {
        if (!m_bMultiCheck) {
            Default();
            return;
        }
        BOOL check = !GetCheck(item);
        if (GetItemState(item, kSelected) & kSelected) {
            for (HTREEITEM h = GetFirstSelectedItem(); h; h = GetNextSelectedItem(h)) SetCheck(h, check);
        } else {
            SetCheck(item, check);
        }
        SendSelectionNotice(TVN_SELCHANGED, item, TRUE);
        return;
    }
    if (item && (hit & (TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON))) {
        SelectOnClick(item, bLeft, nFlags);
        TrackClick(item, bLeft, nFlags, point);
        return;
    }
    TrackRubberBand(bLeft, nFlags, point);
}

void CDragTree::SelectOnClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags)
{
    bool shift = (nFlags & MK_SHIFT) != 0, control = (nFlags & MK_CONTROL) != 0;
    auto plain = [&] {
        if (!(GetItemState(hItem, kSelected) & kSelected)) SelectAllExcept(FALSE, hItem);
        SetItemState(hItem, kFocus | kSelected, kFocus | kSelected);
    };
    if (!bLeft) {
        if (!shift && !control) plain();
        else if (control && !shift) m_hAnchor = hItem;
        return;
    }
    if (shift) {
        if (!m_hAnchor) m_hAnchor = GetSelectedItem();
        SelectRange(m_hAnchor ? m_hAnchor : hItem, hItem, !control);
        SetItemState(hItem, kFocus, kFocus);
    } else if (!control) {
        plain();
        m_hAnchor = NULL;
    } else {
        m_hAnchor = NULL; // the toggle happens on release
    }
}

void CDragTree::TrackClick(HTREEITEM hItem, BOOL bLeft, UINT nFlags, CPoint point)
{
    SetCapture();
    const int dx = ::GetSystemMetrics(SM_CXDRAG), dy = ::GetSystemMetrics(SM_CYDRAG);
    bool drag = false, click = false;
    while (::GetCapture() == m_hWnd && !drag && !click) {
        MSG msg;
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        if (msg.hwnd == m_hWnd && msg.message == WM_MOUSEMOVE) {
            CPoint p(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam)));
            drag = std::abs(p.x - point.x) > dx || std::abs(p.y - point.y) > dy;
        } else if (msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP) {
            click = true;
        } else {
            ::DispatchMessage(&msg);
        }
    }
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (drag) {
        SetItemState(hItem, kFocus | kSelected, kFocus | kSelected);
        if (GetStyle() & TVS_DISABLEDRAGDROP) return;
        NMTREEVIEW nm = {};
        nm.hdr.hwndFrom = m_hWnd;
        nm.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
        nm.hdr.code = bLeft ? TVN_BEGINDRAG : TVN_BEGINRDRAG;
        nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM;
        nm.itemNew.hItem = hItem;
        nm.itemNew.lParam = LPARAM(GetItemData(hItem));
        nm.ptDrag = point;
        Notify(&nm.hdr);
        return;
    }
    if (!click) return;
    if (bLeft && !(nFlags & MK_SHIFT)) {
        if (nFlags & MK_CONTROL) {
            bool selected = (GetItemState(hItem, kSelected) & kSelected) != 0;
            SetItemState(hItem, kFocus | (selected ? 0 : kSelected), kFocus | kSelected);
        } else {
            SelectAllExcept(FALSE, hItem);
            SetItemState(hItem, kFocus | kSelected, kFocus | kSelected);
        }
    }
    if (::GetFocus() != m_hWnd) SetFocus();
    NMHDR hdr = {m_hWnd, UINT_PTR(GetDlgCtrlID()), UINT(bLeft ? NM_CLICK : NM_RCLICK)};
    Notify(&hdr);
}

void CDragTree::TrackRubberBand(BOOL bLeft, UINT nFlags, CPoint point)
{
    SetFocus();
    SetCapture();
    CPtrArray initial;
    if (nFlags & (MK_SHIFT | MK_CONTROL)) GetSelectedArray(initial);
    SetTimer(kBandTimer, 75, NULL);
    CRect first;
    int itemHeight = GetRootItem() && GetItemRect(GetRootItem(), &first, FALSE) ? first.Height() : 0;
    CPoint anchor(point.x + GetScrollPos(SB_HORZ), point.y + GetScrollPos(SB_VERT) * itemHeight);
    const int dx = ::GetSystemMetrics(SM_CXDRAG), dy = ::GetSystemMetrics(SM_CYDRAG);
    bool started = false;
    CRect band;
    MSG msg = {};
    bool ended = false;
    auto process = [&](CPoint p) {
        if (!started) {
            if (std::abs(p.x - anchor.x) <= dx && std::abs(p.y - anchor.y) <= dy) return;
            started = true;
            if (!(nFlags & (MK_SHIFT | MK_CONTROL))) SelectAll(FALSE);
            UpdateWindow();
        } else {
            CClientDC dc(this);
            dc.DrawFocusRect(&band);
        }
        CRect client;
        GetClientRect(&client);
        if (p.y < client.top) SendMessage(WM_VSCROLL, SB_LINEUP, 0);
        else if (p.y > client.bottom) SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
        if (p.x < client.left) SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
        else if (p.x > client.right) SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
        CPoint from(anchor.x - GetScrollPos(SB_HORZ), anchor.y - GetScrollPos(SB_VERT) * itemHeight);
        band = CRect(std::min(from.x, p.x), std::min(from.y, p.y), std::max(from.x, p.x), std::max(from.y, p.y));
        SelectInRect(band, nFlags, initial);
        CClientDC dc(this);
        dc.DrawFocusRect(&band);
    };
    while (!ended && ::GetCapture() == m_hWnd) {
        if (!::GetMessage(&msg, NULL, 0, 0)) {
            ::PostQuitMessage(int(msg.wParam));
            break;
        }
        switch (msg.message) {
        case WM_LBUTTONUP: case WM_RBUTTONUP: ended = true; break;
        case WM_KEYDOWN:
            if (msg.wParam == VK_ESCAPE) {
                SelectAll(FALSE);
                ended = true;
            } else {
                ::DispatchMessage(&msg);
            }
            break;
        case WM_TIMER:
            if (msg.hwnd == m_hWnd && msg.wParam == kBandTimer) {
                CPoint p;
                ::GetCursorPos(&p);
                ScreenToClient(&p);
                CRect client;
                GetClientRect(&client);
                if (!client.PtInRect(p)) process(p);
            } else {
                ::DispatchMessage(&msg);
            }
            break;
        case WM_MOUSEMOVE:
            if (msg.hwnd == m_hWnd) process(CPoint(short(LOWORD(msg.lParam)), short(HIWORD(msg.lParam))));
            break;
        default: ::DispatchMessage(&msg);
        }
    }
    KillTimer(kBandTimer);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (started) {
        CClientDC dc(this);
        dc.DrawFocusRect(&band);
    } else if (!(nFlags & (MK_SHIFT | MK_CONTROL))) {
        SelectAll(FALSE);
    }
    NMHDR hdr = {m_hWnd, UINT_PTR(GetDlgCtrlID()), UINT(bLeft ? NM_CLICK : NM_RCLICK)};
    Notify(&hdr);
    if (ended && msg.message != WM_KEYDOWN) ::DispatchMessage(&msg);
}

void CDragTree::SelectInRect(const CRect& rect, UINT nFlags, const CPtrArray& initial)
{
    auto inInitial = [&](HTREEITEM h) {
        for (int i = 0; i < initial.GetSize(); ++i)
            if (initial[i] == h) return i;
        return -1;
    };
    CPtrArray& kept = const_cast<CPtrArray&>(initial);
    for (HTREEITEM h = GetRootItem(); h; h = GetNextVisibleItem(h)) {
        CRect r;
        if (!GetItemRect(h, &r, m_bTextRects)) continue;
        bool selected = (GetItemState(h, kSelected) & kSelected) != 0;
        int at = inInitial(h);
        CRect overlap;
        if (overlap.IntersectRect(&r, &rect)) {
            if (!selected && at < 0) SetItemState(h, kSelected, kSelected);
            else if (at >= 0 && (nFlags & MK_CONTROL)) {
                if (selected) SetItemState(h, 0, kSelected);
            } else if (at >= 0 && (nFlags & MK_SHIFT)) {
                kept.RemoveAt(at);
            }
        } else {
            if (selected && at < 0) SetItemState(h, 0, kSelected);
            else if (!selected && at >= 0) SetItemState(h, kSelected, kSelected);
        }
    }
    UpdateWindow();
}

void CDragTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (m_bDragging && nChar == VK_CONTROL) {
        HCURSOR noDrop = CursorOf(m_hNoDropCursor, s_hNoDropCursor);
        if (::GetCursor() != noDrop) {
            HCURSOR previous = ::SetCursor(m_bMultiDrag ? CursorOf(m_hMultiCopyCursor, s_hMultiCopyCursor)
                                                        : CursorOf(m_hCopyCursor, s_hCopyCursor));
            if (!m_hOldCursor) m_hOldCursor = previous;
        }
    }
    if (!m_bMultiSelect || (nChar != VK_UP && nChar != VK_DOWN)) {
        CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    bool shift = ::GetKeyState(VK_SHIFT) < 0, control = ::GetKeyState(VK_CONTROL) < 0;
    HTREEITEM caret = GetSelectedItem();
    if (!m_hAnchor) m_hAnchor = caret;
    if (!shift && !control) {
        m_hAnchor = NULL;
        SelectAll(FALSE);
    }
    HTREEITEM reached = caret ? (nChar == VK_UP ? GetPrevVisibleItem(caret) : GetNextVisibleItem(caret)) : NULL;
    if (!reached) reached = caret;
    if (control && !shift) {
        if (reached) SetItemState(reached, kFocus, kFocus);
        return;
    }
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
    if (shift && reached) SelectRange(m_hAnchor ? m_hAnchor : reached, reached, TRUE);
}
