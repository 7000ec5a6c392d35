// TBX speed: painting a 40 x 12 table against the same text drawing in a plain loop,
// filling rows one at a time, and RTF output against plain formatted writing.
#include "tbx/tbx.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 40, kCols = 12, kWidth = 60, kHeight = 14;

struct PaintFixture {
    HWND window = nullptr;
    HTBF table = nullptr;
    PaintFixture() {
        window = CreateWindow("TbxTableField", "", WS_POPUP | WS_VISIBLE | TBFF_HGRID | TBFF_VGRID, 0, 0,
                              kCols * (kWidth + 5) + 10, kRows * (kHeight + 5) + 10, nullptr, nullptr, nullptr, nullptr);
        table = TBFGetHandle(window);
        TBFAppendCols(table, kCols, kWidth);
        TBFAppendRows(table, kRows, kHeight);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) TBFSetCellValue(table, r, c, TBFT_TEXT, text(r, c).c_str(), FALSE);
    }
    ~PaintFixture() {
        TBFDelete(table);
        DestroyWindow(window);
    }
    static std::string text(int r, int c) { return "cell " + std::to_string(r) + "/" + std::to_string(c); }
};

void BM_PaintTable(benchmark::State& state) {
    PaintFixture f;
    for (auto _ : state) {
        InvalidateRect(f.window, nullptr, FALSE);
        UpdateWindow(f.window);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_PaintTable)->Unit(benchmark::kMicrosecond);

// The same texts drawn into the same kind of row strips, copied to the same window.
void BM_PaintPlainLoop(benchmark::State& state) {
    PaintFixture f;
    HFONT font = CreateFont(8, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DRAFT_QUALITY, VARIABLE_PITCH | FF_SWISS,
                            "MS Sans Serif");
    std::vector<std::string> texts;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) texts.push_back(PaintFixture::text(r, c));
    for (auto _ : state) {
        HDC screen = GetDC(f.window);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP strip = CreateCompatibleBitmap(screen, kCols * (kWidth + 5) + 2, kHeight + 8);
        HGDIOBJ old = SelectObject(memory, strip);
        HGDIOBJ oldFont = SelectObject(memory, font);
        SetBkMode(memory, TRANSPARENT);
        for (int r = 0; r < kRows; ++r) {
            RECT all{0, 0, kCols * (kWidth + 5) + 2, kHeight + 8};
            FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            for (int c = 0; c < kCols; ++c) {
                RECT box{c * (kWidth + 5) + 3, 3, (c + 1) * (kWidth + 5) - 3, kHeight + 2};
                const std::string& t = texts[size_t(r * kCols + c)];
                DrawText(memory, t.c_str(), int(t.size()), &box, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
            }
            BitBlt(screen, 1, 1 + r * (kHeight + 5), kCols * (kWidth + 5), kHeight + 6, memory, 1, 1, SRCCOPY);
        }
        SelectObject(memory, oldFont);
        SelectObject(memory, old);
        DeleteObject(strip);
        DeleteDC(memory);
        ReleaseDC(f.window, screen);
    }
    DeleteObject(font);
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_PaintPlainLoop)->Unit(benchmark::kMicrosecond);

void BM_FillRowsOneAtATime(benchmark::State& state) {
    const int rows = int(state.range(0));
    for (auto _ : state) {
        HTBF table = TBFNew();
        TBFAppendCols(table, 1, 100);
        for (int r = 0; r < rows; ++r) {
            TBFAppendRows(table, 1, 14);
            TBFSetCellValue(table, r, 0, TBFT_TEXT, "a translated text", FALSE);
        }
        TBFDelete(table);
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_FillRowsOneAtATime)->RangeMultiplier(2)->Range(625, 5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

struct RtfFixture {
    HTBF table = TBFNew();
    RtfFixture() {
        TBFAppendCols(table, 10, 60);
        TBFAppendRows(table, 1000, 14);
        for (int r = 0; r < 1000; ++r)
            for (int c = 0; c < 10; ++c) TBFSetCellValue(table, r, c, TBFT_TEXT, "text of a cell", FALSE);
    }
    ~RtfFixture() { TBFDelete(table); }
};

void BM_Rtf10000Cells(benchmark::State& state) {
    RtfFixture f;
    TBFRTFINFO info{0, nullptr, 0, nullptr, 11907, 16840, 1000, 1000, 1000, 1000, 500, 500, 0, 0};
    for (auto _ : state) {
        HGLOBAL block = TBFRtf(f.table, &info, nullptr);
        benchmark::DoNotOptimize(block);
        GlobalFree(block);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Rtf10000Cells)->Unit(benchmark::kMillisecond);

// The same cell and row words written with snprintf into a growing buffer.
void BM_SnprintfSameText(benchmark::State& state) {
    RtfFixture f;
    for (auto _ : state) {
        std::string out;
        char piece[256];
        for (int r = 0; r < 1000; ++r) {
            out += "\n\\trowd \\trgaph70\\trleft-70\n";
            for (int c = 0; c < 10; ++c) {
                snprintf(piece, sizeof piece, "\n\\cellx%d\n", (c + 1) * 975);
                out += piece;
            }
            for (int c = 0; c < 10; ++c) {
                char text[64];
                TBFGetCellValue(f.table, r, c, text, sizeof text);
                snprintf(piece, sizeof piece, "\\ql\\intbl \\f0{\\fs%d %s\\cell }\\pard\n", 16, text);
                out += piece;
            }
            out += "\\intbl \\row\n";
        }
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (out.size() / 32768 + 1) * 32768);
        memcpy(GlobalLock(block), out.c_str(), out.size() + 1);
        GlobalUnlock(block);
        GlobalFree(block);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SnprintfSameText)->Unit(benchmark::kMillisecond);

} // namespace
