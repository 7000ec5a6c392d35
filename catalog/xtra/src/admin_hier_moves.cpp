// Moving items of the hierarchy form by drag and drop: which drops are allowed, and the
// move itself, made in the database first (in one transaction, at the place the list
// shows) and then in the list.
#include <windows.h>

#include <set>
#include <vector>

#include "widgetry/list_hier.h"
#include "xtra/add_catalogue.h"
#include "xtra/admin_dialogs.h"

namespace {
constexpr WPARAM askMove = LHN_CANMOVE, moved = LHN_MOVE;

// The owner of `item` in the tree; 0 when it has none or cannot be read.
RdmAddr parentOf(VistaDb* db, RdmAddr item)
{
    CFabrRecord node(db);
    return node.SetAddress(item) && node.IsMember(TRUE, xtra::childNodesSet) && node.Read() ? node.GetAddress() : 0;
}
} // namespace

bool CRefAdminHierDlg::codesOf(int line, CString& fabr, CString& fam)
{
    fabr.Empty();
    fam.Empty();
    if (!SelectItem(line)) return false;
    CFabrRecord node(m_pDb);
    if (m_state.fabr != 0 && node.SetAddress(m_state.fabr)) fabr = node.GetText34();
    if (m_state.fam != 0 && node.SetAddress(m_state.fam)) fam = node.GetText34();
    return true;
}

BOOL CRefAdminHierDlg::CanMove(int source, int target)
{
    if (m_pList == nullptr) return FALSE;
    const int sourceKey = m_pList->GetItemId(source), targetKey = m_pList->GetItemId(target);
    if (sourceKey == -1 || targetKey == -1) return FALSE;
    const int sourceLevel = m_pList->GetItemInfo(LHQ_LEVEL, sourceKey);
    const int targetLevel = m_pList->GetItemInfo(LHQ_LEVEL, targetKey);
    if (sourceLevel == 0) return FALSE;
    const bool beside = targetLevel == sourceLevel, under = targetLevel == sourceLevel - 1;
    if (!beside && !under) return FALSE;
    const RdmAddr sourceItem = RdmAddr(m_pList->GetItemData(source));
    const RdmAddr targetItem = RdmAddr(m_pList->GetItemData(target));
    if (sourceItem == targetItem) return FALSE;
    const RdmAddr sourceParent = parentOf(m_pDb, sourceItem);
    if (sourceParent == 0) return FALSE;
    if (beside && parentOf(m_pDb, targetItem) == sourceParent) return TRUE;
    if (under && targetItem == sourceParent) return TRUE;
    CString sourceFabr, sourceFam, targetFabr, targetFam;
    const int selected = m_pList->GetCurSel();
    const bool read = codesOf(source, sourceFabr, sourceFam) && codesOf(target, targetFabr, targetFam);
    SelectItem(selected);
    if (!read || sourceFabr != targetFabr) return FALSE;
    return targetFam.IsEmpty() || targetFam == sourceFam;
}

BOOL CRefAdminHierDlg::DoMove(int source, int target)
{
    if (m_pList == nullptr || !CanMove(source, target)) return FALSE;
    const int sourceKey = m_pList->GetItemId(source), targetKey = m_pList->GetItemId(target);
    const bool under = m_pList->GetItemInfo(LHQ_LEVEL, targetKey) == m_pList->GetItemInfo(LHQ_LEVEL, sourceKey) - 1;
    const RdmAddr sourceItem = RdmAddr(m_pList->GetItemData(source));
    const RdmAddr targetItem = RdmAddr(m_pList->GetItemData(target));
    const int oldParentKey = m_pList->GetItemInfo(LHQ_PARENT, sourceKey);
    const int newParentKey = under ? targetKey : m_pList->GetItemInfo(LHQ_PARENT, targetKey);
    {
        VistaTransaction transaction(task());
        CFabrRecord moving(m_pDb), place(m_pDb);
        if (!moving.SetAddress(sourceItem) || !moving.SetMember(xtra::childNodesSet) ||
            !moving.Disconnect(xtra::childNodesSet))
            return FALSE;
        if (under) {
            // First child, as the list shows it: the other children go after it again.
            std::vector<RdmAddr> others;
            std::set<RdmAddr> seen;
            CFabrRecord child(m_pDb);
            if (!place.SetAddress(targetItem) || !place.SetOwner(xtra::childNodesSet)) return FALSE;
            for (BOOL found = child.FirstMember(xtra::childNodesSet); found && seen.insert(child.GetAddress()).second;
                 found = child.NextMember(xtra::childNodesSet))
                others.push_back(child.GetAddress());
            if (!place.SetOwner(xtra::childNodesSet) || !moving.Connect(xtra::childNodesSet)) return FALSE;
            for (const RdmAddr other : others) {
                CFabrRecord again(m_pDb);
                if (!again.SetAddress(other) || !again.Disconnect(xtra::childNodesSet) ||
                    !again.Connect(xtra::childNodesSet))
                    return FALSE;
            }
        } else if (!place.SetAddress(targetItem) || !place.SetMember(xtra::childNodesSet) ||
                   !moving.Connect(xtra::childNodesSet)) {
            return FALSE;
        }
        transaction.Commit();
    }
    if (m_pList->MoveItem(sourceKey, targetKey, under ? LHI_FIRSTCHILD : LHI_AFTER, FALSE) == -1) {
        // The list shows the database again where it refused.
        reloadChildren(oldParentKey);
        if (newParentKey != oldParentKey) reloadChildren(newParentKey);
    }
    return TRUE;
}

LRESULT CRefAdminHierDlg::OnMoveNotify(WPARAM code, LPARAM lines)
{
    const int source = LOWORD(lines), target = HIWORD(lines);
    if (code == askMove) return CanMove(source, target);
    if (code == moved) DoMove(source, target);
    return 0;
}
