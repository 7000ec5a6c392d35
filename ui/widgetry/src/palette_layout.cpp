// Layout of a floating palette: buttons flowing in rows of a number of columns, or a grid
// with a horizontal scroll bar; the walk that answers item rectangles and hits; the sizes a
// resize snaps to.
#include <algorithm>

#include "widgetry/palette_toolbar.h"

namespace {
bool isSeparator(const AFX_OLDTBBUTTON* entry) { return (entry->nStyle & TBBS_SEPARATOR) != 0; }
// A separator with a command holds a child control of that id.
bool isControlSlot(const AFX_OLDTBBUTTON* entry) { return isSeparator(entry) && entry->nID != 0; }

int frameWidth(BOOL bThick) { return bThick ? 2 * ::GetSystemMetrics(SM_CXFRAME) : 0; }
int frameHeight(BOOL bThick) { return bThick ? 2 * ::GetSystemMetrics(SM_CYFRAME) : 0; }
int ceilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }
} // namespace

int CPaletteToolBar::firstColumnWidth() const
{
    int widest = m_sizeButton.cx;
    for (int i = 0; i < m_nCount; ++i)
        if (isControlSlot(_GetButtonPtr(i))) widest = std::max(widest, _GetButtonPtr(i)->iImage);
    return widest;
}

// Left to right from x0; an item after a separator starts a new row, 8 pixels lower still,
// when it and the buttons up to the next separator would pass the limit; any other item
// when it alone would.
CPaletteToolBar::Flow CPaletteToolBar::flow(int x0, int y0, int limit, int sepShrink) const
{
    Flow result;
    result.items.resize(size_t(m_nCount));
    int x = x0, y = y0, space = 0;
    bool afterSeparator = false;
    result.right = x0;
    result.bottom = y0;
    for (int i = 0; i < m_nCount; ++i) {
        const AFX_OLDTBBUTTON* entry = _GetButtonPtr(i);
        if (isSeparator(entry) && !isControlSlot(entry)) {
            space += entry->iImage - sepShrink;
            afterSeparator = true;
            result.items[size_t(i)] = CRect(x + space - (entry->iImage - sepShrink), y, x + space, y + m_sizeButton.cy);
            continue;
        }
        int width = isControlSlot(entry) ? entry->iImage : m_sizeButton.cx;
        int end = x + space + width;
        if (afterSeparator)
            for (int j = i + 1; j < m_nCount && !isSeparator(_GetButtonPtr(j)); ++j) end += m_sizeButton.cx;
        if (x > x0 && end > limit) {
            x = x0;
            y += m_sizeButton.cy + (afterSeparator ? 8 : 0);
            space = 0;
        }
        x += space;
        space = 0;
        afterSeparator = false;
        result.items[size_t(i)] = CRect(x, y, x + width, y + m_sizeButton.cy);
        x += width;
        result.right = std::max(result.right, x);
        result.bottom = y + m_sizeButton.cy;
    }
    return result;
}

void CPaletteToolBar::gridCell(int nIndex, const CRect& inside, LPRECT lpRect) const
{
    int row, column;
    if (m_bRowOrder) {
        int perRow = std::max(1, ceilDiv(m_nCount, std::max(1, m_nRows)));
        row = nIndex / perRow;
        column = nIndex % perRow;
    } else {
        int rows = std::max(1, m_nRows);
        column = nIndex / rows;
        row = nIndex % rows;
    }
    int x = inside.left + (column - m_nScrollPos) * m_sizeButton.cx;
    int y = inside.top + row * m_sizeButton.cy;
    ::SetRect(lpRect, x, y, x + m_sizeButton.cx, y + m_sizeButton.cy);
}

std::vector<CRect> CPaletteToolBar::itemRects() const
{
    std::vector<CRect> rects;
    if (m_hWnd == NULL) return rects;
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside, TRUE);
    if (!m_bGrid) return flow(inside.left, inside.top, inside.right + m_cxRightBorder, 0).items;
    rects.resize(size_t(m_nCount));
    for (int i = 0; i < m_nCount; ++i) gridCell(i, inside, &rects[size_t(i)]);
    return rects;
}

void CPaletteToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!m_bFloating) {
        COldToolBar::GetItemRect(nIndex, lpRect);
        return;
    }
    ::SetRectEmpty(lpRect);
    if (nIndex < 0 || nIndex >= m_nCount || m_hWnd == NULL) return;
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside, TRUE);
    if (m_bGrid)
        gridCell(nIndex, inside, lpRect);
    else
        *lpRect = flow(inside.left, inside.top, inside.right + m_cxRightBorder, 0).items[size_t(nIndex)];
}

// In the flow layout separators are never hit; in the grid every cell is.
int CPaletteToolBar::HitTest(CPoint point)
{
    if (!m_bFloating) return COldToolBar::HitTest(point);
    std::vector<CRect> rects = itemRects();
    for (int i = 0; i < int(rects.size()); ++i) {
        const AFX_OLDTBBUTTON* entry = _GetButtonPtr(i);
        if (!m_bGrid && isSeparator(entry) && !isControlSlot(entry)) continue;
        if (rects[size_t(i)].PtInRect(point)) return i;
    }
    return -1;
}

void CPaletteToolBar::LayoutPalette()
{
    if (m_hWnd == NULL) return;
    int width, height;
    if (!m_bGrid) {
        int columns = std::max(1, std::min(m_nColumns, m_nCount));
        int content = firstColumnWidth() + m_sizeButton.cx * (columns - 1);
        Flow placed = flow(m_cxLeftBorder, m_cyTopBorder, m_cxLeftBorder + content + 1, 1);
        width = placed.right + m_cxRightBorder + frameWidth(m_bThickFrame);
        height = placed.bottom + m_cyBottomBorder + frameHeight(m_bThickFrame);
    } else {
        int columns, rows;
        if (m_bRowOrder) {
            columns = std::min(m_nCount, m_nColumns);
            rows = std::min(ceilDiv(m_nCount, columns), m_nRows);
        } else {
            rows = std::min(m_nCount, m_nRows);
            columns = std::min(ceilDiv(m_nCount, rows), m_nColumns);
        }
        columns = std::max(columns, 0);
        rows = std::max(rows, 0);
        width = columns * m_sizeButton.cx + m_cxLeftBorder + m_cxRightBorder + 1 + frameWidth(m_bThickFrame);
        if (allFit()) {
            height = rows * m_sizeButton.cy + m_cyTopBorder + m_cyBottomBorder + 1 + frameHeight(TRUE);
            ShowScrollBar(SB_HORZ, FALSE);
        } else {
            height = rows * m_sizeButton.cy + ::GetSystemMetrics(SM_CYHSCROLL) + m_cyTopBorder + m_cyBottomBorder + 1 +
                     frameHeight(m_bThickFrame);
            ShowScrollBar(SB_HORZ, TRUE);
            SetScrollRange(SB_HORZ, 0, (m_nCount - 1) / std::max(1, m_nRows) - m_nColumns + 1, FALSE);
            SetScrollPos(SB_HORZ, 0, TRUE);
        }
    }
    SetWindowPos(NULL, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

CSize CPaletteToolBar::SnapSize(int nLength, BOOL bHorz) const
{
    CSize button = m_sizeButton;
    if (button.cx <= 0 || button.cy <= 0) return CSize(0, 0);
    if (m_bGrid) {
        int count = std::max(m_nCount, 1);
        int columns, rows;
        if (bHorz) {
            columns = std::clamp(nLength / button.cx, 1, count);
            rows = std::min(ceilDiv(m_nCount, columns), m_nRows);
        } else {
            rows = std::clamp(nLength / button.cy, 1, count);
            columns = std::min(ceilDiv(m_nCount, rows), m_nColumns);
            if (m_bRowOrder && columns > 0) rows = std::min(rows, ceilDiv(m_nCount, columns));
        }
        return CSize(columns * button.cx, rows * button.cy);
    }
    int first = firstColumnWidth();
    int total = 0;  // every item in one row: no width needs to be searched past it
    for (int i = 0; i < m_nCount; ++i) {
        const AFX_OLDTBBUTTON* entry = _GetButtonPtr(i);
        total += isSeparator(entry) ? entry->iImage : button.cx;
    }
    int height;
    if (bHorz) {
        int width = nLength != 0 ? nLength : ::GetSystemMetrics(SM_CXSCREEN) - button.cx;
        height = flow(0, 0, width + 1, 1).bottom;
    } else {
        height = nLength;
    }
    for (int width = first;; width += button.cx) {
        Flow placed = flow(0, 0, width + 1, 1);
        if (placed.bottom <= height || width >= total) return CSize(placed.right, placed.bottom);
    }
}
