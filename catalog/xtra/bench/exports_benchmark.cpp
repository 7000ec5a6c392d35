// The exchange exports against the exports a caller would use instead: importing a
// standard file through XTRA_ImportRef against creating the same part numbers with
// XTRA_RefCreate; exporting through XTRA_ExportRef against walking the tree with
// XTRA_InqNextHier and XTRA_InqRefHier. Ten manufacturers of ten groups of ten directories
// hold the part numbers.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "scratch_catalogue.h"
#include "xtra/xtra.h"

namespace {

int runs = 0;

std::string lineFor(int n)
{
    const std::string fabr = "F" + std::to_string(n % 10), group = "G" + std::to_string(n / 10 % 10),
                      dir = "D" + std::to_string(n / 100 % 10);
    return "Maker " + fabr + "@" + fabr + "@" + fabr + "@Group " + group + "@" + group + "@" + group + "@Dir " + dir +
           "@" + dir + "@P-" + std::to_string(n) + "@Part " + std::to_string(n) + "@1@10@1@1@pce@\r\n";
}

HWND callerWindow()
{
    static HWND window = CreateWindowEx(0, "STATIC", "Client", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    return window;
}

// A fresh catalogue opened through the export under a key of its own, with the standard
// file of n lines and the standard format file beside it.
struct Fresh {
    explicit Fresh(int lines) : key(LONG(5000 + runs))
    {
        folder = xtrascratch::scratchFolder() + "/exports" + std::to_string(runs++);
        if (!xtrascratch::createCatalogue(folder) || !xtrascratch::openThroughExport(key, folder)) std::abort();
        std::string text;
        for (int n = 0; n < lines; ++n) text += lineFor(n);
        file = folder + "/in.qma";
        xtrascratch::writeFile(file, reinterpret_cast<const uint8_t*>(text.data()), text.size());
        const std::string standard = "VERSION=200\r\nTYPE=0  \r\nSEP=@         \r\nSTRUCT=0  \r\n";
        format = folder + "/standard.fma";
        xtrascratch::writeFile(format, reinterpret_cast<const uint8_t*>(standard.data()), standard.size());
    }
    ~Fresh()
    {
        XTRA_CloseActivCat(key);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    LONG key;
    std::string folder, file, format;
};

XtraPathEntry entry(WORD kind, const std::string& name, const std::string& code)
{
    XtraPathEntry e{};
    e.kind = kind;
    std::strncpy(e.name, name.c_str(), sizeof e.name - 1);
    std::strncpy(e.prefix, code.c_str(), sizeof e.prefix - 1);
    if (kind == XTRA_LEVEL_FABR) std::strncpy(e.fabr, code.c_str(), sizeof e.fabr - 1);
    return e;
}

void BM_ImportRef(benchmark::State& state)
{
    Fresh fresh(int(state.range(0)));
    for (auto _ : state)
        if (XTRA_ImportRef(fresh.key, callerWindow(), fresh.file.c_str(), fresh.format.c_str()) != 0)
            state.SkipWithError("import failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same part numbers, one XTRA_RefCreate each.
void BM_RefCreate(benchmark::State& state)
{
    Fresh fresh(0);
    for (auto _ : state) {
        for (int n = 0; n < state.range(0); ++n) {
            const std::string fabr = "F" + std::to_string(n % 10), group = "G" + std::to_string(n / 10 % 10),
                              dir = "D" + std::to_string(n / 100 % 10);
            const XtraPathEntry path[3] = {entry(XTRA_LEVEL_FABR, "Maker " + fabr, fabr),
                                           entry(XTRA_LEVEL_GROUP, "Group " + group, group),
                                           entry(XTRA_LEVEL_DIRECTORY, "Dir " + dir, dir)};
            XtraQuantityRules quantity{1, 10, 1, "pce", "GP"};
            XtraPartRecord part{};
            part.batch = 1;
            std::strncpy(part.fabr, fabr.c_str(), sizeof part.fabr - 1);
            std::strncpy(part.reference, ("P-" + std::to_string(n)).c_str(), sizeof part.reference - 1);
            std::strncpy(part.description, ("Part " + std::to_string(n)).c_str(), sizeof part.description - 1);
            if (XTRA_RefCreate(fresh.key, 3, path, &quantity, &part) != 0) state.SkipWithError("create failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExportRef(benchmark::State& state)
{
    Fresh fresh(int(state.range(0)));
    if (XTRA_ImportRef(fresh.key, callerWindow(), fresh.file.c_str(), fresh.format.c_str()) != 0) std::abort();
    const std::string out = fresh.folder + "/out.qma";
    for (auto _ : state)
        if (XTRA_ExportRef(fresh.key, callerWindow(), out.c_str(), fresh.format.c_str()) != 0)
            state.SkipWithError("export failed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every part number read through the inquiries, directory by directory.
void BM_InqRefHierWalk(benchmark::State& state)
{
    Fresh fresh(int(state.range(0)));
    if (XTRA_ImportRef(fresh.key, callerWindow(), fresh.file.c_str(), fresh.format.c_str()) != 0) std::abort();
    std::vector<XtraQuantityRules> quantities(0xFFFF);
    std::vector<XtraPartRecord> parts(0xFFFF);
    for (auto _ : state) {
        long read = 0;
        XtraLevelName path[3] = {};
        std::vector<XtraLevelName> groups(16), dirs(16);
        std::vector<XtraFabrEntry> fabrs(16);
        WORD nf = 0, ng = 0, nd = 0, kind = 0, count = 0, level = 0;
        // The manufacturers come from their listing: the tree inquiry starts below them.
        XTRA_InqRefFabr(fresh.key, 16, &level, &nf, fabrs.data());
        for (WORD f = 0; f < nf && f < 16; ++f) {
            std::memcpy(path[0].name, fabrs[f].name, sizeof fabrs[f].name);
            XTRA_InqNextHier(fresh.key, XTRA_TREE_HIER, 1, path, 16, &ng, &kind, groups.data());
            for (WORD g = 0; g < ng; ++g) {
                path[1] = groups[g];
                XTRA_InqNextHier(fresh.key, XTRA_TREE_HIER, 2, path, 16, &nd, &kind, dirs.data());
                for (WORD d = 0; d < nd; ++d) {
                    path[2] = dirs[d];
                    XTRA_InqRefHier(fresh.key, 3, path, 0xFFFF, &count, quantities.data(), parts.data());
                    read += count;
                }
            }
        }
        if (read != state.range(0)) state.SkipWithError("walk missed part numbers");
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ImportRef)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RefCreate)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ExportRef)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_InqRefHierWalk)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
