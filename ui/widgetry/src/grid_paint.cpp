// The grid engine's painting and printing: grid lines as one-pixel bands, cells, raised
// titles with their letters and numbers, the area beyond the grid, selected rows and the
// current cell's inverted frame; rows split into printed pages.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "widgetry/grid_view.h"

DWORD CGridDC::s_nCount = 0;

CGridDC::CGridDC(CGridView* pView) : CClientDC(pView)
{
    ++s_nCount;
    pView->OnPrepareDC(this, NULL);
}

CGridDC::~CGridDC()
{
    if (m_hDC) {
        SelectStockObject(SYSTEM_FONT);
        SelectStockObject(GRAY_BRUSH);
        SelectStockObject(BLACK_PEN);
    }
}

BOOL CGridDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CGridDC::RectVisible(LPCRECT r) const { return ::RectVisible(m_hDC, r); }
BOOL CGridDC::TextOut(int x, int y, LPCTSTR s, int n) { return ::TextOut(m_hDC, x, y, s, n); }
BOOL CGridDC::ExtTextOut(int x, int y, UINT o, LPCRECT r, LPCTSTR s, UINT n, LPINT dx)
{
    return ::ExtTextOut(m_hDC, x, y, o, r, s, n, dx);
}
CSize CGridDC::TabbedTextOut(int x, int y, LPCTSTR s, int n, int nTabs, LPINT tabs, int origin)
{
    LONG e = ::TabbedTextOut(m_hDC, x, y, s, n, nTabs, tabs, origin);
    return CSize(LOWORD(e), HIWORD(e));
}
int CGridDC::DrawText(LPCTSTR s, int n, LPRECT r, UINT f) { return ::DrawText(m_hDC, s, n, r, f); }
BOOL CGridDC::GrayString(CBrush* b, BOOL(CALLBACK* f)(HDC, LPARAM, int), LPARAM d, int n, int x, int y, int w, int h)
{
    return ::GrayString(m_hDC, b ? static_cast<HBRUSH>(b->GetSafeHandle()) : NULL, f, d, n, x, y, w, h);
}
int CGridDC::Escape(int e, int n, LPCSTR in, LPVOID out) { return ::Escape(m_hDC, e, n, in, out); }

namespace {
void band(CDC* pDC, int left, int top, int right, int bottom)
{
    CRect r(left, top, right, bottom);
    pDC->ExtTextOut(0, 0, ETO_OPAQUE, &r, "", 0, NULL);
}
} // namespace

void CGridView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    if (m_font.GetSafeHandle()) pDC->SelectObject(&m_font);
    m_crPaintText = m_crText;
    m_crPaintCell = m_crCell;
    m_crPaintTitle = m_crTitle;
    if (pInfo && pDC->IsPrinting()) {
        // The job ends after its last page (a grid with no body rows has none).
        if (m_printPages.IsEmpty()) {
            CRect draw = pInfo->m_rectDraw;
            if (draw.IsRectEmpty()) {
                draw.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
                pDC->DPtoLP(&draw);
            }
            int titleH = 0;
            for (UINT r = 0; r < m_nFixedRows && r < m_nRowCount; ++r) titleH += std::abs(GetRowHeight(r));
            UINT page = 1;
            for (UINT row = m_nFixedRows; row < m_nRowCount;) {
                UINT first = row;
                int sum = draw.top + titleH;
                // A page always takes its first row, however high.
                while (row < m_nRowCount && (row == first || sum + std::abs(GetRowHeight(row)) < draw.bottom)) {
                    sum += std::abs(GetRowHeight(row));
                    ++row;
                }
                m_printPages.SetAt(WORD(page++), reinterpret_cast<void*>(uintptr_t(WORD(first) | (DWORD(WORD(sum)) << 16))));
                if (page > 0xFFFF) break;
            }
            pInfo->SetMaxPage(page - 1);
        }
        void* entry;
        if (pInfo->m_nCurPage > UINT(m_printPages.GetCount()) || !m_printPages.Lookup(WORD(pInfo->m_nCurPage), entry))
            pInfo->m_bContinuePrinting = FALSE;
    }
}

void CGridView::OnDraw(CDC* pDC)
{
    CRect grid = m_rcGrid;
    m_bPaintGridLines = m_bGridLines;
    m_bPaintLetters = m_bColumnLetters;
    m_bPaintNumbers = m_bRowNumbers;
    m_nPaintFixedCols = m_nFixedCols;
    m_nPaintFixedRows = m_nFixedRows;
    bool printing = pDC->IsPrinting();
    CRect clip;
    pDC->GetClipBox(&clip);
    if (printing) clip = grid;
    else pDC->DPtoLP(&grid);

    CPen* oldPen = pDC->SelectObject(&m_gridPen);
    (void)oldPen;
    CRect lastCell = GetCellRect(GridPos(m_nLastVisibleRow, m_nLastVisibleCol), pDC);
    pDC->DPtoLP(&lastCell);
    if (m_nRowCount && m_nColCount && m_nLastVisibleRow == m_nRowCount - 1 && m_nLastVisibleCol == m_nColCount - 1)
        lastCell.bottom += 1;
    CRect client;
    if (printing) client = grid;
    else {
        GetClientRect(&client);
        pDC->DPtoLP(&client);
    }
    int titleW = 0, titleH = 0;
    for (UINT n = 0; n < m_nPaintFixedCols && n < m_nColCount; ++n) titleW += GetColumnWidth(ColumnFromOrdinal(n));
    for (UINT n = 0; n < m_nPaintFixedRows && n < m_nRowCount; ++n) titleH += std::abs(GetRowHeight(RowFromOrdinal(n)));
    int frameTop = m_bOwnFrame ? 1 : 0;

    // Vertical lines: black after the titles, grey between body columns.
    pDC->SetBkColor(0);
    if (m_bOwnFrame) band(pDC, 0, 0, 1, grid.bottom);
    {
        int x = grid.left + titleW;
        int col = int(m_nPaintFixedCols) - 1;
        UINT ord = m_nPaintFixedCols;
        bool first = true;
        while (x <= client.right) {
            if (m_bPaintGridLines || col < int(m_nPaintFixedCols)) band(pDC, x, grid.top + titleH, x + 1, lastCell.bottom);
            if (col == int(m_nColCount) - 1) {
                CRect outside(x + m_nMarginX, grid.top + frameTop, grid.right, grid.bottom);
                FillOutsideArea(&outside, pDC);
                break;
            }
            UINT next = ColumnFromOrdinal(ord++);
            if (next >= m_nColCount) break;
            col = int(next);
            x += GetColumnWidth(next);
            if (first) pDC->SetBkColor(m_crGridLines);
            first = false;
        }
    }
    pDC->SetBkColor(0);
    if (m_bOwnFrame) band(pDC, 0, 0, grid.right, 1);
    {
        int y = grid.top + titleH;
        int row = int(m_nPaintFixedRows) - 1;
        UINT ord = m_nPaintFixedRows;
        bool first = true;
        while (std::abs(y) <= std::abs(client.bottom)) {
            if (m_bPaintGridLines || row < int(m_nPaintFixedRows)) band(pDC, grid.left + titleW, y, lastCell.right, y + 1);
            if (row == int(m_nRowCount) - 1) {
                CRect outside(grid.left + frameTop, y + m_nMarginY, grid.right, grid.bottom);
                FillOutsideArea(&outside, pDC);
                break;
            }
            UINT next = RowFromOrdinal(ord++);
            if (next >= m_nRowCount) break;
            row = int(next);
            y += GetRowHeight(next);
            if (first) pDC->SetBkColor(m_crGridLines);
            first = false;
        }
    }

    // Cells, row by row from the top left.
    pDC->SelectObject(&m_cellBrush);
    pDC->SetBkColor(m_crPaintCell);
    pDC->SetTextColor(m_crPaintText);
    int y = grid.top;
    for (UINT rowOrd = 0;; ++rowOrd) {
        UINT row = RowFromOrdinal(rowOrd);
        if (row >= m_nRowCount) break;
        int h = GetRowHeight(row);
        int x = grid.left;
        for (UINT colOrd = 0;; ++colOrd) {
            UINT col = ColumnFromOrdinal(colOrd);
            if (col >= m_nColCount) break;
            int w = GetColumnWidth(col);
            if (printing && colOrd > 0 && x + w > grid.right) break;
            CRect cell(x, y, x + w, y + h);
            if (w > 0 && h != 0 && pDC->RectVisible(&cell)) {
                CRect text = cell;
                DWORD pos = GridPos(row, col);
                PrepareCellDraw(pDC, pos, &cell, &text);
                if (cell.Width() > 0 && cell.Height() > 0) {
                    DrawCell(pDC, pos, &cell, &text);
                    DrawTitleDecoration(pDC, pos, &cell, &text);
                }
            }
            x += w;
            if (x >= clip.right) break;
        }
        y += h;
        if (std::abs(y) > std::abs(clip.bottom)) break;
    }

    pDC->SetBkColor(m_crPaintCell);
    if (!printing) {
        pDC->SelectStockObject(GRAY_BRUSH);
        pDC->SelectStockObject(BLACK_PEN);
        pDC->SelectStockObject(SYSTEM_FONT);
        for (int i = 0; i < m_selectedRows.GetSize(); ++i) {
            CRect r = GetRowRect(m_selectedRows[i], pDC);
            DrawSelectedRow(pDC, &r);
        }
        if (m_bCurrentEnabled && m_nCurrentCell != DWORD(-1)) {
            CRect r = GetCellRect(m_nCurrentCell, pDC);
            if (r.Width() > 0 && r.Height() > 0) DrawCurrentCellFrame(pDC, &r, 1);
        }
    }
}

void CGridView::PrepareCellDraw(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText)
{
    UINT row = GridRow(pos), col = GridCol(pos);
    bool title = row < m_nPaintFixedRows || col < m_nPaintFixedCols;
    CRect& cell = *reinterpret_cast<CRect*>(pCell);
    if (title) {
        if (col + 1u == m_nColCount && cell.Width() > 0) cell.right += m_nMarginX;
        if (row + 1u == m_nRowCount && cell.Height() > 0) cell.bottom += m_nMarginY;
    } else {
        if (cell.Width() > 0) cell.left += m_nMarginX;
        if (cell.Height() > 0) cell.top += m_nMarginY;
    }
    *pText = CRect(cell.left + 3 * m_nMarginX, cell.top + 3 * m_nMarginY, cell.right - 2 * m_nMarginX,
                   cell.bottom - 2 * m_nMarginY);
    if (pDC->IsPrinting()) return;
    if (!title) {
        pDC->SelectObject(&m_gridPen);
        pDC->SelectObject(&m_cellBrush);
        pDC->SetBkColor(m_crPaintCell);
    } else {
        pDC->SelectObject(&m_titleBrush);
        pDC->SetBkColor(m_crPaintTitle);
        if (m_bOwnFrame) {
            if (row == 0) cell.top += 1;
            if (col == 0) cell.left += 1;
        }
    }
}

void CGridView::DrawCell(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText)
{
    UINT row = GridRow(pos), col = GridCol(pos);
    bool title = row < m_nFixedRows || col < m_nFixedCols;
    CString text;
    if (title) GetTitleText(row, col, text);
    else GetCellText(row, col, text);
    UINT format = DT_SINGLELINE | DT_TOP | (title ? DT_CENTER : DT_LEFT);
    if (pDC->IsPrinting()) {
        if (text.IsEmpty() || !m_bPrintCellTexts) return;
        pDC->DrawText(text, pText, format);
        return;
    }
    CRect device = *pCell;
    pDC->LPtoDP(&device);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&device);
    pDC->FillRgn(&rgn, title ? &m_titleBrush : &m_cellBrush);
    pDC->DrawText(text, pText, format);
}

CString CGridView::ColumnLetters(UINT n) const
{
    // Bijective base 26: A..Z, AA..ZZ, AAA..
    int size = m_strAlphabet.GetLength();
    if (size <= 0) return CString();
    std::string out;
    unsigned long long v = n + 1ull;
    while (v > 0) {
        --v;
        out.insert(out.begin(), m_strAlphabet[int(v % size)]);
        v /= size;
    }
    return CString(out.c_str());
}

void CGridView::DrawTitleDecoration(CDC* pDC, DWORD pos, RECT* pCell, RECT* pText)
{
    UINT row = GridRow(pos), col = GridCol(pos);
    bool titleRow = row < m_nPaintFixedRows, titleCol = col < m_nPaintFixedCols;
    if (!titleRow && !titleCol) return;
    bool printing = pDC->IsPrinting();
    CRect cell = *pCell;
    bool diagonalCorner = titleRow && titleCol && row == col && m_nPaintFixedRows == m_nPaintFixedCols;
    if (!diagonalCorner) {
        pDC->SelectObject(&m_titleBrush);
        pDC->SelectStockObject(NULL_PEN);
        if (m_bPaintLetters && titleRow && !titleCol) {
            if (!printing) pDC->FillRect(&cell, &m_titleBrush);
            CRect t = *pText;
            t.left = cell.left;
            t.right = cell.left + GetColumnWidth(col);
            pDC->DrawText(ColumnLetters(col - m_nFixedCols), &t, DT_SINGLELINE | DT_CENTER);
        }
        if (m_bPaintNumbers && titleCol) {
            CString number;
            number.Format("%d", int(row));
            CRect t = *pText;
            pDC->DrawText(number, &t, DT_SINGLELINE | DT_CENTER);
        }
    }
    if (printing) return;
    int dx = col == 0 ? 0 : m_nMarginX, dy = row == 0 ? 0 : m_nMarginY;
    pDC->SelectStockObject(WHITE_PEN);
    pDC->MoveTo(cell.left + dx, cell.bottom - m_nMarginY);
    pDC->LineTo(cell.left + dx, cell.top + dy);
    pDC->LineTo(cell.right, cell.top + dy);
    pDC->SelectStockObject(BLACK_PEN);
    if (col == m_nLastVisibleCol || col + 1u == m_nPaintFixedCols) {
        int x = cell.right - (col + 1u == m_nColCount ? m_nMarginX : 0);
        pDC->MoveTo(x, cell.top);
        pDC->LineTo(x, cell.bottom);
    }
    if (row == m_nLastVisibleRow || row + 1u == m_nPaintFixedRows) {
        int y = cell.bottom - (row + 1u == m_nRowCount ? m_nMarginY : 0);
        pDC->MoveTo(cell.left, y);
        pDC->LineTo(cell.right, y);
    }
    if (col != 0) {
        pDC->MoveTo(cell.left, cell.top);
        pDC->LineTo(cell.left, cell.bottom);
    }
    if (row != 0) {
        pDC->MoveTo(cell.left, cell.top);
        pDC->LineTo(cell.right, cell.top);
    }
}

void CGridView::FillOutsideArea(RECT* pRect, CDC* pDC)
{
    CBrush brush(m_crOutside);
    ::FillRect(pDC->m_hDC, pRect, static_cast<HBRUSH>(brush.GetSafeHandle()));
}

void CGridView::DrawCurrentCellFrame(CDC* pDC, RECT* pCell, DWORD)
{
    if (!m_bCurrentEnabled) return;
    CRect r = *pCell;
    r.left += 1;
    r.top += 1;
    if (!r.IsRectEmpty()) pDC->InvertRect(&r);
    CRect t = GetCellTextRect(m_nCurrentCell, pDC);
    if (!t.IsRectEmpty()) pDC->InvertRect(&t);
}

void CGridView::DrawSelectedRow(CDC* pDC, RECT* pRow)
{
    CRect r = *pRow;
    if (r.IsRectEmpty()) return;
    r.top += 1;
    if (m_bOwnFrame) r.left += 1;
    pDC->InvertRect(&r);
}

// Printing.
BOOL CGridView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CGridView::OnBeginPrinting(CDC* pDC, CPrintInfo*)
{
    m_bPaintGridLines = m_bGridLines;
    m_bPaintLetters = m_bColumnLetters;
    m_bPaintNumbers = m_bRowNumbers;
    m_nPaintFixedCols = m_nFixedCols;
    m_nPaintFixedRows = m_nFixedRows;
    pDC->SetMapMode(m_nMapMode);
    ApplyFont(pDC, &m_lfRequested, m_nPointSize);
    m_nSavedVertPos = m_nVertPos;
    m_nSavedTopRow = m_nTopRow;
    m_nSavedLastRow = m_nLastVisibleRow;
    m_printPages.RemoveAll();
}

void CGridView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    if (m_printPages.IsEmpty()) OnPrepareDC(pDC, pInfo);
    void* entry = nullptr;
    if (pInfo->m_nCurPage > UINT(m_printPages.GetCount()) || !m_printPages.Lookup(WORD(pInfo->m_nCurPage), entry)) {
        pInfo->m_bContinuePrinting = FALSE;
        return;
    }
    DWORD page = DWORD(reinterpret_cast<uintptr_t>(entry));
    // The page's rows are laid out from its first row.
    WORD first = LOWORD(page);
    m_nVertPos = first;
    m_nTopRow = first;
    UINT last = first;
    DWORD next;
    void* nextEntry;
    if (m_printPages.Lookup(WORD(pInfo->m_nCurPage + 1), nextEntry)) {
        next = DWORD(reinterpret_cast<uintptr_t>(nextEntry));
        last = LOWORD(next) - 1u;
    } else {
        last = m_nRowCount - 1u;
    }
    m_nLastVisibleRow = WORD(last);
    CRect draw = pInfo->m_rectDraw;
    draw.bottom = int(HIWORD(page)) * m_nSign + m_nMarginY;
    CRect saved = m_rcGrid;
    m_rcGrid = draw;
    RecalcAreas();
    pDC->IntersectClipRect(&draw);
    OnDraw(pDC);
    m_rcGrid = saved;
    RecalcAreas();
}

void CGridView::OnEndPrinting(CDC* pDC, CPrintInfo*)
{
    pDC->SelectStockObject(GRAY_BRUSH);
    pDC->SelectStockObject(SYSTEM_FONT);
    pDC->SelectStockObject(BLACK_PEN);
    m_nVertPos = m_nSavedVertPos;
    m_nTopRow = m_nSavedTopRow;
    m_nLastVisibleRow = m_nSavedLastRow;
    SetFont(&m_lfRequested, TRUE, m_nPointSize);
}
