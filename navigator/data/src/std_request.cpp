// The standard attributes of one entry point of a standard-table request.
#include "navdata/std_request.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
const char* const entryPointAttribute = "GST_ENTR";
const char* const standardKey = "STANDARD";

void copyCut(char* to, size_t size, const char* from)
{
    const size_t length = std::min(strlen(from), size - 1);
    memcpy(to, from, length);
    memset(to + length, 0, size - length);
}
} // namespace

CReqTbStd::~CReqTbStd()
{
    delete m_pResult;
    m_pResult = nullptr;
    deleteEntries();
}

void CReqTbStd::SetResult(CResultStd* result)
{
    if (result == m_pResult) return;
    delete m_pResult;
    m_pResult = result;
}

void CReqTbStd::deleteEntries()
{
    for (int i = 0; i < m_entries.GetSize(); ++i) delete static_cast<StdEntryRecord*>(m_entries[i]);
    m_entries.RemoveAll();
}

const StdEntryRecord* CReqTbStd::GetEntry(int index) const
{
    return index >= 0 && index < m_entries.GetSize() ? static_cast<const StdEntryRecord*>(m_entries[index]) : nullptr;
}

void CReqTbStd::addEntry(const char* code, const CString& value)
{
    auto* entry = new StdEntryRecord;
    copyCut(entry->code, sizeof entry->code, code);
    copyCut(entry->value, sizeof entry->value, value);
    m_entries.Add(entry);
}

// Contract: the entries become those of the entry point: for each selected attribute
// after the first that has a standard code, the request's value when the attribute is a
// criterion, else each distinct value of its cells over the entry point's rows in order
// of first appearance (none when one of those cells is the any-value mark).
BOOL CReqTbStd::LookupEntry(LPCTSTR entryPoint)
{
    const CString name = entryPoint ? entryPoint : "";
    if (name == m_strEntryPoint) return TRUE;
    deleteEntries();
    m_strEntryPoint = name;
    if (m_pResult == nullptr) return FALSE;

    CQueryStd entryQuery(m_pResult);
    entryQuery.AddCriterion(entryPointAttribute, STD_OP_EQUAL, name);
    const CDWordArray* rows = entryQuery.GetRows();
    CStringArray selected;
    m_pResult->GetSelectedNames(selected);
    CCatStd* table = m_pResult->GetRoot();
    CStringArray cells, values;
    for (int s = 1; s < selected.GetSize(); ++s) {
        char code[10] = {};
        GetPrivateProfileString(selected[s], standardKey, "", code, sizeof code, m_strSettingsFile);
        if (code[0] == 0) continue;
        int criterion = 0;
        while (criterion < m_criteriaNames.GetSize() && strcmp(m_criteriaNames[criterion], selected[s]) != 0) ++criterion;
        if (criterion < m_criteriaNames.GetSize()) {
            addEntry(code, criterion < m_criteriaValues.GetSize() ? m_criteriaValues[criterion] : CString());
            continue;
        }
        const int column = table->GetAttrIndex(selected[s]);
        std::vector<CString> collected;
        bool anyValue = false;
        for (int r = 0; rows && column >= 0 && r < rows->GetSize() && !anyValue; ++r) {
            if (!table->ReadRow(rows->GetAt(r), cells) || column >= cells.GetSize()) continue;
            BYTE flags;
            const int kind = table->ParseCell(cells[column], values, flags);
            if (kind == STD_CELL_ANY) anyValue = true;
            std::vector<CString> found;
            if (kind == STD_CELL_SINGLE || kind == STD_CELL_RANGE) found.push_back(cells[column]);
            else if (kind == STD_CELL_LIST)
                for (int v = 0; v < values.GetSize(); ++v) found.push_back(values[v]);
            for (const CString& value : found)
                if (std::find(collected.begin(), collected.end(), value) == collected.end()) collected.push_back(value);
        }
        if (anyValue) continue;
        for (const CString& value : collected) addEntry(code, value);
    }
    return FALSE;
}
