// Resolving action names through the framework's chain (the main frame's own names, the
// drawing documents' names, the monitor's) against a plain loop of exact comparisons over
// the same names, as the engine asks them when it binds a grammar.
#include "framework/main_frame.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

ActionStatus* action() { return GetActionStatus(); }

// A table of n names in the grammars' style, as a drawing-document library registers.
struct Names {
    std::vector<std::string> texts;
    std::vector<NamedFunction> entries;
    NameTable table{};
    explicit Names(size_t n) {
        for (size_t i = 0; i < n; ++i) texts.push_back("Apmin" + std::to_string(i) + "_Doc");
        for (const std::string& t : texts) entries.push_back({t.c_str(), AsNamedFunction<0>(action), 0});
        table = {entries.data(), entries.size()};
    }
};

Names& drawingNames() {
    static Names names(290);
    return names;
}

FARPROC drawingResolver(LPCSTR name) {
    return FindNamedFunction(drawingNames().table, name);
}

// Every name of the chain: the drawing documents' then the monitor's.
std::vector<const char*> allNames() {
    std::vector<const char*> names;
    for (const std::string& t : drawingNames().texts) names.push_back(t.c_str());
    const NameTable& monitor = MonitorFrameNames();
    for (size_t i = 0; i < monitor.count; ++i) names.push_back(monitor.entries[i].name);
    return names;
}

void ThroughTheChain(benchmark::State& state) {
    framework::SetDrawingDocumentResolver(drawingResolver);
    CMainFrame frame;
    std::vector<const char*> names = allNames();
    for (auto _ : state)
        for (const char* name : names) benchmark::DoNotOptimize(frame.GetAction(name));
    state.SetItemsProcessed(int64_t(state.iterations() * names.size()));
    framework::SetDrawingDocumentResolver(nullptr);
}
BENCHMARK(ThroughTheChain);

void PlainLoop(benchmark::State& state) {
    std::vector<const char*> names = allNames();
    std::vector<FARPROC> functions(names.size(), AsNamedFunction<0>(action));
    for (auto _ : state)
        for (const char* name : names) {
            FARPROC found = nullptr;
            for (size_t i = 0; i < names.size(); ++i)
                if (std::strcmp(names[i], name) == 0) {
                    found = functions[i];
                    break;
                }
            benchmark::DoNotOptimize(found);
        }
    state.SetItemsProcessed(int64_t(state.iterations() * names.size()));
}
BENCHMARK(PlainLoop);

} // namespace
