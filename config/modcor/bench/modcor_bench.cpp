// Speed of the model logic: a model of 12 characteristics with 10 values each and up to
// 20,000 combinations; one caller's choice followed by the list of remaining references,
// in each logic kind, at several table sizes to show how the time grows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "modcor/modcor.h"

namespace {

constexpr int kCaracts = 12;
constexpr int kValues = 10;

struct Table {
    std::vector<ModelDescrCaract> caracts;
    std::vector<std::vector<ModelDescrValue>> values;
    std::vector<ModelDescrCombi> combis;
    std::vector<BYTE> matrix;
    std::vector<ModelDescrRef> refs;
    std::string pool;
    std::vector<std::string> labels;
    ModelDescr descr{};

    Table(int lines, WORD kind)
    {
        labels.reserve(kValues);
        for (int v = 0; v < kValues; ++v) labels.push_back(std::string(1, char('A' + v)));
        values.resize(kCaracts);
        for (int c = 0; c < kCaracts; ++c) {
            for (int v = 0; v < kValues; ++v) values[c].push_back({BYTE('A' + v), labels[v].c_str(), 1});
            ModelDescrCaract caract{};
            caract.id = DWORD(c + 1);
            caract.type = 1;
            caract.nbValues = kValues;
            caract.values = values[c].data();
            caracts.push_back(caract);
        }
        std::mt19937 random(12345);
        for (int i = 0; i < lines; ++i) {
            for (int c = 0; c < kCaracts; ++c) matrix.push_back(BYTE('A' + random() % kValues));
            char text[32];
            std::snprintf(text, sizeof text, "REF%05d", i);
            const DWORD offset = DWORD(pool.size());
            pool += text;
            pool += '\0';
            refs.push_back({WORD(i), offset, offset});
            combis.push_back({0, WORD(i), WORD(i), WORD(i)});
        }
        descr.logicKind = kind;
        descr.nbCaracts = kCaracts;
        descr.caracts = caracts.data();
        descr.nbCombis = WORD(lines);
        descr.combis = combis.data();
        descr.codeMatrix = matrix.data();
        descr.nbCodeRows = WORD(lines);
        descr.refTable = refs.data();
        descr.nbRefs = WORD(lines);
        descr.textPool = pool.data();
        descr.textPoolSize = DWORD(pool.size());
    }
};

// Alternates two values of one characteristic and lists the references after each choice.
void chooseAndList(benchmark::State& state, WORD kind, DWORD caract)
{
    Table table(int(state.range(0)), kind);
    const DWORD handle = 900 + kind;
    if (MODCOR_InitModel(handle, &table.descr, nullptr) != 0) state.SkipWithError("model refused");
    BYTE code = 'A';
    WORD count = 0;
    for (auto _ : state) {
        code = code == 'A' ? 'B' : 'A';
        MODCOR_ModifCaract(handle, caract, code);
        ModcorRefEntry* list = nullptr;
        MODCOR_GetReferences(handle, &count, &list);
        benchmark::DoNotOptimize(list);
    }
    // The references left after the first value, whichever value the last run chose.
    MODCOR_ModifCaract(handle, caract, 'A');
    ModcorRefEntry* list = nullptr;
    MODCOR_GetReferences(handle, &count, &list);
    state.counters["refs"] = count;
    state.SetComplexityN(state.range(0));
    MODCOR_FreeAll(handle);
}

void Sequential(benchmark::State& state) { chooseAndList(state, 1, 1); }
void FreeOrder(benchmark::State& state) { chooseAndList(state, 2, 6); }
void Nearest(benchmark::State& state) { chooseAndList(state, 3, 6); }

BENCHMARK(Sequential)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(FreeOrder)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(Nearest)->RangeMultiplier(2)->Range(2500, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

} // namespace
