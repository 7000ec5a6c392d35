// The hierarchy form of the part list management: the tree in a hierarchy list loaded one
// level per expansion, the part numbers of the selected item, the item and part-number
// commands, and the list state kept by the catalogue between two showings.
#include <windows.h>

#include <algorithm>
#include <set>
#include <vector>

#include "widgetry/list_hier.h"
#include "widgetry/registered_messages.h"
#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"
#include "part_tree_list.h"
#include "xtra_module.h"

namespace {
constexpr UINT hierTemplateId = 107, partCommand = 1205, gridRows = 10;
} // namespace

BEGIN_MESSAGE_MAP(CRefAdminHierDlg, CRefAdminBase)
    ON_BN_CLICKED(CRefAdminHierDlg::createItem, OnCreateItem)
    ON_BN_CLICKED(CRefAdminHierDlg::modifyItem, OnModifyItem)
    ON_BN_CLICKED(CRefAdminHierDlg::deleteItem, OnDeleteItem)
    ON_BN_CLICKED(CRefAdminHierDlg::createPart, OnCreatePart)
    ON_BN_CLICKED(CRefAdminHierDlg::modifyPart, OnModifyPart)
    ON_BN_CLICKED(CRefAdminHierDlg::deletePart, OnDeletePart)
    ON_LBN_SELCHANGE(CRefAdminHierDlg::listId, OnSelChange)
    ON_REGISTERED_MESSAGE(widgetry::msgHierNotification, OnMoveNotify)
    ON_REGISTERED_MESSAGE(widgetry::msgHierExpand, OnExpand)
    ON_REGISTERED_MESSAGE(widgetry::msgHierCollapse, OnCollapse)
END_MESSAGE_MAP()

CRefAdminHierDlg::CRefAdminHierDlg(const CMapStringToString* captions, CWnd* parent)
    : CRefAdminBase(hierTemplateId, captions, parent)
{
}

CRefAdminHierDlg::~CRefAdminHierDlg() { delete m_pList; }

BOOL CRefAdminHierDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!findCatalogue()) return TRUE;
    m_captions.SetCtrlText(m_hWnd, "GREF_CREATE", createItem);
    m_captions.SetCtrlText(m_hWnd, "GREF_CREATE", createPart);
    m_captions.SetCtrlText(m_hWnd, "GREF_MODIF", modifyItem);
    m_captions.SetCtrlText(m_hWnd, "GREF_MODIF", modifyPart);
    m_captions.SetCtrlText(m_hWnd, "GREF_DELETE", deleteItem);
    m_captions.SetCtrlText(m_hWnd, "GREF_DELETE", deletePart);
    m_captions.SetCtrlText(m_hWnd, "GREF_QUIT", IDOK);
    m_captions.SetCtrlText(m_hWnd, "GREF_SUMMARY", summaryBox);
    m_captions.SetCtrlText(m_hWnd, "GREF_REF", partsBox);
    m_captions.SetCtrlText(m_hWnd, "GREF_TITLE", 0);
    for (UINT id : {createItem, modifyItem, deleteItem, createPart, modifyPart, deletePart}) enable(id, FALSE);
    if (!createGrid(partCommand, gridRows)) return TRUE;

    m_pList = new CListHier;
    if (xtra::createPartTreeList(*m_pList, this, listId)) m_pList->SetDragCursors(1, nullptr, nullptr, nullptr);
    insertTopItem();
    restoreState();
    return TRUE;
}

void CRefAdminHierDlg::insertTopItem()
{
    const int key = m_pList->InsertItem(m_pCatalogue->GetTitle(), 0, -1, xtra::topImage, -1);
    if (key != -1) m_pList->SetItemDataById(key, m_pCatalogue->GetTopRecord());
}

// The list lines of the saved state, each searched from where the previous one was found;
// expanding a saved line loads the children the next entries stand for.
void CRefAdminHierDlg::restoreState()
{
    CObArray& saved = m_pCatalogue->GetHierList();
    int line = 0, selectedLine = 0, partRow = 0;
    for (int i = 0; i < saved.GetSize(); ++i) {
        const auto* entry = dynamic_cast<const CEtatHier*>(saved[i]);
        if (entry == nullptr) continue;
        int found = -1;
        for (int l = line; l < m_pList->GetCount(); ++l)
            if (DWORD(m_pList->GetItemData(l)) == entry->m_address) {
                found = l;
                break;
            }
        if (found < 0) continue;
        line = found;
        m_pList->SetCurSel(found);
        const int key = m_pList->GetItemId(found);
        if (entry->m_bOpen && !m_pList->GetItemInfo(LHQ_EXPANDED, key)) m_pList->Expand(key, FALSE);
        if (entry->m_bSelected) {
            selectedLine = found;
            partRow = entry->m_nPosition;
        }
    }
    m_pList->SetCurSel(selectedLine);
    OnSelChange();
    if (m_pGrid != nullptr && partRow + 1 < int(m_pGrid->GetRowCount())) {
        m_pGrid->SetCurrentCell(UINT(partRow + 1), 0, FALSE);
        UpdatePartButtons();
    }
    m_pGrid->Invalidate();
}

void CRefAdminHierDlg::OnOK()
{
    if (m_pList != nullptr && m_pCatalogue != nullptr) {
        CWaitCursor wait;
        m_pCatalogue->ClearHierList();
        CObArray& saved = m_pCatalogue->GetHierList();
        const int selected = m_pList->GetCurSel();
        for (int line = m_pList->GetCount() - 1; line >= 0; --line) {
            auto* entry = new CEtatHier;
            const int key = m_pList->GetItemId(line);
            entry->m_address = DWORD(m_pList->GetItemData(line));
            entry->m_nLevel = WORD(m_pList->GetItemInfo(LHQ_LEVEL, key));
            entry->m_bOpen = m_pList->GetItemInfo(LHQ_EXPANDED, key) ? 1 : 0;
            entry->m_bSelected = line == selected ? 1 : 0;
            if (line == selected && currentRow() > 0) entry->m_nPosition = WORD(currentRow() - 1);
            saved.InsertAt(0, entry);
        }
    }
    CDialog::OnOK();
}

bool CRefAdminHierDlg::SelectItem(int line)
{
    if (m_pList == nullptr || m_pDb == nullptr) return false;
    if (line == -1) line = m_pList->GetCurSel();
    if (line < 0) return false;
    ItemState state;
    state.key = m_pList->GetItemId(line);
    if (state.key == -1) return false;
    state.address = RdmAddr(m_pList->GetItemData(line));
    state.level = m_pList->GetItemInfo(LHQ_LEVEL, state.key);
    state.children = m_pList->GetItemInfo(LHQ_CHILDREN, state.key);
    state.expanded = m_pList->GetItemInfo(LHQ_EXPANDED, state.key);
    state.aboveLast = m_pCatalogue->GetNbLevels() == state.level + 1;
    // The ancestors on the manufacturer and group levels, each by its own climb.
    const int fabrLevel = m_pCatalogue->GetParam3(), famLevel = m_pCatalogue->GetParam4();
    for (const auto& [target, out] : {std::pair<int, RdmAddr*>{fabrLevel, &state.fabr}, {famLevel, &state.fam}}) {
        if (target < 1 || state.level < target) continue;
        CFabrRecord node(m_pDb);
        if (!node.SetAddress(state.address)) return false;
        for (int level = state.level; level > target; --level)
            if (!node.IsMember(TRUE, xtra::childNodesSet) || !node.Read()) return false;
        *out = node.GetAddress();
    }
    CFabrRecord item(m_pDb);
    if (!item.SetAddress(state.address) || !item.SetOwner(xtra::childNodesSet) ||
        !item.SetOwner(xtra::nodeReferencesSet))
        return false;
    state.prefix = item.GetText44();
    state.hasChildren = item.IsOwner(xtra::childNodesSet) != FALSE;
    state.hasParts = item.IsOwner(xtra::nodeReferencesSet) != FALSE;
    m_state = state;
    return true;
}

void CRefAdminHierDlg::UpdateButtons(int level)
{
    for (UINT id : {createItem, modifyItem, deleteItem, createPart, modifyPart, deletePart}) enable(id, FALSE);
    enable(createItem, level < m_pCatalogue->GetNbLevels());
    enable(modifyItem, level >= 1);
    enable(deleteItem, level >= 1);
    if (level >= m_pCatalogue->GetMinLevel()) UpdatePartButtons();
}

void CRefAdminHierDlg::UpdatePartButtons()
{
    if (m_pGrid == nullptr) return;
    UINT row = currentRow();
    if (m_state.level < m_pCatalogue->GetMinLevel()) {
        if (row != 1) m_pGrid->SetCurrentCell(1, 0, FALSE);
        return;
    }
    if (!m_state.hasChildren) enable(createPart, TRUE);
    enable(modifyPart, FALSE);
    enable(deletePart, FALSE);
    if (!m_state.hasParts) {
        if (row != 1) m_pGrid->SetCurrentCell(1, 0, FALSE);
        return;
    }
    if (row == 0) return;
    if (partAtRow(m_state.address, row) != 0) {
        enable(createItem, FALSE);
        enable(modifyPart, TRUE);
        enable(deletePart, TRUE);
        return;
    }
    CFabrRecord item(m_pDb);
    LONG count = 0;
    if (item.SetAddress(m_state.address) && item.CountOwnMembers(&count, xtra::nodeReferencesSet) && count > 0 &&
        LONG(row) != count) {
        m_pGrid->SetCurrentCell(UINT(count), 0, FALSE);
        UpdatePartButtons();
    }
}

BOOL CRefAdminHierDlg::FillPartGrid(RdmAddr item, RdmAddr select)
{
    if (m_pGrid == nullptr) return FALSE;
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(item) || !node.SetOwner(xtra::nodeReferencesSet)) return FALSE;
    m_pGrid->SetRedraw(FALSE);
    for (UINT r = 1; r < m_pGrid->GetRowCount(); ++r)
        for (UINT c = 1; c < m_pGrid->GetColCount(); ++c) m_pGrid->SetCellText(r, c, "", FALSE);
    while (m_pGrid->GetRowCount() > gridRows) m_pGrid->DeleteRow(m_pGrid->GetRowCount() - 1);
    m_pGrid->SetCurrentCell(1, 0, FALSE);
    const int selected = fillParts(item, select, 0);
    if (node.IsOwner(xtra::nodeReferencesSet)) {
        m_pGrid->SetCurrentCell(UINT(std::max(selected, 0) + (selected > 0 ? 0 : 1)), 0, FALSE);
        enable(modifyPart, TRUE);
        enable(deletePart, TRUE);
    }
    m_pGrid->SetRedraw(TRUE);
    m_pGrid->Invalidate();
    m_pGrid->UpdateWindow();
    return TRUE;
}

void CRefAdminHierDlg::OnSelChange()
{
    if (!SelectItem(-1)) return;
    UpdateButtons(m_state.level);
    {
        CWaitCursor wait;
        FillPartGrid(m_state.address, 0);
    }
    if (m_state.hasParts) UpdatePartButtons();
}

bool CRefAdminHierDlg::insertChild(int parentKey, int parentLevel, CFabrRecord& child)
{
    const int level = parentLevel + 1;
    int flags = 0, image = xtra::dirImage, open = xtra::dirOpenImage;
    if (level == m_pCatalogue->GetParam3()) {
        image = xtra::fabrImage;
        open = xtra::fabrOpenImage;
    } else if (m_pCatalogue->GetNbLevels() == level || child.IsOwner(xtra::nodeReferencesSet)) {
        flags = LHI_LEAF;
        image = xtra::leafImage;
        open = -1;
    }
    const int key = m_pList->InsertItem(child.GetName(), UINT(flags), parentKey, image, open);
    if (key == -1) return false;
    m_pList->SetItemDataById(key, child.GetAddress());
    return true;
}

void CRefAdminHierDlg::insertChildren(int key, RdmAddr item, int level)
{
    CWaitCursor wait;
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(item) || !node.SetOwner(xtra::childNodesSet)) return;
    std::set<RdmAddr> seen;
    CFabrRecord child(m_pDb);
    for (BOOL found = child.FirstMember(xtra::childNodesSet); found && seen.insert(child.GetAddress()).second;
         found = child.NextMember(xtra::childNodesSet))
        if (!insertChild(key, level, child)) return;
}

LRESULT CRefAdminHierDlg::OnExpand(WPARAM key, LPARAM)
{
    if (m_pList == nullptr) return 0;
    const LONG found = m_pList->FindItem(int(key), -1, 0);
    const int line = HIWORD(found);
    if (found == -1 || !SelectItem(line)) return 0;
    insertChildren(int(key), m_state.address, m_state.level);
    return 0;
}

LRESULT CRefAdminHierDlg::OnCollapse(WPARAM key, LPARAM)
{
    if (m_pList == nullptr) return 0;
    const LONG found = m_pList->FindItem(int(key), -1, 0);
    if (found != -1) SelectItem(HIWORD(found));
    m_pList->DeleteItem(int(key), FALSE);
    return 0;
}

void CRefAdminHierDlg::reloadChildren(int key)
{
    const LONG found = m_pList->FindItem(key, -1, 0);
    if (found == -1) return;
    const int line = HIWORD(found);
    const RdmAddr address = RdmAddr(m_pList->GetItemData(line));
    m_pList->DeleteItem(key, FALSE);
    if (m_pList->GetItemInfo(LHQ_EXPANDED, key)) insertChildren(key, address, m_pList->GetItemInfo(LHQ_LEVEL, key));
}

void CRefAdminHierDlg::OnCreateItem()
{
    if (!SelectItem(-1)) return;
    const ItemState parent = m_state;
    const RdmAddr created = runItemDialog(WORD(parent.level + 1), 0, 0, parent.prefix, parent.fabr);
    if (created == 0) return;
    CFabrRecord item(m_pDb);
    if (!item.SetAddress(created)) return;
    if (parent.children == 0) {
        if (parent.expanded) m_pList->Collapse(parent.key, FALSE);
        m_pList->Expand(parent.key, FALSE);
    } else {
        insertChild(parent.key, parent.level, item);
    }
    OnSelChange();
}

void CRefAdminHierDlg::OnModifyItem()
{
    if (!SelectItem(-1) || m_state.level < 1) return;
    const ItemState item = m_state;
    if (runItemDialog(WORD(item.level), item.address, 0, CString(), item.fabr) == 0) return;
    CFabrRecord record(m_pDb);
    if (record.SetAddress(item.address)) m_pList->SetItem(item.key, record.GetName(), -1, -1);
}

void CRefAdminHierDlg::OnDeleteItem()
{
    if (!SelectItem(-1) || m_state.level < 1) return;
    const ItemState item = m_state;
    CString fabr;
    if (item.fabr != 0) {
        CFabrRecord manufacturer(m_pDb);
        if (manufacturer.SetAddress(item.fabr)) fabr = manufacturer.GetText34();
    }
    const int line = m_pList->GetCurSel();
    if (!removeItem(item.address, WORD(item.level), fabr)) return;
    m_pList->DeleteItem(item.key, TRUE);
    m_pList->SetCurSel(std::max(line - 1, 0));
    OnSelChange();
}

void CRefAdminHierDlg::OnCreatePart()
{
    if (!SelectItem(-1) || m_state.level < m_pCatalogue->GetMinLevel() || m_state.hasChildren) return;
    const ItemState item = m_state;
    const RdmAddr created = runPartDialog(0, item.fabr, item.fam);
    if (created == 0) return;
    SelectItem(-1);
    CWaitCursor wait;
    FillPartGrid(item.address, created);
    UpdatePartButtons();
}

void CRefAdminHierDlg::OnModifyPart()
{
    if (!SelectItem(-1) || !m_state.hasParts) return;
    const ItemState item = m_state;
    const RdmAddr ref = partAtRow(item.address, currentRow());
    if (ref == 0) return;
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(item.address) || !node.SetOwner(xtra::nodeReferencesSet)) return;
    if (runPartDialog(ref, item.fabr, item.fam) == 0) return;
    CWaitCursor wait;
    FillPartGrid(item.address, ref);
    UpdatePartButtons();
}

void CRefAdminHierDlg::OnDeletePart()
{
    if (!SelectItem(-1) || !m_state.hasParts) return;
    const UINT row = currentRow();
    const RdmAddr ref = partAtRow(m_state.address, row);
    if (ref == 0 || !removePart(ref)) return;
    m_pGrid->DeleteRow(row);
    if (m_pGrid->GetRowCount() < gridRows) m_pGrid->InsertRow(m_pGrid->GetRowCount(), 20);
    m_pGrid->Invalidate();
    SelectItem(-1);
    UpdatePartButtons();
}
