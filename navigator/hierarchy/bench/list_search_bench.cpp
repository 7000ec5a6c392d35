// The search tree against its floor: CListSearch::Search over two generated bases of 50,000
// model nodes, 5,000 of each (every tenth) carrying the searched word, beside the same
// LBDMM_Search calls followed by reading each hit's node record. Run with
// --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true for paired medians.
#include "cnavi/configur.h"
#include "cnavi/list_search.h"
#include "cnavi/mm_base.h"
#include "cnavi/program_start.h"
#include "generated_base.h"
#include "navdata/lbdmm.h"

#include <benchmark/benchmark.h>
#include <busplan/scratch_folder.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kNodes = 50000;
constexpr const char* kWord = "target";

// Two markets' generated bases, named in a settings file and opened by it, and a parent window.
struct Markets {
    Markets()
    {
        std::filesystem::create_directories(folder.file("bases"));
        const auto label = [](int i) { return std::string(i % 10 == 0 ? "Target model " : "Plain model ") + std::to_string(i); };
        for (const char* code : {"AB", "CD"}) {
            generated.push_back(std::make_unique<GeneratedBase>(kNodes, label));
            std::filesystem::create_directory_symlink(generated.back()->folder(), folder.file(std::string("bases/") + code));
        }
        const std::string ini = folder.file("CNAVI.INI");
        std::ofstream(ini) << "[BASES]\nCODES=AB,CD\nAB=Market AB\nCD=Market CD\n[PATH]\nBASES=" << folder.file("bases")
                           << "/\n";
        settings.SetIniFile(ini.c_str());
        settings.LoadBases();
        cnavi::SetNavigatorResources(::LoadLibrary(NAVRES32_LIBRARY));
        parent.CreateEx(0, nullptr, "Vue", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0);
    }
    busplan::ScratchFolder folder{"search_bench_"};
    std::vector<std::unique_ptr<GeneratedBase>> generated;
    CWinApp app{"Navigateur"};
    CConfigur settings;
    CWnd parent;
};

Markets& markets()
{
    static Markets* made = new Markets;
    return *made;
}

void SearchTree(benchmark::State& state)
{
    Markets& m = markets();
    CListSearch tree;
    tree.Create(&m.settings, CRect(0, 0, 300, 400), &m.parent, 1100);
    for (auto _ : state) benchmark::DoNotOptimize(tree.Search(kWord));
    state.counters["hits"] = double(tree.GetHitCount(0) + tree.GetHitCount(1));
    tree.DestroyWindow();
}

void SearchFloor(benchmark::State& state)
{
    Markets& m = markets();
    size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (int b = 0; b < m.settings.GetBaseCount(); ++b) {
            const int32_t handle = static_cast<CMMBase*>(m.settings.GetBases()->GetAt(b))->GetHandle();
            CDWordArray nodes;
            LBDMM_SearchText(handle, kWord, 0, nodes, 1);
            for (int i = 0; i < nodes.GetSize(); ++i) {
                CMMNodeInfo info;
                LBDMM_GetNodeInfo(handle, int32_t(nodes[i]), info);
                benchmark::DoNotOptimize(info.nodeType);
            }
            hits += size_t(nodes.GetSize());
        }
    }
    state.counters["hits"] = double(hits);
}

BENCHMARK(SearchTree)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchFloor)->Unit(benchmark::kMillisecond);

} // namespace
