// The complete-product choice dialog (see complete_product_dialog.h).
#include "cnavi/config/complete_product_dialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "cnavi/config/gest_result.h"
#include "cnavi/prod_tables.h"
#include "cnavi/result.h"
#include "modgui/ihm.h"
#include "modlnk/modlnk.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

namespace cnavi {

namespace {

constexpr IhmValue kCompleteFirstComponentId = 1002;
constexpr int kGroupWidth = 185, kCompleteRowHeight = 130;
constexpr int kButtonWidth = 88, kButtonHeight = 22;

// The first current reference of a session's model and its designation; 0 when the choice
// guide fails, 1 with `found` false when the model has none.
int firstReference(BLBXSESSION session, CString& reference, CString& designation, bool& found)
{
    WORD count = 0;
    IhmRefRecord* list = nullptr;
    found = false;
    if (!QGDC_GetCurReferences(session, IhmValue(&count), IhmValue(&list))) return 0;
    if (count == 0 || list == nullptr) return 1;
    reference = CString(list[0].reference, int(strnlen(list[0].reference, sizeof list[0].reference)));
    designation = CString(list[0].designation, int(strnlen(list[0].designation, sizeof list[0].designation)));
    found = true;
    return 1;
}

// The columns of a row the list gives back ("c1\tc2\t...").
CString column(const CString& row, int index)
{
    int start = 0;
    for (int i = 0; i < index; ++i) {
        start = row.Find('\t', start);
        if (start < 0) return CString();
        ++start;
    }
    const int end = row.Find('\t', start);
    return end < 0 ? row.Mid(start) : row.Mid(start, end - start);
}

} // namespace

IMPLEMENT_DYNAMIC(CCompleteProductDialog, CDialog)

BEGIN_MESSAGE_MAP(CCompleteProductDialog, CDialog)
    ON_BN_CLICKED(IDC_COMPLETE_CHOICE, OnCompleteChoice)
    ON_BN_CLICKED(IDC_HEAD_BODY_CHOICE, OnHeadBodyChoice)
END_MESSAGE_MAP()

CCompleteProductDialog::CCompleteProductDialog(BLBXSESSION head, BLBXSESSION body, BLBXSESSION complement,
                                               Requete* /*headRequest*/, Requete* /*bodyRequest*/,
                                               Requete* complementRequest, CWnd* parent)
    // The head's and the body's requests stay with the calling dialog, which re-runs them;
    // this one fills only the complement's.
    : CDialog(IDD_CNAVI_COMPLETE_PRODUCT, parent), m_head(head), m_body(body), m_complement(complement),
      m_complementRequest(complementRequest)
{
}

CSize CCompleteProductDialog::AreaForGroups(int groups)
{
    const int rows = std::max(1, groups / 2 + groups % 2);
    return CSize(2 * kGroupWidth, rows * kCompleteRowHeight);
}

int CCompleteProductDialog::CountAccessoryGroups(BLBXSESSION session)
{
    WORD count = 0;
    IhmAccRecord* list = nullptr;
    if (!QGDC_GetAllAccess(session, IhmValue(&count), IhmValue(&list)) || list == nullptr) return 0;
    int groups = 0;
    std::string previous;
    for (WORD i = 0; i < count; ++i) {
        const std::string title(list[i].groupTitle, strnlen(list[i].groupTitle, sizeof list[i].groupTitle));
        if (title != previous) ++groups;
        previous = title;
    }
    return groups;
}

int CCompleteProductDialog::FindCompleteProduct(const CProdComplet& list, CConfigur* settings)
{
    m_found = 0;
    CString headReference, bodyReference, designation;
    bool has = false;
    if (!firstReference(m_head, headReference, designation, has)) return 0;
    if (!has) return 1;
    m_headLabel = headReference;
    if (!designation.IsEmpty()) m_headLabel += "( " + designation + ") ";
    if (!firstReference(m_body, bodyReference, designation, has)) return 0;
    if (!has) return 1;
    m_bodyLabel = bodyReference;
    if (!designation.IsEmpty()) m_bodyLabel += " (" + designation + ") ";

    CStringArray rows;
    list.Search("", 1, rows);
    CString complete;
    for (int i = 0; i < rows.GetSize() && complete.IsEmpty(); ++i)
        if (column(rows[i], 2) == bodyReference && column(rows[i], 1) == headReference) complete = column(rows[i], 0);
    if (complete.IsEmpty()) return 1;
    m_found = createCompleteProduct(complete, settings);
    CString completeReference;
    if (m_found && firstReference(m_complement, completeReference, designation, has) && has && !designation.IsEmpty())
        m_completeLabel = complete + " (" + designation + ") ";
    return 1;
}

int CCompleteProductDialog::createCompleteProduct(const CString& reference, CConfigur* settings)
{
    CGestResult builder(settings, this);
    CString part = reference, catalogue;
    const std::unique_ptr<CResult> result(builder.CreateFromReference(1, part, catalogue));
    if (result == nullptr || result->GetModelNumber() == 0) return 0;
    const CString modelCode = result->GetModelCode();
    const WORD number = WORD(result->GetModelNumber());
    return QREQ_RazRequete(m_complementRequest) && QREQ_SetModelInfo(m_complementRequest, "", modelCode, number, 3) &&
           QREQ_AddChoixRef(m_complementRequest, reference) &&
           QGDC_InitModelHwnd(m_complement, m_complementRequest, 1, GetSafeHwnd());
}

void CCompleteProductDialog::createReferences(BLBXSESSION session, CRect& area)
{
    area.SetRect(0, 0, 0, 0);
    QGDC_CreateComposant(session, 2, m_hWnd, &area, m_hWnd, kCompleteFirstComponentId);
    const CSize size = AreaForGroups(CountAccessoryGroups(session));
    area.SetRect(0, 0, size.cx, size.cy);
}

BOOL CCompleteProductDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CFont* font = CFont::FromHandle(HFONT(::GetStockObject(ANSI_VAR_FONT)));
    for (int id : {IDOK, IDCANCEL, IDC_COMPLETE_CHOICE, IDC_HEAD_BODY_CHOICE, IDC_FIRST_FRAME, IDC_SECOND_FRAME})
        if (CWnd* control = GetDlgItem(id)) control->SetFont(font);
    CWnd* complete = GetDlgItem(IDC_COMPLETE_CHOICE);
    CWnd* headBody = GetDlgItem(IDC_HEAD_BODY_CHOICE);
    if (complete != nullptr && headBody != nullptr) {
        CRect r;
        complete->GetWindowRect(&r);
        complete->MoveWindow(5, 5, r.Width(), r.Height());
        headBody->MoveWindow(5 + r.Width() + 10, 5, r.Width(), r.Height());
    }
    createReferences(m_body, m_bodyArea);
    createReferences(m_head, m_headArea);
    if (m_found) createReferences(m_complement, m_completeArea);
    layOut();
    if (m_found) {
        CheckRadioButton(IDC_COMPLETE_CHOICE, IDC_HEAD_BODY_CHOICE, IDC_COMPLETE_CHOICE);
        OnCompleteChoice();
    } else {
        if (complete != nullptr) complete->EnableWindow(FALSE);
        CheckRadioButton(IDC_COMPLETE_CHOICE, IDC_HEAD_BODY_CHOICE, IDC_HEAD_BODY_CHOICE);
        OnHeadBodyChoice();
    }
    CenterWindow();
    return TRUE;
}

void CCompleteProductDialog::layOut()
{
    int width = std::max(m_headArea.Width(), m_bodyArea.Width());
    int y = 30;
    CWnd* first = GetDlgItem(IDC_FIRST_FRAME);
    CWnd* second = GetDlgItem(IDC_SECOND_FRAME);
    if (first != nullptr) {
        first->SetWindowText(m_headLabel);
        first->MoveWindow(5, y, width + 10, m_headArea.Height());
    }
    QGDC_MoveComposant(m_head, 2, 10, y + 15, m_headArea.Width(), m_headArea.Height());
    y += m_headArea.Height() + 5;
    if (second != nullptr) {
        second->SetWindowText(m_bodyLabel);
        second->MoveWindow(5, y, width + 10, m_bodyArea.Height());
    }
    QGDC_MoveComposant(m_body, 2, 10, y + 15, m_bodyArea.Width(), m_bodyArea.Height());
    y += m_bodyArea.Height() + 5;
    if (m_found) {
        if (first != nullptr) {
            first->SetWindowText(m_completeLabel);
            first->MoveWindow(5, 30, m_completeArea.Width() + 10, m_completeArea.Height());
        }
        QGDC_MoveComposant(m_complement, 2, 10, 45, m_completeArea.Width(), m_completeArea.Height());
        y = std::max(y, 30 + m_completeArea.Height() + 5);
        width = std::max(width, m_completeArea.Width());
    }
    const int dialogWidth = width + 25;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->MoveWindow(dialogWidth / 2 - 90, y, kButtonWidth, kButtonHeight);
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->MoveWindow(dialogWidth / 2 + 2, y, kButtonWidth, kButtonHeight);
    MoveWindow(0, 0, dialogWidth, y + 49);
}

void CCompleteProductDialog::OnCompleteChoice()
{
    if (!m_found) return;
    if (CWnd* first = GetDlgItem(IDC_FIRST_FRAME)) {
        first->SetWindowText(m_completeLabel);
        first->ShowWindow(SW_SHOW);
    }
    if (CWnd* second = GetDlgItem(IDC_SECOND_FRAME)) second->ShowWindow(SW_HIDE);
    m_chosen = 1;
    QGDC_EnableComposant(m_head, 2, 0);
    QGDC_EnableComposant(m_body, 2, 0);
    QGDC_EnableComposant(m_complement, 2, 1);
}

void CCompleteProductDialog::OnHeadBodyChoice()
{
    if (CWnd* first = GetDlgItem(IDC_FIRST_FRAME)) {
        first->SetWindowText(m_headLabel);
        first->ShowWindow(SW_SHOW);
    }
    if (CWnd* second = GetDlgItem(IDC_SECOND_FRAME)) {
        second->SetWindowText(m_bodyLabel);
        second->ShowWindow(SW_SHOW);
    }
    if (m_found) QGDC_EnableComposant(m_complement, 2, 0);
    m_chosen = 0;
    QGDC_EnableComposant(m_head, 2, 1);
    QGDC_EnableComposant(m_body, 2, 1);
}

} // namespace cnavi
