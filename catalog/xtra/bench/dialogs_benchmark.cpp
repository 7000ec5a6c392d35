// The management forms' fills against the work underneath them: filling the three-list
// grid with a directory's part numbers (CRefAdminDlg::FillPartGrid) against the same set
// walk and SetCellText calls in a plain loop; expanding an item of the hierarchy form
// (its children read, inserted and shown) against the same walk, InsertItem calls and
// showing of the new lines on a bare hierarchy list. Sizes: 499 part numbers (the grid's room) or fewer; 2,000 children or
// fewer.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "scratch_catalogue.h"
#include "widgetry/list_hier.h"
#include "xtra/admin_dialogs.h"
#include "xtra/xtra_app.h"

namespace {

constexpr LONG key = 0;
constexpr int mostParts = 499, mostChildren = 2000;

struct Catalogue {
    std::map<int, RdmAddr> partsDirectory;  // by its number of part numbers
    std::map<int, RdmAddr> childrenOwner;   // by its number of child directories
    CWnd* parent = nullptr;

    Catalogue()
    {
        const std::string folder = xtrascratch::scratchFolder() + "/dialogs";
        if (!xtrascratch::createCatalogue(folder) || !xtrascratch::openThroughExport(key, folder)) std::abort();
        VistaDb* db = xtraApp()->FindCatalogue(key)->GetDb();
        VistaTransaction transaction(dynamic_cast<VistaAppTask*>(db->GetTask()));
        const RdmAddr top = xtraApp()->FindCatalogue(key)->GetTopRecord();
        for (int n : {mostParts / 2, mostParts}) {
            const RdmAddr dir = node(db, top, ("Parts " + std::to_string(n)).c_str());
            CFabrRecord holder(db);
            for (int i = 0; i < n; ++i) {
                CRefRecord ref(db);
                ref.SetDataText(("R" + std::to_string(n) + "-" + std::to_string(i)).c_str());
                ref.SetFabr("M1");
                ref.SetText40("A part of the benchmark");
                if (!holder.SetAddress(dir) || !holder.SetOwner(xtra::nodeReferencesSet) ||
                    !ref.CreateAtEnd(xtra::nodeReferencesSet))
                    std::abort();
            }
            partsDirectory[n] = dir;
        }
        for (int n : {mostChildren / 2, mostChildren}) {
            const RdmAddr owner = node(db, top, ("Many " + std::to_string(n)).c_str());
            for (int i = 0; i < n; ++i) node(db, owner, ("Child " + std::to_string(i)).c_str());
            childrenOwner[n] = owner;
        }
        transaction.Commit();
        parent = new CWnd;
        parent->CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP, CRect(0, 0, 800, 600), NULL, 0);
    }
    static RdmAddr node(VistaDb* db, RdmAddr owner, const char* name)
    {
        CFabrRecord parent(db), child(db);
        child.SetName(name);
        if (!parent.SetAddress(owner) || !parent.SetOwner(xtra::childNodesSet) ||
            !child.CreateAtEnd(xtra::childNodesSet))
            std::abort();
        return child.GetAddress();
    }
    VistaDb* db() const { return xtraApp()->FindCatalogue(key)->GetDb(); }
};

Catalogue& catalogue()
{
    static Catalogue* shared = new Catalogue;
    return *shared;
}

// Keeps the first `n` members of the set the walk reads.
template <class Record, class Visit>
void walk(VistaDb* db, RdmAddr owner, WORD set, int n, Visit visit)
{
    CFabrRecord node(db);
    Record member(db);
    if (!node.SetAddress(owner) || !node.SetOwner(set)) std::abort();
    int i = 0;
    for (BOOL found = member.FirstMember(set); found && i < n; found = member.NextMember(set), ++i) visit(i, member);
}

void BM_ThreeListGridFill(benchmark::State& state)
{
    Catalogue& c = catalogue();
    CRefAdminDlg dialog(nullptr, c.parent);
    if (!dialog.Create(143, c.parent)) std::abort();
    const int n = int(state.range(0));
    for (auto _ : state) dialog.FillPartGrid(c.partsDirectory.at(n), 0);
    state.SetComplexityN(n);
    dialog.DestroyWindow();
}

void BM_ThreeListGridFloor(benchmark::State& state)
{
    Catalogue& c = catalogue();
    CDataGridWnd grid;
    if (!grid.Create(WS_CHILD, CRect(0, 0, 400, 300), c.parent, 800, TRUE, TRUE, FALSE)) std::abort();
    grid.SetRowCount(500);
    grid.SetColCount(3);
    const int n = int(state.range(0));
    for (auto _ : state)
        walk<CRefRecord>(c.db(), c.partsDirectory.at(n), xtra::nodeReferencesSet, n, [&](int i, CRefRecord& ref) {
            grid.SetCellText(UINT(i + 1), 1, ref.GetDataText(), FALSE);
            grid.SetCellText(UINT(i + 1), 2, ref.GetText40(), FALSE);
        });
    state.SetComplexityN(n);
    grid.DestroyWindow();
}

void BM_HierarchyExpand(benchmark::State& state)
{
    Catalogue& c = catalogue();
    CRefAdminHierDlg dialog(nullptr, c.parent);
    if (!dialog.Create(107, c.parent)) std::abort();
    CListHier* list = dialog.GetList();
    list->Expand(list->GetItemId(0), FALSE);
    const int n = int(state.range(0));
    int key = -1;
    for (int line = 0; line < list->GetCount() && key == -1; ++line)
        if (RdmAddr(list->GetItemData(line)) == c.childrenOwner.at(n)) key = list->GetItemId(line);
    if (key == -1) std::abort();
    for (auto _ : state) {
        list->Expand(key, FALSE);
        state.PauseTiming();
        list->Collapse(key, FALSE);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    dialog.DestroyWindow();
}

void BM_HierarchyExpandFloor(benchmark::State& state)
{
    Catalogue& c = catalogue();
    CListBox host;
    if (!host.Create(WS_CHILD | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY, CRect(0, 0, 300, 300), c.parent, 1001))
        std::abort();
    CListHier* list = new CListHier;
    list->SubclassWindow(host.Detach());
    list->Init(24);
    const int root = list->InsertItem("Many", 0, -1, -1, -1);
    const int n = int(state.range(0));
    for (auto _ : state) {
        walk<CFabrRecord>(c.db(), c.childrenOwner.at(n), xtra::childNodesSet, n, [&](int, CFabrRecord& child) {
            const int added = list->InsertItem(child.GetName(), 0, root, -1, -1);
            list->SetItemDataById(added, child.GetAddress());
        });
        // The new lines are shown, as the form's expansion shows them.
        list->Expand(root, FALSE);
        state.PauseTiming();
        list->Collapse(root, FALSE);
        list->DeleteItem(root, FALSE);
        state.ResumeTiming();
    }
    state.SetComplexityN(n);
    list->DestroyWindow();
    delete list;
}

} // namespace

BENCHMARK(BM_ThreeListGridFill)->Arg(mostParts / 2)->Arg(mostParts)->Complexity(benchmark::oN);
BENCHMARK(BM_ThreeListGridFloor)->Arg(mostParts / 2)->Arg(mostParts)->Complexity(benchmark::oN);
BENCHMARK(BM_HierarchyExpand)->Arg(mostChildren / 2)->Arg(mostChildren)->Complexity(benchmark::oN);
BENCHMARK(BM_HierarchyExpandFloor)->Arg(mostChildren / 2)->Arg(mostChildren)->Complexity(benchmark::oN);
