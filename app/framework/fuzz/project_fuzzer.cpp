// Reads any bytes as a project file through the framework document's serialisation, with
// a data object class and a record class of the fuzzer's own. Damage must end in the class library's archive
// exception with nothing left behind, never in a crash, an overrun or a leak.
#include <cstdint>

#include "framework/framework_document.h"

// The fuzzer's data object: a functional name after the tree.
class CDonneeFuzz : public CBasicData {
    DECLARE_SERIAL(CDonneeFuzz)
public:
    void GetNomFonc(CString& out) const override { out = m_strNomFonc; }
    BOOL GetTexte(int index, CString& out) const override {
        out = index == 3 ? m_strNomFonc : CString();
        return index == 3;
    }
    void Serialize(CArchive& ar) override {
        CBasicData::Serialize(ar);
        try {
            if (ar.IsStoring())
                ar << m_strNomFonc;
            else
                ar >> m_strNomFonc;
        } catch (...) {
            SupprimerEnfants(0);
            throw;
        }
    }
    CString m_strNomFonc;
};
IMPLEMENT_SERIAL(CDonneeFuzz, CBasicData, 0)

// How many classes and objects the archive has mapped: a mention of an object read before
// leaves it as it was.
struct ArchiveMapCount : CArchive {
    using CArchive::m_nMapCount;
};

// The fuzzer's record of the data block: it owns an object read inside its own data, as a
// title-block attribute owns its instances, so it refuses a mention of an object read
// before (itself or an ancestor among them), as every owner must.
class CRecordFuzz : public CObject {
    DECLARE_SERIAL(CRecordFuzz)
public:
    ~CRecordFuzz() override { delete m_pItem; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring()) {
            ar.WriteObject(m_pItem);
            return;
        }
        const DWORD mapped = ar.*(&ArchiveMapCount::m_nMapCount);
        CObject* item = ar.ReadObject(NULL);
        if (item && ar.*(&ArchiveMapCount::m_nMapCount) == mapped)
            AfxThrowArchiveException(CArchiveException::badIndex);
        m_pItem = item;
    }
    CObject* m_pItem = nullptr;
};
IMPLEMENT_SERIAL(CRecordFuzz, CObject, 0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) return 0;
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    CDezorodoDoc doc;
    try {
        CArchive ar(&file, CArchive::load, 512);
        doc.Serialize(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
    }
    return 0;
}
