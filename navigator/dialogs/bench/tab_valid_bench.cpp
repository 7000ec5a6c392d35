// The validation dialog opened and closed with 1, 10 and 50 result pages: the time should
// grow linearly with the pages.
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/program_start.h"
#include "cnavi/result.h"
#include "cnavi/tab_valid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

CResult* oneResult(int i)
{
    auto* request = new CRequete(FALSE);
    short counts[8] = {0, 0, 0, 0, 0, 1, 0, 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::snprintf(request->GetPartModel(0)->code, 18, "REF%d", i);
    std::strcpy(request->GetPartModel(0)->designation, "Relay");
    request->GetPartModel(0)->type = QREQ_REF_COMMERCIAL;
    auto* result = new CResult;
    result->SetRequest(request);
    return result;
}

void closeWhenIdle(void* dialog) { static_cast<CWnd*>(dialog)->PostMessage(WM_COMMAND, IDCANCEL); }

void BM_TabValidOpen(benchmark::State& state)
{
    static CWinApp app("Bench");
    static HINSTANCE resources = [] {
        HINSTANCE library = ::LoadLibrary(NAVRES32_LIBRARY);
        cnavi::SetNavigatorResources(library);
        return library;
    }();
    (void)resources;
    CConfigur settings;
    CListResult results;
    for (int i = 0; i < state.range(0); ++i) results.Add(oneResult(i));
    for (auto _ : state) {
        cnavi::CTabValid dialog(&settings, &results, nullptr, TRUE, nullptr, nullptr, nullptr);
        win32SetIdleHook(closeWhenIdle, &dialog);
        benchmark::DoNotOptimize(dialog.DoModal());
    }
    win32SetIdleHook(nullptr, nullptr);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TabValidOpen)->Arg(1)->Arg(10)->Arg(50)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
