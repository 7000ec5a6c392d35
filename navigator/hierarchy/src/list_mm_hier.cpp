// The multi-brand tree of a navigation mode: creation, lazy filling, selection by node and
// by access key, and the state file of its open levels.
#include "cnavi/list_mm_hier.h"

#include "cnavi/configur.h"
#include "cnavi/hier_lines.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/mm_base.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/tree_hier.h"
#include "navdata/lbdmm.h"
#include "navres_hierarchy_ids.h"
#include "tree_images.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr UINT kRootFlags = LHI_EXPANDED | LHI_FIRSTCHILD;
constexpr UINT kChildFlags = LHI_FIRSTCHILD;

bool isHierarchyType(WORD type) { return type >= 101 && type <= 104; }

// Children of a node in the base (mode 0); empty when the base gives none.
CDWordArray* childrenOf(int32_t handle, int32_t node, CDWordArray& children)
{
    children.RemoveAll();
    LBDMM_GetChildren(handle, node, 0, children);
    return &children;
}

} // namespace

BEGIN_MESSAGE_MAP(CListMMHier, CListHier)
    ON_WM_DESTROY()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_NAV_TREE_EXPAND, OnExpandSelected)
    ON_COMMAND(ID_NAV_TREE_COLLAPSE, OnCollapseSelected)
    ON_COMMAND(ID_NAV_TREE_EXPAND_ALL, OnExpandAllCommand)
    ON_COMMAND(ID_NAV_ADD_FAVOURITE, OnAddFavourite)
END_MESSAGE_MAP()

CListMMHier::CListMMHier() = default;
CListMMHier::~CListMMHier() = default;

int CListMMHier::EntryTypeOfMode(DWORD mode)
{
    switch (mode) {
    case 1: return 101;
    case 2: return 102;
    case 4: return 103;
    case 8: return 104;
    default: return int(mode);
    }
}

UINT CListMMHier::ModeBitmapOfMode(DWORD mode)
{
    switch (mode) {
    case 2: return 106;
    case 4: return 107;
    case 8: return 110;
    default: return 105;
    }
}

CString CListMMHier::ItemKey(int baseIndex, int32_t nodeNumber)
{
    // Printed apart, so that base 1 node 23 and base 12 node 3 keep keys of their own.
    CString key;
    key.Format("%d:%ld", baseIndex, long(nodeNumber));
    return key;
}

BOOL CListMMHier::Create(CConfigur* settings, DWORD mode, const RECT& rect, CWnd* parent)
{
    CWaitCursor wait;
    m_pSettings = settings;
    m_nEntryType = EntryTypeOfMode(mode);
    m_pBases = settings != nullptr ? settings->GetBases() : nullptr;
    m_strIniFile = settings != nullptr ? settings->GetIniFile() : CString();
    if (!CListHier::Create(cnavi::kTreeStyle, rect, parent, UINT(m_nEntryType))) return FALSE;
    Init(cnavi::kTreeFlags);
    m_modeBitmap = ModeBitmapOfMode(mode);
    for (UINT bitmap : {m_modeBitmap, cnavi::kClosedFolderImage, cnavi::kOpenFolderImage})
        cnavi::AddNavigatorImage(*this, bitmap);
    FillRoots();
    if (startsWhereLeft()) {
        CTreeHier root;
        LONG line = -1;
        // A missing or unreadable file leaves the tree as it was filled.
        if (cnavi::LoadHierarchyState(stateFile(), root, line)) {
            RestoreExpanded(root);
            SetCurSel(line >= 0 && line < CListBox::GetCount() ? int(line) : -1);
        }
    }
    return TRUE;
}

CString CListMMHier::stateFile() const
{
    CString folder;
    cnavi::IniGetString(m_strIniFile, folder, "PATH", "TMP", "");
    return cnavi::HierarchyStateFile(folder, UINT(m_nEntryType));
}

bool CListMMHier::startsWhereLeft() const
{
    CString start;
    cnavi::IniGetString(m_strIniFile, start, "PARAM", "START", "");
    start.MakeUpper();
    return start == "LAST";
}

CMMBase* CListMMHier::baseAt(int index) const
{
    if (m_pBases == nullptr || index < 0 || index >= m_pBases->GetSize()) return nullptr;
    return static_cast<CMMBase*>(m_pBases->GetAt(index));
}

void CListMMHier::FillRoots()
{
    if (m_pBases == nullptr) return;
    CStringArray& names = m_pSettings->GetBaseNames();
    for (int i = 0; i < m_pBases->GetSize(); ++i) {
        const CString name = i < names.GetSize() ? names[i] : CString();
        const int root = InsertItem(name, kRootFlags, -1, int(m_modeBitmap), int(m_modeBitmap));
        if (root < 0) break;
        SetItemDataById(root, DWORD(kRootData));
        m_baseRoot[i] = root;
        m_itemBase[root] = i;
        const int32_t entry = LBDMM_GetEntryNode(baseAt(i)->GetHandle(), int16_t(m_nEntryType));
        if (entry > 0) FillChildren(i, root, entry);
    }
    SetCurSel(CListBox::GetCount() > 0 ? 0 : -1);
}

void CListMMHier::forgetChildren(int item)
{
    CWordArray children;
    GetItems(children, item, LHG_CHILDREN);
    for (INT_PTR i = 0; i < children.GetSize(); ++i) {
        const int child = children[i];
        forgetChildren(child);
        const LONG data = GetItemDataById(child);
        const auto base = m_itemBase.find(child);
        if (data >= 0 && base != m_itemBase.end()) {
            const auto key = m_keyItem.find(std::string(ItemKey(base->second, data)));
            if (key != m_keyItem.end() && key->second == child) m_keyItem.erase(key);
        }
        m_itemBase.erase(child);
    }
}

void CListMMHier::FillChildren(int baseIndex, int item, int32_t nodeNumber)
{
    CMMBase* base = baseAt(baseIndex);
    if (base == nullptr) return;
    forgetChildren(item);
    DeleteItem(item, FALSE);
    const int32_t handle = base->GetHandle();
    CDWordArray children, grandchildren;
    childrenOf(handle, nodeNumber, children);
    for (INT_PTR i = 0; i < children.GetSize(); ++i) {
        const int32_t number = int32_t(children[i]);
        CMMNodeInfo child;
        if (LBDMM_GetNodeInfo(handle, number, child) != LBDMM_OK || !isHierarchyType(child.nodeType)) continue;
        bool hasHierarchyChild = false;
        childrenOf(handle, number, grandchildren);
        for (INT_PTR g = 0; g < grandchildren.GetSize() && !hasHierarchyChild; ++g) {
            CMMNodeInfo grandchild;
            hasHierarchyChild = LBDMM_GetNodeInfo(handle, int32_t(grandchildren[g]), grandchild) == LBDMM_OK &&
                                isHierarchyType(grandchild.nodeType);
        }
        // A list holds 65,536 items at most: what does not fit is left out.
        const int key = InsertItem(child.label, kChildFlags, item, int(cnavi::kClosedFolderImage),
                                   int(cnavi::kOpenFolderImage));
        if (key < 0) return;
        SetItemDataById(key, DWORD(number));
        m_itemBase[key] = baseIndex;
        m_keyItem[std::string(ItemKey(baseIndex, number))] = key;
        if (!hasHierarchyChild) continue;
        const int placeholder = InsertItem(" ", kChildFlags, key, -1, -1);
        if (placeholder < 0) return;
        SetItemDataById(placeholder, DWORD(kPlaceholderData));
        m_itemBase[placeholder] = baseIndex;
    }
}

LRESULT CListMMHier::OnExpand(int nKey)
{
    CWaitCursor wait;
    CWordArray children;
    if (GetItems(children, nKey, LHG_CHILDREN) == 1 && GetItemDataById(children[0]) == kPlaceholderData)
        FillChildren(baseIndexOfItem(nKey), nKey, int32_t(GetItemDataById(nKey)));
    return CListHier::OnExpand(nKey);
}

int CListMMHier::baseIndexOfItem(int item) const
{
    const auto found = m_itemBase.find(item);
    return found != m_itemBase.end() ? found->second : -1;
}

int CListMMHier::rootItemOf(int baseIndex) const
{
    const auto found = m_baseRoot.find(baseIndex);
    return found != m_baseRoot.end() ? found->second : -1;
}

int CListMMHier::selectedItem() const
{
    return cnavi::SelectedKey(*this);
}

void CListMMHier::selectItem(int item)
{
    const int line = cnavi::LineOfKey(*this, item);
    if (line >= 0) SetCurLine(line);
}

int CListMMHier::GetCurrentBaseIndex() const
{
    const int item = selectedItem();
    return item < 0 ? -1 : baseIndexOfItem(item);
}

CMMBase* CListMMHier::GetCurrentBase() const
{
    return baseAt(GetCurrentBaseIndex());
}

LONG CListMMHier::GetCurrentNode() const
{
    const int line = GetSafeHwnd() != nullptr ? GetCurSel() : -1;
    return line < 0 ? 0 : GetItemData(line);
}

int CListMMHier::FindItemByKey(LPCSTR key) const
{
    const auto found = m_keyItem.find(key != nullptr ? key : "");
    return found != m_keyItem.end() ? found->second : -1;
}

void CListMMHier::ShowNode(int32_t nodeNumber, int baseIndex)
{
    int index = baseIndex >= 0 ? baseIndex : GetCurrentBaseIndex();
    CDWordArray path;
    if (CMMBase* base = baseAt(index)) LBDMM_GetPath(base->GetHandle(), nodeNumber, path);
    for (int other = 0; path.GetSize() == 0 && m_pBases != nullptr && other < m_pBases->GetSize(); ++other) {
        if (other == index) continue;
        LBDMM_GetPath(baseAt(other)->GetHandle(), nodeNumber, path);
        if (path.GetSize() > 0) index = other;
    }
    if (path.GetSize() == 0) return;

    SetRedraw(FALSE);
    auto itemOf = [&](INT_PTR at) { return FindItemByKey(ItemKey(index, int32_t(path[at]))); };
    if (path.GetSize() == 2) {
        const int item = itemOf(0);
        if (item < 0 || GetItemInfo(LHQ_CHILDREN, item) == 0) Expand(rootItemOf(index), TRUE);
        if (item >= 0) {
            Expand(item, TRUE);
            selectItem(item);
        }
    } else {
        INT_PTR found = 1;
        while (found < path.GetSize() && itemOf(found) < 0) ++found;
        if (found < path.GetSize()) {
            for (INT_PTR at = found; at >= 1; --at) Expand(itemOf(at), TRUE);
            selectItem(itemOf(0));
        } else {
            selectItem(rootItemOf(index));
        }
    }
    SetRedraw(TRUE);
    Invalidate();
}

int32_t CListMMHier::SelectByAccessKey(CString& tail)
{
    SetRedraw(FALSE);
    int32_t current = m_nEntryType - 100;
    int index = 0;
    if (const int bar = tail.Find('|'); bar >= 0) {
        // The key names its base by the number the market loader gave it.
        const long number = std::atol(tail.Left(bar));
        for (int i = 0; m_pBases != nullptr && i < m_pBases->GetSize(); ++i)
            if (baseAt(i)->GetKeyNumber() == number) {
                index = i;
                break;
            }
        tail = tail.Mid(bar + 1);
    }
    CMMBase* base = baseAt(index);
    bool reached = base != nullptr;
    if (tail.Find('|') < 0) {
        selectItem(rootItemOf(index));
    } else {
        CDWordArray children;
        for (int bar; (bar = tail.Find('|')) >= 0;) {
            const CString field = tail.Left(bar);
            tail = tail.Mid(bar + 1);
            if (!reached) break;
            childrenOf(base->GetHandle(), current, children);
            // A position that is no number, negative or past the children ends the walk.
            char* end = nullptr;
            const long position = std::strtol(field, &end, 10);
            if (end == LPCSTR(field) || position < 0 || position >= children.GetSize()) {
                reached = false;
                break;
            }
            current = int32_t(children[position]);
            ShowNode(current, index);
        }
    }
    SetRedraw(TRUE);
    Invalidate();
    // The last field's child of the node reached; none when the walk ended before it.
    int32_t target = 0;
    if (reached) {
        CDWordArray children;
        childrenOf(base->GetHandle(), current, children);
        char* end = nullptr;
        const long position = std::strtol(tail, &end, 10);
        if (end != LPCSTR(tail) && position >= 0 && position < children.GetSize()) target = int32_t(children[position]);
    }
    return target;
}

void CListMMHier::SelectParent()
{
    const int item = selectedItem();
    if (item < 0) return;
    const int parent = GetItemInfo(LHQ_PARENT, item);
    if (parent >= 0) selectItem(parent);
}

void CListMMHier::SaveExpanded(int item, CTreeHier& entry) const
{
    if (item == -1) {
        // Roots in the order of their bases.
        for (int i = 0; m_pBases != nullptr && i < m_pBases->GetSize(); ++i)
            if (rootItemOf(i) >= 0) SaveExpanded(rootItemOf(i), entry);
        return;
    }
    if (GetItemInfo(LHQ_EXPANDED, item) != 1) return;
    CWordArray children;
    GetItems(children, item, LHG_CHILDREN);
    for (INT_PTR i = 0; i < children.GetSize(); ++i) {
        const int child = children[i];
        const LONG data = GetItemDataById(child);
        if (data == kPlaceholderData || data == kRootData) continue;
        auto* recorded = new CTreeHier;
        recorded->SetItemValue(DWORD(data));
        recorded->SetLine(child);
        const int base = baseIndexOfItem(child);
        recorded->SetState(WORD(base >= 0 ? base : 0));
        entry.AddChild(recorded);
        SaveExpanded(child, *recorded);
    }
}

void CListMMHier::RestoreExpanded(const CTreeHier& entry)
{
    // Base indexes come from a file: one that names no base is passed over.
    CMMBase* base = baseAt(entry.GetState());
    if (entry.GetLine() != -1 && base != nullptr) {
        CDWordArray path;
        LBDMM_GetPath(base->GetHandle(), int32_t(entry.GetItemValue()), path);
        if (path.GetSize() > 2) {
            const int owner = FindItemByKey(ItemKey(entry.GetState(), int32_t(path[1])));
            if (owner >= 0 && GetItemInfo(LHQ_EXPANDED, owner) == 0) Expand(owner, TRUE);
        }
    }
    for (int i = 0; i < entry.GetChildCount(); ++i) RestoreExpanded(*entry.GetChild(i));
}

void CListMMHier::expandSubtree(int item)
{
    Expand(item, TRUE);
    CWordArray children;
    GetItems(children, item, LHG_CHILDREN);
    for (INT_PTR i = 0; i < children.GetSize(); ++i) expandSubtree(children[i]);
}

void CListMMHier::ExpandAll()
{
    const int item = selectedItem();
    if (item < 0) return;
    CWaitCursor wait;
    SetRedraw(FALSE);
    LockWindowUpdate();
    expandSubtree(item);
    UnlockWindowUpdate();
    SetRedraw(TRUE);
    Invalidate();
}

void CListMMHier::OnExpandSelected()
{
    const int item = selectedItem();
    if (item >= 0) Expand(item, TRUE);
}

void CListMMHier::OnCollapseSelected()
{
    const int item = selectedItem();
    if (item >= 0) Collapse(item, TRUE);
}

void CListMMHier::OnExpandAllCommand()
{
    ExpandAll();
}

void CListMMHier::OnAddFavourite()
{
    CMMBase* base = GetCurrentBase();
    const LONG node = GetCurrentNode();
    if (base == nullptr || node < 0) return;
    if (cnavi::IHierarchyPanes* panes = cnavi::PanesOf(this)) panes->AddFavourite(base->GetAccessKey(node, TRUE));
}

void CListMMHier::OnRButtonDown(UINT nFlags, CPoint point)
{
    CListHier::OnRButtonDown(nFlags, point);
    const int line = point.x == -1 && point.y == -1 ? -1 : LineFromPoint(point.x, point.y);
    if (line >= 0) SetCurLine(line);
    // A menu asked for from the keyboard opens just inside the list's corner.
    CPoint at = point.x == -1 && point.y == -1 ? CPoint(5, 5) : point;
    ClientToScreen(&at);
    if (line < 0) return;
    HINSTANCE resources = cnavi::NavigatorResources();
    HMENU menu = resources != nullptr ? ::LoadMenu(resources, MAKEINTRESOURCE(IDR_NAV_MM_TREE_MENU)) : nullptr;
    if (menu == nullptr) return;
    HMENU popup = ::GetSubMenu(menu, 0);
    const int item = GetItemId(line);
    const bool hasChildren = GetItemInfo(LHQ_CHILDREN, item) > 0;
    const bool expanded = GetItemInfo(LHQ_EXPANDED, item) == 1;
    auto enable = [popup](UINT id, bool on) { ::EnableMenuItem(popup, id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED)); };
    enable(ID_NAV_TREE_EXPAND, hasChildren && !expanded);
    enable(ID_NAV_TREE_COLLAPSE, hasChildren && expanded);
    enable(ID_NAV_TREE_EXPAND_ALL, hasChildren);
    enable(ID_NAV_ADD_FAVOURITE, GetItemData(line) != kRootData);
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, at.x, at.y, 0, GetSafeHwnd(), nullptr);
    ::DestroyMenu(menu);
}

void CListMMHier::OnDestroy()
{
    const CString path = stateFile();
    if (startsWhereLeft()) {
        CTreeHier root;
        SaveExpanded(-1, root);
        // A file that cannot be written is left as it was.
        cnavi::SaveHierarchyState(path, root, LONG(GetCurSel()));
    } else {
        ::DeleteFile(path);
    }
    CListHier::OnDestroy();
}
