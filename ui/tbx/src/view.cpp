// The view of a table: the top-left cell with its pixel offsets (scrolling), the current
// cell and how it is made visible, and scrolling by scroll-bar command.
#include "tbx_internal.h"

#include <algorithm>

namespace tbx {

void updateScrollPositions(Table* t) {
    if (t->hwndVScroll && t->rowCount > 1) SetScrollPos(t->hwndVScroll, SB_CTL, t->topRow * 100 / (t->rowCount - 1), TRUE);
    if (t->hwndHScroll && t->colCount > 1) SetScrollPos(t->hwndHScroll, SB_CTL, t->leftCol * 100 / (t->colCount - 1), TRUE);
}

namespace {

// The first line from which the lines up to `target` fit in `room` pixels.
int firstFitting(const std::vector<RowCol>& lines, int target, int room) {
    int used = 0, first = target;
    for (int i = target; i >= 0; --i) {
        used += pitch(lines[size_t(i)].size);
        if (used > room) break;
        first = i;
    }
    return first;
}

// One axis of a scroll command: the new first line and offset.
void scrollAxis(const std::vector<RowCol>& lines, int count, int code, int thumb, int room, int nearEdge,
                int farEdge, bool vertical, int* first, int* offset) {
    const int r = *first, off = *offset;
    auto size = [&](int i) { return int(lines[size_t(i)].size); };
    switch (code) {
    case SB_LINEUP:
        if (off >= room) *offset = off - room;
        else if (r > 0) {
            *first = r - 1;
            *offset = size(r - 1) - off > room ? size(r - 1) - room : 0;
        } else {
            *offset = 0;
        }
        break;
    case SB_LINEDOWN:
        if (r == count - 1 && size(r) - off <= room) break;
        if (size(r) > room && off + room < size(r)) *offset = off + room;
        else if (r + 1 < count) {
            *first = r + 1;
            *offset = 0;
        }
        break;
    case SB_PAGEUP: {
        int y = farEdge + off - pitch(size(r)), i = r;
        while (i > 0) {
            if (y - pitch(size(i)) <= nearEdge) break;
            y -= pitch(size(i));
            --i;
        }
        if (i < r) {
            *first = i;
            *offset = 0;
        } else if (off > 0) {
            *offset = off > room ? off - room : 0;
        } else {
            *first = std::max(i - 1, 0);
            *offset = pitch(size(*first)) > room ? size(*first) - room : 0;
        }
        break;
    }
    case SB_PAGEDOWN: {
        int y = nearEdge - off, i = r;
        for (; i < count; ++i) {
            y += pitch(size(i));
            if (y > farEdge) break;
        }
        if (i >= count) *first = count - 1;
        else if (i == r) *offset = off + room;
        else {
            *first = i;
            *offset = 0;
        }
        break;
    }
    case SB_THUMBPOSITION:
        *first = std::clamp((thumb * count - 1) / 100, 0, count - 1);
        *offset = 0;
        break;
    case SB_TOP:
        *first = *offset = 0;
        break;
    case SB_BOTTOM:
        *first = count - 1;
        if (vertical) *offset = size(count - 1) > room ? size(count - 1) - room : 0;
        else *offset = pitch(size(count - 1)) > room ? pitch(size(count - 1)) - room : 0;
        break;
    default:
        break;
    }
}

} // namespace

void scrollByCommand(Table* t, bool vertical, int code, int thumb) {
    if (t->editing || (vertical ? t->rowCount : t->colCount) <= 0) return;
    int row = t->topRow, col = t->leftCol, rowOffset = t->topRowOffset, colOffset = t->leftColOffset;
    if (vertical)
        scrollAxis(t->rows, t->rowCount, code, thumb, t->rcCells.bottom - t->rcCells.top, t->rcCells.top,
                   t->rcCells.bottom, true, &row, &rowOffset);
    else
        scrollAxis(t->cols, t->colCount, code, thumb, t->rcCells.right - t->rcCells.left, t->rcCells.left,
                   t->rcCells.right, false, &col, &colOffset);
    TBFSetTopLeftCell(handleOf(t), row, col, rowOffset, colOffset);
}

} // namespace tbx

using namespace tbx;

LONG WINAPI TBFSetTopLeftCell(HTBF table, int row, int col, int rowOffset, int colOffset) {
    Table* t = findTable(table);
    if (!t || !t->hwnd || row < 0 || row >= t->rowCount || col < 0 || col >= t->colCount || rowOffset < 0 ||
        colOffset < 0 || rowOffset > t->rows[size_t(row)].size || colOffset > t->cols[size_t(col)].size)
        return TBF_REFUSE;
    if (row == t->topRow && col == t->leftCol && rowOffset == t->topRowOffset && colOffset == t->leftColOffset)
        return TBF_REFUSE;
    if (callUserProc(t, TBFU_TOPLEFT, reinterpret_cast<LPARAM>(t->hwnd), packCell(row, col)) == TBF_REFUSE)
        return TBF_REFUSE;
    // The picture is simply drawn again: only the final picture matters.
    t->topRow = int16_t(row);
    t->leftCol = int16_t(col);
    t->topRowOffset = int16_t(rowOffset);
    t->leftColOffset = int16_t(colOffset);
    InvalidateRect(t->hwnd, nullptr, FALSE);
    UpdateWindow(t->hwnd);
    notify(t, TBFN_TOPLEFT);
    updateScrollPositions(t);
    return TBF_OK;
}

LONG WINAPI TBFGetTopLeftCell(HTBF table, int* row, int* col, int* rowOffset, int* colOffset) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (row) *row = t->topRow;
    if (col) *col = t->leftCol;
    if (rowOffset) *rowOffset = t->topRowOffset;
    if (colOffset) *colOffset = t->leftColOffset;
    return 1;
}

LONG WINAPI TBFSetCurrentCell(HTBF table, int row, int col, BOOL makeVisible) {
    Table* t = findTable(table);
    if (!t || !t->isCell(row, col)) return TBF_REFUSE;
    if (row != t->curRow || col != t->curCol) {
        if (callUserProc(t, TBFU_CURCELL, reinterpret_cast<LPARAM>(t->hwnd), packCell(row, col)) == TBF_REFUSE)
            return TBF_REFUSE;
        RECT old;
        const bool oldShown = t->curCol >= 0 && cellRect(t, t->curRow, t->curCol, &old);
        t->curRow = int16_t(row);
        t->curCol = int16_t(col);
        if (oldShown) invalidate(t, &old, TRUE);
        notify(t, TBFN_CURCELL);
        RECT fresh;
        if (cellRect(t, row, col, &fresh)) invalidate(t, &fresh, TRUE);
    }
    if (!t->hwnd || !makeVisible || cellRect(t, t->curRow, t->curCol, nullptr) == 1) return TBF_OK;
    int top = t->topRow, topOffset = t->topRowOffset, left = t->leftCol, leftOffset = t->leftColOffset;
    const int lastRow = lastVisibleRow(t), lastCol = lastVisibleCol(t);
    if (t->topRow >= t->curRow) {
        top = t->curRow;
        topOffset = 0;
    } else if (t->curRow == lastRow) {
        topOffset = 0;
        RECT corner;
        if (cellRect(t, lastRow, lastCol, &corner) == 2 &&
            corner.bottom - corner.top + 1 < pitch(t->rows[size_t(lastRow)].size))
            top = t->topRow + 1;
    } else if (t->curRow > lastRow) {
        topOffset = 0;
        top = firstFitting(t->rows, t->curRow, t->rcCells.bottom - t->rcCells.top + 1);
    }
    if (t->leftCol >= t->curCol) {
        left = t->curCol;
        leftOffset = 0;
    } else if (t->curCol == lastCol) {
        leftOffset = 0;
        RECT corner;
        if (cellRect(t, lastRow, lastCol, &corner) == 2 &&
            corner.right - corner.left + 1 < pitch(t->cols[size_t(lastCol)].size))
            left = t->leftCol + 1;
    } else if (t->curCol > lastCol) {
        leftOffset = 0;
        left = firstFitting(t->cols, t->curCol, t->rcCells.right - t->rcCells.left + 1);
    }
    if (top != t->topRow || topOffset != t->topRowOffset || left != t->leftCol || leftOffset != t->leftColOffset)
        TBFSetTopLeftCell(table, top, left, topOffset, leftOffset);
    return TBF_OK;
}

LONG WINAPI TBFGetCurrentCell(HTBF table, int* row, int* col) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (row) *row = t->curRow;
    if (col) *col = t->curCol;
    return 1;
}
