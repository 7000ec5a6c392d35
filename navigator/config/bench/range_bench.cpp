// The range parser over 100,000 value texts beside its floor: strtod over the same numbers
// (the texts' numbers written alone, one or two per text as the range holds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cnavi/config/numeric_range.h"

namespace {

constexpr int kTexts = 100000;

struct Corpus {
    std::vector<std::string> ranges;   // "Sn <= 4.25", "2.5 < Sn <= 4.25", "3.75"
    std::vector<std::string> numbers;  // the same numbers, alone
};

const Corpus& corpus() {
    static const Corpus c = [] {
        Corpus made;
        char low[32], high[32];
        for (int i = 0; i < kTexts; ++i) {
            std::snprintf(low, sizeof low, "%d.%02d", i % 997, i % 100);
            std::snprintf(high, sizeof high, "%d.%02d", i % 997 + 5, (i * 7) % 100);
            switch (i % 3) {
            case 0:
                made.ranges.push_back(std::string("Sn <= ") + high);
                made.numbers.push_back(high);
                break;
            case 1:
                made.ranges.push_back(std::string(low) + " < Sn <= " + high);
                made.numbers.push_back(low);
                made.numbers.push_back(high);
                break;
            default:
                made.ranges.push_back(low);
                made.numbers.push_back(low);
            }
        }
        return made;
    }();
    return c;
}

void ParseRangeTexts(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : c.ranges) {
            cnavi::Interval r;
            if (cnavi::ParseRange(text.c_str(), r)) sum += r.high;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}

void StrtodFloor(benchmark::State& state) {
    const Corpus& c = corpus();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& text : c.numbers) sum += std::strtod(text.c_str(), nullptr);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kTexts);
}

} // namespace

BENCHMARK(ParseRangeTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(StrtodFloor)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
