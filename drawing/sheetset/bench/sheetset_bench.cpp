// A folio of n symbols of the sample AS-i library and 4n wires (500 and 2,000 at the
// largest): connectivity recomputed, saved and restored through a file, and repainted
// whole into a 3000 x 2000 memory DC.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "busplan/held_heap.h"
#include "busplan/plain_file_floor.h"
#include "busplan/scratch_folder.h"
#include "sample_library.h"
#include "sheetset/sheetset.h"
#include "sheetset_internal.h"
#include "symlib/symlib.h"
#include "win32/gdi.h"

using namespace sheetset;

namespace {

// Slaves placed with FL_EdtCreSym on a grid of 40 columns, each with its connection points,
// and four wires per symbol: two from its points down to a rail of their own, two along the
// rails.
WORD buildFolio(int symbols) {
    WORD folio = FL_FolCreate(0, TRUE);
    WORD samples = symlib_samples::buildAsiLibrary();
    // Takes the STANDARD's entities into the folio, as an insertion does.
    auto insert = [&] {
        std::vector<DWORD> members;
        related(folio, kStandardId, kRelLstObj, members);
        DM_RELZer(folio, kStandardId, kRelLstObj);
        for (DWORD object : members) record(folio, entityOf(folio, object))[ent::kFlags] &= ~ent::kStandard;
    };
    auto wire = [&](POINT a, POINT b) {
        FL_EdtCrePt1Seg(folio, 1, &a);
        FL_EdtCrePt2Seg(folio, &b);
        insert();
    };
    for (int i = 0; i < symbols; ++i) {
        const POINT at{1000 + 6000 * (i % 40), 2000 + 8000 * (i / 40)};
        const DWORD symbol = FL_EdtCreSym(folio, samples, "SLAVE", 0, &at);
        insert();
        std::vector<DWORD> points;
        related(folio, symbol, kRelSymPtc, points);
        for (size_t n = 0; n < points.size(); ++n) {
            const POINT p = entityPoint(record(folio, points[n]));
            const LONG rail = p.y - 2000 - 500 * LONG(n);
            wire(p, {p.x, rail});
            wire({p.x, rail}, {p.x + 3000, rail});
        }
    }
    BG_BibDelete(&samples);
    DM_Unlock(folio);
    return folio;
}

// A file of the benchmark's own scratch folder.
std::string scratchFile(const char* name) {
    static const busplan::ScratchFolder folder("sheetset_bench_");
    return folder.file(name);
}

void args(benchmark::internal::Benchmark* b) {
    for (int n : {125, 250, 500}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

void BM_Connectivity(benchmark::State& state) {
    WORD folio = buildFolio(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(iFL_FolResetConn(folio));
    state.counters["segments"] = FL_FolRecGetNbr(folio, kSeg);
    FL_FolDelete(folio, TRUE);
}
BENCHMARK(BM_Connectivity)->Apply(args);

// Each restore builds a folio and frees it: the heap is held (`busplan/held_heap.h`) so that
// the figures are the save's and the restore's work, as the floor's are; the page faults
// per run are reported beside them. The "Fresh" forms leave the C library to hand the freed
// folio back to the system, as in a program's first open.
void saveAndRestore(benchmark::State& state, bool held) {
    if (held) busplan::holdHeapTrimming();
    WORD folio = buildFolio(int(state.range(0)));
    const std::string file = scratchFile("bench.fol");
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        FL_FolFicSav(file.c_str(), 0, folio, FALSE, nullptr, nullptr);
        WORD restored = FL_FolFicRst(file.c_str(), 0, FALSE, nullptr, nullptr);
        FL_FolDelete(restored, TRUE);
    }
    state.counters["page_faults"] = benchmark::Counter(double(busplan::minorPageFaults() - faults), benchmark::Counter::kAvgIterations);
    FL_FolDelete(folio, TRUE);
    std::remove(file.c_str());
}
void BM_SaveAndRestore(benchmark::State& state) { saveAndRestore(state, true); }
BENCHMARK(BM_SaveAndRestore)->Apply(args);

void BM_SaveAlone(benchmark::State& state) {
    busplan::holdHeapTrimming();
    WORD folio = buildFolio(int(state.range(0)));
    const std::string file = scratchFile("bench.fol");
    for (auto _ : state) FL_FolFicSav(file.c_str(), 0, folio, FALSE, nullptr, nullptr);
    FL_FolDelete(folio, TRUE);
    std::remove(file.c_str());
}
BENCHMARK(BM_SaveAlone)->Apply(args);

void restoreAlone(benchmark::State& state, bool held) {
    if (held) busplan::holdHeapTrimming();
    WORD folio = buildFolio(int(state.range(0)));
    const std::string file = scratchFile("bench.fol");
    FL_FolFicSav(file.c_str(), 0, folio, FALSE, nullptr, nullptr);
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        WORD restored = FL_FolFicRst(file.c_str(), 0, FALSE, nullptr, nullptr);
        FL_FolDelete(restored, TRUE);
    }
    state.counters["page_faults"] = benchmark::Counter(double(busplan::minorPageFaults() - faults), benchmark::Counter::kAvgIterations);
    FL_FolDelete(folio, TRUE);
    std::remove(file.c_str());
}
void BM_RestoreAlone(benchmark::State& state) { restoreAlone(state, true); }
BENCHMARK(BM_RestoreAlone)->Apply(args);

// Run in a program of their own (the heap, once held, stays held for the process).
void BM_SaveAndRestoreFresh(benchmark::State& state) { saveAndRestore(state, false); }
BENCHMARK(BM_SaveAndRestoreFresh)->Apply(args);
void BM_RestoreAloneFresh(benchmark::State& state) { restoreAlone(state, false); }
BENCHMARK(BM_RestoreAloneFresh)->Apply(args);

// The floor: the same bytes as the saved folio written as the save writes them (a new file
// beside the target, renamed over it) and read back whole.
void BM_PlainFileOfTheSameBytes(benchmark::State& state) {
    WORD folio = buildFolio(int(state.range(0)));
    const std::string saved = scratchFile("bench.fol"), plain = scratchFile("plain.fol");
    FL_FolFicSav(saved.c_str(), 0, folio, FALSE, nullptr, nullptr);
    FL_FolDelete(folio, TRUE);
    std::vector<char> bytes;
    if (FILE* in = std::fopen(saved.c_str(), "rb")) {
        char chunk[65536];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(in);
    }
    std::vector<char> back;
    for (auto _ : state) benchmark::DoNotOptimize(busplan::plainSaveAndRead(plain, bytes, back));
    state.counters["bytes"] = double(bytes.size());
    std::remove(saved.c_str());
    std::remove(plain.c_str());
}
BENCHMARK(BM_PlainFileOfTheSameBytes)->Apply(args);

void BM_Repaint(benchmark::State& state) {
    WORD folio = buildFolio(int(state.range(0)));
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 3000, 2000);
    DeleteDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 80, 80, nullptr);
    SetViewportExtEx(dc, 1, -1, nullptr);
    SetViewportOrgEx(dc, 0, 1999, nullptr);
    for (auto _ : state) {
        RECT area{0, 160000, 240000, 0};
        benchmark::DoNotOptimize(FL_GraReDrawRect(dc, folio, 0, &area));
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    FL_FolDelete(folio, TRUE);
}
BENCHMARK(BM_Repaint)->Apply(args);

} // namespace
