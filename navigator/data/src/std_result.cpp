// CResultStd: one row per distinct combination of the selected attributes among the
// rows of its source, at most 16,383 of them.
#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "navdata/std_query.h"

IMPLEMENT_SERIAL(CResultStd, CCatStd, 1)

CResultStd::CResultStd(CCatStd* parent, const CStringArray* names) : CRowSetStd(parent)
{
    if (names) SelectAttributes(*names);
}

int CResultStd::SelectAttributes(const CStringArray& names)
{
    std::vector<int> columns;
    for (int i = 0; i < names.GetSize(); ++i) {
        const int column = GetAttrIndex(names[i]);
        if (column >= 0 && column <= 255) columns.push_back(column);
    }
    std::sort(columns.begin(), columns.end());
    m_selected.RemoveAll();
    for (int column : columns) m_selected.Add(BYTE(column));
    m_bResultValid = FALSE;
    return m_selected.GetSize();
}

int CResultStd::GetSelectedNames(CStringArray& names) const
{
    CStringArray all;
    GetAttributeNames(all);
    names.RemoveAll();
    for (int i = 0; i < m_selected.GetSize(); ++i)
        if (m_selected[i] < all.GetSize()) names.Add(all[m_selected[i]]);
    return names.GetSize();
}

CDWordArray* CResultStd::GetSourceRows()
{
    if (m_pSourceRows) return m_pSourceRows;
    CRowSetStd* parent = parentRowSet();
    return parent ? parent->GetSourceRows() : nullptr;
}

BOOL CResultStd::Execute()
{
    CCatStd* root = GetRoot();
    const CRowSetStd* parent = parentRowSet();
    const bool stale = parent && (!parent->IsResultValid() || !root->IsIndexValid());
    if (m_bResultValid && !stale) return TRUE;
    m_bResultValid = FALSE;
    const CDWordArray* source = GetSourceRows();
    const DWORD candidates = source ? DWORD(source->GetSize()) : root->GetRowCount();
    if (candidates == 0) return FALSE;

    delete m_pResultRows;
    m_pResultRows = new CDWordArray;
    std::unordered_set<std::string> seen;
    CStringArray cells;
    for (DWORD position = 0; position < candidates && m_pResultRows->GetSize() < STD_RESULT_MAX_ROWS; ++position) {
        const DWORD row = source ? source->GetAt(int(position)) : position;
        if (!root->ReadRow(row, cells)) continue;
        std::string key;
        for (int i = 0; i < m_selected.GetSize(); ++i) {
            if (m_selected[i] >= cells.GetSize()) continue;
            key += cells[m_selected[i]];
            key += '|';
        }
        if (seen.insert(key).second) m_pResultRows->Add(row);
    }
    m_bResultValid = TRUE;
    return TRUE;
}

BOOL CResultStd::GetRow(int index, CStringArray& cells)
{
    if (!CRowSetStd::GetRow(index, cells) || m_selected.GetSize() == 0) return FALSE;
    CStringArray kept;
    for (int i = 0; i < m_selected.GetSize(); ++i)
        if (m_selected[i] < cells.GetSize()) kept.Add(cells[m_selected[i]]);
    cells.Copy(kept);
    return TRUE;
}

void CResultStd::Serialize(CArchive& ar)
{
    CRowSetStd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1);
        storeBytes(ar, m_selected);
        return;
    }
    BYTE version;
    ar >> version;
    loadBytes(ar, m_selected);
}
