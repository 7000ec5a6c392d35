// Standard tables: a key block built over generated rows beside sorting the same keys in
// memory and writing them once (the floor), and an equality search at two sizes.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "busplan/scratch_folder.h"
#include "navdata/std_key_index.h"
#include "navdata/std_table.h"

namespace {

busplan::ScratchFolder& scratch()
{
    static busplan::ScratchFolder folder("std_table_bench_");
    return folder;
}

int keyOf(int row, int rows) { return int((int64_t(row) * 7919) % rows); }

// A table of one integer column whose row index is built (types known, no key block).
std::string makeTable(int rows)
{
    const std::string path = scratch().file("t" + std::to_string(rows) + ".tab");
    std::ofstream out(path, std::ios::binary);
    out << "N\n";
    for (int r = 0; r < rows; ++r) out << keyOf(r, rows) << "\n";
    out.close();
    CCatStd table(path.c_str());
    table.GetRowCount();
    return path;
}

void KeyBlockBuild(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const std::string path = makeTable(rows);
    const std::string index = path.substr(0, path.size() - 3) + "SDX";
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(index.c_str());
        auto table = std::make_unique<CCatStd>(path.c_str());
        table->GetRowCount();
        state.ResumeTiming();
        table->SetAttrFlags(0, STD_ATTR_KEYED);
        if (!table->BuildIndex()) state.SkipWithError("no key block");
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

// The floor: the keys read from the same file, sorted with their rows in memory, and
// written once.
void SortInMemoryAndWrite(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const std::string path = makeTable(rows);
    const std::string out = scratch().file("floor.bin");
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::getline(in, line);
        std::vector<std::pair<int32_t, uint32_t>> entries;
        for (uint32_t r = 0; std::getline(in, line); ++r) entries.emplace_back(std::stoi(line), r);
        std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<uint8_t> bytes(entries.size() * 8);
        for (size_t i = 0; i < entries.size(); ++i) {
            for (int b = 0; b < 4; ++b) bytes[i * 8 + b] = uint8_t(entries[i].second >> (8 * b));
            for (int b = 0; b < 4; ++b) bytes[i * 8 + 4 + b] = uint8_t(uint32_t(entries[i].first) >> (8 * b));
        }
        std::ofstream(out, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
}

void EqualitySearch(benchmark::State& state)
{
    const int rows = int(state.range(0));
    CCatStd table(makeTable(rows).c_str());
    table.SetAttrFlags(0, STD_ATTR_KEYED);
    table.BuildIndex();
    CKeyIndexStd* index = table.GetKeyIndex(0);
    int32_t key = 0;
    for (auto _ : state) {
        key = (key + 7) % rows;
        benchmark::DoNotOptimize(index->FindNext(&key, STD_OP_EQUAL, TRUE));
    }
}

} // namespace

BENCHMARK(KeyBlockBuild)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortInMemoryAndWrite)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(EqualitySearch)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
