// Speed of the engine: a command loop of N alternatives fed 100,000 events against a
// plain loop that reads the same kind and value words and switches on the kind; loading a
// large grammar against reading the same sections with plain archive array reads.
#include "../tests/grammar_bytes.h"
#include "busplan/scratch_folder.h"
#include "dlgwatch/dlgwatch.h"
#include "dlgwatch_testhost/test_host.h"
#include "grammar_compiler/grammar_compiler.h"

#include <afx.h>
#include <afxcoll.h>
#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int kEvents = 100000;

int noMessageBox(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

std::string scratch(const std::string& name)
{
    static const busplan::ScratchFolder folder("dlgwatch_bench_");
    return folder.file(name);
}

std::string commandLoop(int alternatives)
{
    std::string source = "action A(0);\n";
    for (int i = 0; i < alternatives; ++i) source += "input I" + std::to_string(i) + " = " + std::to_string(i + 1) + ";\n";
    source += "start rule loop { * {";
    for (int i = 0; i < alternatives; ++i) source += (i ? " | I" : " I") + std::to_string(i) + " A";
    return source + " } }\n";
}

// Cells the interpreter executes per event of alternative k: k inputs that fail, the one
// that matches, its action, the star and the block.
double cellsPerRun(int alternatives)
{
    double cells = 0;
    for (int k = 0; k < alternatives; ++k) cells += k + 4;
    return cells / alternatives * kEvents;
}

// A host that does nothing but deliver the events and answer the action, so that the
// figures are the engine's.
struct LeanHost {
    std::vector<WORD> events;
    size_t next = 0;
    MonitorStatusRecord record{1, 0, 0};
    long calls = 0;
};
LeanHost lean;

LONG leanEvent(LONG, WORD* pending, WORD* code, void*, MonitorCell)
{
    if (lean.next == lean.events.size()) return 0;
    *code = lean.events[lean.next++];
    *pending = 1;
    return 0;
}
MonitorStatusRecord* leanAction()
{
    ++lean.calls;
    return &lean.record;
}
FARPROC leanResolver(LPCSTR name)
{
    return std::string(name) == "A" ? reinterpret_cast<FARPROC>(&leanAction) : nullptr;
}

void BM_CommandLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    InitDlgwatchDll();
    win32SetMessageBoxHook(noMessageBox);
    const auto r = grammar_compiler::compileText("loop.dg", commandLoop(n));
    grammar_bytes::save(scratch("loop.d32"), r.image);
    lean.events.clear();
    for (int i = 0; i < kEvents; ++i) lean.events.push_back(WORD(i % n + 1));
    BYTE data[16];
    CMoniteur* m = MO_CreerMoniteur(scratch("loop.d32").c_str(), 0, leanEvent, leanResolver, data, 16, nullptr, nullptr, 0);
    for (auto _ : state) {
        lean.next = 0;
        MO_LancerMoniteur(m);
    }
    MO_DetruireMoniteur(m);
    state.counters["ns_per_cell"] =
        benchmark::Counter(cellsPerRun(n) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommandLoop)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The same cells read and switched on by a plain loop.
void BM_PlainLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<uint16_t> kinds{4, 4}, values{'*', '{'};
    for (int i = 0; i < n; ++i) {
        kinds.insert(kinds.end(), {5, 3, 4});
        values.insert(values.end(), {uint16_t(i + 1), 0, uint16_t(i + 1 < n ? '+' : '}')});
    }
    long calls = 0;
    for (auto _ : state) {
        for (int e = 0; e < kEvents; ++e) {
            const uint16_t code = uint16_t(e % n + 1);
            size_t at = 0;
            for (bool done = false; !done && at < kinds.size(); ++at) {
                switch (kinds[at]) {
                case 5:
                    if (values[at] != code) at += 2;
                    break;
                case 3: ++calls, done = true; break;
                case 4: break;
                default: break;
                }
            }
        }
        benchmark::DoNotOptimize(calls);
    }
    state.counters["ns_per_cell"] =
        benchmark::Counter(cellsPerRun(n) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// 32,000 cells, 400 actions, 2,000 constants, 50 tools.
grammar_bytes::Grammar largeGrammar()
{
    using namespace grammar_bytes;
    Grammar g;
    std::vector<Cell> cells;
    while (cells.size() < 31998) {
        cells.push_back(act(uint16_t(cells.size() % 400)));
        cells.push_back(cst(uint16_t(cells.size() % 2000)));
    }
    cells.push_back(p(';'));
    g.rules = {{"start", cells}, {"", {}, 0, 0, true}};
    for (int i = 0; i < 400; ++i) g.actions.push_back({"action" + std::to_string(i), 1});
    for (int i = 0; i < 2000; ++i) {
        g.constantKinds.push_back(uint16_t(i % 2));
        if (i % 2) g.numbers.push_back(i);
        else g.strings.push_back("texte " + std::to_string(i));
    }
    for (int i = 0; i < 50; ++i) {
        Tool t;
        t.kind = 2;
        t.slots = {uint16_t(i), 0xFFFF, 0xFFFF, uint16_t(i + 1), 0xFFFF};
        t.args[0] = {{0, uint16_t(i)}};
        t.args[3] = {{0, uint16_t(i + 1)}};
        t.name = "outil" + std::to_string(i);
        g.tools.push_back(t);
    }
    g.debug = false;
    return g;
}

void BM_LoadGrammar(benchmark::State& state)
{
    InitDlgwatchDll();
    win32SetMessageBoxHook(noMessageBox);
    grammar_bytes::save(scratch("large.d32"), grammar_bytes::write(largeGrammar()));
    dlgwatch_testhost::TestHost host;
    for (int i = 0; i < 400; ++i) host.addNames({{"action" + std::to_string(i), 1}});
    for (auto _ : state) {
        CMoniteur* m = host.createMonitor(scratch("large.d32"));
        MO_DetruireMoniteur(m);
    }
}
BENCHMARK(BM_LoadGrammar)->Unit(benchmark::kMillisecond);

// The same sections read with the class library's array serialisation.
void BM_PlainArchiveRead(benchmark::State& state)
{
    grammar_bytes::save(scratch("large.d32"), grammar_bytes::write(largeGrammar()));
    for (auto _ : state) {
        CFile file(scratch("large.d32").c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        CWordArray kinds, values, counts, starts, params, locals, constantKinds, members, setStarts;
        CDWordArray numbers;
        CStringArray names, strings;
        CString library;
        WORD globals, tools;
        kinds.Serialize(ar);
        values.Serialize(ar);
        ar >> library >> globals;
        names.Serialize(ar);
        counts.Serialize(ar);
        starts.Serialize(ar);
        params.Serialize(ar);
        locals.Serialize(ar);
        numbers.Serialize(ar);
        strings.Serialize(ar);
        constantKinds.Serialize(ar);
        members.Serialize(ar);
        setStarts.Serialize(ar);
        ar >> tools;
        for (WORD t = 0; t < tools; ++t) {
            WORD w;
            for (int i = 0; i < 14; ++i) ar >> w;
        }
        benchmark::DoNotOptimize(kinds.GetSize());
    }
}
BENCHMARK(BM_PlainArchiveRead)->Unit(benchmark::kMillisecond);

} // namespace
