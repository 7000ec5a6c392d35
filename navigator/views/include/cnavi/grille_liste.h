// The list grid of the main view: the nodes of the current hierarchy level one per row, with
// a small type icon and the label, the names of the brands that offer the node, and a text
// for its type. Its menu and commands are the icon grid's, with rows in place of cells.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/img_list.h>

#include "cnavi/node_grid.h"

class CConfigur;
class CMMNode;

namespace cnavi {

class CGrilleListe : public CNodeGrid {
public:
    static constexpr UINT kControlId = 129;
    static constexpr int kIconSize = 15;
    // The label starts this far right of the cell's left edge when the row has an icon.
    static constexpr int kIconIndent = 25;

    CGrilleListe();
    ~CGrilleListe() override;

    using CNodeGrid::Create;
    BOOL Create(CConfigur* settings, CWnd* parent, UINT id);
    // Shows a node list (null: none; the list stays the caller's); with `keepRow` 0 row 1
    // becomes current, else the caller selects a row.
    void SetItems(CObArray* nodes, WORD keepRow);
    void SelectRow(int index);
    int CurrentNodeIndex() override;
    int GetItemCount() const { return m_pNodes != nullptr ? int(m_pNodes->GetSize()) : 0; }
    void SetHighlight(BOOL on) { m_bHighlight = on; }

    // The icon of a node (-1 when none) and the texts of its columns 2 and 3.
    int IconOfNode(const CMMNode& node) const;
    CString BrandNames(const CMMNode& node) const;
    static CString TypeText(WORD type);

    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    void DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos) override;

protected:
    void LoadIcons();
    CMMNode* NodeOfRow(UINT row) const;
    CMMNode* NodeAt(int index) override { return NodeOfRow(UINT(index + 1)); }
    int NodeCount() const override { return GetItemCount(); }
    void ShowNewNode(int number) override;

    CObArray* m_pNodes = nullptr;
    CStringArray m_arrTitles;
    CStringArray* m_pBrandCodes = nullptr;
    CStringArray* m_pBrandNames = nullptr;
    CBrush m_highlightBrush;
    COLORREF m_crHighlight;
    COLORREF m_crHighlightText;
    BOOL m_bHighlight = TRUE;
    BOOL m_bMovingToColumnOne = FALSE;
    CMapWordToPtr m_mapIcons;  // node type (and 131, 177) -> image index
    CImgList m_icons;
};

} // namespace cnavi
