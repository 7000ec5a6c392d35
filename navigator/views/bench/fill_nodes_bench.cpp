// The main view's node list against its floor: CMainView::FillNodes of a PRODUCT level of a
// generated base (n model nodes under the entry node), plain and detailed, beside the bare
// handle-interface calls it rests on (the entry node, its children, each child's node
// record) in the same run; n from 500 to 20,000. Run with --benchmark_repetitions=7
// --benchmark_enable_random_interleaving=true for paired medians.
#include "cnavi/configur.h"
#include "cnavi/list_mm_hier.h"
#include "cnavi/mm_base.h"
#include "cnavi/program_start.h"
#include "generated_base.h"
#include "navdata/lbdmm.h"
#include "pane_host.h"

#include <benchmark/benchmark.h>
#include <busplan/scratch_folder.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

// One market of n generated models, its settings and the four panes in PRODUCT mode with the
// base's root line selected.
struct Level {
    explicit Level(int count) : generated(count)
    {
        std::filesystem::create_directories(folder.file("bases"));
        std::filesystem::create_directory_symlink(generated.folder(), folder.file("bases/AB"));
        std::filesystem::create_directories(folder.file("tmp"));
        const std::string ini = folder.file("CNAVI.INI");
        std::ofstream(ini) << "[BASES]\nCODES=AB\nAB=Market AB\n[PATH]\nBASES=" << folder.file("bases")
                           << "/\nTMP=" << folder.file("tmp") << "/\n";
        settings.SetIniFile(ini.c_str());
        settings.LoadBases();
        settings.SetModeInterface(0xFFFF);
        host = new PaneHost;  // lives for the whole run
        host->settings = &settings;
        host->Create(nullptr, "Panes", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600));
        CreatePanes(*host);
        host->hier->SetMode(2);
    }
    busplan::ScratchFolder folder{"fill_nodes_bench_"};
    GeneratedBase generated;
    CConfigur settings;
    PaneHost* host = nullptr;
};

struct Process {
    Process()
    {
        HINSTANCE resources = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(resources);
        AfxSetResourceHandle(resources);
    }
    CWinApp app{"Navigateur"};
};

Level& level(int count)
{
    static Process* process = new Process;
    static std::map<int, Level*> made;
    (void)process;
    Level*& found = made[count];
    if (found == nullptr) found = new Level(count);
    return *found;
}

void FillNodes(benchmark::State& state)
{
    Level& l = level(int(state.range(0)));
    if (l.host->hier->GetDetailFlag() != BOOL(state.range(1))) l.host->hier->OnToggleDetail();
    for (auto _ : state) {
        l.host->main->FillNodes();
        benchmark::DoNotOptimize(l.host->main->GetNodeList());
    }
    state.counters["nodes"] = double(l.host->main->GetNodeList() != nullptr ? l.host->main->GetNodeList()->GetSize() : 0);
}

void BareCallsFloor(benchmark::State& state)
{
    Level& l = level(int(state.range(0)));
    const int32_t handle = static_cast<CMMBase*>(l.settings.GetBases()->GetAt(0))->GetHandle();
    for (auto _ : state) {
        CDWordArray children;
        LBDMM_GetChildren(handle, LBDMM_GetEntryNode(handle, 102), int16_t(state.range(1)), children);
        for (INT_PTR i = 0; i < children.GetSize(); ++i) {
            CMMNodeInfo info;
            LBDMM_GetNodeInfo(handle, int32_t(children[i]), info);
            benchmark::DoNotOptimize(info.nodeNumber);
        }
    }
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int detailed : {0, 1})
        for (int n : {500, 2000, 20000}) b->Args({n, detailed});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(FillNodes)->Apply(Sizes);
BENCHMARK(BareCallsFloor)->Apply(Sizes);

} // namespace
