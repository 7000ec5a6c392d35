// The icon grid: creation, square cells laid out to the view's width, node numbering, and
// the context menu with its commands.
#include "cnavi/grille_icone.h"

#include "cnavi/configur.h"
#include "cnavi/mm_node.h"

#include <algorithm>

namespace cnavi {

CGrilleIcone::CGrilleIcone() = default;
CGrilleIcone::~CGrilleIcone()
{
    if (m_hWnd) DestroyWindow();
}

BOOL CGrilleIcone::Create(CConfigur* settings, DWORD style, CWnd* parent, UINT id)
{
    m_pIconSettings = settings;
    SetMenuSettings(settings, TRUE);
    if (!CDataGridWnd::Create(style, CRect(0, 0, 0, 0), parent, id, FALSE, TRUE, FALSE) || !m_hWnd) return FALSE;
    LoadBitmaps();
    SetRowNumbers(FALSE);
    ShowRow(0, FALSE);
    ShowColumn(0, FALSE);
    ShowGridLines(FALSE);
    EnableResize(FALSE);
    return TRUE;
}

int CGrilleIcone::EffectiveCellSize() const { return std::max<int>(m_nCellSize, kSmallestCellSize); }

void CGrilleIcone::SetCellSize(BYTE size)
{
    if (size == m_nCellSize) return;
    m_nCellSize = size;
    if (m_hWnd) Invalidate(TRUE);
}

int CGrilleIcone::GetItemRow(int item)
{
    const int columns = int(GetColCount()) - 1;
    if (columns <= 0 || item <= 0) return 0;
    return item < columns ? 1 : (item + columns - 1) / columns;
}

int CGrilleIcone::GetItemColumn(int item)
{
    const int columns = int(GetColCount()) - 1;
    if (columns <= 0 || item <= 0) return 0;
    const int rest = item % columns;
    return rest == 0 ? columns : rest;
}

int CGrilleIcone::ItemOfCell(UINT row, UINT col)
{
    const int columns = int(GetColCount()) - 1;
    if (row == 0 || col == 0 || columns <= 0) return 0;
    return (int(row) - 1) * columns + int(col);
}

void CGrilleIcone::SelectItem(int item)
{
    const int row = GetItemRow(item), col = GetItemColumn(item);
    if (row > 0 && col > 0) SetCurrentCell(UINT(row), UINT(col), FALSE);
}

void CGrilleIcone::Resize(int width, int height)
{
    m_nWidth = WORD(width);
    m_nHeight = WORD(height);
    if (m_pNodes != nullptr && m_pView != nullptr) {
        const int shownWidth = short(m_nWidth), shownHeight = short(m_nHeight);
        m_pView->SetRedraw(FALSE);
        const DWORD current = GetCurrentCell();
        const int oldColumns = int(GetColCount()) - 1;
        const int currentItem = current != DWORD(-1) && oldColumns > 0 && GridRow(current) > 0 && GridCol(current) > 0
            ? (GridRow(current) - 1) * oldColumns + GridCol(current) : 0;

        SetRowCount(1);
        const int scrollBar = ::GetSystemMetrics(SM_CXVSCROLL);
        const int cell = EffectiveCellSize();
        const int columns = std::max(1, (shownWidth - 1 - scrollBar) / cell);
        const int rows = m_nItemCount / columns + (m_nItemCount % columns != 0 ? 1 : 0);
        SetRowCount(UINT(rows + 1));
        SetColCount(UINT(columns + 1));
        int side = (shownWidth - 1) / columns;
        // Rows that need a vertical scroll bar leave it its width.
        if (rows * side >= shownHeight) side = (shownWidth - 1 - scrollBar) / columns;
        const int extent = std::max(1, side - 1);
        for (int row = 1; row <= rows; ++row) SetRowHeight(UINT(row), extent);
        for (int col = 1; col <= columns; ++col) SetColumnWidth(UINT(col), extent, 1);
        if (currentItem > 0 && currentItem <= m_nItemCount) SelectItem(currentItem);
        m_pView->SetRedraw(TRUE);
    }
    if (m_hWnd) Invalidate(TRUE);
}

void CGrilleIcone::Relayout()
{
    Resize(m_nWidth, m_nHeight);
    Invalidate(TRUE);
}

void CGrilleIcone::SetItems(CObArray* nodes, int item)
{
    if (m_pView != nullptr) m_pView->SetRedraw(FALSE);
    m_pNodes = nodes;
    m_nItemCount = nodes != nullptr ? int(nodes->GetSize()) : 0;
    Resize(m_nWidth, m_nHeight);
    if (item != 0) SelectItem(item);
    else SetCurrentCell(1, 1, FALSE);
    if (m_pView != nullptr) m_pView->SetRedraw(TRUE);
    Invalidate(TRUE);
}

int CGrilleIcone::CurrentNodeIndex()
{
    const DWORD current = GetCurrentCell();
    if (current == DWORD(-1) || m_pNodes == nullptr) return -1;
    const int index = ItemOfCell(GridRow(current), GridCol(current)) - 1;
    return index >= 0 && index < m_nItemCount ? index : -1;
}

CMMNode* CGrilleIcone::NodeAt(int index)
{
    if (m_pNodes == nullptr || index < 0 || index >= m_nItemCount) return nullptr;
    return static_cast<CMMNode*>(m_pNodes->GetAt(index));
}

void CGrilleIcone::ShowNewNode(int number)
{
    EnsureRowVisible(UINT(GetItemRow(number)));
    SelectItem(number);
}

} // namespace cnavi
