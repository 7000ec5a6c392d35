// Speed of the maker-catalogue and additional-catalogue exports against the layers
// beneath, in the same run: the combinations of the generated model of 16
// characteristics and 5,000 combinations with two fixed values against the database
// layer's query and the same walk over its reader; the children of a level in a
// hierarchy of 2,000 nodes against the layer's hierarchy query and the reader's
// children; the part numbers of a directory of the additional catalogue against the
// additional catalogue called directly.
#include "catx/catx_additional.h"
#include "catx/catx_app.h"
#include "catx/catx_maker.h"
#include "sample_catalogues.h"
#include "sample_maker_hierarchy.h"
#include "sample_models.h"

#include <blobex/blobex.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include "busplan/scratch_folder.h"

namespace {

// A folder of the run's own (lower case: the catalogue list keeps folders lower-cased):
// the Windows folder of the run and the sample installation.
struct Scratch {
    Scratch() { setenv("BUSPLAN_WINDIR", path.c_str(), 1); }
    busplan::ScratchFolder folder{"catxmaker_"}; // lower case, as the catalogue list keeps folders
    std::string path = folder.path().string();
};
const Scratch& scratch()
{
    static const Scratch folder;
    return folder;
}

constexpr int levels = 40, modelsPerLevel = 49;

// The sample installation, a catalogue BIG whose hierarchy has 40 levels of 49 model nodes
// (2,000 nodes), and the additional catalogue open for reading.
bool openTask()
{
    static const bool opened = [] {
        const std::string root = scratch().path;
        const blobexsamples::SampleSources sources{BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA};
        std::string error;
        if (!blobexsamples::buildSampleCatalogues(sources, root, error) ||
            !blobexsamples::buildGeneratedCatalogue(sources, root + "/big", "BIG", 10, 10, error))
            return false;
        {
            std::ofstream hierarchy(root + "/big.txt");
            int node = 0;
            for (int l = 0; l < levels; ++l) {
                const int level = ++node;
                hierarchy << "HIER|" << level << "|0|0|L" << l << "|LV|0|\n";
                for (int m = 0; m < modelsPerLevel; ++m)
                    hierarchy << "HIER|" << ++node << "|" << level << "|" << (m % 10 + 1) << "|Model " << m << "|M|0|\n";
            }
        }
        if (!blobexsamples::writeMakerHierarchy(root + "/big/QBRC", root + "/big.txt", error)) return false;
        std::ofstream(root + "/res.txt") << "[CATX]\n";
        std::ofstream(root + "/CATX.INI") << "[BENCH]\nPATH=" << root << "\nRESSOURCE=res.txt\n";
        if (CATX_CtrlOpenTask("BENCH") != 0 || CATX_CtrlActivDbms(1000) != 0) return false;
        for (const auto& [type, folder] : {std::pair<WORD, const char*>{102, "/asi"}, {102, "/big"}, {101, "/useradd"}})
            if (CATX_CatConnectInt(NULL, 1140, "", type, (root + folder).c_str(), 1120, 0) != 0) return false;
        CStringArray codes, names;
        catxApp()->GetTask(0)->GetCatList()->GetAddList(codes, names);
        return codes.GetSize() == 1 && CATXADD_OpenActivCat(codes[0], 1560) == 0;
    }();
    return opened;
}

DWORD session() { return catxApp()->GetTask(0)->GetDbaSession(); }

void BM_InqModCombi(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    std::vector<CatxSelectionRecord> selections(16);
    selections[0].id = 101, selections[0].value = 1;
    selections[1].id = 102, selections[1].value = 2;
    std::vector<CatxCombiRecord> combis(400);
    for (auto _ : state) {
        WORD caracts = 0, count = 0;
        benchmark::DoNotOptimize(CATX_CstrInqModCombi("ASI", 100, 2, 16, &caracts, selections.data(), 400, &count,
                                                      combis.data()));
    }
}

// The layer's query and the same walk over its reader: characteristics, combinations,
// the two fixed values matched.
void BM_AcmbyBlocAndWalk(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    for (auto _ : state) {
        CResBlocMod model;
        BLBX_CstrGetAcmbyBloc(session(), "ASI", "", 0, "", 100, 2, 2, 1409, BLBX_ALLOCATE, model.GetResultSizePtr(),
                              model.GetResultPtr());
        CWordArray ids, kinds, displays, fourth, types, words14;
        CDWordArray defaults, flags;
        CStringArray names;
        model.GetCaracts(ids, kinds, displays, fourth, types, words14, defaults, flags, names);
        std::vector<CombiRecord> all(size_t(model.GetCombiCount()));
        model.GetCombis(int(all.size()), all.data());
        int matches = 0;
        for (const CombiRecord& c : all) matches += c.values[0] == 1 && c.values[1] == 2;
        benchmark::DoNotOptimize(matches);
    }
}

void BM_InqHierCatMod(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    std::vector<CatxLevelModelRecord> records(modelsPerLevel);
    const char separator = '@';
    for (auto _ : state) {
        WORD kind = 0, count = 0;
        benchmark::DoNotOptimize(
            CATX_CstrInqHierCatMod("BIG", 1250, "L20", &separator, modelsPerLevel, &kind, &count, records.data()));
    }
}

void BM_GetHierAndChildren(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    for (auto _ : state) {
        CResBlocHier hier;
        BLBX_CstrGetHier(session(), "BIG", "", BLBX_ALLOCATE, hier.GetResultSizePtr(), hier.GetResultPtr());
        WORD kind = 0;
        CWordArray numbers, flags;
        CStringArray names, designations, codes;
        hier.GetChildren(kind, numbers, flags, names, designations, codes, 0);
        WORD node = 0;
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            if (names[i] == "L20") node = numbers[i];
        benchmark::DoNotOptimize(hier.GetChildren(kind, numbers, flags, names, designations, codes, node));
    }
}

const XtraLevelName slaves[3] = {{"Field Parts"}, {"Modules"}, {"Slaves"}};

void BM_CatxaddInqRefHier(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    XtraQuantityRules rules[8];
    XtraPartRecord parts[8];
    for (auto _ : state) {
        WORD count = 0;
        benchmark::DoNotOptimize(CATXADD_InqRefHier(3, slaves, 8, &count, rules, parts));
    }
}

void BM_XtraInqRefHier(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    XtraQuantityRules rules[8];
    XtraPartRecord parts[8];
    for (auto _ : state) {
        WORD count = 0;
        benchmark::DoNotOptimize(XTRA_InqRefHier(0, 3, slaves, 8, &count, rules, parts));
    }
}

BENCHMARK(BM_InqModCombi)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AcmbyBlocAndWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InqHierCatMod)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetHierAndChildren)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CatxaddInqRefHier)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XtraInqRefHier)->Unit(benchmark::kMicrosecond);

} // namespace
