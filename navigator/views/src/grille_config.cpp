// The navigator's result grid base: creation in the grid font, column shares kept in the
// settings file, read-only cells, a row brought into view.
#include "cnavi/grille_config.h"

#include "cnavi/configur.h"
#include "cnavi/grille_image.h"
#include "cnavi/nav_utils.h"

namespace cnavi {

namespace {

CString ColumnKey(int column)
{
    CString key;
    key.Format("COL_%d", column);
    return key;
}

} // namespace

BEGIN_MESSAGE_MAP(CGrilleConfig, CDataGridWnd)
    ON_WM_DESTROY()
    ON_WM_CHAR()
END_MESSAGE_MAP()

CGrilleConfig::CGrilleConfig() = default;
CGrilleConfig::~CGrilleConfig()
{
    // The window goes before the font it may still use.
    if (m_hWnd) DestroyWindow();
}

CString CGrilleConfig::SectionName(int gridNumber)
{
    CString section;
    section.Format("GRID_%d", gridNumber);
    return section;
}

BOOL CGrilleConfig::Create(CConfigur* settings, int columns, const float* defaultShares, CWnd* parent, UINT id,
                           BOOL editable)
{
    m_pSettings = settings;
    m_nGridNumber = int(id);
    if (!CDataGridWnd::Create(WS_CHILD, CRect(0, 0, 0, 0), parent, id, editable, TRUE, FALSE) || !m_hWnd) return FALSE;

    LOGFONT font = CGrilleImage::GridFont(FW_NORMAL);
    SetFont(&font, TRUE);
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&font);

    const int count = columns > 0 ? columns : 0;
    SetColCount(UINT(count) + 1);
    SetRowCount(1);
    ShowGridLines(FALSE);
    SetRowNumbers(FALSE);
    ShowColumn(0, FALSE);
    ShowRow(0, TRUE);
    EnableColumnResize(TRUE);
    EnableRowResize(FALSE);
    SetColumnWidth(0, 0, 1);

    const CString file = settings != nullptr ? settings->GetIniFile() : CString();
    const CString section = SectionName(m_nGridNumber);
    for (int column = 1; column <= count; ++column) {
        const int fallback = defaultShares != nullptr ? int(defaultShares[column - 1]) : 0;
        // A stored "%.4f" share comes back as its whole part.
        const int share = IniGetInt(file, section, ColumnKey(column), fallback);
        SetColumnWidth(UINT(column), share, 2);
    }
    SetColumnWidth(0, kTitleColumnWidth, 1);
    return TRUE;
}

void CGrilleConfig::SaveColumnWidths()
{
    if (m_pSettings == nullptr || m_pView == nullptr) return;
    const CString file = m_pSettings->GetIniFile();
    const CString section = SectionName(m_nGridNumber);
    const int columns = int(GetColCount()) - 1;
    for (int column = 1; column <= columns; ++column)
        IniWriteDouble(file, GetColumnShare(UINT(column)), section, ColumnKey(column));
}

void CGrilleConfig::OnDestroy()
{
    // The shares live in the grid's view, which the base destroys.
    SaveColumnWidths();
    CDataGridWnd::OnDestroy();
}

void CGrilleConfig::SetColumnTitles(const CStringArray& titles)
{
    for (INT_PTR i = 0; i < titles.GetSize(); ++i) SetColumnTitle(UINT(i + 1), titles[i], TRUE);
}

void CGrilleConfig::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    *pFlags = kReadOnlyCellKind;
}

void CGrilleConfig::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    LPCTSTR outer = m_pDrawnText;
    m_pDrawnText = lpszText;
    DrawCellText(pDC, row, col, pRect, DWORD(0));
    m_pDrawnText = outer;
}

void CGrilleConfig::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, DWORD flags)
{
    (void)flags;
    if (m_pDrawnText != nullptr) {
        CDataGridWnd::DrawCellText(pDC, row, col, pRect, m_pDrawnText);
        return;
    }
    CString text;
    GetCellText(row, col, text);
    CDataGridWnd::DrawCellText(pDC, row, col, pRect, text);
}

BOOL CGrilleConfig::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index)
{
    const int outer = m_nChangeIndex;
    m_nChangeIndex = index;
    const BOOL changed = OnCellChange(row, col, lpszText);
    m_nChangeIndex = outer;
    return changed;
}

BOOL CGrilleConfig::OnCellChange(UINT row, UINT col, LPCTSTR lpszText)
{
    return CDataGridWnd::OnCellChange(row, col, lpszText, m_nChangeIndex);
}

CRect CGrilleConfig::CellRectOnScreen(UINT row, UINT col)
{
    CRect cell;
    GetCellRect(row, col, &cell);
    if (m_pView != nullptr && m_pView->m_hWnd) m_pView->ClientToScreen(&cell);
    return cell;
}

void CGrilleConfig::EnsureRowVisible(UINT row)
{
    if (m_pView == nullptr || !m_pView->m_hWnd || row == 0) return;
    // The grid gives a cell outside the rows in view no rectangle: such a row lies below
    // the view when it comes after the top row, above it otherwise.
    bool below = false, above = false;
    if (m_pView->IsRowVisible(row)) {
        const CRect cell = CellRectOnScreen(row, 1);
        CRect client;
        m_pView->GetClientRect(&client);
        m_pView->ClientToScreen(&client);
        below = cell.bottom > client.bottom;
        above = cell.top < client.top;
    } else {
        below = row > m_pView->m_nTopRow;
        above = !below;
    }
    if (below) {
        AddRows(2, 0);
        const int height = GetRowHeight(row);
        SetRowHeight(row + 1, height);
        SetRowHeight(row + 2, height);
        SetCurrentCell(row + 2, 1, FALSE);
        Invalidate(TRUE);
    } else if (above) {
        SetCurrentCell(row - 1, 1, FALSE);
        SetCurrentCell(row, 1, FALSE);
    }
}

void CGrilleConfig::ReportCurrentCell()
{
    if (m_pView == nullptr || Editor() != nullptr) return;
    if (!(m_pView->m_nCellFlags & kReadOnlyCellKind) || m_pView->m_nCurrentCell == DWORD(-1)) return;
    OnCellChange(m_pView->CurrentRow(), m_pView->CurrentCol(), nullptr, -1);
}

void CGrilleConfig::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CDataGridWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGrilleConfig::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_RETURN) ReportCurrentCell();
    CDataGridWnd::OnChar(nChar, nRepCnt, nFlags);
}

} // namespace cnavi
