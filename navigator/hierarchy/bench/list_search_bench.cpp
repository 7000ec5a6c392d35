// The search tree against its floor: CListSearch::Search over two generated bases of 50,000
// model nodes, 5,000 of which (every tenth) carry the searched word, beside the same
// LBDMM_Search calls followed by reading each hit's node record. Run with
// --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true for paired medians.
#include "cnavi/configur.h"
#include "cnavi/list_search.h"
#include "cnavi/mm_base.h"
#include "cnavi/program_start.h"
#include "mm_text_base.h"
#include "navdata/lbdmm.h"

#include <benchmark/benchmark.h>
#include <busplan/scratch_folder.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kNodes = 50000;
constexpr const char* kWord = "target";

// Two markets' bases built from generated text, opened by the settings, and a parent window.
struct Markets {
    Markets()
    {
        std::string codes, names;
        for (const std::string code : {"AB", "CD"}) {
            const std::string text = folder.file(code + ".txt");
            std::ofstream out(text);
            out << "text|0|" << code << "\nentry|101|FUNCTION\nentry|102|PRODUCT\ngroup|G|102|0|Models|1|\n";
            for (int i = 0; i < kNodes; ++i)
                out << "model|M" << i << "|" << 1 + i % 5 << "|G|" << (i % 10 == 0 ? "Target model " : "Plain model ")
                    << i << "|" << code << "|" << i % 65536 << "|1||\n";
            out.close();
            std::string error;
            if (!MMBuildBaseFromText(text, folder.file("bases/" + code), error)) throw std::runtime_error(error);
            codes += (codes.empty() ? "" : ",") + code;
            names += code + "=Market " + code + "\n";
        }
        const std::string ini = folder.file("CNAVI.INI");
        std::ofstream(ini) << "[BASES]\nCODES=" << codes << "\n" << names << "[PATH]\nBASES=" << folder.file("bases")
                           << "/\n";
        settings.SetIniFile(ini.c_str());
        settings.LoadBases();
        cnavi::SetNavigatorResources(::LoadLibrary(NAVRES32_LIBRARY));
        parent.CreateEx(0, nullptr, "Vue", WS_POPUP, CRect(0, 0, 300, 400), nullptr, 0);
    }
    busplan::ScratchFolder folder{"search_bench_"};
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

BENCHMARK_MAIN();
