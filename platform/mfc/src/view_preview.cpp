// Starting and ending a print preview: the preview view takes the main frame's first pane
// while the frame puts its menu, bars and pane aside, and gives them back at the end.
#include "afxext.h"
#include "afxpriv.h"
#include "standard_resources.h"

namespace {

// The frame is closing while the preview is shown: only the preview ends.
BOOL previewCloseProc(CFrameWnd* pFrameWnd)
{
    CWnd* pView = pFrameWnd->GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CPreviewView))) static_cast<CPreviewView*>(pView)->OnPreviewClose();
    return FALSE;
}

CFrameWnd* previewFrame()
{
    CWnd* pMain = AfxGetMainWnd();
    return pMain != NULL && pMain->IsFrameWnd() ? static_cast<CFrameWnd*>(pMain) : NULL;
}

} // namespace

CPrintPreviewState::CPrintPreviewState()
    : nIDMainPane(AFX_IDW_PANE_FIRST), hMenu(NULL), dwStates(0), pViewActiveOld(NULL),
      lpfnCloseProc(previewCloseProc), hAccelTable(NULL)
{
}

void CView::OnFilePrintPreview()
{
    CPrintPreviewState* pState = new CPrintPreviewState;
    if (!DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, RUNTIME_CLASS(CPreviewView), pState)) {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        delete pState;
    }
}

// The preview happens in the main frame, whatever frame the printing view is in.
BOOL CView::DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                           CPrintPreviewState* pState)
{
    CFrameWnd* pParent = previewFrame();
    if (pParent == NULL || pPrintView == NULL || pPreviewViewClass == NULL || pState == NULL) return FALSE;
    CCreateContext context;
    context.m_pCurrentFrame = pParent;
    context.m_pCurrentDoc = GetDocument();
    context.m_pLastView = this;
    CObject* pObject = pPreviewViewClass->CreateObject();
    if (pObject == NULL) return FALSE;
    if (!pObject->IsKindOf(RUNTIME_CLASS(CPreviewView))) {
        delete pObject;
        return FALSE;
    }
    CPreviewView* pView = static_cast<CPreviewView*>(pObject);
    pView->m_pPreviewState = pState;
    pView->m_pOrigView = this;
    pParent->OnSetPreviewMode(TRUE, pState);

    CDialogBar* pBar = new CDialogBar;
    pView->m_pToolBar = pBar;
    if (!pBar->Create(pParent, MAKEINTRESOURCE(nIDResource), CBRS_TOP, AFX_IDW_PREVIEW_BAR)) {
        delete pBar;
        pBar = NULL;
    } else {
        pBar->m_bAutoDelete = TRUE;
    }
    if (pBar == NULL ||
        !pView->Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), pParent, AFX_IDW_PANE_FIRST, &context)) {
        if (pBar != NULL) pBar->DestroyWindow();
        pView->m_pToolBar = NULL;
        pView->m_pPreviewState = NULL;  // the caller keeps the state
        pParent->OnSetPreviewMode(FALSE, pState);
        if (pView->m_hWnd == NULL) delete pView;
        return FALSE;
    }
    pState->pViewActiveOld = pParent->GetActiveView();
    CFrameWnd* pActiveFrame = pParent->GetActiveFrame();
    CView* pActiveView = pActiveFrame != NULL ? pActiveFrame->GetActiveView() : NULL;
    if (pActiveView != NULL) pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
    if (!pView->SetPrintView(pPrintView)) {
        pView->OnPreviewClose();
        return TRUE;  // the view refused and the preview has ended; nothing to report
    }
    pParent->SetActiveView(pView);
    pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    pParent->RecalcLayout();
    pParent->UpdateWindow();
    return TRUE;
}

// The printing view's job ends, the frame gets back what it put aside, the view that was
// active is active again and the preview view goes.
void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView* pView)
{
    OnEndPrinting(pDC, pInfo);
    CFrameWnd* pParent = previewFrame();
    if (pParent == NULL) pParent = pView->GetParentFrame();
    if (pView->m_pToolBar != NULL) {
        pView->m_pToolBar->DestroyWindow();
        pView->m_pToolBar = NULL;
    }
    pParent->OnSetPreviewMode(FALSE, pView->m_pPreviewState);
    CView* pOld = pView->m_pPreviewState->pViewActiveOld;
    pParent->SetActiveView(NULL);
    pView->DestroyWindow();
    if (pOld != NULL && ::IsWindow(pOld->m_hWnd)) {
        pParent->SetActiveView(pOld);
        pOld->OnActivateView(TRUE, pOld, pOld);
    }
    pParent->RecalcLayout();
    pParent->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    pParent->UpdateWindow();
}

// The main pane is hidden under another id and the preview's view takes its place; the
// control bars other than the status bar are hidden and listed for the way back.
void CFrameWnd::OnSetPreviewMode(BOOL bPreview, CPrintPreviewState* pState)
{
    if (bPreview) {
        pState->hMenu = ::GetMenu(m_hWnd);
        ::SetMenu(m_hWnd, NULL);
        pState->hAccelTable = m_hAccelTable;
        m_hAccelTable = mfc::loadStandardAccelerators(AFX_IDR_PREVIEW_ACCEL);
        pState->hiddenBars.RemoveAll();
        for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetNextWindow()) {
            UINT id = UINT(pChild->GetDlgCtrlID());
            if (id >= AFX_IDW_CONTROLBAR_FIRST && id <= AFX_IDW_CONTROLBAR_LAST && id != AFX_IDW_STATUS_BAR &&
                (pChild->GetStyle() & WS_VISIBLE) != 0) {
                pState->hiddenBars.Add(id);
                pChild->ShowWindow(SW_HIDE);
            }
        }
        CWnd* pPane = GetDlgItem(int(pState->nIDMainPane));
        if (pPane != NULL) {
            pPane->SetDlgCtrlID(AFX_IDW_PANE_SAVE);
            pPane->ShowWindow(SW_HIDE);
        }
        m_lpfnCloseProc = pState->lpfnCloseProc;
    } else {
        m_lpfnCloseProc = NULL;
        CWnd* pPane = GetDlgItem(AFX_IDW_PANE_SAVE);
        if (pPane != NULL) {
            pPane->SetDlgCtrlID(int(pState->nIDMainPane));
            pPane->ShowWindow(SW_SHOW);
        }
        for (INT_PTR i = 0; i < pState->hiddenBars.GetSize(); ++i) {
            CWnd* pBar = GetDlgItem(int(pState->hiddenBars[i]));
            if (pBar != NULL) pBar->ShowWindow(SW_SHOW);
        }
        if (pState->hMenu != NULL) ::SetMenu(m_hWnd, pState->hMenu);
        // The preview's table is the frame's own while it lasts (a frame destroyed during
        // the preview destroys it).
        if (m_hAccelTable != NULL && m_hAccelTable != pState->hAccelTable) ::DestroyAcceleratorTable(m_hAccelTable);
        m_hAccelTable = pState->hAccelTable;
    }
    RecalcLayout();
}
