// The result grid's layout: its columns from the settings, the delay pictures, the print
// view's header, the entry row, the selection it keeps, its keys and its picture drawing.
#include "cnavi/grille_resultat.h"

#include "cnavi/configur.h"
#include "cnavi/dib.h"
#include "cnavi/list_result.h"
#include "cnavi/nav_utils.h"
#include "cnavi/program_start.h"
#include "cnavi/read_only_file.h"
#include "cnavi/output_windows.h"
#include "navres_resultgrid_ids.h"

namespace cnavi {

namespace {

// DrawText alignments of the cells.
constexpr UINT kLeft = 0;
constexpr UINT kCentre = 1;
constexpr UINT kRight = 2;
// The entry row's height and the band a delay picture is centred in.
constexpr int kEntryRowHeight = 20;
constexpr int kPictureBand = 20;

} // namespace

BEGIN_MESSAGE_MAP(CGrilleResultat, CGrilleConfig)
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CGrilleResultat::CGrilleResultat() = default;

CGrilleResultat::~CGrilleResultat()
{
    if (m_hWnd) DestroyWindow();
    freeDelayPictures();
}

CListResult* CGrilleResultat::results() const
{
    return m_pSettings != nullptr ? m_pSettings->GetListResult() : nullptr;
}

int CGrilleResultat::resultCount() const
{
    CListResult* list = results();
    return list != nullptr ? list->GetCount() : 0;
}

void CGrilleResultat::layoutColumns(CStringArray& titles, std::vector<float>& shares) const
{
    auto add = [&](UINT title, float share) {
        titles.Add(title != 0 ? LoadNavigatorString(title) : CString());
        shares.push_back(share);
    };
    if (m_bDelayPictureColumn) add(0, 10);
    add(IDS_NAV_QUANTITY_TITLE, 10);
    add(m_bEan ? IDS_NAV_EAN_TITLE : IDS_NAV_REFERENCE_COLUMN, 20);
    add(IDS_NAV_DESIGNATION_TITLE, 30);
    if (m_bUserReferences) add(IDS_NAV_USER_REFERENCE_TITLE, 20);
    if (m_bPrices) {
        add(IDS_NAV_PRICE_TITLE, 10);
        add(IDS_NAV_TOTAL_TITLE, 10);
    }
    if (m_bDelayTextColumn) add(IDS_NAV_DELAY_TITLE, 5);
    float sum = 0;
    for (float share : shares) sum += share;
    if (sum < 100) shares.back() += 100 - sum;
}

BOOL CGrilleResultat::Create(CConfigur* settings, CWnd* parent, UINT id, BOOL userReferences, BOOL delays)
{
    m_pSettings = settings;
    m_strIniFile = settings != nullptr ? settings->GetIniFile() : CString();
    IniGetString(m_strIniFile, m_strPriceOnApplication, "PARAM", "POA", "");
    m_bDelayTextColumn = FALSE;
    m_bDelayPictureColumn = FALSE;
    if (delays) {
        CString value;
        IniGetString(m_strIniFile, value, "DELAY", "VALUE", "");
        (value.IsEmpty() ? m_bDelayTextColumn : m_bDelayPictureColumn) = TRUE;
    }
    m_bUserReferences = userReferences ? TRUE : FALSE;
    m_pBrandCodes = settings != nullptr ? &settings->GetBrandCodes() : nullptr;
    m_bPrices = settings != nullptr && settings->IsQuotation() ? TRUE : FALSE;

    short column = 1;
    if (m_bDelayPictureColumn) m_nColPicture = column++;
    m_nColQuantity = column++;
    m_nColReference = column++;
    m_nColDesignation = column++;
    if (m_bUserReferences) m_nColUserReference = column++;
    if (m_bPrices) {
        m_nColUnitPrice = column;
        column += 2;
    }
    if (m_bDelayTextColumn) m_nColDelayText = column++;

    CStringArray titles;
    std::vector<float> shares;
    layoutColumns(titles, shares);
    if (!CGrilleConfig::Create(settings, int(titles.GetSize()), shares.data(), parent, id, TRUE)) return FALSE;
    SetColumnTitles(titles);
    SetGridStyle(2, TRUE);
    for (int c = 1; c <= int(titles.GetSize()); ++c) SetColumnTitleType(UINT(c), 0, kCentre, nullptr, FALSE);
    AdjustColumnWidths(-1, -1);

    loadDelayPictures();
    configurePrintView();
    return TRUE;
}

void CGrilleResultat::freeDelayPictures()
{
    for (POSITION pos = m_pictures.GetStartPosition(); pos != nullptr;) {
        CString code;
        void* picture = nullptr;
        m_pictures.GetNextAssoc(pos, code, picture);
        delete static_cast<CDib*>(picture);
    }
    m_pictures.RemoveAll();
    m_nDelayPictures = 0;
}

void CGrilleResultat::loadDelayPictures()
{
    freeDelayPictures();
    CString list;
    IniGetString(m_strIniFile, list, "DELAY", "VALUE", "");
    CString code;
    TokenCursor cursor(list);
    while (!cursor.AtEnd()) {
        const int moved = cursor.Next(code, ',');
        if (moved == 0 && code.IsEmpty()) {
            if (!cursor.RestHolds(',')) break;
            continue;
        }
        CString file;
        IniGetString(m_strIniFile, file, "DELAY", code, "");
        void* known = nullptr;
        if (file.IsEmpty() || m_pictures.Lookup(code, known)) continue;
        ReadOnlyFile input(file);
        if (!input.IsOpen()) continue;
        auto* picture = new CDib;
        if (picture->Read(input.Handle()) == nullptr) {
            delete picture;
            continue;
        }
        m_pictures.SetAt(code, picture);
    }
    m_nDelayPictures = int(m_pictures.GetCount());
}

void CGrilleResultat::configurePrintView()
{
    CObArray elements;
    auto element = [&](int kind, int band) {
        auto* e = new CElementImpression(kind);
        e->m_nBand = band;
        elements.Add(e);
        return e;
    };
    element(CElementImpression::kBlank, 4)->m_nSize = 120;
    CElementImpression* page = element(CElementImpression::kPageCount, 1);
    page->m_strText = LoadNavigatorString(IDS_NAV_RESULT_PAGE_TEXT);
    page->m_nAlignment = 6;
    page->m_nSize = 8;
    page->m_nWeight = 700;
    page->m_bUnderline = FALSE;
    element(CElementImpression::kRule, 3)->m_nValue = 100;
    element(CElementImpression::kBlank, 4)->m_nSize = 80;
    CElementImpression* titles = element(CElementImpression::kTitleRow, 16);
    titles->m_nAlignment = 5;
    titles->m_nWeight = 700;
    titles->m_crFill = 0xE6E6E6;
    titles->m_bTransparent = TRUE;
    m_printView.SetElements(elements);

    CWordArray formats;
    formats.Add(kLeft);  // the row-number column
    for (int c = 1; c < int(GetColCount()); ++c) {
        const bool right = c == m_nColQuantity || (m_bPrices && (c == m_nColUnitPrice || c == m_nColUnitPrice + 1));
        formats.Add(WORD(right ? kRight : kLeft));
    }
    m_printView.SetFormatsColonnes(formats);
    m_printView.SetSource(this);
}

void CGrilleResultat::SetShowEan(BOOL ean)
{
    m_bEan = ean ? TRUE : FALSE;
    CString title = LoadNavigatorString(IDS_NAV_EAN_TITLE);
    if (m_bEan) title += " EAN";
    if (m_hWnd) SetColumnTitle(UINT(m_nColReference), title, TRUE);
}

BOOL CGrilleResultat::IsUpToDate(BOOL expanded)
{
    return int(GetRowCount()) >= resultCount() + 2 && (expanded ? TRUE : FALSE) == m_bExpanded;
}

void CGrilleResultat::AddEntryRow()
{
    const UINT row = GetRowCount();
    InsertRow(row, FALSE);
    SetCellType(row, UINT(m_nColQuantity), 2, kRight, nullptr, FALSE);
    SetCellType(row, UINT(m_nColReference), 1, kLeft, nullptr, FALSE);
    SetCellType(row, UINT(m_nColDesignation), 0, kLeft, nullptr, FALSE);
    if (m_bUserReferences) SetCellType(row, UINT(m_nColUserReference), 0, kLeft, nullptr, FALSE);
    if (m_bPrices) {
        SetCellType(row, UINT(m_nColUnitPrice), 0, kRight, nullptr, FALSE);
        SetCellType(row, UINT(m_nColUnitPrice + 1), 0, kRight, nullptr, FALSE);
    }
    if (m_bDelayTextColumn) SetCellType(row, UINT(m_nColDelayText), 0, kCentre, nullptr, FALSE);
    if (m_bDelayPictureColumn) SetCellType(row, UINT(m_nColPicture), 0, kCentre, nullptr, FALSE);
    SetRowHeight(row, kEntryRowHeight);
}

void CGrilleResultat::SetRefCellsReadOnly(int row)
{
    SetCellType(UINT(row), UINT(m_nColQuantity), 0, kRight, nullptr, FALSE);
    SetCellType(UINT(row), UINT(m_nColReference), 0, kLeft, nullptr, FALSE);
}

void CGrilleResultat::OnSelectionChanged(CWordArray& rows)
{
    CGrilleConfig::OnSelectionChanged(rows);
    m_selectedRows.Copy(rows);
}

void CGrilleResultat::OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex)
{
    // The cells keep their own kinds (the entry row is typed in): the data grid's answer,
    // not the read-only kind of the navigator's other grids.
    CDataGridWnd::OnSelChange(row, col, pFlags, pCount, pIndex);
    m_selectedRows.RemoveAll();
    m_selectedRows.Add(WORD(row));
}

void CGrilleResultat::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, DWORD flags)
{
    if (m_nDelayPictures > 0 && m_bDelayPictureColumn && col == UINT(m_nColPicture) && row >= 1 &&
        int(row) <= resultCount()) {
        CString code;
        void* found = nullptr;
        if (results()->GetAt(int(row) - 1)->GetFirstRefInfo(code) && m_pictures.Lookup(code, found)) {
            const CDib& picture = *static_cast<CDib*>(found);
            const CSize size = picture.GetSize();
            // Placed in the whole cell, not in the text's place inside its margins.
            CRect cell;
            GetCellRect(row, col, &cell);
            if (cell.IsRectEmpty()) cell = *pRect;
            const int width = cell.Width();
            const int x = size.cx > width ? cell.left : cell.left + (width - size.cx) / 2;
            const int y = size.cy > kPictureBand ? cell.top : cell.top + (kPictureBand - size.cy) / 2;
            picture.Paint(pDC, FALSE, x, y, 0, 0);
        }
        return;
    }
    CGrilleConfig::DrawCellText(pDC, row, col, pRect, flags);
}

void CGrilleResultat::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool control = ::GetKeyState(VK_CONTROL) < 0;
    switch (nChar) {
    case VK_DELETE:
        DeleteRows();
        return;
    case VK_RETURN:
        EditCurrentResult();
        return;
    case 'N':
        return;
    case 'C':
    case 'X':
    case 'V':
        // Only with Ctrl: a typed letter never copies, cuts or pastes.
        if (!control) break;
        if (nChar == 'C') Copy();
        else if (nChar == 'X') Cut();
        else Paste();
        return;
    case 'A':
        if (!control) break;
        {
            CWordArray rows;
            for (int r = 1; r <= resultCount(); ++r) rows.Add(WORD(r));
            SetSelectedRows(rows, TRUE);
        }
        return;
    case 'O':
    case 'S':
        if (!control) break;
        if (CWnd* frame = GetParentFrame() != nullptr ? GetParentFrame() : GetParent())
            frame->PostMessage(WM_COMMAND, nChar == 'O' ? 0x7FFF : 0x8000, 0);
        return;
    default:
        break;
    }
    CGrilleConfig::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGrilleResultat::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Enter is the key-down's double click; the grid's own Enter handling stays out.
    if (nChar == VK_RETURN) return;
    CGrilleConfig::OnChar(nChar, nRepCnt, nFlags);
}

void CGrilleResultat::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CGrilleConfig::OnLButtonDblClk(nFlags, point);
    EditCurrentResult();
}

void CGrilleResultat::EditCurrentResult()
{
    if (m_pHost != nullptr) m_pHost->ModifyResult();
}

void CGrilleResultat::warn(UINT message)
{
    ::MessageBox(GetSafeHwnd(), LoadNavigatorString(message), LoadNavigatorString(IDS_NAV_CAPTION),
                 MB_OK | MB_ICONEXCLAMATION);
}

} // namespace cnavi
