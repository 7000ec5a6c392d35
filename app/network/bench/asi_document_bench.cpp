// Speed of the AS-i project file: saving and loading (with the store rebuilt and every
// stored product walked) a project of 250 network elements and N stored products.
#include <benchmark/benchmark.h>

#include "busplan/held_heap.h"
#include "network/asi_data.h"
#include "network/asi_document.h"
#include "network/data_groups.h"

#include "../../../platform/mfc/tests/archive_bytes.h"

namespace {

CAsiDataVueMat* networkElement(WORD type, int number) {
    auto* e = new CAsiDataVueMat;
    e->m_nType = type;
    e->m_nCourantAsi = 30;
    e->m_strProfil = "S-3.F";
    if (type == kTypeEsclave) e->m_strAdresse.Format("%d", number % 31 + 1);
    return e;
}

void remplir(CAsiDoc& doc, int products) {
    doc.GetRacineMagasin(0);
    CGroupeDonnees* groups[] = {doc.GetGroupe("ASI TIERS"), doc.GetGroupe("NON ASI"), doc.GetGroupe("NON ASI TIERS")};
    const WORD types[] = {kTypeAsiTiers, kTypeNonAsi, kTypeNonAsiTiers};
    for (int i = 0; i < products; ++i) {
        auto* product = new CAsiData(types[i % 3]);
        product->SetLibelle("Produit");
        groups[i % 3]->AjouterEnfant(product, TRUE);   // at the head: no walk to the last child
    }
    CAsiDocMat* hardware = doc.GetDocMat();
    CAsiData* last = nullptr;
    for (int i = 0; i < 250; ++i) {
        CAsiDataVueMat* e = networkElement(i < 31 ? kTypeEsclave : kTypeNonAsi, i);
        hardware->AjouterNoeud(nullptr, last, nullptr, nullptr, e);
        last = e;
    }
    doc.GetDocConso();
}

std::vector<BYTE> enregistrer(CAsiDoc& doc) {
    return mfctest::archiveBytes([&](CArchive& ar) { doc.Serialize(ar); });
}

void BM_SaveAsiProject(benchmark::State& state) {
    static CWinApp app("AsiDocumentBench");
    CAsiDoc doc;
    remplir(doc, int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(enregistrer(doc));
    state.SetComplexityN(state.range(0));
}

// Every iteration frees a whole document and loads the next: left to itself, the C library
// hands the freed heap back to the system once a large block is freed, and the next load
// takes every page again (on this machine a page fault costs tens of microseconds, more
// than reading the objects on it). The trimming is held so that the figures are the
// load's; the page faults per load are reported beside them.
void BM_LoadAsiProject(benchmark::State& state) {
    static CWinApp app("AsiDocumentBench");
    busplan::holdHeapTrimming();
    CAsiDoc source;
    remplir(source, int(state.range(0)));
    std::vector<BYTE> bytes = enregistrer(source);
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        CAsiDoc doc;
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        doc.Serialize(ar);
        benchmark::DoNotOptimize(doc.m_pRacineMagasin);
    }
    state.counters["page_faults"] = benchmark::Counter(double(busplan::minorPageFaults() - faults), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_SaveAsiProject)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadAsiProject)->Arg(500)->Arg(2000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
