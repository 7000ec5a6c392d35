// Composing the RTF report of 100 and of 1,000 results, each with a node (label, description),
// a line of references and five characteristics, in groups of ten and alone: the time per
// result should stay the same as the report grows (complexity fitted as O(N)).
#include <benchmark/benchmark.h>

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

void ComposeReport(benchmark::State& state)
{
    cnavi::CTer::InitLanguage("eng");
    const int count = int(state.range(0));
    CListResult results;
    FakeReportSources sources;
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
    CResultData groupData;
    groupData.SetArrays(numbers, designations, &quantities);
    cnavi::ReportInput input;
    input.results = &results;
    input.groupData = &groupData;
    for (auto _ : state) {
        cnavi::CReportEditor visible, work;
        visible.Create(0x5080048D, CRect(0, 0, 600, 400), &parent(), 159);
        work.Create(0x40000481, CRect(0, 0, 0, 0), &parent(), 160);
        benchmark::DoNotOptimize(cnavi::ComposeReport(input, visible, work, sources));
    }
    state.SetComplexityN(count);
}

BENCHMARK(ComposeReport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
BENCHMARK_MAIN();
