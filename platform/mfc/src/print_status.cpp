// The printing status dialog and the abort procedure of the print loop.
#include "afxpriv.h"
#include "standard_resources.h"

namespace {
thread_local BOOL userAbort = FALSE;
} // namespace

BOOL AfxUserAbort() { return userAbort; }
void AfxSetUserAbort(BOOL bAbort) { userAbort = bAbort; }

BOOL CALLBACK AfxAbortProc(HDC, int)
{
    MSG msg;
    while (!userAbort && ::PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE)) {
        CWinThread* pThread = AfxGetThread();
        if (pThread == NULL || !pThread->PumpMessage()) return FALSE;  // WM_QUIT
    }
    return !userAbort;
}

CPrintingDialog::CPrintingDialog(CWnd* pParent)
{
    mfc::createStandardDialog(*this, AFX_IDD_PRINTDLG, pParent);
}

// The caption is the application's name.
BOOL CPrintingDialog::OnInitDialog()
{
    CWinApp* app = AfxGetApp();
    if (app != NULL && app->m_pszAppName != NULL) SetWindowText(app->m_pszAppName);
    CenterWindow();
    return CDialog::OnInitDialog();
}

void CPrintingDialog::OnCancel()
{
    userAbort = TRUE;
    if (CWnd* pCancel = GetDlgItem(IDCANCEL)) pCancel->EnableWindow(FALSE);
}
