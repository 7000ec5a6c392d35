// The search export of the ECAD dialog beside its floor in the same run: 5,000 references
// of one pattern exported through ExportSearch, and the same fake catalogue called directly
// page by page (counting, then pages of 100 turned into records and written).
#include <benchmark/benchmark.h>

#include <cstring>

#include "cnavi/ecad_export.h"
#include "ecad_fake_catalogue.h"

namespace {

constexpr int kReferences = 5000;

ecadfake::FakeCatalogue& catalogue()
{
    static ecadfake::FakeCatalogue fake = [] {
        ecadfake::FakeCatalogue f;
        f.AddReferences("TL", "AB", kReferences);
        return f;
    }();
    return fake;
}

void SearchExport(benchmark::State& state)
{
    cnavi::EcadSearch search;
    search.catalogueCode = "TL";
    search.brand = "Brand";
    search.patterns.push_back("AB");
    for (auto _ : state) {
        catalogue().writes.clear();
        catalogue().searches.clear();
        const cnavi::EcadOutcome outcome = cnavi::ExportSearch(catalogue(), "bench.vgr", search);
        benchmark::DoNotOptimize(outcome.exported);
    }
}

void DirectCallsFloor(benchmark::State& state)
{
    std::vector<CatxRefSearchRecord> found(100);
    std::vector<EcadReference> records(100);
    for (auto _ : state) {
        catalogue().writes.clear();
        catalogue().searches.clear();
        long total = 0;
        std::string first;
        for (;;) {
            CatxRefSearchRecord last{};
            WORD count = 0;
            catalogue().FindReferences("TL", "AB", first.c_str(), "99", 1, count, &last);
            total += count;
            if (count != 800) break;
            first = last.reference;
        }
        first.clear();
        WORD append = 0;
        for (;;) {
            WORD count = 0;
            catalogue().FindReferences("TL", "AB", first.c_str(), "0", 100, count, found.data());
            for (WORD i = 0; i < count; ++i) {
                EcadReference& r = records[i];
                r = EcadReference{};
                std::memcpy(r.catCode, "TL", 3);
                std::memcpy(r.manufacturer, "Brand", 6);
                std::strncpy(r.reference, found[i].reference, sizeof r.reference - 1);
                std::strncpy(r.designation, found[i].text, sizeof r.designation - 1);
                r.quantity = found[i].one;
            }
            if (count > 0) catalogue().WriteRecords("bench.vgr", count, records.data(), append);
            append = 1;
            if (count < 100) break;
            first = found[count - 1].reference;
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

BENCHMARK(SearchExport)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectCallsFloor)->Unit(benchmark::kMillisecond);
