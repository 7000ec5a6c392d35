// The favourites tree: its creation, FAV00.BIN read into the tree and the tree written back,
// the kept entries, and what the result view reads of the tree.
#include "cnavi/list_favoris.h"

#include "cnavi/configur.h"
#include "cnavi/data_favoris.h"
#include "cnavi/hier_lines.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "navres_controls_ids.h"
#include "navres_favourites_ids.h"
#include "map_key.h"
#include "tree_images.h"

#include <cstdint>

namespace {

// A list holds at most 65,536 nodes (16-bit ids): a file with more fills what fits.
constexpr int kMaxNodes = 0x10000;
// The folder node type of the headings in a folder's content.
constexpr WORD kFolderHeadingType = 106;

CDataFavoris* copyOf(const CDataFavoris& stored)
{
    auto* copy = new CDataFavoris(stored.GetLabel());
    copy->SetPath(stored.GetPath());
    copy->SetState(stored.GetState());
    copy->SetItemValue(stored.GetItemValue());
    return copy;
}

// Files written by older versions or in the other language name the special folders so.
CString currentLabel(const CString& label)
{
    if (label == "Mes favoris" || label == "My favorites") return cnavi::LoadNavigatorString(IDS_NAV_MODE_FAVORITE);
    if (label == "Derniers choix" || label == "Last choices") return cnavi::LoadNavigatorString(IDS_NAV_LAST_CHOICES);
    return label;
}

} // namespace

CListFavoris::CListFavoris() = default;

CListFavoris::~CListFavoris()
{
    freeEntries();
    freeUnshown();
    cnavi::DeleteArrayObjects(m_arrFolderContent);
}

BOOL CListFavoris::Create(CConfigur* settings, const RECT& rect, CWnd* parent, UINT id)
{
    m_pSettings = settings;
    if (!CListHier::Create(cnavi::kTreeStyle, rect, parent, id)) return 0;
    Init(cnavi::kTreeFlags);
    for (UINT image : {cnavi::kClosedFolderImage, cnavi::kOpenFolderImage, UINT(IDB_NAV_MODE_PARTNB),
                       UINT(IDB_NAV_MODE_PRODUCT), UINT(IDB_NAV_MODE_FUNCTION), UINT(IDB_NAV_MODE_RANGE),
                       UINT(IDB_NAV_MODE_GUIDE), cnavi::kDataSheetImage})
        cnavi::AddNavigatorImage(*this, image);
    SetDragCursors(1, nullptr, nullptr, nullptr);
    loadFile();
    return 1;
}

UINT CListFavoris::ImageForNode(const CMMNode& node)
{
    if (node.IsType5()) return cnavi::kDataSheetImage;
    switch (node.GetType()) {
    case 2:
    case 102: return IDB_NAV_MODE_PRODUCT;
    case 101: return IDB_NAV_MODE_FUNCTION;
    case 103: return IDB_NAV_MODE_RANGE;
    case 104: return IDB_NAV_MODE_GUIDE;
    default: return IDB_NAV_MODE_PARTNB;
    }
}

// ---- The file ----

namespace {

CString favouritesFile(CConfigur* settings)
{
    CString folder;
    if (settings != nullptr) cnavi::IniGetString(settings->GetIniFile(), folder, "PATH", "TMP", "");
    return cnavi::FavouritesFile(folder);
}

} // namespace

void CListFavoris::loadFile()
{
    CDataFavoris root;
    WORD start = 0xFFFF;
    // A missing, foreign or damaged file leaves the tree empty, without a word.
    if (!cnavi::LoadFavourites(favouritesFile(m_pSettings), root, start)) return;
    m_nStartLine = start;
    SetRedraw(FALSE);
    Fill(root, -1);
    if (start != 0xFFFF && start < CListBox::GetCount()) SetCurSel(start);
    SetRedraw(TRUE);
    Invalidate();
}

void CListFavoris::SaveFile()
{
    CDataFavoris root;
    BuildData(root, -1);
    const int line = GetSafeHwnd() != nullptr ? GetCurSel() : -1;
    // Writing errors are not the user's concern: the previous file then stays.
    cnavi::SaveFavourites(favouritesFile(m_pSettings), root, line < 0 ? WORD(0xFFFF) : WORD(line));
}

void CListFavoris::OnDestroy()
{
    SaveFile();
    CListBox::OnDestroy();
}

// Contract: inserts the children of `data` under `parentId` (-1: root level), depth first.
// Folders keep their expanded state; entries that resolve become nodes with a kept copy;
// entries of a market without an open base are kept unshown in the folder; the others are
// dropped. Stops inserting once the list holds all the nodes it can.
void CListFavoris::Fill(const CDataFavoris& data, int parentId)
{
    for (int i = 0; i < data.GetChildCount(); ++i) {
        const CDataFavoris& child = *data.GetChild(i);
        if (GetCount() >= kMaxNodes) return;
        const CString label = currentLabel(child.GetLabel());
        if (child.GetPath().IsEmpty()) {
            const UINT flags = LHI_LASTCHILD | (child.GetItemValue() != 0 ? LHI_EXPANDED : 0);
            const int id = InsertItem(label, flags, parentId, cnavi::kClosedFolderImage, cnavi::kOpenFolderImage);
            if (id < 0) continue;
            if (label == cnavi::LoadNavigatorString(IDS_NAV_LAST_CHOICES)) m_nLastChoicesId = id;
            else if (label == cnavi::LoadNavigatorString(IDS_NAV_MODE_FAVORITE)) m_nFavouritesId = id;
            Fill(child, id);
            continue;
        }
        bool keep = false;
        if (CDataFavoris* entry = resolveEntry(child, keep)) {
            entry->SetLabel(label);
            insertEntry(entry, parentId);
        } else if (keep) {
            unshownOf(parentId, true)->Add(copyOf(child));
        }
    }
}

// Contract: appends to `data` one new object per child of `nodeId` (-1: the root-level
// nodes) in list order, entries with their key, label and kind, folders with their text and
// their own children, each with its expanded state; then the entries kept unshown there.
void CListFavoris::BuildData(CDataFavoris& data, int nodeId) const
{
    CWordArray keys;
    childKeys(nodeId, keys);
    for (int i = 0; i < keys.GetSize(); ++i) {
        const int key = keys[i];
        CDataFavoris* made;
        if (const CDataFavoris* entry = GetEntry(key)) {
            made = new CDataFavoris(entry->GetLabel());
            made->SetPath(entry->GetPath());
            made->SetState(entry->GetState());
        } else {
            made = new CDataFavoris(nodeText(key));
            BuildData(*made, key);
        }
        made->SetItemValue(GetItemInfo(LHQ_EXPANDED, key) == 1 ? 1 : 0);
        data.AddChild(made);
    }
    void* unshown = nullptr;
    if (m_mapUnshown.Lookup(cnavi::mapKeyOf(nodeId), unshown)) {
        const CObArray& kept = *static_cast<CObArray*>(unshown);
        for (int i = 0; i < kept.GetSize(); ++i) data.AddChild(copyOf(*static_cast<CDataFavoris*>(kept[i])));
    }
}

// ---- Entries ----

CDataFavoris* CListFavoris::resolveEntry(const CDataFavoris& stored, bool& keep) const
{
    keep = false;
    long number = 0;
    if (m_pSettings == nullptr || !cnavi::AccessKeyBaseField(stored.GetPath(), number)) return nullptr;
    const CObArray& bases = *m_pSettings->GetBases();
    const int index = cnavi::BaseIndexOfNumber(bases, number);
    if (index < 0) {
        keep = true;  // its market is not open in this session
        return nullptr;
    }
    CDataFavoris* entry = copyOf(stored);
    if (entry->ResolvePathIn(static_cast<CMMBase*>(bases[index])->GetHandle()) == 0) {
        delete entry;
        return nullptr;
    }
    return entry;
}

int CListFavoris::insertEntry(CDataFavoris* entry, int parentId)
{
    const CMMNode node(int32_t(entry->GetBaseHandle()), int32_t(entry->GetResolvedNode()));
    const int id = GetCount() < kMaxNodes ? InsertItem(entry->GetLabel(), LHI_LASTCHILD, parentId,
                                                        int(ImageForNode(node)), -1)
                                          : -1;
    if (id < 0) {
        delete entry;
        return -1;
    }
    m_mapEntries.SetAt(cnavi::mapKeyOf(id), entry);
    return id;
}

CDataFavoris* CListFavoris::GetEntry(int nodeId) const
{
    void* entry = nullptr;
    return m_mapEntries.Lookup(cnavi::mapKeyOf(nodeId), entry) ? static_cast<CDataFavoris*>(entry) : nullptr;
}

int CListFavoris::IsAlreadyPresent(LPCSTR accessKey, BOOL favourite) const
{
    const WORD kind = favourite ? 1 : 2;
    POSITION at = m_mapEntries.GetStartPosition();
    while (at != nullptr) {
        void* id = nullptr;
        void* entry = nullptr;
        m_mapEntries.GetNextAssoc(at, id, entry);
        const auto* kept = static_cast<const CDataFavoris*>(entry);
        if (kept->GetPath() == accessKey && kept->GetState() == kind) return 1;
    }
    return 0;
}

void CListFavoris::freeEntries()
{
    POSITION at = m_mapEntries.GetStartPosition();
    while (at != nullptr) {
        void* id = nullptr;
        void* entry = nullptr;
        m_mapEntries.GetNextAssoc(at, id, entry);
        delete static_cast<CDataFavoris*>(entry);
    }
    m_mapEntries.RemoveAll();
}

CObArray* CListFavoris::unshownOf(int folderId, bool make)
{
    void* kept = nullptr;
    if (m_mapUnshown.Lookup(cnavi::mapKeyOf(folderId), kept)) return static_cast<CObArray*>(kept);
    if (!make) return nullptr;
    auto* made = new CObArray;
    m_mapUnshown.SetAt(cnavi::mapKeyOf(folderId), made);
    return made;
}

void CListFavoris::freeUnshown()
{
    POSITION at = m_mapUnshown.GetStartPosition();
    while (at != nullptr) {
        void* id = nullptr;
        void* kept = nullptr;
        m_mapUnshown.GetNextAssoc(at, id, kept);
        auto* entries = static_cast<CObArray*>(kept);
        for (int i = 0; i < entries->GetSize(); ++i) delete static_cast<CDataFavoris*>(entries->GetAt(i));
        delete entries;
    }
    m_mapUnshown.RemoveAll();
}

// ---- Nodes ----

void CListFavoris::childKeys(int nodeId, CWordArray& keys) const
{
    if (nodeId >= 0) {
        if (GetItems(keys, nodeId, LHG_CHILDREN) < 0) keys.RemoveAll();
        return;
    }
    CWordArray all;
    GetItems(all, -1, -1);
    keys.RemoveAll();
    for (int i = 0; i < all.GetSize(); ++i)
        if (GetItemInfo(LHQ_LEVEL, all[i]) == 0) keys.Add(all[i]);
}

void CListFavoris::collectSubtree(int nodeId, CWordArray& keys) const
{
    CWordArray children;
    childKeys(nodeId, children);
    for (int i = 0; i < children.GetSize(); ++i) {
        keys.Add(children[i]);
        collectSubtree(children[i], keys);
    }
}

CString CListFavoris::nodeText(int nodeId) const
{
    // Node texts hold at most 255 characters.
    char text[256] = {};
    GetItemText(nodeId, text, sizeof text);
    return text;
}

int CListFavoris::lineOf(int nodeId) const { return cnavi::LineOfKey(*this, nodeId); }

int CListFavoris::validFolder(int id) const
{
    // A special folder deleted with a folder it was dragged into counts as none.
    return id >= 0 && GetItemInfo(LHQ_LEVEL, id) >= 0 && GetEntry(id) == nullptr ? id : -1;
}

BOOL CListFavoris::isSpecialFolder(int nodeId) const
{
    return nodeId >= 0 && (nodeId == GetFavouritesFolder() || nodeId == GetLastChoicesFolder());
}

// The selected folder, or the folder of the selected entry; -1 (root level) without one.
int CListFavoris::selectedFolder() const
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return -1;
    return GetEntry(key) != nullptr ? GetItemInfo(LHQ_PARENT, key) : key;
}

BOOL CListFavoris::IsFolderLine(int line) const
{
    const int key = GetItemId(line);
    return key >= 0 && GetEntry(key) == nullptr;
}

BOOL CListFavoris::IsFavouriteLine(int line) const
{
    const CDataFavoris* entry = GetEntry(GetItemId(line));
    return entry != nullptr && entry->GetState() == 1;
}

BOOL CListFavoris::IsLastChoiceLine(int line) const
{
    const CDataFavoris* entry = GetEntry(GetItemId(line));
    return entry != nullptr && entry->GetState() == 2;
}

// ---- What the result view reads ----

CObArray* CListFavoris::GetFolderContent()
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return nullptr;
    cnavi::DeleteArrayObjects(m_arrFolderContent);
    int folder = GetEntry(key) != nullptr ? GetItemInfo(LHQ_PARENT, key) : key;
    if (folder >= 0 && GetItemInfo(LHQ_CHILDREN, folder) == 0) folder = GetItemInfo(LHQ_PARENT, folder);
    CWordArray keys;
    childKeys(folder, keys);
    for (int i = 0; i < keys.GetSize(); ++i) {
        if (const CDataFavoris* entry = GetEntry(keys[i])) {
            auto* node = new CMMNode(int32_t(entry->GetBaseHandle()), int32_t(entry->GetResolvedNode()));
            if (!node->IsValid()) {
                delete node;
                continue;
            }
            if (!entry->GetLabel().IsEmpty()) node->SetLabel(entry->GetLabel());
            m_arrFolderContent.Add(node);
        } else {
            m_arrFolderContent.Add(new CMMNode(nodeText(keys[i]), int32_t(keys[i]), kFolderHeadingType));
        }
    }
    return &m_arrFolderContent;
}

int CListFavoris::GetSelectedBase()
{
    cnavi::IHierarchyPanes* panes = cnavi::PanesOf(this);
    const int row = panes != nullptr ? panes->GetResultRow() : -1;
    if (row < 0 || row >= m_arrFolderContent.GetSize() || m_pSettings == nullptr) return -1;
    const auto* node = static_cast<const CMMNode*>(m_arrFolderContent[row]);
    const CObArray& bases = *m_pSettings->GetBases();
    for (int i = 0; i < bases.GetSize(); ++i) {
        const auto* base = static_cast<const CMMBase*>(bases[i]);
        if (base != nullptr && node->GetHandle() != 0 && base->GetHandle() == node->GetHandle()) return i;
    }
    return -1;
}

void CListFavoris::NotifySelection(BOOL doubleClick)
{
    const int key = cnavi::SelectedKey(*this);
    if (key < 0) return;
    CWnd* parent = GetParent();
    if (GetEntry(key) == nullptr) {
        if (parent != nullptr) parent->SendMessage(WM_COMMAND, kFolderChangedCommand, 0);
        return;
    }
    const int folder = GetItemInfo(LHQ_PARENT, key);
    if (folder != m_nCurrentFolder && parent != nullptr) parent->SendMessage(WM_COMMAND, kFolderChangedCommand, 0);
    CWordArray siblings;
    childKeys(folder, siblings);
    int position = 0;
    while (position < siblings.GetSize() && siblings[position] != key) ++position;
    cnavi::IHierarchyPanes* panes = cnavi::PanesOf(this);
    if (CWnd* resultView = panes != nullptr ? panes->GetResultView() : nullptr)
        resultView->SendMessage(kSelectResultMessage, WPARAM(position), doubleClick ? 1 : 0);
}

void CListFavoris::SelectNode(int nodeId)
{
    SetRedraw(FALSE);
    m_nCurrentFolder = cnavi::SelectedKey(*this);
    const int parent = GetItemInfo(LHQ_PARENT, nodeId);
    if (parent >= 0) Expand(parent, FALSE);
    const int line = lineOf(nodeId);
    if (line >= 0) SetCurLine(line);
    NotifySelection(FALSE);
    SetRedraw(TRUE);
    Invalidate();
}

void CListFavoris::GoUp()
{
    const int key = cnavi::SelectedKey(*this);
    const int parent = key >= 0 ? GetItemInfo(LHQ_PARENT, key) : -1;
    if (parent >= 0) SetCurLine(lineOf(parent));
    NotifySelection(FALSE);
}
