// Where a table sits in its window: the division into areas, the rectangle of a cell,
// the last visible row and column, and hit testing.
#include "tbx_internal.h"

#include <algorithm>

namespace tbx {

int pitch(int size) { return size + kPitchExtra; }

void invalidate(Table* t, const RECT* r, BOOL redraw) {
    if (!t->hwnd) return;
    InvalidateRect(t->hwnd, r, FALSE);
    if (redraw) UpdateWindow(t->hwnd);
}

void layout(Table* t) {
    for (RECT* r : {&t->rcClient, &t->rcButton1, &t->rcColHeaders, &t->rcButton2, &t->rcRowHeaders, &t->rcCells,
                    &t->rcVScroll, &t->rcButton3, &t->rcHScroll, &t->rcButton4, &t->rcStatus})
        SetRectEmpty(r);
    if (!t->hwnd) return;
    GetClientRect(t->hwnd, &t->rcClient);
    RECT f = t->rcClient;
    const int rw = (t->style & TBFF_ROWHEADERS) ? t->rowHeaderWidth : 0;
    const int ch = (t->style & TBFF_COLHEADERS) ? t->colHeaderHeight : 0;
    if (t->style & TBFF_STATUSBAR) {
        t->rcStatus = {f.left, std::max<LONG>(f.bottom - t->statusHeight, 0), f.right, f.bottom};
        f.bottom = t->rcStatus.top;
    }
    const int vBar = GetSystemMetrics(SM_CXVSCROLL), hBar = GetSystemMetrics(SM_CYHSCROLL);
    const int hArrow = GetSystemMetrics(SM_CXHSCROLL), vArrow = GetSystemMetrics(SM_CYVSCROLL);
    const int freeW = f.right - f.left, freeH = f.bottom - f.top;
    const bool h = t->style & TBFF_HSCROLL, v = t->style & TBFF_VSCROLL;
    if (h && v) {
        if (rw + vBar + 2 * hArrow < freeW && ch + hBar + 2 * vArrow < freeH) {
            t->rcHScroll = {f.left + rw, f.bottom - hBar, f.right - vBar + 1, f.bottom + 1};
            t->rcVScroll = {f.right - vBar, f.top + ch, f.right + 1, f.bottom - hBar + 1};
            f.right = t->rcVScroll.left;
            f.bottom = t->rcHScroll.top;
            t->hscrollHidden = t->vscrollHidden = 0;
        } else {
            t->hscrollHidden = t->vscrollHidden = 1;
        }
    } else if (h) {
        t->hscrollHidden = !(rw + 2 * hArrow < freeW && ch + hBar < freeH);
        if (!t->hscrollHidden) {
            t->rcHScroll = {f.left + rw, f.bottom - hBar, f.right, f.bottom};
            f.bottom = t->rcHScroll.top;
        }
    } else if (v) {
        t->vscrollHidden = !(rw + vBar < freeW && ch + 2 * vArrow < freeH);
        if (!t->vscrollHidden) {
            t->rcVScroll = {f.right - vBar, f.top + ch, f.right, f.bottom};
            f.right = t->rcVScroll.left;
        }
    }
    if (t->style & TBFF_COLHEADERS) {
        t->rcColHeaders = {std::min<LONG>(f.left + rw, f.right), f.top, f.right, std::min<LONG>(ch, f.bottom)};
        f.top = t->rcColHeaders.bottom;
    }
    if (t->style & TBFF_ROWHEADERS) {
        t->rcRowHeaders = {f.left, f.top, std::min<LONG>(rw, f.right), f.bottom};
        f.left = t->rcRowHeaders.right;
    }
    t->rcCells = {f.left + 1, f.top + 1, f.right, f.bottom};
    const LONG b = (t->style & TBFF_STATUSBAR) ? t->rcStatus.top - 1 : t->rcClient.bottom - 1;
    if ((t->style & TBFF_COLHEADERS) && (t->style & TBFF_ROWHEADERS))
        t->rcButton1 = {0, 0, t->rcRowHeaders.right - 1, t->rcRowHeaders.top - 1};
    if ((t->style & TBFF_COLHEADERS) && v)
        t->rcButton2 = {t->rcColHeaders.right + 1, 0, t->rcClient.right - 1, t->rcColHeaders.bottom - 1};
    if ((t->style & TBFF_ROWHEADERS) && h)
        t->rcButton3 = {0, t->rcCells.bottom + 1, t->rcRowHeaders.right - 1, b};
    if (v && h) t->rcButton4 = {t->rcCells.right + 1, t->rcCells.bottom + 1, t->rcClient.right - 1, b};
}

namespace {

// The last line at least partly shown, walking the pitches from the first visible one.
int lastVisible(const std::vector<RowCol>& lines, int count, int first, int offset, int room) {
    if (count <= 0) return 0;
    int at = -offset;
    for (int i = first; i < count; ++i) {
        at += pitch(lines[size_t(i)].size);
        if (at > room) return i;
    }
    return count - 1;
}

// One axis of a cell rectangle: the near and far edges and whether it was clipped.
// Answers 0 when the line is not among the shown ones.
int lineSpan(const std::vector<RowCol>& lines, int count, int first, int offset, int index, LONG nearEdge,
             LONG farEdge, LONG* lo, LONG* hi) {
    int at = -offset, state = 1;
    for (int i = first; i < count && nearEdge + at < farEdge; ++i) {
        if (i == index) {
            if (at < 0) {
                *lo = nearEdge;
                state = 2;
            } else {
                *lo = nearEdge + at;
            }
            *hi = nearEdge + at + pitch(lines[size_t(i)].size);
            if (*hi > farEdge) {
                *hi = farEdge;
                state = 2;
            }
            return state;
        }
        at += pitch(lines[size_t(i)].size);
    }
    return 0;
}

} // namespace

int lastVisibleRow(Table* t) {
    return lastVisible(t->rows, t->rowCount, t->topRow, t->topRowOffset, t->rcCells.bottom - t->rcCells.top);
}

int lastVisibleCol(Table* t) {
    return lastVisible(t->cols, t->colCount, t->leftCol, t->leftColOffset, t->rcCells.right - t->rcCells.left);
}

LONG cellRect(Table* t, int row, int col, RECT* rect) {
    RECT r{};
    if (rect) SetRectEmpty(rect);
    if (row >= 0 && col >= 0 &&
        !(t->rowCount > 0 && t->colCount > 0 && row >= t->topRow && row <= lastVisibleRow(t) && col >= t->leftCol &&
          col <= lastVisibleCol(t)))
        return 0;
    int vertical, horizontal;
    if (row == -1) {
        r.top = t->rcColHeaders.top;
        r.bottom = t->rcColHeaders.bottom;
        vertical = 1;
    } else {
        vertical = lineSpan(t->rows, t->rowCount, t->topRow, t->topRowOffset, row, t->rcCells.top, t->rcCells.bottom,
                            &r.top, &r.bottom);
    }
    if (col == -1) {
        r.left = t->rcRowHeaders.left;
        r.right = t->rcRowHeaders.right;
        horizontal = 1;
    } else {
        horizontal = lineSpan(t->cols, t->colCount, t->leftCol, t->leftColOffset, col, t->rcCells.left,
                              t->rcCells.right, &r.left, &r.right);
    }
    if (!vertical || !horizontal) return 0;
    if (rect) *rect = r;
    return (vertical == 2 || horizontal == 2) ? 2 : 1;
}

void hitTest(Table* t, int x, int y, TBFHITINFO* info) {
    *info = {};
    const POINT p{x, y};
    if (!PtInRect(&t->rcClient, p)) return;
    const std::pair<const RECT*, WORD> buttons[] = {
        {&t->rcButton1, TBFH_BUTTON1}, {&t->rcButton2, TBFH_BUTTON2}, {&t->rcButton3, TBFH_BUTTON3},
        {&t->rcButton4, TBFH_BUTTON4}, {&t->rcStatus, TBFH_STATUS}};
    for (const auto& [r, bit] : buttons)
        if (PtInRect(r, p)) {
            info->area = bit;
            return;
        }
    if (PtInRect(&t->rcRowHeaders, p)) {
        info->area = TBFH_ROWHEADERS;
        info->col = -1;
    } else if (PtInRect(&t->rcColHeaders, p)) {
        info->area = TBFH_COLHEADERS;
        info->row = -1;
    } else if (PtInRect(&t->rcCells, p)) {
        info->area = TBFH_CELLS;
    } else {
        return;
    }
    if (info->row != -1) {
        bool found = false;
        const int last = lastVisibleRow(t);
        for (int r = t->topRow; r <= last && r < t->rowCount; ++r) {
            RECT box;
            if (!cellRect(t, r, t->leftCol < t->colCount ? t->leftCol : -1, &box)) continue;
            if (info->area == TBFH_ROWHEADERS && box.bottom - 4 < y && y < box.bottom + 4 &&
                box.top + t->rows[size_t(r)].size <= t->rcCells.bottom) {
                info->area |= TBFH_ROWBORDER;
                info->borderRow = SHORT(r);
            }
            if (!found && box.top <= y && y < box.bottom) {
                info->row = SHORT(r);
                found = true;
            }
        }
        if (!found) info->area = 0;
    }
    if (info->col != -1) {
        bool found = false;
        const int last = lastVisibleCol(t);
        for (int c = t->leftCol; c <= last && c < t->colCount; ++c) {
            RECT box;
            if (!cellRect(t, t->topRow < t->rowCount ? t->topRow : -1, c, &box)) continue;
            if (info->area == TBFH_COLHEADERS && box.right - 4 < x && x < box.right + 4 &&
                box.left + t->cols[size_t(c)].size <= t->rcCells.right) {
                info->area |= TBFH_COLBORDER;
                info->borderCol = SHORT(c);
            }
            if (!found && box.left <= x && x < box.right) {
                info->col = SHORT(c);
                found = true;
            }
        }
        if (!found) info->area = 0;
    }
}

} // namespace tbx

using namespace tbx;

LONG WINAPI TBFLastVisibleRow(HTBF table) {
    Table* t = findTable(table);
    return t ? lastVisibleRow(t) : 0;
}

LONG WINAPI TBFLastVisibleCol(HTBF table) {
    Table* t = findTable(table);
    return t ? lastVisibleCol(t) : 0;
}

LONG WINAPI TBFIsCellVisible(HTBF table, int row, int col) {
    Table* t = findTable(table);
    if (!t) return 0;
    if (row < 0 || col < 0) return 1;
    return t->rowCount > 0 && t->colCount > 0 && row >= t->topRow && row <= lastVisibleRow(t) && col >= t->leftCol &&
           col <= lastVisibleCol(t);
}

LONG WINAPI TBFGetCellRect(HTBF table, int row, int col, RECT* rect) {
    Table* t = findTable(table);
    if (!t) {
        if (rect) SetRectEmpty(rect);
        return 0;
    }
    return cellRect(t, row, col, rect);
}

void WINAPI TBFHitTest(HTBF table, int x, int y, TBFHITINFO* info) {
    Table* t = findTable(table);
    if (!info) return;
    if (!t) {
        *info = {};
        return;
    }
    hitTest(t, x, y, info);
}
