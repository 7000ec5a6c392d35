// Composing the RTF report of 100 and of 1,000 results, each with a node (label, description),
// a line of references and five characteristics, in groups of ten and alone: the time per
// result should stay the same as the report grows (complexity fitted as O(N)); beside it,
// its floor, the same report's bytes written to a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "busplan/scratch_folder.h"

#include "cnavi/list_result.h"
#include "cnavi/report_editor.h"
#include "cnavi/result_data.h"
#include "report_fake_sources.h"

namespace {

CWnd& parent()
{
    static CWnd* window = [] {
        auto* w = new CWnd; // lives as long as the process
        w->CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0);
        return w;
    }();
    return *window;
}

// The results of a report of `count` results and what the report reads about them.
struct ReportMaterial {
    CListResult results;
    FakeReportSources sources;
    CResultData groupData;
    cnavi::ReportInput input;
    explicit ReportMaterial(int count);
};

ReportMaterial::ReportMaterial(int count)
{
    for (int i = 0; i < count; ++i) {
        CString reference;
        reference.Format("3RK1 %04d-0AA + 3RK9 %04d", i, i);
        auto* result = new CResultReference(2, reference, "AS");
        result->SetModelNumber(short(i));
        // Half the results in groups of ten, the other half alone.
        result->SetGroup(i % 2 == 0 ? short(1 + i / 20) : 0);
        results.Add(result);
        FakeReportSources::Product product;
        product.found = true;
        product.node.label.Format("Motor starter %d", i);
        product.node.description = "Direct starter for asynchronous motors up to 5.5 kW";
        for (const char* name : {"Voltage", "Current", "Protection", "Mounting", "Connection"})
            product.characteristics.emplace_back(name, i % 5 == 0 ? "" : "24 V DC");
        sources.products.push_back(product);
    }
    CStringArray numbers, designations, quantities;
    numbers.Add("3RK1 0000-0AA");
    designations.Add("Group of starters");
    quantities.Add("10");
    groupData.SetArrays(numbers, designations, &quantities);
    input.results = &results;
    input.groupData = &groupData;
}

// The report composed into its two editors; its floor is WriteReportBytes.
void ComposeReport(benchmark::State& state)
{
    cnavi::CTer::InitLanguage("eng");
    const int count = int(state.range(0));
    ReportMaterial material(count);
    for (auto _ : state) {
        cnavi::CReportEditor visible, work;
        visible.Create(0x5080048D, CRect(0, 0, 600, 400), &parent(), 159);
        work.Create(0x40000481, CRect(0, 0, 0, 0), &parent(), 160);
        benchmark::DoNotOptimize(cnavi::ComposeReport(material.input, visible, work, material.sources));
    }
    state.SetComplexityN(count);
}

BENCHMARK(ComposeReport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The floor: the report's bytes (its RTF, taken from one composition) written into a new
// file beside the target and renamed over it, as a save writes them.
void WriteReportBytes(benchmark::State& state)
{
    cnavi::CTer::InitLanguage("eng");
    ReportMaterial material(int(state.range(0)));
    std::string bytes;
    {
        cnavi::CReportEditor visible, work;
        visible.Create(0x5080048D, CRect(0, 0, 600, 400), &parent(), 159);
        work.Create(0x40000481, CRect(0, 0, 0, 0), &parent(), 160);
        cnavi::ComposeReport(material.input, visible, work, material.sources);
        DWORD size = 0;
        HGLOBAL block = visible.GetBuffer(size);
        if (block == nullptr) return state.SkipWithError("no report");
        bytes.assign(static_cast<const char*>(::GlobalLock(block)), size);
        ::GlobalUnlock(block);
        ::GlobalFree(block);
    }
    const busplan::ScratchFolder folder("report_bench");
    const std::string target = folder.file("report.rtf"), aside = target + ".new";
    for (auto _ : state) {
        FILE* out = std::fopen(aside.c_str(), "wb");
        const bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (out == nullptr || std::fclose(out) != 0 || !written || std::rename(aside.c_str(), target.c_str()) != 0)
            return state.SkipWithError("cannot write");
    }
    state.counters["rtf_bytes"] = double(bytes.size());
}

BENCHMARK(WriteReportBytes)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
