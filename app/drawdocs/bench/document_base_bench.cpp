// The per-call cost of what the gestures ask on every pointer move: adjusting a point to
// the clip rectangle and the grid (inside, where nothing changes, and outside, where it is
// clamped and snapped), and repainting an area of 30 points (rectangle by rectangle) and
// of 32 points (one union) on an in-memory window.
#include "drawdocs/doc_names.h"
#include "drawdocs/doc_sketch.h"

#include <benchmark/benchmark.h>

namespace {

void AdjustPointInside(benchmark::State& state) {
    CDocSketch document;
    RECT clip{0, 1000, 1000, 0};
    document.SetDocClipRect(&clip);
    document.SetGrid(10, 10);
    for (auto _ : state) {
        POINT p{555, 421};
        document.AdjustPoint(&p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(AdjustPointInside);

void AdjustPointClamped(benchmark::State& state) {
    CDocSketch document;
    RECT clip{3, 1000, 997, 0};
    document.SetDocClipRect(&clip);
    document.SetGrid(10, 10);
    for (auto _ : state) {
        POINT p{-7, 1042};
        document.AdjustPoint(&p);
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(AdjustPointClamped);

void UpdateArea(benchmark::State& state) {
    static const bool registered = [] {
        WNDCLASS kind{};
        kind.lpfnWndProc = DefWindowProc;
        kind.lpszClassName = "DrawdocsBenchWindow";
        return RegisterClass(&kind) != 0;
    }();
    benchmark::DoNotOptimize(registered);
    HWND window = CreateWindowEx(0, "DrawdocsBenchWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 1600, 400, nullptr,
                                 nullptr, nullptr, nullptr);
    HDC dc = GetDC(window);
    CPointArray area;
    for (int i = 0; i < state.range(0) / 2; ++i)
        area.PushRect(RECT{20 + i * 40, 30, 30 + i * 40, 20}, 0);
    for (auto _ : state)
        UpdateDocumentArea(window, dc, &area);
    ReleaseDC(window, dc);
    DestroyWindow(window);
}
BENCHMARK(UpdateArea)->Arg(30)->Arg(32);

} // namespace
