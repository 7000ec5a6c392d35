// The cross-reference table beside its floor, in the same run: 200,000 lines in four files
// loaded into sorted, indexed chunks, beside reading the same files into string arrays and
// sorting them; prefix searches that stop in the first lines of each chunk beside one that
// scans every line.
#include "cnavi/cross_ref.h"
#include "cnavi/nav_utils.h"

#include <busplan/scratch_folder.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFiles = 4;
constexpr int kLinesPerFile = 50000;

// Four files of lines "R<n>\tR<n>\tdescription", in a shuffled order.
const CStringArray& crossRefFiles()
{
    static busplan::ScratchFolder folder("cnavi_crossref_bench_");
    static CStringArray* paths = [] {
        auto* made = new CStringArray;
        unsigned seed = 12345;
        for (int f = 0; f < kFiles; ++f) {
            const std::string path = (folder.path() / ("cross" + std::to_string(f) + ".txt")).string();
            std::FILE* out = std::fopen(path.c_str(), "wb");
            for (int i = 0; i < kLinesPerFile; ++i) {
                seed = seed * 1103515245u + 12345u;
                const unsigned n = (seed >> 8) % 1000000u;
                std::fprintf(out, "R%06u\tR%06u\tReplacement part for the competitor's article %d\r\n", n, n, i);
            }
            std::fclose(out);
            made->Add(path.c_str());
        }
        return made;
    }();
    return *paths;
}

void BM_CrossRefLoadFiles(benchmark::State& state)
{
    const CStringArray& paths = crossRefFiles();
    for (auto _ : state) {
        CCrossRef table;
        benchmark::DoNotOptimize(table.LoadFiles(paths));
    }
    state.SetItemsProcessed(state.iterations() * kFiles * kLinesPerFile);
}
BENCHMARK(BM_CrossRefLoadFiles)->Unit(benchmark::kMillisecond);

// The floor: the same lines read into the class library's string arrays and sorted.
void BM_ReadAndSortStringArrays(benchmark::State& state)
{
    const CStringArray& paths = crossRefFiles();
    for (auto _ : state) {
        std::vector<CStringArray*> arrays;
        for (int f = 0; f < paths.GetSize(); ++f) {
            CStdioFile file(paths[f], CFile::modeRead | CFile::typeText);
            auto* lines = new CStringArray;
            CString line;
            while (file.ReadString(line)) lines->Add(line);
            cnavi::SortStringArray(*lines);
            arrays.push_back(lines);
        }
        benchmark::DoNotOptimize(arrays.data());
        for (CStringArray* lines : arrays) delete lines;
    }
    state.SetItemsProcessed(state.iterations() * kFiles * kLinesPerFile);
}
BENCHMARK(BM_ReadAndSortStringArrays)->Unit(benchmark::kMillisecond);

const CCrossRef& loadedTable()
{
    static CCrossRef* table = [] {
        auto* made = new CCrossRef;
        made->LoadFiles(crossRefFiles());
        return made;
    }();
    return *table;
}

// "R0000" sorts first: each chunk's scan stops a few lines in.
void BM_FindByPrefixStoppingEarly(benchmark::State& state)
{
    const CCrossRef& table = loadedTable();
    CStringArray found;
    for (auto _ : state) benchmark::DoNotOptimize(table.FindByPrefix("R0000", found));
}
BENCHMARK(BM_FindByPrefixStoppingEarly)->Unit(benchmark::kMicrosecond);

// "S" sorts after every key: every line of every chunk is looked at.
void BM_FindByPrefixScanningAll(benchmark::State& state)
{
    const CCrossRef& table = loadedTable();
    CStringArray found;
    for (auto _ : state) benchmark::DoNotOptimize(table.FindByPrefix("S", found));
}
BENCHMARK(BM_FindByPrefixScanningAll)->Unit(benchmark::kMicrosecond);

} // namespace
