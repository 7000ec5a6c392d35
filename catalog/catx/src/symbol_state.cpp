// The symbol state and the symbol heritage lists of a task.
#include "symbol_state.h"

#include "record_fields.h"

#include <cstring>

namespace catx {

namespace {

constexpr size_t codeField = 4;

CString codeAt(const BYTE* record, size_t at)
{
    return CString(reinterpret_cast<const char*>(record + at), int(strnlen(reinterpret_cast<const char*>(record + at), codeField)));
}

} // namespace

CSymbHeritRecord::CSymbHeritRecord(const void* record, size_t size)
    : m_bytes(static_cast<const BYTE*>(record), static_cast<const BYTE*>(record) + size)
{
}

bool CSymbHeritRecord::HasKeyOf(const BYTE* record) const
{
    const BYTE* own = m_bytes.data();
    return lstrcmpi(codeAt(own, 0), codeAt(record, 0)) == 0 && lstrcmpi(codeAt(own, 4), codeAt(record, 4)) == 0 &&
           memcmp(own + 8, record + 8, 2) == 0;
}

bool SymbolState::Has(LPCSTR catalogue, LPCSTR owner, LPCSTR base) const
{
    for (INT_PTR i = 0; i < m_entries.GetSize(); ++i)
        if (At(i).Is(catalogue, owner, base)) return true;
    return false;
}

void SymbolState::Add(LPCSTR catalogue, LPCSTR owner, LPCSTR base)
{
    if (!Has(catalogue, owner, base)) m_entries.Add(new CSymbStateEntry(catalogue, owner, base));
}

INT_PTR SymbolHeritage::find(const BYTE* record) const
{
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i)
        if (At(i).HasKeyOf(record)) return i;
    return -1;
}

void SymbolHeritage::Add(const void* records, WORD count)
{
    const BYTE* record = static_cast<const BYTE*>(records);
    for (WORD i = 0; record != nullptr && i < count; ++i, record += m_size)
        if (find(record) < 0) m_records.Add(new CSymbHeritRecord(record, m_size));
}

void SymbolHeritage::Remove(const void* records, WORD count)
{
    const BYTE* record = static_cast<const BYTE*>(records);
    for (WORD i = 0; record != nullptr && i < count; ++i, record += m_size) {
        const INT_PTR at = find(record);
        if (at < 0) continue;
        delete m_records[at];
        m_records.RemoveAt(at);
    }
}

void SymbolHeritage::Clear()
{
    for (INT_PTR i = 0; i < m_records.GetSize(); ++i) delete m_records[i];
    m_records.RemoveAll();
}

} // namespace catx
