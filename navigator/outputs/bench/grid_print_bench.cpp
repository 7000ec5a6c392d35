// The print preparation of a grid of 5,000 rows by 8 columns beside reading the same cells
// with GetCellText, in the same run.
#include "cnavi/grid_print.h"

#include <widgetry/data_grid_wnd.h>

#include <benchmark/benchmark.h>

namespace {

struct Grid {
    Grid()
    {
        frame = new CFrameWnd;
        frame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW, CRect(0, 0, 600, 400));
        grid.Create(WS_CHILD, CRect(0, 0, 600, 400), frame, 900, FALSE, FALSE, FALSE);
        grid.SetRowCount(5001);
        grid.SetColCount(9);
        for (UINT c = 0; c < 9; ++c) grid.SetColumnWidth(c, 60, 1);
        for (UINT r = 0; r <= 5000; ++r)
            for (UINT c = 1; c < 9; ++c) {
                CString text;
                text.Format("cell %u-%u", r, c);
                grid.SetCellText(r, c, text, FALSE);
            }
    }
    CFrameWnd* frame;
    CDataGridWnd grid;
};

Grid& grid()
{
    static Grid* g = new Grid;
    return *g;
}

void PrintPreparation(benchmark::State& state)
{
    cnavi::CImpressionGrille view;
    view.SetSource(&grid().grid);
    HDC printer = ::CreateDC(nullptr, "PDF", nullptr, nullptr);
    CDC dc;
    dc.Attach(printer);
    const CRect page(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    for (auto _ : state) {
        view.Prepare(&dc, page);
        benchmark::DoNotOptimize(view.PageCount());
    }
    view.EndPrint();
    ::DeleteDC(dc.Detach());
}

void GetCellTextFloor(benchmark::State& state)
{
    CDataGridWnd& source = grid().grid;
    for (auto _ : state) {
        CString text;
        int length = 0;
        for (UINT r = 0; r <= 5000; ++r)
            for (UINT c = 1; c < 9; ++c) {
                source.GetCellText(r, c, text);
                length += text.GetLength();
            }
        benchmark::DoNotOptimize(length);
    }
}

} // namespace

BENCHMARK(PrintPreparation)->Unit(benchmark::kMillisecond);
BENCHMARK(GetCellTextFloor)->Unit(benchmark::kMillisecond);
