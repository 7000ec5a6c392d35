// The task's symbol state (which symbol bases are active for which catalogue or chapter)
// and its two symbol heritage lists, kept in the task's three symbol arrays.
#pragma once

#include "catx/admin_task.h"

#include <vector>

namespace catx {

// The task's symbol arrays.
constexpr int symbolStateArray = 0, symbolHeritCharArray = 1, symbolHeritVarArray = 2;

// A symbol base active for an owner (the catalogue itself or one of its chapters).
class CSymbStateEntry : public CObject {
public:
    CSymbStateEntry(LPCSTR catalogue, LPCSTR owner, LPCSTR base) : m_catalogue(catalogue), m_owner(owner), m_base(base)
    {
    }
    bool Is(LPCSTR catalogue, LPCSTR owner, LPCSTR base) const
    {
        return m_catalogue == catalogue && m_owner == owner && m_base == base;
    }
    CString m_catalogue, m_owner, m_base;
};

// A copy of one heritage record; its key is the two codes at 0 and 4 (without regard to
// case) and the word at 8.
class CSymbHeritRecord : public CObject {
public:
    CSymbHeritRecord(const void* record, size_t size);
    bool HasKeyOf(const BYTE* record) const;
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// The symbol state of a task.
class SymbolState {
public:
    explicit SymbolState(CAdminTask& task) : m_entries(task.GetSymbolArray(symbolStateArray)) {}
    bool Has(LPCSTR catalogue, LPCSTR owner, LPCSTR base) const;
    // Adds the entry unless it is there.
    void Add(LPCSTR catalogue, LPCSTR owner, LPCSTR base);
    // Removes every entry that `match` accepts.
    template <class Match> void RemoveIf(Match match)
    {
        for (INT_PTR i = m_entries.GetSize() - 1; i >= 0; --i) {
            auto* entry = static_cast<CSymbStateEntry*>(m_entries[i]);
            if (!match(*entry)) continue;
            delete entry;
            m_entries.RemoveAt(i);
        }
    }
    INT_PTR Count() const { return m_entries.GetSize(); }
    const CSymbStateEntry& At(INT_PTR i) const { return *static_cast<const CSymbStateEntry*>(m_entries[i]); }

private:
    CObArray& m_entries;
};

// One heritage list of a task.
class SymbolHeritage {
public:
    SymbolHeritage(CAdminTask& task, int array, size_t recordSize)
        : m_records(task.GetSymbolArray(array)), m_size(recordSize)
    {
    }
    // Adds a copy of each record whose key is not in the list yet.
    void Add(const void* records, WORD count);
    // Removes the record of each record's key.
    void Remove(const void* records, WORD count);
    void Clear();
    INT_PTR Count() const { return m_records.GetSize(); }
    const CSymbHeritRecord& At(INT_PTR i) const { return *static_cast<const CSymbHeritRecord*>(m_records[i]); }

private:
    INT_PTR find(const BYTE* record) const;

    CObArray& m_records;
    size_t m_size;
};

} // namespace catx
