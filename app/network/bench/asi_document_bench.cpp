// Speed of the AS-i project file: saving and loading (with the store rebuilt and every
// stored product walked) a project of 250 network elements and N stored products; a
// project of 62 A/B slaves saved to its file and reopened, beside the same bytes written,
// synced and read back with plain system calls.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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

namespace {

// A folder of its own for the files the project benchmarks write, removed at the end.
struct DossierBanc {
    std::string chemin;
    DossierBanc() {
        std::string pattern = (std::filesystem::temp_directory_path() / "asi_bench_XXXXXX").string();
        if (mkdtemp(pattern.data())) chemin = pattern;
    }
    ~DossierBanc() {
        std::error_code ignored;
        if (!chemin.empty()) std::filesystem::remove_all(chemin, ignored);
    }
};

DossierBanc& dossier() {
    static DossierBanc made;
    return made;
}

// The A/B network: a master and a supply, then 62 slaves on the 31 addresses' A and B halves,
// each with a product of its own below it.
void remplirReseauAB(CAsiDoc& doc) {
    doc.GetRacineMagasin(0);
    CAsiDocMat* hardware = doc.GetDocMat();
    CAsiData* last = nullptr;
    auto add = [&](CAsiDataVueMat* e) {
        hardware->AjouterNoeud(nullptr, last, nullptr, nullptr, e);
        last = e;
    };
    auto* master = networkElement(kTypeMaitre, 0);
    master->m_strProfil = "M3";
    add(master);
    add(networkElement(kTypeAlim, 0));
    for (int i = 0; i < 62; ++i) {
        CAsiDataVueMat* slave = networkElement(kTypeEsclave, i);
        slave->m_strProfil = "7.A.E";
        slave->m_strAdresse.Format("%d%c", i / 2 + 1, i % 2 ? 'B' : 'A');
        slave->SetLibelle("Esclave");
        add(slave);
        hardware->AjouterNoeud(slave, nullptr, nullptr, nullptr, networkElement(kTypeNonAsi, i));
    }
    doc.GetDocConso();
}

// The project of 62 A/B slaves saved to its file (written aside, synced, put in place) and
// opened again into a new document, as the program saves and reopens it. Its floor is
// PlainFileWriteSyncRead.
void SaveAndReopenABProject(benchmark::State& state) {
    static CWinApp app("AsiDocumentBench");
    busplan::holdHeapTrimming();
    const std::string path = dossier().chemin + "/projet_ab.bus";
    CAsiDoc doc;
    remplirReseauAB(doc);
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path.c_str())) state.SkipWithError("the project was not saved");
        CAsiDoc back;
        if (!back.OnOpenDocument(path.c_str())) state.SkipWithError("the project was not opened");
        benchmark::DoNotOptimize(back.GetDocMat());
    }
    state.counters["bytes"] = double(std::filesystem::file_size(path));
}
BENCHMARK(SaveAndReopenABProject)->Unit(benchmark::kMicrosecond);

// The floor of SaveAndReopenABProject: the bytes of that project's file written aside with
// plain system calls, synced, renamed into place, then read back whole.
void PlainFileWriteSyncRead(benchmark::State& state) {
    static CWinApp app("AsiDocumentBench");
    const std::string path = dossier().chemin + "/plancher.bus", aside = path + ".tmp";
    std::vector<char> bytes;
    {
        CAsiDoc doc;
        remplirReseauAB(doc);
        const std::string source = dossier().chemin + "/source_ab.bus";
        doc.OnSaveDocument(source.c_str());
        std::ifstream in(source, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<char> back;
    for (auto _ : state) {
        int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = fd >= 0 && write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()) && fsync(fd) == 0;
        ok = (fd >= 0 && close(fd) == 0) && ok && rename(aside.c_str(), path.c_str()) == 0;
        fd = ok ? open(path.c_str(), O_RDONLY) : -1;
        struct stat info {};
        ok = fd >= 0 && fstat(fd, &info) == 0;
        back.resize(ok ? size_t(info.st_size) : 0);
        ok = ok && read(fd, back.data(), back.size()) == ssize_t(back.size());
        if (fd >= 0) close(fd);
        if (!ok) state.SkipWithError("the floor's file failed");
        benchmark::DoNotOptimize(back.data());
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(PlainFileWriteSyncRead)->Unit(benchmark::kMicrosecond);

}  // namespace
