// Speed of the record store on its main roads: creating occurrences with keys, finding
// them by key, walking a relation list, flattening then restoring a whole zone, and
// unlocking a zone of many types after one read, as clients do after every call.
// Sizes stop at 20,000: below 11 bytes a record type is capped at 21,333 occurrences by
// its key-entry reserve, above it by the 256,000-byte segment limit, so 50,000 cannot exist.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "busplan/held_heap.h"
#include "busplan/scratch_folder.h"
#include "recsto/recsto.h"

namespace {

enum : WORD { kItem = 2, kOwner = 3, kHolds = 4 };

// A zone whose record type fits `count` occurrences: 4-byte records, and a key table and
// relation tables only when asked (their 12- and 10-byte entries limit the count sooner).
WORD makeZone(bool keyed, bool related) {
    WORD zone = DM_DatCre();
    DM_TypCre(zone, kItem, DM_KIND_RECORD, "Item", 4, 0, 0);
    if (keyed) DM_TypKyC(zone, kItem);
    if (related) {
        DM_TypCre(zone, kOwner, DM_KIND_RECORD, "Owner", 4, 0, 0);
        DM_TypCre(zone, kHolds, DM_KIND_RELATION, "holds", kOwner, kItem, 0);
    }
    return zone;
}

void fill(WORD zone, int count, bool keyed) {
    for (int i = 0; i < count; ++i) {
        DWORD id = 0;
        BYTE status = 0;
        if (keyed) DM_RECCrk(zone, kItem, DWORD(i * 2), FALSE, &id, &status);
        else DM_RECCre(zone, kItem, &id);
    }
}

void reportMemory(benchmark::State& state, int count) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_kB_per_record"] = double(usage.ru_maxrss) / count;
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}

void CreateKeyedRecords(benchmark::State& state) {
    int count = int(state.range(0));
    for (auto _ : state) {
        WORD zone = makeZone(true, false);
        fill(zone, count, true);
        DM_DatDst(1, &zone);
    }
    reportMemory(state, count);
}

void CreateRecords(benchmark::State& state) {
    int count = int(state.range(0));
    for (auto _ : state) {
        WORD zone = makeZone(false, false);
        fill(zone, count, false);
        DM_DatDst(1, &zone);
    }
    reportMemory(state, count);
}

void FindByKey(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = makeZone(true, false);
    fill(zone, count, true);
    DWORD key = 0;
    for (auto _ : state) {
        DWORD id = 0;
        DM_KEYLoc(zone, kItem, key, &id);
        benchmark::DoNotOptimize(id);
        key = (key + 7919 * 2) % DWORD(count * 2);
    }
    DM_DatDst(1, &zone);
    state.SetItemsProcessed(state.iterations());
}

void WalkRelation(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = makeZone(false, true);
    fill(zone, count, false);
    DWORD owner = 0;
    DM_RECCre(zone, kOwner, &owner);
    for (DWORD id = 0; DM_RECNxt(zone, kItem, id, &id) == 0 && id;) DM_RELAdd(zone, kHolds, owner, id);
    for (auto _ : state) {
        int n = 0;
        DWORD cur = 0;
        DM_RELDir(zone, owner, kHolds, &cur);
        while (cur) {
            ++n;
            DM_RELNxt(zone, kHolds, cur, &cur);
        }
        benchmark::DoNotOptimize(n);
    }
    DM_DatDst(1, &zone);
    reportMemory(state, count);
}

// A keyed, related zone flattened into memory and restored into a new zone; its floor is
// PlainFlattenAndRestore. Each restore builds a zone and frees it: the heap's trimming is
// held (`busplan/held_heap.h`), so that the figures are the work's, as the floor's are,
// and the page faults an iteration are reported beside them.
void FlattenAndRestore(benchmark::State& state) {
    busplan::holdHeapTrimming();
    int count = int(state.range(0));
    WORD zone = makeZone(true, true);
    fill(zone, count, true);
    if (DM_RECNbr(zone, kItem) != count) state.SkipWithError("zone not filled");
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        WORD out = DM_DevCreMem(DM_DEV_WRITE, nullptr);
        DM_Flat(zone, out);
        HGLOBAL block = DM_DevHandle(out);
        DM_DevRemove(FALSE, &out);
        WORD copy = DM_DatCre();
        WORD in = DM_DevCreMem(DM_DEV_READ, block);
        if (DM_Unflat(copy, in) != 0 || DM_RECNbr(copy, kItem) != DM_RECNbr(zone, kItem))
            state.SkipWithError("restore failed");
        DM_DevRemove(TRUE, &in);
        DM_DatDst(1, &copy);
    }
    state.counters["page_faults"] =
        benchmark::Counter(double(busplan::minorPageFaults() - faults), benchmark::Counter::kAvgIterations);
    DM_DatDst(1, &zone);
    reportMemory(state, count);
}

// The floor of FlattenAndRestore: the same bytes written and read, as many as the
// flattened zone (its length taken from a file device) copied into one block and from it
// into another, both kept between iterations.
void PlainFlattenAndRestore(benchmark::State& state) {
    int count = int(state.range(0));
    WORD zone = makeZone(true, true);
    fill(zone, count, true);
    const busplan::ScratchFolder folder("recsto_bench");
    const std::string file = folder.file("zone.flat");
    WORD out = DM_DevCreFil(DM_DEV_WRITE, file.c_str(), HFILE_ERROR);
    DM_Flat(zone, out);
    DM_DevRemove(FALSE, &out);
    DM_DatDst(1, &zone);
    const size_t size = size_t(std::filesystem::file_size(file));
    const std::vector<char> stream(size, 'z');
    std::vector<char> written(size), read(size);
    for (auto _ : state) {
        std::memcpy(written.data(), stream.data(), size);
        std::memcpy(read.data(), written.data(), size);
        benchmark::DoNotOptimize(read.data());
    }
    state.counters["stream_bytes"] = double(size);
    reportMemory(state, count);
}

// One record read, then the zone unlocked, in a zone of `types` keyed record types with
// one occurrence each and a chain for every fourth type (a chain keeps one entry per type).
void ReadThenUnlock(benchmark::State& state) {
    int types = int(state.range(0));
    WORD zone = DM_DatCre();
    DWORD first = 0;
    for (int i = 0; i < types; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "R%d", i);
        WORD record = WORD(2 + i);
        DM_TypCre(zone, record, DM_KIND_RECORD, name, 8, 0, 0);
        DM_TypKyC(zone, record);
        DWORD id = 0;
        DM_RECCre(zone, record, &id);
        if (!first) first = id;
    }
    for (int i = 0; i < types / 4; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "C%d", i);
        DM_TypCre(zone, WORD(2 + types + i), DM_KIND_CHAIN, name, 2 + i, 0, 0);
    }
    DM_Unlock(zone);
    for (auto _ : state) {
        benchmark::DoNotOptimize(DM_RECAdr(zone, first));
        DM_Unlock(zone);
    }
    DM_DatDst(1, &zone);
}

} // namespace

BENCHMARK(CreateKeyedRecords)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FindByKey)->Arg(1000)->Arg(10000)->Arg(20000);
BENCHMARK(CreateRecords)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkRelation)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlattenAndRestore)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainFlattenAndRestore)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadThenUnlock)->Arg(16)->Arg(64)->Arg(256);
