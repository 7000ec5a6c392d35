// The frame's list files beside their floor, in the same run: a list of 5,000 results
// written and read as a versioned list file (header, the list, the settings' groups,
// written aside and renamed) beside a bare archive serialising the same list to a file and
// reading it back.
#include "list_file.h"

#include "cnavi/configur.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"

#include <busplan/scratch_folder.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kResults = 5000;
// The floor's archive buffer is the class library's default, as the list file's is.
constexpr UINT kArchiveBuffer = 4096;

busplan::ScratchFolder& folder()
{
    static busplan::ScratchFolder scratch("cnavi_list_bench_");
    return scratch;
}

std::string file(const char* name) { return (folder().path() / name).string(); }

// The settings of a session that keeps its list in the versioned form, holding 5,000
// reference results of two lines each.
CConfigur& settingsWithList()
{
    static CConfigur* settings = [] {
        auto* made = new CConfigur;
        made->SetIniFile(file("CNAVI.INI").c_str());
        // Option bit 0 (set by default) keeps the plain list between consultations; a saved
        // list is the versioned form.
        made->SetFlags(0);
        for (int i = 0; i < kResults; ++i) {
            char code[32];
            std::snprintf(code, sizeof code, "REF%05d", i);
            auto* result = new CResultReference(1 + i % 7, code, "ASI");
            result->GetRefLists().Append(1250 + i, 3, 10, code, "Designation of the reference");
            result->GetRefLists().Append(99, 0, 1, "ACC", "Accessory");
            made->GetListResult()->Add(result);
        }
        return made;
    }();
    return *settings;
}

void WriteListFile(benchmark::State& state)
{
    const std::string path = file("write.cst");
    for (auto _ : state)
        if (cnavi::WriteListFile(path.c_str(), settingsWithList()) != cnavi::ListFileStatus::done)
            state.SkipWithError("the list file was not written");
}

void WriteArchiveFloor(benchmark::State& state)
{
    const std::string path = file("floor_write.bin");
    ListFileVersion = cnavi::kListFileWrittenVersion;
    for (auto _ : state) {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store, kArchiveBuffer);
        settingsWithList().GetListResult()->Serialize(ar);
        ar.Close();
        out.Close();
    }
}

void ReadListFile(benchmark::State& state)
{
    const std::string path = file("read.cst");
    cnavi::WriteListFile(path.c_str(), settingsWithList());
    CConfigur reader;
    reader.SetIniFile(file("CNAVI.INI").c_str());
    reader.SetFlags(0);
    for (auto _ : state) {
        if (cnavi::ReadListFile(path.c_str(), reader) != cnavi::ListFileStatus::done)
            state.SkipWithError("the list file was not read");
        if (reader.GetListResult()->GetCount() != kResults) state.SkipWithError("results lost");
    }
}

void ReadArchiveFloor(benchmark::State& state)
{
    const std::string path = file("floor_read.bin");
    ListFileVersion = cnavi::kListFileWrittenVersion;
    {
        CFile out(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&out, CArchive::store, kArchiveBuffer);
        settingsWithList().GetListResult()->Serialize(ar);
    }
    for (auto _ : state) {
        CListResult list;
        CFile in(path.c_str(), CFile::modeRead);
        CArchive ar(&in, CArchive::load, kArchiveBuffer);
        list.Serialize(ar);
        if (list.GetCount() != kResults) state.SkipWithError("results lost");
    }
}

} // namespace

BENCHMARK(WriteListFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteArchiveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadListFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadArchiveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
