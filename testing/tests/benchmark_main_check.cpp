// A benchmark program of the benchmark main's own, run by its test: each benchmark reports
// how many other benchmarks ran in its process before it (`earlier`), the blocks the heap
// held when it began (`blocks`) and the CPUs it may run on (`cpus`); one benchmark fragments the heap on purpose, one
// family has two sizes and a fit of their growth, one has a name full of the filter's
// special characters, and one dies when asked.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sched.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The benchmarks that ran in this process so far, by name.
std::set<std::string>& ranHere()
{
    static std::set<std::string> names;
    return names;
}

void report(benchmark::State& state, const std::string& name, size_t blocksAtStart)
{
    ranHere().insert(name);
    state.counters["earlier"] = double(ranHere().size() - 1);
    state.counters["blocks"] = double(blocksAtStart);
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    state.counters["cpus"] = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
}

// Leaves the heap fragmented: thousands of blocks kept, every other one freed.
void LeavesTheHeapFragmented(benchmark::State& state)
{
    const size_t blocks = mallinfo2().uordblks;
    static std::vector<std::unique_ptr<char[]>> kept;
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    for (int i = 0; i < 20000; ++i) kept.emplace_back(new char[64 + i % 512]);
    for (size_t i = 0; i < kept.size(); i += 2) kept[i].reset();
    report(state, "LeavesTheHeapFragmented", blocks);
}

void CountsTheHeap(benchmark::State& state)
{
    const size_t blocks = mallinfo2().uordblks;
    for (auto _ : state) benchmark::DoNotOptimize(state.range(0));
    state.SetComplexityN(state.range(0));
    report(state, "CountsTheHeap/" + std::to_string(state.range(0)), blocks);
}

void Dies(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
    if (std::getenv("BENCHMARK_MAIN_CHECK_DIES")) std::abort();
    report(state, "Dies", 0);
}

BENCHMARK(LeavesTheHeapFragmented)->Iterations(1);
BENCHMARK(CountsTheHeap)->Arg(1)->Arg(2)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(Dies)->Iterations(1);

const bool oddName = [] {
    benchmark::RegisterBenchmark("Odd(name).+[1]", CountsTheHeap)->Arg(3)->Iterations(1);
    return true;
}();

} // namespace
