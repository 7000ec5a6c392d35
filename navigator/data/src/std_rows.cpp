// Rows and cells of a standard table: a row read through the row-offset table, a cell
// split into its values, and the distinct values of a column.
#include <algorithm>
#include <cstring>
#include <vector>

#include "navdata/std_key_index.h"
#include "navdata/std_table.h"
#include "std_internal.h"
#include "std_line_reader.h"

DWORD CCatStd::GetRowCount()
{
    CCatStd* root = GetRoot();
    if (root->m_nRows == 0 || !root->m_bIndexValid) root->BuildIndex();
    return root->m_bIndexUnusable ? 0 : root->m_nRows;
}

BOOL CCatStd::ReadRow(DWORD row, CStringArray& cells)
{
    CCatStd* root = GetRoot();
    if (!root->m_bIndexValid && !root->BuildIndex()) return FALSE;
    if (root->m_bIndexUnusable || row >= root->m_nRows) return FALSE;
    DWORD start, end;
    if (!root->rowBounds(row, start, end)) {
        // The row table does not match the data file: rebuild it once, unless the index
        // cannot be written, in which case it is used for nothing.
        if (stdtab::isReadOnlyFile(root->indexPath())) {
            root->m_bIndexUnusable = TRUE;
            return FALSE;
        }
        root->discardIndex();
        if (!root->BuildIndex() || row >= root->m_nRows || !root->rowBounds(row, start, end)) return FALSE;
    }
    StdLineReader reader(*root, start, end - start);
    if (reader.next(cells) <= 0) return FALSE;
    cells.SetSize(root->m_names.GetSize());
    return TRUE;
}

BOOL CCatStd::GetNextValue(int column, CString& value, BOOL first)
{
    CCatStd* root = GetRoot();
    SetAttrFlags(column, STD_ATTR_KEYED);
    CKeyIndexStd* index = root->BuildIndex() ? GetKeyIndex(column) : nullptr;
    if (index == nullptr) {
        value.Empty();
        return FALSE;
    }
    return index->GetValue(value, first);
}

int CCatStd::ParseCell(LPCTSTR cell, CStringArray& values, BYTE& flags) const
{
    values.RemoveAll();
    flags = 0;
    const char* text = cell ? cell : "";
    while (*text == ' ') ++text;
    const size_t length = strlen(text);
    if (length == 0) return STD_CELL_EMPTY;
    if (length == 1 && text[0] == m_chAnyValue) return STD_CELL_ANY;

    const char* separator = nullptr;
    if ((text[0] == m_chOpen || text[0] == m_chClose) && !m_strRangeSep.IsEmpty())
        separator = strstr(text + 1, m_strRangeSep);
    if (separator) {
        const char* highStart = separator + m_strRangeSep.GetLength();
        const char* highEnd = text + length - 1;
        values.Add(CString(text + 1, int(separator - text - 1)));
        values.Add(highEnd > highStart ? CString(highStart, int(highEnd - highStart)) : CString());
        if (text[0] == m_chOpen) flags = STD_RANGE_LOW_INCLUDED | STD_RANGE_HIGH_INCLUDED;
        else if (strchr(text, m_chOpen)) flags = STD_RANGE_LOW_EXCLUDED | STD_RANGE_HIGH_EXCLUDED;
        else flags = STD_RANGE_LOW_EXCLUDED | STD_RANGE_HIGH_INCLUDED;
        return STD_CELL_RANGE;
    }

    if (strchr(text, m_chListSep)) {
        std::vector<CString> parts;
        const char* start = text;
        for (const char* c = text;; ++c) {
            if (*c != m_chListSep && *c != 0) continue;
            parts.emplace_back(start, int(c - start));
            if (*c == 0) break;
            start = c + 1;
        }
        std::sort(parts.begin(), parts.end(), [](const CString& a, const CString& b) {
            return strcmp(a, b) < 0;
        });
        for (const CString& part : parts) values.Add(part);
        flags = BYTE(parts.size());
        return STD_CELL_LIST;
    }
    values.Add(text);
    return STD_CELL_SINGLE;
}
