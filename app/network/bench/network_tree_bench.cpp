// Speed of the network tree: filling the tree of a three-segment network (186 slaves and
// 300 other products) and the network summary over N elements, against a plain loop
// summing the elements' weighed currents.
#include <benchmark/benchmark.h>

#include <afxcmn.h>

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

struct Fenetre {
    CWinApp app{"NetworkTreeBench"};
    CWnd host;
    Fenetre() { host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 400, 400), NULL, 0); }
};

void FillTree(benchmark::State& state) {
    static Fenetre window;
    CAsiDocMat doc;
    remplirReseau(doc, 62, 300);
    for (auto _ : state) {
        CTreeCtrl tree;
        tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 300), &window.host, 1);
        CArbreReseau arbre(&tree);
        arbre.Init(&doc);
        benchmark::DoNotOptimize(arbre.m_nEsclaves);
        tree.DestroyWindow();
    }
    CWnd::DeleteTempMap();
}
BENCHMARK(FillTree)->Unit(benchmark::kMillisecond);

void Summary(benchmark::State& state) {
    static Fenetre window;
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
    static Fenetre window;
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

}  // namespace
