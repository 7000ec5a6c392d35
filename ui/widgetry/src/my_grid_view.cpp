// The grid view of the grid window: the engine with every content question, drawing of
// cell texts and change passed to the grid window, text spilling over joined cells, and
// the current cell loaded into the editor.
#include <algorithm>

#include "widgetry/grid_wnd.h"
#include "widgetry/system_charset.h"

IMPLEMENT_DYNCREATE(CMyGridView, CGridView)

BEGIN_MESSAGE_MAP(CMyGridView, CGridView)
    ON_WM_CREATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CMyGridView::CMyGridView() : m_pEditor(nullptr), m_nCellFlags(0)
{
    m_nColCount = 1;
    m_nRowCount = 1;
    m_nFixedCols = 1;
    m_nFixedRows = 1;
    m_nFirstScrollCol = 1;
    m_nFirstScrollRow = 1;
    m_nTopRow = 1;
    m_nLeftCol = 1;
    m_nCurrentCell = GridPos(1, 1);
    m_selectedRows.Add(1);
    m_bCurrentEnabled = TRUE;
    m_bGridLines = TRUE;
    m_bColumnLetters = FALSE;
    m_bRowNumbers = TRUE;
    m_crGridLines = ::GetSysColor(COLOR_BTNSHADOW);
    m_crText = ::GetSysColor(COLOR_WINDOWTEXT);
    m_crCell = ::GetSysColor(COLOR_WINDOW);
    m_crTitle = ::GetSysColor(COLOR_BTNFACE);
    m_lfRequested = LOGFONT{};
    m_lfRequested.lfHeight = -13;
    m_lfRequested.lfWeight = FW_NORMAL;
    m_lfRequested.lfCharSet = widgetry::SystemCharset();
    m_lfRequested.lfOutPrecision = OUT_TT_PRECIS;
    m_lfRequested.lfQuality = DRAFT_QUALITY;
    lstrcpy(m_lfRequested.lfFaceName, "Times New Roman");
    m_nPointSize = 11;
    m_bThumbTrack = FALSE;
}

CGridWnd* CMyGridView::GridWnd() const
{
    return m_hWnd ? dynamic_cast<CGridWnd*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd))) : nullptr;
}

void CMyGridView::SetCellStyle(UINT row, UINT col, UINT style)
{
    if (CGridWnd* p = GridWnd()) p->SetCellStyle(row, col, style);
    else CGridView::SetCellStyle(row, col, style);
}
WORD CMyGridView::GetCellStyle(UINT row, UINT col)
{
    if (CGridWnd* p = GridWnd()) return p->GetCellStyle(row, col);
    return CGridView::GetCellStyle(row, col);
}
void CMyGridView::CreateCellEditor() {}
void CMyGridView::OnColumnWidthChanging(UINT col, int* pWidth)
{
    if (CGridWnd* p = GridWnd()) p->OnColumnWidthChanging(col, pWidth);
}

void CMyGridView::OnCurrentCellChanged(UINT row, UINT col)
{
    DWORD flags = 0, count = 0, index = DWORD(-1);
    CGridWnd* p = GridWnd();
    if (!p) return;
    p->OnSelChange(row, col, &flags, &count, &index);
    m_nCellFlags = flags;
    if (!m_pEditor || !m_bCurrentEnabled) return;
    m_pEditor->SetCellFlags(flags);
    CString text;
    p->GetCellText(row, col, text);
    if (flags & GCF_ENUM) {
        // Entry indexes are 16 bits.
        UINT n = std::min<DWORD>(count, 0xFFFF);
        int selected = int(index);
        CStringArray entries;
        entries.SetSize(0, int(std::max<UINT>(n, 1)));  // one allocation for the whole list
        for (UINT i = 0; i < n; ++i) {
            CString entry;
            p->GetEnumText(row, col, int(i), entry);
            entries.Add(entry);
            if (selected < 0 && entry == text) selected = int(i);
        }
        m_pEditor->FillList(entries);
        if (m_pEditor->InEnumMode() && m_pEditor->m_list.m_hWnd) m_pEditor->m_list.SetCurSel(selected);
    }
    m_pEditor->SetWindowText(text);
    m_pEditor->UpdateControls();
}

void CMyGridView::OnSelectionChanged(CWordArray& rows)
{
    CGridWnd* p = GridWnd();
    if (p && (m_nStyle & 2)) p->OnSelectionChanged(rows);
}

void CMyGridView::PrepareCellDraw(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText)
{
    CGridView::PrepareCellDraw(pDC, pos, pCell, pText);
    UINT row = GridRow(pos), col = GridCol(pos);
    CRect& cell = *reinterpret_cast<CRect*>(pCell);
    auto grow = [&] {
        for (UINT c = col; c + 1u < m_nColCount && (GetCellStyle(row, c) & 3); ++c) cell.right += GetColumnWidth(c + 1);
    };
    if (col > m_nFixedCols && (GetCellStyle(row, col - 1) & 3)) {
        pText->right = pText->left;
        // The text of the cell on the left covers this one when that cell is on screen.
        if (col - 1 < m_nFixedCols || IsColumnVisible(col - 1)) {
            cell.right = cell.left;
            return;
        }
        grow();
        CGridView::DrawCell(pDC, pos, pCell, pText);
        cell.right = cell.left;
        return;
    }
    grow();
    bool title = row < m_nFixedRows || col < m_nFixedCols;
    int inset = title ? 2 : 1;
    *pText = CRect(cell.left + m_nMarginX + inset, cell.top + m_nMarginY + inset, cell.right - m_nMarginX - inset,
                   cell.bottom - m_nMarginY - inset);
}

void CMyGridView::DrawCell(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText)
{
    UINT row = GridRow(pos), col = GridCol(pos);
    bool title = row < m_nFixedRows || col < m_nFixedCols;
    CString text;
    if (title) GetTitleText(row, col, text);
    else GetCellText(row, col, text);
    CGridWnd* p = GridWnd();
    if (pDC->IsPrinting()) {
        if (text.IsEmpty() || !m_bPrintCellTexts || !p) return;
        p->DrawCellText(pDC, row, col, pText, text);
        return;
    }
    pDC->FillRect(pCell, title ? &m_titleBrush : &m_cellBrush);
    if (p) p->DrawCellText(pDC, row, col, pText, text);
}

void CMyGridView::GetCellText(UINT row, UINT col, CString& rText)
{
    if (CGridWnd* p = GridWnd()) p->GetCellText(row, col, rText);
}

void CMyGridView::OnCellTextChanged(UINT row, UINT col, CString text)
{
    int index = -1;
    if (m_pEditor && m_pEditor->InEnumMode() && m_pEditor->m_list.m_hWnd) index = m_pEditor->m_list.GetCurSel();
    if (CGridWnd* p = GridWnd()) p->OnCellChange(row, col, text, index);
}

void CMyGridView::DrawCurrentCellFrame(CDC* pDC, RECT* pCell, DWORD flag)
{
    CGridWnd* p = GridWnd();
    if (p && m_bCurrentEnabled) p->DrawCurrentCellFrame(pDC, CurrentRow(), CurrentCol(), pCell, flag);
}

void CMyGridView::DrawSelectedRow(CDC* pDC, RECT* pRow)
{
    CGridWnd* p = GridWnd();
    if (p && (m_nStyle & 3) && m_bCurrentEnabled) p->DrawSelectedRow(pDC, CurrentRow(), CurrentCol(), pRow);
}

BOOL CMyGridView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A control's own handlers (the editors' filtering) see their notifications first.
    if (lParam) ReflectLastMsg(reinterpret_cast<HWND>(lParam));
    CGridWnd* p = GridWnd();
    return p && p->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

int CMyGridView::OnCreate(LPCREATESTRUCT lpcs) { return CGridView::OnCreate(lpcs) == -1 ? -1 : 0; }
int CMyGridView::OnMouseActivate(CWnd*, UINT, UINT) { return int(Default()); }
void CMyGridView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    Default();
    if (CGridWnd* p = GridWnd()) p->SendMessage(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(point.x, point.y));
}
void CMyGridView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CGridWnd* p = GridWnd()) p->SendMessage(WM_CHAR, nChar, MAKELPARAM(nRepCnt, nFlags));
}
void CMyGridView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (CGridWnd* p = GridWnd()) p->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
}
UINT CMyGridView::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CMyGridView::OnSetFocus(CWnd* pOldWnd)
{
    CGridView::OnSetFocus(pOldWnd);
    if (pOldWnd && pOldWnd->m_hWnd != m_hWnd && m_nCurrentCell != DWORD(-1)) {
        OnCurrentCellChanged(CurrentRow(), CurrentCol());
        if (m_bInCellEditing) UpdateCellEditor(TRUE);
    }
}

void CMyGridView::OnKillFocus(CWnd* pNewWnd)
{
    CGridView::OnKillFocus(pNewWnd);
    if (!m_pEditor || m_pEditor->IsEditorWindow(pNewWnd)) return;
    if (CGridWnd* p = GridWnd()) p->SendMessage(WM_KILLFOCUS, WPARAM(pNewWnd ? pNewWnd->m_hWnd : NULL));
}
