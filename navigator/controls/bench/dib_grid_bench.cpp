// CDib::Paint of a 1024 x 768 8-bit picture stretched to half size with the shared palette,
// against StretchDIBits of the same bits on the same memory DC; a CGrilleImage repaint of 40
// rows x 4 columns, half of them split bold and normal, against the same grid without
// splits; CListeChaines::Parse at two list lengths (linear). Run with repetitions and
// random interleaving so each figure has its floor beside it in the same run.
#include "cnavi/dib.h"
#include "cnavi/grille_image.h"
#include "cnavi/liste_chaines.h"

#include <benchmark/benchmark.h>
#include <busplan/held_heap.h>
#include <busplan/scratch_folder.h>

#include "bmp_samples.h"

#include <string>

namespace {

struct Picture {
    Picture()
    {
        bmp_samples::BmpLayout layout{40, 1024, 768, 8, 0, {}, {}};
        for (uint32_t i = 0; i < 256; ++i) layout.table.push_back(i * 0x010203u & 0xFFFFFF);
        layout.pixels.resize(1024 * 768);
        for (size_t i = 0; i < layout.pixels.size(); ++i) layout.pixels[i] = uint32_t(i * 7 % 256);
        path = (folder.path() / "big.bmp").string();
        bmp_samples::writeFile(path, bmp_samples::bmpFile(layout));
        HFILE file = ::_lopen(path.c_str(), OF_READ);
        dib.Read(file);
        ::_llseek(file, 0, FILE_BEGIN);
        cnavi::CDib::LoadSharedPalette(file);
        ::_lclose(file);
        CClientDC screen(nullptr);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, 512, 384);
        dc.SelectObject(&bitmap);
    }
    busplan::ScratchFolder folder{"dib_bench_"};
    std::string path;
    cnavi::CDib dib;
    CDC dc;
    CBitmap bitmap;
};

Picture& picture()
{
    static Picture instance;
    return instance;
}

void PaintStretchedWithSharedPalette(benchmark::State& state)
{
    Picture& p = picture();
    for (auto _ : state) p.dib.Paint(&p.dc, TRUE, 0, 0, 512, 384);
}
BENCHMARK(PaintStretchedWithSharedPalette)->Unit(benchmark::kMillisecond);

void StretchDIBitsFloor(benchmark::State& state)
{
    Picture& p = picture();
    const auto* info = static_cast<const BITMAPINFO*>(::GlobalLock(p.dib.GetHandle()));
    const auto* bits = reinterpret_cast<const BYTE*>(info) + 40 + 1024;
    for (auto _ : state) {
        HPALETTE previous = ::SelectPalette(p.dc.GetSafeHdc(), cnavi::CDib::GetSharedPalette(), FALSE);
        ::RealizePalette(p.dc.GetSafeHdc());
        ::SetStretchBltMode(p.dc.GetSafeHdc(), COLORONCOLOR);
        ::StretchDIBits(p.dc.GetSafeHdc(), 0, 0, 512, 384, 0, 0, 1024, 768, bits, info, DIB_RGB_COLORS, SRCCOPY);
        ::SelectPalette(p.dc.GetSafeHdc(), previous, FALSE);
    }
    ::GlobalUnlock(p.dib.GetHandle());
}
BENCHMARK(StretchDIBitsFloor)->Unit(benchmark::kMillisecond);

struct Grids {
    Grids()
    {
        frame = new CFrameWnd;  // deletes itself with its window
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 1000));
        frame->ShowWindow(SW_SHOW);  // a hidden window paints nothing
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 40; ++r) {
                const std::string word = "Ligne " + std::to_string(r) + " colonne " + std::to_string(c);
                split[c].Add(r % 2 ? (word + "\xB2" "suite normale").c_str() : word.c_str());
                plain[c].Add((word + " suite normale").c_str());
            }
        make(splitGrid, split);
        make(plainGrid, plain);
    }
    ~Grids() { frame->DestroyWindow(); }
    void make(cnavi::CGrilleImage& grid, CStringArray* columns)
    {
        grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 760, 900), frame, 1045);
        grid.SetColCount(5);
        grid.SetRowCount(41);
        for (UINT c = 1; c <= 4; ++c) grid.SetColumnTexts(c, &columns[c - 1]);
    }
    CFrameWnd* frame;
    CStringArray split[4], plain[4];
    cnavi::CGrilleImage splitGrid, plainGrid;
};

Grids& grids()
{
    static Grids instance;
    return instance;
}

void repaint(cnavi::CGrilleImage& grid)
{
    grid.m_pView->Invalidate();
    grid.m_pView->UpdateWindow();
}

void RepaintHalfSplitGrid(benchmark::State& state)
{
    for (auto _ : state) repaint(grids().splitGrid);
}
BENCHMARK(RepaintHalfSplitGrid)->Unit(benchmark::kMillisecond);

void RepaintPlainGridFloor(benchmark::State& state)
{
    for (auto _ : state) repaint(grids().plainGrid);
}
BENCHMARK(RepaintPlainGridFloor)->Unit(benchmark::kMillisecond);

// Each run builds and frees a list of up to 10,000 texts: the heap's trimming is held, or a
// fresh process hands the freed list back to the system and takes its pages again at the
// next run (14.5 ms at 10,000 against 2.4 ms).
void ParseList(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += (i % 10 == 0 ? "[1,5]" : std::to_string(i)) + ";";
    for (auto _ : state) {
        cnavi::CListeChaines list;
        list.Parse(text.c_str());
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ParseList)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
