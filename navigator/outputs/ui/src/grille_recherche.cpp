// The part-number list's window: settings, columns, marker pictures, the heading layout,
// the current part number and the drawing of its cells and of its highlight.
#include "cnavi/grille_recherche.h"

#include "cnavi/configur.h"
#include "cnavi/nav_utils.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/program_start.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

namespace {

constexpr UINT kSearchCentre = 1;
constexpr UINT kSearchRight = 2;
// The text of a row with a marker starts this far right of the cell's left edge.
constexpr int kMarkerWidth = 25;
constexpr int kMarkerSize = 15;

// The marker pictures and the flag value each one stands for.
struct Marker {
    UINT bitmap;
    WORD value;
};
constexpr Marker kMarkers[] = {
    {IDB_NAV_FOLDER_CLOSED, 2}, {IDB_NAV_MODE_PARTNB, 1}, {IDB_NAV_GRID_NEW, 4}, {IDB_NAV_PM3_NEW_FAMILY, 16}};

CString upper(const CString& text)
{
    CString result = text;
    result.MakeUpper();
    return result;
}

} // namespace

CGrilleRecherche::CGrilleRecherche()
    : m_crHighlight(::GetSysColor(COLOR_HIGHLIGHT)), m_crHighlightText(::GetSysColor(COLOR_HIGHLIGHTTEXT)),
      m_crButtonText(::GetSysColor(COLOR_BTNTEXT))
{
    m_highlightBrush.CreateSolidBrush(m_crHighlight);
}

CGrilleRecherche::~CGrilleRecherche()
{
    if (m_hWnd) DestroyWindow();
}

BOOL CGrilleRecherche::Create(CConfigur* settings, BOOL priceColumn, BOOL delayColumn, CWnd* parent, UINT id)
{
    const CString file = settings != nullptr ? settings->GetIniFile() : CString();
    IniGetString(file, m_strPriceOnApplication, "PARAM", "POA", "");
    CString text;
    IniGetString(file, text, "DELAY", "NEW", "");
    m_strNew = upper(text);
    IniGetString(file, text, "DELAY", "BOLD", "");
    m_strBold = upper(text);
    IniGetString(file, text, "DELAY", "BOLD_COLOR", "");
    int components[3] = {};
    for (int& component : components) {
        CString token;
        ExtractToken(text, token, ',');
        component = atoi(token) & 0xFF;
    }
    m_crBold = COLORREF(components[0] + 256 * components[1] + 65536 * components[2]);

    m_bPriceColumn = priceColumn ? TRUE : FALSE;
    m_bDelayColumn = delayColumn ? TRUE : FALSE;
    m_nColDelay = m_bPriceColumn ? 3 : 2;
    const int columns = 2 + (m_bPriceColumn ? 1 : 0) + (m_bDelayColumn ? 1 : 0);
    const float shares[] = {30, 50, 10, 10};
    if (!CGrilleConfig::Create(settings, columns, shares, parent, id, FALSE)) return FALSE;

    CStringArray titles;
    titles.Add(LoadNavigatorString(IDS_NAV_REFERENCE_TITLE));
    titles.Add(LoadNavigatorString(IDS_NAV_DESIGNATION_TITLE));
    if (m_bPriceColumn) titles.Add(LoadNavigatorString(IDS_NAV_PRICE_TITLE));
    if (m_bDelayColumn) titles.Add(LoadNavigatorString(IDS_NAV_DELAY_TITLE));
    SetColumnTitles(titles);
    loadMarkers();
    setAlignments();
    return TRUE;
}

void CGrilleRecherche::loadMarkers()
{
    m_markers.DeleteImageList();
    m_markerOfFlag.RemoveAll();
    m_markers.Create(kMarkerSize, kMarkerSize, TRUE, 4, 1);
    for (const Marker& marker : kMarkers) {
        const int index = AddNavigatorBitmap(m_markers, marker.bitmap, RGB(255, 255, 255));
        if (index >= 0) m_markerOfFlag.SetAt(marker.value, reinterpret_cast<void*>(INT_PTR(index)));
    }
}

void CGrilleRecherche::setAlignments()
{
    if (m_bPriceColumn) {
        SetColumnType(UINT(m_nColPrice + 1), 0, kSearchRight, nullptr, FALSE);
        SetColumnTitleType(UINT(m_nColPrice + 1), 0, kSearchRight, nullptr, FALSE);
    }
    if (m_bDelayColumn) {
        SetColumnType(UINT(m_nColDelay + 1), 0, kSearchCentre, nullptr, FALSE);
        SetColumnTitleType(UINT(m_nColDelay + 1), 0, kSearchCentre, nullptr, FALSE);
    }
}

void CGrilleRecherche::Clear()
{
    m_codes.RemoveAll();
    m_designations.RemoveAll();
    m_prices.RemoveAll();
    m_delays.RemoveAll();
    m_rowFlags.RemoveAll();
    if (m_hWnd) SetRowCount(1);
}

CString CGrilleRecherche::GetCurrentCode()
{
    const DWORD current = GetCurrentCell();
    const int row = current == DWORD(-1) ? 0 : int(LOWORD(current));
    if (GetFlags(row) != kPartNumberRow) return CString();
    const CString code = GetCode(row);
    // An EAN row reads "part number - EAN - ": the part number before the first " - ". A
    // part number with a hyphen of its own stays whole.
    const int cut = code.Find(" - ");
    return cut >= 0 ? code.Left(cut) : code;
}

WORD CGrilleRecherche::GetCurrentFlags()
{
    const DWORD current = GetCurrentCell();
    return current == DWORD(-1) ? 0 : GetFlags(int(LOWORD(current)));
}

void CGrilleRecherche::ShowCodeOnly()
{
    if (!m_bAllColumns || !m_hWnd) return;
    m_savedWidths.RemoveAll();
    const UINT columns = GetColCount();
    for (UINT c = 0; c < columns; ++c) m_savedWidths.Add(WORD(GetColumnWidth(c)));
    SetColumnTitle(1, LoadNavigatorString(IDS_NAV_HEADINGS_TITLE), FALSE);
    CRect client;
    GetClientRect(&client);
    for (UINT c = 2; c < columns; ++c) SetColumnWidth(c, 0, 1);
    SetColumnWidth(1, client.Width(), 1);
    EnableColumnResize(FALSE);
    m_bAllColumns = FALSE;
}

void CGrilleRecherche::ShowAllColumns()
{
    if (m_bAllColumns || !m_hWnd) return;
    for (INT_PTR c = 0; c < m_savedWidths.GetSize() && c < INT_PTR(GetColCount()); ++c)
        SetColumnWidth(UINT(c), m_savedWidths[c], 1);
    SetColumnTitle(1, LoadNavigatorString(IDS_NAV_REFERENCE_TITLE), FALSE);
    EnableColumnResize(TRUE);
    m_bAllColumns = TRUE;
}

void CGrilleRecherche::SaveColumnWidths()
{
    ShowAllColumns();
    CGrilleConfig::SaveColumnWidths();
}

int CGrilleRecherche::MarkerOfRow(int row) const
{
    const WORD flags = GetFlags(row);
    const bool isNew = !m_strNew.IsEmpty() && (flags & kNewRow);
    WORD value;
    if (flags & kHeadingRow) value = isNew ? 16 : 2;
    else if (flags & kPartNumberRow) value = isNew ? 4 : 1;
    else return -1;
    void* index = nullptr;
    return m_markerOfFlag.Lookup(value, index) ? int(reinterpret_cast<INT_PTR>(index)) : -1;
}

void CGrilleRecherche::markerFlags(const CString& delay, WORD& flags) const
{
    const CString text = upper(delay);
    if (!m_strNew.IsEmpty() && text.Find(m_strNew) >= 0) flags |= kNewRow;
    if (!m_strBold.IsEmpty() && text.Find(m_strBold) >= 0) flags |= kEmphasisedRow;
}

void CGrilleRecherche::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, DWORD flags)
{
    const int entry = int(row);
    if (row == 0 || entry > GetCount()) {
        CGrilleConfig::DrawCellText(pDC, row, col, pRect, flags);
        return;
    }
    if (col == UINT(m_nColCode + 1)) {
        m_textRect = *pRect;
        const int marker = MarkerOfRow(entry);
        if (marker >= 0) {
            // At the cell's corner, not in the text's place inside its margins.
            CRect cell;
            GetCellRect(row, col, &cell);
            if (cell.IsRectEmpty()) cell = *pRect;
            m_markers.Draw(marker, pDC->GetSafeHdc(), cell.left, cell.top, 1);
            m_textRect.left += kMarkerWidth;
        }
        const bool bold = !m_strBold.IsEmpty() && (GetFlags(entry) & kEmphasisedRow);
        pDC->SetTextColor(bold ? m_crBold : RGB(0, 0, 0));
        pDC->DrawText(m_codes[entry - 1], &m_textRect, DT_LEFT);
        return;
    }
    if (m_bPriceColumn && col == UINT(m_nColPrice + 1) && m_prices[entry - 1] == "0.00" &&
        !m_strPriceOnApplication.IsEmpty()) {
        CDataGridWnd::DrawCellText(pDC, row, col, pRect, m_strPriceOnApplication);
        return;
    }
    CGrilleConfig::DrawCellText(pDC, row, col, pRect, flags);
}

void CGrilleRecherche::DrawCurrentCellFrame(CDC* pDC, UINT row, UINT col, RECT* pCell, DWORD pos)
{
    if (col != 1) {
        // The highlight always sits in column 1; moving there redraws this cell first, and
        // that drawing does nothing.
        if (m_bMovingToColumnOne) return;
        m_bMovingToColumnOne = TRUE;
        SetCurrentCell(row, 1, FALSE);
        m_bMovingToColumnOne = FALSE;
        return;
    }
    if (row == 0 || int(row) > GetCount()) {
        CGrilleConfig::DrawCurrentCellFrame(pDC, row, col, pCell, pos);
        return;
    }
    CBrush* previousBrush = pDC->SelectObject(&m_highlightBrush);
    pDC->Rectangle(pCell);
    pDC->SelectObject(previousBrush);
    const int marker = MarkerOfRow(int(row));
    if (marker >= 0) m_markers.Draw(marker, pDC->GetSafeHdc(), pCell->left + 2, pCell->top + 2, 1);
    pDC->SetTextColor(m_crHighlightText);
    pDC->SetBkColor(m_crHighlight);
    CRect text(pCell->left + 27, pCell->top + 2, pCell->right, pCell->bottom - 2);
    CFont* previousFont = pDC->SelectObject(&m_font);
    pDC->DrawText(m_codes[int(row) - 1], &text, DT_LEFT);
    pDC->SelectObject(previousFont);
}

} // namespace cnavi
