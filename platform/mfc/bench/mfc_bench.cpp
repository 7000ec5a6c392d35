// The class library's hot paths against their standard-library equivalents: text building
// and formatting, map lookups at 100,000 keys, array growth, and archive write and read of
// 100,000 objects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "afx.h"
#include "afxcoll.h"
#include "busplan/held_heap.h"

// Objects of the archive benchmark.
class Item : public CObject {
    DECLARE_SERIAL(Item)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << id << name;
        else
            ar >> id >> name;
    }
    DWORD id = 0;
    CString name;
};
IMPLEMENT_SERIAL(Item, CObject, 0)

namespace {
const int keyCount = 100000;

void StringConcat_CString(benchmark::State& state)
{
    for (auto _ : state) {
        CString s;
        for (int i = 0; i < 100; ++i) s += "piece ";
        benchmark::DoNotOptimize(s.GetLength());
    }
}
BENCHMARK(StringConcat_CString);

void StringConcat_std(benchmark::State& state)
{
    for (auto _ : state) {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "piece ";
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(StringConcat_std);

void StringFormat_CString(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        CString s;
        s.Format("%d x %s : %.3f A", ++i, "reference", 1.25);
        benchmark::DoNotOptimize(s.GetLength());
    }
}
BENCHMARK(StringFormat_CString);

void StringFormat_snprintf(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        char buffer[64];
        int n = snprintf(buffer, sizeof buffer, "%d x %s : %.3f A", ++i, "reference", 1.25);
        std::string s(buffer, size_t(n));
        benchmark::DoNotOptimize(s.size());
    }
}
BENCHMARK(StringFormat_snprintf);

std::vector<std::string> textKeys()
{
    std::vector<std::string> keys;
    for (int i = 0; i < keyCount; ++i) keys.push_back("ART-" + std::to_string(i * 7919));
    return keys;
}

void MapLookupText_CMapStringToPtr(benchmark::State& state)
{
    std::vector<std::string> keys = textKeys();
    CMapStringToPtr map;
    map.InitHashTable(131071);
    for (const std::string& k : keys) map.SetAt(k.c_str(), (void*)&k);
    size_t i = 0;
    for (auto _ : state) {
        void* value;
        benchmark::DoNotOptimize(map.Lookup(keys[i++ % keys.size()].c_str(), value));
    }
}
BENCHMARK(MapLookupText_CMapStringToPtr);

void MapLookupText_unordered_map(benchmark::State& state)
{
    std::vector<std::string> keys = textKeys();
    std::unordered_map<std::string, const void*> map;
    for (const std::string& k : keys) map[k] = &k;
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(map.find(keys[i++ % keys.size()]));
}
BENCHMARK(MapLookupText_unordered_map);

void MapLookupPointer_CMapPtrToPtr(benchmark::State& state)
{
    std::vector<std::unique_ptr<int>> objects;
    for (int i = 0; i < keyCount; ++i) objects.push_back(std::make_unique<int>(i));
    CMapPtrToPtr map;
    map.InitHashTable(131071);
    for (auto& o : objects) map.SetAt(o.get(), o.get());
    size_t i = 0;
    for (auto _ : state) {
        void* value;
        benchmark::DoNotOptimize(map.Lookup(objects[i++ % objects.size()].get(), value));
    }
}
BENCHMARK(MapLookupPointer_CMapPtrToPtr);

void MapLookupPointer_unordered_map(benchmark::State& state)
{
    std::vector<std::unique_ptr<int>> objects;
    for (int i = 0; i < keyCount; ++i) objects.push_back(std::make_unique<int>(i));
    std::unordered_map<void*, void*> map;
    for (auto& o : objects) map[o.get()] = o.get();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(map.find(objects[i++ % objects.size()].get()));
}
BENCHMARK(MapLookupPointer_unordered_map);

// Each run frees its array of 100,000 values and grows a new one: past the C library's
// threshold for blocks of their own, every growth was mapped afresh and its pages taken
// from the system again (3.3 ms and 2.8 ms a run in a fresh process against 0.32 and 0.04
// ms with the trimming held), so both hold it and measure the growth.
void ArrayGrowth_CDWordArray(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    for (auto _ : state) {
        CDWordArray a;
        for (int i = 0; i < keyCount; ++i) a.Add(DWORD(i));
        benchmark::DoNotOptimize(a.GetData());
    }
}
BENCHMARK(ArrayGrowth_CDWordArray);

void ArrayGrowth_vector(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    for (auto _ : state) {
        std::vector<DWORD> a;
        for (int i = 0; i < keyCount; ++i) a.push_back(DWORD(i));
        benchmark::DoNotOptimize(a.data());
    }
}
BENCHMARK(ArrayGrowth_vector);


void ArchiveWriteRead_CArchive(benchmark::State& state)
{
    CObArray items;
    for (int i = 0; i < keyCount; ++i) {
        Item* item = new Item;
        item->id = DWORD(i);
        item->name = "element";
        items.Add(item);
    }
    for (auto _ : state) {
        CMemFile file(1 << 20);
        {
            CArchive ar(&file, CArchive::store);
            items.Serialize(ar);
        }
        file.SeekToBegin();
        CObArray back;
        {
            CArchive ar(&file, CArchive::load);
            back.Serialize(ar);
        }
        for (int i = 0; i < back.GetSize(); ++i) delete back[i];
    }
    for (int i = 0; i < items.GetSize(); ++i) delete items[i];
}
BENCHMARK(ArchiveWriteRead_CArchive)->Unit(benchmark::kMillisecond);

struct PlainItem {
    uint32_t id;
    std::string name;
};

void ArchiveWriteRead_vector(benchmark::State& state)
{
    std::vector<PlainItem> items;
    for (int i = 0; i < keyCount; ++i) items.push_back({uint32_t(i), "element"});
    for (auto _ : state) {
        std::vector<uint8_t> bytes;
        for (const PlainItem& item : items) {
            for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(item.id >> (8 * b)));
            bytes.push_back(uint8_t(item.name.size()));
            bytes.insert(bytes.end(), item.name.begin(), item.name.end());
        }
        std::vector<std::unique_ptr<PlainItem>> back;
        for (size_t at = 0; at < bytes.size();) {
            auto item = std::make_unique<PlainItem>();
            item->id = bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
            size_t n = bytes[at + 4];
            item->name.assign(reinterpret_cast<const char*>(&bytes[at + 5]), n);
            at += 5 + n;
            back.push_back(std::move(item));
        }
        benchmark::DoNotOptimize(back.data());
    }
}
BENCHMARK(ArchiveWriteRead_vector)->Unit(benchmark::kMillisecond);
} // namespace
