// TBFPrintEx: one page of a job per call, with title rows and header rows repeated on
// every page, within the job's printable rectangle.
#include "print_job.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace tbx {
namespace {

JobLayout*& engine() {
    static JobLayout* e = nullptr;
    return e;
}

// The header lines of a job: its own list, or by default the table's header line when
// the table shows it.
std::optional<std::vector<int>> headerLines(int count, const SHORT* list, int total, bool wanted, bool shown) {
    std::vector<int> lines;
    if (!wanted) return lines;
    if (count <= 0) {
        if (shown) lines.push_back(-1);
        return lines;
    }
    if (!list) return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (list[i] < -1 || list[i] >= total) return std::nullopt;
        lines.push_back(list[i]);
    }
    return lines;
}

SIZE textSize(HDC dc, const std::string& text, int wrapWidth) {
    if (text.empty()) return {0, 0};
    RECT r{0, 0, std::max(wrapWidth, 1), 0};
    DrawText(dc, text.c_str(), int(text.size()), &r,
             DT_CALCRECT | DT_NOPREFIX | (wrapWidth > 0 ? DT_WORDBREAK : DT_SINGLELINE));
    return {r.right - r.left, r.bottom - r.top};
}

int longestWord(HDC dc, const std::string& text) {
    int widest = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of(" \t\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) widest = std::max<int>(widest, textSize(dc, text.substr(start, end - start), 0).cx);
        start = end + 1;
    }
    return widest;
}

bool isNumber(Table* t, int row, int col) {
    const LONG type = TBFGetCellValueType(handleOf(t), row, col);
    return type == TBFT_DOUBLE || type == TBFT_FLOAT || type == TBFT_LONG || type == TBFT_SHORT || type == TBFT_CHAR;
}

} // namespace

JobLayout* engineFor(const TBFPRINTJOB* job) {
    JobLayout*& e = engine();
    if (e && e->owner != job) return nullptr;
    if (!e) {
        e = new JobLayout;
        e->owner = job;
    }
    return e;
}

void releaseEngine() {
    JobLayout*& e = engine();
    if (!e) return;
    if (e->font) DeleteObject(e->font);
    delete e;
    e = nullptr;
}

HFONT jobFont(const TBFPRINTJOB* job, int height) {
    if (height <= 5) return nullptr;
    return CreateFont(height, 0, 0, 0, 400, 0, 0, 0, 0, 4, 48, 2, 36,
                      job->faceName && *job->faceName ? job->faceName : "Arial");
}

std::string jobText(const JobLayout& l, int row, int col) {
    if (row == -1 && col == -1) return printedText(l.table, -2, 0);
    return printedText(l.table, row, col);
}

bool layoutJob(JobLayout& l, Table* t, HDC dc, TBFPRINTJOB* job, int fontHeight) {
    l.table = t;
    const auto cols = printedLines(job->colCount, job->cols, t->colCount);
    const auto rows = printedLines(job->rowCount, job->rows, t->rowCount);
    const bool wantHdrRows = (job->flags & TBFPJ_HDRROWS) && !(job->flags & TBFPJ_NOHDRROWS);
    const bool wantHdrCols = (job->flags & TBFPJ_HDRCOLS) && !(job->flags & TBFPJ_NOHDRCOLS);
    const auto hdrRows = headerLines(job->hdrRowCount, job->hdrRows, t->rowCount, wantHdrRows, t->style & TBFF_COLHEADERS);
    const auto hdrCols = headerLines(job->hdrColCount, job->hdrCols, t->colCount, wantHdrCols, t->style & TBFF_ROWHEADERS);
    if (!cols || !rows || !hdrRows || !hdrCols) return false;
    if (job->ruleCount < 0 || (job->ruleCount > 0 && !job->rules)) return false;
    l.cols = *cols;
    l.rows = *rows;
    l.hdrRows = *hdrRows;
    l.hdrCols = *hdrCols;
    if (l.font) DeleteObject(l.font);
    l.fontHeight = fontHeight;
    l.font = jobFont(job, fontHeight);
    HGDIOBJ old = l.font ? SelectObject(dc, l.font) : nullptr;
    SIZE m{};
    GetTextExtentPoint32(dc, "M", 1, &m);
    const int marginX = 2 * m.cx / 3, marginY = m.cy;
    // Column flags: wrapping by flag 0x100 or by a rule of kind 10 on a printed column.
    l.colWraps.assign(l.cols.size(), (job->flags & TBFPJ_FITWORDS) != 0);
    std::vector<int> percent(l.cols.size(), 0);
    for (int i = 0; i < job->ruleCount; ++i) {
        const TBFCOLRULE& rule = job->rules[i];
        if (rule.kind != 10 || !(rule.flags & 0x10)) continue;
        for (size_t c = 0; c < l.cols.size(); ++c)
            if (l.cols[c] == rule.col) {
                l.colWraps[c] = true;
                percent[c] = rule.percent;
            }
    }
    auto width = [&](int col, bool wrap) {
        int widest = 0;
        for (int hr : l.hdrRows) widest = std::max<int>(widest, textSize(dc, jobText(l, hr, col), 0).cx);
        for (int r : l.rows) {
            const std::string text = jobText(l, r, col);
            widest = std::max<int>(widest, wrap && !isNumber(t, r, col) ? longestWord(dc, text) : textSize(dc, text, 0).cx);
        }
        return widest + 2 * marginX;
    };
    l.hdrColWidths.clear();
    for (int c : l.hdrCols) l.hdrColWidths.push_back(width(c, false));
    l.colWidths.clear();
    for (size_t c = 0; c < l.cols.size(); ++c) {
        int w = width(l.cols[c], (job->flags & TBFPJ_FITWORDS) != 0);
        if (percent[c] > 0) w = std::max(1, w * percent[c] / 100);
        l.colWidths.push_back(w);
    }
    // Title spans wider than their columns widen them; positions outside the printed
    // columns are ignored.
    l.titleHeights.clear();
    if (job->titles && job->titles->count > 0 && job->titles->rows) {
        for (LONG i = 0; i < job->titles->count; ++i) {
            const TBFTITLEROW& title = job->titles->rows[i];
            int height = textSize(dc, title.caption ? title.caption : "", 0).cy;
            for (LONG s = 0; title.spans && s < title.spanCount; ++s) {
                const TBFTITLESPAN& span = title.spans[s];
                if (span.firstCol > span.lastCol || span.lastCol >= l.cols.size()) continue;
                const SIZE size = textSize(dc, span.text ? span.text : "", 0);
                height = std::max<int>(height, size.cy);
                int room = 0;
                for (size_t c = span.firstCol; c <= span.lastCol; ++c) room += l.colWidths[c];
                const int n = span.lastCol - span.firstCol + 1;
                if (size.cx + 2 * marginX > room)
                    for (size_t c = span.firstCol; c <= span.lastCol; ++c) l.colWidths[c] += (size.cx + 2 * marginX - room) / n + 1;
            }
            l.titleHeights.push_back(height + 2 * marginY / 3);
        }
    }
    auto height = [&](int row) {
        int tallest = m.cy;
        for (size_t i = 0; i < l.hdrCols.size(); ++i)
            tallest = std::max<int>(tallest, textSize(dc, jobText(l, row, l.hdrCols[i]), 0).cy);
        for (size_t c = 0; c < l.cols.size(); ++c) {
            const std::string text = jobText(l, row, l.cols[c]);
            const bool wrap = l.colWraps[c] && !(row >= 0 && isNumber(t, row, l.cols[c]));
            tallest = std::max<int>(tallest, textSize(dc, text, wrap ? l.colWidths[c] - 2 * marginX : 0).cy);
        }
        return tallest + marginY;
    };
    l.hdrRowHeights.clear();
    for (int r : l.hdrRows) l.hdrRowHeights.push_back(height(r));
    l.rowHeights.clear();
    for (int r : l.rows) l.rowHeights.push_back(height(r));
    if (old) SelectObject(dc, old);
    return true;
}

int firstFontHeight(const TBFPRINTJOB* job) {
    return job->fontSize * 4 < 5 ? 32 : job->fontSize * 4;
}

bool layoutJobFitting(JobLayout& l, Table* t, HDC dc, TBFPRINTJOB* job, int& fontHeight) {
    if (!layoutJob(l, t, dc, job, fontHeight)) return false;
    if (!(job->flags & TBFPJ_FITFONT)) return true;
    auto total = [&] {
        int sum = 0;
        for (int w : l.hdrColWidths) sum += w;
        for (int w : l.colWidths) sum += w;
        return sum;
    };
    while (total() > job->right - job->left && fontHeight > 5) layoutJob(l, t, dc, job, --fontHeight);
    return true;
}

PageLayout pageFrom(const JobLayout& l, const TBFPRINTJOB* job, size_t firstCol, size_t firstRow, bool withTitles) {
    PageLayout p;
    int room = job->right - job->left;
    for (int w : l.hdrColWidths) room -= w;
    p.firstCol = p.lastCol = firstCol;
    for (int used = 0; p.lastCol < l.cols.size() && (p.lastCol == firstCol || used + l.colWidths[p.lastCol] <= room);)
        used += l.colWidths[p.lastCol++];
    int height = job->bottom - job->top;
    if (withTitles)
        for (size_t i = 0; i < l.titleHeights.size(); ++i) {
            p.rows.push_back({PageRow::Title, int(i), l.titleHeights[i]});
            height -= l.titleHeights[i];
        }
    for (size_t i = 0; i < l.hdrRows.size(); ++i) {
        p.rows.push_back({PageRow::Header, l.hdrRows[i], l.hdrRowHeights[i]});
        height -= l.hdrRowHeights[i];
    }
    size_t r = firstRow;
    for (int used = 0; r < l.rows.size() && (r == firstRow || used + l.rowHeights[r] <= height); ++r) {
        used += l.rowHeights[r];
        p.rows.push_back({PageRow::Data, l.rows[r], l.rowHeights[r]});
    }
    p.nextRow = r;
    return p;
}

namespace {

void frame(HDC dc, const RECT& r) {
    MoveToEx(dc, r.left, r.top, nullptr);
    LineTo(dc, r.right, r.top);
    LineTo(dc, r.right, r.bottom);
    LineTo(dc, r.left, r.bottom);
    LineTo(dc, r.left, r.top);
}

// Draws one page part from `y` down; answers the height drawn.
int drawPage(const JobLayout& l, const TBFPRINTJOB* job, HDC dc, const PageLayout& p, int y) {
    Table* t = l.table;
    HBRUSH shade = CreateSolidBrush(0xE0E0E0);
    const int mode = SetBkMode(dc, TRANSPARENT);
    const int top = y;
    int headerWidth = 0;
    for (int w : l.hdrColWidths) headerWidth += w;
    for (const PageRow& row : p.rows) {
        int x = job->left;
        if (row.kind == PageRow::Title) {
            const TBFTITLEROW& title = job->titles->rows[row.index];
            RECT caption{x, y, x + headerWidth, y + row.height};
            if (job->flags & TBFPJ_SHADEHDRCOLS) FillRect(dc, &caption, shade);
            if (title.caption) DrawText(dc, title.caption, -1, &caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
            for (LONG s = 0; title.spans && s < title.spanCount; ++s) {
                const TBFTITLESPAN& span = title.spans[s];
                const size_t first = std::max<size_t>(span.firstCol, p.firstCol);
                const size_t last = std::min<size_t>(size_t(span.lastCol) + 1, p.lastCol);
                if (span.firstCol > span.lastCol || first >= last) continue;
                int left = job->left + headerWidth;
                for (size_t c = p.firstCol; c < first; ++c) left += l.colWidths[c];
                int right = left;
                for (size_t c = first; c < last; ++c) right += l.colWidths[c];
                RECT box{left, y, right, y + row.height};
                if (job->flags & TBFPJ_SHADEHDRROWS) FillRect(dc, &box, shade);
                if (span.text) DrawText(dc, span.text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                const int edges[4][4] = {{box.left, box.top, box.right, box.top}, {box.left, box.bottom, box.right, box.bottom},
                                         {box.right, box.top, box.right, box.bottom}, {box.left, box.top, box.left, box.bottom}};
                for (int side = 0; side < 4; ++side)
                    if (span.borders[side]) {
                        MoveToEx(dc, edges[side][0], edges[side][1], nullptr);
                        LineTo(dc, edges[side][2], edges[side][3]);
                    }
            }
            y += row.height;
            continue;
        }
        auto cell = [&](int col, int width, bool headerCol) {
            const RECT box{x, y, x + width, y + row.height};
            Style s;
            LoadedValue v;
            const int r = row.kind == PageRow::Header && col == -1 ? -2 : row.index;
            const int c = row.kind == PageRow::Header && col == -1 ? 0 : col;
            loadValue(t, r, c, &v);
            resolveStyle(t, r, c, &s, v.present ? v.header.type : 0);
            const bool shaded = (row.kind == PageRow::Header && (job->flags & TBFPJ_SHADEHDRROWS)) ||
                                (headerCol && (job->flags & TBFPJ_SHADEHDRCOLS));
            if (shaded) FillRect(dc, &box, shade);
            if ((s.mask & TBFM_BACKGROUND) && s.background) {
                FillRect(dc, &box, s.background);
                frame(dc, box);
            } else if (s.mask & TBFM_BORDERS) {
                drawBorders(dc, &box, s, 1.0f, 1.0f);
            } else if (row.kind == PageRow::Header || headerCol) {
                frame(dc, box);
            }
            const std::string text = jobText(l, row.index, col);
            RECT inner{box.left + 2, box.top + 1, box.right - 2, box.bottom - 1};
            UINT format = s.textFormat;
            if (!headerCol && col >= 0) {
                for (size_t i = 0; i < l.cols.size(); ++i)
                    if (l.cols[i] == col && l.colWraps[i]) format = (format & ~UINT(DT_SINGLELINE)) | DT_WORDBREAK;
            }
            if (!text.empty()) DrawText(dc, text.c_str(), int(text.size()), &inner, format | DT_NOPREFIX);
            x += width;
        };
        for (size_t i = 0; i < l.hdrCols.size(); ++i) cell(l.hdrCols[i], l.hdrColWidths[i], true);
        for (size_t c = p.firstCol; c < p.lastCol; ++c) cell(l.cols[c], l.colWidths[c], false);
        y += row.height;
    }
    SetBkMode(dc, mode);
    DeleteObject(shade);
    return y - top;
}

} // namespace
} // namespace tbx

using namespace tbx;

LONG WINAPI TBFPrintEx(HTBF table, HDC printer, HDC reference, TBFPRINTJOB* job) {
    Table* t = findTable(table);
    if (!t || !job || !printer) return 0;
    JobLayout* l = engineFor(job);
    if (!l) return 0;  // another job is running
    HDC ref = reference ? reference : printer;
    if (!job->laidOut) {
        int height = firstFontHeight(job);
        if (!layoutJobFitting(*l, t, ref, job, height)) {
            releaseEngine();
            return 0;
        }
        job->laidOut = 1;
        job->nextCol = job->nextRow = 0;
    }
    if (job->stop || size_t(job->nextCol) >= std::max<size_t>(l->cols.size(), 1) || job->nextCol < 0 ||
        job->nextRow < 0 || (!l->cols.empty() && size_t(job->nextRow) > l->rows.size())) {
        releaseEngine();
        job->morePages = 0;
        return 0;
    }
    HGDIOBJ old = l->font ? SelectObject(printer, l->font) : nullptr;
    size_t col = size_t(job->nextCol), row = size_t(job->nextRow);
    int y = job->top;
    bool more = false;
    for (;;) {
        const PageLayout page = pageFrom(*l, job, col, row, true);
        y += drawPage(*l, job, printer, page, y);
        if (page.nextRow < l->rows.size()) {
            row = page.nextRow;
            more = true;
            break;
        }
        if (page.lastCol >= l->cols.size()) break;
        col = page.lastCol;
        row = 0;
        more = true;
        // The next column group continues on this page when its first rows fit below.
        const PageLayout next = pageFrom(*l, job, col, 0, true);
        int needed = 0;
        for (const PageRow& r : next.rows) {
            needed += r.height;
            if (r.kind == PageRow::Data) break;
        }
        if (y + needed > job->bottom) break;
    }
    if (old) SelectObject(printer, old);
    if (more) {
        job->nextCol = SHORT(col);
        job->nextRow = SHORT(row);
        job->morePages = SHORT(std::max<size_t>(col + row, 1));
    } else {
        job->nextCol = job->nextRow = 0;
        job->morePages = 0;
        releaseEngine();
    }
    return 1;
}
