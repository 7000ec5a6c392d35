// Editing through the STANDARD at scale: n symbols placed one by one (created, validated and
// inserted), and the deletion of n selected symbols whose wires are joined again.
#include <benchmark/benchmark.h>

#include <string>

#include "sample_library.h"
#include "sheetset/sheetset.h"
#include "sheetset_internal.h"
#include "symlib/symlib.h"

using namespace sheetset;

namespace {

POINT gridPoint(int i) { return POINT{1000 + 6000 * (i % 40), 2000 + 8000 * (i / 40)}; }

// With a second argument of 1, every placed slave gets a reference of its own, so that the
// folio's string table grows with it, as in a real schematic.
void BM_PlaceSymbols(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    int refused = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WORD folio = FL_FolCreate(0, TRUE);
        state.ResumeTiming();
        for (int i = 0; i < state.range(0); ++i) {
            const POINT at = gridPoint(i);
            const DWORD symbol = FL_EdtCreSym(folio, samples, "SLAVE", 0, &at);
            int valid = 0;
            FL_EdtValid_New(folio, nullptr, &valid);
            refused += !valid;
            if (state.range(1)) {
                const LONG reference = FL_EdtCreAtt(folio, symbol, "REF", 0, nullptr);
                if (reference > 0)
                    FL_FolAttSetStr(folio, nullptr, DWORD(reference), ("K" + std::to_string(i + 2)).c_str(), nullptr);
            }
        }
        state.PauseTiming();
        FL_FolDelete(folio, TRUE);
        state.ResumeTiming();
    }
    state.counters["refused"] = refused;
    BG_BibDelete(&samples);
}
BENCHMARK(BM_PlaceSymbols)->ArgsProduct({{125, 250, 500}, {0, 1}})->Unit(benchmark::kMillisecond);

// n slaves, each between two wires ending on its points, all selected.
WORD buildWiredFolio(WORD samples, int symbols) {
    WORD folio = FL_FolCreate(0, TRUE);
    BYTE* h = header(folio);
    put16(h + fol::kMode, u16(h + fol::kMode) | 0x80);
    for (int i = 0; i < symbols; ++i) {
        const POINT at = gridPoint(i);
        const DWORD symbol = FL_EdtCreSym(folio, samples, "SLAVE", 0, &at);
        int valid = 0;
        FL_EdtValid_New(folio, nullptr, &valid);
        std::vector<DWORD> points;
        related(folio, symbol, kRelSymPtc, points);
        for (size_t k = 0; k < points.size(); ++k) {
            const POINT p = entityPoint(record(folio, points[k]));
            const POINT far{p.x + (k ? 2000 : -2000), p.y};
            FL_EdtCrePt1Seg(folio, 1, &far);
            FL_EdtCrePt2Seg(folio, &p);
            FL_EdtValid_New(folio, nullptr, &valid);
        }
    }
    FL_LstSelRemove(folio, nullptr);
    for (DWORD s = 0; (s = FL_FolRecNxt(folio, FL_TYPE_SYM, s)) != 0;)
        if (s != kFrameId) FL_LstSelPutObj(folio, s, nullptr);
    DM_Unlock(folio);
    return folio;
}

void BM_DeleteWithReconnection(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    int wires = 0;
    for (auto _ : state) {
        state.PauseTiming();
        WORD folio = buildWiredFolio(samples, int(state.range(0)));
        state.ResumeTiming();
        FL_LstSelDelete(folio, 0, nullptr);
        state.PauseTiming();
        wires = FL_FolRecGetNbr(folio, FL_TYPE_SEG);
        FL_FolDelete(folio, TRUE);
        state.ResumeTiming();
    }
    state.counters["wires_left"] = wires;
    BG_BibDelete(&samples);
}
BENCHMARK(BM_DeleteWithReconnection)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
