// Validation of a STANDARD of n placed symbols (125 to 500) with their connection points
// and junctions, each point ending a wire of the folio: the cost of one drag step.
#include <benchmark/benchmark.h>

#include "sample_library.h"
#include "sheetset/sheetset.h"
#include "sheetset_internal.h"
#include "symlib/symlib.h"

using namespace sheetset;

namespace {

// Takes the STANDARD's entities into the folio, as an insertion does.
void insert(WORD folio) {
    std::vector<DWORD> members;
    related(folio, kStandardId, kRelLstObj, members);
    DM_RELZer(folio, kStandardId, kRelLstObj);
    for (DWORD object : members) record(folio, entityOf(folio, object))[ent::kFlags] &= ~ent::kStandard;
}

// Slaves on a grid of 40 columns, a wire hanging from each of their points; then every
// symbol, point and junction put into the STANDARD.
WORD buildFolio(int symbols) {
    WORD folio = FL_FolCreate(0, TRUE);
    WORD samples = symlib_samples::buildAsiLibrary();
    std::vector<DWORD> placed;
    for (int i = 0; i < symbols; ++i) {
        const POINT at{1000 + 6000 * (i % 40), 2000 + 8000 * (i / 40)};
        const DWORD symbol = FL_EdtCreSym(folio, samples, "SLAVE", 0, &at);
        insert(folio);
        placed.push_back(symbol);
        std::vector<DWORD> points;
        related(folio, symbol, kRelSymPtc, points);
        for (DWORD p : points) {
            const POINT top = entityPoint(record(folio, p)), bottom{top.x, top.y - 2000};
            FL_EdtCrePt1Seg(folio, 1, &bottom);
            FL_EdtCrePt2Seg(folio, &top);
            insert(folio);
        }
    }
    BG_BibDelete(&samples);
    for (DWORD symbol : placed) {
        putInStandard(folio, symbol);
        std::vector<DWORD> points;
        related(folio, symbol, kRelSymPtc, points);
        for (DWORD p : points) putInStandard(folio, p), putInStandard(folio, inverse(folio, p, kRelBouPtc));
    }
    DM_Unlock(folio);
    return folio;
}

void BM_ValidateStandard(benchmark::State& state) {
    WORD folio = buildFolio(int(state.range(0)));
    bool valid = false;
    for (auto _ : state) benchmark::DoNotOptimize(iFL_SvalidAll(folio, 17, false, false, false, &valid));
    state.counters["valid"] = valid;
    state.counters["table"] = double(cuttingObjects().size());
    FL_FolDelete(folio, TRUE);
}
BENCHMARK(BM_ValidateStandard)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
