// Symbol libraries of 250 to 16,000 symbols (two connection points and two attributes
// each): lookups by name through the name index (beside the plain scan of the name field
// it replaces); and a library of 2,000 symbols with their graphics built, saved and
// restored through a memory block and a file. Every graphic is a record-store segment,
// of which a process has about 4,000: the lookup libraries give their graphics back.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "recsto/recsto.h"
#include "sketch/sketch.h"
#include "symlib/symlib.h"

namespace {

std::string nameOf(int i) {
    char name[8];
    std::snprintf(name, sizeof name, "S%05d", i % 100000);
    return name;
}

WORD smallGraphic() {
    WORD drawing = EG_InitSketch();
    RECT r{-1000, 500, 1000, -500};
    POINT line[2] = {{-1000, 0}, {1000, 0}};
    EG_CreateRectangle(drawing, nullptr, &r, FALSE);
    EG_CreateSegment(drawing, nullptr, line, FALSE);
    DWORD graphic = EG_VCompactCreate(drawing, nullptr, 0);
    EG_FreeSketch(drawing);
    return WORD(graphic);
}

WORD library(int symbols, bool graphics = true) {
    WORD lib = BG_BibCreate();
    BYTE shown = 4;
    BG_AttTypCreate(lib, "REF", "Rep\xe8re", &shown, 1, nullptr);
    BG_AttTypSetStr(lib, "REF", 12);
    BG_AttTypCreate(lib, "ADR", "Adresse", &shown, 2, nullptr);
    BG_AttTypSetLng(lib, "ADR", 0, 31);
    WORD graphic = smallGraphic();
    for (int i = 0; i < symbols; ++i) {
        const std::string name = nameOf(i);
        // The string table holds 65,000 bytes: the large libraries carry no texts.
        const char* text = graphics ? name.c_str() : nullptr;
        DWORD s = BG_SymCreate(lib, name.c_str(), WORD(EG_VCompactCopy(graphic)), text, 0, 1);
        if (!graphics) BG_SymModify(lib, s, nullptr, nullptr, 0, 0, 1);
        POINT a{-1000, 0}, b{1000, 0};
        BG_PtcCreate(lib, s, 1, &a, 1);
        BG_PtcCreate(lib, s, 2, &b, 2);
        DWORD ref = BG_AttCreate(lib, s, "REF", nullptr, 0, 0, &a);
        BG_AttSetStrDef(lib, 0, nullptr, ref, text);
        BG_AttCreate(lib, s, "ADR", nullptr, 0, 0, &b);
    }
    DWORD g = graphic;
    EG_VCompactFree(&g);
    return lib;
}

struct Library {
    explicit Library(int symbols, bool graphics = true) : handle(library(symbols, graphics)) {}
    ~Library() { BG_BibDelete(&handle); }
    WORD handle;
};

void BM_SymbolLookupByName(benchmark::State& state) {
    const int n = int(state.range(0));
    Library lib(n, false);
    if (BG_SymLocate(lib.handle, nameOf(n - 1).c_str(), nullptr, nullptr, nullptr) == 0) state.SkipWithError("not built");
    int i = 0;
    for (auto _ : state) {
        const std::string name = nameOf((i += 7919) % n);
        benchmark::DoNotOptimize(BG_SymLocate(lib.handle, name.c_str(), nullptr, nullptr, nullptr));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_SymbolLookupByName)->RangeMultiplier(2)->Range(250, 16000)->Complexity();

// What a lookup cost before the index: a scan of the name field of every symbol.
void BM_SymbolLookupByScan(benchmark::State& state) {
    const int n = int(state.range(0));
    Library lib(n, false);
    int i = 0;
    for (auto _ : state) {
        char key[8] = {};
        const std::string name = nameOf((i += 7919) % n);
        name.copy(key, 7);
        DWORD ids[2];
        int count = 0;
        benchmark::DoNotOptimize(DM_FLDLoc(lib.handle, 31, key, 2, &count, ids));
    }
    DM_Unlock(lib.handle);
    state.SetComplexityN(n);
}
BENCHMARK(BM_SymbolLookupByScan)->RangeMultiplier(2)->Range(250, 16000)->Complexity();

void BM_BuildLibrary(benchmark::State& state) {
    for (auto _ : state) {
        Library lib(int(state.range(0)));
        if (BG_SymLocate(lib.handle, nameOf(int(state.range(0)) - 1).c_str(), nullptr, nullptr, nullptr) == 0)
            state.SkipWithError("not built");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildLibrary)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SaveToMemory(benchmark::State& state) {
    Library lib(int(state.range(0)));
    for (auto _ : state) {
        WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
        BG_BibToFlat(lib.handle, device);
        DM_DevRemove(TRUE, &device);
    }
}
BENCHMARK(BM_SaveToMemory)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_RestoreFromMemory(benchmark::State& state) {
    Library lib(int(state.range(0)));
    WORD device = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    BG_BibToFlat(lib.handle, device);
    HGLOBAL block = DM_DevHandle(device);
    DM_DevRemove(FALSE, &device);
    for (auto _ : state) {
        WORD in = DM_DevCreMem(DM_DEV_READ, block);
        WORD restored = BG_BibUnflat(in, nullptr);
        DM_DevRemove(FALSE, &in);
        BG_BibDelete(&restored);
    }
    GlobalFree(block);
}
BENCHMARK(BM_RestoreFromMemory)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SaveAndRestoreFile(benchmark::State& state) {
    Library lib(int(state.range(0)));
    const char* name = "symlib_bench.bib";
    for (auto _ : state) {
        BG_BibFicSav(lib.handle, name, 0);
        WORD restored = BG_BibFicRst(name, 0, nullptr);
        BG_BibDelete(&restored);
    }
    std::remove(name);
}
BENCHMARK(BM_SaveAndRestoreFile)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
