// The dialog shown while a view prints: the document, the printer and the page being
// printed, with a Cancel button that aborts the job at the next page boundary.
#pragma once

#include "mfc/dialog.h"

#define AFX_IDD_PRINTDLG 30722
#define AFX_IDC_PRINT_DOCNAME 201
#define AFX_IDC_PRINT_PRINTERNAME 202
#define AFX_IDC_PRINT_PORTNAME 203
#define AFX_IDC_PRINT_PAGENUM 204
// "on %1" (the port or file) and "Page %u".
#define AFX_IDS_PRINTONPORT 0xF040
#define AFX_IDS_PRINTPAGENUM 0xF043

class CPrintingDialog : public CDialog {
public:
    explicit CPrintingDialog(CWnd* pParent);
    ~CPrintingDialog() override { DestroyWindow(); }
    BOOL OnInitDialog() override;
    // Asks the job to stop; the dialog stays until the print loop ends.
    void OnCancel() override;
};

// The abort procedure of a print job: lets the thread's messages through (so the status
// dialog's Cancel button works) and answers FALSE once the user cancelled or the
// application is quitting.
BOOL CALLBACK AfxAbortProc(HDC hDC, int nCode);
// Whether the user cancelled the current job, and the reset at the start of a job.
BOOL AfxUserAbort();
void AfxSetUserAbort(BOOL bAbort);
