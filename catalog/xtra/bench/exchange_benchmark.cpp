// Import of a standard exchange file into a three-level catalogue against creating the
// same nodes and part numbers through the record layer alone; export against a key walk
// that reads every part number and its path. Ten manufacturers of ten groups of ten
// directories hold the part numbers.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "scratch_catalogue.h"
#include "xtra/add_catalogue.h"

namespace {

int runs = 0;

std::string lineFor(int n)
{
    const std::string fabr = "F" + std::to_string(n % 10), group = "G" + std::to_string(n / 10 % 10),
                      dir = "D" + std::to_string(n / 100 % 10);
    return "Maker " + fabr + "@" + fabr + "@" + fabr + "@Group " + group + "@" + group + "@" + group + "@Dir " + dir +
           "@" + dir + "@P-" + std::to_string(n) + "@Part " + std::to_string(n) + "@1@10@1@1@0@\r\n";
}

// A fresh open catalogue in its own folder.
struct Fresh {
    explicit Fresh()
    {
        folder = xtrascratch::scratchFolder() + "/bench" + std::to_string(runs++);
        if (!xtrascratch::createCatalogue(folder) || !xtrascratch::open(catalogue, folder)) std::abort();
    }
    ~Fresh()
    {
        catalogue.Close();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
    CAddCatalogue catalogue;
};

std::string standardFile(const std::string& folder, int lines)
{
    std::string text;
    for (int n = 0; n < lines; ++n) text += lineFor(n);
    const std::string path = folder + "/in.qma";
    xtrascratch::writeFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return path;
}

// One iteration each (registered below): the catalogue is fresh for the timed work.
void BM_Import(benchmark::State& state)
{
    Fresh fresh;
    const std::string path = standardFile(fresh.folder, int(state.range(0)));
    fresh.catalogue.BuildStandardFormat();
    for (auto _ : state)
        if (!fresh.catalogue.ImportFile(NULL, path.c_str(), FALSE)) state.SkipWithError("import failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: the same nodes and part numbers, created through the record layer.
void BM_RecordLayerFloor(benchmark::State& state)
{
    Fresh fresh;
    VistaDb* db = fresh.catalogue.GetDb();
    for (auto _ : state) {
        std::vector<RdmAddr> fabrs(10), groups(100), dirs(1000);
        CFabrRecord root(db);
        root.SetAddress(fresh.catalogue.GetTopRecord());
        for (int n = 0; n < state.range(0); ++n) {
            const int f = n % 10, g = f * 10 + n / 10 % 10, d = g * 10 + n / 100 % 10;
            auto ensure = [&](RdmAddr& slot, RdmAddr parent, const std::string& name) {
                if (slot != 0) return;
                CFabrRecord owner(db), node(db);
                owner.SetAddress(parent);
                owner.SetOwner();
                node.SetName(name.c_str());
                node.Create(TRUE);
                slot = node.GetAddress();
            };
            ensure(fabrs[size_t(f)], root.GetAddress(), "Maker");
            ensure(groups[size_t(g)], fabrs[size_t(f)], "Group");
            ensure(dirs[size_t(d)], groups[size_t(g)], "Dir");
            CFabrRecord owner(db);
            owner.SetAddress(dirs[size_t(d)]);
            owner.SetOwner(xtra::nodeReferencesSet);
            CRefRecord ref(db);
            ref.SetDataText(("P-" + std::to_string(n)).c_str());
            ref.SetFabr(("F" + std::to_string(f)).c_str());
            ref.Create(TRUE);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The catalogue of `lines` imported lines that the export and its floor read, built once
// per size and shared: neither changes it, so their runs can be repeated and interleaved.
Fresh& imported(int lines)
{
    static std::map<int, std::unique_ptr<Fresh>> built;
    std::unique_ptr<Fresh>& fresh = built[lines];
    if (!fresh) {
        fresh = std::make_unique<Fresh>();
        const std::string path = standardFile(fresh->folder, lines);
        fresh->catalogue.BuildStandardFormat();
        if (!fresh->catalogue.ImportFile(NULL, path.c_str(), FALSE)) std::abort();
    }
    return *fresh;
}

void BM_Export(benchmark::State& state)
{
    Fresh& fresh = imported(int(state.range(0)));
    const std::string out = fresh.folder + "/out.qma";
    for (auto _ : state) {
        fresh.catalogue.BuildStandardFormat();
        if (!fresh.catalogue.ExportFile(NULL, out.c_str())) state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor: every part number in key order and the nodes of its path, read.
void BM_KeyWalkFloor(benchmark::State& state)
{
    Fresh& fresh = imported(int(state.range(0)));
    VistaDb* db = fresh.catalogue.GetDb();
    for (auto _ : state) {
        CRefRecord ref(db);
        long nodes = 0;
        for (BOOL found = ref.First(); found; found = ref.Next()) {
            CRefRecord probe = ref;
            CFabrRecord node(db);
            if (!probe.IsMember(TRUE, xtra::nodeReferencesSet) || !node.Read()) continue;
            while (node.GetAddress() != fresh.catalogue.GetTopRecord() && node.IsMember(TRUE) && node.Read()) ++nodes;
        }
        benchmark::DoNotOptimize(nodes);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_Import)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RecordLayerFloor)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Export)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyWalkFloor)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
