// The three-list forms: one sorted list per level, each showing the children of the
// selection on its left, with their item commands, refreshes and saved selections.
#include <windows.h>

#include <algorithm>
#include <set>

#include "child_lists.h"
#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"

namespace {
constexpr int listLevels = CThreeListDlg::selectionCount;
constexpr UINT lastList = CThreeListDlg::firstList + listLevels - 1;
constexpr UINT lastItemButton = CThreeListDlg::firstItemButton + 3 * listLevels - 1;
} // namespace

BEGIN_MESSAGE_MAP(CThreeListDlg, CRefAdminBase)
    ON_COMMAND_RANGE(CThreeListDlg::firstItemButton, lastItemButton, OnItemCommand)
    ON_CONTROL_RANGE(LBN_SELCHANGE, CThreeListDlg::firstList, lastList, OnListChange)
    ON_CONTROL_RANGE(LBN_DBLCLK, CThreeListDlg::firstList, lastList, OnListDoubleClick)
END_MESSAGE_MAP()

CThreeListDlg::CThreeListDlg(UINT resource, const CMapStringToString* captions, CWnd* parent)
    : CRefAdminBase(resource, captions, parent)
{
}

bool CThreeListDlg::enableItemButtons(UINT last)
{
    for (UINT id = firstItemButton; id <= last; ++id) enable(id, FALSE);
    enable(firstItemButton, TRUE);
    for (int level = 1; level <= listLevels; ++level) {
        if (Selection(level) == 0) return false;
        const UINT first = firstItemButton + 3 * UINT(level - 1) + 1;
        for (UINT id = first; id < first + (level < listLevels ? 3 : 2); ++id) enable(id, TRUE);
    }
    return true;
}

void CThreeListDlg::closeSavingSelections(int partRow)
{
    {
        CWaitCursor wait;
        if (!saveSelections(partRow)) return;
    }
    CDialog::OnOK();
}

RdmAddr CThreeListDlg::Selection(int level) const { return xtra::listSelection(m_lists[level - 1]); }

bool CThreeListDlg::initLists()
{
    xtra::initLevelLists(*this, m_captions, *m_pCatalogue, m_lists, listLevels, firstList, firstHeading);
    FillList(m_pCatalogue->GetTopRecord(), 1, 0);
    onListChange(1);
    UpdateButtons();
    return true;
}

void CThreeListDlg::FillList(RdmAddr parent, int level, int line, int top)
{
    xtra::fillChildList(m_lists[level - 1], m_pDb, parent, line, top);
}

bool CThreeListDlg::SelectLevel(int level)
{
    if (m_pDb == nullptr || m_pCatalogue == nullptr) return false;
    LevelState state;
    for (int l = 1; l <= listLevels; ++l) state.selection[l - 1] = Selection(l);
    state.record = level <= 1 ? m_pCatalogue->GetTopRecord() : state.selection[std::min(level, listLevels + 1) - 2];
    if (state.record != 0) {
        CFabrRecord record(m_pDb);
        if (!record.SetAddress(state.record) || !record.SetOwner(xtra::childNodesSet) ||
            !record.SetOwner(xtra::nodeReferencesSet))
            return false;
        state.prefix = record.GetText44();
        state.hasChildren = record.IsOwner(xtra::childNodesSet) != FALSE;
        state.hasParts = record.IsOwner(xtra::nodeReferencesSet) != FALSE;
    }
    m_level = state;
    return true;
}

void CThreeListDlg::onListChange(int level)
{
    const RdmAddr item = Selection(level);
    if (item == m_kept[level - 1]) return;
    m_kept[level - 1] = item;
    if (level < listLevels) {
        FillList(item, level + 1, 0);
        onListChange(level + 1);
    } else {
        onThirdSelection(item);
    }
    UpdateButtons();
}

void CThreeListDlg::OnListChange(UINT id) { onListChange(int(id - firstList) + 1); }

void CThreeListDlg::OnListDoubleClick(UINT id) { EditItem(int(id - firstList) + 1, true); }

void CThreeListDlg::OnItemCommand(UINT id)
{
    const int level = int(id - firstItemButton) / 3 + 1;
    switch ((id - firstItemButton) % 3) {
    case 0: EditItem(level, false); break;
    case 1: EditItem(level, true); break;
    default: DeleteItem(level); break;
    }
}

void CThreeListDlg::EditItem(int level, bool modify)
{
    if (!SelectLevel(level)) return;
    const RdmAddr selected = m_level.selection[level - 1];
    if (modify && selected == 0) return;
    if (runItemDialog(WORD(level), modify ? selected : 0, modify ? 0 : selected, m_level.prefix,
                      m_level.selection[0]) == 0)
        return;
    RefreshLists(level, modify);
}

void CThreeListDlg::DeleteItem(int level)
{
    if (!SelectLevel(level)) return;
    const RdmAddr selected = m_level.selection[level - 1];
    if (selected == 0) return;
    CString fabr;
    if (m_level.selection[0] != 0) {
        CFabrRecord manufacturer(m_pDb);
        if (manufacturer.SetAddress(m_level.selection[0])) fabr = manufacturer.GetText34();
    }
    if (!removeItem(selected, WORD(level), fabr)) return;
    RefreshLists(level, false);
    onListChange(level);
}

void CThreeListDlg::RefreshLists(int level, bool modify)
{
    int lines[listLevels], tops[listLevels];
    for (int l = 0; l < listLevels; ++l) {
        lines[l] = m_lists[l].GetCurSel();
        tops[l] = m_lists[l].GetTopIndex();
    }
    if (!modify)
        for (int l = level; l < listLevels; ++l) lines[l] = tops[l] = 0;
    for (int l = level; l <= listLevels; ++l) {
        const RdmAddr parent = l == 1 ? m_pCatalogue->GetTopRecord() : Selection(l - 1);
        if (l > 1 && parent == 0) {
            m_lists[l - 1].ResetContent();
            continue;
        }
        FillList(parent, l, lines[l - 1], tops[l - 1]);
        if (modify) break;
    }
    // The lists below follow what is now selected.
    for (int l = 1; l <= listLevels; ++l) {
        const RdmAddr item = Selection(l);
        if (item == m_kept[l - 1]) continue;
        m_kept[l - 1] = item;
        if (l == listLevels) onThirdSelection(item);
    }
    UpdateButtons();
}

bool CThreeListDlg::saveSelections(int partRow)
{
    if (!SelectLevel(listLevels + 1)) return false;
    m_pCatalogue->ClearHierList();
    CObArray& saved = m_pCatalogue->GetHierList();
    WORD made = 0;
    for (int l = listLevels; l >= 1; --l) {
        const RdmAddr item = m_level.selection[l - 1];
        if (item == 0) continue;
        auto* entry = new CEtatHier;
        entry->m_bOpen = 1;
        entry->m_bSelected = 1;
        entry->m_nLevel = ++made;
        entry->m_address = DWORD(item);
        if (l == listLevels && partRow > 0) entry->m_nPosition = WORD(partRow);
        saved.InsertAt(0, entry);
    }
    return true;
}

int CThreeListDlg::restoreSelections()
{
    int partRow = 0;
    xtra::reselectSaved(m_pCatalogue->GetHierList(), m_lists, listLevels, [&](int level, const CEtatHier& entry) {
        onListChange(level);
        if (level == listLevels) partRow = entry.m_nPosition;
    });
    return partRow;
}
