// The references grid's window: creation, columns and their layout, cell kinds, and the
// drawing of titles, the sorted column, the type-code pictures and selected rows.
#include "views/references_grid.h"

#include "framework/frame_messages.h"

namespace {
constexpr int kHauteurMin = 20;
}

void CGrilleRefs::Creer(const CRect& rect, CWnd* parent, UINT id) {
    if (!CDataGridWnd::Create(0x50010000, rect, parent, id, m_bEditionCellule, TRUE, FALSE)) return;
    AppliquerPoliceRefs();
    InitialiserGrille(0);
    CWordArray none;
    SetSelectedRows(none, TRUE);
}

void CGrilleRefs::InitialiserGrille(WORD rows) {
    SetGridStyle(2, FALSE);
    EnableRowResize(FALSE);
    SetRowNumbers(TRUE);
    int height = kHauteurMin;
    if (CDC* dc = GetDC()) {
        height = std::max(height, m_rendu.LineHeight(dc));
        ReleaseDC(dc);
    }
    m_nHauteurLigne = std::max<int>(height, m_nRowHeight);
    SetRowHeight(0, m_nHauteurLigne);
    if (rows > 0) AddRows(rows, m_nHauteurLigne);
    ConstruireColonnes();
}

WORD CGrilleRefs::GetInfoColonne(WORD id, WORD& alignment, DWORD& fixed) {
    fixed = 0;
    alignment = 0;
    switch (id) {
    case 0: alignment = 2; return 16;
    case 1: return 32;
    case 2: alignment = 2; return 8;
    case 4: case 6: return 24;
    case 5: alignment = 1; fixed = 1; return WORD(m_rendu.GetLargeur() + 6);
    default: return 8;
    }
}

int CGrilleRefs::ConstruireColonnes() {
    const int count = int(m_awColonnes.GetSize());
    SetColCount(UINT(count + 1));
    SetColumnWidth(0, 26, 1);
    for (int i = 0; i < count; ++i) {
        WORD alignment = 0;
        DWORD fixed = 0;
        const WORD width = GetInfoColonne(m_awColonnes[i], alignment, fixed);
        SetColumnWidth(UINT(i + 1), width, fixed ? 17 : 2);
        CString title;
        GetTitreColonne(m_awColonnes[i], title);
        SetColumnTitle(UINT(i + 1), title, FALSE);
        ShowColumn(UINT(i + 1), TRUE);
    }
    return count;
}

// The code columns, and the grid column of the first sort id (which a change of the shown
// columns moves or hides).
void CGrilleRefs::NoterColonnesCode() {
    m_awColonnesCode.RemoveAll();
    m_awColonnesCode.Add(0);
    m_nColonneTriee = -1;
    for (INT_PTR i = 0; i < m_awColonnes.GetSize(); ++i) {
        if (m_awColonnes[i] == 5) m_awColonnesCode.Add(WORD(i + 1));
        if (m_awTri.GetSize() && m_awColonnes[i] == m_awTri[0] && m_nColonneTriee < 0) m_nColonneTriee = short(i + 1);
    }
    if (!m_awTri.GetSize()) m_nColonneTriee = 1;
}

BOOL CGrilleRefs::estColonneCode(UINT col) const {
    for (INT_PTR i = 1; i < m_awColonnesCode.GetSize(); ++i)
        if (m_awColonnesCode[i] == col) return TRUE;
    return FALSE;
}

void CGrilleRefs::AppliquerFormats(WORD row) {
    const int count = int(m_awColonnes.GetSize());
    m_awAlignements.SetSize(count);
    for (int i = 0; i < count; ++i) {
        WORD alignment = 0;
        DWORD fixed = 0;
        GetInfoColonne(m_awColonnes[i], alignment, fixed);
        if (row == 0) {
            SetColumnType(UINT(i + 1), 0, alignment, nullptr, FALSE);
            SetColumnTitleType(UINT(i + 1), 0, 1, nullptr, FALSE);
        } else {
            SetCellType(row, UINT(i + 1), 0, alignment, nullptr, FALSE);
            SetCellStyle(row, UINT(i + 1), alignment);
        }
        m_awAlignements[i] = alignment;
    }
    m_awAlignements.InsertAt(0, WORD(1));
}

void CGrilleRefs::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) {
    if (!pDC || !pRect) return;
    const bool sorted = m_nColonneTriee > 0 && col == UINT(m_nColonneTriee);
    const COLORREF previous = pDC->SetTextColor(row == 0 && sorted ? RGB(255, 255, 255) : RGB(0, 0, 0));
    int background = -1;
    if (row == 0)
        background = sorted ? COLOR_BTNSHADOW : COLOR_BTNFACE;
    else if (col == 0)
        background = COLOR_BTNFACE;
    else if (sorted)
        background = COLOR_SCROLLBAR;
    if (background >= 0) {
        CRect r(*pRect);
        r.InflateRect(2, 2);
        CBrush brush(::GetSysColor(background));
        pDC->FillRect(&r, &brush);
    }
    const int mode = pDC->SetBkMode(TRANSPARENT);
    if (row > 0 && estColonneCode(col))
        m_rendu.DessinerImage(pDC, lpszText, *pRect, 5);
    else
        CAsiGrilleBase::DrawCellText(pDC, row, col, pRect, lpszText);
    pDC->SetBkMode(mode);
    pDC->SetTextColor(previous);
}

void CGrilleRefs::DessinerSelectionCellule(CDC* pDC, WORD id, const RECT& rect) {
    if (id == 5) m_rendu.InvertCell(pDC, rect);
}

// A selected row is inverted in pieces around the row numbers and the pictures, which
// get a frame of their own.
void CGrilleRefs::DrawSelectedRow(CDC* pDC, UINT row, UINT, RECT* pRow) {
    if (!pDC || !pRow) return;
    CRect whole(*pRow);
    whole.left += 3;
    whole.right -= 1;
    whole.top += 1;
    int from = whole.left;
    for (INT_PTR i = 0; i < m_awColonnesCode.GetSize(); ++i) {
        CRect title;
        GetCellRect(0, m_awColonnesCode[i], &title);
        if (title.IsRectEmpty()) continue;
        if (title.left > from) {
            CRect piece(from, whole.top, std::min<int>(title.left, whole.right), whole.bottom);
            if (!piece.IsRectEmpty()) pDC->InvertRect(&piece);
        }
        from = std::max<int>(from, title.right);
        if (i > 0) {
            CRect cell(title.left, pRow->top, title.right, pRow->bottom);
            DessinerSelectionCellule(pDC, 5, cell);
        }
    }
    if (from < whole.right) {
        CRect rest(from, whole.top, whole.right, whole.bottom);
        pDC->InvertRect(&rest);
    }
    (void)row;
}

void CGrilleRefs::Deplacer(const CRect& rect) {
    if (GetSafeHwnd()) MoveWindow(&rect, TRUE);
}

void CGrilleRefs::Afficher(BOOL show) {
    if (!GetSafeHwnd()) return;
    ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (m_pView && m_pView->GetSafeHwnd()) m_pView->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CGrilleRefs::ContientLignes() { return GetSafeHwnd() && GetRowCount() > 1; }
