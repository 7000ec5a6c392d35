// The nomenclature grid of the drawing viewer and the panel of the one drawing's description.
#include "cnavi/drawing_viewer.h"
#include "cnavi/program_start.h"

#include <navres_ids.h>
#include <navres_viewer_ids.h>
#include <widgetry/grid_editors.h>

namespace cnavi {
namespace {

constexpr DWORD kGridStyle = 0x50810000;  // visible child with a border
constexpr UINT kTitleBands = 7;
constexpr UINT kReferenceTitle = 510;
constexpr UINT kPrintHeading = 1108;
const UINT kCellChangeMessage = ::RegisterWindowMessage("CellChange");

CElementImpression* NewElement(int kind, int value, int band)
{
    auto* element = new CElementImpression(kind);
    element->m_nValue = value;
    element->m_nBand = band;
    return element;
}

} // namespace

CNomenclatureGrid::CNomenclatureGrid()
{
    CElementImpression* element = NewElement(CElementImpression::kBlank, 0, 1);
    element->m_nSize = 120;
    m_elements.Add(element);
    element = NewElement(CElementImpression::kPageCount, 0, 2);
    element->m_strText = LoadNavigatorString(kPrintHeading);
    element->m_nAlignment = 6;
    element->m_nWeight = 700;
    element->m_nSize = 8;
    m_elements.Add(element);
    m_elements.Add(NewElement(CElementImpression::kRule, 100, 3));
    element = NewElement(CElementImpression::kBlank, 0, 4);
    element->m_nSize = 80;
    m_elements.Add(element);
    element = NewElement(CElementImpression::kText, 0, 5);
    element->m_nAlignment = 5;
    element->m_nWeight = 400;
    element->m_nSize = 10;
    m_elements.Add(element);
    element = NewElement(CElementImpression::kBlank, 0, 6);
    element->m_nSize = 60;
    m_elements.Add(element);
    element = NewElement(CElementImpression::kTitleRow, -1, kTitleBands);
    element->m_nAlignment = 5;
    element->m_nWeight = 700;
    element->m_crFill = 0xE6E6E6;
    element->m_bTransparent = TRUE;
    m_elements.Add(element);
    m_print.SetElements(m_elements);
    m_print.SetSource(this);
}

CNomenclatureGrid::~CNomenclatureGrid() = default;

BOOL CNomenclatureGrid::Create(UINT id, CWnd* parent)
{
    if (!CDataGridWnd::Create(kGridStyle, CRect(0, 0, 0, 0), parent, id, FALSE, TRUE, FALSE)) return FALSE;
    SetRowNumbers(FALSE);
    SetRowCount(1);
    SetColCount(5);
    SetGridStyle(1, FALSE);
    EnableColumnResize(FALSE);
    SetColumnWidth(0, 0, 1);
    SetColumnWidth(kNameColumn, 100, 1);
    SetColumnWidth(kConnectorColumn, 15, 0);
    SetColumnWidth(kReferenceColumn, 50, 0);
    SetColumnWidth(kCheckColumn, 15, 0);
    AdjustColumnWidths(0, 0);
    SetColumnTitle(kNameColumn, LoadNavigatorString(IDS_NAV_NOMENCLATURE_NAME), FALSE);
    SetColumnTitle(kReferenceColumn, LoadNavigatorString(kReferenceTitle), FALSE);
    return TRUE;
}

CString CNomenclatureGrid::GetText(UINT row, UINT col)
{
    CString text;
    GetCellText(row, col, text);
    return text;
}

int CNomenclatureGrid::SetPrintTitle(LPCSTR title)
{
    // The band-5 text element carries the title.
    static_cast<CElementImpression*>(m_elements[4])->m_strText = title != nullptr ? title : "";
    return m_print.Imprimer(0, 1, TRUE);
}

void CNomenclatureGrid::DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText)
{
    const CString text = lpszText != nullptr ? lpszText : "";
    if (col == kConnectorColumn && (text == "et" || text == "ou")) {
        const bool both = text == "et";
        const COLORREF old = pDC->SetTextColor(both ? RGB(255, 0, 0) : RGB(0, 0, 255));
        const CString word = LoadNavigatorString(both ? IDS_NAV_CONNECTOR_AND : IDS_NAV_CONNECTOR_OR);
        pDC->DrawText(word, pRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        pDC->SetTextColor(old);
        return;
    }
    if (col == kCheckColumn && text == "s") {
        if (HINSTANCE resources = NavigatorResources()) {
            CBitmap mark;
            if (mark.Attach(::LoadBitmap(resources, MAKEINTRESOURCE(IDB_NAV_NOMENCLATURE_CHECK)))) {
                BITMAP size = {};
                mark.GetBitmap(&size);
                CDC memory;
                memory.CreateCompatibleDC(pDC);
                CBitmap* old = memory.SelectObject(&mark);
                pDC->BitBlt(pRect->left, pRect->top, std::min(int(pRect->right - pRect->left), int(size.bmWidth)),
                            std::min(int(pRect->bottom - pRect->top), int(size.bmHeight)), &memory, 0, 0, SRCCOPY);
                memory.SelectObject(old);
            }
        }
        return;
    }
    CDataGridWnd::DrawCellText(pDC, row, col, pRect, lpszText);
}

BOOL CNomenclatureGrid::OnCellChange(UINT row, UINT col, LPCTSTR, int)
{
    if (GetRowCount() < 1) return TRUE;
    WORD cell[2] = {WORD(row), WORD(col)};
    if (CWnd* parent = GetParent()) parent->SendMessage(kCellChangeMessage, GetDlgCtrlID(), LPARAM(cell));
    return TRUE;
}

void CNomenclatureGrid::OnSelChange(UINT, UINT, DWORD* pFlags, DWORD*, DWORD*)
{
    if (pFlags != nullptr) *pFlags = GCF_DIALOG;
}

BEGIN_MESSAGE_MAP(CDescriptionPanel, CButton)
    ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CDescriptionPanel::Create(const RECT& rect, CWnd* parent)
{
    if (!CButton::Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, rect, parent, 1036)) return FALSE;
    CRect client;
    GetClientRect(&client);
    return m_list.Create(client, 100, this, nullptr);
}

void CDescriptionPanel::DrawItem(LPDRAWITEMSTRUCT item)
{
    CBrush window(::GetSysColor(COLOR_WINDOW));
    ::FillRect(item->hDC, &item->rcItem, HBRUSH(window.GetSafeHandle()));
}

void CDescriptionPanel::OnSize(UINT type, int cx, int cy)
{
    CButton::OnSize(type, cx, cy);
    if (m_list.GetSafeHwnd() != nullptr) m_list.MoveWindow(0, 0, cx, cy);
}

} // namespace cnavi
