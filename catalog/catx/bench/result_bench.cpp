// Speed of the repeat of a module result: the model session's entries converted into the
// caller's lists, at results of growing size (the stand-in of the model logic holds n
// models, each with four characteristics, two accessories, a part model and a variable).
#include "catx/catx_app.h"
#include "catx/catx_results.h"
#include "model_logic_fake.h"
#include "sample_catalogues.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "busplan/scratch_folder.h"

namespace {

struct Scratch {
    Scratch() { setenv("BUSPLAN_WINDIR", path.c_str(), 1); }
    busplan::ScratchFolder folder{"catxresult_"};
    std::string path = folder.path().string();
};

bool openTask()
{
    static Scratch scratch;
    static const bool opened = [] {
        const std::string root = scratch.path;
        const blobexsamples::SampleSources sources{BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA};
        std::string error;
        if (!blobexsamples::buildSampleCatalogues(sources, root, error)) return false;
        std::ofstream(root + "/res.txt") << "[CATX]\n";
        std::ofstream(root + "/CATX.INI") << "[BENCH]\nPATH=" << root << "\nRESSOURCE=res.txt\n";
        return CATX_CtrlOpenTask("BENCH") == 0 && CATX_CtrlActivDbms(1000) == 0 &&
               CATX_CatConnectInt(NULL, 1140, "", 102, (root + "/asi").c_str(), 1120, 0) == 0;
    }();
    return opened;
}

void BM_RepeatModRes(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    catx_test::FakeModelLogic logic;
    const int n = int(state.range(0));
    for (int m = 0; m < n; ++m) {
        const std::string position = std::to_string(m + 1);
        logic.addModel(position.c_str(), 1, WORD(m + 1), "Model");
        for (WORD c = 1; c <= 4; ++c) logic.addCaract(position.c_str(), c, c, "Characteristic", "Value");
        logic.addAcc(position.c_str(), 'A', 1);
        logic.addAcc(position.c_str(), 'B', 3);
        logic.addRef(position.c_str(), "ZD-4I", "Digital slave");
        logic.addGlobal(WORD(m + 1), 1, 2, 0, 9, "Variable");
    }
    short capacities[CATX_MAKER_LISTS] = {}, out[CATX_MAKER_LISTS] = {};
    CatxModelBlock block{};
    if (CATX_CstrGetModResFromModId(NULL, "ASI", 2, "", capacities, out, &block, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr) != 300)
        return state.SkipWithError("no result");
    std::copy(out, out + CATX_MAKER_LISTS, capacities);
    std::vector<CatxVarCalcEntry> varCalc(static_cast<size_t>(out[1]));
    std::vector<CatxModelEntry> models(static_cast<size_t>(out[2]));
    std::vector<CatxCaractEntry> caracts(static_cast<size_t>(out[3]));
    std::vector<CatxAccEntry> accs(static_cast<size_t>(out[4]));
    std::vector<CatxRefEntry> refs(static_cast<size_t>(out[5]));
    for (auto _ : state)
        benchmark::DoNotOptimize(CATX_CstrRepeatModRes("", capacities, out, &block, nullptr, varCalc.data(),
                                                       models.data(), caracts.data(), accs.data(), refs.data(),
                                                       nullptr));
    state.SetComplexityN(n);
    // The task ends the session while the stand-in still answers.
    catxApp()->GetTask(0)->FreeModelWork();
}
BENCHMARK(BM_RepeatModRes)->RangeMultiplier(4)->Range(16, 4096)->Complexity(benchmark::oN);

} // namespace
