// The assistant page of the validation dialog.
#include "cnavi/assist_page.h"

#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/navigator_resources.h"
#include "cnavi/output_services.h"
#include "cnavi/result.h"
#include "cnavi/result_data.h"
#include "cnavi/tab_valid.h"

#include <navres_controls_ids.h>
#include <navres_validation_ids.h>

namespace cnavi {

namespace {

const DWORD kGridStyle = 0x50000000;
const char kMarker = char(178);

} // namespace

BEGIN_MESSAGE_MAP(CAssistPage, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(IDC_NAV_REPORT, OnReport)
    ON_COMMAND(CGrilleImage::kDoubleClickCommand, OnModify)
END_MESSAGE_MAP()

CAssistPage::CAssistPage(CResultData* data, CListResult* results, LPCSTR text, CTabValid* dialog)
    : m_pData(data), m_pResults(results), m_pDialog(dialog)
{
    if (text != nullptr) m_strPicture = text;
}

CAssistPage::~CAssistPage()
{
    if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CAssistPage::Create(CWnd* parent)
{
    LPCDLGTEMPLATE dialogTemplate = NavigatorDialogTemplate(IDD_NAV_RESULT_PAGE);
    return dialogTemplate != nullptr && CreateIndirect(dialogTemplate, parent);
}

int CAssistPage::OnCreate(LPCREATESTRUCT create)
{
    if (CDialog::OnCreate(create) == -1) return -1;
    const CRect empty(0, 0, 0, 0);
    m_gridData.Create(kGridStyle, empty, this, IDC_NAV_ASSIST_DATA_GRID);
    m_gridProducts.Create(kGridStyle, empty, this, IDC_NAV_ASSIST_PRODUCT_GRID);
    return 0;
}

BOOL CAssistPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    CConfigur* settings = m_pDialog != nullptr ? m_pDialog->GetSettings() : nullptr;
    const BOOL configure = settings != nullptr && settings->IsConfigureMode() != 0;
    GetDlgItem(IDC_NAV_DOCUMENTS)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_NAV_REPORT)->ShowWindow(SW_SHOW);
    if (m_pDialog != nullptr && !m_pDialog->OwnsList() && !configure)
        SetDlgItemText(IDCANCEL, LoadNavigatorString(IDS_NAV_CLOSE));
    if (configure) SetDlgItemText(IDOK, LoadNavigatorString(IDS_NAV_APPLY));

    m_gridData.SetColumnWidth(1, 20, 0);
    m_gridData.SetColumnWidth(2, 20, 0);
    m_gridData.SetColCount(3);
    m_arrDataTitles.RemoveAll();
    m_arrDataTitles.Add(LoadNavigatorString(IDS_NAV_CARACT_NAMES));
    m_arrDataTitles.Add(LoadNavigatorString(IDS_NAV_CARACT_VALUES));
    m_gridData.SetTitles(&m_arrDataTitles);
    CStringArray third;
    if (m_pData != nullptr) m_pData->GetArrays(m_arrDataFirst, m_arrDataSecond, third);
    m_gridData.SetColumnTexts(1, &m_arrDataFirst);
    m_gridData.SetColumnTexts(2, &m_arrDataSecond);
    m_gridData.SetRowCount(UINT(m_arrDataFirst.GetSize() + 1));
    m_gridData.SetCurrentCell(1, 1, FALSE);

    m_arrProductTitles.RemoveAll();
    UINT column = 1;
    if (m_pDialog != nullptr && m_pDialog->IsQtyVisible()) {
        m_gridProducts.SetColumnWidth(1, 10, 2);
        m_gridProducts.SetColumnWidth(2, 30, 2);
        m_gridProducts.SetColumnWidth(3, 70, 2);
        m_gridProducts.SetColCount(4);
        m_arrProductTitles.Add(LoadNavigatorString(IDS_NAV_QUANTITY_TITLE));
        m_gridProducts.SetColumnTexts(column++, &m_arrQuantities);
    } else {
        m_gridProducts.SetColumnWidth(1, 30, 2);
        m_gridProducts.SetColumnWidth(2, 70, 2);
        m_gridProducts.SetColCount(3);
    }
    m_arrProductTitles.Add(LoadNavigatorString(IDS_NAV_REFERENCE_TITLE));
    m_arrProductTitles.Add(LoadNavigatorString(IDS_NAV_DESIGNATION_TITLE));
    m_gridProducts.SetTitles(&m_arrProductTitles);
    m_gridProducts.SetColumnTexts(column++, &m_arrReferences);
    m_gridProducts.SetColumnTexts(column++, &m_arrDesignations);
    Refresh();

    m_picture.SubclassDlgItem(IDC_NAV_PICTURE, this);
    CString picture = m_strPicture;
    picture.MakeUpper();
    if (picture.Find(".BMP") >= 0) m_picture.SetPicture(picture, nullptr, nullptr, FALSE, nullptr);
    else m_picture.LoadMetafile(picture);

    for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT))
        child->SendMessage(WM_SETFONT, WPARAM(::GetStockObject(ANSI_VAR_FONT)), TRUE);
    SendMessage(DM_SETDEFID, IDOK);
    CRect client;
    GetClientRect(&client);
    layout(client.Width(), client.Height());
    return FALSE;
}

void CAssistPage::Refresh()
{
    m_arrReferences.RemoveAll();
    m_arrDesignations.RemoveAll();
    m_arrQuantities.RemoveAll();
    for (int i = 0; m_pResults != nullptr && i < m_pResults->GetCount(); ++i) {
        CDWordArray quantities;
        CStringArray references, designations;
        m_pResults->GetAt(i)->GetReferences(quantities, references, designations, FALSE);
        for (INT_PTR line = 0; line < references.GetSize(); ++line) {
            m_arrReferences.Add(references[line]);
            m_arrDesignations.Add(line < designations.GetSize() ? designations[line] : CString());
            CString quantity;
            quantity.Format("%d", line < quantities.GetSize() ? int(quantities[line]) : 0);
            m_arrQuantities.Add(quantity);
        }
    }
    if (m_gridProducts.GetSafeHwnd() == nullptr) return;
    m_gridProducts.SetRowCount(UINT(m_arrReferences.GetSize() + 1));
    m_gridProducts.Invalidate();
    if (m_arrReferences.GetSize() > 0) m_gridProducts.SetCurrentCell(1, 1, FALSE);
}

void CAssistPage::OnModify()
{
    const DWORD current = m_gridProducts.GetCurrentCell();
    const int row = int(LOWORD(current));
    // The title row, or a row without line (an empty list), stands for no reference.
    if (row < 1 || row > m_arrReferences.GetSize()) return;
    const CString shown = m_arrReferences[row - 1];
    CString reference;
    for (int i = 0; i < shown.GetLength(); ++i)
        if (shown[i] != kMarker) reference += shown[i];
    ResultBuilder* manager = m_pDialog != nullptr ? m_pDialog->GetResultManager() : nullptr;
    for (int i = 0; m_pResults != nullptr && i < m_pResults->GetCount(); ++i) {
        CResult* result = m_pResults->GetAt(i);
        CDWordArray quantities;
        CStringArray references, designations;
        result->GetReferences(quantities, references, designations, FALSE);
        bool found = false;
        for (INT_PTR line = 0; line < references.GetSize() && !found; ++line) found = references[line] == reference;
        if (!found) continue;
        if (manager == nullptr) return;
        int changed = 0;
        manager->ModifyResult(this, result, changed);
        if (changed) m_pDialog->RefreshPages();
        return;
    }
}

void CAssistPage::OnReport()
{
    if (m_pDialog == nullptr || m_pDialog->GetSettings() == nullptr) return;
    RunReportDialog(*m_pDialog->GetSettings(), this, m_pResults, m_pData, TRUE);
}

void CAssistPage::OnOK()
{
    if (m_pDialog != nullptr) m_pDialog->SendMessage(WM_COMMAND, IDOK);
}

void CAssistPage::OnCancel()
{
    if (m_pDialog != nullptr) m_pDialog->PostMessage(WM_COMMAND, IDCANCEL);
}

void CAssistPage::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout(cx, cy);
}

void CAssistPage::layout(int cx, int cy)
{
    CWnd* ok = GetDlgItem(IDOK);
    if (ok == nullptr || m_gridProducts.GetSafeHwnd() == nullptr) return;
    CRect okRect;
    ok->GetWindowRect(&okRect);
    const int buttonWidth = okRect.Width();
    const int x = cx - buttonWidth - 5;
    int y = 10;
    for (UINT id : {UINT(IDOK), UINT(IDCANCEL), UINT(IDC_NAV_REPORT)}) {
        CWnd* button = GetDlgItem(id);
        CRect rect;
        button->GetWindowRect(&rect);
        button->MoveWindow(x, y, buttonWidth, rect.Height());
        y += rect.Height() + 10;
    }
    m_picture.MoveWindow(x, cy - buttonWidth - 5, buttonWidth, buttonWidth);
    GetDlgItem(IDC_NAV_PICTURE_FRAME)->MoveWindow(x - 1, cy - buttonWidth - 6, buttonWidth + 2, buttonWidth + 2);
    const int h = cy - 10;
    const int a = 2 * h / 3;
    m_gridProducts.MoveWindow(5, 10, cx - buttonWidth - 20, h - a);
    m_gridData.MoveWindow(5, h - a + 15, cx - buttonWidth - 20, a - 5);
}

} // namespace cnavi
