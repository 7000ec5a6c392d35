// Playing an enhanced metafile whose clip-region record holds thousands of rectangles,
// then one small fill through that clip: the cost of building the region from its record.
#include <windows.h>

#include <benchmark/benchmark.h>

namespace {

// A checkerboard of `side` x `side` cells of 4 pixels: side * side / 2 rectangles in
// `side` bands, made from horizontal and vertical stripes.
HRGN checkerboard(int side) {
    HRGN rows = CreateRectRgn(0, 0, 0, 0), columns = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < side; i += 2) {
        HRGN row = CreateRectRgn(0, 4 * i, 4 * side, 4 * i + 4), column = CreateRectRgn(4 * i, 0, 4 * i + 4, 4 * side);
        CombineRgn(rows, rows, row, RGN_OR);
        CombineRgn(columns, columns, column, RGN_OR);
        DeleteObject(row);
        DeleteObject(column);
    }
    CombineRgn(rows, rows, columns, RGN_XOR);
    DeleteObject(columns);
    return rows;
}

// A staircase of `rows` bands of one rectangle each: a triangle's pixels.
HRGN staircase(int rows) {
    const POINT triangle[] = {{0, 0}, {rows, rows}, {0, rows}};
    return CreatePolygonRgn(triangle, 3, ALTERNATE);
}

void playClipRegion(benchmark::State& state, HRGN region) {
    // A frame of 1024 x 1024 pixels of the screen that records it (0.2645833 mm each).
    RECT frame{0, 0, 27094, 27094};
    HDC rec = CreateEnhMetaFile(nullptr, nullptr, &frame, nullptr);
    SelectClipRgn(rec, region);
    PatBlt(rec, 0, 0, 8, 8, BLACKNESS);
    HENHMETAFILE emf = CloseEnhMetaFile(rec);
    DeleteObject(region);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bm = CreateCompatibleBitmap(screen, 1024, 768);
    HGDIOBJ old = SelectObject(dc, bm);
    RECT target{0, 0, 1024, 768};
    for (auto _ : state) {
        PlayEnhMetaFile(dc, emf, &target);
        benchmark::DoNotOptimize(GetPixel(dc, 0, 0));
    }
    state.SetItemsProcessed(state.iterations());
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
    DeleteDC(screen);
    DeleteEnhMetaFile(emf);
}

void playCheckerboardClip(benchmark::State& state) {
    int side = int(state.range(0));
    state.counters["rectangles"] = side * side / 2;
    playClipRegion(state, checkerboard(side));
}

void playStaircaseClip(benchmark::State& state) {
    state.counters["rectangles"] = double(state.range(0));
    playClipRegion(state, staircase(int(state.range(0))));
}

} // namespace

BENCHMARK(playCheckerboardClip)->Arg(64)->Arg(90)->Arg(128)->Unit(benchmark::kMillisecond);
BENCHMARK(playStaircaseClip)->Arg(1000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
