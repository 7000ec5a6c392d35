// A standard-table request of a session (SetTbStdReq, then GetAttrTbStdReqResult for one
// entry point) on a generated table of 100,000 rows, beside the same query, result and
// entry built directly on the standard-table classes (the floor), in the same run.
#include "cnavi/session.h"

#include <busplan/scratch_folder.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int kRows = 100000;
const char* const kAttributes[] = {"GST_ENTR", "TYPE", "INPUTS", "OUTPUTS", "CURRENT"};

struct Fixture {
    busplan::ScratchFolder scratch{"cnavi_std_bench_"};
    std::string table, settings;
    Fixture()
    {
        table = (scratch.path() / "big.txt").string();
        settings = (scratch.path() / "bench.ini").string();
        std::ofstream out(table, std::ios::binary);
        out << "GST_ENTR\tTYPE\tINPUTS\tOUTPUTS\tCURRENT\n";
        const char* const types[] = {"DIGITAL", "ANALOGUE", "RULE", "POWER"};
        for (int row = 0; row < kRows; ++row)
            out << "E" << row % 5000 << '\t' << types[row % 4] << '\t' << (row % 3) * 4 << '\t' << (row % 5) * 2 << '\t'
                << 10 + row % 97 << ".5\n";
        std::ofstream(settings) << "[BIG]\nPATH=" << table
                                << "\nNB_ATTR=5\nATTR1=GST_ENTR\nATTR2=TYPE\nATTR3=INPUTS\nATTR4=OUTPUTS\nATTR5=CURRENT\n"
                                   "[TYPE]\nSTANDARD=TYPE\n[INPUTS]\nSTANDARD=INPUTS\n[OUTPUTS]\nSTANDARD=OUTPUTS\n"
                                   "[CURRENT]\nSTANDARD=CURRENT\n";
        // The index is built once, before any timing.
        CCatStd warm;
        warm.Open(table.c_str());
        warm.BuildIndex();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

CnaviCriterion digitalSlaves()
{
    CnaviCriterion c = {};
    std::snprintf(c.name, sizeof c.name, "TYPE");
    std::snprintf(c.value, sizeof c.value, "DIGITAL");
    return c;
}

void BM_SessionRequestAndEntry(benchmark::State& state)
{
    Fixture& f = fixture();
    CSession session(1);
    session.GetSettings().SetIniFile(f.settings.c_str());
    CReqTbStd* handle = nullptr;
    session.OpenReqTbStd(&handle);
    const CnaviCriterion criterion = digitalSlaves();
    StdEntryRecord entries[64];
    for (auto _ : state) {
        session.SetTbStdReq(handle, "BIG", 1, &criterion);
        WORD count = 0;
        session.GetAttrTbStdReqResult(handle, "E1234", 64, &count, entries);
        benchmark::DoNotOptimize(count);
    }
    session.CloseReqTbStd(handle);
}

// The floor: the table, the query and its criterion, the result of the same attributes and
// the entry point's entries, made on the standard-table classes without the settings.
void BM_DirectRequestAndEntry(benchmark::State& state)
{
    Fixture& f = fixture();
    CReqTbStd request;
    request.m_strSettingsFile = f.settings.c_str();
    CStringArray names;
    for (const char* name : kAttributes) names.Add(name);
    for (auto _ : state) {
        request.m_strEntryPoint.Empty();
        request.m_table.Open(f.table.c_str());
        while (request.m_query.GetCriterionCount() > 0) request.m_query.RemoveCriterion(0);
        request.m_query.AddCriterion("TYPE", STD_OP_EQUAL, "DIGITAL");
        auto* result = new CResultStd(&request.m_query);
        result->SelectAttributes(names);
        result->Execute();
        request.SetResult(result);
        request.LookupEntry("E1234");
        benchmark::DoNotOptimize(request.GetEntryCount());
    }
}

BENCHMARK(BM_SessionRequestAndEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectRequestAndEntry)->Unit(benchmark::kMillisecond);

} // namespace
