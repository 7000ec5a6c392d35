// A project of n named data objects and n entries of the data block's map, written to and
// read from memory through the framework document's serialisation (n from 1k to 100k):
// the time should grow linearly with n.
#include <benchmark/benchmark.h>

#include <afxcoll.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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

// The floor of BM_ProjectWriteAndRead's growth: the functional names of n objects through
// plain hash maps sized from the count, moved as a project's reading moves them (into the
// map of names in use, each released into a second map, then each taken back), every name a
// string of its own and every record an allocation. What memory traffic alone makes of n
// names: at 100,000 the maps and their nodes no longer fit the caches, and this grows
// faster than n the same way the project's reading does.
void BM_ProjectNamesHashFloor(benchmark::State& state) {
    const int n = int(state.range(0));
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) names.push_back("M" + std::to_string(i));
    for (auto _ : state) {
        std::unordered_map<std::string, std::unique_ptr<int>> used, released;
        used.reserve(size_t(n));
        released.reserve(size_t(n));
        for (const std::string& name : names) used.emplace(name, std::make_unique<int>(0));
        for (const std::string& name : names) released.insert(used.extract(name));
        for (const std::string& name : names) used.insert(released.extract(name));
        benchmark::DoNotOptimize(used.size());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ProjectNamesHashFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// The document's properties as a project file holds them: n names with their values,
// written once; each round reads them into the document's map. The floors read the same
// texts one after the other into an array, with no map, and into a plain hash map. Both should grow linearly with n
// (names from 130,000, a file of 4.4 MB, to ten times that).
std::vector<BYTE> propertyBytes(int n) {
    CMapProprietes properties;
    for (int i = 0; i < n; ++i) {
        CString name, value;
        name.Format("Propri\xE9t\xE9 %d", i);
        value.Format("valeur %d", i * 7);
        properties.SetAt(name, value);
    }
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        properties.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

template <class Read>
void readEachRound(benchmark::State& state, Read read) {
    std::vector<BYTE> bytes = propertyBytes(int(state.range(0)));
    for (auto _ : state) {
        CMemFile file(bytes.data(), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        read(ar);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["bytes"] = double(bytes.size());
}

void BM_PropertiesRead(benchmark::State& state) {
    readEachRound(state, [](CArchive& ar) {
        CMapProprietes properties;
        properties.Serialize(ar);
        benchmark::DoNotOptimize(properties.GetCount());
    });
}
BENCHMARK(BM_PropertiesRead)->Arg(130000)->Arg(1300000)->Unit(benchmark::kMillisecond);

void BM_PropertiesReadFloor(benchmark::State& state) {
    readEachRound(state, [](CArchive& ar) {
        std::vector<std::pair<CString, CString>> texts(ar.ReadCount());
        for (auto& [name, value] : texts) ar >> name >> value;
        benchmark::DoNotOptimize(texts.data());
    });
}
BENCHMARK(BM_PropertiesReadFloor)->Arg(130000)->Arg(1300000)->Unit(benchmark::kMillisecond);

// The same texts into a plain hash map sized from the count: what any map of this many
// names costs in memory traffic.
void BM_PropertiesReadHashFloor(benchmark::State& state) {
    readEachRound(state, [](CArchive& ar) {
        std::unordered_map<std::string, std::string> texts;
        DWORD count = ar.ReadCount();
        texts.reserve(count);
        for (; count > 0; --count) {
            CString name, value;
            ar >> name >> value;
            texts[std::string(name)] = std::string(value);
        }
        benchmark::DoNotOptimize(texts.size());
    });
}
BENCHMARK(BM_PropertiesReadHashFloor)->Arg(130000)->Arg(1300000)->Unit(benchmark::kMillisecond);

}  // namespace
