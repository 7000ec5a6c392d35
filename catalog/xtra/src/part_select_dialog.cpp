// The one-list part selection: the tree in a hierarchy list loaded one level at each
// expansion, the part numbers of the selected directory, and the path written as the
// lowest levels the caller has room for.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "widgetry/list_hier.h"
#include "widgetry/registered_messages.h"
#include "xtra/add_catalogue.h"
#include "xtra/select_dialogs.h"
#include "part_tree_list.h"
#include "xtra_module.h"

namespace {
constexpr UINT selectTemplateId = 114;
constexpr size_t nameRoom = 32;
constexpr WORD lockedChoice = 1541;
} // namespace

BEGIN_MESSAGE_MAP(CPartSelectDlg, CPartSelectBase)
    ON_LBN_SELCHANGE(CPartSelectDlg::listId, OnSelChange)
    ON_REGISTERED_MESSAGE(widgetry::msgHierExpand, OnExpand)
    ON_REGISTERED_MESSAGE(widgetry::msgHierCollapse, OnCollapse)
END_MESSAGE_MAP()

CPartSelectDlg::CPartSelectDlg(const CMapStringToString* captions, CWnd* parent)
    : CPartSelectBase(selectTemplateId, captions, parent, gridRows)
{
}

CPartSelectDlg::~CPartSelectDlg() { delete m_pList; }

BOOL CPartSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!initCommon(true)) return TRUE;
    m_pList = new CListHier;
    xtra::createPartTreeList(*m_pList, this, listId);
    const int top = m_pList->InsertItem(m_pCatalogue->GetTitle(), 0, -1, xtra::topImage, -1);
    if (top != -1) m_pList->SetItemDataById(top, m_pCatalogue->GetTopRecord());

    // Where the user was: the saved lines expanded again, the selected one chosen.
    const CObArray& saved = m_pCatalogue->GetHierList();
    int line = 0, selectedLine = 0, position = 0;
    // A path chosen by names starts below the top item.
    if (saved.GetSize() > 0 && top != -1) m_pList->Expand(top, FALSE);
    for (int i = 0; i < saved.GetSize(); ++i) {
        const auto* entry = dynamic_cast<const CEtatHier*>(saved[i]);
        if (entry == nullptr) continue;
        for (int l = line; l < m_pList->GetCount(); ++l) {
            if (DWORD(m_pList->GetItemData(l)) != entry->m_address) continue;
            line = l;
            const int key = m_pList->GetItemId(l);
            if (entry->m_bOpen && !m_pList->GetItemInfo(LHQ_EXPANDED, key)) m_pList->Expand(key, FALSE);
            if (entry->m_bSelected) {
                selectedLine = l;
                position = entry->m_nPosition;
            }
            break;
        }
    }
    m_pList->SetCurSel(selectedLine);
    fillGrid(chosenDirectory(), position);
    if (m_nResultMode == lockedChoice) m_pList->EnableWindow(FALSE);
    return TRUE;
}

RdmAddr CPartSelectDlg::chosenDirectory()
{
    if (m_pList == nullptr || m_pList->GetCurSel() < 0) return 0;
    return RdmAddr(m_pList->GetItemData(m_pList->GetCurSel()));
}

RdmAddr CPartSelectDlg::chosenManufacturer()
{
    const int line = m_pList != nullptr ? m_pList->GetCurSel() : -1;
    if (line < 0) return 0;
    const int level = m_pList->GetLineInfo(LHQ_LEVEL, line), fabrLevel = m_pCatalogue->GetParam3();
    if (fabrLevel < 1 || level < fabrLevel) return 0;
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(chosenDirectory())) return 0;
    for (int l = level; l > fabrLevel; --l)
        if (!node.IsMember(TRUE, xtra::childNodesSet) || !node.Read()) return 0;
    return node.GetAddress();
}

bool CPartSelectDlg::chosenPath(std::vector<BYTE>& names, WORD& levelCount)
{
    const int line = m_pList->GetCurSel();
    if (line < 0) return false;
    const int level = m_pList->GetLineInfo(LHQ_LEVEL, line);
    levelCount = WORD(level);
    // The lowest levels when the caller has room for fewer than the path holds.
    const int kept = m_pLevelNames != nullptr && m_nPathCapacity > 0 ? std::min<int>(level, m_nPathCapacity) : 0;
    names.assign(size_t(kept) * nameRoom, 0);
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(chosenDirectory())) return false;
    for (int entry = kept - 1; entry >= 0; --entry) {
        xtra::setFieldText(&names[size_t(entry) * nameRoom], nameRoom, node.GetName());
        if (entry > 0 && (!node.IsMember(TRUE, xtra::childNodesSet) || !node.Read())) return false;
    }
    return true;
}

void CPartSelectDlg::saveState(int position)
{
    m_pCatalogue->ClearHierList();
    CObArray& saved = m_pCatalogue->GetHierList();
    const int selected = m_pList->GetCurSel();
    for (int line = 0; line < m_pList->GetCount(); ++line) {
        auto* entry = new CEtatHier;
        const int key = m_pList->GetItemId(line);
        entry->m_address = DWORD(m_pList->GetItemData(line));
        entry->m_nLevel = WORD(m_pList->GetItemInfo(LHQ_LEVEL, key));
        entry->m_bOpen = m_pList->GetItemInfo(LHQ_EXPANDED, key) ? 1 : 0;
        entry->m_bSelected = line == selected ? 1 : 0;
        if (line == selected) entry->m_nPosition = WORD(std::max(position, 0));
        saved.Add(entry);
    }
}

void CPartSelectDlg::OnSelChange()
{
    if (m_pList == nullptr) return;
    m_quantityEdit.SetRange(1, 99999999, 1);
    fillGrid(chosenDirectory(), 0);
}

void CPartSelectDlg::insertChildren(int key)
{
    CWaitCursor wait;
    const LONG found = m_pList->FindItem(key, -1, 0);
    if (found == -1) return;
    const int parentLevel = m_pList->GetItemInfo(LHQ_LEVEL, key);
    CFabrRecord node(m_pDb);
    if (!node.SetAddress(RdmAddr(m_pList->GetItemDataById(key))) || !node.SetOwner(xtra::childNodesSet)) return;
    std::vector<RdmAddr> children;
    std::set<RdmAddr> seen;
    CFabrRecord child(m_pDb);
    for (BOOL more = child.FirstMember(xtra::childNodesSet); more && seen.insert(child.GetAddress()).second;
         more = child.NextMember(xtra::childNodesSet))
        children.push_back(child.GetAddress());
    const int level = parentLevel + 1;
    for (const RdmAddr address : children) {
        CFabrRecord item(m_pDb);
        if (!item.SetAddress(address)) return;
        const bool hasChildren = item.IsOwner(xtra::childNodesSet) != FALSE;
        UINT flags = 0;
        int image = xtra::dirImage, open = xtra::dirOpenImage;
        if (level == m_pCatalogue->GetParam3()) {
            if (!hasChildren) {
                flags = LHI_LEAF;
                image = xtra::fabrLeafImage;
                open = -1;
            } else {
                image = xtra::fabrImage;
                open = xtra::fabrOpenImage;
            }
        } else if (item.IsOwner(xtra::nodeReferencesSet) || !hasChildren || level == m_pCatalogue->GetNbLevels()) {
            flags = LHI_LEAF;
            image = xtra::leafImage;
            open = -1;
        }
        const int added = m_pList->InsertItem(item.GetName(), flags, key, image, open);
        if (added == -1) return;
        m_pList->SetItemDataById(added, address);
    }
}

LRESULT CPartSelectDlg::OnExpand(WPARAM key, LPARAM)
{
    if (m_pList != nullptr) insertChildren(int(key));
    return 0;
}

LRESULT CPartSelectDlg::OnCollapse(WPARAM key, LPARAM)
{
    if (m_pList != nullptr) m_pList->DeleteItem(int(key), FALSE);
    return 0;
}
