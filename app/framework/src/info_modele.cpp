// Model names by model identifier. The file is a 16-bit count, then per entry a 16-bit
// identifier, a 16-bit length counting the terminating zero and the name with that zero;
// an entry of length 0, running past the file or without its zero is refused.
#include <cstdlib>
#include <vector>

#include "framework/names_registry.h"

IMPLEMENT_SERIAL(CInfoModele, CObject, 0)

CInfoModele::~CInfoModele() { RemoveAll(); }

void CInfoModele::RemoveAll() {
    POSITION position = m_mapNoms.GetStartPosition();
    while (position) {
        WORD id = 0;
        void* name = nullptr;
        m_mapNoms.GetNextAssoc(position, id, name);
        delete static_cast<CString*>(name);
    }
    m_mapNoms.RemoveAll();
}

void CInfoModele::SetAt(WORD id, LPCTSTR name) {
    void* previous = nullptr;
    if (m_mapNoms.Lookup(id, previous)) delete static_cast<CString*>(previous);
    m_mapNoms.SetAt(id, new CString(name ? name : ""));
}

BOOL CInfoModele::Lookup(WORD id, CString& name) const {
    void* found = nullptr;
    if (!m_mapNoms.Lookup(id, found)) return FALSE;
    name = *static_cast<CString*>(found);
    return TRUE;
}

CInfoModele* CInfoModele::Charger(LPCTSTR path) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead | CFile::typeBinary)) return nullptr;
    auto* table = new CInfoModele;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        table->Serialize(ar);
        ar.Close();
    } catch (CException* error) {
        error->Delete();
        delete table;
        return nullptr;
    }
    return table;
}

void CInfoModele::GetNomModele(const CChoixCatalogue* choice, CString& out) const {
    out.Empty();
    if (!choice) return;
    if (choice->IsAdditionnel() || !Lookup(choice->GetIdModele(), out)) out = "ACC";
}

BOOL CInfoModele::ChargerSection(LPCTSTR iniFile, LPCTSTR section) {
    std::vector<char> keys(65536);
    GetPrivateProfileString(section, NULL, "", keys.data(), DWORD(keys.size() - 1), iniFile);
    for (const char* key = keys.data(); *key; key += strlen(key) + 1) {
        char value[81];
        GetPrivateProfileString(section, key, "not found", value, sizeof value, iniFile);
        SetAt(WORD(std::atoi(key)), value);
    }
    return TRUE;
}

void CInfoModele::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << WORD(m_mapNoms.GetCount());
        POSITION position = m_mapNoms.GetStartPosition();
        while (position) {
            WORD id = 0;
            void* name = nullptr;
            m_mapNoms.GetNextAssoc(position, id, name);
            const CString& text = *static_cast<CString*>(name);
            WORD length = WORD(text.GetLength() + 1);
            ar << id << length;
            ar.Write(LPCTSTR(text), length);
        }
        return;
    }
    RemoveAll();
    WORD count = 0;
    ar >> count;
    std::vector<char> name;
    for (WORD i = 0; i < count; ++i) {
        WORD id = 0, length = 0;
        ar >> id >> length;
        if (length == 0) AfxThrowArchiveException(CArchiveException::generic);
        name.resize(length);
        if (ar.Read(name.data(), length) != length) AfxThrowArchiveException(CArchiveException::endOfFile);
        if (name[length - 1] != '\0') AfxThrowArchiveException(CArchiveException::generic);
        SetAt(id, name.data());
    }
}
