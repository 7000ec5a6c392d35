// Painting the table window: corner buttons, status bar, scroll bars, column and row
// headers and the cells, each area drawn off screen and copied once; the cells one row
// strip at a time, skipping what misses the invalid rectangle.
#include "tbx_internal.h"

#include <algorithm>

namespace tbx {
namespace {

struct PaintContext {
    Table* t;
    HDC screen;
    HDC memory;
    RECT dirty;
    HPEN facePen;
    HPEN shadowPen;
};

bool meets(const RECT& a, const RECT& b) {
    RECT r;
    return IntersectRect(&r, &a, &b) != 0;
}

void polyline(HDC dc, HGDIOBJ pen, std::initializer_list<POINT> points) {
    HGDIOBJ old = SelectObject(dc, pen);
    auto p = points.begin();
    MoveToEx(dc, p->x, p->y, nullptr);
    for (++p; p != points.end(); ++p) LineTo(dc, p->x, p->y);
    SelectObject(dc, old);
}

// An off-screen bitmap for `area` (one pixel larger each way), selected into the memory
// DC with its window origin at the area's corner, so window coordinates can be used.
class Offscreen {
public:
    Offscreen(PaintContext& c, const RECT& area, int width, int height) : c_(c), area_(area) {
        bitmap_ = CreateCompatibleBitmap(c.screen, std::max(width, 1) + 1, std::max(height, 1) + 1);
        old_ = SelectObject(c.memory, bitmap_);
        SetWindowOrgEx(c.memory, area.left, area.top, nullptr);
    }
    ~Offscreen() {
        SetWindowOrgEx(c_.memory, 0, 0, nullptr);
        SelectObject(c_.memory, old_);
        DeleteObject(bitmap_);
    }
    void copy(int width, int height) {
        BitBlt(c_.screen, area_.left, area_.top, width, height, c_.memory, area_.left, area_.top, SRCCOPY);
    }

private:
    PaintContext& c_;
    RECT area_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

void callHook(Table* t, int part, HDC dc, RECT rect, int row) {
    if (t->paintHook)
        t->paintHook(part, t->hwnd, dc, &rect, int16_t(row), t->leftCol, int16_t(lastVisibleCol(t)), 1.0f, 1.0f);
}

void paintButtons(PaintContext& c) {
    Table* t = c.t;
    const RECT* rects[] = {&t->rcButton1, &t->rcButton2, &t->rcButton3, &t->rcButton4};
    for (int i = 0; i < 4; ++i) {
        const RECT r = *rects[i];
        if (IsRectEmpty(&r) || !meets(r, c.dirty)) continue;
        Offscreen off(c, r, r.right - r.left, r.bottom - r.top);
        FillRect(c.memory, &r, shared().headerBrush);
        drawValue(t, -2, i, c.memory, &r, nullptr);
        HGDIOBJ white = GetStockObject(WHITE_PEN);
        if (t->buttonPressed[i]) {
            polyline(c.memory, c.shadowPen, {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}});
            polyline(c.memory, c.shadowPen,
                     {{r.left + 1, r.bottom - 1}, {r.left + 1, r.top + 1}, {r.right - 1, r.top + 1}});
        } else {
            polyline(c.memory, white, {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}});
            polyline(c.memory, c.shadowPen, {{r.right, r.top}, {r.right, r.bottom}, {r.left - 1, r.bottom}});
            polyline(c.memory, c.shadowPen,
                     {{r.right - 1, r.top + 1}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}});
        }
        callHook(t, TBFP_BUTTON1 + i, c.memory, r, t->topRow);
        off.copy(r.right - r.left + 1, r.bottom - r.top + 1);
    }
}

void paintStatus(PaintContext& c) {
    Table* t = c.t;
    const RECT r = t->rcStatus;
    if (!(t->style & TBFF_STATUSBAR) || IsRectEmpty(&r) || !meets(r, c.dirty)) return;
    Offscreen off(c, r, r.right - r.left, r.bottom - r.top);
    FillRect(c.memory, &r, shared().headerBrush);
    polyline(c.memory, GetStockObject(BLACK_PEN), {{r.left, r.top}, {r.right, r.top}});
    polyline(c.memory, GetStockObject(WHITE_PEN), {{r.left, r.top + 1}, {r.right, r.top + 1}});
    const RECT panel{r.left + 6, r.top + 3, r.right - 6, r.bottom - 2};
    polyline(c.memory, GetStockObject(WHITE_PEN),
             {{panel.left, panel.bottom}, {panel.right, panel.bottom}, {panel.right, panel.top - 1}});
    polyline(c.memory, c.shadowPen, {{panel.right, panel.top}, {panel.left, panel.top}, {panel.left, panel.bottom + 1}});
    const RECT text{r.left + 7, r.top + 4, r.right - 7, r.bottom - 4};
    drawValue(t, -3, 0, c.memory, &text, nullptr);
    callHook(t, TBFP_STATUS, c.memory, text, t->topRow);
    off.copy(r.right - r.left, r.bottom - r.top);
}

void placeScrollBar(Table* t, HWND* bar, bool hidden, const RECT& r, DWORD style, int id) {
    if (!*bar) {
        *bar = CreateWindow("SCROLLBAR", "", WS_CHILD | style, 0, 0, 0, 0, t->hwnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), shared().instance, nullptr);
        if (!*bar) return;
        SetScrollRange(*bar, SB_CTL, 0, 100, FALSE);
    }
    if (hidden) {
        ShowWindow(*bar, SW_HIDE);
        return;
    }
    RECT present;
    GetWindowRect(*bar, &present);
    MapWindowPoints(nullptr, t->hwnd, reinterpret_cast<POINT*>(&present), 2);
    if (!EqualRect(&present, &r)) MoveWindow(*bar, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    if (!IsWindowVisible(*bar)) ShowWindow(*bar, SW_SHOW);
    UpdateWindow(*bar);
}

// The right edge of the drawn columns (or bottom edge of the drawn rows).
int drawnEdge(const std::vector<RowCol>& lines, int count, int first, int offset, int nearEdge, int farEdge) {
    int x = nearEdge - offset;
    for (int i = first; i < count && x < farEdge; ++i) x += pitch(lines[size_t(i)].size);
    return x;
}

void paintColumnHeaders(PaintContext& c) {
    Table* t = c.t;
    const RECT a = t->rcColHeaders;
    if (!(t->style & TBFF_COLHEADERS) || IsRectEmpty(&a) || !meets(a, c.dirty)) return;
    const int e = drawnEdge(t->cols, t->colCount, t->leftCol, t->leftColOffset, t->rcCells.left, t->rcCells.right);
    const int width = e > a.right + 2 ? a.right - a.left : e - a.left - 1;
    Offscreen off(c, a, a.right - a.left, a.bottom - a.top);
    FillRect(c.memory, &a, shared().headerBrush);
    HGDIOBJ white = GetStockObject(WHITE_PEN), black = GetStockObject(BLACK_PEN);
    int x = a.left - t->leftColOffset;
    for (int col = t->leftCol; col < t->colCount && x < a.right; ++col) {
        const RECT cell{x, a.top, x + pitch(t->cols[size_t(col)].size), a.bottom};
        drawValue(t, -1, col, c.memory, &cell, nullptr);
        polyline(c.memory, white, {{cell.left + 1, cell.bottom}, {cell.left + 1, cell.top}, {cell.right, cell.top}});
        polyline(c.memory, black,
                 {{cell.left, cell.top}, {cell.left, cell.bottom}, {cell.right, cell.bottom}, {cell.right, cell.top - 1}});
        x = cell.right;
    }
    polyline(c.memory, black, {{a.left, a.top}, {a.left, a.bottom - 1}, {a.right - 1, a.bottom - 1}, {a.right - 1, a.top - 1}});
    RECT hooked = a;
    hooked.left -= t->leftColOffset;
    callHook(t, TBFP_COLHEADERS, c.memory, hooked, t->topRow);
    off.copy(std::max(width, 0), a.bottom - a.top);
    if (!IsRectEmpty(&t->rcButton2))
        drawLine(c.screen, t->rcButton2.left - 1, t->rcButton2.bottom, t->rcButton2.left - 1, t->rcButton2.top - 1);
}

void paintRowHeaders(PaintContext& c) {
    Table* t = c.t;
    const RECT a = t->rcRowHeaders;
    if (!(t->style & TBFF_ROWHEADERS) || IsRectEmpty(&a) || !meets(a, c.dirty)) return;
    Offscreen off(c, a, a.right - a.left, a.bottom - a.top);
    FillRect(c.memory, &a, shared().headerBrush);
    HGDIOBJ white = GetStockObject(WHITE_PEN), black = GetStockObject(BLACK_PEN);
    int y = a.top - t->topRowOffset;
    for (int row = t->topRow; row < t->rowCount && y < a.bottom; ++row) {
        const RECT cell{a.left, y, a.right, y + pitch(t->rows[size_t(row)].size)};
        drawValue(t, row, -1, c.memory, &cell, nullptr);
        polyline(c.memory, white, {{cell.left, cell.bottom}, {cell.left, cell.top + 1}, {cell.right, cell.top + 1}});
        polyline(c.memory, black,
                 {{cell.left, cell.top}, {cell.right, cell.top}, {cell.right, cell.bottom}, {cell.left - 1, cell.bottom}});
        y = cell.bottom;
    }
    polyline(c.memory, black, {{a.left, a.top}, {a.right - 1, a.top}, {a.right - 1, a.bottom - 1}, {a.left - 1, a.bottom - 1}});
    RECT hooked = a;
    hooked.top -= t->topRowOffset;
    callHook(t, TBFP_ROWHEADERS, c.memory, hooked, t->topRow);
    off.copy(a.right - a.left, a.bottom - a.top);
}

// One row strip: the row's cells drawn in strip coordinates (x from 0 at the left
// column, y from 0 at the row's top), then copied to the screen.
void paintRowStrip(PaintContext& c, int row, int y, int stripWidth, int stripHeight, int e, HBITMAP* strip,
                   SIZE* stripSize) {
    Table* t = c.t;
    const int rowOffset = row == t->topRow ? t->topRowOffset : 0;
    const int bw = stripWidth + t->leftColOffset + 2, bh = stripHeight + rowOffset + 2;
    if (!*strip || stripSize->cx != bw || stripSize->cy != bh) {
        if (*strip) DeleteObject(*strip);
        *strip = CreateCompatibleBitmap(c.screen, bw, bh);
        *stripSize = {bw, bh};
    }
    HGDIOBJ old = SelectObject(c.memory, *strip);
    SetWindowOrgEx(c.memory, 0, 0, nullptr);
    Style rowStyle;
    resolveStyle(t, row, -4, &rowStyle, 0);
    const RECT all{0, 0, bw, bh};
    SetBrushOrgEx(c.memory, 0, 0, nullptr);
    FillRect(c.memory, &all, rowStyle.background);
    const int height = t->rows[size_t(row)].size;
    const bool focused = GetFocus() == t->hwnd && !(t->style & TBFF_NOFOCUSRECT);
    int x = 0;
    for (int col = t->leftCol; col < t->colCount && x < e + t->leftColOffset - t->rcCells.left; ++col) {
        const RECT cell{x, 0, x + pitch(t->cols[size_t(col)].size), height + kPitchExtra};
        x = cell.right;
        RECT onScreen{t->rcCells.left + cell.left - t->leftColOffset - 1, t->rcCells.top + y - rowOffset - 1,
                      t->rcCells.left + cell.right - t->leftColOffset, t->rcCells.top + y + cell.bottom - rowOffset};
        if (!meets(onScreen, c.dirty)) continue;
        Style columnStyle;
        HBRUSH under = rowStyle.background;
        if (readStyle(t, t->cols[size_t(col)].lineStyle, &columnStyle) && (columnStyle.mask & TBFM_BACKGROUND)) {
            FillRect(c.memory, &cell, columnStyle.background);
            under = columnStyle.background;
        }
        HGDIOBJ pen = SelectObject(c.memory, c.facePen);
        if (t->style & TBFF_HGRID) drawLine(c.memory, cell.left, cell.bottom, cell.right, cell.bottom);
        if (t->style & TBFF_VGRID) drawLine(c.memory, cell.right, cell.bottom, cell.right, cell.top);
        SelectObject(c.memory, pen);
        LoadedValue v;
        loadValue(t, row, col, &v);
        Style s;
        resolveStyle(t, row, col, &s, v.present ? v.header.type : 0);
        const RECT inner{cell.left + 3, cell.top + 3, cell.right - 3, cell.bottom - 3};
        drawValue(t, row, col, c.memory, &inner, &s, under);
        drawBorders(c.memory, &cell, s, 1.0f, 1.0f);
        if (focused && row == t->curRow && col == t->curCol) {
            const RECT focus{cell.left + 2, cell.top + 2, cell.right - 1, cell.bottom - 1};
            DrawFocusRect(c.memory, &focus);
        }
    }
    if (t->paintHook) {
        // The hook gets the row's own rectangle in the strip's coordinates.
        RECT r{0, 0, x, height + kPitchExtra};
        t->paintHook(TBFP_CELLROW, t->hwnd, c.memory, &r, int16_t(row), t->leftCol, int16_t(lastVisibleCol(t)), 1.0f,
                     1.0f);
    }
    BitBlt(c.screen, t->rcCells.left, t->rcCells.top + y, stripWidth, stripHeight, c.memory, t->leftColOffset + 1,
           rowOffset + 1, SRCCOPY);
    SelectObject(c.memory, old);
}

void paintCells(PaintContext& c) {
    Table* t = c.t;
    const RECT a = t->rcCells;
    if (IsRectEmpty(&a) || !meets(a, c.dirty)) return;
    const int e = std::min<int>(drawnEdge(t->cols, t->colCount, t->leftCol, t->leftColOffset, a.left, a.right), a.right);
    const int f = std::min<int>(drawnEdge(t->rows, t->rowCount, t->topRow, t->topRowOffset, a.top, a.bottom), a.bottom);
    HBITMAP strip = nullptr;
    SIZE stripSize{};
    if (t->colCount > 0) {
        int y = 0;
        for (int row = t->topRow; row < t->rowCount && y < f - a.top; ++row) {
            int height = t->rows[size_t(row)].size + 6 - (row == t->topRow ? t->topRowOffset : 0);
            height = std::min<int>(height, a.bottom - (a.top + y));
            if (height <= 0) break;
            const RECT screen{a.left, a.top + y, a.right, a.top + y + height};
            if (meets(screen, c.dirty)) paintRowStrip(c, row, y, e - a.left + 1, height, e, &strip, &stripSize);
            y += height - 1;
        }
    }
    if (strip) DeleteObject(strip);
    HGDIOBJ black = GetStockObject(BLACK_PEN);
    const int headerTop = t->rcColHeaders.bottom > t->rcColHeaders.top ? t->rcColHeaders.top : a.top;
    if (e < a.right) {
        const RECT empty{e, headerTop, a.right, a.bottom};
        FillRect(c.screen, &empty, shared().emptyBrush);
        polyline(c.screen, black, {{e - 1, std::min<int>(f, a.bottom)}, {e - 1, headerTop - 1}});
    }
    if (f < a.bottom) {
        const RECT empty{a.left, f, a.right, a.bottom};
        FillRect(c.screen, &empty, shared().emptyBrush);
        polyline(c.screen, black, {{e < a.right ? e - 1 : int(a.right), f - 1}, {a.left - 1, f - 1}});
    }
}

} // namespace

void paintTable(HWND window) {
    Table* t = findTable(TBFGetHandle(window));
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window, &ps);
    if (!t) {
        EndPaint(window, &ps);
        return;
    }
    PaintContext c{t, screen, CreateCompatibleDC(screen), ps.rcPaint,
                   CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE)), CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW))};
    paintButtons(c);
    paintStatus(c);
    if (t->style & TBFF_HSCROLL)
        placeScrollBar(t, &t->hwndHScroll, t->hscrollHidden, t->rcHScroll, SBS_HORZ, 0xFFFE);
    if (t->style & TBFF_VSCROLL)
        placeScrollBar(t, &t->hwndVScroll, t->vscrollHidden, t->rcVScroll, SBS_VERT, 0xFFFD);
    paintColumnHeaders(c);
    paintRowHeaders(c);
    paintCells(c);
    DeleteObject(c.facePen);
    DeleteObject(c.shadowPen);
    DeleteDC(c.memory);
    EndPaint(window, &ps);
}

void invalidateCurrentCell(Table* t) {
    if (t->editState || !t->isCell(t->curRow, t->curCol)) return;
    RECT r;
    if (cellRect(t, t->curRow, t->curCol, &r)) invalidate(t, &r, FALSE);
}

} // namespace tbx
