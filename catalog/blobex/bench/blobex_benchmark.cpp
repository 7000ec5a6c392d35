// Benchmarks of Blobex: session begin and end, the registry load as the catalogue count
// grows (it should stay linear), and the catalogue list block.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_folder.h"
#include "blobex/blobex.h"
#include "catalogue_list.h"
#include "session.h"

namespace {

std::string scratch()
{
    static const std::string folder = blobexbench::scratchFolder("blbx_bench_");
    return folder;
}

// A registry of `count` maker catalogues, each with a chapter and an article base.
std::string writeRegistry(int count)
{
    const std::string folder = scratch() + "/r" + std::to_string(count);
    ::mkdir(folder.c_str(), 0755);
    std::string text = "[GEN]\nTYPE=PC\nMODIF=1\nCSTRNB=" + std::to_string(count) + "\n";
    // Codes have at most three characters: the catalogue's number in hexadecimal.
    auto code = [](int i) {
        char c[16];
        std::snprintf(c, sizeof c, "%03X", unsigned(i));
        return std::string(c);
    };
    for (int i = 1; i <= count; ++i) text += "CSTR_" + std::to_string(i) + "=" + code(i) + "\n";
    for (int i = 1; i <= count; ++i) {
        const std::string c = code(i);
        text += "[CSTR_" + c + "]\nPATH=c:\\cat\\" + c + "\nDB=QBRC\nWR=Y\nNAME=Catalogue " + c +
                "\nVERS=2.1.0\nCHAPNB=1\nCHAP_1=H\nARTNB=1\nART_1=A\nARTP_1=c:\\art\\" + c +
                "\nARTDB_1=QBAC\nARTVERS_1=1.0\nARTN_1=Articles\n";
        text += "[CHAP_" + c + "_H]\nPATH=c:\\cat\\" + c + "\\h\nDB=QBRC\nNAME=Chapter\nVERS=1.0.0\n";
    }
    FILE* out = std::fopen((folder + "/BLBX.INI").c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    return folder;
}

void SessionBeginEnd(benchmark::State& state)
{
    const std::string folder = writeRegistry(10);
    for (auto _ : state) {
        BLBXSESSION session = 0;
        BLBX_Begin(folder.c_str(), "BENCH", &session);
        BLBX_End(&session);
    }
}
BENCHMARK(SessionBeginEnd);

void RegistryReload(benchmark::State& state)
{
    const std::string folder = writeRegistry(int(state.range(0)));
    blobex::CBlbxSession session("BENCH");
    session.Open(folder);
    for (auto _ : state) {
        session.ClearRegistry();
        if (!session.LoadRegistry()) state.SkipWithError("registry refused");
    }
    state.counters["catalogues"] = double(session.registry.catalogues.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RegistryReload)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Complexity();

void CatalogueListBlock(benchmark::State& state)
{
    const std::string folder = writeRegistry(200);
    blobex::CBlbxSession session("BENCH");
    session.Open(folder);
    for (auto _ : state) benchmark::DoNotOptimize(blobex::buildCatalogueList(session.registry));
}
BENCHMARK(CatalogueListBlock);

} // namespace
