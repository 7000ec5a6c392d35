// The icon grid of the main view: the nodes of the current hierarchy level as square cells,
// a picture above each node's label and a marker on new nodes; its context menu acts on the
// node or on the favourites.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <widgetry/img_list.h>

#include "cnavi/dib.h"
#include "cnavi/node_grid.h"

class CConfigur;
class CMMNode;

namespace cnavi {

class CGrilleIcone : public CNodeGrid {
public:
    static constexpr int kDefaultPictures = 11;
    static constexpr BYTE kDefaultCellSize = 140;
    // Cells smaller than this would leave the picture no room: they count as this size.
    static constexpr int kSmallestCellSize = 31;
    static constexpr int kNewsImageSize = 35;
    static constexpr UINT kControlId = 1009;

    CGrilleIcone();
    ~CGrilleIcone() override;

    using CNodeGrid::Create;
    BOOL Create(CConfigur* settings, DWORD style, CWnd* parent, UINT id);

    void SetCellSize(BYTE size);
    BYTE GetCellSize() const { return m_nCellSize; }
    void Resize(int width, int height);
    void Relayout();
    // Shows a node list (null empties the grid; the list stays the caller's) and makes node
    // `item` current (0: cell (1, 1)).
    void SetItems(CObArray* nodes, int item);
    void SelectItem(int item);
    // The cell of node number `item` (from 1); 0 when the grid has no item column.
    int GetItemRow(int item);
    int GetItemColumn(int item);
    // The node number of a cell (from 1).
    int ItemOfCell(UINT row, UINT col);
    int GetItemCount() const { return m_nItemCount; }
    int CurrentNodeIndex() override;

    // The default picture of a node type, or null.
    CDib* DefaultPicture(WORD type);
    // The news image of a news key (lower-case path), -1 when none.
    int NewsImage(const CString& key) const;
    // The drawing size of a picture of w x h in this grid's cells.
    CSize ScaledPictureSize(int width, int height) const;

    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;

protected:
    void LoadBitmaps();
    int EffectiveCellSize() const;
    void DrawCaption(CDC* dc, const CRect& cell, const CString& label, int& textHeight);
    void DrawPicture(CDC* dc, const CRect& cell, const CMMNode& node, int textHeight);
    CMMNode* NodeAt(int index) override;
    int NodeCount() const override { return m_nItemCount; }
    void ShowNewNode(int number) override;

    WORD m_nWidth = 0;
    WORD m_nHeight = 0;
    BYTE m_nCellSize = kDefaultCellSize;
    CObArray* m_pNodes = nullptr;
    CDib m_pictures[kDefaultPictures];
    CString m_strBitmapFolder;
    int m_nItemCount = 0;
    CMapStringToPtr m_mapNews;
    CImgList m_newsImages;
    CConfigur* m_pIconSettings = nullptr;
    CDib m_workPicture;  // a node's own picture, read at each drawing
};

} // namespace cnavi
