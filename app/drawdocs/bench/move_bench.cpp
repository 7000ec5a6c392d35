// A move of one selected object by the select gesture's result (the undo snapshot of the
// whole drawing included), beside its floor: a copy of the drawing and the engine's move
// of the selection, on the same drawings of 1,000, 10,000 and 100,000 objects.
#include "drawdocs/doc_sketch.h"

#include <sketch/sketch.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A decor document holding that many small rectangles, the first one selected.
std::unique_ptr<CDocSketch> Drawing(int objects) {
    auto document = std::make_unique<CDocSketch>();
    char title[64] = {};
    RECT work{};
    document->New(&work, title);
    DWORD first = 0;
    for (int i = 0; i < objects; ++i) {
        const LONG x = -14000 + (i % 280) * 100;
        const LONG y = -10000 + (i / 280) % 200 * 100;
        RECT r{x, y + 50, x + 50, y};
        DWORD id = EG_CreateRectangle(document->GetSketch(), nullptr, &r, FALSE);
        if (first == 0)
            first = id;
    }
    EG_SelectObject(document->GetSketch(), nullptr, first);
    return document;
}

void MoveOneSelected(benchmark::State& state) {
    auto document = Drawing(int(state.range(0)));
    LONG step = 10;
    for (auto _ : state) {
        int select = 5;
        RECT gesture{0, 0, step, 0};
        CPointArray area;
        document->DoSelection(&select, &gesture, &area);
        step = -step;
    }
}
BENCHMARK(MoveOneSelected)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void CopyAndMoveFloor(benchmark::State& state) {
    auto document = Drawing(int(state.range(0)));
    LONG step = 10;
    for (auto _ : state) {
        WORD copy = EG_CopySketch(document->GetSketch());
        EG_TransformSelectObject(document->GetSketch(), nullptr, 1.0, 1.0, 0, step, 0, 0);
        EG_FreeSketch(copy);
        step = -step;
    }
}
BENCHMARK(CopyAndMoveFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
