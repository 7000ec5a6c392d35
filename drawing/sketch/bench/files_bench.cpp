// Files and very-compact graphics on a drawing of 10,000 objects of every type: writing
// and reading it through a file and a memory block (beside a plain fwrite and fread of the
// same bytes, the floor any format has), and packing and expanding very-compact blocks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bitmaps.h"
#include "data_model.h"
#include "dib.h"
#include "object_types.h"
#include "objects.h"
#include "sketch/sketch.h"
#include "symbols.h"
#include "texts.h"
#include "busplan/held_heap.h"
#include "busplan/plain_file_floor.h"
#include "busplan/scratch_folder.h"

using namespace sketch;

namespace {

constexpr int kObjects = 10000;

std::vector<BYTE> picture() {
    std::vector<BYTE> bytes(40 + 8 * 8 * 4, 0x33);
    std::fill(bytes.begin(), bytes.begin() + 40, 0);
    putU32(bytes.data(), 40), putU32(bytes.data() + 4, 8), putU32(bytes.data() + 8, 8);
    putU16(bytes.data() + 12, 1), putU16(bytes.data() + 14, 24);
    return bytes;
}

// Each run frees the drawing it read and the next takes every page of its zones again (a
// fifth of the pair's time went to page faults), while the plain pair reads into a buffer
// it keeps: the trimming is held (`busplan/held_heap.h`) so that both pairs read into
// memory already taken; the README gives the figures of both ways.

// Ten object kinds in turn: segment, polyline, polygon, rectangle, arc, ellipse, text,
// symbol (four named generic symbols), attribute text, bitmap.
WORD everyType(int count) {
    busplan::holdHeapTrimming();
    WORD zone = newDrawing(FALSE);
    BYTE* h = headerOf(zone);
    WORD scratch = newDrawing(FALSE);
    POINT a[2] = {{0, 0}, {200, 100}};
    IG_SegCreate(scratch, headerOf(scratch), a);
    DWORD block = EG_VCompactCreate(scratch, nullptr, 0);
    freeDrawing(scratch);
    auto bytes = picture();
    DWORD lastSymbol = 0;
    for (int i = 0; i < count; ++i) {
        LONG x = (i * 7919) % 31000, y = (i * 104729) % 31000;
        switch (i % 10) {
        case 0: { POINT p[2] = {{x, y}, {x + 600, y + 300}}; IG_SegCreate(zone, h, p); break; }
        case 1: { POINT p[4] = {{x, y}, {x + 300, y}, {x + 300, y + 300}, {x + 600, y + 100}}; IG_PllCreate(zone, h, 4, p, nullptr); break; }
        case 2: { POINT p[4] = {{x, y}, {x + 400, y}, {x + 200, y + 400}, {x, y}}; IG_PgnCreate(zone, h, 4, p, nullptr); break; }
        case 3: { POINT p[2] = {{x, y}, {x + 500, y + 250}}; IG_PgnCreate(zone, h, 2, p, nullptr); break; }
        case 4: { POINT p[3] = {{x, y}, {x + 300, y + 300}, {x + 600, y}}; IG_ArcCreate(zone, h, p); break; }
        case 5: { RECT r{x, y + 400, x + 400, y}; IG_EllCreate(zone, h, &r); break; }
        case 6: { POINT p{x, y}; IG_TxtCreate(zone, h, ("text " + std::to_string(i)).c_str(), &p, nullptr, 0, 0, 0, 0); break; }
        case 7: {
            POINT p{x, y};
            std::string name = "SYM" + std::to_string(i % 4);
            lastSymbol = IG_SymbCreate(zone, h, name.c_str(), nullptr, &p, 1.0, 1.0, 900, WORD(block));
            break;
        }
        case 8: {
            POINT p{x, y - 100};
            std::string name = "A" + std::to_string(i);
            IG_AttrCreate(zone, h, lastSymbol, name.c_str(), nullptr, "K1", &p, nullptr, 0, 0, 0, 0);
            break;
        }
        default: {
            HGLOBAL dib = DIB_FromMemory(DWORD(bytes.size()), bytes.data(), FALSE);
            RECT r{x, y + 80, x + 80, y};
            IG_BmpCreate(zone, h, &r, &dib);
            break;
        }
        }
    }
    EG_VCompactFree(&block);
    DM_Unlock(zone);
    return zone;
}

std::string tempFile() {
    static const busplan::ScratchFolder folder("sketch_files_bench_");
    return folder.file("drawing");
}

std::vector<BYTE> streamOf(WORD zone) {
    HGLOBAL block = EG_WriteMemSketch(zone);
    const BYTE* p = static_cast<const BYTE*>(GlobalLock(block));
    std::vector<BYTE> bytes(p, p + GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}

// The floor: the stream's bytes written as a document save writes them (a new file beside
// the target, renamed over it) and read back whole.
void BM_PlainWriteRead(benchmark::State& state) {
    WORD zone = everyType(kObjects);
    std::vector<BYTE> bytes = streamOf(zone), back;
    std::string path = tempFile();
    for (auto _ : state) benchmark::DoNotOptimize(busplan::plainSaveAndRead(path, bytes, back));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()) * 2);
    state.counters["bytes"] = double(bytes.size());
    std::remove(path.c_str());
    freeDrawing(zone);
}

// A document's save and open: the drawing written into a new file beside the target,
// renamed over it, and read back.
void BM_FileWriteRead(benchmark::State& state) {
    WORD zone = everyType(kObjects);
    std::string path = tempFile(), aside = path + ".new";
    for (auto _ : state) {
        OFSTRUCT info{};
        HFILE out = OpenFile(aside.c_str(), &info, OF_CREATE | OF_WRITE);
        EG_WriteFileSketch(zone, out);
        _lclose(out);
        std::rename(aside.c_str(), path.c_str());
        HFILE in = OpenFile(path.c_str(), &info, OF_READ);
        WORD back = EG_ReadFileSketch(in);
        _lclose(in);
        state.PauseTiming();
        EG_FreeSketch(back);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    std::remove(path.c_str());
    freeDrawing(zone);
}

void BM_FileWrite(benchmark::State& state) {
    WORD zone = everyType(kObjects);
    std::string path = tempFile();
    for (auto _ : state) {
        OFSTRUCT info{};
        HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
        EG_WriteFileSketch(zone, out);
        _lclose(out);
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    std::remove(path.c_str());
    freeDrawing(zone);
}

void BM_FileRead(benchmark::State& state) {
    WORD zone = everyType(kObjects);
    std::string path = tempFile();
    OFSTRUCT info{};
    HFILE out = OpenFile(path.c_str(), &info, OF_CREATE | OF_WRITE);
    EG_WriteFileSketch(zone, out);
    _lclose(out);
    for (auto _ : state) {
        HFILE in = OpenFile(path.c_str(), &info, OF_READ);
        WORD back = EG_ReadFileSketch(in);
        _lclose(in);
        state.PauseTiming();
        EG_FreeSketch(back);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    std::remove(path.c_str());
    freeDrawing(zone);
}

void BM_MemoryWriteRead(benchmark::State& state) {
    WORD zone = everyType(kObjects);
    for (auto _ : state) {
        HGLOBAL block = EG_WriteMemSketch(zone);
        WORD back = EG_ReadMemSketch(block);
        state.PauseTiming();
        GlobalFree(block);
        EG_FreeSketch(back);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
    freeDrawing(zone);
}

void BM_VcompactPack(benchmark::State& state) {
    WORD zone = everyType(int(state.range(0)));
    for (auto _ : state) {
        DWORD block = EG_VCompactCreate(zone, nullptr, 0);
        state.PauseTiming();
        EG_VCompactFree(&block);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    freeDrawing(zone);
}

void BM_VcompactExpand(benchmark::State& state) {
    WORD zone = everyType(int(state.range(0)));
    DWORD block = EG_VCompactCreate(zone, nullptr, 0);
    for (auto _ : state) {
        state.PauseTiming();
        WORD target = EG_InitSketch();
        state.ResumeTiming();
        EG_VCompactAppendSketch(target, block, nullptr, 1.0, 1.0, 0, FALSE, nullptr);
        state.PauseTiming();
        EG_FreeSketch(target);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EG_VCompactFree(&block);
    freeDrawing(zone);
}

} // namespace

BENCHMARK(BM_PlainWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWriteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryWriteRead)->Unit(benchmark::kMillisecond);
// A very-compact block holds up to 64,512 bytes: about a thousand objects.
BENCHMARK(BM_VcompactPack)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VcompactExpand)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
