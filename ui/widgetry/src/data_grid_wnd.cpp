// The data grid window's records: kinds and number formats, texts and values, enumerations,
// rows and columns added, inserted and deleted with their heights and widths.
#include "widgetry/data_grid_wnd.h"

#include <afxext.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "decimal_text.h"
#include "widgetry/widgetry_state.h"

IMPLEMENT_DYNAMIC(CDataGridWnd, CGridWnd)

namespace {
const char sharedRealFormat[] = "%.2f";

// "%.Nf" for N decimals, written in full whatever N.
const char* realFormat(const CString* pattern)
{
    int decimals = 2;
    if (pattern) {
        int dot = pattern->Find('.');
        decimals = dot < 0 ? 0 : pattern->GetLength() - dot - 1;
    }
    if (decimals == 2) return sharedRealFormat;
    std::string f = "%." + std::to_string(decimals) + "f";
    char* owned = new char[f.size() + 1];
    std::memcpy(owned, f.c_str(), f.size() + 1);
    return owned;
}
void releaseFormat(const char*& f)
{
    if (f && f != sharedRealFormat) delete[] f;
    f = nullptr;
}
// A number as the cell's kind stores it: 0 and 1 keep the text, 2 an integer, 4 a real.
bool convertText(const GridCell& cell, LPCTSTR text, CString& out)
{
    DWORD kind = cell.nFlags & 15;
    if (kind == 0 || kind == 1) {
        out = text;
        return true;
    }
    if (kind == 2) {
        // The digits "%ld" gives, without the formatted-output machinery: a refill of a
        // grid of quantities converts every one.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, long(widgetry::DecimalLong(text)));
        out = CString(digits, int(written.ptr - digits));
        return true;
    }
    if (kind == 4) {
        out.Format(cell.pszPrintf ? cell.pszPrintf : sharedRealFormat, widgetry::DecimalDouble(text));
        return true;
    }
    return false;
}
bool convertValue(const GridCell& cell, const void* value, CString& out)
{
    DWORD kind = cell.nFlags & 15;
    if (kind == 0 || kind == 1) {
        out = static_cast<const char*>(value);
        return true;
    }
    if (kind == 2) {
        out.Format("%ld", long(*static_cast<const int32_t*>(value)));
        return true;
    }
    if (kind == 4) {
        out.Format(cell.pszPrintf ? cell.pszPrintf : sharedRealFormat, *static_cast<const double*>(value));
        return true;
    }
    return false;
}
} // namespace

GridCell::GridCell()
    : nFlags(GCF_TEXT), nFormat(*widgetry::DefaultCellFormat() & 0xFFFF), wStyle(0), pPattern(nullptr),
      pszPrintf(nullptr), pEntries(nullptr), nEnumIndex(0), dwData(0)
{
}

GridCell::~GridCell()
{
    delete pEntries;
    delete pPattern;
    releaseFormat(pszPrintf);
}

void GridCell::Renew()
{
    delete pEntries;
    delete pPattern;
    releaseFormat(pszPrintf);
    nFlags = GCF_TEXT;
    nFormat = *widgetry::DefaultCellFormat() & 0xFFFF;
    wStyle = 0;
    pPattern = nullptr;
    pszPrintf = nullptr;
    pEntries = nullptr;
    nEnumIndex = 0;
    dwData = 0;
    if (!strText.IsEmpty()) {
        strText.GetBuffer(0);
        strText.ReleaseBuffer(0);
    }
}

CDataGridWnd::CDataGridWnd() : m_pTitleFont(nullptr), m_nRowHeight(0), m_bBoldTitles(FALSE)
{
    m_cells.Add(NewCell());
}

CDataGridWnd::~CDataGridWnd()
{
    delete m_pTitleFont;
    for (int i = 0; i < m_cells.GetSize(); ++i) delete static_cast<GridCell*>(m_cells[i]);
    m_cells.RemoveAll();
}

GridCell* CDataGridWnd::NewCell() const { return new GridCell; }

GridCell* CDataGridWnd::Cell(UINT row, UINT col) const
{
    // Row and column are checked against their counts: a column past the count is not a
    // cell of the next row.
    UINT rows = m_pView ? m_pView->m_nRowCount : 1, cols = m_pView ? m_pView->m_nColCount : 1;
    if (row >= rows || col >= cols) return nullptr;
    size_t index = size_t(row) * cols + col;
    if (index >= size_t(m_cells.GetSize())) return nullptr;
    return static_cast<GridCell*>(m_cells[int(index)]);
}

void CDataGridWnd::Redraw(UINT row, UINT col, BOOL bRedraw)
{
    if (bRedraw) RedrawCell(row, col);
}

void CDataGridWnd::RedrawIfCurrent(UINT row, UINT col, BOOL bRedraw)
{
    if (bRedraw && GetCurrentCell() == GridPos(row, col)) RedrawCell(row, col);
}

BOOL CDataGridWnd::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID, BOOL bEditable, BOOL bBorder,
                          BOOL bEditBar)
{
    CGridWnd::Create(dwStyle, rect, pParent, nID, bEditable, bBorder, bEditBar);
    CGridWnd::SetRowCount(1);
    CGridWnd::SetColCount(1);
    return TRUE;
}

void CDataGridWnd::SetFont(LOGFONT* pFont, BOOL bRedraw)
{
    if (!pFont) return;
    CGridWnd::SetFont(pFont, FALSE);
    pFont->lfWeight = FW_BOLD;
    if (!m_pTitleFont) m_pTitleFont = new CFont;
    else m_pTitleFont->DeleteObject();
    if (!m_pTitleFont->CreateFontIndirect(pFont)) {
        delete m_pTitleFont;
        m_pTitleFont = nullptr;
        return;
    }
    TEXTMETRIC tm{};
    if (m_hWnd) {
        CClientDC dc(this);
        CFont* old = dc.SelectObject(m_pTitleFont);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
    }
    int h = tm.tmHeight + (tm.tmExternalLeading ? tm.tmExternalLeading : 1) + 6;
    m_nRowHeight = WORD(h);
    CGridWnd::SetRowHeight(0, h);
    if (bRedraw && m_hWnd) Invalidate(TRUE);
}

BOOL CDataGridWnd::GetCellBool(UINT row, UINT col)
{
    CString text;
    GetCellText(row, col, text);
    if (text.IsEmpty()) return 0;
    char first = text[0];
    return widgetry::DecimalLong(text) != 0 || first == 'O' || first == 'o' || first == 'Y' || first == 'y';
}

long CDataGridWnd::GetCellLong(UINT row, UINT col)
{
    CString text;
    GetCellText(row, col, text);
    return text.IsEmpty() ? 0 : widgetry::DecimalLong(text);
}

double CDataGridWnd::GetCellDouble(UINT row, UINT col)
{
    CString text;
    GetCellText(row, col, text);
    return text.IsEmpty() ? 0.0 : widgetry::DecimalDouble(text);
}

void CDataGridWnd::SizeToContent(BOOL bRedraw)
{
    SIZE size;
    GetTotalSize(&size);
    if (m_hWnd) SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOZORDER | (bRedraw ? 0 : SWP_NOREDRAW));
}

BOOL CDataGridWnd::SetCellText(UINT row, UINT col, LPCTSTR lpszText, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    if (!lpszText) {
        cell->strText.Empty();
    } else if ((cell->nFlags & 15) <= 1) {
        // A text cell keeps the text as given: copied once, into the cell's own buffer.
        cell->strText = lpszText;
    } else {
        CString converted;
        if (!convertText(*cell, lpszText, converted)) return 0;
        cell->strText = std::move(converted);
    }
    Redraw(row, col, bRedraw);
    return TRUE;
}

BOOL CDataGridWnd::SetCellValue(UINT row, UINT col, const void* pValue, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    if (!pValue) {
        cell->strText.Empty();
    } else {
        CString converted;
        if (!convertValue(*cell, pValue, converted)) return 0;
        cell->strText = converted;
    }
    Redraw(row, col, bRedraw);
    return TRUE;
}

namespace {
// The selected entry of an enumeration: its text, or none for an index outside the entries.
void selectEntry(GridCell& cell, int index)
{
    SHORT count = SHORT(cell.pEntries ? cell.pEntries->GetSize() : 0);
    if (index >= 0 && index < count) {
        cell.strText = cell.pEntries->GetAt(index);
        cell.nEnumIndex = SHORT(index);
    } else {
        cell.nEnumIndex = -1;
        cell.strText.Empty();
    }
}
} // namespace

BOOL CDataGridWnd::SetCellEnum(UINT row, UINT col, const CStringArray* pEntries, int index, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    if (!cell->pEntries) cell->pEntries = new CStringArray;
    else cell->pEntries->RemoveAll();
    if (!pEntries) return 0;
    DWORD kind = cell->nFlags & 15;
    if (kind == 3 || kind > 4) return 0;
    for (int i = 0; i < pEntries->GetSize(); ++i) {
        CString converted;
        convertText(*cell, pEntries->GetAt(i), converted);
        cell->pEntries->Add(converted);
    }
    cell->nFlags = kind | GCF_ENUM;
    selectEntry(*cell, index);
    Redraw(row, col, bRedraw);
    return TRUE;
}

BOOL CDataGridWnd::SetCellEnumValues(UINT row, UINT col, const CPtrArray* pValues, int index, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    if (!cell->pEntries) cell->pEntries = new CStringArray;
    else cell->pEntries->RemoveAll();
    if (!pValues) return 0;
    DWORD kind = cell->nFlags & 15;
    if (kind == 3 || kind > 4) return 0;
    for (int i = 0; i < pValues->GetSize(); ++i) {
        CString converted;
        if (pValues->GetAt(i)) convertValue(*cell, pValues->GetAt(i), converted);
        cell->pEntries->Add(converted);
    }
    cell->nFlags = kind | GCF_ENUM;
    selectEntry(*cell, index);
    Redraw(row, col, bRedraw);
    return TRUE;
}

BOOL CDataGridWnd::SetCellEnumIndex(UINT row, UINT col, int index, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell || !(cell->nFlags & GCF_ENUM)) return 0;
    selectEntry(*cell, index);
    Redraw(row, col, bRedraw);
    return TRUE;
}

int CDataGridWnd::SetTitleRowHeight(int height)
{
    CGridWnd::SetRowHeight(0, height);
    return height;
}

int CDataGridWnd::SetTitleColumnWidth(int width)
{
    CGridWnd::SetColumnWidth(0, width, 1);
    return width;
}

BOOL CDataGridWnd::SetRowTitle(UINT row, LPCTSTR t, BOOL r) { return SetCellText(row, 0, t, r); }
BOOL CDataGridWnd::SetColumnTitle(UINT col, LPCTSTR t, BOOL r) { return SetCellText(0, col, t, r); }

BOOL CDataGridWnd::SetDefaultCellFormat(UINT format, UINT, BOOL bRedraw)
{
    *widgetry::DefaultCellFormat() = format & 0xFFFF;
    if (bRedraw && m_hWnd) Invalidate(TRUE);
    return TRUE;
}

BOOL CDataGridWnd::SetCellType(UINT row, UINT col, UINT kind, UINT format, LPCTSTR lpszPattern, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    cell->nFormat = format & 0xFFFF;
    cell->nFlags = kind == 255 ? 0 : (((cell->nFlags & GCF_ENUM) | kind) & 0xFF);
    delete cell->pPattern;
    cell->pPattern = lpszPattern ? new CString(lpszPattern) : nullptr;
    releaseFormat(cell->pszPrintf);
    if (cell->nFlags & GCF_REAL) cell->pszPrintf = realFormat(cell->pPattern);
    Redraw(row, col, bRedraw);
    return TRUE;
}

BOOL CDataGridWnd::SetColumnType(UINT col, UINT kind, UINT format, LPCTSTR p, BOOL bRedraw)
{
    BOOL all = TRUE;
    for (UINT row = 0; row < GetRowCount(); ++row) all = SetCellType(row, col, kind, format, p, bRedraw) && all;
    return all;
}

BOOL CDataGridWnd::SetRowType(UINT row, UINT kind, UINT format, LPCTSTR p, BOOL bRedraw)
{
    BOOL all = TRUE;
    for (UINT col = 0; col < GetColCount(); ++col) all = SetCellType(row, col, kind, format, p, bRedraw) && all;
    return all;
}

BOOL CDataGridWnd::SetColumnTitleType(UINT col, UINT k, UINT f, LPCTSTR p, BOOL r) { return SetCellType(0, col, k, f, p, r); }
BOOL CDataGridWnd::SetRowTitleType(UINT row, UINT k, UINT f, LPCTSTR p, BOOL r) { return SetCellType(row, 0, k, f, p, r); }

BOOL CDataGridWnd::SetStatusText(LPCTSTR lpszText)
{
    CFrameWnd* frame = m_hWnd ? GetParentFrame() : nullptr;
    if (!frame) return 0;
    for (HWND child = ::GetWindow(frame->m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        CWnd* w = CWnd::FromHandlePermanent(child);
        if (w && w->IsKindOf(RUNTIME_CLASS(CStatusBar))) w->SetWindowText(lpszText);
    }
    return 1;
}

BOOL CDataGridWnd::SetCellEnumFlag(UINT row, UINT col, BOOL bSet, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    cell->nFlags = bSet ? (cell->nFlags | GCF_ENUM) : (cell->nFlags & ~DWORD(GCF_ENUM));
    RedrawIfCurrent(row, col, bRedraw);
    return TRUE;
}

BOOL CDataGridWnd::SetCellDialogFlag(UINT row, UINT col, BOOL bSet, BOOL bRedraw)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    cell->nFlags = bSet ? (cell->nFlags | GCF_DIALOG) : (cell->nFlags & ~DWORD(GCF_DIALOG));
    RedrawIfCurrent(row, col, bRedraw);
    return TRUE;
}

BOOL CDataGridWnd::ClearRowDialogFlags(UINT row, UINT, BOOL bRedraw)
{
    for (UINT col = 0; col < GetColCount(); ++col)
        if (GridCell* cell = Cell(row, col)) cell->nFlags &= ~DWORD(GCF_DIALOG);
    if (GridRow(GetCurrentCell()) == row) {
        RedrawCell(row, GridCol(GetCurrentCell()));
        if (bRedraw) RedrawCell(row, GridCol(GetCurrentCell()));
    }
    return TRUE;
}

BOOL CDataGridWnd::ClearColumnDialogFlags(UINT col, UINT, BOOL bRedraw)
{
    for (UINT row = 0; row < GetRowCount(); ++row)
        if (GridCell* cell = Cell(row, col)) cell->nFlags &= ~DWORD(GCF_DIALOG);
    if (GridCol(GetCurrentCell()) == col) {
        RedrawCell(GridRow(GetCurrentCell()), col);
        if (bRedraw) RedrawCell(GridRow(GetCurrentCell()), col);
    }
    return TRUE;
}

BOOL CDataGridWnd::SetCellData(UINT row, UINT col, DWORD dwData)
{
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    cell->dwData = dwData;
    return 1;
}

DWORD CDataGridWnd::GetCellData(UINT row, UINT col)
{
    GridCell* cell = Cell(row, col);
    return cell ? cell->dwData : 0;
}

// The grid window's operations answered from the records.
void CDataGridWnd::SetCellStyle(UINT row, UINT col, UINT style)
{
    if (GridCell* cell = Cell(row, col)) cell->wStyle = WORD(style);
}

WORD CDataGridWnd::GetCellStyle(UINT row, UINT col)
{
    GridCell* cell = Cell(row, col);
    return cell ? cell->wStyle : 0;
}

int CDataGridWnd::SetRowCount(UINT n)
{
    n = WORD(n);
    UINT rows = GetRowCount();
    if (rows < n) AddRows(n - rows, 0);
    if (rows > n) {
        // The trailing rows go together: one layout, not one a row.
        const int kept = int(n * GetColCount());
        for (int i = kept; i < int(m_cells.GetSize()); ++i) delete static_cast<GridCell*>(m_cells[i]);
        m_cells.SetSize(kept);
        CGridWnd::SetRowCount(n);
    }
    return GetRowCount();
}

int CDataGridWnd::SetColCount(UINT n)
{
    n = WORD(n);
    UINT cols = GetColCount();
    if (cols < n) AddColumns(n - cols, 0);
    while (GetColCount() > n && GetColCount() > 0) DeleteColumn(GetColCount() - 1u);
    return GetColCount();
}

void CDataGridWnd::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    CGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    GridCell* cell = Cell(row, col);
    if (!cell) return;
    *pFlags = cell->nFlags;
    if (cell->nFlags & GCF_ENUM) {
        if (cell->pEntries && cell->pEntries->GetSize()) *pCount = DWORD(cell->pEntries->GetSize());
        *pIndex = DWORD(LONG(cell->nEnumIndex));
    }
}

void CDataGridWnd::OnSelectionChanged(CWordArray& rows) { CGridWnd::OnSelectionChanged(rows); }

void CDataGridWnd::GetCellText(UINT row, UINT col, CString& rText)
{
    CGridWnd::GetCellText(row, col, rText);
    if (GridCell* cell = Cell(row, col)) rText = cell->strText;
}

void CDataGridWnd::GetEnumText(UINT row, UINT col, int index, CString& rText)
{
    CGridWnd::GetEnumText(row, col, index, rText);
    GridCell* cell = Cell(row, col);
    if (cell && cell->pEntries && UINT(index) < UINT(cell->pEntries->GetSize())) rText = cell->pEntries->GetAt(index);
}

void CDataGridWnd::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    GridCell* cell = Cell(row, col);
    UINT format = cell ? cell->nFormat : (*widgetry::DefaultCellFormat() & 0xFFFF);
    CFont* old = nullptr;
    if (m_bBoldTitles && (row == 0 || col == 0) && m_pTitleFont) old = pDC->SelectObject(m_pTitleFont);
    const char* text = lpszText ? lpszText : "";
    pDC->DrawText(text, -1, pRect, format);
    if (!(format & (DT_CENTER | DT_RIGHT)) && !(GetGridStyle() & 8)) {
        CRect r = *pRect;
        if (pDC->GetTextExtent(text, int(std::strlen(text))).cx > r.Width()) {
            // Room for what DrawText writes back (up to the length plus four) and the three
            // spaces appended.
            std::string buffer(text);
            size_t length = buffer.size();
            buffer.resize(length + 8, '\0');
            CRect calc = r;
            calc.right += 3;
            pDC->DrawText(&buffer[0], -1, &calc, DT_CALCRECT | DT_END_ELLIPSIS | DT_MODIFYSTRING);
            std::string shortened(buffer.c_str());
            shortened += "   ";
            pDC->DrawText(shortened.c_str(), -1, pRect, format);
        }
    }
    if (old) pDC->SelectObject(old);
}

BOOL CDataGridWnd::OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index)
{
    CGridWnd::OnCellChange(row, col, lpszText, index);
    GridCell* cell = Cell(row, col);
    if (!cell) return 0;
    DWORD flags = 0, count = 0, current = DWORD(-1);
    OnSelChange(row, col, &flags, &count, &current);
    if (!lpszText) return (cell->nFlags & GCF_DIALOG) ? TRUE : FALSE;
    BOOL changed = FALSE;
    if (cell->strText != lpszText) {
        cell->strText = lpszText;
        changed = TRUE;
    }
    if ((flags & GCF_ENUM) && index != int(current)) changed = TRUE;
    cell->nEnumIndex = SHORT(index);
    return changed;
}

// Rows and columns.
int CDataGridWnd::AddRows(UINT count, int height)
{
    return addRows(count, height, {});
}

int CDataGridWnd::RenewRows(UINT n)
{
    n = WORD(n);
    const UINT rows = GetRowCount(), cols = GetColCount();
    if (n == 0 || rows == 0) return SetRowCount(n);
    // The records of rows 1 to kept - 1 leave the array renewed; the cut to one row then
    // frees only the others, and the regrowth takes them back in their places.
    const UINT kept = std::min(n, rows);
    std::vector<GridCell*> reuse;
    reuse.reserve(size_t(kept - 1) * cols);
    for (int i = int(cols); i < int(kept * cols); ++i) {
        auto* cell = static_cast<GridCell*>(m_cells[i]);
        cell->Renew();
        reuse.push_back(cell);
        m_cells[i] = nullptr;
    }
    SetRowCount(1);
    return n > 1 ? addRows(n - 1, 0, reuse) : GetRowCount();
}

int CDataGridWnd::addRows(UINT count, int height, const std::vector<GridCell*>& reuse)
{
    UINT rows = GetRowCount(), cols = GetColCount();
    count = std::min<UINT>(count, 0xFFFFu - rows);
    // The cells' array grows once, not by a step of at most 1,024 cells at a time.
    const int first = int(m_cells.GetSize());
    m_cells.SetSize(first + int(count * cols));
    size_t reused = 0;
    for (int i = first; i < int(m_cells.GetSize()); ++i)
        m_cells[i] = reused < reuse.size() ? reuse[reused++] : NewCell();
    // Records not taken back (none when the count is regrown to what was kept) are freed.
    for (; reused < reuse.size(); ++reused) delete reuse[reused];
    CGridWnd::SetRowCount(rows + count);
    if ((WORD(height) != 0 || m_nRowHeight) && m_pView != nullptr) {
        // The new rows take their height first and the layout follows once.
        const int h = SHORT(height) > 0 ? SHORT(height) : m_nRowHeight;
        for (UINT r = rows; r < rows + count; ++r) m_pView->SetRowHeight(r, SHORT(h), FALSE);
        m_pView->RecalcWidthsAndLayout();
    }
    return GetRowCount();
}

int CDataGridWnd::AddColumns(UINT count, int width)
{
    UINT rows = GetRowCount(), cols = GetColCount();
    count = std::min<UINT>(count, 0xFFFFu - cols);
    if (count == 0) return GetColCount();
    CPtrArray cells;
    cells.SetSize(int(rows * (cols + count)));
    for (UINT r = 0; r < rows; ++r) {
        for (UINT c = 0; c < cols; ++c) cells[int(r * (cols + count) + c)] = m_cells[int(r * cols + c)];
        for (UINT c = cols; c < cols + count; ++c) cells[int(r * (cols + count) + c)] = NewCell();
    }
    m_cells.Copy(cells);
    CGridWnd::SetColCount(cols + count);
    if (width != 0)
        for (UINT c = cols; c < cols + count; ++c) CGridWnd::SetColumnWidth(c, width, 1);
    return GetColCount();
}

int CDataGridWnd::InsertRow(UINT row, int height)
{
    UINT rows = GetRowCount(), cols = GetColCount();
    if (rows >= 0xFFFF) return int(rows);
    row = std::min(row, rows);
    for (UINT c = 0; c < cols; ++c) m_cells.InsertAt(int(row * cols), NewCell());
    CGridWnd::SetRowCount(rows + 1);
    for (UINT r = rows; r > row; --r) CGridWnd::SetRowHeight(r, std::abs(GetRowHeight(r - 1)));
    if (height || m_nRowHeight) CGridWnd::SetRowHeight(row, height >= 1 ? height : m_nRowHeight);
    return GetRowCount();
}

int CDataGridWnd::InsertColumn(UINT col, int width)
{
    UINT rows = GetRowCount(), cols = GetColCount();
    if (cols >= 0xFFFF) return int(cols);
    col = std::min(col, cols);
    int lastWidth = cols ? GetColumnWidth(cols - 1) : 0;
    for (UINT r = rows; r-- > 0;) m_cells.InsertAt(int(r * cols + col), NewCell());
    CGridWnd::SetColCount(cols + 1);
    CGridWnd::SetColumnWidth(cols, lastWidth, 1);
    CGridWnd::SetColumnWidth(col, width, 1);
    return GetColCount();
}

int CDataGridWnd::DeleteRow(UINT row)
{
    UINT rows = GetRowCount(), cols = GetColCount();
    if (row >= rows) return int(rows);
    for (UINT c = 0; c < cols; ++c) delete static_cast<GridCell*>(m_cells[int(row * cols + c)]);
    m_cells.RemoveAt(int(row * cols), int(cols));
    if (row + 1 < rows && GetRowHeight(row + 1) != 0)
        for (UINT r = row; r + 1 < rows; ++r) CGridWnd::SetRowHeight(r, std::abs(GetRowHeight(r + 1)));
    CGridWnd::SetRowCount(rows - 1);
    return GetRowCount();
}

int CDataGridWnd::DeleteColumn(UINT col)
{
    UINT rows = GetRowCount(), cols = GetColCount();
    if (col >= cols) return int(cols);
    for (UINT r = rows; r-- > 0;) {
        delete static_cast<GridCell*>(m_cells[int(r * cols + col)]);
        m_cells.RemoveAt(int(r * cols + col));
    }
    int following = col + 1 < cols ? GetColumnWidth(col + 1) : 0;
    CGridWnd::SetColCount(cols - 1);
    if (col + 1 < cols && following != 0) CGridWnd::SetColumnWidth(col, following, 1);
    return GetColCount();
}
