// The favourites tree's editing: adding favourites and last choices, folders made, renamed,
// deleted and moved, expanding all, and the command state of the context menu.
#include "cnavi/list_favoris.h"

#include "cnavi/configur.h"
#include "cnavi/data_favoris.h"
#include "cnavi/hier_lines.h"
#include "cnavi/mm_node.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/small_dialogs.h"
#include "navres_controls_ids.h"
#include "navres_favourites_ids.h"
#include "navres_ids.h"
#include "map_key.h"
#include "tree_images.h"

#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Redrawing off for the time of a change, and on again (with a repaint) when it ends.
class RedrawOff {
public:
    explicit RedrawOff(CWnd& list) : list_(list) { list_.SetRedraw(FALSE); }
    ~RedrawOff()
    {
        list_.SetRedraw(TRUE);
        list_.Invalidate();
    }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    CWnd& list_;
};

} // namespace

// ---- Adding ----

// The special folder of `id`, made at root level (expanded) when it is missing.
int CListFavoris::specialFolder(int& id, UINT labelId, UINT expandFlags)
{
    if (validFolder(id) >= 0) return id;
    id = InsertItem(cnavi::LoadNavigatorString(labelId), expandFlags, -1, cnavi::kClosedFolderImage,
                    cnavi::kOpenFolderImage);
    return id;
}

void CListFavoris::AddFavourite(LPCSTR accessKey)
{
    if (IsAlreadyPresent(accessKey, TRUE)) {
        ::MessageBox(GetSafeHwnd(), cnavi::LoadNavigatorString(IDS_NAV_ALREADY_FAVOURITE),
                     cnavi::LoadNavigatorString(IDS_NAV_CAPTION), MB_ICONINFORMATION);
        return;
    }
    addEntry(accessKey, 1);
}

void CListFavoris::AddLastChoice(LPCSTR accessKey)
{
    if (IsAlreadyPresent(accessKey, FALSE)) return;
    addEntry(accessKey, 2);
}

// Contract: adds an entry of `kind` (1 favourite, 2 last choice) as the last child of its
// special folder (made when missing) and selects that folder without notification. A
// favourite must resolve in an open base; a last choice is added whatever its key. The
// last-choices folder loses its first (oldest) child when it is full.
void CListFavoris::addEntry(LPCSTR accessKey, WORD kind)
{
    CDataFavoris stored;
    stored.SetPath(accessKey);
    stored.SetState(kind);
    bool keep = false;
    CDataFavoris* entry = resolveEntry(stored, keep);
    if (entry == nullptr) {
        if (kind == 1) return;
        entry = new CDataFavoris;
        entry->SetPath(accessKey);
        entry->SetState(kind);
    }
    RedrawOff redraw(*this);
    const bool favourite = kind == 1;
    if (!favourite) {
        const int folder = GetLastChoicesFolder();
        CWordArray children;
        if (folder >= 0) childKeys(folder, children);
        if (children.GetSize() >= kMaxLastChoices) removeNode(children[0]);
    }
    const int folder = favourite ? specialFolder(m_nFavouritesId, IDS_NAV_MODE_FAVORITE, LHI_EXPANDED | LHI_FIRSTCHILD)
                                 : specialFolder(m_nLastChoicesId, IDS_NAV_LAST_CHOICES, LHI_EXPANDED | LHI_LASTCHILD);
    if (folder < 0) {
        delete entry;
        return;
    }
    const CMMNode node(int32_t(entry->GetBaseHandle()), int32_t(entry->GetResolvedNode()));
    CString label;
    node.GetLabel(label);
    entry->SetLabel(label);
    if (insertEntry(entry, folder) < 0) return;
    SetCurSel(cnavi::LineOfKey(*this, folder));
}

// ---- Folders ----

void CListFavoris::NewFolder(BOOL rename)
{
    const int parent = selectedFolder();
    std::unique_ptr<RedrawOff> redraw;
    if (!rename) redraw = std::make_unique<RedrawOff>(*this);
    if (parent >= 0) Expand(parent, FALSE);
    const int id = InsertItem(cnavi::LoadNavigatorString(IDS_NAV_NEW_FOLDER), LHI_LASTCHILD, parent,
                              cnavi::kClosedFolderImage, cnavi::kOpenFolderImage);
    if (id < 0) return;
    const int line = lineOf(id);
    if (rename) {
        SetCurSel(line);
        RenameSelected();
    }
    UpdateCommandState(lineOf(id));
    NotifySelection(FALSE);
}

// Removes a node with its subtree, and the kept entries of the nodes removed.
void CListFavoris::removeNode(int nodeId)
{
    CWordArray gone;
    gone.Add(WORD(nodeId));
    collectSubtree(nodeId, gone);
    for (int i = 0; i < gone.GetSize(); ++i) {
        delete GetEntry(gone[i]);
        m_mapEntries.RemoveKey(cnavi::mapKeyOf(gone[i]));
        if (CObArray* kept = unshownOf(gone[i], false)) {
            for (int k = 0; k < kept->GetSize(); ++k) delete static_cast<CDataFavoris*>(kept->GetAt(k));
            delete kept;
            m_mapUnshown.RemoveKey(cnavi::mapKeyOf(gone[i]));
        }
    }
    CListHier::DeleteItem(nodeId, TRUE);
}

void CListFavoris::DeleteSelected()
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return;
    RedrawOff redraw(*this);
    int parent = GetItemInfo(LHQ_PARENT, key);
    // At root level the tree's first node takes the selection.
    if (parent < 0) parent = 0;
    removeNode(key);
    const int line = lineOf(parent);
    if (line >= 0) SetCurLine(line);
    UpdateCommandState(line);
    NotifySelection(FALSE);
}

void CListFavoris::DeleteChildAt(int index)
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return;
    CWordArray children;
    childKeys(key, children);
    if (index < 0 || index >= children.GetSize()) return;
    RedrawOff redraw(*this);
    const int line = lineOf(children[index]);
    if (line < 0) return;
    SetCurLine(line);
    DeleteSelected();
}

// ---- Renaming ----

CRect CListFavoris::GetLabelRect(int line, LPCSTR text)
{
    CRect rect;
    GetItemRect(line, &rect);
    const int key = GetItemId(line);
    const UINT flags = GetStyleFlags();
    const int box = (flags & LHS_BUTTONS) ? 9 : 0;
    const int level = key >= 0 ? GetItemInfo(LHQ_LEVEL, key) : 0;
    const bool hasBox = level != 0 ||
                        (box == 9 && (GetItemInfo(LHQ_CHILDREN, key) > 0 || (flags & (LHS_ALLBUTTONS | LHS_BUTTONS)) ==
                                                                                  (LHS_ALLBUTTONS | LHS_BUTTONS)));
    // 15 is the image width assumed here: the step is 20 with boxes, 16 without.
    const int left = (hasBox ? box + 4 : 2) + level * (box / 2 + 15 / 2 * 2 + 2) + 2 + 15;
    CClientDC dc(this);
    CFont* previous = dc.SelectObject(GetFont());
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    const CSize extent = dc.GetTextExtent(text, int(strlen(text)));
    dc.SelectObject(previous);
    const int top = (rect.top + rect.bottom) / 2 - metrics.tmHeight / 2;
    return CRect(left, top, left + extent.cx + 4, rect.bottom);
}

void CListFavoris::runRenameEditor(int line)
{
    const int key = GetItemId(line);
    const CString text = nodeText(key);
    CRect rect = GetLabelRect(line, text);
    ClientToScreen(&rect);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (rect.right < client.right) rect.right = client.right;
    rect.InflateRect(0, 1);
    const CString favourites = cnavi::LoadNavigatorString(IDS_NAV_MODE_FAVORITE);
    const CString lastChoices = cnavi::LoadNavigatorString(IDS_NAV_LAST_CHOICES);
    // The special folders' labels are reserved: the editor comes back until another text or
    // a cancel.
    for (;;) {
        cnavi::CInPlaceEditDialog editor(rect.left, rect.top, rect.right, rect.bottom, text, this, FALSE, 0);
        if (editor.DoModal() != IDOK) return;
        if (editor.m_strText == favourites || editor.m_strText == lastChoices) continue;
        SetText(line, editor.m_strText);
        if (CDataFavoris* entry = GetEntry(key)) entry->SetLabel(editor.m_strText);
        return;
    }
}

void CListFavoris::RenameSelected()
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0 || isSpecialFolder(key)) return;
    runRenameEditor(GetCurSel());
    const int current = m_nCurrentFolder;
    m_nCurrentFolder = -1;
    NotifySelection(FALSE);
    m_nCurrentFolder = current;
}

void CListFavoris::RenameChild(int index, LPCSTR text)
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return;
    CWordArray children;
    childKeys(key, children);
    if (children.GetSize() == 0) childKeys(GetItemInfo(LHQ_PARENT, key), children);
    if (index < 0 || index >= children.GetSize()) return;
    const int child = children[index];
    if (text == nullptr) {
        const int line = lineOf(child);
        if (line < 0) return;
        SetCurLine(line);
        RenameSelected();
        return;
    }
    RedrawOff redraw(*this);
    SetItemText(child, text);
    if (CDataFavoris* entry = GetEntry(child)) entry->SetLabel(text);
    const int current = m_nCurrentFolder;
    m_nCurrentFolder = -1;
    NotifySelection(FALSE);
    m_nCurrentFolder = current;
}

// ---- Expanding, moving ----

void CListFavoris::ExpandAll()
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return;
    CWaitCursor wait;
    SetRedraw(FALSE);
    LockWindowUpdate();
    CWordArray nodes;
    nodes.Add(WORD(key));
    collectSubtree(key, nodes);
    // Tree order: each node is shown by its parent's expansion before its own.
    for (int i = 0; i < nodes.GetSize(); ++i) Expand(nodes[i], FALSE);
    UnlockWindowUpdate();
    SetRedraw(TRUE);
    Invalidate();
}

void CListFavoris::OnExpandSelected()
{
    const int key = cnavi::SelectedKey(*this);
    if (key >= 0) Expand(key, FALSE);
}

void CListFavoris::OnCollapseSelected()
{
    const int key = cnavi::SelectedKey(*this);
    if (key >= 0) Collapse(key, FALSE);
}

// Only moves onto a folder that is not already the source's parent; copies never.
LRESULT CListFavoris::NotifyParent(WPARAM code, LPARAM lines)
{
    const int source = LOWORD(lines), target = HIWORD(lines);
    switch (code) {
    case LHN_CANMOVE: {
        const int targetKey = GetItemId(target);
        return source != target && targetKey >= 0 && GetEntry(targetKey) == nullptr &&
               GetItemInfo(LHQ_PARENT, GetItemId(source)) != targetKey;
    }
    case LHN_MOVE: {
        RedrawOff redraw(*this);
        MoveLine(source, target, LHI_FIRSTCHILD, FALSE);
        NotifySelection(FALSE);
        return 1;
    }
    default: return 0;
    }
}

// ---- Command state ----

void CListFavoris::UpdateCommandState(int line)
{
    const int key = GetItemId(line);
    if (key < 0) {
        m_bCanDelete = FALSE;
        m_bIsFolder = TRUE;
        return;
    }
    CWordArray below;
    collectSubtree(key, below);
    m_bCanDelete = !isSpecialFolder(key) && below.GetSize() + 1 != GetCount();
    m_bIsFolder = GetEntry(key) == nullptr;
}
