// Speed of the topology sheet's cable drawing: redrawing a sheet of N connection segments
// with each segment's colour looked up in the document (DrawSegment), against the same
// sheet drawn by the sheet library's default segment drawing. And reading a sheet whose
// tail holds N cable colours, at two sizes, which must take time in proportion.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "network/topology_document.h"

#include <sheetset/sheetset.h>

#include <afxwin.h>

namespace {

// N horizontal segments in rows across the work rectangle, inserted.
void Cables(CDocFolio& document, int count) {
    const WORD sheet = document.GetFolio();
    for (int i = 0; i < count; ++i) {
        const LONG x = -14000 + (i % 20) * 1400, y = -10000 + (i / 20) * 200;
        POINT a{x, y}, b{x + 1000, y};
        FL_EdtCrePt1Seg(sheet, 1, &a);
        FL_EdtCrePt2Seg(sheet, &b);
        RECT placed{};
        int accepted = 0;
        FL_EdtValid_New(sheet, &placed, &accepted);
        FL_LstSelRemove(sheet, nullptr);
    }
}

class Surface {
public:
    Surface() {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, 600, 440);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        SetMapMode(dc_, MM_ANISOTROPIC);
        SetWindowExtEx(dc_, 30000, 22000, nullptr);
        SetViewportExtEx(dc_, 600, -440, nullptr);
        SetViewportOrgEx(dc_, 300, 220, nullptr);
    }
    ~Surface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

template <class Document> void Redraw(benchmark::State& state) {
    Document document;
    char title[256] = {};
    RECT work{};
    document.New(&work, title);
    Cables(document, int(state.range(0)));
    Surface surface;
    for (auto _ : state) {
        RECT area = work;
        FL_GraReDrawRect(surface.dc(), document.GetFolio(), 1, &area);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TopologyRedrawColoured(benchmark::State& state) { Redraw<CAsiDocFolio>(state); }
void BM_SheetRedrawDefault(benchmark::State& state) { Redraw<CDocFolio>(state); }

BENCHMARK(BM_TopologyRedrawColoured)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetRedrawDefault)->Arg(2000)->Unit(benchmark::kMillisecond);

// A folder of this process in the temporary folder, removed with the object.
class Scratch {
public:
    Scratch()
        : folder_(std::filesystem::temp_directory_path() / ("network_topology_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~Scratch() { std::filesystem::remove_all(folder_); }
    std::string path(const char* name) const { return (folder_ / name).string(); }

private:
    std::filesystem::path folder_;
};

// Opening a sheet whose tail holds N colours (5 bytes each: 209,715 make 1 MB).
void BM_TopologyTailRead(benchmark::State& state) {
    Scratch scratch;
    const std::string path = scratch.path("colours.top");
    {
        CAsiDocFolio document;
        char title[256] = {};
        RECT work{};
        document.New(&work, title);
        for (DWORD uid = 1; uid <= DWORD(state.range(0)); ++uid) document.m_mapCouleurSegments[uid * 7] = BYTE(uid);
        if (!document.Save(path.c_str(), 0)) {
            state.SkipWithError("the sheet was not written");
            return;
        }
    }
    for (auto _ : state) {
        CAsiDocFolio loaded;
        if (!loaded.Open(nullptr, path.c_str(), 0) || loaded.m_mapCouleurSegments.GetCount() != int(state.range(0))) {
            state.SkipWithError("the sheet was not read back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_TopologyTailRead)->Arg(209715)->Arg(2097152)->Unit(benchmark::kMillisecond);

} // namespace
