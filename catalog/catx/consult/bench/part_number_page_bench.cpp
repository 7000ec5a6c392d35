// Speed of one page of the part-number dialog's grid over catalogues of 1,000 to 100,000
// part numbers, against the bare reference search and its reader over the same page.
#include "consult/part_number_dlg.h"

#include "catx/catx_app.h"
#include "catx/catx_exports.h"
#include "sample_models.h"

#include <blobex/blobex.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include "busplan/scratch_folder.h"

namespace {

// The run's own folder: its Windows folder and the generated catalogues (lower case: the
// catalogue list keeps folders lower-cased).
struct Scratch {
    Scratch() { setenv("BUSPLAN_WINDIR", path.c_str(), 1); }
    busplan::ScratchFolder folder{"consultbench_"}; // lower case, as the catalogue list keeps folders
    std::string path = folder.path().string();
};
Scratch& scratch()
{
    static Scratch folder;
    return folder;
}

const int sizes[] = {1000, 10000, 100000};

// Catalogue codes have at most 3 characters.
std::string code(int size) { return size == 1000 ? "GA" : size == 10000 ? "GB" : "GC"; }

std::string partNumber(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "R%07d", n);
    return text;
}

// The task with one generated catalogue of each size connected.
bool openTask()
{
    static int opened = -1;
    if (opened >= 0) return opened == 1;
    const std::string root = scratch().path;
    const blobexsamples::SampleSources sources{BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA};
    std::string error;
    bool ok = blobexsamples::writeEmptyRegistry(root, error);
    for (int size : sizes)
        ok = ok && blobexsamples::buildGeneratedCatalogue(sources, root + "/" + code(size), code(size), 100,
                                                          unsigned(size), error);
    std::ofstream(root + "/res.txt") << "[CATX]\n";
    std::ofstream(root + "/CATX.INI") << "[BENCH]\nPATH=" << root << "\nRESSOURCE=res.txt\n";
    if (!ok) error = "catalogues: " + error;
    ok = ok && CATX_CtrlOpenTask("BENCH") == 0 && CATX_CtrlActivDbms(1000) == 0;
    for (int size : sizes) {
        const short status =
            ok ? CATX_CatConnectInt(NULL, 1140, "", 102, (root + "/" + code(size)).c_str(), 1120, 0) : 0;
        if (status != 0) error = "connection of " + code(size) + ": " + std::to_string(status), ok = false;
    }
    opened = ok ? 1 : 0;
    if (!ok) std::fprintf(stderr, "set-up failed: %s\n", error.c_str());
    return ok;
}

// The dialog open without its modal loop, on the catalogue of the size.
CGetPartNumberDlg& dialogFor(int size)
{
    static std::map<int, std::unique_ptr<CGetPartNumberDlg>> dialogs;
    auto& dialog = dialogs[size];
    if (!dialog) {
        dialog = std::make_unique<CGetPartNumberDlg>(nullptr);
        dialog->SetTask(catxApp()->GetTask(0));
        dialog->SetSettingsDir(scratch().path.c_str()); // its settings files stay in the run's folder
        dialog->Create(4011, nullptr);
        dialog->SetInitText1(code(size).c_str());
    }
    return *dialog;
}

void BM_GridPage(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    const int size = int(state.range(0));
    CGetPartNumberDlg& dialog = dialogFor(size);
    dialog.SetInitText1(code(size).c_str());
    const std::string middle = partNumber(size / 2);
    for (auto _ : state) {
        dialog.SetSearchText(middle.c_str());
        benchmark::DoNotOptimize(dialog.FillGrid(TRUE, TRUE));
    }
    CString first;
    dialog.GetGrid()->GetCellText(1, 1, first);
    if (std::string(first) != middle) state.SkipWithError("wrong page");
}

void BM_BareSearchPage(benchmark::State& state)
{
    if (!openTask()) return state.SkipWithError("no task");
    const int size = int(state.range(0));
    const std::string middle = partNumber(size / 2);
    const DWORD session = catxApp()->GetTask(0)->GetDbaSession();
    for (auto _ : state) {
        CResBlocRefSearch reader;
        BLBX_CstrSearchRef(session, code(size).c_str(), "", middle.c_str(), 0, 0, 99, 0, BLBX_ALLOCATE,
                           reader.GetResultSizePtr(), reader.GetResultPtr());
        CString reference, designation;
        WORD flag = 0;
        for (int i = 0; i <= 99; ++i) benchmark::DoNotOptimize(reader.GetRef(i, reference, designation, flag));
    }
}

BENCHMARK(BM_GridPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSearchPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
