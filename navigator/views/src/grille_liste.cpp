// The list grid: one row per node with its icon and label, brand names and type text, the
// highlight kept in column 1, and the node grids' menu with rows in place of cells.
#include "cnavi/grille_liste.h"

#include "cnavi/configur.h"
#include "cnavi/mm_node.h"
#include "cnavi/navigator_resources.h"

#include <algorithm>

namespace cnavi {

namespace {

const COLORREF kIconMask = RGB(255, 255, 255);
const WORD kNewsFlag = 2;
const WORD kLastModelType = 10;
const WORD kNewIcon = 177;
const WORD kDataSheetIcon = 131;
const float kDefaultShares[3] = {60.0f, 20.0f, 20.0f};
const UINT kTitles[3] = {1096, 1097, 1098};
// A grid counts its rows in 16 bits: the title row and 65,534 nodes at most.
const INT_PTR kMostRows = 0xFFFF;

struct IconTypes {
    UINT bitmap;
    WORD types[4];
};
// Each bitmap and the node types that show it (0 ends a list); 131 and 177 are also keys of
// their own (type 5, and a new node of type 10 or less).
const IconTypes kIcons[] = {
    {106, {2, 102, 0}}, {104, {1, 3, 4, 8}}, {105, {101, 106, 107}}, {107, {103, 0, 0}},
    {110, {104, 0, 0}}, {131, {5, 131, 0}}, {177, {177, 0, 0}},
};

void* AsValue(int value) { return reinterpret_cast<void*>(INT_PTR(value)); }

} // namespace

CGrilleListe::CGrilleListe()
    : m_crHighlight(::GetSysColor(COLOR_HIGHLIGHT)), m_crHighlightText(::GetSysColor(COLOR_HIGHLIGHTTEXT))
{
    m_highlightBrush.CreateSolidBrush(m_crHighlight);
}

CGrilleListe::~CGrilleListe()
{
    if (m_hWnd) DestroyWindow();
}

BOOL CGrilleListe::Create(CConfigur* settings, CWnd* parent, UINT id)
{
    if (!CGrilleConfig::Create(settings, 3, kDefaultShares, parent, id, FALSE)) return FALSE;
    SetMenuSettings(settings, FALSE);
    m_arrTitles.RemoveAll();
    for (UINT title : kTitles) m_arrTitles.Add(LoadNavigatorString(title));
    SetColumnTitles(m_arrTitles);
    if (settings != nullptr) {
        m_pBrandCodes = &settings->GetBrandCodes();
        m_pBrandNames = &settings->GetBrandNames();
    }
    LoadIcons();
    return TRUE;
}

void CGrilleListe::LoadIcons()
{
    if (!m_icons.IsCreated()) m_icons.Create(kIconSize, kIconSize, TRUE, 5, 1);
    for (const IconTypes& icon : kIcons) {
        // A missing bitmap leaves its types without icon (and without indent).
        const int index = AddNavigatorBitmap(m_icons, icon.bitmap, kIconMask);
        if (index < 0) continue;
        for (WORD type : icon.types)
            if (type != 0) m_mapIcons.SetAt(type, AsValue(index));
    }
}

void CGrilleListe::SetItems(CObArray* nodes, WORD keepRow)
{
    if (m_pView != nullptr) m_pView->SetRedraw(FALSE);
    m_pNodes = nodes;
    const INT_PTR count = nodes != nullptr ? std::min<INT_PTR>(nodes->GetSize(), kMostRows - 1) : 0;
    SetRowCount(UINT(count + 1));
    if (keepRow == 0) SetCurrentCell(1, 1, FALSE);
    if (m_pView != nullptr) m_pView->SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CGrilleListe::SelectRow(int index) { SetCurrentCell(UINT(index + 1), 1, FALSE); }

CMMNode* CGrilleListe::NodeOfRow(UINT row) const
{
    if (m_pNodes == nullptr || row == 0 || INT_PTR(row) > m_pNodes->GetSize()) return nullptr;
    return static_cast<CMMNode*>(m_pNodes->GetAt(row - 1));
}

int CGrilleListe::CurrentNodeIndex()
{
    const DWORD current = GetCurrentCell();
    if (current == DWORD(-1) || GridRow(current) == 0) return -1;
    const int index = GridRow(current) - 1;
    return index < GetItemCount() ? index : -1;
}

int CGrilleListe::IconOfNode(const CMMNode& node) const
{
    const WORD type = node.GetType();
    const WORD key = (node.GetFlags() & kNewsFlag) && type <= kLastModelType ? kNewIcon
        : type == 5 ? kDataSheetIcon : type;
    void* index = nullptr;
    return m_mapIcons.Lookup(key, index) ? int(reinterpret_cast<INT_PTR>(index)) : -1;
}

CString CGrilleListe::BrandNames(const CMMNode& node) const
{
    if (m_pBrandCodes == nullptr || m_pBrandNames == nullptr) return CString();
    CString file;
    const DWORD mask = node.GetBrandMask(*m_pBrandCodes, file);
    CString names;
    for (INT_PTR i = 0; i < m_pBrandNames->GetSize() && i < 32; ++i) {
        if (!(mask & (DWORD(1) << i))) continue;
        if (!names.IsEmpty()) names += " / ";
        names += m_pBrandNames->GetAt(i);
    }
    return names;
}

CString CGrilleListe::TypeText(WORD type)
{
    switch (type) {
    case 1: case 3: case 4: case 8: return LoadNavigatorString(1099);
    case 2: return LoadNavigatorString(1101);
    default: return type >= 101 && type <= 107 ? LoadNavigatorString(1100) : CString();
    }
}

void CGrilleListe::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    if (row == 0) {
        CGrilleConfig::DrawCellText(pDC, row, col, pRect, lpszText);
        return;
    }
    const CMMNode* node = NodeOfRow(row);
    if (node == nullptr) return;
    if (col == 1) {
        CRect text(*pRect);
        const int icon = IconOfNode(*node);
        if (icon >= 0) {
            m_icons.Draw(icon, pDC->GetSafeHdc(), pRect->left, pRect->top, 1);
            text.left += kIconIndent;
        }
        CString label;
        node->GetLabel(label);
        pDC->DrawText(label, &text, 0);
    } else if (col == 2) {
        CGrilleConfig::DrawCellText(pDC, row, col, pRect, BrandNames(*node));
    } else if (col == 3) {
        CGrilleConfig::DrawCellText(pDC, row, col, pRect, TypeText(node->GetType()));
    }
}

void CGrilleListe::DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos)
{
    if (col != 1) {
        // The highlight always sits in column 1. Moving there redraws the old current cell
        // (this one) first: that drawing does nothing.
        if (m_bMovingToColumnOne) return;
        m_bMovingToColumnOne = TRUE;
        SetCurrentCell(row, 1, FALSE);
        m_bMovingToColumnOne = FALSE;
        return;
    }
    const CMMNode* node = NodeOfRow(row);
    if (!m_bHighlight || node == nullptr) {
        CGrilleConfig::DrawCurrentCellFrame(pDC, row, col, pCell, pos);
        return;
    }
    CBrush* previousBrush = pDC->SelectObject(&m_highlightBrush);
    pDC->Rectangle(pCell);
    pDC->SelectObject(previousBrush);
    pDC->SetTextColor(m_crHighlightText);
    pDC->SetBkColor(m_crHighlight);
    const int icon = IconOfNode(*node);
    if (icon >= 0) m_icons.Draw(icon, pDC->GetSafeHdc(), pCell->left + 2, pCell->top + 2, 1);
    CString label;
    node->GetLabel(label);
    CRect text(pCell->left + 27, pCell->top + 2, pCell->right, pCell->bottom - 2);
    CFont* previousFont = pDC->SelectObject(&m_font);
    pDC->DrawText(label, &text, 0);
    pDC->SelectObject(previousFont);
}

void CGrilleListe::ShowNewNode(int number)
{
    EnsureRowVisible(UINT(number));
    SetCurrentCell(UINT(number), 1, FALSE);
}

} // namespace cnavi
