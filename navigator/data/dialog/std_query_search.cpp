// The standard-table query dialog's search: the inputs' values as criteria of the query, a
// result of the output attributes, and the list of the entry points the multi-brand base
// knows, each labelled with its number of rows; clearing; the standard attributes of an
// entry point picked in the list.
#include "navdata/std_query_dialog.h"

#include <cnavi/entree_std.h>
#include <cnavi/mm_base.h>
#include <navdata/lbdmm.h>
#include <widgetry/list_hier.h>

#include "navres_query_ids.h"

namespace {
constexpr LPCSTR kEntryPointAttribute = "GST_ENTR";
} // namespace

void CStdQueryDialog::clearList()
{
    if (m_pList != nullptr && m_pList->GetSafeHwnd() != NULL) m_pList->ResetContent();
    for (int i = 0; i < m_entries.GetSize(); ++i) delete m_entries[i];
    m_entries.RemoveAll();
    delete m_pResult;
    m_pResult = nullptr;
}

void CStdQueryDialog::OnClear()
{
    for (int i = 0; i < m_controls.GetSize(); ++i) GetControl(i)->Clear();
    clearList();
}

// The criteria this dialog added before are taken out of the query, then each input that
// holds a value adds "attribute = value".
void CStdQueryDialog::setCriteria()
{
    for (int i = 0; i < m_nCriteria && m_query.GetCriterionCount() > 0; ++i)
        m_query.RemoveCriterion(m_query.GetCriterionCount() - 1);
    m_nCriteria = 0;
    m_criteriaNames.RemoveAll();
    m_criteriaValues.RemoveAll();
    for (int i = 0; i < m_controls.GetSize(); ++i) {
        CString value;
        if (!GetControl(i)->GetValue(value)) continue;
        const CString& name = GetControl(i)->GetName();
        m_query.AddCriterion(name, STD_OP_EQUAL, value);
        ++m_nCriteria;
        m_criteriaNames.Add(name);
        m_criteriaValues.Add(value);
    }
}

void CStdQueryDialog::OnSearch()
{
    CWaitCursor wait;
    const BOOL opened = openTask();
    clearList();
    if (m_controls.GetSize() > 0) {
        setCriteria();
        m_pResult = new CResultStd(&m_query);
        CStringArray outputs;
        for (int item = 0; item < m_attrList.GetItemCount(0); ++item) {
            CString name, label, unit;
            WORD way = 0;
            m_attrList.GetItem(0, item, name, label, unit, way);
            if (way == kStdWayOutput || way == kStdWayBoth) outputs.Add(name);
        }
        m_pResult->SelectAttributes(outputs);
        m_pResult->Execute();
        fillList();
    }
    if (opened) m_task.Close();
}

// Contract: the entry points of the result in row order; the parent told (wParam 0); the
// standard context set to this search; a root item per entry point the base knows (not
// empty), labelled "<entry point>: (<rows>)" in lower case, its data the entry's position;
// the list as wide as its widest label.
void CStdQueryDialog::fillList()
{
    m_entryNames.RemoveAll();
    {
        CStringArray only;
        only.Add(kEntryPointAttribute);
        CResultStd entryPoints(m_pResult, &only);
        entryPoints.Execute();
        CStringArray cells;
        for (int row = 0; row < entryPoints.GetResultSize(); ++row)
            if (entryPoints.GetRow(row, cells) && cells.GetSize() > 0) m_entryNames.Add(cells[0]);
    }
    notifyParent(kStdQuerySearched);
    CEntreeStd::SetStdContext(m_strIniFile, m_strSection, m_strCatalogueCode, m_pResult);
    if (m_pList == nullptr) return;
    CQueryStd rows(m_pResult);
    CClientDC dc(m_pList);
    CFont* previous = dc.SelectObject(m_pList->GetFont());
    int widest = 0;
    for (int i = 0; i < m_entryNames.GetSize(); ++i) {
        const CString& name = m_entryNames[i];
        int32_t node = 0;
        if (name.IsEmpty() || m_pBase == nullptr || LBDMM_FindNodeByCode(m_pBase->GetHandle(), name, node) != LBDMM_OK)
            continue;
        while (rows.GetCriterionCount() > 0) rows.RemoveCriterion(0);
        rows.AddCriterion(kEntryPointAttribute, STD_OP_EQUAL, name);
        auto* entry = new CEntreeStd(name, rows.GetRows());
        const int position = int(m_entries.Add(entry));
        const CString label = entry->GetLabel();
        const int key = m_pList->InsertItem(label, LHI_AFTER | LHI_LEAF, -1, IDB_NAV_STD_ENTRY, -1);
        if (key >= 0) m_pList->SetItemDataById(key, DWORD(position));
        widest = std::max(widest, int(dc.GetTextExtent(label).cx));
    }
    dc.SelectObject(previous);
    m_pList->SetHorizontalExtent(widest);
}

WORD CStdQueryDialog::GetStdAttributes(int line, StdAttrEntry** entries, LPCSTR catalogueContext)
{
    CWaitCursor wait;
    if (m_pList == nullptr || line < 0 || line >= m_pList->GetCount()) return 0;
    const LONG position = m_pList->GetItemData(line);
    if (position < 0 || position >= m_entries.GetSize()) return 0;
    // Another dialog's search may have set the context since.
    CEntreeStd::SetStdContext(m_strIniFile, m_strSection, m_strCatalogueCode, m_pResult);
    const BOOL opened = openTask();
    const WORD count =
        static_cast<CEntreeStd*>(m_entries[position])->BuildStdAttributes(entries, m_criteriaNames, m_criteriaValues,
                                                                          catalogueContext);
    if (opened) m_task.Close();
    return count;
}
