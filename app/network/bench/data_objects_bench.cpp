// Speed of data object trees: saving and loading a tree of N elements with maker choices
// (linear in N), and the key search and forward walk against a plain recursive walk.
#include <benchmark/benchmark.h>

#include "busplan/held_heap.h"

#include <afxcoll.h>

#include "network/asi_data.h"
#include "network/catalogue_choices.h"

namespace {

// A root with N / 8 slaves, each with seven children; every element has a maker choice.
CBasicData* makeTree(int n) {
    auto* root = new CBasicData;
    CBasicData* lastGroup = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* e = new CAsiData(kTypeEsclave);
        e->m_dwCle = DWORD(i + 1);
        auto* choice = new CChoixConstructeur;
        choice->AllouerTableaux(0, 0, 1, 2, 0, 1, 0);
        choice->m_nNb[CChoixConstructeur::Modeles] = 1;
        choice->m_nNb[CChoixConstructeur::Caracts] = 2;
        choice->m_nNb[CChoixConstructeur::ModelesPieces] = 1;
        e->m_pChoix = choice;
        if (i % 8 == 0) {
            if (lastGroup) lastGroup->InsererApres(e); else root->AjouterEnfant(e);
            lastGroup = e;
        } else {
            lastGroup->AjouterEnfant(e, TRUE);
        }
    }
    return root;
}

std::vector<BYTE> save(CBasicData* root) {
    CMemFile file(1 << 20);   // grown by megabytes: the file's growth is not what is measured
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(root);
        ar.Close();
    }
    DWORD length = file.GetLength();
    BYTE* data = file.Detach();
    std::vector<BYTE> bytes(data, data + length);
    free(data);
    return bytes;
}

// A file that only counts what is written: the save is measured, not a file's growth.
class CountingFile : public CFile {
public:
    void Write(const void*, UINT count) override { written += count; }
    UINT Read(void*, UINT) override { return 0; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}
    DWORD GetLength() const override { return DWORD(written); }
    DWORD GetPosition() const override { return DWORD(written); }
    size_t written = 0;
};

// A save builds and frees the archive's map of the objects written, a load a whole tree:
// left to itself, the C library hands the freed heap back to the system and the next run
// takes its pages again (a fresh process measured 1.31 ms for 1,024 elements against
// 0.16 ms for 1,000). The trimming is held and the page faults a run are reported.
void SaveTree(benchmark::State& state) {
    busplan::holdHeapTrimming();
    CBasicData* root = makeTree(int(state.range(0)));
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        CountingFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar.WriteObject(root);
            ar.Close();
        }
        benchmark::DoNotOptimize(file.written);
    }
    state.counters["page_faults"] = double(busplan::minorPageFaults() - faults) / double(state.iterations());
    state.SetComplexityN(state.range(0));
    delete root;
}
BENCHMARK(SaveTree)->RangeMultiplier(4)->Range(1000, 64000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void LoadTree(benchmark::State& state) {
    busplan::holdHeapTrimming();
    CBasicData* root = makeTree(int(state.range(0)));
    std::vector<BYTE> bytes = save(root);
    delete root;
    const long faults = busplan::minorPageFaults();
    for (auto _ : state) {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        CBasicData* back = nullptr;
        CBasicData::ReadObjectBasicData(ar, &back);
        state.PauseTiming();
        delete back;
        state.ResumeTiming();
    }
    state.counters["page_faults"] = double(busplan::minorPageFaults() - faults) / double(state.iterations());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LoadTree)->RangeMultiplier(4)->Range(1000, 64000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// The plain walk collects into the same kind of array, so that only the walks differ. The
// array of 16,000 pointers is freed and grown again at every walk: past the C library's
// threshold for blocks of their own, each run mapped it again and took its pages (2.0 ms
// a walk in a fresh process against 0.18 ms with the trimming held), so both hold it.
void plainCollect(CBasicData* o, CObArray& objects) {
    for (; o; o = o->m_pSuivant) {
        objects.Add(o);
        plainCollect(o->m_pEnfant, objects);
    }
}
const CBasicData* plainFind(const CBasicData* o, DWORD key) {
    for (; o; o = o->m_pSuivant) {
        if (o->m_dwCle == key) return o;
        if (const CBasicData* found = plainFind(o->m_pEnfant, key)) return found;
    }
    return nullptr;
}

void PlainWalk(benchmark::State& state) {
    busplan::holdHeapTrimming();
    CBasicData* root = makeTree(16000);
    CObArray objects;
    for (auto _ : state) {
        objects.RemoveAll();
        objects.Add(root);
        plainCollect(root->m_pEnfant, objects);
        benchmark::DoNotOptimize(objects.GetSize());
    }
    delete root;
}
BENCHMARK(PlainWalk)->Unit(benchmark::kMicrosecond);

void ForwardWalk(benchmark::State& state) {
    busplan::holdHeapTrimming();
    CBasicData* root = makeTree(16000);
    CObArray objects;
    for (auto _ : state) benchmark::DoNotOptimize(root->GetDonneesArbre(objects, TRUE, FALSE));
    delete root;
}
BENCHMARK(ForwardWalk)->Unit(benchmark::kMicrosecond);

void PlainFind(benchmark::State& state) {
    CBasicData* root = makeTree(16000);
    for (auto _ : state) benchmark::DoNotOptimize(plainFind(root, 16000));
    delete root;
}
BENCHMARK(PlainFind)->Unit(benchmark::kMicrosecond);

void KeySearch(benchmark::State& state) {
    CBasicData* root = makeTree(16000);
    for (auto _ : state) benchmark::DoNotOptimize(root->GetDataByCle(16000, TRUE));
    delete root;
}
BENCHMARK(KeySearch)->Unit(benchmark::kMicrosecond);

}  // namespace
