// The consultation tab dialog: its pages, the services they ask of it, opening and closing.
#include "consult/cat_consult_dlg.h"

#include "consult/connect_cat_dlg.h"
#include "consult/consult_ids.h"
#include "consult/consult_text.h"
#include "consult/task_codes.h"

#include "catx_module.h"

using namespace catx::consult;

IMPLEMENT_DYNAMIC(CCatConsultDlg, CTabDialog)

DWORD CCatConsultDlg::s_dwSelCat = 0;
DWORD CCatConsultDlg::s_dwSelContent = 0;

namespace {
constexpr UINT consultTemplate = 4003;
constexpr int tabLabelBuffer = 80;
constexpr int tabUserValue = 100;
} // namespace

CCatConsultDlg::CCatConsultDlg(CWnd* pParent) : CTabDialog(consultTemplate, pParent)
{
    s_dwSelCat = 0;
    s_dwSelContent = 0;
}

CCatConsultDlg::~CCatConsultDlg() = default;

void CCatConsultDlg::SetSelCat(DWORD key)
{
    s_dwSelCat = key;
    s_dwSelContent = 0;
}

void CCatConsultDlg::SelectPage(int nIndex) { CTabDialog::SelectPage(nIndex); }

BOOL CCatConsultDlg::OnInitDialog()
{
    m_pageCatList.Create(this);
    m_pageContents.Create(this);
    if (m_bSubCat) m_pageSubCat.Create(this);
    SetWindowText(m_strTitle);

    const CString file = m_pTask ? m_pTask->GetResourceFile() : CString();
    const struct {
        CDialog* page;
        UINT key, label;
        BOOL present;
    } pages[] = {
        {&m_pageCatList, IDS_CONSULT_ONG_CATALOG, IDS_CONSULT_CATALOGUES, TRUE},
        {&m_pageContents, IDS_CONSULT_ONG_CHAP, IDS_CONSULT_CONTENTS, TRUE},
        {&m_pageSubCat, IDS_CONSULT_ONG_SUBCAT, IDS_CONSULT_SUBCATALOGUES, m_bSubCat != 0},
    };
    for (const auto& page : pages) {
        if (!page.present || !page.page->m_hWnd) continue;
        AddPage(page.page, TranslatedString(file, page.key, page.label, tabLabelBuffer), FALSE,
                page.page == &m_pageCatList, tabUserValue);
    }

    CTabDialog::OnInitDialog();
    CenterWindow();
    SelectPage(0);

    if (m_pTask) {
        const CString catalogue = currentCatalogue(*m_pTask);
        const CString chapter = currentChapter(*m_pTask);
        if (!catalogue.IsEmpty()) m_pTask->SetOpenCatCode(catalogue);
        if (!chapter.IsEmpty()) m_pTask->SetOpenChapCode(chapter);
    }
    RefreshCatalogues();
    return FALSE;
}

void CCatConsultDlg::CloseDown()
{
    SaveAll();
    if (m_pTask) {
        const CString catalogue = m_pTask->GetOpenCatCode();
        const CString chapter = m_pTask->GetOpenChapCode();
        if (!catalogue.IsEmpty()) setCurrentCatalogue(*m_pTask, catalogue);
        if (!chapter.IsEmpty()) setCurrentChapter(*m_pTask, chapter);
    }
    m_pageCatList.Clear();
    m_pageContents.Clear();
    if (m_bSubCat) m_pageSubCat.Clear();
}

void CCatConsultDlg::OnOK()
{
    CloseDown();
    CTabDialog::OnOK();
}

void CCatConsultDlg::OnCancel()
{
    CloseDown();
    CTabDialog::OnCancel();
}

void CCatConsultDlg::SaveAll()
{
    m_pageCatList.SaveSettings();
    m_pageContents.SaveSettings();
    if (m_bSubCat) m_pageSubCat.SaveSettings();
}

int CCatConsultDlg::RefreshCatalogues()
{
    m_pageCatList.Fill();
    return 1;
}

int CCatConsultDlg::RefreshContents()
{
    m_pageContents.Clear();
    m_pageContents.Fill(s_dwSelCat);
    m_pageContents.LoadSettings();
    return 1;
}

int CCatConsultDlg::ClearContents()
{
    m_pageContents.Clear();
    return 1;
}

void CCatConsultDlg::SaveContents() { m_pageContents.SaveSettings(); }

int CCatConsultDlg::ShowContentsPage()
{
    SelectPage(1);
    m_pageContents.RefreshSelection();
    return 1;
}

int CCatConsultDlg::ShowSubCatPage()
{
    SelectPage(2);
    return 1;
}

int CCatConsultDlg::FillSubCat(DWORD key)
{
    if (m_bSubCat) m_pageSubCat.Fill(key);
    return 1;
}

int CCatConsultDlg::ClearSubCat()
{
    if (m_bSubCat) m_pageSubCat.Clear();
    return 1;
}

int CCatConsultDlg::SaveSubCat()
{
    if (m_bSubCat) m_pageSubCat.SaveSettings();
    return 1;
}

INT_PTR CCatConsultDlg::RunConnectDialog(CConnectCatDlg& dialog) { return dialog.DoModal(); }
