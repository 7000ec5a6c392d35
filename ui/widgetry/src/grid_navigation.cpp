// The grid engine's movement: the current cell and its frame, the selected rows, the
// navigation keys, clicks, border dragging with a rubber line, the zone cursors, the two
// scroll bars and resizing.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "widgetry/grid_view.h"
#include "widgetry/widgetry_state.h"

void CGridView::InvertRowHighlight(CDC* pDC, UINT row)
{
    CRect r = GetRowRect(row, pDC);
    DrawSelectedRow(pDC, &r);
}

void CGridView::SetCurrentCell(UINT row, UINT col, UINT flags, int rowMode, int colMode)
{
    if (row >= m_nRowCount || col >= m_nColCount) return;
    bool multi = (m_nStyle & 2) != 0;
    bool ctrl = multi && (flags & MK_CONTROL), shift = multi && (flags & MK_SHIFT);
    if (m_bInitialised && !ctrl && (shift || m_selectedRows.GetSize() == 1) && GridPos(row, col) == m_nCurrentCell &&
        GetRowHeight(row) != 0 && GetColumnWidth(col) != 0) {
        if (m_bInCellEditing) UpdateCellEditor(TRUE);
        return;
    }
    std::unique_ptr<CGridDC> dc;
    if (m_hWnd) dc = std::make_unique<CGridDC>(this);
    if (m_bInitialised && dc) {
        if (m_pCellEditor && m_pCellEditor->GetEditorHwnd()) m_pCellEditor->ShowWindow(SW_HIDE);
        if (m_bCurrentEnabled && m_nCurrentCell != DWORD(-1)) {
            CRect old = GetCellRect(m_nCurrentCell, dc.get());
            if (!old.IsRectEmpty()) DrawCurrentCellFrame(dc.get(), &old, 0);
        }
    }
    UINT oldRow = CurrentRow();
    bool allRows = false;
    if (row < m_nFixedRows && col < m_nFixedCols && multi) {
        allRows = true;
        int bodyRows = int(m_nRowCount) - int(m_nFixedRows);
        if (m_selectedRows.GetSize() != bodyRows) {
            if (dc)
                for (int i = 0; i < m_selectedRows.GetSize(); ++i) InvertRowHighlight(dc.get(), m_selectedRows[i]);
            m_selectedRows.RemoveAll();
            for (UINT r = m_nFixedRows; r < m_nRowCount; ++r) m_selectedRows.Add(WORD(r));
            if (dc)
                for (int i = 0; i < m_selectedRows.GetSize(); ++i) InvertRowHighlight(dc.get(), m_selectedRows[i]);
        }
    }
    if (col < m_nFixedCols) col = std::min<UINT>(ColumnFromOrdinal(m_nFixedCols), m_nColCount - 1u);
    if (row < m_nFixedRows) row = std::min<UINT>(RowFromOrdinal(m_nFixedRows), m_nRowCount - 1u);
    row = NextVisibleRow(row, FALSE);
    col = NextVisibleColumn(col, FALSE);
    while (col > m_nFixedCols && IsJoinedLeft(row, col)) --col;
    m_bCurrentEnabled = row < m_nRowCount && col < m_nColCount && row >= m_nFixedRows && col >= m_nFixedCols;

    if (!allRows) {
        auto find = [this](UINT r) {
            for (int i = 0; i < m_selectedRows.GetSize(); ++i)
                if (m_selectedRows[i] == r) return i;
            return -1;
        };
        auto invert = [&](UINT r) {
            if (dc) InvertRowHighlight(dc.get(), r);
        };
        if (ctrl) {
            int i = find(row);
            if (i >= 0) m_selectedRows.RemoveAt(i);
            else m_selectedRows.Add(WORD(row));
            invert(row);
        } else if (shift) {
            int n = m_selectedRows.GetSize();
            if (n == 0) {
            } else if (find(oldRow) < 0) {
                for (int i = 0; i < n; ++i) invert(m_selectedRows[i]);
                m_selectedRows.RemoveAll();
            } else {
                bool up = true, down = true;
                for (int i = 1; i < n; ++i) {
                    up = up && m_selectedRows[i] == m_selectedRows[i - 1] + 1;
                    down = down && m_selectedRows[i] + 1 == m_selectedRows[i - 1];
                }
                UINT anchor = (up || down) ? m_selectedRows[0] : m_selectedRows[n - 1];
                CWordArray run;
                for (UINT r = anchor;; r = r < row ? r + 1 : r - 1) {
                    run.Add(WORD(r));
                    if (r == row) break;
                }
                auto inRun = [&run](UINT r) {
                    for (int i = 0; i < run.GetSize(); ++i)
                        if (run[i] == r) return true;
                    return false;
                };
                for (int i = 0; i < n; ++i)
                    if (!inRun(m_selectedRows[i])) invert(m_selectedRows[i]);
                for (int i = 0; i < run.GetSize(); ++i)
                    if (find(run[i]) < 0) invert(run[i]);
                m_selectedRows.Copy(run);
            }
        } else {
            for (int i = 0; i < m_selectedRows.GetSize(); ++i) invert(m_selectedRows[i]);
            m_selectedRows.RemoveAll();
            m_selectedRows.Add(WORD(row));
            invert(row);
        }
    }

    m_nEditedCell = m_nCurrentCell;
    m_nCurrentCell = GridPos(row, col);
    BOOL updateBefore = m_bUpdateAfterScroll;
    m_bUpdateAfterScroll = FALSE;
    bool scrolled = false;
    if (m_hWnd) {
        if (rowMode != 2)
            for (UINT i = 0; i <= m_nRowCount && (!IsRowVisible(row) || (rowMode == 1 && row != m_nTopRow)); ++i) {
                WORD before = m_nTopRow;
                OnVScroll(m_nTopRow < row ? SB_LINEDOWN : SB_LINEUP, 0, GetScrollBarCtrl(SB_VERT));
                if (m_nTopRow == before) break;
                scrolled = true;
            }
        if (colMode != 2)
            for (UINT i = 0; i <= m_nColCount && (!IsColumnVisible(col) || (colMode == 1 && col != m_nLeftCol)); ++i) {
                WORD before = m_nLeftCol;
                OnHScroll(m_nLeftCol < col ? SB_LINERIGHT : SB_LINELEFT, 0, GetScrollBarCtrl(SB_HORZ));
                if (m_nLeftCol == before) break;
                scrolled = true;
            }
    }
    m_bUpdateAfterScroll = updateBefore;
    if (scrolled) UpdateWindow();
    else if (dc && m_bCurrentEnabled) {
        CRect r = GetCellRect(m_nCurrentCell, dc.get());
        if (!r.IsRectEmpty()) DrawCurrentCellFrame(dc.get(), &r, 0);
    }
    dc.reset();
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
    OnCurrentCellChanged(row, col);
    OnSelectionChanged(m_selectedRows);
    m_nEditedCell = m_nCurrentCell;
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
}

BOOL CGridView::SetSelectedRows(CWordArray& rows, BOOL bRedraw)
{
    if (!(m_nStyle & 2)) return FALSE;
    for (int i = 0; i < rows.GetSize(); ++i)
        if (rows[i] < m_nFixedRows || rows[i] >= m_nRowCount) return FALSE;
    if (m_hWnd) {
        CGridDC dc(this);
        for (int i = 0; i < m_selectedRows.GetSize(); ++i) InvertRowHighlight(&dc, m_selectedRows[i]);
    }
    if (&rows != &m_selectedRows) m_selectedRows.Copy(rows);
    if (bRedraw && m_hWnd) Invalidate(TRUE);
    OnSelectionChanged(m_selectedRows);
    return TRUE;
}

void CGridView::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT shift = (::GetKeyState(VK_SHIFT) < 0) ? MK_SHIFT : 0;
    bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
    UINT row = CurrentRow(), col = CurrentCol();
    if (m_nCurrentCell == DWORD(-1) || m_nRowCount == 0 || m_nColCount == 0) return;
    UINT lastRow = m_nRowCount - 1u, lastCol = m_nColCount - 1u;
    switch (nChar) {
    case VK_PRIOR:
    case VK_NEXT: {
        int n = 0;
        for (UINT r = m_nTopRow; r < row && r < m_nRowCount; ++r)
            if (GetRowHeight(r) != 0) ++n;
        OnVScroll(nChar == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN, 0, GetScrollBarCtrl(SB_VERT));
        UINT r = m_nTopRow;
        for (int k = 0; k < n && r < lastRow;) {
            ++r;
            if (GetRowHeight(r) != 0) ++k;
        }
        if (GetRowHeight(r) == 0) r = NextVisibleRow(r, nChar == VK_NEXT);
        SetCurrentCell(r, col, shift, 0, 0);
        UpdateWindow();
        break;
    }
    case VK_HOME:
    case VK_END: {
        bool home = nChar == VK_HOME;
        col = home ? m_nFixedCols : lastCol;
        if (col < m_nColCount &&
            (!IsColumnVisible(col) || (!home && col == m_nLastVisibleCol && m_bLastColCut)))
            OnHScroll(SB_THUMBPOSITION, col, GetScrollBarCtrl(SB_HORZ));
        if (ctrl) {
            row = home ? m_nFixedRows : lastRow;
            if (row < m_nRowCount &&
                (!IsRowVisible(row) || (!home && row == m_nLastVisibleRow && m_bLastRowCut)))
                OnVScroll(SB_THUMBPOSITION, row, GetScrollBarCtrl(SB_VERT));
        }
        SetCurrentCell(row, col, shift, 0, 0);
        UpdateWindow();
        break;
    }
    case VK_LEFT: {
        UINT c = col;
        if (c > m_nFixedCols) {
            --c;
            while (GetColumnWidth(c) == 0 && c > m_nFixedCols) --c;
        }
        if (GetColumnWidth(c) == 0 || c == col) return;
        SetCurrentCell(row, c, shift, 0, 0);
        for (UINT i = 0; i < m_nColCount && !IsColumnVisible(CurrentCol()); ++i)
            OnHScroll(SB_LINELEFT, 0, GetScrollBarCtrl(SB_HORZ));
        break;
    }
    case VK_UP: {
        UINT r = row;
        if (r > m_nFixedRows) {
            --r;
            while (GetRowHeight(r) == 0 && r > m_nFixedRows) --r;
        }
        if (GetRowHeight(r) == 0 || r == row) return;
        SetCurrentCell(r, col, shift, IsRowVisible(r) ? 0 : 1, 0);
        break;
    }
    case VK_RIGHT: {
        UINT c = col;
        if (c < lastCol) {
            ++c;
            while ((GetColumnWidth(c) == 0 || IsJoinedLeft(row, c)) && c < lastCol) ++c;
        }
        if (c == col || GetColumnWidth(c) == 0 || IsJoinedLeft(row, c)) return;
        SetCurrentCell(row, c, shift, 0, 0);
        for (UINT i = 0; i < m_nColCount && m_nLeftCol != m_nLastVisibleCol &&
                         (!IsColumnVisible(c) || (c == m_nLastVisibleCol && m_bLastColCut));
             ++i) {
            WORD before = m_nLeftCol;
            OnHScroll(SB_LINERIGHT, 0, GetScrollBarCtrl(SB_HORZ));
            if (before == m_nLeftCol) break;
        }
        break;
    }
    case VK_DOWN: {
        UINT r = row;
        if (r < lastRow) {
            ++r;
            while (GetRowHeight(r) == 0 && r < lastRow) ++r;
        }
        if (r == row || GetRowHeight(r) == 0) return;
        SetCurrentCell(r, col, shift, 0, 0);
        for (UINT i = 0; i < m_nRowCount && m_nTopRow != m_nLastVisibleRow &&
                         (!IsRowVisible(r) || (r == m_nLastVisibleRow && m_bLastRowCut));
             ++i) {
            WORD before = m_nTopRow;
            OnVScroll(SB_LINEDOWN, 0, GetScrollBarCtrl(SB_VERT));
            if (before == m_nTopRow) break;
        }
        break;
    }
    default: break;
    }
}

void CGridView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    ScrollBy(false, nSBCode, nPos, pScrollBar);
    Default();
}

void CGridView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    ScrollBy(true, nSBCode, nPos, pScrollBar);
    Default();
}

void CGridView::ScrollBy(bool vertical, UINT code, UINT nPos, CScrollBar* pBar)
{
    if (!(vertical ? m_bVertBar : m_bHorzBar) || code == SB_ENDSCROLL || !m_hWnd) return;
    if (code > 7 || code == SB_LEFT || code == SB_RIGHT) return;
    int minPos = 0, maxPos = 0, curPos;
    int barId = vertical ? SB_VERT : SB_HORZ;
    if (pBar) {
        pBar->GetScrollRange(&minPos, &maxPos);
        curPos = pBar->GetScrollPos();
    } else {
        GetScrollRange(barId, &minPos, &maxPos);
        curPos = GetScrollPos(barId);
    }
    WORD& first = vertical ? m_nTopRow : m_nLeftCol;
    WORD& position = vertical ? m_nVertPos : m_nHorzPos;
    UINT fixed = vertical ? m_nFixedRows : m_nFixedCols;
    UINT firstScroll = vertical ? m_nFirstScrollRow : m_nFirstScrollCol;
    UINT lastFirst = vertical ? m_nLastTopRow : m_nLastLeftCol;
    UINT lastVisible = vertical ? m_nLastVisibleRow : m_nLastVisibleCol;
    BOOL lastCut = vertical ? m_bLastRowCut : m_bLastColCut;
    auto size = [&](UINT i) { return vertical ? std::abs(GetRowHeight(i)) : GetColumnWidth(i); };
    CRect area = vertical ? m_rcBelowTitles : m_rcRightOfTitles;
    int areaSize = vertical ? area.Height() : area.Width();
    int margin = vertical ? m_nMarginY : m_nMarginX;
    UINT target = first;
    int newPos = curPos;
    int shift = 0;
    CRect moving = area, strip = area;
    auto setSpan = [&](CRect& r, int from, int to) {
        if (vertical) {
            r.top = from;
            r.bottom = to;
        } else {
            r.left = from;
            r.right = to;
        }
    };
    int lo = vertical ? area.top : area.left, hi = vertical ? area.bottom : area.right;
    switch (code) {
    case SB_LINEUP: {
        if (curPos <= minPos) return;
        UINT c = first;
        if (c > fixed) {
            --c;
            while (size(c) == 0 && c > fixed) --c;
        }
        target = c;
        newPos = curPos - 1;
        int s = size(c);
        if (c != first && s > 0 && s < areaSize) {
            shift = s;
            setSpan(moving, lo + margin, hi - s);
            setSpan(strip, lo, lo + margin + s);
        }
        break;
    }
    case SB_LINEDOWN: {
        if (curPos >= maxPos) return;
        UINT c = first;
        if (c < lastFirst) {
            ++c;
            while (size(c) == 0 && c < lastFirst) ++c;
        }
        target = c;
        newPos = curPos + 1;
        int s = size(first);
        if (c != first && s > 0 && s < areaSize) {
            shift = -s;
            setSpan(moving, lo + margin + s, hi);
            setSpan(strip, hi - margin - s, hi);
        }
        break;
    }
    case SB_PAGEUP: {
        UINT c = first;
        int sum = 0, shown = 0;
        while (c > fixed) {
            int s = size(c - 1);
            if (sum + s > areaSize) break;
            sum += s;
            --c;
            if (s > 0) ++shown;
        }
        target = c;
        newPos = std::max(curPos - shown, minPos);
        break;
    }
    case SB_PAGEDOWN: {
        int k = int(lastVisible) + (lastCut ? 0 : 1) - int(first);
        UINT c = std::min<UINT>(UINT(std::max(int(first) + k, int(first))), std::max<UINT>(lastFirst, first));
        int shown = 0;
        for (UINT i = first; i < c; ++i)
            if (size(i) > 0) ++shown;
        target = c;
        newPos = std::min(curPos + shown, maxPos);
        break;
    }
    case SB_THUMBTRACK:
        if (!m_bThumbTrack) return;
        [[fallthrough]];
    case SB_THUMBPOSITION: {
        int want = std::clamp(int(nPos), minPos, std::max(minPos, maxPos));
        int diff = want - curPos;
        UINT c = first;
        int passed = 0;
        if (diff > 0) {
            while (passed < diff && c < lastFirst) {
                if (size(c) > 0) ++passed;
                ++c;
            }
            while (size(c) == 0 && c < lastFirst) ++c;
            newPos = curPos + passed;
        } else if (diff < 0) {
            while (passed < -diff && c > firstScroll) {
                --c;
                if (size(c) > 0) ++passed;
            }
            newPos = curPos - passed;
        }
        target = c;
        break;
    }
    default: return;
    }
    if (newPos == curPos && target == first) return;
    if (nPos != UINT(-1)) {
        if (pBar) pBar->SetScrollPos(newPos, TRUE);
        else SetScrollPos(barId, newPos, TRUE);
    }
    CRect cellBefore;
    if (shift && m_nCurrentCell != DWORD(-1)) {
        cellBefore = GetCellRect(m_nCurrentCell, nullptr);
        InvalidateRect(&cellBefore, FALSE);
    }
    first = WORD(target);
    position = WORD(newPos);
    RecalcLayout(FALSE);
    if (shift) {
        // The frame is inverted: it must not travel with the pixels.
        ScrollWindow(vertical ? 0 : shift, vertical ? shift : 0, &moving, &area);
        if (m_nCurrentCell != DWORD(-1)) {
            CRect after = GetCellRect(m_nCurrentCell, nullptr);
            InvalidateRect(&after, FALSE);
        }
    }
    InvalidateRect(&strip, FALSE);
    if (m_bUpdateAfterScroll) UpdateWindow();
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
}

void CGridView::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_RESTORED) CView::OnSize(nType, cx, cy);
    m_rcGrid.SetRect(0, 0, cx, cy);
    SetRedraw(FALSE);
    RecalcWidthsAndLayout();
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CGridView::OnMouseMove(UINT, CPoint point)
{
    if (m_bRowDrag || m_bColDrag) {
        if (GetCapture() != this) SetCapture();
        CClientDC dc(this);
        CRect cell = m_hitInfo.m_rect;
        if (m_bRowDrag) {
            if (point.y < cell.top + 15) point = CPoint(0, cell.top + 16);
            if (m_nDragLastY != 0) dc.PatBlt(m_rcGrid.left, m_nDragLastY, m_rcGrid.Width(), 2, DSTINVERT);
            dc.PatBlt(m_rcGrid.left, point.y, m_rcGrid.Width(), 2, DSTINVERT);
            m_nDragLastY = point.y;
        } else {
            if (point.x < cell.left + 15) point = CPoint(cell.left + 16, 0);
            if (m_nDragLastX != 0) dc.PatBlt(m_nDragLastX, m_rcGrid.top, 2, m_rcGrid.Height(), DSTINVERT);
            dc.PatBlt(point.x, m_rcGrid.top, 2, m_rcGrid.Height(), DSTINVERT);
            m_nDragLastX = point.x;
        }
        return;
    }
    HitTest(point, m_hitInfo);
    m_nCursorZone = m_hitInfo.m_nZone;
    if (m_nCursorZone == 0) {
        ::SetClassLong(m_hWnd, GCL_HCURSOR, LONG_PTR(m_hSavedClassCursor));
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        return;
    }
    HCURSOR cls = HCURSOR(::SetClassLong(m_hWnd, GCL_HCURSOR, 0));
    if (cls) m_hSavedClassCursor = cls;
    HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
    HCURSOR cursor = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nCursorZone));
    widgetry::SwitchWidgetryResources(previous);
    ::SetCursor(cursor);
}

void CGridView::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    CGridHitInfo hit;
    HitTest(point, hit);
    if (hit.m_nZone >= GRID_ZONE_ROW_TITLE && hit.m_nZone <= GRID_ZONE_BODY) {
        SetCurrentCell(hit.m_nRow, hit.m_nCol, nFlags, 0, 0);
        return;
    }
    if (m_hitInfo.m_nZone != GRID_ZONE_COLUMN_BORDER && m_hitInfo.m_nZone != GRID_ZONE_ROW_BORDER) return;
    CRect confine = m_rcGrid;
    ClientToScreen(&confine);
    ::ClipCursor(&confine);
    SetCapture();
    if (m_hitInfo.m_nZone == GRID_ZONE_COLUMN_BORDER) {
        m_bColDrag = TRUE;
        m_nDragStartX = m_hitInfo.m_rect.right;
    } else {
        m_bRowDrag = TRUE;
        m_nDragStartY = m_hitInfo.m_rect.bottom;
    }
}

void CGridView::OnLButtonUp(UINT, CPoint point)
{
    ::ReleaseCapture();
    if (!m_bRowDrag && !m_bColDrag) return;
    ::ClipCursor(NULL);
    CClientDC dc(this);
    dc.SetMapMode(m_nMapMode);
    CRect cell = m_hitInfo.m_rect;
    if (m_bRowDrag) {
        if (m_nDragLastY != 0) dc.PatBlt(m_rcGrid.left, m_nDragLastY, m_rcGrid.Width(), 2, DSTINVERT);
        if (point.y < cell.top + 15) point.y = cell.top + 16;
        CSize change(0, point.y - m_nDragStartY);
        dc.DPtoLP(&change);
        UINT row = m_hitInfo.m_nRow;
        SetRowHeight(row, std::abs(GetRowHeight(row)) + change.cy, FALSE);
        CRect below(m_rcGrid.left, m_nDragStartY, m_rcGrid.right, m_rcGrid.bottom);
        ScrollWindow(0, change.cy, &below, &m_rcGrid);
        RecalcLayout(TRUE);
        AdjustColumnWidths(-1);
    } else {
        if (m_nDragLastX != 0) dc.PatBlt(m_nDragLastX, m_rcGrid.top, 2, m_rcGrid.Height(), DSTINVERT);
        if (point.x < cell.left + 15) point.x = cell.left + 16;
        CSize change(point.x - m_nDragStartX, 0);
        dc.DPtoLP(&change);
        UINT col = m_hitInfo.m_nCol;
        SetColumnWidth(col, GetColumnWidth(col) + change.cx, FALSE);
        CRect right(m_nDragStartX, m_rcGrid.top, m_rcGrid.right, m_rcGrid.bottom);
        ScrollWindow(change.cx, 0, &right, &m_rcGrid);
        if (change.cx <= 0) RecalcLayout(TRUE);
        AdjustColumnWidths(int(col));
    }
    Invalidate(FALSE);
    UpdateWindow();
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
    m_bRowDrag = m_bColDrag = FALSE;
    m_nDragLastX = m_nDragLastY = m_nDragStartX = m_nDragStartY = 0;
}
