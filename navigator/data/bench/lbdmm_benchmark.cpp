// The multi-brand base's walks beside the engine's own: the text search over every node
// data record against a type scan reading the same records, and the code-list filters at
// two base sizes (they must stay linear in the node count).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "generated_base.h"

namespace {

GeneratedBase& base(int count) {
    static std::map<int, std::unique_ptr<GeneratedBase>> bases;
    auto& b = bases[count];
    if (!b) b = std::make_unique<GeneratedBase>(count);
    return *b;
}

// The floor: the engine's type scan reading every node data record in a read snapshot.
void TypeScanOfNodeData(benchmark::State& state) {
    GeneratedBase& b = base(int(state.range(0)));
    unsigned char data[70];
    for (auto _ : state) {
        dt_readbegin(b.raw());
        int read = 0;
        for (int s = dt_firstoftype(10002, b.raw(), -1); s == RDM_OKAY; s = dt_nextoftype(b.raw(), -1)) {
            dt_readrec(data, b.raw(), -1);
            ++read;
        }
        dt_readend(b.raw());
        benchmark::DoNotOptimize(read);
    }
}

// A text that no label holds: every record is scanned and folded.
void SearchEveryNode(benchmark::State& state) {
    GeneratedBase& b = base(int(state.range(0)));
    for (auto _ : state) {
        CDWordArray found;
        LBDMM_Search(b.handle, "no such label", 0, found, 0);
        benchmark::DoNotOptimize(found.GetSize());
    }
}

// A code-list filter over the base, every tenth code listed.
void Filter(benchmark::State& state, int32_t (*filter)(int32_t, const char*)) {
    GeneratedBase& b = base(int(state.range(0)));
    const std::string list = b.codeList();
    for (auto _ : state) benchmark::DoNotOptimize(filter(b.handle, list.c_str()));
    state.counters["per node ns"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ShowOnlyCodes(benchmark::State& state) { Filter(state, LBDMM_ShowOnlyCodes); }
void HideCodes(benchmark::State& state) { Filter(state, LBDMM_HideCodes); }

} // namespace

BENCHMARK(TypeScanOfNodeData)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchEveryNode)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowOnlyCodes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(HideCodes)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
