// RTF output: TBFRtf writes the chosen rows and columns as one RTF table; TBFRtfEx runs
// the page engine and writes every page as table rows. The text goes to a movable
// global block, which the caller frees.
#include "print_job.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace tbx {
namespace {

constexpr SIZE_T kBlockStep = 32 * 1024;
constexpr SIZE_T kHookBlockSize = 16 * 1024;

class RtfWriter {
public:
    RtfWriter& operator<<(const std::string& s) {
        text_ += s;
        return *this;
    }
    RtfWriter& operator<<(const char* s) {
        text_ += s;
        return *this;
    }
    RtfWriter& number(const char* format, long long value) {
        char buffer[64];
        snprintf(buffer, sizeof buffer, format, value);
        text_ += buffer;
        return *this;
    }
    // A cell's text: RTF's special characters escaped, bytes from 0x80 as \'hh, line
    // feeds as the paragraph break given.
    RtfWriter& escaped(const std::string& s, const char* lineBreak, const char* align = "", const char* after = "") {
        for (unsigned char c : s) {
            if (c == '\n') ((text_ += lineBreak) += align) += after;
            else if (c == '\r') continue;
            else if (c == '{' || c == '}' || c == '\\') (text_ += '\\') += char(c);
            else if (c >= 0x80) {
                char hex[8];
                snprintf(hex, sizeof hex, "\\'%02x", c);
                text_ += hex;
            } else text_ += char(c);
        }
        return *this;
    }
    // The text in a movable global block of whole 32 KB steps, zero-terminated.
    HGLOBAL block() const {
        const SIZE_T size = (text_.size() / kBlockStep + 1) * kBlockStep;
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
        if (!h) return nullptr;
        if (void* p = GlobalLock(h)) {
            memcpy(p, text_.data(), text_.size());
            GlobalUnlock(h);
            return h;
        }
        GlobalFree(h);
        return nullptr;
    }

private:
    std::string text_;
};

void documentStart(RtfWriter& w, const char* face, int halfPoints) {
    w << "{\\rtf1\\ansi \\deff5\\deflang1033{\\fonttbl{\\f5\\fswiss\\fcharset0\\fprq2 ";
    w.escaped(face, "").operator<<(";}}");
    w << "{\\colortbl;";
    const int colours[16][3] = {{0, 0, 0},     {0, 0, 255},   {0, 255, 255}, {0, 255, 0},   {255, 0, 255}, {255, 0, 0},
                                {255, 255, 0}, {255, 255, 255}, {0, 0, 128}, {0, 128, 128}, {0, 128, 0},   {128, 0, 128},
                                {128, 0, 0},   {128, 128, 0}, {128, 128, 128}, {192, 192, 192}};
    for (const auto& c : colours) {
        w.number("\\red%lld", c[0]).number("\\green%lld", c[1]).number("\\blue%lld", c[2]) << ";";
    }
    w << "}{\\stylesheet{\\f5";
    w.number("\\fs%lld", halfPoints) << "\\lang1036 \\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}}";
    w << "\\paperw11907\\paperh16840\\psz9\\pard\\plain";
}

const char* alignmentWord(UINT format) { return (format & DT_CENTER) ? "\\qc" : (format & DT_RIGHT) ? "\\qr" : "\\ql"; }

void cellBorders(RtfWriter& w, const Style& s) {
    const char* sides[4] = {"\\clbrdrt", "\\clbrdrb", "\\clbrdrr", "\\clbrdrl"};
    for (int i = 0; i < 4; ++i) {
        const uint8_t b = (s.mask & TBFM_BORDERS) ? s.borders[i] : 0;
        if (!b) continue;
        w << sides[i];
        if (b & (TBFB_DASH | TBFB_DOT | TBFB_DASHDOT)) w << "\\brdrdot\\brdrw15";
        else if (b & TBFB_DOUBLE) w << "\\brdrdb\\brdrw15";
        else if (b & TBFB_THICK) w << "\\brdrth\\brdrw30";
        else w << "\\brdrs\\brdrw15";
        w << ((b & TBFB_GREY) ? "\\brdrcf16 " : "\\brdrcf1 ");
    }
}

const char* shading(DWORD flags, DWORD five, DWORD ten, DWORD twenty) {
    if (flags & twenty) return "\\clshdng2000";
    if (flags & ten) return "\\clshdng1000";
    if (flags & five) return "\\clshdng500";
    return nullptr;
}

void headerCellDefinition(RtfWriter& w, DWORD flags, const char* shade, long long position) {
    if (flags & TBFRI_BORDERS)
        w << "\\clbrdrt\\brdrs\\brdrw15\\clbrdrl\\brdrs\\brdrw15\\clbrdrb\\brdrs\\brdrw15\\clbrdrr\\brdrs\\brdrw15\n";
    if (shade) w << shade << "\n";
    w.number("\\cellx%lld", position) << "\n";
}

} // namespace
} // namespace tbx

using namespace tbx;

HGLOBAL WINAPI TBFRtf(HTBF table, const TBFRTFINFO* info, const LOGFONT* font) {
    Table* t = findTable(table);
    if (!t || !info) return nullptr;
    if (((info->flags & TBFRI_COLHEADERS) && !(t->style & TBFF_COLHEADERS)) ||
        ((info->flags & TBFRI_ROWHEADERS) && !(t->style & TBFF_ROWHEADERS)))
        return nullptr;
    const auto cols = printedLines(info->colCount, info->cols, t->colCount);
    const auto rows = printedLines(info->rowCount, info->rows, t->rowCount);
    if (!cols || !rows) return nullptr;
    std::string face = "Arial";
    int halfPoints = 16;
    if (font) {
        face.assign(font->lfFaceName, strnlen(font->lfFaceName, sizeof font->lfFaceName));
        halfPoints = 2 * std::abs(int(font->lfHeight));
    }
    const bool rowHeaders = info->flags & TBFRI_ROWHEADERS;
    const int minWidth = info->minColWidth > 0 ? info->minColWidth : 114;
    RtfWriter w;
    documentStart(w, face.c_str(), halfPoints);
    w << "\n";
    w.number("\\paperw%lld", WORD(info->paperWidth)).number("\\paperh%lld", WORD(info->paperHeight));
    w.number("\\margl%lld", WORD(info->marginLeft)).number("\\margr%lld", WORD(info->marginRight));
    w.number("\\margt%lld", WORD(info->marginTop)).number("\\margb%lld", WORD(info->marginBottom));
    w << "\n";
    w.number("\\headery%lld", WORD(info->headerDistance)) << "\n";
    w.number("\\footery%lld", WORD(info->footerDistance)) << "\n";
    w.number("\\colsx%lld", minWidth);
    const int ppi = screenPixelsPerInch(t, false);
    std::vector<long long> widths;
    for (int c : *cols) widths.push_back(static_cast<long long>(t->cols[size_t(c)].size) * 1440 / ppi);
    long long headerWidth = rowHeaders ? (long long)TBFGetRowHdrWidth(table) * 1440 / ppi : 0;
    if (info->flags & TBFRI_SHRINK) {
        const long long room = (long long)WORD(info->paperWidth) - WORD(info->marginLeft) - WORD(info->marginRight);
        for (;;) {
            long long total = headerWidth;
            for (long long x : widths) total += x;
            if (total <= room) break;
            bool changed = false;
            for (long long& x : widths)
                if (x - 10 >= minWidth) x -= 10, changed = true;
            if (rowHeaders && !(info->flags & TBFRI_KEEPROWHDR) && headerWidth - 10 >= minWidth) headerWidth -= 10, changed = true;
            if (!changed) break;
        }
    }
    const char* colShade = shading(info->flags, TBFRI_SHADECOL5, TBFRI_SHADECOL10, TBFRI_SHADECOL20);
    const char* rowShade = shading(info->flags, TBFRI_SHADEROW5, TBFRI_SHADEROW10, TBFRI_SHADEROW20);
    auto rowStart = [&] {
        w << "\n";
        w.number("\\trowd \\trgaph%lld", 70).number("\\trleft-%lld", 70);
        if (info->flags & TBFRI_BORDERS)
            for (const char* b : {"\\trbrdrt", "\\trbrdrl", "\\trbrdrb", "\\trbrdrr", "\\trbrdrh", "\\trbrdrv"})
                w << "\n" << b << "\\brdrs\\brdrw15";
        w << "\n";
    };
    auto cellText = [&](const std::string& text, const char* align) {
        w << align << "\\intbl \\f0{";
        w.number("\\fs%lld ", halfPoints);
        w.escaped(text, "\\par \\pard ", align, "\\intbl ") << "\\cell }\\pard\n";
    };
    bool first = true;
    std::vector<LoadedValue> values(cols->size());
    std::vector<Style> styles(cols->size());
    if (info->flags & TBFRI_COLHEADERS) {
        rowStart();
        long long x = 0;
        if (rowHeaders && !t->rtfHook) headerCellDefinition(w, info->flags, rowShade, x += headerWidth);
        else x += headerWidth;
        if (!t->rtfHook)
            for (long long width : widths) headerCellDefinition(w, info->flags, colShade, x += width);
        if (t->rtfHook) {
            HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kHookBlockSize);
            if (!block) return nullptr;
            std::vector<int> twips(widths.begin(), widths.end());
            t->rtfHook(t->hwnd, t->hwnd, block, int(headerWidth), twips.data(), int(twips.size()));
            if (const char* p = static_cast<const char*>(GlobalLock(block))) {
                w << std::string(p, strnlen(p, kHookBlockSize));
                GlobalUnlock(block);
            }
            GlobalFree(block);
        } else {
            w << "\\pard\\plain ";
            if (rowHeaders) cellText(printedText(t, -2, 0), "\\qc");
            for (int c : *cols) cellText(printedText(t, -1, c), "\\qc");
        }
        w << "\\intbl \\row\n";
        first = false;
    }
    for (int r : *rows) {
        rowStart();
        long long x = 0;
        if (rowHeaders) headerCellDefinition(w, info->flags, rowShade, x += headerWidth);
        for (size_t i = 0; i < cols->size(); ++i) {
            LoadedValue& v = values[i];
            loadValue(t, r, (*cols)[i], &v);
            resolveStyle(t, r, (*cols)[i], &styles[i], v.present ? v.header.type : 0);
            cellBorders(w, styles[i]);
            w << "\n";
            w.number("\\cellx%lld", x += widths[i]) << "\n";
        }
        if (first && !t->rtfHook) w << "\\pard\\plain ";
        first = false;
        if (rowHeaders) cellText(printedText(t, r, -1), "\\qc");
        for (size_t i = 0; i < cols->size(); ++i)
            cellText(valueToText(t, r, (*cols)[i], values[i], true, true), alignmentWord(styles[i].textFormat));
        w << "\\intbl \\row\n";
    }
    w << "\\pard \\par }";
    return w.block();
}

HGLOBAL WINAPI TBFRtfEx(HTBF table, HDC reference, TBFPRINTJOB* job) {
    Table* t = findTable(table);
    if (!t || !job || !reference) return nullptr;
    JobLayout* l = engineFor(job);
    if (!l || job->laidOut) return nullptr;  // another job, or a print job of this record, is running
    const bool landscape = job->flags & TBFPJ_LANDSCAPE;
    const double factor = landscape ? 5.6 : 5.0;
    TBFPRINTJOB local = *job;
    if (landscape && local.right - local.left < local.bottom - local.top) {
        const LONG width = local.right - local.left, height = local.bottom - local.top;
        local.right = local.left + height;
        local.bottom = local.top + width;
    }
    int height = landscape ? 26 : firstFontHeight(job);
    l->owner = job;
    if (!layoutJobFitting(*l, t, reference, &local, height)) {
        releaseEngine();
        return nullptr;
    }
    RtfWriter w;
    documentStart(w, "Arial", height / 2);
    if (landscape) w << "\\sect \\sectd \\lndscpsxn\\pgwsxn16840\\pghsxn11907\\sbkpage\\sectdefaultcl ";
    size_t col = 0;
    do {
        const PageLayout page = pageFrom(*l, &local, col, 0, true);
        // All rows of the column group, whatever the page height.
        PageLayout group = page;
        group.rows.erase(std::remove_if(group.rows.begin(), group.rows.end(),
                                        [](const PageRow& r) { return r.kind == PageRow::Data; }),
                         group.rows.end());
        for (size_t r = 0; r < l->rows.size(); ++r) group.rows.push_back({PageRow::Data, l->rows[r], l->rowHeights[r]});
        w << "\\f5\\fs14";
        int headerWidth = 0;
        for (int x : l->hdrColWidths) headerWidth += x;
        for (const PageRow& row : group.rows) {
            w << "\n\\trowd \\trgaph20 ";
            if (row.kind != PageRow::Data) w << "\\trhdr ";
            w << "\n\\intbl \n{";
            long long right = 0;
            auto cell = [&](const std::string& text, int width, const Style* s, bool shaded, const uint8_t* spanBorders) {
                const char* words[4] = {"\\clbrdrt ", "\\clbrdrb ", "\\clbrdrr ", "\\clbrdrl "};
                for (int side = 0; side < 4; ++side) {
                    const bool drawn = spanBorders ? spanBorders[side] != 0
                                                   : (s && (s->mask & TBFM_BORDERS) && s->borders[side]) || row.kind == PageRow::Header;
                    if (drawn) w << words[side] << "\\brdrs ";
                }
                if (shaded) w << "\n\\clshdng1000";
                right += width;
                w.number("\\cellx%lld ", (long long)std::llround(right * factor));
                w << (s ? (std::string(alignmentWord(s->textFormat)) + "{") : std::string("\\qc{"));
                w.escaped(text, "\\par ") << "\\cell }";
            };
            if (row.kind == PageRow::Title) {
                const TBFTITLEROW& title = job->titles->rows[row.index];
                cell(title.caption ? title.caption : "", headerWidth, nullptr, job->flags & TBFPJ_SHADEHDRCOLS, nullptr);
                for (LONG s = 0; title.spans && s < title.spanCount; ++s) {
                    const TBFTITLESPAN& span = title.spans[s];
                    if (span.firstCol > span.lastCol || span.lastCol >= l->cols.size() || span.firstCol < page.firstCol ||
                        span.lastCol >= page.lastCol)
                        continue;
                    int width = 0;
                    for (size_t c = span.firstCol; c <= span.lastCol; ++c) width += l->colWidths[c];
                    cell(span.text ? span.text : "", width, nullptr, job->flags & TBFPJ_SHADEHDRROWS, span.borders);
                }
            } else {
                auto place = [&](int col, int width, bool headerCol) {
                    const int r = row.kind == PageRow::Header && col == -1 ? -2 : row.index;
                    const int c = row.kind == PageRow::Header && col == -1 ? 0 : col;
                    LoadedValue v;
                    loadValue(t, r, c, &v);
                    Style s;
                    resolveStyle(t, r, c, &s, v.present ? v.header.type : 0);
                    const bool shaded = (row.kind == PageRow::Header && (job->flags & TBFPJ_SHADEHDRROWS)) ||
                                        (headerCol && (job->flags & TBFPJ_SHADEHDRCOLS));
                    cell(jobText(*l, row.index, col), width, &s, shaded, nullptr);
                };
                for (size_t i = 0; i < l->hdrCols.size(); ++i) place(l->hdrCols[i], l->hdrColWidths[i], true);
                for (size_t c = page.firstCol; c < page.lastCol; ++c) place(l->cols[c], l->colWidths[c], false);
            }
            w << "}\\pard {\\row}";
        }
        w << "\\par \n";
        col = page.lastCol;
    } while (col < l->cols.size());
    if (job->footer) {
        std::string footer(job->footer);
        size_t start = 0;
        while (start <= footer.size()) {
            size_t end = footer.find('\n', start);
            if (end == std::string::npos) end = footer.size();
            w << "\\par \n";
            w.escaped(footer.substr(start, end - start), "");
            start = end + 1;
        }
        w << "\\par \n";
    }
    if (landscape) w << "\\sect \\sectd \n";
    w << "\\pard \\par }";
    releaseEngine();
    return w.block();
}
