// The symbol index: building it from the bases, keeping it in "symbol.bin" and searching it.
#include "cnavi/data_symbol.h"

#include "archive_file.h"
#include "cnavi/configur.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_parts.h"

#include <navdata/lbdmm.h>
#include <mfc/owned_object.h>

#include <memory>

IMPLEMENT_SERIAL(CDataSymbol, CObject, 0)

namespace {

// The engine keeps a multi-brand base in this one file: its date is the base's date.
constexpr const char* kBaseDatabaseFile = "QCGH.dbd";
constexpr const char* kSymbolFile = "symbol.bin";

CString symbolSetting(const CConfigur* settings, LPCSTR section, LPCSTR key, LPCSTR defaultText)
{
    CString value;
    if (settings != nullptr) cnavi::IniGetString(settings->GetIniFile(), value, section, key, defaultText);
    return value;
}

} // namespace

CDataSymbol::~CDataSymbol()
{
    ClearResults();
    clearIndex();
}

void CDataSymbol::clearIndex()
{
    for (POSITION at = m_symbols.GetStartPosition(); at != nullptr;) {
        CString name;
        CObject* nodes = nullptr;
        m_symbols.GetNextAssoc(at, name, nodes);
        delete nodes;
    }
    m_symbols.RemoveAll();
}

void CDataSymbol::ClearResults() { cnavi::DeleteChildren(m_results); }

CDWordArray& CDataSymbol::nodesOf(const CString& name)
{
    CObject* nodes = nullptr;
    if (!m_symbols.Lookup(name, nodes)) {
        nodes = new CDWordArray;
        m_symbols.SetAt(name, nodes);
    }
    return *static_cast<CDWordArray*>(nodes);
}

CString CDataSymbol::GetFilePath() const
{
    const CString affaire = symbolSetting(m_settings, "PATH", "AFFAIRE", "");
    return symbolSetting(m_settings, "PATH", "TMP", affaire) + kSymbolFile;
}

// True when "symbol.bin" is strictly newer than the database file of every market's base (a
// file whose date cannot be read counts as older).
bool CDataSymbol::fileIsCurrent(const CString& path) const
{
    CFileStatus index;
    if (!CFile::GetStatus(path, index)) return false;
    CString folder = symbolSetting(m_settings, "PATH", "BASES", "");
    // The bases are opened from the folder with its separator; their files are found there.
    if (!folder.IsEmpty() && folder.Right(1) != "\\" && folder.Right(1) != "/") folder += "\\";
    const CStringArray& markets = m_settings->GetBaseCodes();
    for (int i = 0; i < markets.GetSize(); ++i) {
        CFileStatus base;
        if (CFile::GetStatus(folder + markets[i] + "\\" + kBaseDatabaseFile, base) && !(base.m_mtime < index.m_mtime))
            return false;
    }
    return true;
}

void CDataSymbol::Load()
{
    m_loaded = TRUE;
    if (m_settings == nullptr) return;
    if (!m_settings->HasOpenBases()) m_settings->LoadBases();
    const CString path = GetFilePath();
    clearIndex();
    if (fileIsCurrent(path) && cnavi::LoadArchiveFile(path, [&](CArchive& ar) { Serialize(ar); })) return;
    Rebuild();
    cnavi::StoreArchiveFile(path, [&](CArchive& ar) { Serialize(ar); });
}

void CDataSymbol::Rebuild()
{
    clearIndex();
    if (m_settings == nullptr) return;
    std::unique_ptr<cnavi::WaitingDialog> waiting(cnavi::CreateWaitingDialog(CWnd::GetActiveWindow()));
    if (!m_settings->HasOpenBases()) m_settings->LoadBases();
    const CObArray& bases = *m_settings->GetBases();
    for (int position = 0; position < bases.GetSize(); ++position) {
        const int32_t handle = static_cast<const CMMBase*>(bases[position])->GetHandle();
        // Codes come in storage order, each once: the walk ends with the base.
        CString code, next;
        while (LBDMM_NextNodeCode(handle, code, next) >= 0 && !next.IsEmpty() && next != code) {
            code = next;
            const CMMNode node(handle, LPCSTR(code));
            CString symbol, label;
            if (!node.IsValid() || !node.GetSymbol(symbol, label)) continue;
            symbol.MakeUpper();
            CDWordArray& nodes = nodesOf(symbol);
            nodes.Add(DWORD(position));
            nodes.Add(DWORD(node.GetNodeNumber()));
        }
    }
}

CObArray& CDataSymbol::FindSymbol(LPCSTR text)
{
    if (!m_loaded) Load();
    ClearResults();
    CString wanted = text;
    wanted.MakeUpper();
    const CObArray* bases = m_settings != nullptr ? m_settings->GetBases() : nullptr;
    for (POSITION at = m_symbols.GetStartPosition(); at != nullptr && bases != nullptr;) {
        CString name;
        CObject* list = nullptr;
        m_symbols.GetNextAssoc(at, name, list);
        if (name.Left(wanted.GetLength()) != wanted) continue;
        const CDWordArray& nodes = *static_cast<const CDWordArray*>(list);
        for (int i = 0; i + 1 < nodes.GetSize(); i += 2) {
            if (nodes[i] >= DWORD(bases->GetSize())) continue;
            const int32_t handle = static_cast<const CMMBase*>(bases->GetAt(INT_PTR(nodes[i])))->GetHandle();
            auto* node = new CMMNode(handle, int32_t(nodes[i + 1]));
            if (node->IsValid()) m_results.Add(node);
            else delete node;
        }
    }
    return m_results;
}

void CDataSymbol::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        CStringArray names;
        CObArray lists;
        for (POSITION at = m_symbols.GetStartPosition(); at != nullptr;) {
            CString name;
            CObject* nodes = nullptr;
            m_symbols.GetNextAssoc(at, name, nodes);
            names.Add(name);
            lists.Add(nodes);
        }
        ar << kFileVersion;
        names.Serialize(ar);
        cnavi::StoreChildren(ar, lists);
        return;
    }
    clearIndex();
    WORD version = 0;
    ar >> version;
    if (version != kFileVersion) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
    CStringArray names;
    names.Serialize(ar);
    CObArray lists;
    try {
        cnavi::LoadChildren(ar, lists, RUNTIME_CLASS(CDWordArray));
        if (lists.GetSize() != names.GetSize())
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        for (int i = 0; i < lists.GetSize(); ++i) {
            CObject* known = nullptr;
            if (static_cast<CDWordArray*>(lists[i])->GetSize() % 2 != 0 || m_symbols.Lookup(names[i], known))
                AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
            m_symbols.SetAt(names[i], lists[i]);
            lists[i] = nullptr;
        }
    } catch (CException*) {
        cnavi::DeleteChildren(lists);
        clearIndex();
        throw;
    }
}
