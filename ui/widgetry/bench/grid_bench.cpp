// Speed of the grid: a repaint of 100 x 30 visible cells against the same region fills and
// DrawText calls in a plain loop on the same memory DC; filling a data grid of n rows x 5
// columns (linear in the cells); every row's height set, at two sizes; proportional widths
// over 200 columns.
#include <benchmark/benchmark.h>

#include "widgetry/data_grid_wnd.h"
#include "widgetry/widgetry_state.h"

namespace {
constexpr int kRows = 100, kCols = 30, kRowHeight = 12, kColWidth = 40;

class TextView : public CGridView {
public:
    void GetCellText(UINT row, UINT col, CString& text) override { text.Format("%u:%u", row, col); }
};

struct Stage {
    CWnd parent;
    TextView* view = new TextView;
    CDC memory;
    CBitmap target;
    Stage()
    {
        InitWidgetryDll();
        int w = kCols * kColWidth + 10, h = kRows * kRowHeight + 10;
        parent.CreateEx(0, AfxRegisterWndClass(0), "Banc", WS_POPUP, CRect(0, 0, w, h), NULL, 0);
        view->m_nSetColWidth = kColWidth;
        view->m_nSetRowHeight = kRowHeight;
        view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, w, h), &parent, AFX_IDW_PANE_FIRST, NULL);
        view->SetRowCount(kRows);
        view->SetColumnCount(kCols);
        view->OnInitialUpdate();
        CClientDC screen(&parent);
        memory.CreateCompatibleDC(&screen);
        target.CreateCompatibleBitmap(&screen, w, h);
        memory.SelectObject(&target);
    }
};

Stage& stage()
{
    static Stage* s = new Stage;
    return *s;
}

void GridRepaint(benchmark::State& state)
{
    Stage& s = stage();
    for (auto _ : state) {
        s.view->OnPrepareDC(&s.memory, NULL);
        s.view->OnDraw(&s.memory);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(GridRepaint)->Unit(benchmark::kMillisecond);

// The same fills and texts, one region and one DrawText per cell, without the engine.
void PlainFillAndText(benchmark::State& state)
{
    Stage& s = stage();
    CBrush brush(::GetSysColor(COLOR_WINDOW));
    s.view->OnPrepareDC(&s.memory, NULL);
    for (auto _ : state) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                CRect cell(c * kColWidth + 1, r * kRowHeight + 1, (c + 1) * kColWidth, (r + 1) * kRowHeight);
                CRgn rgn;
                rgn.CreateRectRgnIndirect(&cell);
                s.memory.FillRgn(&rgn, &brush);
                CString text;
                text.Format("%u:%u", r, c);
                CRect t(cell.left + 3, cell.top + 3, cell.right - 2, cell.bottom - 2);
                s.memory.DrawText(text, &t, DT_SINGLELINE);
            }
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(PlainFillAndText)->Unit(benchmark::kMillisecond);

void DataGridFill(benchmark::State& state)
{
    Stage& s = stage();
    UINT rows = UINT(state.range(0));
    for (auto _ : state) {
        CDataGridWnd grid;
        grid.Create(WS_CHILD, CRect(0, 0, 400, 300), &s.parent, 9, TRUE, FALSE, FALSE);
        grid.SetColCount(5);
        grid.AddRows(rows, 0);
        for (UINT r = 1; r <= rows; ++r)
            for (UINT c = 0; c < 5; ++c) grid.SetCellText(r, c, "valeur", FALSE);
    }
    state.SetItemsProcessed(state.iterations() * rows * 5);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(DataGridFill)->Arg(1000)->Arg(2500)->Arg(5000)->Arg(10000)->Complexity()->Unit(benchmark::kMillisecond);

// Every row given its own height, as a grid of results of several lines is laid out: the
// heights are kept in a map keyed by row, which must stay linear in the rows.
void RowHeights(benchmark::State& state)
{
    Stage& s = stage();
    static TextView* view = [&s] {
        auto* made = new TextView;
        made->Create(NULL, NULL, WS_CHILD, CRect(0, 0, 400, 300), &s.parent, 10, NULL);
        return made;
    }();
    const UINT rows = UINT(state.range(0));
    view->SetRowCount(rows + 1);
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (UINT r = 1; r <= rows; ++r) view->SetRowHeight(r, 12 + int((r + UINT(step)) % 2) * 9, FALSE);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(RowHeights)->Arg(2000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);

void ProportionalWidths(benchmark::State& state)
{
    Stage& s = stage();
    CGridWnd grid;
    grid.Create(WS_CHILD, CRect(0, 0, 1600, 300), &s.parent, 8, FALSE, FALSE, FALSE);
    grid.SetColCount(201);
    for (UINT c = 1; c <= 200; ++c) grid.SetColumnWidth(c, 4 + c % 7, 0);
    for (auto _ : state) grid.AdjustColumnWidths(0, -1);
}
BENCHMARK(ProportionalWidths)->Unit(benchmark::kMicrosecond);
} // namespace
