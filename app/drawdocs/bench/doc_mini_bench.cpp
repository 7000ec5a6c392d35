// What a drag over a framework drawing document costs: the verification of a ghost at a new
// point against the finder of the drawing's objects (every query a linear scan), beside a
// plain loop that tests the same rectangles for overlap; and the collection of the finder at
// the start of a drag.
#include "drawdocs/doc_mini.h"

#include "framework/network_objects.h"

#include "busplan/held_heap.h"

#include <sketch/sketch.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A document whose drops are blocked by the objects of every layer.
class CDocBloquant : public CDocMini {
public:
    DWORD GetMasqueCalques(int) override { return 0xFFFFFFFFu; }
};

// Rectangles of 100 x 50 in rows inside the A4 format, n of them (some fall outside the
// page and are not collected into the finder).
void Fill(WORD drawing, int n) {
    for (int i = 0; i < n; ++i) {
        const LONG x = -2900 + (i % 100) * 58;
        const LONG y = -2000 + (i / 100) % 80 * 50;
        RECT r{x, y + 40, x + 50, y};
        EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    }
}

WORD Ghost() {
    WORD scratch = EG_InitSketch();
    RECT r{0, 30, 30, 0};
    EG_CreateRectangle(scratch, nullptr, &r, FALSE);
    WORD compact = EG_CreateCompactModel(scratch, 0);
    EG_FreeSketch(scratch);
    return compact;
}

void VerifierGhostAtANewPoint(benchmark::State& state) {
    CDocBloquant document;
    char title[64];
    RECT work;
    document.New(&work, title);
    Fill(document.GetSketch(0xFFFF), int(state.range(0)));
    document.SetPage(4);
    CBasicData dragged;
    document.SetDraggedData(Ghost(), &dragged, TRUE);
    LONG x = 0;
    for (auto _ : state) {
        POINT p{x++ % 2000 - 1000, 17};
        benchmark::DoNotOptimize(document.VerifierGhost(&p, TRUE));
    }
    state.counters["items"] = document.GetFinder().GetCount();
    state.SetComplexityN(document.GetFinder().GetCount());
    document.SetDraggedData(0, nullptr, TRUE);
}
BENCHMARK(VerifierGhostAtANewPoint)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// The floor: the same rectangles tested for overlap with the ghost's, and for the point,
// in a plain loop over a vector.
void PlainOverlapLoop(benchmark::State& state) {
    CDocBloquant document;
    char title[64];
    RECT work;
    document.New(&work, title);
    Fill(document.GetSketch(0xFFFF), int(state.range(0)));
    document.SetPage(4);
    CBasicData dragged;
    document.SetDraggedData(Ghost(), &dragged, TRUE);
    std::vector<RECT> rects;
    for (int i = 0; i < document.GetFinder().GetCount(); ++i) {
        RECT r;
        document.GetFinder().GetRect(i, &r);
        rects.push_back(r);
    }
    std::vector<DWORD> found;
    LONG x = 0;
    for (auto _ : state) {
        const LONG px = x++ % 2000 - 1000;
        found.clear();
        for (const RECT& r : rects)
            if (r.left < px && px < r.right && r.bottom < 17 && 17 < r.top)
                found.push_back(1);
        for (const RECT& r : rects)
            if (r.left < px + 29 && r.right > px + 1 && r.bottom < 46 && r.top > 18)
                found.push_back(2);
        benchmark::DoNotOptimize(found.data());
    }
    state.SetComplexityN(int64_t(rects.size()));
    document.SetDraggedData(0, nullptr, TRUE);
}
BENCHMARK(PlainOverlapLoop)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

// Each collection frees the items of the one before and allocates its own: the heap's
// trimming is held, or a fresh process takes their pages again at every run (9.4 ms for
// 8,000 items against 5.9 ms).
void CollectTheFinder(benchmark::State& state) {
    busplan::holdHeapTrimming();
    WORD drawing = EG_InitSketch();
    Fill(drawing, int(state.range(0)));
    CRectFinder finder;
    for (auto _ : state)
        benchmark::DoNotOptimize(finder.Collect(drawing, 0, 0, 0, 0, 0xFFFFFFFFu));
    state.counters["items"] = finder.GetCount();
    state.SetComplexityN(finder.GetCount());
    EG_FreeSketch(drawing);
}
BENCHMARK(CollectTheFinder)->Arg(1000)->Arg(4000)->Arg(8000)->Complexity(benchmark::oN);

} // namespace
