// The three-list form of the part list management: the part numbers of the level-3
// selection in a grid brought back to its 500 rows at every filling.
#include <windows.h>

#include <algorithm>

#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"
#include "xtra/exchange_dialogs.h"

namespace {
constexpr UINT adminTemplateId = 143;
constexpr int adminRowHeight = 20;
} // namespace

BEGIN_MESSAGE_MAP(CRefAdminDlg, CThreeListDlg)
    ON_BN_CLICKED(CRefAdminDlg::createPart, OnCreatePart)
    ON_BN_CLICKED(CRefAdminDlg::modifyPart, OnModifyPart)
    ON_BN_CLICKED(CRefAdminDlg::deletePart, OnDeletePart)
END_MESSAGE_MAP()

CRefAdminDlg::CRefAdminDlg(const CMapStringToString* captions, CWnd* parent)
    : CThreeListDlg(adminTemplateId, captions, parent)
{
}

BOOL CRefAdminDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!findCatalogue()) return TRUE;
    for (UINT level = 0; level <= selectionCount; ++level) {
        m_captions.SetCtrlText(m_hWnd, "GREF_CREATE", firstItemButton + 3 * level);
        m_captions.SetCtrlText(m_hWnd, "GREF_MODIF", firstItemButton + 3 * level + 1);
        m_captions.SetCtrlText(m_hWnd, "GREF_DELETE", firstItemButton + 3 * level + 2);
    }
    m_captions.SetCtrlText(m_hWnd, "GREF_QUIT", IDOK);
    m_captions.SetCtrlText(m_hWnd, "GREF_SUMMARY", summaryBox);
    m_captions.SetCtrlText(m_hWnd, "GREF_REF", partsBox);
    m_captions.SetCtrlText(m_hWnd, "GREF_TITLE", 0);
    for (UINT id = firstItemButton; id <= deletePart; ++id) enable(id, FALSE);
    if (!createGrid(modifyPart, gridRows)) return TRUE;
    initLists();
    const int partRow = restoreSelections();
    m_pGrid->SetCurrentCell(2, 0, FALSE);
    m_pGrid->SetCurrentCell(UINT(partRow + 1), 0, FALSE);
    UpdatePartButtons();
    return TRUE;
}

void CRefAdminDlg::OnOK() { closeSavingSelections(int(currentRow()) - 1); }

void CRefAdminDlg::UpdateButtons()
{
    if (!enableItemButtons(deletePart)) return;
    enable(createPart, TRUE);
    UpdatePartButtons();
}

void CRefAdminDlg::UpdatePartButtons()
{
    const RdmAddr item = Selection(3);
    if (m_pGrid == nullptr || item == 0) return;
    enable(createPart, TRUE);
    enable(modifyPart, FALSE);
    enable(deletePart, FALSE);
    const UINT row = currentRow();
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(item) || !node.IsOwner(xtra::nodeReferencesSet)) {
        if (row != 1) m_pGrid->SetCurrentCell(1, 0, FALSE);
        return;
    }
    if (row == 0) return;
    if (partAtRow(item, row) != 0) {
        enable(modifyPart, TRUE);
        enable(deletePart, TRUE);
        return;
    }
    LONG count = 0;
    if (node.CountOwnMembers(&count, xtra::nodeReferencesSet) && count > 0 && LONG(row) != count &&
        count < LONG(m_pGrid->GetRowCount())) {
        m_pGrid->SetCurrentCell(UINT(count), 0, FALSE);
        UpdatePartButtons();
    }
}

void CRefAdminDlg::onThirdSelection(RdmAddr item)
{
    CWaitCursor wait;
    FillPartGrid(item, 0);
}

BOOL CRefAdminDlg::FillPartGrid(RdmAddr item, RdmAddr select)
{
    if (m_pGrid == nullptr) return FALSE;
    m_pGrid->SetRedraw(FALSE);
    // Rows deleted since the last filling come back: the grid always holds 499 part numbers.
    while (m_pGrid->GetRowCount() < gridRows) m_pGrid->InsertRow(m_pGrid->GetRowCount(), adminRowHeight);
    for (UINT r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (UINT c = 1; c < m_pGrid->GetColCount(); ++c) m_pGrid->SetCellText(r, c, "", FALSE);
    CFabrRecord node(m_pDb);
    LONG count = 0;
    if (item == 0 || !node.SetAddress(item) || !node.CountOwnMembers(&count, xtra::nodeReferencesSet)) {
        m_pGrid->SetRedraw(TRUE);
        m_pGrid->Invalidate();
        return FALSE;
    }
    m_pGrid->SetCurrentCell(1, 0, FALSE);
    const int selected = fillParts(item, select, gridRows - 1);
    if (selected > 0) m_pGrid->SetCurrentCell(UINT(selected), 0, FALSE);
    enable(modifyPart, TRUE);
    enable(deletePart, TRUE);
    UpdatePartButtons();
    m_pGrid->SetRedraw(TRUE);
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
    if (count >= LONG(gridRows))
        message(xtra::captionText(m_captions, "IDS_LIMIT_PART_NUMBER", 2514), MB_OK | MB_ICONEXCLAMATION);
    return TRUE;
}

void CRefAdminDlg::OnCreatePart()
{
    if (!SelectLevel(selectionCount + 1) || m_level.record == 0) return;
    const RdmAddr item = m_level.record;
    const RdmAddr created = runPartDialog(0, m_level.selection[0], m_level.selection[1]);
    if (created == 0) return;
    CWaitCursor wait;
    FillPartGrid(item, created);
}

void CRefAdminDlg::OnModifyPart()
{
    const UINT row = currentRow();
    if (row == 0 || !SelectLevel(selectionCount + 1) || m_level.record == 0) return;
    const RdmAddr item = m_level.record;
    const RdmAddr ref = m_level.hasParts ? partAtRow(item, row) : 0;
    if (ref == 0) {
        OnCreatePart();
        return;
    }
    SelectLevel(selectionCount + 1);
    if (runPartDialog(ref, m_level.selection[0], m_level.selection[1]) == 0) return;
    CWaitCursor wait;
    FillPartGrid(item, ref);
}

void CRefAdminDlg::OnDeletePart()
{
    if (!SelectLevel(selectionCount + 1) || !m_level.hasParts) return;
    const UINT row = currentRow();
    const RdmAddr ref = partAtRow(m_level.record, row);
    if (ref == 0 || !removePart(ref)) return;
    m_pGrid->DeleteRow(row);
    m_pGrid->Invalidate();
    UpdatePartButtons();
}
