// The search tree: running a search over the session's bases, grouping the hits by kind,
// and the tree of roots and group nodes the result view reads them through.
#include "cnavi/list_search.h"

#include "cnavi/configur.h"
#include "cnavi/hier_lines.h"
#include "cnavi/hierarchy_panes.h"
#include "cnavi/mm_base.h"
#include "cnavi/mm_node.h"
#include "cnavi/nav_utils.h"
#include "navres_controls_ids.h"
#include "navres_favourites_ids.h"
#include "map_key.h"
#include "tree_images.h"

#include <cstdint>

using cnavi::SearchGroup;

namespace {

// The node type of the heading nodes the result view lists for a base's root.
constexpr WORD kHeadingType = 107;
// A group's label holds at most 127 characters.
constexpr int kMaxGroupLabel = 127;

// The groups in the order their nodes come under a root, with their label formats.
struct GroupHeading {
    SearchGroup group;
    UINT format;
};
constexpr GroupHeading kHeadings[] = {
    {SearchGroup::Products, IDS_NAV_SEARCH_PRODUCTS}, {SearchGroup::Guides, IDS_NAV_SEARCH_GUIDES},
    {SearchGroup::Accessories, IDS_NAV_SEARCH_ACCESSORIES}, {SearchGroup::Pages, IDS_NAV_SEARCH_PAGES},
    {SearchGroup::Folders, IDS_NAV_SEARCH_FOLDERS},
};

void deleteNodes(CObArray& nodes)
{
    for (int i = 0; i < nodes.GetSize(); ++i) delete static_cast<CMMNode*>(nodes[i]);
    nodes.RemoveAll();
}

// The navigation modes whose trees have a current base.
bool modeHasCurrentBase(DWORD mode)
{
    return mode == cnavi::kModeFunction || mode == cnavi::kModeProduct || mode == cnavi::kModeRange ||
           mode == cnavi::kModeGuide;
}

} // namespace

CListSearch::CListSearch() = default;

CListSearch::~CListSearch()
{
    ClearResults();
    freePositions();
}

BOOL CListSearch::Create(CConfigur* settings, const RECT& rect, CWnd* parent, UINT id)
{
    m_pSettings = settings;
    if (!CListHier::Create(cnavi::kTreeStyle, rect, parent, id)) return 0;
    Init(cnavi::kTreeFlags);
    for (UINT image : {cnavi::kClosedFolderImage, cnavi::kOpenFolderImage, UINT(IDB_NAV_MODE_PARTNB)})
        cnavi::AddNavigatorImage(*this, image);
    return 1;
}

CObArray* CListSearch::nodesAt(CObArray& lists, int position) const
{
    if (position < 0 || position >= lists.GetSize()) return nullptr;
    return static_cast<CObArray*>(lists[position]);
}

// Every per-position list holds one element per base of the session's list.
void CListSearch::sizePositions(int count)
{
    auto size = [count](CObArray& lists) {
        for (int i = count; i < lists.GetSize(); ++i) {
            deleteNodes(*static_cast<CObArray*>(lists[i]));
            delete static_cast<CObArray*>(lists[i]);
        }
        if (lists.GetSize() > count) lists.SetSize(count);
        while (lists.GetSize() < count) lists.Add(new CObArray);
    };
    for (CObArray& lists : m_arrGroups) size(lists);
    size(m_arrHeadings);
}

void CListSearch::freePositions() { sizePositions(0); }

void CListSearch::ClearResults()
{
    m_dwBestCount = 0;
    m_nBestNode = -1;
    const int count = m_pSettings != nullptr ? m_pSettings->GetBaseCount() : 0;
    for (CObArray& lists : m_arrGroups)
        for (int i = 0; i < lists.GetSize(); ++i) deleteNodes(*static_cast<CObArray*>(lists[i]));
    for (int i = 0; i < m_arrHeadings.GetSize(); ++i) deleteNodes(*static_cast<CObArray*>(m_arrHeadings[i]));
    sizePositions(count);
    m_mapLists.RemoveAll();
    m_mapBases.RemoveAll();
    m_arrHitCounts.RemoveAll();
    m_arrHitCounts.SetSize(count);
}

DWORD CListSearch::GetHitCount(int position) const
{
    return position >= 0 && position < m_arrHitCounts.GetSize() ? m_arrHitCounts[position] : 0;
}

int CListSearch::Search(LPCSTR text)
{
    CWaitCursor wait;
    ClearResults();
    ResetContent();
    if (m_pSettings == nullptr) return 0;
    RunSearch(text);
    bool anyRoot = false;
    CStringArray& names = m_pSettings->GetBaseNames();
    for (int i = 0; i < m_arrHitCounts.GetSize(); ++i) {
        if (m_arrHitCounts[i] == 0) continue;
        const CString name = i < names.GetSize() ? names[i] : CString();
        const int root = InsertItem(name, LHI_EXPANDED | LHI_FIRSTCHILD, -1, IDB_NAV_MODE_PARTNB, -1);
        if (root < 0) continue;
        anyRoot = true;
        m_mapBases.SetAt(cnavi::mapKeyOf(root), cnavi::mapKeyOf(i));
        AddGroups(root, i);
    }
    if (!anyRoot) return 0;
    if (m_nBestNode != -1) SetCurLine(cnavi::LineOfKey(*this, m_nBestNode));
    return 1;
}

// Contract: fills the hit counts and the group lists of the positions searched. The nodes a
// base found go to the groups of its position or are deleted: the base's own list is emptied
// without deleting, so its nodes have exactly one owner.
void CListSearch::RunSearch(LPCSTR text)
{
    if (m_pSettings == nullptr) return;
    const CString& settingsFile = m_pSettings->GetIniFile();
    const cnavi::SearchScope scope = cnavi::SearchScope::Read(settingsFile);
    const CString normal = cnavi::NormaliseSearchText(text);
    CObArray* bases = m_pSettings->GetBases();
    int first = 0, last = int(bases->GetSize()) - 1;
    if (cnavi::IniGetInt(settingsFile, "SEARCH", "ALLBASE", 1) == 0) {
        cnavi::IHierarchyPanes* panes = cnavi::PanesOf(this);
        if (panes != nullptr && modeHasCurrentBase(panes->GetNavigationMode())) {
            const int current = panes->GetCurrentBaseIndex();
            first = last = current < 0 ? 0 : current;
        }
    }
    for (int b = first; b <= last && b < bases->GetSize(); ++b) {
        auto* base = static_cast<CMMBase*>(bases->GetAt(b));
        if (base == nullptr || !base->IsOpen() || base->Search(normal, 0) == 0) continue;
        CObArray& found = base->GetNodes();
        m_arrHitCounts[b] = DWORD(found.GetSize());
        for (int i = 0; i < found.GetSize(); ++i) {
            auto* node = static_cast<CMMNode*>(found[i]);
            const SearchGroup which = cnavi::SearchGroupOf(node->GetType(), scope);
            if (which == SearchGroup::None) delete node;
            else nodesAt(group(which), b)->Add(node);
        }
        found.RemoveAll();
    }
}

void CListSearch::AddGroups(int rootId, int position)
{
    CObArray* headings = nodesAt(m_arrHeadings, position);
    if (headings == nullptr) return;
    void* unused = nullptr;
    if (!m_mapLists.Lookup(cnavi::mapKeyOf(rootId), unused)) m_mapLists.SetAt(cnavi::mapKeyOf(rootId), headings);
    for (const GroupHeading& heading : kHeadings) {
        CObArray* nodes = nodesAt(group(heading.group), position);
        const DWORD count = DWORD(nodes->GetSize());
        if (count == 0) continue;
        const CString label = cnavi::FormatCountText(heading.format, long(count), kMaxGroupLabel);
        const int id = InsertItem(label, LHI_FIRSTCHILD, rootId, cnavi::kClosedFolderImage, cnavi::kOpenFolderImage);
        if (id < 0) continue;
        headings->Add(new CMMNode(label, int32_t(id), kHeadingType));
        m_mapLists.SetAt(cnavi::mapKeyOf(id), nodes);
        m_mapBases.SetAt(cnavi::mapKeyOf(id), cnavi::mapKeyOf(position));
        // On equal counts the group met first stays the best.
        if (count > m_dwBestCount) {
            m_dwBestCount = count;
            m_nBestNode = id;
        }
    }
}

CObArray* CListSearch::GetSelectedResults() const
{
    const int key = cnavi::SelectedKey(*this);
    void* nodes = nullptr;
    if (key < 0 || !m_mapLists.Lookup(cnavi::mapKeyOf(key), nodes)) return nullptr;
    return static_cast<CObArray*>(nodes);
}

int CListSearch::GetSelectedBrand() const
{
    const int key = cnavi::SelectedKey(*this);
    void* position = nullptr;
    if (key < 0 || !m_mapBases.Lookup(cnavi::mapKeyOf(key), position)) return -1;
    return int(intptr_t(position));
}

// A node hidden under a collapsed root is shown by expanding its own root.
void CListSearch::SelectNode(int nodeId)
{
    if (GetItemInfo(LHQ_VISIBLE, nodeId) == 0) Expand(cnavi::RootOfKey(*this, nodeId), FALSE);
    const int line = cnavi::LineOfKey(*this, nodeId);
    if (line >= 0) SetCurLine(line);
}
