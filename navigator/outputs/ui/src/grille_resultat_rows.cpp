// Deleting the result grid's rows (with the question about partly selected groups) and
// printing the grid with its total.
#include "cnavi/grille_resultat.h"

#include <algorithm>

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/output_windows.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

void CGrilleResultat::resultIndexes(const CWordArray& rows, std::vector<int>& indexes) const
{
    const int count = resultCount();
    indexes.clear();
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        if (rows[i] >= 1 && int(rows[i]) <= count) indexes.push_back(int(rows[i]) - 1);
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
}

void CGrilleResultat::deleteIndexesFromTop(std::vector<int>& indexes)
{
    CListResult* list = results();
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index) list->RemoveAt(*index);
}

int CGrilleResultat::askAboutGroups(CWordArray& rows, UINT question)
{
    CListResult* list = results();
    std::vector<int> selected;
    resultIndexes(rows, selected);
    std::vector<bool> isSelected(size_t(list->GetCount()), false);
    for (int index : selected) isSelected[size_t(index)] = true;
    // The groups of the selection of which some member is not selected.
    std::vector<short> partial;
    for (int index : selected) {
        const short group = list->GetAt(index)->GetGroup();
        if (group == 0 || std::find(partial.begin(), partial.end(), group) != partial.end()) continue;
        for (int r = 0; r < list->GetCount(); ++r)
            if (!isSelected[size_t(r)] && list->GetAt(r)->GetGroup() == group) {
                partial.push_back(group);
                break;
            }
    }
    if (partial.empty()) return IDOK;
    const int answer = ::MessageBox(GetSafeHwnd(), LoadNavigatorString(question), LoadNavigatorString(IDS_NAV_CAPTION),
                                    MB_YESNOCANCEL | MB_ICONINFORMATION);
    if (answer == IDCANCEL) return IDCANCEL;
    for (int r = 0; r < list->GetCount(); ++r) {
        CResult* result = list->GetAt(r);
        if (std::find(partial.begin(), partial.end(), result->GetGroup()) == partial.end()) continue;
        if (answer == IDYES) {
            if (!isSelected[size_t(r)]) rows.Add(WORD(r + 1));
        } else {
            result->SetGroup(0);
        }
    }
    if (answer != IDYES)
        for (short group : partial) m_pSettings->RemoveGroupData(WORD(group));
    return answer == IDYES ? IDYES : IDNO;
}

void CGrilleResultat::DeleteRows()
{
    if (resultCount() == 0) return;
    CWordArray rows;
    rows.Copy(m_selectedRows);
    const DWORD current = GetCurrentCell();
    if (rows.GetSize() == 0 && current != DWORD(-1)) rows.Add(LOWORD(current));
    if (askAboutGroups(rows, IDS_NAV_GROUP_DELETE) == IDCANCEL) return;
    std::vector<int> indexes;
    resultIndexes(rows, indexes);
    deleteIndexesFromTop(indexes);
    m_selectedRows.RemoveAll();
    Remplir();
    const int count = resultCount();
    if (current != DWORD(-1) && int(LOWORD(current)) > count && count > 0) SetCurrentCell(UINT(count), 1, FALSE);
}

int CGrilleResultat::Print()
{
    const UINT rows = GetRowCount();
    CString title;
    const UINT totalColumn = UINT(m_nColUnitPrice + 1);
    if (m_bPrices) {
        AddEntryRow();
        SetCellText(rows - 1, UINT(m_nColReference), "    ", FALSE);
        GetCellText(0, totalColumn, title);
        CString currency;
        IniGetString(m_strIniFile, currency, "PARAM", "DEVISE", "");
        SetColumnTitle(totalColumn, title + " (" + currency + ")", FALSE);
        SetCellText(rows, UINT(m_nColUnitPrice), LoadNavigatorString(IDS_NAV_PRINT_TOTAL), FALSE);
        SetCellText(rows, totalColumn, m_pHost != nullptr ? m_pHost->GetTotalText() : CString(), FALSE);
    }
    m_printView.Imprimer(0, 1, TRUE);
    if (m_bPrices) {
        SetColumnTitle(totalColumn, title, FALSE);
        SetCellText(rows - 1, UINT(m_nColReference), "", FALSE);
        DeleteRow(rows);
    }
    Invalidate(TRUE);
    return 1;
}

} // namespace cnavi
