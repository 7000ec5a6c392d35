// A move of one selected object by the select gesture's result (the undo snapshot of the
// whole drawing included), beside its floor: a copy of the drawing and the engine's move
// of the selection, on the same drawings of 1,000, 10,000 and 100,000 objects. Both free
// a whole copy of the drawing per run: the heap's trimming is held (as a program that has
// moved once has its pages) and the page faults a run are reported beside the time.
#include "drawdocs/doc_sketch.h"

#include "busplan/held_heap.h"

#include <sketch/sketch.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A decor document holding that many small objects, the first one selected. The kinds
// take turns: the engine keeps each kind of record in a store of its own, of about ten
// thousand objects.
std::unique_ptr<CDocSketch> Drawing(int objects) {
    auto document = std::make_unique<CDocSketch>();
    char title[64] = {};
    RECT work{};
    document->New(&work, title);
    const WORD drawing = document->GetSketch();
    DWORD first = 0;
    for (int i = 0; i < objects; ++i) {
        const LONG x = -14000 + (i % 280) * 100;
        const LONG y = -10000 + (i / 280) % 200 * 100;
        RECT r{x, y + 50, x + 50, y};
        POINT p[3] = {{x, y}, {x + 50, y + 10}, {x + 20, y + 50}};
        POINT centre{x + 25, y + 25};
        DWORD id = 0;
        switch (i % 8) {
        case 0: id = EG_CreateRectangle(drawing, nullptr, &r, FALSE); break;
        case 1: id = EG_CreateEllipse(drawing, nullptr, &r, FALSE); break;
        case 2: id = EG_CreateSegment(drawing, nullptr, p, FALSE); break;
        case 3: id = EG_CreatePolyline(drawing, nullptr, p, 3, FALSE); break;
        case 4: id = EG_CreatePolygon(drawing, nullptr, p, 3, FALSE); break;
        case 5: id = EG_CreateCircle(drawing, nullptr, &centre, 20, FALSE); break;
        case 6: id = EG_CreateArc(drawing, nullptr, p, FALSE); break;
        default: id = EG_CreateText(drawing, nullptr, "t", &centre, FALSE); break;
        }
        if (first == 0)
            first = id;
    }
    EG_SelectObject(drawing, nullptr, first);
    return document;
}

// The objects the drawing really holds (the engine may refuse some).
double Count(const CDocSketch& document) {
    int count = 0;
    for (DWORD id = 0; (id = EG_GetNextObject(document.GetSketch(), DWORD(-1), id)) != 0;)
        ++count;
    return count;
}

void MoveOneSelected(benchmark::State& state) {
    busplan::holdHeapTrimming();
    auto document = Drawing(int(state.range(0)));
    LONG step = 10;
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        int select = 5;
        RECT gesture{0, 0, step, 0};
        CPointArray area;
        document->DoSelection(&select, &gesture, &area);
        step = -step;
    }
    state.counters["page_faults"] = double(busplan::minorPageFaults() - faults) / double(state.iterations());
    state.counters["objects"] = Count(*document);
}
BENCHMARK(MoveOneSelected)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void CopyAndMoveFloor(benchmark::State& state) {
    busplan::holdHeapTrimming();
    auto document = Drawing(int(state.range(0)));
    LONG step = 10;
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        WORD copy = EG_CopySketch(document->GetSketch());
        EG_TransformSelectObject(document->GetSketch(), nullptr, 1.0, 1.0, 0, step, 0, 0);
        EG_FreeSketch(copy);
        step = -step;
    }
    state.counters["page_faults"] = double(busplan::minorPageFaults() - faults) / double(state.iterations());
    state.counters["objects"] = Count(*document);
}
BENCHMARK(CopyAndMoveFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
