// The search tree of the hierarchy view's SEARCH mode: the opened multi-brand bases are
// searched for a text; each base with hits gets a root labelled with its name and, below it,
// one group node per kind of hit (products, guides, accessories, pages, folders) whose label
// gives the group's count. The hits are no tree nodes: the result view lists the nodes of the
// selected group (or the group headings of a selected root) through GetSelectedResults.
//
// Positions are indexes in the session's base list, which a search never changes: every base
// of the list that is open is searched, a slot without an open base gives no root.
#pragma once

#include <afxcoll.h>

#include <widgetry/list_hier.h>

#include "cnavi/search_scope.h"

class CConfigur;

class CListSearch : public CListHier {
public:
    CListSearch();
    ~CListSearch() override;

    using CListHier::Create;
    // Creates the list (child, no integral height) with the flag word 0xF0A and the images
    // 518, 519 and 116; dragging stays off. 1, or 0 when the window cannot be made.
    BOOL Create(CConfigur* settings, const RECT& rect, CWnd* parent, UINT id);
    // Replaces the tree by the hits of `text`; selects the group with the most hits. 1 when
    // some base had hits, else 0 (the tree is then empty).
    int Search(LPCSTR text);
    // The nodes attached to the selected line (a group's hits, a root's headings); null
    // without a selection or for a line without nodes. The tree keeps them.
    CObArray* GetSelectedResults() const;
    // The base position of the selected line; -1 when none.
    int GetSelectedBrand() const;
    // Shows (expanding its root when needed) and selects the node's line, with notification.
    void SelectNode(int nodeId);
    // The hit count of a base position (what its search returned); 0 outside the positions.
    DWORD GetHitCount(int position) const;

protected:
    void ClearResults();
    void RunSearch(LPCSTR text);
    void AddGroups(int rootId, int position);

private:
    // One list of nodes per base position, owned.
    CObArray& group(cnavi::SearchGroup which) { return m_arrGroups[int(which)]; }
    CObArray* nodesAt(CObArray& lists, int position) const;
    void sizePositions(int count);
    void freePositions();

    CConfigur* m_pSettings = nullptr;
    CDWordArray m_arrHitCounts;
    CObArray m_arrGroups[cnavi::kSearchGroupCount];
    CObArray m_arrHeadings;
    CMapPtrToPtr m_mapLists;
    CMapPtrToPtr m_mapBases;
    DWORD m_dwBestCount = 0;
    int m_nBestNode = -1;
};
