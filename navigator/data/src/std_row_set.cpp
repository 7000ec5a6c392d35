// What queries and results share: the result rows, their accessors, and the archive form
// of the row lists.
#include "navdata/std_query.h"

namespace {
void storeRows(CArchive& ar, const CDWordArray* rows)
{
    ar << WORD(rows ? 1 : 0);
    if (!rows) return;
    ar.WriteCount(DWORD(rows->GetSize()));
    for (int i = 0; i < rows->GetSize(); ++i) ar << rows->GetAt(i);
}

// Rows are read one by one, so a count larger than the archive ends in the archive's
// own end-of-file exception, never in a huge allocation.
CDWordArray* loadRows(CArchive& ar)
{
    WORD present;
    ar >> present;
    if (!present) return nullptr;
    const DWORD count = ar.ReadCount();
    auto* rows = new CDWordArray;
    try {
        for (DWORD i = 0; i < count; ++i) {
            DWORD row;
            ar >> row;
            rows->Add(row);
        }
    } catch (...) {
        delete rows;
        throw;
    }
    return rows;
}
} // namespace

CRowSetStd::~CRowSetStd()
{
    delete m_pSourceRows;
    delete m_pResultRows;
}

CRowSetStd* CRowSetStd::parentRowSet() const
{
    CCatStd* parent = GetParent();
    return parent && !parent->IsTable() ? static_cast<CRowSetStd*>(parent) : nullptr;
}

CDWordArray* CRowSetStd::GetRows() { return Execute() ? m_pResultRows : nullptr; }

int CRowSetStd::GetResultSize()
{
    return Execute() && m_pResultRows ? m_pResultRows->GetSize() : 0;
}

WORD CRowSetStd::GetRowCount()
{
    const int size = GetResultSize();
    return WORD(size > 0xFFFF ? 0xFFFF : size);
}

BOOL CRowSetStd::GetRow(int index, CStringArray& cells)
{
    if (index < 0 || index >= GetResultSize()) return FALSE;
    return GetRoot()->ReadRow(m_pResultRows->GetAt(index), cells);
}

long CRowSetStd::GetRowNumber(int index)
{
    if (index < 0 || index >= GetResultSize()) return -1;
    return long(m_pResultRows->GetAt(index));
}

void CRowSetStd::storeBytes(CArchive& ar, const CByteArray& bytes)
{
    ar.WriteCount(DWORD(bytes.GetSize()));
    for (int i = 0; i < bytes.GetSize(); ++i) ar << bytes[i];
}

void CRowSetStd::loadBytes(CArchive& ar, CByteArray& bytes)
{
    bytes.RemoveAll();
    const DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i) {
        BYTE b;
        ar >> b;
        bytes.Add(b);
    }
}

void CRowSetStd::Serialize(CArchive& ar)
{
    CCatStd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << WORD(m_bResultValid ? 1 : 0);
        storeRows(ar, m_pSourceRows);
        const bool withResult = m_bResultValid && m_pResultRows && m_pResultRows->GetSize() > 0;
        storeRows(ar, withResult ? m_pResultRows : nullptr);
        return;
    }
    BYTE version;
    WORD valid;
    ar >> version >> valid;
    delete m_pSourceRows;
    m_pSourceRows = nullptr;
    delete m_pResultRows;
    m_pResultRows = nullptr;
    m_pSourceRows = loadRows(ar);
    m_pResultRows = loadRows(ar);
    m_bResultValid = valid != 0;
}
