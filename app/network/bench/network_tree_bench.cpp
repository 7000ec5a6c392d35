// Speed of the network tree: filling the tree of a three-segment network (186 slaves and
// N other products, at two sizes) beside a plain insertion of the same texts, apart and in
// turns in one loop, the network summary over N elements against plain
// loops summing the elements' weighed currents (over an array of them, and walking the
// node tree as the summary does), and handing out every address of a network
// and freeing it again against a plain scan writing the same texts.
#include <benchmark/benchmark.h>

#include <afxcmn.h>

#include <array>
#include <charconv>
#include <ctime>
#include <vector>

#include "network/address_table.h"
#include "network/asi_data.h"
#include "network/hardware_part.h"
#include "network/network_tree.h"

namespace {

CAsiDataVueMat* element(WORD type, LONG current, LONG segment) {
    auto* e = new CAsiDataVueMat;
    e->m_nType = type;
    e->m_nCourantAsi = current;
    e->m_nSegment = segment;
    e->m_strProfil = "S-3.F";
    return e;
}

// Three segments, each: a supply, 62 slaves (types 4 and 7) each with one non-AS-i product
// below, a repeater between segments; the rest of the 300 other products on the first level.
void remplirReseau(CAsiDocMat& doc, int slavesPerSegment, int others) {
    CAsiData* last = nullptr;
    auto add = [&](CAsiDataVueMat* e) {
        doc.AjouterNoeud(nullptr, last, nullptr, nullptr, e);
        last = e;
    };
    for (int s = 1; s <= 3; ++s) {
        if (s > 1) add(element(kTypeRepeteur, 50, s));
        add(element(kTypeAlim, 4000, s));
        for (int i = 0; i < slavesPerSegment; ++i) {
            CAsiDataVueMat* slave = element(i % 2 ? kTypeAsiTiers : kTypeRepActif, 30, s);
            slave->m_strAdresse.Format("%d%s", i / 2 + 1, i % 2 ? "B" : "A");
            add(slave);
            if (others > 0) {
                doc.AjouterNoeud(slave, nullptr, nullptr, nullptr, element(kTypeNonAsi, 10, s));
                --others;
            }
        }
    }
    for (; others > 0; --others) add(element(kTypeDivers, 0, 3));
}

// The application, the main program's resources (the tree's pictures and root text) and a
// window for the trees.
struct Fenetre {
    CWinApp app{"NetworkTreeBench"};
    CWnd host;
    Fenetre() {
        if (HINSTANCE resources = ::LoadLibrary(BPRES_LIBRARY)) AfxSetResourceHandle(resources);
        host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 400, 400), NULL, 0);
    }
};

Fenetre& fenetre() {
    static Fenetre window;
    return window;
}

// One pass of the fill: a tree made, filled from the document (each element's text made on
// the way) and destroyed, as the network view does at each rebuild.
void remplirUneFois(CAsiDocMat& doc) {
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &fenetre().host, 1);
    CArbreReseau arbre(&tree);
    arbre.Init(&doc);
    benchmark::DoNotOptimize(arbre.m_nEsclaves);
    tree.DestroyWindow();
}

// The tree filled from the document; its floor is PlainTreeFill.
void FillTree(benchmark::State& state) {
    CAsiDocMat doc;
    remplirReseau(doc, 62, int(state.range(0)));
    for (auto _ : state) remplirUneFois(doc);
    CWnd::DeleteTempMap();
}
BENCHMARK(FillTree)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// An item of a filled tree: its text and the index of its parent among the items before
// it (-1 at the top).
struct ItemTexte {
    CString texte;
    int parent;
};

void relever(CTreeCtrl& tree, HTREEITEM first, int parent, std::vector<ItemTexte>& items) {
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        items.push_back({tree.GetItemText(item), parent});
        relever(tree, tree.GetChildItem(item), int(items.size()) - 1, items);
    }
}

// The texts one fill of the document shows, each with its parent.
std::vector<ItemTexte> textesRemplis(CAsiDocMat& doc) {
    std::vector<ItemTexte> items;
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &fenetre().host, 1);
    CArbreReseau arbre(&tree);
    arbre.Init(&doc);
    relever(tree, tree.GetRootItem(), -1, items);
    tree.DestroyWindow();
    return items;
}

// One pass of the floor: the same texts inserted under the same parents into the same
// control by a plain loop.
void insererUneFois(const std::vector<ItemTexte>& items, std::vector<HTREEITEM>& handles) {
    CTreeCtrl tree;
    tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &fenetre().host, 1);
    for (size_t i = 0; i < items.size(); ++i)
        handles[i] = tree.InsertItem(items[i].texte, items[i].parent < 0 ? TVI_ROOT : handles[size_t(items[i].parent)]);
    benchmark::DoNotOptimize(handles.data());
    tree.DestroyWindow();
}

// The floor of FillTree: the texts the fill shows, taken from one fill, inserted by a
// plain loop.
void PlainTreeFill(benchmark::State& state) {
    CAsiDocMat doc;
    remplirReseau(doc, 62, int(state.range(0)));
    const std::vector<ItemTexte> items = textesRemplis(doc);
    std::vector<HTREEITEM> handles(items.size());
    for (auto _ : state) insererUneFois(items, handles);
    state.counters["items"] = double(items.size());
    CWnd::DeleteTempMap();
}
BENCHMARK(PlainTreeFill)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// Thread CPU time and wall time, in seconds.
struct Instant {
    double cpu, wall;
    static Instant now() {
        timespec cpu{}, wall{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        clock_gettime(CLOCK_MONOTONIC, &wall);
        return {double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9, double(wall.tv_sec) + double(wall.tv_nsec) * 1e-9};
    }
};

// FillTree beside its floor PlainTreeFill in one loop: each iteration runs one pass of each,
// in turns first, each timed on its own, so that both meet the same moments of a shared
// machine, whose load moves the two benchmarks run apart by up to twice. The counters:
// each pass's mean CPU and wall time (ms) and the fill's ratio to the floor in each.
void FillTreeBesideFloor(benchmark::State& state) {
    CAsiDocMat doc;
    remplirReseau(doc, 62, int(state.range(0)));
    const std::vector<ItemTexte> items = textesRemplis(doc);
    std::vector<HTREEITEM> handles(items.size());
    double fillCpu = 0, fillWall = 0, floorCpu = 0, floorWall = 0;
    bool fillFirst = true;
    auto timed = [](auto&& pass, double& cpu, double& wall) {
        const Instant start = Instant::now();
        pass();
        const Instant end = Instant::now();
        cpu += end.cpu - start.cpu;
        wall += end.wall - start.wall;
    };
    for (auto _ : state) {
        auto fill = [&] { timed([&] { remplirUneFois(doc); }, fillCpu, fillWall); };
        auto floor = [&] { timed([&] { insererUneFois(items, handles); }, floorCpu, floorWall); };
        if (fillFirst) { fill(); floor(); }
        else { floor(); fill(); }
        fillFirst = !fillFirst;
    }
    const double n = double(state.iterations());
    state.counters["fill_cpu_ms"] = fillCpu / n * 1e3;
    state.counters["floor_cpu_ms"] = floorCpu / n * 1e3;
    state.counters["fill_wall_ms"] = fillWall / n * 1e3;
    state.counters["floor_wall_ms"] = floorWall / n * 1e3;
    state.counters["ratio_cpu"] = floorCpu > 0 ? fillCpu / floorCpu : 0;
    state.counters["ratio_wall"] = floorWall > 0 ? fillWall / floorWall : 0;
    CWnd::DeleteTempMap();
}
BENCHMARK(FillTreeBesideFloor)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

// The 62 address halves of a network of 31 addresses handed out one by one (each the first
// free), then freed.
void AddressAllocation(benchmark::State& state) {
    CString addresses[62];
    for (auto _ : state) {
        CTableAdresses table(31);
        for (CString& address : addresses) table.AffecterPremiereLibre(address, TRUE);
        for (const CString& address : addresses) table.LibererAdresse(address);
        benchmark::DoNotOptimize(table.GetNbUtilisees());
    }
    state.SetItemsProcessed(state.iterations() * 62);
}
BENCHMARK(AddressAllocation)->Unit(benchmark::kMicrosecond);

// The floor: the same first-free scans over a plain array, each writing its text.
void PlainAddressScan(benchmark::State& state) {
    CString addresses[62];
    for (auto _ : state) {
        std::array<BYTE, 31> halves{};   // bit 1 the A half, bit 2 the B half
        for (CString& address : addresses) {
            size_t n = 0;
            while (halves[n] == 3) ++n;
            const bool a = !(halves[n] & 1);
            halves[n] |= a ? 1 : 2;
            char text[8];
            char* end = std::to_chars(text, text + 6, int(n + 1)).ptr;
            *end++ = a ? 'A' : 'B';
            address = CString(text, int(end - text));
        }
        for (const CString& address : addresses) {
            const int n = atoi(address) - 1;
            halves[size_t(n)] &= address[address.GetLength() - 1] == 'A' ? 2 : 1;
        }
        benchmark::DoNotOptimize(halves.data());
    }
    state.SetItemsProcessed(state.iterations() * 62);
}
BENCHMARK(PlainAddressScan)->Unit(benchmark::kMicrosecond);

void Summary(benchmark::State& state) {
    fenetre();   // the application object the documents need
    CAsiDocMat doc;
    const int perSegment = int(state.range(0)) / 3;
    remplirReseau(doc, perSegment, 0);
    for (auto _ : state) {
        CStringArray out;
        doc.CalculerResume(out, 0.5, 1.0);
        benchmark::DoNotOptimize(out.GetSize());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(Summary)->RangeMultiplier(4)->Range(300, 19200)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);

void PlainCurrentSum(benchmark::State& state) {
    fenetre();   // the application object the documents need
    CAsiDocMat doc;
    remplirReseau(doc, int(state.range(0)) / 3, 0);
    CObArray all;
    doc.GetTousElements(all);
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < all.GetSize(); ++i) total += static_cast<CAsiDataVueMat*>(all[i])->GetCourantConso(0.5);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(PlainCurrentSum)->RangeMultiplier(4)->Range(300, 19200)->Unit(benchmark::kMicrosecond);

// The floor that walks what the summary walks: a plain recursion over the node tree's
// lists, summing the same weighed currents.
double sommeArbre(const CNoeudMat& node) {
    double total = 0;
    for (POSITION pos = node.m_listeEnfants.GetHeadPosition(); pos;) {
        const auto* child = static_cast<const CNoeudMat*>(node.m_listeEnfants.GetNext(pos));
        if (child->m_pData) total += child->m_pData->GetCourantConso(0.5);
        total += sommeArbre(*child);
    }
    return total;
}

void PlainTreeSum(benchmark::State& state) {
    fenetre();   // the application object the documents need
    CAsiDocMat doc;
    remplirReseau(doc, int(state.range(0)) / 3, 0);
    for (auto _ : state) benchmark::DoNotOptimize(sommeArbre(doc.GetRacine()));
}
BENCHMARK(PlainTreeSum)->RangeMultiplier(4)->Range(300, 19200)->Unit(benchmark::kMicrosecond);

}  // namespace
