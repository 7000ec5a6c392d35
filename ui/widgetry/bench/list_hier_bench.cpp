// Speed of the hierarchy list: filling it (roots and children), expanding a parent of many
// children and painting a screen of rows, against a plain owner-drawn list box filled with
// the same number of lines.
#include <benchmark/benchmark.h>

#include <afxext.h>

#include "widgetry/list_hier.h"
#include "widgetry/widgetry_state.h"

namespace {

struct Stage {
    CFrameWnd frame;
    Stage()
    {
        InitWidgetryDll();
        frame.Create(NULL, "Banc", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 900));
    }
};

Stage& stage()
{
    static Stage* s = new Stage;
    return *s;
}

// Roots, each with four children: n items in all.
void HierInsert(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        CListHier list;
        list.Create(WS_CHILD, CRect(0, 0, 300, 800), &stage().frame, 1);
        list.Init(LHS_BUTTONS);
        for (int i = 0; i < n / 5; ++i) {
            int root = list.InsertItem("Esclave", 0, -1, -1, -1);
            for (int k = 0; k < 4; ++k) list.InsertItem("Entrée", LHI_LASTCHILD, root, -1, -1);
        }
        benchmark::DoNotOptimize(list.GetCount());
        list.DestroyWindow();
    }
    state.SetComplexityN(n);
}
BENCHMARK(HierInsert)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// One expanded parent given n children, each appended as its last child.
void HierInsertChildren(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        CListHier list;
        list.Create(WS_CHILD, CRect(0, 0, 300, 800), &stage().frame, 1);
        list.Init(LHS_BUTTONS);
        int root = list.InsertItem("Réseau", LHI_EXPANDED, -1, -1, -1);
        for (int k = 0; k < n; ++k) list.InsertItem("Esclave", LHI_LASTCHILD, root, -1, -1);
        benchmark::DoNotOptimize(list.GetCount());
        list.DestroyWindow();
    }
    state.SetComplexityN(n);
}
BENCHMARK(HierInsertChildren)->Arg(5000)->Arg(10000)->Arg(20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A collapsed parent of n children, expanded.
void HierExpand(benchmark::State& state)
{
    const int n = int(state.range(0));
    CListHier list;
    list.Create(WS_CHILD, CRect(0, 0, 300, 800), &stage().frame, 1);
    list.Init(LHS_BUTTONS);
    int root = list.InsertItem("Réseau", 0, -1, -1, -1);
    for (int k = 0; k < n; ++k) list.InsertItem("Esclave", LHI_LASTCHILD, root, -1, -1);
    for (auto _ : state) {
        list.Expand(root, FALSE);
        state.PauseTiming();
        list.Collapse(root, FALSE);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    list.DestroyWindow();
}
BENCHMARK(HierExpand)->Arg(1250)->Arg(2500)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The reference: a plain owner-drawn list box without strings filled with n lines.
void ListBoxFill(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        CListBox box;
        box.Create(WS_CHILD | LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_VSCROLL, CRect(0, 0, 300, 800), &stage().frame, 2);
        for (int k = 0; k < n; ++k) box.SendMessage(LB_INSERTSTRING, WPARAM(-1), LPARAM(k + 1));
        benchmark::DoNotOptimize(box.GetCount());
        box.DestroyWindow();
    }
    state.SetComplexityN(n);
}
BENCHMARK(ListBoxFill)->Arg(5000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A screen of 40 rows with lines and buttons, painted into the list's window.
void HierPaint40Rows(benchmark::State& state)
{
    CListHier list;
    list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 800), &stage().frame, 1);
    list.Init(LHS_BUTTONS);
    stage().frame.ShowWindow(SW_SHOW);
    int root = list.InsertItem("Réseau", LHI_EXPANDED, -1, -1, -1);
    for (int k = 0; k < 60; ++k) {
        int child = list.InsertItem("Segment", LHI_LASTCHILD | LHI_EXPANDED, root, -1, -1);
        list.InsertItem("Esclave", LHI_LASTCHILD, child, -1, -1);
    }
    for (auto _ : state) {
        list.Invalidate();
        list.UpdateWindow();
    }
    list.DestroyWindow();
}
BENCHMARK(HierPaint40Rows)->Unit(benchmark::kMicrosecond);

} // namespace
