// Opening the symbol index of a folder of 300 libraries from its index file, the folder
// checked against it, against rebuilding it from the libraries; libraries of 5 and of 25
// symbols (the argument).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "busplan/held_heap.h"
#include "framework/network_objects.h"
#include "sample_library.h"
#include "symlib/symlib.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLibraries = 300;

// A folder of libraries, each the topology sample's symbols copied under names of their
// own until it holds `perLibrary` symbols.
struct LibraryFolder {
    explicit LibraryFolder(int perLibrary) : symbols(perLibrary) {
        folder = fs::temp_directory_path() /
                 ("busplan_symbol_index_bench_" + std::to_string(::getpid()) + "_" + std::to_string(perLibrary));
        fs::create_directories(folder);
        WORD sample = symlib_samples::buildTopologyLibrary();
        for (int n = 0; n < kLibraries; ++n) {
            WORD library = BG_BibCreate();
            DWORD symbol = 0;
            for (int i = 0; i < perLibrary; ++i) {
                symbol = BG_SymGetNxt(sample, symbol);
                if (!symbol) symbol = BG_SymGetNxt(sample, 0);
                char name[8];
                std::snprintf(name, sizeof name, "%03d_%03d", n % 1000, i % 1000);
                BG_SymCopy(sample, symbol, library, name, 0);
            }
            char file[32];
            std::snprintf(file, sizeof file, "LIB%03d.BIB", n);
            BG_BibFicSav(library, (folder / file).c_str(), 0);
            BG_BibDelete(&library);
        }
        BG_BibDelete(&sample);
        index = (folder / "SYMBOLES.IDX").string();
    }
    ~LibraryFolder() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    int symbols;
    fs::path folder;
    std::string index;
};

LibraryFolder& libraries(int perLibrary) {
    static LibraryFolder five(5), many(25);
    return perLibrary == 5 ? five : many;
}

// The maps freed between runs and the folder's find data would otherwise be taken from the
// system again at every run: a cost the program pays once per start, not once per opening.
// The trimming is held so that both figures are the opening's own.
CWinApp& application() {
    static CWinApp app("Busplan");
    busplan::holdHeapTrimming();
    return app;
}

// Each run opens the index as the program does at start: without an index in memory.
void OpenFromIndexFile(benchmark::State& state) {
    application();
    LibraryFolder& f = libraries(int(state.range(0)));
    CBasicData::InitialiserIndex(f.folder.c_str(), f.index.c_str(), TRUE);   // writes the file
    for (auto _ : state) {
        state.PauseTiming();
        CBasicData::LibererIndex();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CBasicData::InitialiserIndex(f.folder.c_str(), f.index.c_str(), TRUE));
    }
    CString file;
    if (!CBasicData::GetFichierSymbole("299_004", file)) state.SkipWithError("index incomplete");
    CBasicData::LibererIndex();
}
BENCHMARK(OpenFromIndexFile)->Arg(5)->Arg(25)->Unit(benchmark::kMillisecond);

// The same opening when the index file is missing: every library opened, the file written.
void RebuildFromLibraries(benchmark::State& state) {
    application();
    LibraryFolder& f = libraries(int(state.range(0)));
    const std::string index = f.folder.string() + "_rebuilt.idx";
    for (auto _ : state) {
        state.PauseTiming();
        CBasicData::LibererIndex();
        std::remove(index.c_str());
        state.ResumeTiming();
        benchmark::DoNotOptimize(CBasicData::InitialiserIndex(f.folder.c_str(), index.c_str(), TRUE));
    }
    CString file;
    if (!CBasicData::GetFichierSymbole("299_004", file)) state.SkipWithError("index incomplete");
    CBasicData::LibererIndex();
    std::remove(index.c_str());
}
BENCHMARK(RebuildFromLibraries)->Arg(5)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
