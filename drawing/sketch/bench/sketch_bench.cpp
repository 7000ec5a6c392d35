// Hot paths of the graphics engine on a drawing of mixed objects (segments, polylines,
// polygons, rectangles, arcs, ellipses): creation, picking a point and painting all of
// them into a 2000 x 1500 memory DC. Painting must grow linearly with the object count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "data_model.h"
#include "object_types.h"
#include "objects.h"
#include "primitives.h"
#include "sketch/sketch.h"

using namespace sketch;

namespace {

// Fills a drawing with `count` objects spread over the default 32000 x 32000 area.
void fill(WORD zone, int count) {
    BYTE* header = headerOf(zone);
    for (int i = 0; i < count; ++i) {
        LONG x = (i * 7919) % 31000, y = (i * 104729) % 31000;
        header[hdr::kLineColour] = BYTE(10 + i % 125);
        header[hdr::kFillType] = BYTE(1 + i % 8);
        switch (i % 6) {
        case 0: {
            POINT ends[2] = {{x, y}, {x + 600, y + 300}};
            IG_SegCreate(zone, header, ends);
            break;
        }
        case 1: {
            POINT points[4] = {{x, y}, {x + 300, y}, {x + 300, y + 300}, {x + 600, y + 100}};
            IG_PllCreate(zone, header, 4, points, nullptr);
            break;
        }
        case 2: {
            POINT points[4] = {{x, y}, {x + 400, y}, {x + 200, y + 400}, {x, y}};
            IG_PgnCreate(zone, header, 4, points, nullptr);
            break;
        }
        case 3: {
            POINT corners[2] = {{x, y}, {x + 500, y + 250}};
            IG_PgnCreate(zone, header, 2, corners, nullptr);
            break;
        }
        case 4: {
            POINT points[3] = {{x, y}, {x + 300, y + 300}, {x + 600, y}};
            IG_ArcCreate(zone, header, points);
            break;
        }
        default: {
            RECT box{x, y + 400, x + 400, y};
            IG_EllCreate(zone, header, &box);
            break;
        }
        }
    }
    DM_Unlock(zone);
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_Create(benchmark::State& state) {
    int count = int(state.range(0));
    for (auto _ : state) {
        WORD zone = newDrawing(FALSE);
        fill(zone, count);
        state.PauseTiming();
        freeDrawing(zone);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_kB"] = double(peakKilobytes());
}

void BM_Pick(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = newDrawing(FALSE);
    fill(zone, count);
    POINT point{15500, 15500};
    for (auto _ : state) {
        DWORD found = IG_DataObjLocate(zone, headerOf(zone), 0xFFFFFFFF, &point, 0);
        benchmark::DoNotOptimize(found);
        DM_Unlock(zone);
    }
    state.SetItemsProcessed(state.iterations() * count);
    freeDrawing(zone);
}

void BM_Paint(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = newDrawing(FALSE);
    fill(zone, count);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 2000, 1500);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EG_SetViewportOrg(zone, 0, 1500);
    EG_SetViewportExt(zone, 2000, -1500);
    EG_GetMetricDC(zone, dc);
    for (auto _ : state) {
        EG_RestoreScreen(zone, dc, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["peak_kB"] = double(peakKilobytes());
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    freeDrawing(zone);
}

// Selecting by rectangle the objects a quarter of the area encloses, from nothing selected.
void BM_SelectByRect(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = newDrawing(FALSE);
    fill(zone, count);
    RECT area{0, 16000, 16000, 0};
    for (auto _ : state) {
        EG_SearchGlobalSelection(zone, nullptr, &area);
        state.PauseTiming();
        EG_EmptySelection(zone, nullptr);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    freeDrawing(zone);
}

// Moving the whole selection (every object selected): each object is kept for the undo of
// a failure part way before it moves.
void BM_TransformSelection(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = newDrawing(FALSE);
    fill(zone, count);
    RECT all{-1000, 33000, 33000, -1000};
    EG_SearchGlobalSelection(zone, nullptr, &all);
    LONG step = 10;
    for (auto _ : state) {
        EG_TransformSelectObject(zone, nullptr, 1.0, 1.0, 0, step, -step, 0);
        step = -step;
    }
    state.SetItemsProcessed(state.iterations() * count);
    freeDrawing(zone);
}

} // namespace

BENCHMARK(BM_TransformSelection)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectByRect)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Create)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond);
