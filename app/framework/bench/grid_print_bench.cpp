// Speed of the grid print view: the layout of a printout (rows read from the source grid,
// widths, header, pagination) against the row count, and every page printed against the
// same cells read from the grid and drawn with direct fills and DrawText calls on the same
// DC. The source grid counts its rows in 16 bits: 65,535 rows at most.
#include "framework/grid_print.h"

#include "widgetry/data_grid_wnd.h"
#include "widgetry/widgetry_state.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

constexpr int kColonnes = 5;

struct Stage {
    CWnd parent;
    CDC memory;
    CBitmap page;
    std::map<int, std::unique_ptr<CDataGridWnd>> grids;
    Stage() {
        InitWidgetryDll();
        parent.CreateEx(0, AfxRegisterWndClass(0), "Banc", WS_POPUP, CRect(0, 0, 400, 300), NULL, 0);
        CClientDC screen(&parent);
        memory.CreateCompatibleDC(&screen);
        page.CreateCompatibleBitmap(&screen, 1920, 1440);
        memory.SelectObject(&page);
    }
    // A grid of `rows` rows (the title row among them) and 5 columns, made once.
    CDataGridWnd* grid(int rows) {
        auto& made = grids[rows];
        if (!made) {
            made = std::make_unique<CDataGridWnd>();
            made->Create(WS_CHILD, CRect(0, 0, 400, 300), &parent, 9, FALSE, FALSE, FALSE);
            made->SetColCount(kColonnes);
            made->AddRows(UINT(rows - 1), 0);
            for (int c = 0; c < kColonnes; ++c) made->SetColumnWidth(UINT(c), 40 + 20 * c, 1);
            CString text;
            for (int r = 0; r < rows; ++r)
                for (int c = 1; c < kColonnes; ++c) {
                    text.Format("%d.%d", r, c);
                    made->SetCellText(UINT(r), UINT(c), text, FALSE);
                }
        }
        return made.get();
    }
};

Stage& stage() {
    static Stage* s = new Stage;
    return *s;
}

void layOut(CImpressionGrille& view, CDC& dc) {
    CPrintInfo info;
    view.OnBeginPrinting(&dc, &info);
    view.OnEndPrinting(&dc, &info);
}

void BM_GridPrintLayout(benchmark::State& state) {
    Stage& s = stage();
    CImpressionGrille view;
    view.SetSource(s.grid(int(state.range(0))));
    for (auto _ : state) layOut(view, s.memory);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GridPrintLayout)->Arg(4096)->Arg(16384)->Arg(65535)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The whole job: the layout, then every page.
void BM_GridPrintPages(benchmark::State& state) {
    Stage& s = stage();
    CImpressionGrille view;
    view.SetSource(s.grid(int(state.range(0))));
    for (auto _ : state) {
        CPrintInfo info;
        view.OnBeginPrinting(&s.memory, &info);
        info.m_rectDraw.SetRect(0, 0, 1920, 1440);
        for (info.m_nCurPage = 1; info.m_nCurPage <= info.GetMaxPage(); ++info.m_nCurPage) view.OnPrint(&s.memory, &info);
        view.OnEndPrinting(&s.memory, &info);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GridPrintPages)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);

// The same cells read from the grid and drawn where the printout puts them, each on its
// colour, with direct calls.
void BM_DirectDrawing(benchmark::State& state) {
    Stage& s = stage();
    CDataGridWnd* grid = s.grid(int(state.range(0)));
    CImpressionGrille view;
    view.SetSource(grid);
    CPrintInfo info;
    view.OnBeginPrinting(&s.memory, &info);
    CFont font;
    CreerPoliceImpression(font, &s.memory, nullptr, 10, FW_NORMAL, FALSE);
    CFont* old = s.memory.SelectObject(&font);
    s.memory.SetBkMode(TRANSPARENT);
    int rows = grid->GetRowCount(), perPage = view.m_nLignesParPage, height = view.m_nHauteurLigne;
    for (auto _ : state) {
        CString text;
        for (int r = 1; r < rows; ++r) {
            int top = 100 + (r - 1) % perPage * height, x = 100;
            for (int c = 0; c < kColonnes; ++c) {
                grid->GetCellText(UINT(r), UINT(c), text);
                RECT cell{x + 10, top, x + view.m_awLargeurs[c] - 10, top + height};
                x += view.m_awLargeurs[c];
                CBrush brush(grid->GetCellColor(UINT(r), UINT(c)));
                s.memory.FillRect(&cell, &brush);
                s.memory.DrawText(text, &cell, DT_VCENTER | DT_SINGLELINE);
            }
        }
    }
    s.memory.SelectObject(old);
    view.OnEndPrinting(&s.memory, &info);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DirectDrawing)->Arg(1024)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);

}  // namespace
