// TBFPrint: the chosen rows and columns laid out at the printer's resolution, with the
// headers repeated on every page, pages broken when rows overflow and the columns split
// into groups when they are wider than the paper.
#include "print_common.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tbx {
namespace {

struct PrintGroup {
    Table* t;
    HDC dc;
    const TBFPRINTINFO* info;
    const std::vector<int>* rows;
    size_t firstPosition;           // position of the group's first column in the printed list
    std::vector<int> cols;          // the group's columns
    std::vector<int> widths;        // their printer widths
    int rowHeaderWidth;             // printer width of the row-header column (0 when not printed)
    int right;                      // the group's right edge
    double ratioX, ratioY;
    int horzRes, vertRes, ppiY;
    bool first;
};

int measure(HDC dc, const std::string& text, int width) {
    if (text.empty()) return 0;
    RECT r{0, 0, std::max(width, 1), 0};
    DrawText(dc, text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    return r.bottom - r.top;
}

void drawText(HDC dc, const std::string& text, RECT r, UINT format) {
    if (!text.empty()) DrawText(dc, text.c_str(), int(text.size()), &r, (format & ~UINT(DT_SINGLELINE)) | DT_WORDBREAK);
}

// With a paint hook the table's owner draws the corner and the column headers itself, as
// on screen: it is handed the printed rectangle in screen units with the printer's scale,
// and draws inside a clipping region of that rectangle. Row and columns are positions in
// the printed lists: the page's first row, the group's first and last column.
void callPrintHook(const PrintGroup& g, int part, const RECT& printed, size_t firstRow) {
    const int saved = SaveDC(g.dc);
    IntersectClipRect(g.dc, printed.left, printed.top, printed.right, printed.bottom);
    RECT screen{int(std::lround(printed.left / g.ratioX)), int(std::lround(printed.top / g.ratioY)),
                int(std::lround(printed.right / g.ratioX)), int(std::lround(printed.bottom / g.ratioY))};
    const int lastPosition = int(g.firstPosition + g.cols.size()) - 1;
    g.t->paintHook(part, g.t->hwnd, g.dc, &screen, int16_t(firstRow), int16_t(g.firstPosition), int16_t(lastPosition),
                   float(g.ratioX), float(g.ratioY));
    RestoreDC(g.dc, saved);
}

// Prints one column group, breaking pages as rows overflow.
void printGroup(PrintGroup& g) {
    Table* t = g.t;
    HDC dc = g.dc;
    const DWORD flags = g.info->flags;
    int lineHeight = std::max(g.ppiY / 9, 1);
    HFONT font = CreateFont(lineHeight, 0, 0, 0, 500, 0, 0, 0, 0, 4, 32, 2, 36, "Arial");
    HGDIOBJ oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    HBRUSH shade = (flags & (TBFPI_SHADECOLHDR | TBFPI_SHADEROWHDR)) ? CreateSolidBrush(0xC2C2C2) : nullptr;
    POINT at;
    GetCurrentPositionEx(dc, &at);
    const int left = at.x;
    int y = at.y + lineHeight;
    SIZE e;
    lineHeight = GetTextExtentPoint32(dc, "E", 1, &e) && e.cy > 0 ? e.cy : lineHeight * 3 / 2;
    // Column-header height.
    int headerHeight = 0;
    if (flags & TBFPI_COLHEADERS) {
        int tallest = lineHeight;
        for (size_t i = 0; i < g.cols.size(); ++i)
            tallest = std::max(tallest, measure(dc, printedText(t, -1, g.cols[i]), g.widths[i] - 2));
        headerHeight = tallest == lineHeight ? lineHeight : (tallest / lineHeight + 1) * lineHeight;
    }
    const int stepX = std::max(int(g.ratioX), 1), stepY = std::max(int(g.ratioY), 1);
    const bool hooked = t->paintHook != nullptr;
    auto printHeaders = [&](size_t firstRow) {
        drawLine(dc, left, y, g.right, y);
        int x = left;
        if ((flags & TBFPI_COLHEADERS) && (flags & TBFPI_ROWHEADERS)) {
            RECT corner{x, y, x + g.rowHeaderWidth, y + headerHeight};
            if (hooked) {
                callPrintHook(g, TBFP_BUTTON1, corner, firstRow);
                drawLine(dc, corner.right, corner.top, corner.right, corner.bottom);
                drawLine(dc, corner.left, corner.bottom, corner.right, corner.bottom);
            } else {
                if (flags & TBFPI_SHADEROWHDR) FillRect(dc, &corner, shade);
                char text[256];
                TBFGetButtonValue(handleOf(t), 1, text, sizeof text);
                drawText(dc, text, corner, DT_CENTER);
            }
            drawLine(dc, x, y, x, y + headerHeight);
        }
        x += g.rowHeaderWidth;
        if (flags & TBFPI_COLHEADERS) {
            if (hooked) {
                callPrintHook(g, TBFP_COLHEADERS, {x, y, g.right, y + headerHeight}, firstRow);
            } else {
                if (flags & TBFPI_SHADECOLHDR) {
                    RECT strip{x, y, g.right, y + headerHeight};
                    FillRect(dc, &strip, shade);
                }
                for (size_t i = 0; i < g.cols.size(); ++i) {
                    Style s;
                    resolveStyle(t, -1, g.cols[i], &s, 0);
                    drawText(dc, printedText(t, -1, g.cols[i]), {x + 1, y, x + g.widths[i] - 1, y + headerHeight},
                             s.textFormat);
                    drawLine(dc, x, y, x, y + headerHeight);
                    x += g.widths[i];
                }
                drawLine(dc, g.right, y, g.right, y + headerHeight);
            }
            y += headerHeight;
            drawLine(dc, left, y, g.right, y);
        }
    };
    bool started = false;
    for (size_t position = 0; position < g.rows->size(); ++position) {
        const int row = (*g.rows)[position];
        int tallest = 0;
        if (flags & TBFPI_ROWHEADERS) tallest = measure(dc, printedText(t, row, -1), g.rowHeaderWidth);
        for (size_t i = 0; i < g.cols.size(); ++i)
            tallest = std::max(tallest, measure(dc, printedText(t, row, g.cols[i]), g.widths[i]));
        const int rowHeight = tallest < lineHeight ? lineHeight : tallest + g.ppiY / 25;
        // A row that does not fit goes to a new page, unless it would be the page's first
        // row anyway (a row taller than a page is printed clipped instead of looping).
        if (started && y + rowHeight > g.vertRes) {
            EndPage(dc);
            StartPage(dc);
            SelectObject(dc, font);
            SetBkMode(dc, TRANSPARENT);
            y = lineHeight;
            started = false;
        }
        if (!started) {
            printHeaders(position);
            started = true;
        }
        int x = left;
        if (flags & TBFPI_ROWHEADERS) {
            RECT header{x, y, x + g.rowHeaderWidth, y + rowHeight};
            if (flags & TBFPI_SHADEROWHDR) FillRect(dc, &header, shade);
            drawText(dc, printedText(t, row, -1), header, DT_CENTER);
            drawLine(dc, x, y, x, y + rowHeight);
            drawLine(dc, x + g.rowHeaderWidth, y, x + g.rowHeaderWidth, y + rowHeight);
            drawLine(dc, x, y + rowHeight, x + g.rowHeaderWidth, y + rowHeight);
            x += g.rowHeaderWidth;
        }
        for (size_t i = 0; i < g.cols.size(); ++i) {
            LoadedValue v;
            loadValue(t, row, g.cols[i], &v);
            Style s;
            resolveStyle(t, row, g.cols[i], &s, v.present ? v.header.type : 0);
            const RECT cell{x, y, x + g.widths[i], y + rowHeight};
            drawText(dc, printedText(t, row, g.cols[i]),
                     {cell.left + stepX, cell.top + stepY, cell.right - stepX, cell.bottom - stepY}, s.textFormat);
            drawBorders(dc, &cell, s, float(g.ratioX), float(g.ratioY));
            x += g.widths[i];
        }
        y += rowHeight;
    }
    MoveToEx(dc, left, y + lineHeight, nullptr);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    if (shade) DeleteObject(shade);
    DeleteObject(font);
}

} // namespace
} // namespace tbx

using namespace tbx;

LONG WINAPI TBFPrint(HTBF table, HDC printer, HDC reference, const TBFPRINTINFO* info) {
    Table* t = findTable(table);
    if (!t || !info || !printer) return 0;
    if (((info->flags & TBFPI_COLHEADERS) && !(t->style & TBFF_COLHEADERS)) ||
        ((info->flags & TBFPI_ROWHEADERS) && !(t->style & TBFF_ROWHEADERS)))
        return 0;
    const auto cols = printedLines(info->colCount, info->cols, t->colCount);
    const auto rows = printedLines(info->rowCount, info->rows, t->rowCount);
    if (!cols || !rows) return 0;
    HDC ref = reference ? reference : printer;
    const int ppiX = GetDeviceCaps(ref, LOGPIXELSX), ppiY = GetDeviceCaps(ref, LOGPIXELSY);
    const int horzRes = GetDeviceCaps(ref, HORZRES), vertRes = GetDeviceCaps(ref, VERTRES);
    if (ppiX <= 0 || ppiY <= 0 || horzRes <= 0 || vertRes <= 0) return 0;
    const int screenX = screenPixelsPerInch(t, false), screenY = screenPixelsPerInch(t, true);
    const double ratioX = double(ppiX) / screenX, ratioY = double(ppiY) / screenY;
    const bool rowHeaders = info->flags & TBFPI_ROWHEADERS;
    std::vector<int> widths;
    for (int c : *cols) widths.push_back(t->cols[size_t(c)].size);
    int rowHeaderWidth = rowHeaders ? TBFGetRowHdrWidth(table) : 0;
    if ((info->flags & TBFPI_SHRINK) && !t->paintHook) {
        const double page = double(horzRes) * screenX / ppiX;
        for (;;) {
            double total = rowHeaderWidth;
            for (int w : widths) total += w;
            if (total <= page) break;
            bool taken = false;
            for (int& w : widths)
                if (w >= 7) --w, taken = true;
            if (rowHeaders && rowHeaderWidth >= 7 && !(info->flags & TBFPI_KEEPROWHDR)) --rowHeaderWidth, taken = true;
            if (!taken) break;
        }
    }
    const int headerPrinted = int(rowHeaderWidth * ratioX);
    std::vector<int> printed;
    for (int w : widths) printed.push_back(int(w * ratioX));
    // Column groups: each takes columns while they fit the paper, and always at least one
    // (a column wider than the paper is printed clipped in a group of its own).
    size_t start = 0;
    bool first = true;
    while (start < cols->size() || (first && cols->empty())) {
        PrintGroup g{t, printer, info, &*rows, start, {}, {}, headerPrinted, 0, ratioX, ratioY, horzRes, vertRes, ppiY, first};
        int sum = headerPrinted;
        size_t end = start;
        while (end < cols->size() && (end == start || sum + printed[end] < horzRes)) sum += printed[end++];
        g.cols.assign(cols->begin() + long(start), cols->begin() + long(end));
        g.widths.assign(printed.begin() + long(start), printed.begin() + long(end));
        POINT at;
        GetCurrentPositionEx(printer, &at);
        g.right = at.x + sum;
        printGroup(g);
        first = false;
        if (end == start) break;
        start = end;
    }
    return 1;
}
