// The grid engine's state, shape and geometry: sizes of rows and columns, hidden rows and
// columns, visible ordinals, cell rectangles, hit zones, and the default editor's
// interface.
#include "widgetry/grid_view.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "widgetry/library_string.h"

IMPLEMENT_DYNCREATE(CGridView, CView)

BEGIN_MESSAGE_MAP(CGridView, CView)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_EN_CHANGE(GRID_DEFAULT_EDITOR_ID, OnEditorChange)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateEditClear)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

CGridHitInfo::CGridHitInfo() : m_nZone(0), m_nRow(0), m_nCol(0), m_rect{0, 0, 0, 0} {}
CGridHitInfo::CGridHitInfo(UINT zone, WORD row, WORD col, const RECT& rect) { Set(zone, row, col, rect); }
void CGridHitInfo::Set(UINT zone, WORD row, WORD col, const RECT& rect)
{
    m_nZone = zone;
    m_nRow = row;
    m_nCol = col;
    m_rect = rect;
}

namespace {
WORD storedWord(const CMapWordToPtr& map, WORD key, bool& found)
{
    void* v = nullptr;
    found = map.Lookup(key, v);
    return WORD(reinterpret_cast<uintptr_t>(v));
}
UINT hiddenState(const CMapWordToPtr& map, UINT key)
{
    bool found;
    WORD v = storedWord(map, WORD(key), found);
    return found ? v : 0;
}
// The first prime above the 4,096 hash values of 16-bit keys.
constexpr UINT kRowMapBuckets = 4099;
int absoluteWidth(int v) { return v == INT_MIN ? INT_MAX : std::abs(v); }
void* asPointer(UINT v) { return reinterpret_cast<void*>(uintptr_t(v)); }
} // namespace

CGridView::CGridView()
    : m_bPaintGridLines(TRUE), m_bPaintLetters(FALSE), m_bPaintNumbers(FALSE), m_nPaintFixedCols(0),
      m_nPaintFixedRows(0), m_crPaintText(0), m_crPaintCell(0), m_crPaintTitle(0), m_lfWorking{}, m_nCursorZone(0),
      m_hSavedClassCursor(NULL), m_nStyle(0), m_bInitialised(FALSE), m_bResize(TRUE), m_bColumnResize(TRUE),
      m_bRowResize(TRUE), m_bRowDrag(FALSE), m_bColDrag(FALSE), m_nDragLastX(0), m_nDragLastY(0), m_nDragStartX(0),
      m_nDragStartY(0), m_rcRightOfTitles(0, 0, 0, 0), m_rcBelowTitles(0, 0, 0, 0), m_rcBody(0, 0, 0, 0),
      m_nDefRowHeight(0), m_nDefColWidth(0), m_nSetRowHeight(0), m_nSetColWidth(0), m_bCurrentEnabled(TRUE),
      m_bOwnFrame(FALSE), m_bInLayout(FALSE), m_nTopRow(0), m_nLastVisibleRow(0), m_bLastRowCut(FALSE),
      m_nRowsOnLastPage(0), m_bVertBar(FALSE), m_nVertPos(0), m_nLastTopRow(0), m_nLeftCol(0), m_nLastVisibleCol(0),
      m_nColsOnLastPage(0), m_bLastColCut(FALSE), m_bHorzBar(FALSE), m_nHorzPos(0), m_nLastLeftCol(0),
      m_bUpdateAfterScroll(TRUE), m_nSavedVertPos(0), m_nMarginX(1), m_nMarginY(1), m_bPrintCellTexts(TRUE),
      m_nEditedCell(0), m_crGridLines(0x808080), m_crText(0), m_crCell(::GetSysColor(COLOR_WINDOW)),
      m_crOutside(0xFFFFFF), m_crCell2(0xFFFFFF), m_crTitle(::GetSysColor(COLOR_BTNFACE)), m_crColour4(0xFFFFFF),
      m_nPointSize(10), m_lfRequested{}, m_nSign(1), m_bGridLines(TRUE), m_bColumnLetters(FALSE),
      m_bRowNumbers(FALSE), m_nFixedCols(0), m_nFixedRows(0), m_bThumbTrack(FALSE), m_bInCellEditing(FALSE),
      m_pCellEditor(nullptr), m_pEditorFont(nullptr), m_nCurrentCell(DWORD(-1)), m_nColCount(0), m_nRowCount(0),
      m_nFirstScrollCol(0), m_nFirstScrollRow(0), m_nMapMode(MM_TEXT), m_rcGrid(0, 0, 0, 0)
{
    m_lfRequested.lfHeight = 10;
    lstrcpy(m_lfRequested.lfFaceName, "system");
    widgetry::LoadLibraryString(m_strAlphabet, 32001);
    widgetry::LoadLibraryString(m_strSample, 32009);
    // Letters need an alphabet; without the resource the plain one serves.
    if (m_strAlphabet.IsEmpty()) m_strAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // A 16-bit key hashes to one of 4,096 values (16 neighbouring rows share one): with a
    // bucket for each, a grid of thousands of rows finds a row's height or hidden state in a
    // short chain instead of walking a seventeenth of all rows. Allocated at the first entry.
    m_rowHeights.InitHashTable(kRowMapBuckets, FALSE);
    m_hiddenRows.InitHashTable(kRowMapBuckets, FALSE);
}

CGridView::~CGridView()
{
    m_font.DeleteObject();
    m_gridPen.DeleteObject();
    m_cellBrush.DeleteObject();
    m_cellBrush2.DeleteObject();
    m_titleBrush.DeleteObject();
    m_brush4.DeleteObject();
    delete m_pCellEditor;
    delete m_pEditorFont;
}

// Virtual operations the engine answers itself.
void CGridView::SetCellStyle(UINT row, UINT col, UINT style)
{
    m_cellStyles.SetAt(reinterpret_cast<void*>(uintptr_t(GridPos(row, col))), asPointer(WORD(style)));
}
WORD CGridView::GetCellStyle(UINT row, UINT col)
{
    void* v = nullptr;
    if (!m_cellStyles.Lookup(reinterpret_cast<void*>(uintptr_t(GridPos(row, col))), v)) return 0;
    return WORD(reinterpret_cast<uintptr_t>(v));
}
void CGridView::CreateCellEditor()
{
    auto* editor = new CGridTextEditor;
    m_pCellEditor = editor;
    editor->Create(this, GRID_DEFAULT_EDITOR_ID);
    editor->SetModify(FALSE);
}
void CGridView::OnColumnWidthChanging(UINT, int*) {}
void CGridView::OnRowHeightChanging(UINT, int*) {}
void CGridView::OnCurrentCellChanged(UINT, UINT) {}
void CGridView::OnSelectionChanged(CWordArray&) {}
void CGridView::GetCellText(UINT, UINT, CString&) {}
void CGridView::GetTitleText(UINT row, UINT col, CString& rText) { GetCellText(row, col, rText); }
void CGridView::OnCellTextChanged(UINT, UINT, CString) {}

// Sizes.
int CGridView::GetColumnWidth(UINT col)
{
    if (hiddenState(m_hiddenCols, col)) return 0;
    bool found;
    WORD w = storedWord(m_colWidths, WORD(col), found);
    return found ? w : m_nDefColWidth;
}
int CGridView::GetRowHeight(UINT row)
{
    if (hiddenState(m_hiddenRows, row)) return 0;
    bool found;
    WORD h = storedWord(m_rowHeights, WORD(row), found);
    return found ? h * m_nSign : std::abs(m_nDefRowHeight) * m_nSign;
}

// Visible ordinals: the title rows, then the rows from the top row on.
UINT CGridView::RowFromOrdinal(UINT n) { return n < m_nFixedRows ? n : n + (m_nTopRow - m_nFixedRows); }
UINT CGridView::ColumnFromOrdinal(UINT n) { return n < m_nFixedCols ? n : n + (m_nLeftCol - m_nFixedCols); }
DWORD CGridView::CellFromOrdinals(UINT rowOrdinal, UINT colOrdinal)
{
    return GridPos(RowFromOrdinal(rowOrdinal), ColumnFromOrdinal(colOrdinal));
}
BOOL CGridView::IsRowVisible(UINT row)
{
    return row < m_nFixedRows || (row >= m_nTopRow && row <= m_nLastVisibleRow);
}
BOOL CGridView::IsColumnVisible(UINT col)
{
    return col < m_nFixedCols || (col >= m_nLeftCol && col <= m_nLastVisibleCol);
}

bool CGridView::IsJoinedLeft(UINT row, UINT col) { return col > 0 && (GetCellStyle(row, col - 1) & 3) != 0; }

namespace {

// The top and bottom of `row` in `r`, walking the rows in their display order from `top`;
// false when the row is not among the first `count` shown.
bool rowSpan(CGridView& view, UINT row, UINT count, int top, CRect& r)
{
    for (UINT n = 0;; ++n) {
        UINT shown = view.RowFromOrdinal(n);
        if (shown >= count) return false;
        int h = view.GetRowHeight(shown);
        if (shown == row) {
            r.top = top;
            r.bottom = top + h;
            return true;
        }
        top += h;
    }
}

} // namespace

CRect CGridView::GetCellRect(DWORD pos, CDC* pDC)
{
    UINT row = GridRow(pos), col = GridCol(pos);
    CRect r(m_rcGrid.left, m_rcGrid.top, m_rcGrid.left, m_rcGrid.top);
    if (!IsRowVisible(row) || !IsColumnVisible(col) || row >= m_nRowCount || col >= m_nColCount) return r;
    int x = m_rcGrid.left;
    for (UINT n = 0;; ++n) {
        UINT c = ColumnFromOrdinal(n);
        if (c >= m_nColCount) return CRect(r.left, r.top, r.left, r.top);
        int w = GetColumnWidth(c);
        if (c == col) {
            r.left = x;
            r.right = x + w;
            break;
        }
        x += w;
    }
    for (UINT c = col; (GetCellStyle(row, c) & 3) && c + 1 < m_nColCount; ++c) r.right += GetColumnWidth(c + 1);
    if (!rowSpan(*this, row, m_nRowCount, m_rcGrid.top, r)) return CRect(r.left, m_rcGrid.top, r.left, m_rcGrid.top);
    if (pDC && pDC->m_hAttribDC) ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

CRect CGridView::GetRowRect(UINT row, CDC* pDC)
{
    if (!IsRowVisible(row) || row >= m_nRowCount) return CRect(0, 0, 0, 0);
    CRect r(m_rcGrid.left, 0, m_rcGrid.left, 0);
    for (UINT n = 0;; ++n) {
        UINT c = ColumnFromOrdinal(n);
        if (c >= m_nColCount) break;
        r.right += GetColumnWidth(c);
    }
    if (!rowSpan(*this, row, m_nRowCount, m_rcGrid.top, r)) return CRect(0, 0, 0, 0);
    if (pDC && pDC->m_hAttribDC) ::LPtoDP(pDC->m_hAttribDC, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

CRect CGridView::GetCellTextRect(DWORD pos, CDC* pDC)
{
    CRect r = GetCellRect(pos, pDC);
    if (r.IsRectEmpty()) return r;
    HDC attrib = pDC ? pDC->m_hAttribDC : NULL;
    if (attrib) ::DPtoLP(attrib, reinterpret_cast<LPPOINT>(&r), 2);
    r.left += 2 * m_nMarginX;
    r.top += 2 * m_nMarginY;
    r.right -= m_nMarginX;
    r.bottom -= m_nMarginY;
    if (attrib) ::LPtoDP(attrib, reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

DWORD CGridView::CellFromPoint(CPoint point, RECT* pCell, CDC* pDC)
{
    for (UINT row = 0; row <= m_nLastVisibleRow && row < m_nRowCount; ++row) {
        if (!IsRowVisible(row)) continue;
        for (UINT col = 0; col <= m_nLastVisibleCol && col < m_nColCount; ++col) {
            if (!IsColumnVisible(col)) continue;
            CRect r = GetCellRect(GridPos(row, col), pDC);
            if (r.PtInRect(point)) {
                if (pCell) *pCell = r;
                return GridPos(row, col);
            }
        }
    }
    return DWORD(-1);
}

void CGridView::HitTest(CPoint point, CGridHitInfo& info)
{
    CRect rc(0, 0, 0, 0);
    DWORD cell = CellFromPoint(point, &rc, nullptr);
    UINT row = GridRow(cell), col = GridCol(cell);
    UINT zone = 0;
    if (cell != DWORD(-1) && row < m_nRowCount && col < m_nColCount) {
        bool titlesSelect = (m_nStyle & 3) != 0;
        bool titleRow = row < m_nFixedRows, titleCol = col < m_nFixedCols;
        if (!titleRow && !titleCol) zone = GRID_ZONE_BODY;
        if (m_rcGrid.Height() <= m_rcBelowTitles.Height() || titleRow) {
            if (rc.right - point.x < 7 && m_bResize && m_bColumnResize && !GetColumnLock(col))
                zone = GRID_ZONE_COLUMN_BORDER;
            else zone = titlesSelect ? GRID_ZONE_COLUMN_TITLE : GRID_ZONE_BODY;
        }
        int titleWidth = 0;
        for (UINT c = 0; c < m_nFixedCols; ++c) titleWidth += GetColumnWidth(c);
        if (zone != GRID_ZONE_COLUMN_BORDER && (titleWidth == 0 || titleCol)) {
            if (rc.bottom - point.y < 7 && m_bResize && m_bRowResize) zone = GRID_ZONE_ROW_BORDER;
            else zone = titlesSelect ? GRID_ZONE_ROW_TITLE : GRID_ZONE_BODY;
        }
        if (titleRow && titleCol && zone != GRID_ZONE_COLUMN_BORDER && zone != GRID_ZONE_ROW_BORDER)
            zone = titlesSelect ? GRID_ZONE_CORNER : GRID_ZONE_BODY;
    }
    info.Set(zone, WORD(row), WORD(col), rc);
}

namespace {

// The nearest shown line (row or column) from `index` in the direction asked, for lines of
// `count` of which the first `fixed` are titles; `hidden` tells whether a line is hidden.
// Forward, a run of hidden lines to the end falls back on the last shown one; backward, a
// run of hidden lines down to the titles goes forward again.
template <class Hidden>
UINT nextShownLine(UINT index, BOOL bForward, UINT count, UINT fixed, Hidden hidden)
{
    if (count == 0) return index;
    const UINT last = count - 1u;
    if (index > last) index = last;
    if (bForward) {
        while (hidden(index) && index < last) ++index;
        if (index <= fixed) return index;
        while (hidden(index) && index > fixed) --index;
        return index;
    }
    while (hidden(index) && index > fixed) --index;
    if (index != last)
        while (hidden(index) && index < last) ++index;
    return index;
}

} // namespace

UINT CGridView::NextVisibleColumn(UINT col, BOOL bForward)
{
    return nextShownLine(col, bForward, m_nColCount, m_nFixedCols, [this](UINT c) { return GetColumnWidth(c) == 0; });
}

UINT CGridView::NextVisibleRow(UINT row, BOOL bForward)
{
    return nextShownLine(row, bForward, m_nRowCount, m_nFixedRows, [this](UINT r) { return GetRowHeight(r) == 0; });
}

// Shape.
void CGridView::SetColumnCount(UINT n)
{
    n = WORD(n);
    if (n == m_nColCount) return;
    if (n < m_nColCount)
        for (UINT c = n; c < m_nColCount; ++c) m_hiddenCols.RemoveKey(WORD(c));
    m_nColCount = WORD(n);
    if (m_colMinWidths.GetSize() > int(n)) m_colMinWidths.SetSize(int(n));
    if (m_colLocks.GetSize() > int(n)) m_colLocks.SetSize(int(n));
    if (m_colShares.GetSize() > int(n)) m_colShares.SetSize(int(n));
    RecalcWidthsAndLayout();
    if (n > 0 && m_nCurrentCell != DWORD(-1) && CurrentCol() >= n) SetCurrentCell(CurrentRow(), n - 1, 0, 0, 0);
}

void CGridView::SetRowCount(UINT n)
{
    n = WORD(n);
    if (n == m_nRowCount) return;
    if (n < m_nRowCount)
        for (UINT r = n; r < m_nRowCount; ++r) m_hiddenRows.RemoveKey(WORD(r));
    m_nRowCount = WORD(n);
    RecalcWidthsAndLayout();
    if (n > 0 && m_nCurrentCell != DWORD(-1) && CurrentRow() >= n) SetCurrentCell(n - 1, CurrentCol(), 0, 0, 0);
}

void CGridView::SetFixedColumns(UINT n)
{
    m_nFixedCols = WORD(n);
    SetFirstScrollColumn(n);
}
void CGridView::SetFixedRows(UINT n)
{
    m_nFixedRows = WORD(n);
    SetFirstScrollRow(n);
}
void CGridView::SetFirstScrollColumn(UINT n)
{
    if (WORD(n) == m_nFirstScrollCol) return;
    m_nFirstScrollCol = WORD(n);
    RecalcLayout(TRUE);
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
    if (m_hWnd) Invalidate(TRUE);
}
void CGridView::SetFirstScrollRow(UINT n)
{
    if (WORD(n) == m_nFirstScrollRow) return;
    m_nFirstScrollRow = WORD(n);
    RecalcLayout(TRUE);
    if (m_bInCellEditing) UpdateCellEditor(TRUE);
    if (m_hWnd) Invalidate(TRUE);
}

void CGridView::SetColumnWidth(UINT col, int width, BOOL bRelayout)
{
    int stored = absoluteWidth(width);
    bool found;
    WORD old = storedWord(m_colWidths, WORD(col), found);
    if (found && old == WORD(stored)) return;
    OnColumnWidthChanging(col, &width);
    m_colWidths.SetAt(WORD(col), asPointer(UINT(stored)));
    UINT state = hiddenState(m_hiddenCols, col);
    if (width != 0) {
        if (state == 2) m_hiddenCols.RemoveKey(WORD(col));
    } else if (state == 0) {
        m_hiddenCols.SetAt(WORD(col), asPointer(2));
        if (m_nCurrentCell != DWORD(-1) && col == CurrentCol())
            SetCurrentCell(CurrentRow(), NextVisibleColumn(col, TRUE), 0, 0, 0);
    }
    if (col < m_nFixedCols && m_hWnd) {
        CGridDC dc(this);
        RecalcDefaultSizes(&dc, FALSE);
    }
    if (bRelayout) RecalcLayout(TRUE);
    if (m_bInCellEditing && m_nCurrentCell != DWORD(-1) && col == CurrentCol()) UpdateCellEditor(TRUE);
}

void CGridView::SetRowHeight(UINT row, int height, BOOL bRelayout)
{
    int stored = absoluteWidth(height);
    bool found;
    WORD old = storedWord(m_rowHeights, WORD(row), found);
    if (found && old == WORD(stored * m_nSign)) return;
    OnRowHeightChanging(row, &height);
    m_rowHeights.SetAt(WORD(row), asPointer(UINT(stored * m_nSign)));
    UINT state = hiddenState(m_hiddenRows, row);
    if (height != 0) {
        if (state == 2) m_hiddenRows.RemoveKey(WORD(row));
    } else if (state == 0) {
        m_hiddenRows.SetAt(WORD(row), asPointer(2));
        if (m_nCurrentCell != DWORD(-1) && row == CurrentRow())
            SetCurrentCell(NextVisibleRow(row, TRUE), CurrentCol(), 0, 0, 0);
    }
    if (row < m_nFixedRows && m_hWnd) {
        CGridDC dc(this);
        RecalcDefaultSizes(&dc, FALSE);
    }
    if (bRelayout) RecalcWidthsAndLayout();
    if (m_bInCellEditing && m_nCurrentCell != DWORD(-1) && row == CurrentRow()) UpdateCellEditor(TRUE);
}

void CGridView::ShowColumn(UINT col, BOOL bShow, BOOL bRedraw)
{
    UINT state = hiddenState(m_hiddenCols, col);
    if (!bShow) {
        if (state == 1) return;
        m_hiddenCols.SetAt(WORD(col), asPointer(1));
        if (state == 0) {
            if (m_nCurrentCell != DWORD(-1) && col == CurrentCol())
                SetCurrentCell(CurrentRow(), NextVisibleColumn(col, TRUE), 0, 0, 0);
            RecalcWidthsAndLayout();
            if (bRedraw && m_hWnd) Invalidate(TRUE);
        }
        return;
    }
    if (state != 1) return;
    bool found;
    WORD width = storedWord(m_colWidths, WORD(col), found);
    if (found && width == 0) {
        m_hiddenCols.SetAt(WORD(col), asPointer(2));
        return;
    }
    m_hiddenCols.RemoveKey(WORD(col));
    AdjustColumnWidths(-1);
    if (bRedraw && m_hWnd) Invalidate(TRUE);
}

void CGridView::ShowRow(UINT row, BOOL bShow, BOOL bRedraw)
{
    UINT state = hiddenState(m_hiddenRows, row);
    if (!bShow) {
        if (state == 1) return;
        m_hiddenRows.SetAt(WORD(row), asPointer(1));
        if (state == 0) {
            if (m_nCurrentCell != DWORD(-1) && row == CurrentRow())
                SetCurrentCell(NextVisibleRow(row, TRUE), CurrentCol(), 0, 0, 0);
            RecalcWidthsAndLayout();
            if (bRedraw && m_hWnd) Invalidate(TRUE);
        }
        return;
    }
    if (state != 1) return;
    bool found;
    WORD height = storedWord(m_rowHeights, WORD(row), found);
    if (found && height == 0) {
        m_hiddenRows.SetAt(WORD(row), asPointer(2));
        return;
    }
    m_hiddenRows.RemoveKey(WORD(row));
    RecalcWidthsAndLayout();
    if (bRedraw && m_hWnd) Invalidate(TRUE);
}

UINT CGridView::GetRowHiddenState(UINT row) { return hiddenState(m_hiddenRows, row); }
UINT CGridView::GetColumnHiddenState(UINT col) { return hiddenState(m_hiddenCols, col); }

void CGridView::SetColumnMinWidth(UINT col, int width)
{
    if (m_colMinWidths.GetSize() <= int(WORD(col))) m_colMinWidths.SetSize(WORD(col) + 1);
    m_colMinWidths[WORD(col)] = WORD(absoluteWidth(width));
}
int CGridView::GetColumnMinWidth(UINT col) { return int(col) < m_colMinWidths.GetSize() ? m_colMinWidths[col] : 0; }
void CGridView::SetColumnLock(UINT col, int flag)
{
    if (m_colLocks.GetSize() <= int(WORD(col))) m_colLocks.SetSize(WORD(col) + 1);
    m_colLocks[WORD(col)] = WORD(flag);
}
int CGridView::GetColumnLock(UINT col) { return int(col) < m_colLocks.GetSize() ? m_colLocks[col] : 0; }
void CGridView::SetColumnShare(UINT col, float percent)
{
    if (m_colShares.GetSize() <= int(WORD(col))) m_colShares.SetSize(WORD(col) + 1);
    // A share is a float kept in the pointer slot, capped at 100.
    if (!(percent <= 100.0f)) percent = percent > 100.0f ? 100.0f : 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &percent, sizeof bits);
    m_colShares[WORD(col)] = reinterpret_cast<void*>(uintptr_t(bits));
}
float CGridView::GetColumnShare(UINT col)
{
    if (int(col) >= m_colShares.GetSize()) return 0.0f;
    uint32_t bits = uint32_t(reinterpret_cast<uintptr_t>(m_colShares[col]));
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

void CGridView::OnInitialUpdate()
{
    if (m_bInitialised) return;
    CView::OnInitialUpdate();
    CreateCellEditor();
    {
        CGridDC dc(this);
        ApplyFont(&dc, &m_lfRequested, m_nPointSize);
    }
    m_hSavedClassCursor = ::LoadCursor(NULL, IDC_ARROW);
    m_bInitialised = TRUE;
    SetCurrentCell(m_nFirstScrollRow, m_nFirstScrollCol, 0, 1, 1);
    OnSelectionChanged(m_selectedRows);
}

void CGridView::OnDestroy()
{
    if (m_pCellEditor) {
        delete m_pEditorFont;
        m_pEditorFont = nullptr;
    }
    CView::OnDestroy();
}
