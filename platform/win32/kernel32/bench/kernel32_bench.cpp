// The kernel calls on hot paths: the record store's global-memory traffic, settings read
// key by key from profile files, and sorting names in the word-sort order.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <windows.h>
#include "busplan/scratch_folder.h"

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
    const busplan::ScratchFolder folder("k32bench_");
    const std::string file = folder.file("bench.ini");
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
}
BENCHMARK(ReadNumberedKeys);

// 10,000 names of a device list ("Esclave-12 \xE9tage 3", ...) sorted with lstrcmpi, against
// the same sort with strcmp.
std::vector<std::string> deviceNames() {
    std::vector<std::string> names;
    const char* stems[] = {"Esclave", "esclave", "Ma\xEEtre", "Alimentation", "R\xE9p\xE9teur", "Passerelle"};
    for (int i = 0; i < 10000; ++i)
        names.push_back(std::string(stems[(i * 7) % 6]) + "-" + std::to_string((i * 7919) % 10007) + " \xE9tage " +
                        std::to_string(i % 9));
    return names;
}

void SortNamesWordSort(benchmark::State& state) {
    const std::vector<std::string> names = deviceNames();
    for (auto _ : state) {
        std::vector<std::string> v = names;
        std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) { return lstrcmpi(a.c_str(), b.c_str()) < 0; });
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(SortNamesWordSort)->Unit(benchmark::kMillisecond);

void SortNamesBytes(benchmark::State& state) {
    const std::vector<std::string> names = deviceNames();
    for (auto _ : state) {
        std::vector<std::string> v = names;
        std::sort(v.begin(), v.end(), [](const std::string& a, const std::string& b) { return strcmp(a.c_str(), b.c_str()) < 0; });
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(SortNamesBytes)->Unit(benchmark::kMillisecond);

} // namespace
