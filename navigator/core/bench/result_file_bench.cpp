// The navigator result file and the list file beside their floors, in the same run: 2,000
// results of 20 part models each saved and loaded as a result file, beside writing and
// reading the same number of bytes through a plain CFile; the same list as a version-2 list
// file; the grid's lines of a result asked again with the same modes, at two sizes.
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"

#include <busplan/scratch_folder.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kResults = 2000;
constexpr int kPartModels = 20;
// The list file's archive gets the result file's buffer size, so the two compare as layouts.
constexpr UINT kArchiveBuffer = 64 * 1024;

busplan::ScratchFolder& folder()
{
    static busplan::ScratchFolder scratch("cnavi_bench_");
    return scratch;
}

std::string file(const char* name) { return (folder().path() / name).string(); }

CResult* resultWith(int partModels, int number)
{
    auto* request = new CRequete;
    short counts[CRequete::kListCount] = {0, 0, 1, 0, 0, short(partModels), 0};
    request->SetCounts(counts);
    request->AllocateLists();
    std::strcpy(request->GetModelBlock()->catCode, "ASI");
    std::strcpy(request->GetModelBlock()->functionalName, "FN");
    std::strcpy(request->GetModel(0)->internalHierarchy, "1");
    std::strcpy(request->GetModel(0)->name, "Model");
    for (int i = 0; i < partModels; ++i) {
        CatxRefEntry* part = request->GetPartModel(i);
        std::strcpy(part->internalHierarchy, "1");
        std::snprintf(part->code, sizeof part->code, "REF%d-%d", number % 10000, i % 100);
        std::snprintf(part->designation, sizeof part->designation, "Designation %d", i);
        part->type = 1310;
        part->globalQuantity = 1;
    }
    auto* result = new CResultCATX("ASI", 2);
    result->SetTitle("Result");
    result->SetRequest(request);
    return result;
}

CListResult& bigList()
{
    static CListResult* list = [] {
        auto* made = new CListResult;
        for (int i = 0; i < kResults; ++i) made->Add(resultWith(kPartModels, i));
        return made;
    }();
    return *list;
}

std::vector<char>& payloadBytes()
{
    static std::vector<char> bytes = [] {
        bigList().SaveResFile(file("size.res").c_str());
        CFile in(file("size.res").c_str(), CFile::modeRead);
        return std::vector<char>(in.GetLength(), 'x');
    }();
    return bytes;
}

void SaveResFile(benchmark::State& state)
{
    const std::string path = file("save.res");
    for (auto _ : state) benchmark::DoNotOptimize(bigList().SaveResFile(path.c_str()));
}

void PlainWriteFloor(benchmark::State& state)
{
    const std::string path = file("plain.bin");
    const std::vector<char>& bytes = payloadBytes();
    for (auto _ : state) {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        out.Write(bytes.data(), UINT(bytes.size()));
        out.Close();
    }
}

void LoadResFile(benchmark::State& state)
{
    const std::string path = file("load.res");
    bigList().SaveResFile(path.c_str());
    for (auto _ : state) {
        CListResult list;
        benchmark::DoNotOptimize(list.LoadResFile(path.c_str()));
    }
}

void PlainReadFloor(benchmark::State& state)
{
    const std::string path = file("plain_read.bin");
    std::vector<char> bytes = payloadBytes();
    {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        out.Write(bytes.data(), UINT(bytes.size()));
    }
    for (auto _ : state) {
        CFile in(path.c_str(), CFile::modeRead);
        benchmark::DoNotOptimize(in.Read(bytes.data(), UINT(bytes.size())));
    }
}

void SaveListFileVersion2(benchmark::State& state)
{
    const std::string path = file("list.lst");
    ListFileVersion = 2;
    for (auto _ : state) {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store, kArchiveBuffer);
        bigList().Serialize(ar);
        ar.Close();
        out.Close();
    }
}

void LoadListFileVersion2(benchmark::State& state)
{
    const std::string path = file("load.lst");
    ListFileVersion = 2;
    {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store, kArchiveBuffer);
        bigList().Serialize(ar);
    }
    for (auto _ : state) {
        CFile in(path.c_str(), CFile::modeRead);
        CArchive ar(&in, CArchive::load, kArchiveBuffer);
        CListResult list;
        list.Serialize(ar);
        benchmark::DoNotOptimize(list.GetCount());
    }
}

// The lines of a result of `range(0)` part models asked again with the modes of the last ask.
void DisplayListsAskedAgain(benchmark::State& state)
{
    CResult* result = resultWith(int(state.range(0)), 0);
    const CStringArray *a = nullptr, *b = nullptr;
    const CWordArray* kinds = nullptr;
    result->GetDisplayLists(a, b, kinds, TRUE, FALSE, TRUE);
    for (auto _ : state) {
        result->GetDisplayLists(a, b, kinds, TRUE, FALSE, TRUE);
        benchmark::DoNotOptimize(a);
    }
    delete result;
}

BENCHMARK(SaveResFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainWriteFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadResFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainReadFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveListFileVersion2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadListFileVersion2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DisplayListsAskedAgain)->Arg(1)->Arg(100);

} // namespace
