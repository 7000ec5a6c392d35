// TBFPrint, TBFPrintEx, TBFRtf and TBFRtfEx with fuzzed records (counts, lists, rules,
// titles, rectangles, font sizes) over a small table; the RTF must stay balanced.
#include "fuzz_input.h"
#include "tbx_internal.h"

#include <vector>

namespace {

bool balanced(const char* rtf) {
    int depth = 0;
    for (const char* p = rtf; *p; ++p) {
        if (*p == '\\') {
            if (!*++p) break;
            continue;
        }
        if (*p == '{') ++depth;
        if (*p == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

void checkAndFree(HGLOBAL block) {
    if (!block) return;
    const char* p = static_cast<const char*>(GlobalLock(block));
    if (!balanced(p)) __builtin_trap();
    GlobalUnlock(block);
    GlobalFree(block);
}

std::vector<SHORT> list(FuzzInput& in, int count) {
    std::vector<SHORT> v;
    for (int i = 0; i < count; ++i) v.push_back(SHORT(in.take<int8_t>()));
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    static HTBF table = [] {
        HTBF t = TBFNew();
        TBFSetStyle(t, TBFF_COLHEADERS | TBFF_ROWHEADERS, FALSE);
        TBFAppendCols(t, 4, 40);
        TBFAppendRows(t, 5, 14);
        return t;
    }();
    static HDC printer = CreateIC("PDF", "PDF", nullptr, nullptr);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) TBFSetCellValue(table, r, c, TBFT_TEXT, in.text(40).c_str(), FALSE);
    TBFSetColWidth(table, in.take<uint8_t>() % 4, 1 + in.take<uint16_t>() % 3000);
    TBFSetRowHeight(table, in.take<uint8_t>() % 5, 1 + in.take<uint16_t>() % 3000);
    TBFSetDefBorders(table, TBFS_CELL, in.take<uint8_t>() % 5, in.take<uint8_t>() % 4, 0xF, in.take<uint8_t>(), FALSE);

    const int colCount = in.take<uint8_t>() % 8, rowCount = in.take<uint8_t>() % 8;
    std::vector<SHORT> cols = list(in, colCount), rows = list(in, rowCount);
    TBFPRINTINFO info{SHORT(colCount), cols.data(), SHORT(rowCount), rows.data(), in.take<uint8_t>()};
    TBFPrint(table, printer, nullptr, &info);

    const int hdrColCount = in.take<uint8_t>() % 3, hdrRowCount = in.take<uint8_t>() % 3;
    std::vector<SHORT> hdrCols = list(in, hdrColCount), hdrRows = list(in, hdrRowCount);
    std::vector<TBFCOLRULE> rules(in.take<uint8_t>() % 4);
    for (TBFCOLRULE& rule : rules) rule = {WORD(10), 0, WORD(in.take<uint8_t>() % 6), in.take<uint8_t>(), in.take<uint8_t>()};
    const std::string spanText = in.text(30), caption = in.text(30);
    const TBFTITLESPAN spans[] = {{spanText.c_str(), in.take<uint8_t>(), in.take<uint8_t>(), {1, 0, 1, 0}}};
    const TBFTITLEROW titleRows[] = {{caption.c_str(), 1, spans}};
    const TBFTITLES titles{1, titleRows};
    const std::string footer = in.text(60);
    TBFPRINTJOB job{};
    job.colCount = SHORT(colCount);
    job.cols = cols.data();
    job.rowCount = SHORT(rowCount);
    job.rows = rows.data();
    job.flags = in.take<uint16_t>() | (in.take<uint8_t>() & 1 ? TBFPJ_LANDSCAPE : 0);
    job.hdrColCount = SHORT(hdrColCount);
    job.hdrCols = hdrCols.data();
    job.hdrRowCount = SHORT(hdrRowCount);
    job.hdrRows = hdrRows.data();
    job.ruleCount = SHORT(rules.size());
    job.rules = rules.data();
    job.titles = in.take<uint8_t>() & 1 ? &titles : nullptr;
    job.left = in.take<int16_t>();
    job.top = in.take<int16_t>();
    job.right = job.left + in.take<uint16_t>() % 4000;
    job.bottom = job.top + in.take<uint16_t>() % 4000;
    job.footer = footer.c_str();
    job.fontSize = SHORT(in.take<int8_t>());
    TBFPRINTJOB rtfJob = job;
    for (int page = 0; page < 400; ++page)
        if (!TBFPrintEx(table, printer, nullptr, &job) || !job.morePages) break;
    if (job.morePages) {
        job.stop = 1;
        TBFPrintEx(table, printer, nullptr, &job);
    }
    checkAndFree(TBFRtfEx(table, printer, &rtfJob));

    TBFRTFINFO rtf{SHORT(colCount), cols.data(), SHORT(rowCount), rows.data(), in.take<SHORT>(), in.take<SHORT>(),
                   in.take<SHORT>(), in.take<SHORT>(), in.take<SHORT>(), in.take<SHORT>(), in.take<SHORT>(),
                   in.take<SHORT>(), in.take<SHORT>(), in.take<uint16_t>()};
    checkAndFree(TBFRtf(table, &rtf, nullptr));
    return 0;
}
