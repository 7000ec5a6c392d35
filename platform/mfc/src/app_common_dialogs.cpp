// The application's common dialogs: the file dialog of Open and Save As with the
// templates' filters, and the print and print set-up dialogs on the application's
// printer, which starts as the default printer (its port names the PDF file written).
#include "afxdlgs.h"
#include "prompts.h"

namespace {

// "Description\0*.ext\0" of a template with both; its extension is the default one.
void appendFilter(CString& filter, CDocTemplate* pTemplate, CString* pDefaultExt)
{
    CString name, ext;
    if (!pTemplate->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty()) return;
    if (!pTemplate->GetDocString(ext, CDocTemplate::filterExt) || ext.IsEmpty()) return;
    if (pDefaultExt != NULL && pDefaultExt->IsEmpty()) *pDefaultExt = ext[0] == '.' ? ext.Mid(1) : ext;
    filter += name + '|' + '*' + ext + '|';
}

} // namespace

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate)
{
    CString filter, defaultExt;
    if (pTemplate != NULL) {
        appendFilter(filter, pTemplate, &defaultExt);
    } else {
        POSITION pos = m_templateList.GetHeadPosition();
        while (pos != NULL)
            appendFilter(filter, static_cast<CDocTemplate*>(m_templateList.GetNext(pos)), NULL);
    }
    filter += mfc::formatStandardPrompt(AFX_IDS_ALLFILTER, NULL, NULL, NULL) + "|*.*||";
    CFileDialog dlg(bOpenFileDialog, defaultExt.IsEmpty() ? NULL : (LPCTSTR)defaultExt, fileName,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | lFlags, filter);
    CString title = mfc::formatStandardPrompt(nIDSTitle, NULL, NULL, NULL);
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK) return FALSE;
    fileName = dlg.GetPathName();
    return TRUE;
}

void CWinApp::UpdatePrinterSelection(BOOL bForceDefaults)
{
    if (!bForceDefaults && m_hDevNames != NULL) return;
    CPrintDialog pd(FALSE);
    if (!pd.GetDefaults()) return;
    if (m_hDevMode != NULL) ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL) ::GlobalFree(m_hDevNames);
    m_hDevMode = pd.m_pd.hDevMode;
    m_hDevNames = pd.m_pd.hDevNames;
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg)
{
    UpdatePrinterSelection(m_hDevNames == NULL);
    if (m_hDevNames == NULL || pPrintDlg == NULL) return FALSE;
    pPrintDlg->hDevNames = m_hDevNames;
    pPrintDlg->hDevMode = m_hDevMode;
    return TRUE;
}

BOOL CWinApp::CreatePrinterDC(CDC& dc)
{
    UpdatePrinterSelection(FALSE);
    HDC hDC = AfxCreateDC(m_hDevNames, m_hDevMode);
    if (hDC == NULL) return FALSE;
    dc.DeleteDC();
    dc.Attach(hDC);
    return TRUE;
}

// The dialog works on the application's printer blocks; PrintDlg replaces them, so the
// application keeps whatever the dialog answers.
int CWinApp::DoPrintDialog(CPrintDialog* pPD)
{
    UpdatePrinterSelection(FALSE);
    pPD->m_pd.hDevMode = m_hDevMode;
    pPD->m_pd.hDevNames = m_hDevNames;
    int response = pPD->DoModal();
    m_hDevMode = pPD->m_pd.hDevMode;
    m_hDevNames = pPD->m_pd.hDevNames;
    return response;
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog pd(TRUE);
    DoPrintDialog(&pd);
}
