// The navigator helpers beside their floors, in the same run: a whole list cut token by
// token (the cursor the loops use) beside a plain memchr walk over the same bytes, and BuildLineIndexes beside sorting
// the same arrays and filling the maps by hand.
#include "cnavi/nav_utils.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A list of `bytes` bytes of short tokens separated by ';'.
CString listOf(size_t bytes)
{
    std::string text;
    for (int i = 0; text.size() < bytes; ++i) text += "ref" + std::to_string(i) + ";";
    return CString(text.c_str());
}

void TokenCursorWholeList(benchmark::State& state)
{
    const CString source = listOf(size_t(state.range(0)));
    for (auto _ : state) {
        cnavi::TokenCursor cursor(source);
        CString token;
        int count = 0;
        while (!cursor.AtEnd()) count += cursor.Next(token, ';');
        benchmark::DoNotOptimize(count);
    }
}

void MemchrWalkFloor(benchmark::State& state)
{
    const CString source = listOf(size_t(state.range(0)));
    for (auto _ : state) {
        const char* p = source;
        const char* end = p + source.GetLength();
        int count = 0;
        std::string token;
        while (p < end) {
            const char* cut = static_cast<const char*>(std::memchr(p, ';', size_t(end - p)));
            if (cut == nullptr) cut = end;
            token.assign(p, cut);
            count += !token.empty();
            p = cut + 1;
        }
        benchmark::DoNotOptimize(count);
    }
}

// 20 arrays of `lines` lines "ref<i>\tkey<j>\tprice".
CObArray* makeArrays(int lines)
{
    auto* arrays = new CObArray;
    for (int a = 0; a < 20; ++a) {
        auto* array = new CStringArray;
        for (int i = 0; i < lines; ++i) {
            CString line;
            line.Format("ref%d\tkey%d\t%d.50\n", (i * 7919) % lines, (i * 104729 + a) % lines, i);
            array->Add(line);
        }
        arrays->Add(array);
    }
    return arrays;
}

void BuildLineIndexesTwenty(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CObArray* arrays = makeArrays(int(state.range(0)));
        CObArray maps;
        state.ResumeTiming();
        cnavi::BuildLineIndexes(arrays, maps, nullptr);
        state.PauseTiming();
        cnavi::DeleteArrayObjects(maps);
        cnavi::DeleteArrayObjects(*arrays);
        delete arrays;
        state.ResumeTiming();
    }
}

void SortAndFillFloor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CObArray* arrays = makeArrays(int(state.range(0)));
        state.ResumeTiming();
        std::vector<CMapStringToPtr*> maps;
        for (INT_PTR a = 0; a < arrays->GetSize(); ++a) {
            CStringArray& lines = *static_cast<CStringArray*>(arrays->GetAt(a));
            std::vector<CString> sorted(lines.GetData(), lines.GetData() + lines.GetSize());
            std::sort(sorted.begin(), sorted.end(), [](const CString& x, const CString& y) { return std::strcmp(x, y) < 0; });
            auto* map = new CMapStringToPtr(10);
            map->InitHashTable(UINT(sorted.size() | 1));
            for (size_t i = 0; i < sorted.size(); ++i) {
                const char* line = sorted[i];
                const char* tab = std::strchr(line, '\t');
                const char* next = tab ? std::strpbrk(tab + 1, "\t\n") : nullptr;
                map->SetAt(tab && next ? CString(tab + 1, int(next - tab - 1)) : CString(), reinterpret_cast<void*>(i));
            }
            maps.push_back(map);
        }
        state.PauseTiming();
        for (CMapStringToPtr* map : maps) delete map;
        for (INT_PTR a = 0; a < arrays->GetSize(); ++a) delete arrays->GetAt(a);
        delete arrays;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(TokenCursorWholeList)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(MemchrWalkFloor)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLineIndexesTwenty)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SortAndFillFloor)->Arg(10000)->Unit(benchmark::kMillisecond);
