// The shape of a table: its style flags, adding and removing rows and columns, their
// sizes, the header and status sizes, and fitting the columns to the window.
#include "tbx_internal.h"

#include <algorithm>
#include <new>

namespace tbx {
namespace {

// The cell block is refused beyond this many cells (a quarter of a gigabyte), before any
// allocation is tried: two 16-bit counts could otherwise ask for gigabytes.
constexpr size_t kMaxCells = size_t(1) << 24;

void invalidateShape(Table* t) {
    invalidate(t, &t->rcClient, FALSE);
    invalidate(t, &t->rcCells, FALSE);
}

void relayout(Table* t) {
    if (!t->hwnd) return;
    layout(t);
    InvalidateRect(t->hwnd, nullptr, FALSE);
}

LONG appendRows(Table* t, int count, int height) {
    if (count <= 0 || t->rowCount + count > kMaxLines) return 0;
    if (height <= 0) height = shared().defaultRowHeight;
    const size_t rows = size_t(t->rowCount + count);
    if (t->colCount && rows * size_t(t->colCount) > kMaxCells) return 0;
    try {
        t->cells.resize(rows * size_t(t->colCount));
        t->rows.resize(rows, RowCol{int16_t(height), nullptr, nullptr, nullptr});
    } catch (const std::bad_alloc&) {
        t->cells.resize(size_t(t->rowCount) * size_t(t->colCount));
        return 0;
    }
    t->rowCount = int16_t(rows);
    invalidateShape(t);
    return t->rowCount;
}

LONG appendCols(Table* t, int count, int width) {
    if (count <= 0 || t->colCount + count > kMaxLines) return 0;
    if (width <= 0) width = shared().defaultColWidth;
    const size_t cols = size_t(t->colCount + count);
    if (t->rowCount && cols * size_t(t->rowCount) > kMaxCells) return 0;
    try {
        std::vector<Cell> cells(size_t(t->rowCount) * cols);
        for (int r = 0; r < t->rowCount; ++r)
            std::copy_n(t->cells.begin() + long(size_t(r) * size_t(t->colCount)), t->colCount,
                        cells.begin() + long(size_t(r) * cols));
        t->cols.resize(cols, RowCol{int16_t(width), nullptr, nullptr, nullptr});
        t->cells = std::move(cells);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    t->colCount = int16_t(cols);
    invalidateShape(t);
    return t->colCount;
}

} // namespace

void removeLineObjects(Table* t, RowCol& line) {
    for (HCTNOBJECT* o : {&line.headerValue, &line.headerStyle, &line.lineStyle})
        if (*o) {
            ContainerRemove(t->container, *o);
            *o = nullptr;
        }
}

void removeCellObjects(Table* t, Cell& cell) {
    for (HCTNOBJECT* o : {&cell.value, &cell.cellStyle})
        if (*o) {
            ContainerRemove(t->container, *o);
            *o = nullptr;
        }
}

} // namespace tbx

using namespace tbx;

DWORD WINAPI TBFSetStyle(HTBF table, DWORD flags, BOOL redraw) {
    Table* t = findTable(table);
    if (!t) return 0;
    const DWORD previous = t->style;
    t->style = flags;
    t->colHeaderHeight = int16_t((flags & TBFF_COLHEADERS) ? shared().defaultRowHeight : 0);
    t->rowHeaderWidth = int16_t((flags & TBFF_ROWHEADERS) ? shared().defaultColWidth : 0);
    if (t->hwnd) {
        layout(t);
        InvalidateRect(t->hwnd, nullptr, FALSE);
        if (redraw) UpdateWindow(t->hwnd);
    }
    return previous;
}

DWORD WINAPI TBFGetStyle(HTBF table) {
    Table* t = findTable(table);
    return t ? t->style : 0;
}

LONG WINAPI TBFGetRowCount(HTBF table) {
    Table* t = findTable(table);
    return t ? t->rowCount : -1;
}

LONG WINAPI TBFGetColCount(HTBF table) {
    Table* t = findTable(table);
    return t ? t->colCount : -1;
}

LONG WINAPI TBFAppendRows(HTBF table, int count, int height) {
    Table* t = findTable(table);
    return t ? appendRows(t, count, height) : 0;
}

LONG WINAPI TBFAppendCols(HTBF table, int count, int width) {
    Table* t = findTable(table);
    return t ? appendCols(t, count, width) : 0;
}

LONG WINAPI TBFInsertRow(HTBF table, int row, int height) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (row < 0 || row > t->rowCount) return t->rowCount;
    const int before = t->rowCount;
    if (appendRows(t, 1, height) != before + 1) return t->rowCount;
    std::rotate(t->rows.begin() + row, t->rows.end() - 1, t->rows.end());
    t->rows[size_t(row)] = RowCol{t->rows[size_t(row)].size, nullptr, nullptr, nullptr};
    const size_t width = size_t(t->colCount);
    std::rotate(t->cells.begin() + long(size_t(row) * width), t->cells.end() - long(width), t->cells.end());
    std::fill_n(t->cells.begin() + long(size_t(row) * width), width, Cell{});
    invalidateShape(t);
    return t->rowCount;
}

LONG WINAPI TBFInsertCol(HTBF table, int col, int width) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (col < 0 || col > t->colCount) return t->colCount;
    const int before = t->colCount;
    if (appendCols(t, 1, width) != before + 1) return t->colCount;
    std::rotate(t->cols.begin() + col, t->cols.end() - 1, t->cols.end());
    t->cols[size_t(col)] = RowCol{t->cols[size_t(col)].size, nullptr, nullptr, nullptr};
    for (int r = 0; r < t->rowCount; ++r) {
        auto rowStart = t->cells.begin() + long(size_t(r) * size_t(t->colCount));
        std::rotate(rowStart + col, rowStart + t->colCount - 1, rowStart + t->colCount);
        rowStart[col] = Cell{};
    }
    invalidateShape(t);
    return t->colCount;
}

LONG WINAPI TBFRemoveRow(HTBF table, int row) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (row < 0 || row >= t->rowCount) return t->rowCount;
    removeLineObjects(t, t->rows[size_t(row)]);
    t->rows.erase(t->rows.begin() + row);
    const size_t width = size_t(t->colCount);
    for (size_t c = 0; c < width; ++c) removeCellObjects(t, t->cells[size_t(row) * width + c]);
    t->cells.erase(t->cells.begin() + long(size_t(row) * width), t->cells.begin() + long(size_t(row + 1) * width));
    t->rowCount--;
    if (row == t->topRow) t->topRowOffset = 0;
    const int16_t last = int16_t(std::max(t->rowCount - 1, 0));
    t->topRow = std::min(t->topRow, last);
    t->curRow = std::min(t->curRow, last);
    invalidate(t, &t->rcRowHeaders, FALSE);
    invalidate(t, &t->rcCells, FALSE);
    return t->rowCount;
}

LONG WINAPI TBFRemoveCol(HTBF table, int col) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (col < 0 || col >= t->colCount) return t->colCount;
    const bool shown = col >= t->leftCol && col <= lastVisibleCol(t);
    removeLineObjects(t, t->cols[size_t(col)]);
    t->cols.erase(t->cols.begin() + col);
    std::vector<Cell> cells;
    cells.reserve(size_t(t->rowCount) * size_t(t->colCount - 1));
    for (int r = 0; r < t->rowCount; ++r)
        for (int c = 0; c < t->colCount; ++c) {
            Cell& cell = t->cell(r, c);
            if (c == col) removeCellObjects(t, cell);
            else cells.push_back(cell);
        }
    t->cells = std::move(cells);
    t->colCount--;
    if (col == t->leftCol) t->leftColOffset = 0;
    const int16_t last = int16_t(std::max(t->colCount - 1, 0));
    t->leftCol = std::min(t->leftCol, last);
    t->curCol = std::min(t->curCol, last);
    if (shown) {
        invalidate(t, &t->rcColHeaders, FALSE);
        invalidate(t, &t->rcCells, FALSE);
    }
    return t->colCount;
}

LONG WINAPI TBFRemoveAllRows(HTBF table) {
    Table* t = findTable(table);
    if (!t) return 0;
    while (t->rowCount > 0) TBFRemoveRow(table, t->rowCount - 1);
    for (HWND bar : {t->hwndVScroll, t->hwndHScroll})
        if (bar) SetScrollPos(bar, SB_CTL, 0, TRUE);
    return 1;
}

LONG WINAPI TBFRemoveAllCols(HTBF table) {
    Table* t = findTable(table);
    if (!t) return 0;
    while (t->colCount > 0) TBFRemoveCol(table, t->colCount - 1);
    for (HWND bar : {t->hwndVScroll, t->hwndHScroll})
        if (bar) SetScrollPos(bar, SB_CTL, 0, TRUE);
    return 1;
}

LONG WINAPI TBFRemoveAll(HTBF table) {
    if (!findTable(table)) return 0;
    TBFRemoveAllRows(table);
    return TBFRemoveAllCols(table);
}

LONG WINAPI TBFSetColWidth(HTBF table, int col, int width) {
    Table* t = findTable(table);
    if (!t || col < 0 || col >= t->colCount || width <= 0 || width > kMaxLines) return 0;
    t->cols[size_t(col)].size = int16_t(width);
    invalidate(t, &t->rcColHeaders, FALSE);
    invalidate(t, &t->rcCells, FALSE);
    return width;
}

LONG WINAPI TBFGetColWidth(HTBF table, int col) {
    Table* t = findTable(table);
    return t && col >= 0 && col < t->colCount ? t->cols[size_t(col)].size : 0;
}

LONG WINAPI TBFSetRowHeight(HTBF table, int row, int height) {
    Table* t = findTable(table);
    if (!t || row < 0 || row >= t->rowCount || height <= 0 || height > kMaxLines) return 0;
    t->rows[size_t(row)].size = int16_t(height);
    invalidate(t, &t->rcRowHeaders, FALSE);
    invalidate(t, &t->rcCells, FALSE);
    return height;
}

LONG WINAPI TBFGetRowHeight(HTBF table, int row) {
    Table* t = findTable(table);
    return t && row >= 0 && row < t->rowCount ? t->rows[size_t(row)].size : 0;
}

LONG WINAPI TBFAdjustColsWidth(HTBF table, UINT largestChange) {
    Table* t = findTable(table);
    if (!t || t->colCount == 0) return 0;
    int total = 0;
    for (const RowCol& c : t->cols) total += c.size;
    int room = t->rcCells.right - t->rcCells.left + 1;
    const int16_t spare = int16_t(room - total - kPitchExtra * t->colCount);
    if (spare == 0) return 1;
    if (WORD(std::abs(int(spare))) > WORD(largestChange)) return 0;
    for (int c = 0; c + 1 < t->colCount; ++c) {
        RowCol& col = t->cols[size_t(c)];
        const int width = col.size + int(double(col.size) * spare / total);
        col.size = int16_t(std::clamp(width, 1, kMaxLines));
        room -= col.size + kPitchExtra;
    }
    if (room - kPitchExtra > 0) t->cols.back().size = int16_t(std::min(room - kPitchExtra, kMaxLines));
    invalidate(t, &t->rcColHeaders, FALSE);
    invalidate(t, &t->rcCells, FALSE);
    return 1;
}

LONG WINAPI TBFSetColHdrHeight(HTBF table, int height) {
    Table* t = findTable(table);
    if (!t || height <= 0) return 0;
    invalidate(t, &t->rcColHeaders, FALSE);
    invalidate(t, &t->rcCells, FALSE);
    t->colHeaderHeight = int16_t(std::min(height, kMaxLines));
    relayout(t);
    return height;
}

LONG WINAPI TBFGetColHdrHeight(HTBF table) {
    Table* t = findTable(table);
    return t && (t->style & TBFF_COLHEADERS) ? t->colHeaderHeight : 0;
}

LONG WINAPI TBFSetRowHdrWidth(HTBF table, int width) {
    Table* t = findTable(table);
    if (!t || width <= 0) return 0;
    t->rowHeaderWidth = int16_t(std::min(width, kMaxLines));
    relayout(t);
    return width;
}

LONG WINAPI TBFGetRowHdrWidth(HTBF table) {
    Table* t = findTable(table);
    return t && (t->style & TBFF_ROWHEADERS) ? t->rowHeaderWidth : 0;
}

LONG WINAPI TBFSetStatusHeight(HTBF table, int height) {
    Table* t = findTable(table);
    if (!t || height <= 0) return 0;
    t->statusHeight = int16_t(std::min(height, kMaxLines));
    relayout(t);
    return height;
}

LONG WINAPI TBFGetStatusHeight(HTBF table) {
    Table* t = findTable(table);
    return t && (t->style & TBFF_STATUSBAR) ? t->statusHeight : 0;
}
