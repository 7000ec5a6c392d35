// The cross-reference grid's filling of 5,000 lines (and 10,000, to show it linear) against
// its floor: the same SetCellType, SetCellText and SetRowHeight calls on a plain data grid.
// Each filling frees the rows of the one before: both hold the heap's trimming, or a fresh
// process takes their pages from the system again at every run (17.5 to 36.1 ms at 10,000
// lines against 15.8 to 16.7).
#include "cnavi/grille_cross_ref.h"

#include <benchmark/benchmark.h>
#include <busplan/held_heap.h>

namespace {

CWnd& parentWindow()
{
    static CWnd* parent = [] {
        auto* p = new CWnd;
        p->CreateEx(0, nullptr, "bench", WS_POPUP, CRect(0, 0, 600, 400), nullptr, 0);
        return p;
    }();
    return *parent;
}

void makeLines(CStringArray& lines, int count)
{
    lines.RemoveAll();
    for (int i = 0; i < count; ++i) {
        CString line;
        line.Format("MAKER%d\tX%06d\tAB%04d - %02d\tRelay %d\tRelais %d", i % 7, i, i, i % 100, i, i);
        lines.Add(line);
    }
}

template <class Grid>
bool makeGrid(Grid& grid)
{
    if (!grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &parentWindow(), 1009, FALSE, TRUE, FALSE))
        return false;
    grid.SetColCount(3);
    return true;
}

void BM_Remplir(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    CStringArray lines;
    makeLines(lines, int(state.range(0)));
    cnavi::CGrilleCrossRef grid;
    if (!makeGrid(grid)) return state.SkipWithError("no grid");
    for (auto _ : state) grid.Remplir(lines);
    state.SetComplexityN(state.range(0));
}

// The cell calls alone, with texts made beforehand.
void BM_CellCallsAlone(benchmark::State& state)
{
    busplan::holdHeapTrimming();
    const int count = int(state.range(0));
    CStringArray left, right;
    for (int i = 0; i < count; ++i) {
        CString a, b;
        a.Format("X%06d ( MAKER%d )\n => Relay %d\n", i, i % 7, i);
        b.Format("AB%04d - %02d\n => Relais %d\n", i, i % 100, i);
        left.Add(a);
        right.Add(b);
    }
    CDataGridWnd grid;
    if (!makeGrid(grid)) return state.SkipWithError("no grid");
    for (auto _ : state) {
        grid.SetRowCount(UINT(count + 1));
        for (int i = 0; i < count; ++i) {
            const UINT row = UINT(i + 1);
            grid.SetCellType(row, 1, cnavi::CGrilleCrossRef::kActionKind, 0, nullptr, TRUE);
            grid.SetCellType(row, 2, cnavi::CGrilleCrossRef::kActionKind, 0, nullptr, TRUE);
            grid.SetCellText(row, 1, left[i], TRUE);
            grid.SetCellText(row, 2, right[i], TRUE);
            grid.SetRowHeight(row, 34);
        }
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Remplir)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CellCallsAlone)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
