// The kernel calls on hot paths: the record store's global-memory traffic, and settings
// read key by key from profile files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>

namespace {

void AllocLockUnlockFree(benchmark::State& state) {
    for (auto _ : state) {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size_t(state.range(0)));
        benchmark::DoNotOptimize(GlobalLock(h));
        GlobalUnlock(h);
        GlobalFree(h);
    }
}
BENCHMARK(AllocLockUnlockFree)->Arg(64)->Arg(4096);

// Lock and unlock among many live blocks, as segments are touched.
void LockUnlockAmongMany(benchmark::State& state) {
    std::vector<HGLOBAL> blocks;
    for (int i = 0; i < 4000; ++i) blocks.push_back(GlobalAlloc(GMEM_MOVEABLE, 512));
    size_t i = 0;
    for (auto _ : state) {
        HGLOBAL h = blocks[i++ % blocks.size()];
        benchmark::DoNotOptimize(GlobalLock(h));
        GlobalUnlock(h);
    }
    for (HGLOBAL h : blocks) GlobalFree(h);
}
BENCHMARK(LockUnlockAmongMany);

void GrowByReAlloc(benchmark::State& state) {
    for (auto _ : state) {
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 512);
        for (SIZE_T size = 1024; size <= 65536; size += 512) GlobalReAlloc(h, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
        GlobalFree(h);
    }
}
BENCHMARK(GrowByReAlloc);

// A 200-key section read one numbered key at a time.
void ReadNumberedKeys(benchmark::State& state) {
    const std::string folder = (std::filesystem::temp_directory_path() / "k32bench").string();
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/bench.ini";
    {
        std::ofstream out(file);
        for (int s = 0; s < 10; ++s) {
            out << "[Section" << s << "]\n";
            for (int k = 1; k <= 200; ++k) out << "KEY" << k << "=value number " << k << "\n";
        }
    }
    char buffer[64];
    for (auto _ : state) {
        for (int k = 1; k <= 200; ++k) {
            const std::string key = "key" + std::to_string(k);
            GetPrivateProfileString("section9", key.c_str(), "", buffer, sizeof buffer, file.c_str());
        }
    }
    state.SetItemsProcessed(state.iterations() * 200);
    std::filesystem::remove_all(folder);
}
BENCHMARK(ReadNumberedKeys);

} // namespace

BENCHMARK_MAIN();
