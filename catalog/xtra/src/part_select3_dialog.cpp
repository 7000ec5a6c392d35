// The three-list part selection: one sorted list per level, the part numbers of the third
// list's selection, and the part list management opened from it when the catalogue is
// writable.
#include <windows.h>

#include <algorithm>

#include "child_lists.h"
#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"
#include "xtra/select_dialogs.h"

namespace {
constexpr UINT threeLevelTemplateId = 147;
constexpr int levels = 3;
constexpr UINT firstHeading = 1050;
constexpr size_t threeLevelNameRoom = 32;
constexpr WORD threeLevelLockedChoice = 1541;
} // namespace

BEGIN_MESSAGE_MAP(CPartSelect3Dlg, CPartSelectBase)
    ON_CONTROL_RANGE(LBN_SELCHANGE, CPartSelect3Dlg::firstList, CPartSelect3Dlg::firstList + 2, OnListChange)
    ON_BN_CLICKED(CPartSelect3Dlg::modifyButton, OnModify)
END_MESSAGE_MAP()

CPartSelect3Dlg::CPartSelect3Dlg(const CMapStringToString* captions, CWnd* parent)
    : CPartSelectBase(threeLevelTemplateId, captions, parent, gridRows)
{
}

RdmAddr CPartSelect3Dlg::Selection(int level) const { return xtra::listSelection(m_lists[level - 1]); }

BOOL CPartSelect3Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!initCommon(false)) return TRUE;
    xtra::initLevelLists(*this, m_captions, *m_pCatalogue, m_lists, levels, firstList, firstHeading);
    const bool mayModify = m_pCatalogue->GetOpenMode() == xtra::modeWritable && m_nResultMode != threeLevelLockedChoice;
    GetDlgItem(modifyButton)->ShowWindow(mayModify ? SW_SHOW : SW_HIDE);
    m_captions.HideCtrlIfNo(m_hWnd, "CREF_MODIFY_SHOW", modifyButton);
    fillList(m_pCatalogue->GetTopRecord(), 1);
    onListChange(1);
    const int position = restoreState();
    fillGrid(Selection(3), position);
    if (m_nResultMode == threeLevelLockedChoice)
        for (CListBox& list : m_lists) list.EnableWindow(FALSE);
    return TRUE;
}

void CPartSelect3Dlg::fillList(RdmAddr parent, int level) { xtra::fillChildList(m_lists[level - 1], m_pDb, parent, 0); }

void CPartSelect3Dlg::onListChange(int level)
{
    if (level < levels) {
        fillList(Selection(level), level + 1);
        onListChange(level + 1);
        return;
    }
    CWaitCursor wait;
    fillGrid(Selection(levels), 0);
}

void CPartSelect3Dlg::OnListChange(UINT id) { onListChange(int(id - firstList) + 1); }

int CPartSelect3Dlg::restoreState()
{
    int position = 0;
    xtra::reselectSaved(m_pCatalogue->GetHierList(), m_lists, levels, [&](int level, const CEtatHier& entry) {
        if (level < levels) {
            fillList(Selection(level), level + 1);
            onListChange(level + 1);
        } else {
            position = entry.m_nPosition;
        }
    });
    return position;
}

void CPartSelect3Dlg::saveState(int position)
{
    m_pCatalogue->ClearHierList();
    CObArray& saved = m_pCatalogue->GetHierList();
    for (int level = 1; level <= levels; ++level) {
        const RdmAddr item = Selection(level);
        if (item == 0) continue;
        auto* entry = new CEtatHier;
        entry->m_bOpen = 1;
        entry->m_bSelected = 1;
        entry->m_nLevel = WORD(level);
        entry->m_address = DWORD(item);
        if (level == levels) entry->m_nPosition = WORD(std::max(position, 0));
        saved.Add(entry);
    }
}

// The three levels' names, as far as the caller has room for them: the lowest levels.
bool CPartSelect3Dlg::chosenPath(std::vector<BYTE>& names, WORD& levelCount)
{
    levelCount = levels;
    const int kept = m_pLevelNames != nullptr && m_nPathCapacity > 0 ? std::min<int>(levels, m_nPathCapacity) : 0;
    names.assign(size_t(kept) * threeLevelNameRoom, 0);
    for (int entry = kept - 1, level = levels; entry >= 0; --entry, --level) {
        CFabrRecord node(m_pDb);
        if (!node.SetAddress(Selection(level))) return false;
        xtra::setFieldText(&names[size_t(entry) * threeLevelNameRoom], threeLevelNameRoom, node.GetName());
    }
    return true;
}

void CPartSelect3Dlg::OnModify()
{
    if (m_pCatalogue == nullptr || m_pCatalogue->GetOpenMode() != xtra::modeWritable) return;
    saveState(int(currentRow()) - 1);
    {
        CRefAdminDlg management(m_pCatalogue->GetCaptionMap(), this);
        management.DoModal();
    }
    fillList(m_pCatalogue->GetTopRecord(), 1);
    onListChange(1);
    const int position = restoreState();
    fillGrid(Selection(levels), position);
}
