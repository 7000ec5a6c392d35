// Speed of the interface files: writing and reading N maker choices (20 characteristics
// and 10 part models each), beside their floor, plain archive writes and reads of the same
// fields (the request record's key, texts and size, then the counts, the model block and
// the lists) in one file.
#include <benchmark/benchmark.h>

#include <busplan/scratch_folder.h>

#include <memory>
#include <string>

#include "network/catalogue_choices.h"
#include "views/interface_file.h"

namespace {

busplan::ScratchFolder& scratch() {
    static busplan::ScratchFolder folder("views_bench_");
    return folder;
}

std::string fichier(const char* name) { return (std::filesystem::path(scratch().path()) / name).string(); }

CChoixConstructeur* choix(int i) {
    auto* c = new CChoixConstructeur;
    c->AllouerTableaux(1, 0, 1, 20, 0, 10, 0);
    const short counts[] = {1, 0, 1, 20, 0, 10, 0};
    std::memcpy(c->m_nNb, counts, sizeof counts);
    c->m_dwCle = DWORD(i + 1);
    c->SetNomFonctionnel("M01");
    std::memcpy(c->m_infoModele + 8, "ASI", 4);
    return c;
}

struct Choix {
    CObArray objets;
    explicit Choix(int n) {
        for (int i = 0; i < n; ++i) objets.Add(choix(i));
    }
    ~Choix() {
        for (INT_PTR i = 0; i < objets.GetSize(); ++i) delete objets[i];
    }
};

// The floor: each object's request fields and data part written and read by plain archive
// calls.
void ecrirePlat(const char* path, const CObArray& objets) {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&file, CArchive::store);
    ar << WORD(1) << LONG(objets.GetSize());
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) {
        auto* c = static_cast<CChoixConstructeur*>(objets[i]);
        ar << c->m_dwCle << c->m_strNomFonctionnel << c->m_strLibelle << c->m_strOrigine << c->m_strType
           << c->GetTailleDonnees();
        ar.Write(c->m_nNb, sizeof c->m_nNb);
        ar.Write(c->m_infoModele, sizeof c->m_infoModele);
        for (int l = 0; l < CChoixConstructeur::NbListes; ++l)
            if (c->Nombre(CChoixConstructeur::Liste(l)))
                ar.Write(c->m_pListes[l], UINT(c->Nombre(CChoixConstructeur::Liste(l)) * CChoixConstructeur::kTailles[l]));
    }
}

void lirePlat(const char* path, CObArray& objets) {
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    WORD version = 0;
    LONG n = 0;
    ar >> version >> n;
    DWORD size = 0;
    for (LONG i = 0; i < n; ++i) {
        auto* c = new CChoixConstructeur;
        ar >> c->m_dwCle >> c->m_strNomFonctionnel >> c->m_strLibelle >> c->m_strOrigine >> c->m_strType >> size;
        short counts[CChoixConstructeur::NbListes];
        ar.Read(counts, sizeof counts);
        ar.Read(c->m_infoModele, sizeof c->m_infoModele);
        c->AllouerTableaux(counts[0], counts[1], counts[2], counts[3], counts[4], counts[5], counts[6]);
        std::memcpy(c->m_nNb, counts, sizeof counts);
        for (int l = 0; l < CChoixConstructeur::NbListes; ++l)
            if (c->Nombre(CChoixConstructeur::Liste(l)))
                ar.Read(c->m_pListes[l], UINT(c->Nombre(CChoixConstructeur::Liste(l)) * CChoixConstructeur::kTailles[l]));
        objets.Add(c);
    }
}

void vider(CObArray& objets) {
    for (INT_PTR i = 0; i < objets.GetSize(); ++i) delete objets[i];
    objets.RemoveAll();
}

void BM_EcrireFichierInterface(benchmark::State& state) {
    EnregistrerClassesInterface();
    Choix choix(int(state.range(0)));
    const std::string path = fichier("interface.bin");
    for (auto _ : state) benchmark::DoNotOptimize(EcrireFichierInterface(path.c_str(), choix.objets, 1));
    state.SetComplexityN(state.range(0));
}

void BM_EcrirePlancher(benchmark::State& state) {
    Choix choix(int(state.range(0)));
    const std::string path = fichier("plat.bin");
    for (auto _ : state) ecrirePlat(path.c_str(), choix.objets);
    state.SetComplexityN(state.range(0));
}

void BM_LireFichierInterface(benchmark::State& state) {
    EnregistrerClassesInterface();
    const std::string path = fichier("lecture.bin");
    {
        Choix choix(int(state.range(0)));
        EcrireFichierInterface(path.c_str(), choix.objets, 1);
    }
    CObArray lus;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LireFichierInterface(path.c_str(), lus));
        state.PauseTiming();
        vider(lus);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

void BM_LirePlancher(benchmark::State& state) {
    const std::string path = fichier("lecture_plat.bin");
    {
        Choix choix(int(state.range(0)));
        ecrirePlat(path.c_str(), choix.objets);
    }
    CObArray lus;
    for (auto _ : state) {
        lirePlat(path.c_str(), lus);
        state.PauseTiming();
        vider(lus);
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
}

// Each figure beside its floor, paired in one run.
#define TAILLES ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(BM_EcrireFichierInterface) TAILLES;
BENCHMARK(BM_EcrirePlancher) TAILLES;
BENCHMARK(BM_LireFichierInterface) TAILLES;
BENCHMARK(BM_LirePlancher) TAILLES;

}  // namespace
