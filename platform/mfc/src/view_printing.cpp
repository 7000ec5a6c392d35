// Printing a view: the print job's page range, its preparation through the print dialog
// (or the default printer), and the print loop on the printer DC, whose pages go to a
// PDF file, with the printing status dialog whose Cancel aborts the job.
#include "afxdlgs.h"
#include "afxpriv.h"
#include "printer_names.h"
#include "prompts.h"

CPrintInfo::CPrintInfo()
    : m_bDirect(FALSE), m_bPreview(FALSE), m_bContinuePrinting(TRUE), m_nCurPage(1), m_nNumPreviewPages(0),
      m_lpUserData(NULL), m_hPrinterDC(NULL), m_bPageNumbers(FALSE), m_nFromPage(1), m_nToPage(0xFFFF),
      m_pPD(new CPrintDialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION)), m_nMinPage(1),
      m_nMaxPage(0xFFFF)
{
}

CPrintInfo::~CPrintInfo()
{
    if (m_hPrinterDC != NULL) ::DeleteDC(m_hPrinterDC);
    if (m_pPD != NULL && m_pPD->m_pd.hDC != NULL) ::DeleteDC(m_pPD->m_pd.hDC);
    delete m_pPD;
}

// A job whose page count is unknown prints one page.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    if (pInfo != NULL) pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

BOOL CView::OnPreparePrinting(CPrintInfo*) { return TRUE; }

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

// Preview and direct printing use the application's printer (the default one until the
// user chose another); otherwise the print dialog asks for the printer, pages and copies.
BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (pInfo->GetMinPage() > pInfo->GetMaxPage()) pInfo->SetMaxPage(pInfo->GetMinPage());
    CWinApp* app = AfxGetApp();
    if (app == NULL) return FALSE;
    pInfo->m_nFromPage = pInfo->GetMinPage();
    pInfo->m_nToPage = pInfo->GetMaxPage();
    if (!pInfo->m_bPreview && !pInfo->m_bDirect) {
        if (pInfo->m_pPD == NULL) return FALSE;
        PRINTDLG& pd = pInfo->m_pPD->m_pd;
        pd.nMinPage = WORD(pInfo->GetMinPage() < 0xFFFF ? pInfo->GetMinPage() : 0xFFFF);
        pd.nMaxPage = WORD(pInfo->GetMaxPage() < 0xFFFF ? pInfo->GetMaxPage() : 0xFFFF);
        pd.nFromPage = pd.nMinPage;
        pd.nToPage = pd.nMaxPage;
        if (app->DoPrintDialog(pInfo->m_pPD) != IDOK) return FALSE;
        pInfo->m_bPageNumbers = pInfo->m_pPD->PrintRange();
        pInfo->m_nFromPage = pd.nFromPage;
        pInfo->m_nToPage = pd.nToPage;
        if (pd.hDC != NULL) {
            if (pInfo->m_hPrinterDC != NULL) ::DeleteDC(pInfo->m_hPrinterDC);
            pInfo->m_hPrinterDC = pd.hDC; // the job owns it now
            pd.hDC = NULL;
        }
    }
    if (pInfo->m_hPrinterDC == NULL) {
        CDC dc;
        if (!app->CreatePrinterDC(dc)) return FALSE;
        pInfo->m_hPrinterDC = dc.Detach();
    }
    pInfo->m_nNumPreviewPages = app->m_nNumPreviewPages;
    return TRUE;
}

namespace {

// The status dialog names the document, the printer and where the pages go.
void describeJob(CPrintingDialog& status, const CString& title, const CPrintInfo& info)
{
    CString driver, printer = "PDF", port;
    CWinApp* app = AfxGetApp();
    if (app != NULL) mfc::readDevNames(app->m_hDevNames, driver, printer, port);
    if (!info.m_strOutput.IsEmpty()) port = info.m_strOutput;
    status.SetDlgItemText(AFX_IDC_PRINT_DOCNAME, title);
    status.SetDlgItemText(AFX_IDC_PRINT_PRINTERNAME, printer);
    status.SetDlgItemText(AFX_IDC_PRINT_PORTNAME, mfc::formatStandardPrompt(AFX_IDS_PRINTONPORT, port, NULL, NULL));
    status.ShowWindow(SW_SHOW);
    status.UpdateWindow();
}

} // namespace

// Each page: OnPrepareDC (which may end the job), the page rectangle in logical units,
// StartPage, OnPrepareDC again (a new page resets the DC), OnPrint, EndPage. The main
// window is disabled meanwhile and the status dialog shows the page; its Cancel makes
// the abort procedure stop the job, which is then aborted and leaves no file.
void CView::OnFilePrint()
{
    CPrintInfo printInfo;
    const MSG* current = GetCurrentMessage();
    if (current != NULL && current->message == WM_COMMAND && LOWORD(current->wParam) == ID_FILE_PRINT_DIRECT)
        printInfo.m_bDirect = TRUE;
    if (!OnPreparePrinting(&printInfo) || printInfo.m_hPrinterDC == NULL) return;
    CDC dcPrint;
    dcPrint.Attach(printInfo.m_hPrinterDC);
    dcPrint.m_bPrinting = TRUE;
    OnBeginPrinting(&dcPrint, &printInfo);
    AfxSetUserAbort(FALSE);
    dcPrint.SetAbortProc(AfxAbortProc);
    CWnd* pMainWnd = AfxGetMainWnd();
    if (pMainWnd != NULL) pMainWnd->EnableWindow(FALSE);
    CString title = m_pDocument != NULL ? m_pDocument->GetTitle() : CString();
    CPrintingDialog status(this);
    describeJob(status, title, printInfo);
    DOCINFO docInfo = {};
    docInfo.cbSize = sizeof docInfo;
    docInfo.lpszDocName = title;
    docInfo.lpszOutput = printInfo.m_strOutput.IsEmpty() ? NULL : (LPCTSTR)printInfo.m_strOutput;
    if (dcPrint.StartDoc(&docInfo) == SP_ERROR) {
        if (pMainWnd != NULL) pMainWnd->EnableWindow(TRUE);
        OnEndPrinting(&dcPrint, &printInfo);
        status.DestroyWindow();
        dcPrint.Detach();
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
        return;
    }
    UINT endPage = printInfo.GetToPage();
    UINT startPage = printInfo.GetFromPage();
    if (endPage < printInfo.GetMinPage()) endPage = printInfo.GetMinPage();
    if (endPage > printInfo.GetMaxPage()) endPage = printInfo.GetMaxPage();
    if (startPage < printInfo.GetMinPage()) startPage = printInfo.GetMinPage();
    if (startPage > printInfo.GetMaxPage()) startPage = printInfo.GetMaxPage();
    int step = endPage >= startPage ? 1 : -1;
    endPage = endPage == 0xFFFF ? 0xFFFF : endPage + UINT(step);
    CString pageFormat = mfc::formatStandardPrompt(AFX_IDS_PRINTPAGENUM, NULL, NULL, NULL);
    BOOL bError = FALSE;
    for (printInfo.m_nCurPage = startPage; printInfo.m_nCurPage != endPage; printInfo.m_nCurPage += UINT(step)) {
        OnPrepareDC(&dcPrint, &printInfo);
        if (!printInfo.m_bContinuePrinting) break;
        CString pageText;
        pageText.Format(pageFormat, printInfo.m_nCurPage);
        status.SetDlgItemText(AFX_IDC_PRINT_PAGENUM, pageText);
        printInfo.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
        dcPrint.DPtoLP(&printInfo.m_rectDraw);
        if (dcPrint.StartPage() < 0) {
            bError = TRUE;
            break;
        }
        OnPrepareDC(&dcPrint, &printInfo);
        OnPrint(&dcPrint, &printInfo);
        if (dcPrint.EndPage() < 0) {
            bError = TRUE;
            break;
        }
    }
    if (!bError)
        dcPrint.EndDoc();
    else
        dcPrint.AbortDoc();
    if (pMainWnd != NULL) pMainWnd->EnableWindow(TRUE);
    OnEndPrinting(&dcPrint, &printInfo);
    status.DestroyWindow();
    dcPrint.Detach();  // the print info deletes the DC
}
