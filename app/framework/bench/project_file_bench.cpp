// A project of n named data objects and n entries of the data block's map, written to and
// read from memory through the framework document's serialisation (n from 1k to 100k):
// the time should grow linearly with n.
#include <benchmark/benchmark.h>

#include <afxcoll.h>

#include "framework/framework_document.h"

// A data object with a functional name, as the network's objects carry one.
class CDonneeBanc : public CBasicData {
    DECLARE_SERIAL(CDonneeBanc)
public:
    void GetNomFonc(CString& out) const override { out = m_strNomFonc; }
    BOOL GetTexte(int index, CString& out) const override {
        out = index == 3 ? m_strNomFonc : CString();
        return index == 3;
    }
    void Serialize(CArchive& ar) override {
        CBasicData::Serialize(ar);
        if (ar.IsStoring())
            ar << m_strNomFonc;
        else
            ar >> m_strNomFonc;
    }
    CString m_strNomFonc;
};
IMPLEMENT_SERIAL(CDonneeBanc, CBasicData, 0)

namespace {

void fill(CDezorodoDoc& doc, int n) {
    CBasicData* root = doc.GetRacineDonnees(0);
    CDocData* data = doc.GetDocData(0);
    for (int i = 0; i < n; ++i) {
        auto* object = new CDonneeBanc;
        object->m_strNomFonc.Format("M%d", i);
        root->AjouterEnfant(object, TRUE);  // at the front: the set-up stays linear too
        doc.ReserverNomFonc(object->m_strNomFonc, object);
        auto* record = new CStringArray;
        record->Add(object->m_strNomFonc);
        data->m_mapElements.SetAt(DWORD(0x80000000u + DWORD(i)), record);
    }
}

void BM_ProjectWriteAndRead(benchmark::State& state) {
    const int n = int(state.range(0));
    CDezorodoDoc doc;
    fill(doc, n);
    for (auto _ : state) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            doc.Serialize(ar);
            ar.Close();
        }
        file.SeekToBegin();
        CDezorodoDoc back;
        {
            CArchive ar(&file, CArchive::load);
            back.Serialize(ar);
            ar.Close();
        }
        benchmark::DoNotOptimize(back.m_mapNomsUtilises.GetCount());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ProjectWriteAndRead)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
