// The elastic resize of a large selection: n symbols in rows of 40, each wired to the next
// one in its row, all selected. The start (copy, components, minimal size), one step (the
// work of every pointer move), the final validation and insertion, and the copy of the
// folio that the end keeps in case the insertion fails.
#include <benchmark/benchmark.h>

#include <string>

#include "sample_library.h"
#include "sheetset/sheetset.h"
#include "sheetset_internal.h"
#include "strtab/strtab.h"
#include "symlib/symlib.h"

using namespace sheetset;

namespace {

constexpr int kPerRow = 40;
constexpr LONG kPitchX = 6000, kPitchY = 8000;

POINT gridPoint(int i) { return POINT{kPitchX * (i % kPerRow), kPitchY * (i / kPerRow)}; }

WORD buildChains(WORD samples, int symbols) {
    WORD folio = FL_FolCreate(0, TRUE);
    int valid = 0;
    for (int i = 0; i < symbols; ++i) {
        const POINT at = gridPoint(i);
        FL_EdtCreSym(folio, samples, "DERIV", 0, &at);
        FL_EdtValid_New(folio, nullptr, &valid);
        if (i % kPerRow == 0) continue;
        const POINT from{at.x - kPitchX + 2000, at.y}, to{at.x - 2000, at.y};
        FL_EdtCrePt1Seg(folio, 1, &from);
        FL_EdtCrePt2Seg(folio, &to);
        FL_EdtValid_New(folio, nullptr, &valid);
    }
    FL_LstSelRemove(folio, nullptr);
    for (DWORD s = 0; (s = FL_FolRecNxt(folio, FL_TYPE_SYM, s)) != 0;)
        if (s != kFrameId) FL_LstSelPutObj(folio, s, nullptr);
    for (DWORD s = 0; (s = FL_FolRecNxt(folio, FL_TYPE_SEG, s)) != 0;) FL_LstSelPutObj(folio, s, nullptr);
    return folio;
}

// The selection's rectangle and the same rectangle stretched by `percent` on both axes.
RECT stretched(const RECT& r, int percent) {
    return RECT{r.left, r.bottom + LONG((int64_t(r.top) - r.bottom) * percent / 100),
                r.left + LONG((int64_t(r.right) - r.left) * percent / 100), r.bottom};
}

void BM_ResizeStart(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    const WORD folio = buildChains(samples, int(state.range(0)));
    RECT initial{};
    FL_EdtIniRszRct(folio, &initial);
    for (auto _ : state) {
        FL_EdtIniResize(folio, &initial, 10, 10, nullptr);
        // The copy of the last start goes outside the timing: a start finds no STANDARD.
        state.PauseTiming();
        FL_EdtStdDelete(folio);
        state.ResumeTiming();
    }
    state.counters["objects"] = FL_FolRecGetNbr(folio, FL_TYPE_OBJ);
    FL_FolDelete(folio, TRUE);
    BG_BibDelete(&samples);
}
BENCHMARK(BM_ResizeStart)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ResizeStep(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    const WORD folio = buildChains(samples, int(state.range(0)));
    RECT initial{};
    FL_EdtIniRszRct(folio, &initial);
    FL_EdtIniResize(folio, &initial, 10, 10, nullptr);
    int step = 0, applied = 0;
    for (auto _ : state) {
        RECT wanted = stretched(initial, step++ % 2 ? 150 : 120);
        FL_EdtStdResize(folio, &wanted, &applied);
    }
    state.counters["applied"] = applied;
    FL_FolDelete(folio, TRUE);
    BG_BibDelete(&samples);
}
BENCHMARK(BM_ResizeStep)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ResizeEnd(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    int valid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const WORD folio = buildChains(samples, int(state.range(0)));
        RECT initial{};
        FL_EdtIniRszRct(folio, &initial);
        FL_EdtIniResize(folio, &initial, 10, 10, nullptr);
        RECT wanted = stretched(initial, 150);
        FL_EdtStdResize(folio, &wanted, nullptr);
        state.ResumeTiming();
        FL_EdtValResize(folio, nullptr, &valid);
        state.PauseTiming();
        FL_FolDelete(folio, TRUE);
        state.ResumeTiming();
    }
    state.counters["valid"] = valid;
    BG_BibDelete(&samples);
}
BENCHMARK(BM_ResizeEnd)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

// The copy of the folio that the end of a resize (or of a move) keeps while the selection
// is deleted and its copy inserted, taken and dropped with nothing to put back; with a
// second argument of 1, every symbol carries a note of its own, so that the folio's string
// table holds as many strings as symbols (each of which the keeper holds a reference to).
void BM_KeepFolio(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    const WORD folio = buildChains(samples, int(state.range(0)));
    int n = 0;
    for (DWORD s = 0; state.range(1) && (s = FL_FolRecNxt(folio, FL_TYPE_SYM, s)) != 0;) {
        const LONG note = s == sheetset::kFrameId ? 0 : FL_EdtCreAtt(folio, s, "NOTE", 1, nullptr);
        if (note > 0) FL_FolAttSetStr(folio, nullptr, DWORD(note), ("N" + std::to_string(++n)).c_str(), nullptr);
    }
    for (auto _ : state) {
        FolioRollback kept(folio);
        benchmark::DoNotOptimize(kept.ready());
    }
    state.counters["objects"] = FL_FolRecGetNbr(folio, FL_TYPE_OBJ);
    state.counters["strings"] = ST_ReadInitStrTab(sheetset::u16(sheetset::header(folio) + sheetset::fol::kStrTab));
    FL_FolDelete(folio, TRUE);
    BG_BibDelete(&samples);
}
BENCHMARK(BM_KeepFolio)
    ->ArgsProduct({{125, 250, 500}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
