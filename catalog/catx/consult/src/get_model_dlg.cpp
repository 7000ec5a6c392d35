// The "Get model" dialog: its opening (caption, tabs, the task's codes saved), its closing
// (settings saved, the task's codes put back) and the services its pages call on it.
#include "consult/get_model_dlg.h"

#include "consult/consult_ids.h"
#include "consult/consult_text.h"
#include "consult/model_ids.h"
#include "consult/task_codes.h"

using namespace catx::consult;

namespace {
constexpr int modelLabelBuffer = 80;
} // namespace

CGetModelDlg::CGetModelDlg(CWnd* pParent) : CTabDialog(4007, pParent) {}

CGetModelDlg::~CGetModelDlg()
{
    if (m_pTask) m_pTask->FreeHierBloc();
}

BOOL CGetModelDlg::OnInitDialog()
{
    m_pageContents.Create(this);
    m_pageProducts.Create(this);

    const CString resources = m_pTask ? m_pTask->GetResourceFile() : CString();
    CString caption = m_strTitle;
    if (caption.IsEmpty()) caption = Translation(resources, IDS_MODEL_TITLE_GETMODEL, modelLabelBuffer);
    if (!caption.IsEmpty()) SetWindowText(caption);

    // Neither page is the initial one: the page shown is chosen once the contents are in.
    AddPage(&m_pageContents, TranslatedString(resources, IDS_MODEL_ONG_SOMMAIRE, IDS_CONSULT_CONTENTS, modelLabelBuffer),
            FALSE, FALSE, 100);
    AddPage(&m_pageProducts,
            TranslatedString(resources, IDS_MODEL_ONG_PRODUCT, IDS_CONSULT_SUBCATALOGUES, modelLabelBuffer), FALSE, FALSE,
            100);
    CTabDialog::OnInitDialog();
    CenterWindow();

    // Saved whole, empty ones included: the dialog leaves the task's codes as it found them.
    if (m_pTask) {
        m_pTask->SetOpenCatCode(currentCatalogue(*m_pTask));
        m_pTask->SetOpenChapCode(currentChapter(*m_pTask));
    }
    RefreshContents();
    SelectPage(m_pTask && !currentChapter(*m_pTask).IsEmpty() ? 1 : 0);
    return TRUE;
}

void CGetModelDlg::RestoreCodes()
{
    if (!m_pTask) return;
    setCurrentCatalogue(*m_pTask, m_pTask->GetOpenCatCode());
    setCurrentChapter(*m_pTask, m_pTask->GetOpenChapCode());
}

void CGetModelDlg::OnOK()
{
    SaveAll();
    RestoreCodes();
    m_pageContents.Clear();
    m_pageProducts.Clear();
    CTabDialog::OnOK();
}

void CGetModelDlg::OnCancel()
{
    SaveAll();
    RestoreCodes();
    m_pageContents.Clear();
    m_pageProducts.Clear();
    CTabDialog::OnCancel();
}

void CGetModelDlg::SelectPage(int nIndex) { CTabDialog::SelectPage(nIndex); }

int CGetModelDlg::GetCurrentPage() const
{
    if (m_pCurrentPage == nullptr) return -1;
    return m_pCurrentPage == &m_pageContents ? 0 : 1;
}

void CGetModelDlg::SaveAll()
{
    m_pageContents.SaveSettings();
    m_pageProducts.SaveSettings();
}

// The contents page's fill restores its selection and, through its selection handler,
// fills the products page.
BOOL CGetModelDlg::RefreshContents()
{
    m_pageContents.Clear();
    m_pageContents.Fill(0);
    return TRUE;
}

BOOL CGetModelDlg::ShowContentsPage()
{
    SelectPage(0);
    m_pageContents.OnSelChangeList();
    return TRUE;
}

BOOL CGetModelDlg::FillProducts(int)
{
    m_pageProducts.Fill(0);
    return TRUE;
}

void CGetModelDlg::ClearProducts() { m_pageProducts.Clear(); }

void CGetModelDlg::SaveProducts() { m_pageProducts.SaveSettings(); }

BOOL CGetModelDlg::ShowProductsIfAny()
{
    CListBox& lines = m_pageProducts.GetList();
    SelectPage(lines.m_hWnd && lines.GetCount() >= 2 ? 1 : 0);
    return TRUE;
}
