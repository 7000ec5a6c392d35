// Speed of the AS-i references grid: a network of n reference lines filled into the grid
// (lines and sums sorted, every row filled) and then sorted on each shown column, against
// its floor: std::stable_sort of the same lines plus the same SetCellText calls in a plain
// loop on a data grid of the same shape.
#include "views/asi_references_grid.h"
#include "views/reference_lines.h"

#include "widgetry/widgetry_state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class ListedChoice : public CChoixCatalogue {
public:
    ListedChoice(CString number, CString label, DWORD quantity) : number_(number), label_(label), quantity_(quantity) {}
    int GetReferences(CStringArray& numbers, CStringArray& labels, CDWordArray& quantities,
                      CDWordArray& batches) const override {
        numbers.RemoveAll(), labels.RemoveAll(), quantities.RemoveAll(), batches.RemoveAll();
        numbers.Add(number_), labels.Add(label_), quantities.Add(quantity_), batches.Add(1 + quantity_ % 3);
        return 1;
    }

private:
    CString number_, label_;
    DWORD quantity_;
};

// A network of n elements of one part number each, part numbers repeating every n/4.
std::unique_ptr<CBasicData> network(int n) {
    auto root = std::make_unique<CBasicData>();
    for (int i = 0; i < n; ++i) {
        auto* e = new CBasicData(3, 0);
        CString number, label;
        number.Format("3RK%05d", (i * 7919) % std::max(1, n / 4));
        label.Format("Module %d", (i * 31) % 97);
        e->m_strLibelle.Format("E%d", i);
        e->m_pChoix = new ListedChoice(number, label, DWORD(1 + i % 5));
        root->AjouterEnfant(e);
    }
    return root;
}

struct Stage {
    CWnd parent;
    Stage() {
        InitWidgetryDll();
        parent.CreateEx(0, AfxRegisterWndClass(0), "Banc", WS_POPUP, CRect(0, 0, 800, 600), NULL, 0);
    }
};

Stage& stage() {
    static Stage* s = new Stage;
    return *s;
}

void BM_FillAndSortAsiGrid(benchmark::State& state) {
    const int n = int(state.range(0));
    auto root = network(n);
    for (auto _ : state) {
        CAsiGrilleRefs grid;
        grid.Creer(CRect(0, 0, 700, 500), &stage().parent, 1030);
        grid.Reinitialiser();
        grid.AjouterElement(root.get(), TRUE, TRUE, TRUE);
        for (int position = 0; position < 4; ++position) grid.Trier(position, TRUE);
        benchmark::DoNotOptimize(grid.GetRowCount());
        grid.DestroyWindow();
    }
    state.SetComplexityN(n);
}

// The floor: the same lines made, stably sorted on each column, and the same cells set.
void BM_StableSortAndCellsFloor(benchmark::State& state) {
    const int n = int(state.range(0));
    auto root = network(n);
    const WORD columns[] = {0, 2, 1, 4};
    for (auto _ : state) {
        CDataGridWnd grid;
        grid.Create(0x50010000, CRect(0, 0, 700, 500), &stage().parent, 1030, FALSE, TRUE, FALSE);
        grid.SetColCount(5);
        CObArray lines;
        root->GetReferencesDetail(lines, TRUE, TRUE, TRUE, TRUE);
        grid.AddRows(UINT(lines.GetSize() + 2), 20);
        std::vector<CLigneRef*> sorted;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i) sorted.push_back(static_cast<CLigneRef*>(lines[i]));
        for (int pass = 0; pass < 5; ++pass) {
            const WORD key = columns[pass == 0 ? 0 : pass - 1];
            std::stable_sort(sorted.begin(), sorted.end(),
                             [key](const CLigneRef* a, const CLigneRef* b) { return a->Comparer(key, *b) < 0; });
            for (size_t r = 0; r < sorted.size(); ++r)
                for (int c = 0; c < 4; ++c) {
                    CString text;
                    sorted[r]->GetTexteColonne(columns[c], text);
                    grid.SetCellText(UINT(r + 1), UINT(c + 1), text, FALSE);
                }
        }
        for (CLigneRef* line : sorted) delete line;
        benchmark::DoNotOptimize(grid.GetRowCount());
        grid.DestroyWindow();
    }
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_FillAndSortAsiGrid)->Arg(1000)->Arg(6000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_StableSortAndCellsFloor)->Arg(1000)->Arg(6000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
