// Reading a model block of 200 characteristics, 2,000 values and 5,000 combinations, and
// the same model at a quarter and a half of its size: the full read walks every table
// once, so its time grows with the block.
#include "catx/res_bloc_mod.h"

#include "golden_blocks.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace catx_test;

namespace {

Block modelOfScale(int eighths)
{
    ModelShape shape;
    shape.caracts = 25 * eighths;
    shape.width = 16;
    shape.valuesPerCaract = 10;
    shape.combis = 625 * eighths;
    shape.refs = 125 * eighths;
    return goldenModelBlock(shape);
}

// Every characteristic with its values, the matrix, every combination and reference.
void readWholeModel(benchmark::State& state)
{
    Block block = modelOfScale(int(state.range(0)));
    CResBlocMod model(block.data(), DWORD(block.size()));
    CWordArray ids, w4, w6, w8, types, w14, valueIds, flags;
    CDWordArray defaults, caractFlags;
    CStringArray names, texts, rows;
    std::vector<CombiRecord> combis(size_t(model.GetCombiCount()));
    std::vector<RefRecord> refs(size_t(model.GetRefCount()));
    for (auto _ : state) {
        const int caracts = model.GetCaracts(ids, w4, w6, w8, types, w14, defaults, caractFlags, names);
        for (int i = 0; i < caracts; ++i) model.GetCaractValues(ids[i], valueIds, flags, texts);
        WORD width;
        model.GetMatrixRows(width, rows);
        benchmark::DoNotOptimize(model.GetCombis(int(combis.size()), combis.data()));
        benchmark::DoNotOptimize(model.GetRefs(int(refs.size()), refs.data()));
    }
    state.SetComplexityN(int64_t(block.size()));
    state.counters["block_bytes"] = double(block.size());
}
BENCHMARK(readWholeModel)->Arg(2)->Arg(4)->Arg(8)->Complexity(benchmark::oN);

// The references of every matrix row, through the narrowed row search.
void readRowReferences(benchmark::State& state)
{
    Block block = modelOfScale(8);
    CResBlocMod model(block.data(), DWORD(block.size()));
    CWordArray combiIds, refWords;
    CStringArray references, designations;
    WORD width;
    CStringArray rows;
    const int rowCount = model.GetMatrixRows(width, rows);
    for (auto _ : state)
        for (int r = 0; r < rowCount; ++r)
            benchmark::DoNotOptimize(model.GetRowRefs(WORD(r), combiIds, refWords, references, designations));
    state.counters["rows"] = rowCount;
}
BENCHMARK(readRowReferences);

// The matrix values of one reference found by its text.
void findReferenceValues(benchmark::State& state)
{
    Block block = modelOfScale(8);
    CResBlocMod model(block.data(), DWORD(block.size()));
    CString chapter;
    WORD word18;
    CWordArray ids;
    CByteArray values;
    for (auto _ : state) benchmark::DoNotOptimize(model.FindRefValues("REF-999", FALSE, chapter, word18, ids, values));
}
BENCHMARK(findReferenceValues);

} // namespace
