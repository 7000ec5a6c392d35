// The cursor of the STANDARD at scale: made from a selection of n slaves (5 objects each:
// the symbol, its two points and their junctions), one drag step, and one drawing. Up to
// 100 objects the entities move and are validated at each step; beyond, the silhouette
// moves alone.
#include <benchmark/benchmark.h>

#include "sample_library.h"
#include "sheetset/sheetset.h"
#include "sheetset_internal.h"
#include "symlib/symlib.h"
#include "win32/gdi.h"

using namespace sheetset;

namespace {

// n slaves placed on a grid, all selected.
WORD selectedSlaves(WORD samples, int count) {
    WORD folio = FL_FolCreate(0, TRUE);
    for (int i = 0; i < count; ++i) {
        const POINT at{1000 + 6000 * (i % 40), 2000 + 8000 * (i / 40)};
        FL_EdtCreSym(folio, samples, "SLAVE", 0, &at);
        int valid = 0;
        FL_EdtValid_New(folio, nullptr, &valid);
    }
    const RECT all{-100000, 1000000, 1000000, -100000};
    FL_LstSelByRect(folio, &all, nullptr);
    return folio;
}

void BM_CreateCursor(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    WORD folio = selectedSlaves(samples, int(state.range(0)));
    const POINT r{0, 0};
    for (auto _ : state) {
        FL_GraCreStdCur(folio, &r);
        FL_GraDelStdCur(folio);
    }
    FL_FolDelete(folio, TRUE);
    BG_BibDelete(&samples);
}
BENCHMARK(BM_CreateCursor)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_DragStep(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    WORD folio = selectedSlaves(samples, int(state.range(0)));
    const POINT r{0, 0};
    FL_GraCreStdCur(folio, &r);
    state.counters["silhouette"] = u32(header(folio) + fol::kStSilh) != 0;
    DM_Unlock(folio);
    LONG y = 0;
    for (auto _ : state) {
        y = y ? 0 : 1000;
        const POINT to{0, y};
        FL_GraStdCopMov(folio, &to);
    }
    FL_GraDelStdCur(folio);
    FL_FolDelete(folio, TRUE);
    BG_BibDelete(&samples);
}
BENCHMARK(BM_DragStep)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_DrawCursor(benchmark::State& state) {
    WORD samples = symlib_samples::buildAsiLibrary();
    WORD folio = selectedSlaves(samples, int(state.range(0)));
    const POINT r{0, 0};
    FL_GraCreStdCur(folio, &r);
    HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 1200, 800);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 250, 250, nullptr);
    SetViewportExtEx(dc, 1, -1, nullptr);
    SetViewportOrgEx(dc, 0, 799, nullptr);
    for (auto _ : state) FL_GraDrawStdCur(dc, folio, 31);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DeleteDC(screen);
    FL_GraDelStdCur(folio);
    FL_FolDelete(folio, TRUE);
    BG_BibDelete(&samples);
}
BENCHMARK(BM_DrawCursor)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
