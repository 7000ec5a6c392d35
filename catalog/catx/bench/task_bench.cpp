// Speed of the task's exports against the layer beneath, in the same run: the catalogue
// inquiry against walking the same catalogue list, the standard family's attributes
// against the database layer's query and its reader, and one article datum against the
// article database called directly.
#include "catx/catx_app.h"
#include "catx/catx_exports.h"
#include "catx/res_bloc_std.h"
#include "sample_catalogues.h"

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

// A folder of the run's own: the Windows folder of the run and the sample installation.
struct Scratch {
    Scratch() { setenv("BUSPLAN_WINDIR", path.c_str(), 1); }
    busplan::ScratchFolder folder{"catxbench_"}; // lower case, as the catalogue list keeps folders
    std::string path = folder.path().string();
};
const Scratch& scratch()
{
    static const Scratch folder;
    return folder;
}

void put16(std::vector<uint8_t>& b, size_t at, uint16_t v) { b[at] = uint8_t(v), b[at + 1] = uint8_t(v >> 8); }
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// A catalogue list of `catalogues` maker catalogues of `chapters` chapters each.
std::vector<uint8_t> catalogueList(int catalogues, int chapters)
{
    const size_t header = 44, catalogueEntry = 32, chapterEntry = 26;
    const size_t chaptersAt = header + catalogues * catalogueEntry;
    const size_t poolAt = chaptersAt + size_t(catalogues) * chapters * chapterEntry;
    std::vector<uint8_t> b(poolAt + 1, 0);
    auto text = [&](const std::string& t) {
        const size_t at = b.size();
        b.insert(b.end(), t.begin(), t.end());
        b.push_back(0);
        return uint32_t(at);
    };
    put16(b, 0, 2000), put16(b, 2, 100);
    put16(b, 4, uint16_t(catalogues));
    put16(b, 10, uint16_t(catalogues * chapters));
    for (int l = 1; l < 6; ++l) put32(b, 20 + 4 * (l - 1), uint32_t(l == 3 ? chaptersAt : poolAt));
    put32(b, 40, uint32_t(poolAt));
    for (int c = 0; c < catalogues; ++c) {
        const size_t e = header + c * catalogueEntry;
        const std::string code = "K" + std::to_string(c);
        memcpy(&b[e], code.c_str(), code.size());
        put32(b, e + 4, text("Catalogue " + code));
        put32(b, e + 8, text("/catalogues/" + code));
        put16(b, e + 24, 1);
        put16(b, e + 26, 1), put16(b, e + 28, 2), put16(b, e + 30, 3);
        for (int h = 0; h < chapters; ++h) {
            const size_t x = chaptersAt + (size_t(c) * chapters + h) * chapterEntry;
            const std::string chapter = "H" + std::to_string(c * chapters + h);
            memcpy(&b[x], code.c_str(), code.size());
            memcpy(&b[x + 4], chapter.c_str(), chapter.size());
            put32(b, x + 8, text("Chapter " + chapter));
            put32(b, x + 12, text("/catalogues/" + code + "/" + chapter));
            put16(b, x + 18, 1);
        }
    }
    put32(b, 16, uint32_t(b.size() - poolAt));
    return b;
}

// The task over the sample installation with the maker and standard catalogues connected.
bool openTask()
{
    static const bool opened = [] {
        const std::string root = scratch().path;
        std::string error;
        if (!blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA}, root,
                                                  error))
            return false;
        std::ofstream(root + "/res.txt") << "[CATX]\n";
        std::ofstream(root + "/CATX.INI") << "[BENCH]\nPATH=" << root << "\nRESSOURCE=res.txt\n";
        return CATX_CtrlOpenTask("BENCH") == 0 && CATX_CtrlActivDbms(1000) == 0 &&
               CATX_CatConnectInt(NULL, 1140, "", 102, (root + "/asi").c_str(), 1120, 0) == 0 &&
               CATX_CatConnectInt(NULL, 1140, "", 202, (root + "/norm").c_str(), 1120, 0) == 0;
    }();
    return opened;
}

void BM_CatInqCatalog(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    std::vector<uint8_t> block = catalogueList(20, 10);
    CAdminTask* task = catxApp()->GetTask(0);
    task->ViewCatBloc(block.data(), DWORD(block.size()));
    std::vector<CatxCatalogueRecord> records(220);
    for (auto _ : state) {
        WORD count = 0;
        benchmark::DoNotOptimize(CATX_CatInqCatalog(220, &count, records.data()));
    }
    task->FreeCatBloc();
}

// The same catalogues and chapters read from the same list with the reader alone.
void BM_WalkCatalogueList(benchmark::State& state)
{
    std::vector<uint8_t> block = catalogueList(20, 10);
    CResBlocCat list(block.data(), DWORD(block.size()));
    for (auto _ : state) {
        CStringArray codes, names;
        list.GetCatList(codes, names);
        for (INT_PTR i = 0; i < codes.GetSize(); ++i) {
            CString name, path;
            BOOL visible, addOn, flag;
            WORD d3, d2, d1;
            list.GetCatInfo(codes[i], name, path, visible, d3, d2, d1, addOn, flag);
            CStringArray chapters, chapterNames;
            list.GetChapList(codes[i], chapters, chapterNames);
            for (INT_PTR h = 0; h < chapters.GetSize(); ++h)
                list.GetChapInfo(codes[i], chapters[h], name, path, visible, d3, d2, d1, flag);
        }
        benchmark::DoNotOptimize(codes.GetSize());
    }
}

void BM_StdInqFamAttr(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    CatxStdAttributeRecord records[16];
    for (auto _ : state) {
        short count = 0;
        benchmark::DoNotOptimize(CATX_StdInqFamAttr("NRM", "SLAVE", 16, &count, records));
    }
}

void BM_StdGetFamInfoAndReader(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    const DWORD session = catxApp()->GetTask(0)->GetDbaSession();
    for (auto _ : state) {
        CResBlocStdFamInfo block;
        BLBX_StdGetFamInfo(session, "NRM", "SLAVE", BLBX_ALLOCATE, block.GetResultSizePtr(), block.GetResultPtr());
        CStringArray codes, labels, units, thirds;
        CWordArray kinds, words, types;
        benchmark::DoNotOptimize(block.GetAttrs(codes, kinds, words, types, labels, units, thirds));
    }
}

void BM_ArtGetRefOneData(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    char text[64];
    for (auto _ : state) benchmark::DoNotOptimize(CATX_ArtGetRefOneData("ASI", "ART", "ASI", "ZD-4I", 15, text));
}

void BM_PrdxGetRefOneData(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    char text[64];
    if (CATX_ArtGetRefOneData("ASI", "ART", "ASI", "ZD-4I", 15, text) != 0) return state.SkipWithError("no base");
    const LONG number = LONG(catxApp()->GetTask(0)->GetProcessKey());
    for (auto _ : state) benchmark::DoNotOptimize(PRDXCATX_GetRefOneData(number, "ASI", "ZD-4I", 15, text));
}

BENCHMARK(BM_CatInqCatalog)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkCatalogueList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StdInqFamAttr)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StdGetFamInfoAndReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArtGetRefOneData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrdxGetRefOneData)->Unit(benchmark::kMicrosecond);

} // namespace
