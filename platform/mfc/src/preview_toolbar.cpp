// The print preview's tool bar: a child dialog across the top of the frame whose buttons
// send their commands to the frame (and so to the preview view) and are enabled and
// named by the commands' update handlers at idle time.
#include "afxpriv.h"
#include "standard_dialogs.h"

BEGIN_MESSAGE_MAP(CPreviewToolBar, CDialog)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CPreviewToolBar::CPreviewToolBar() {}

BOOL CPreviewToolBar::Create(CFrameWnd* pFrame, UINT nIDTemplate, UINT nID)
{
    if (!mfc::createStandardDialog(*this, nIDTemplate, pFrame)) return FALSE;
    SetDlgCtrlID(int(nID));
    SetOwner(pFrame);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CPreviewToolBar::PostNcDestroy() { delete this; }

BOOL CPreviewToolBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd* pOwner = GetOwner();
    if (pOwner == NULL) return FALSE;
    pOwner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

// Escape in the bar ends the preview too.
void CPreviewToolBar::OnCancel()
{
    CWnd* pOwner = GetOwner();
    if (pOwner != NULL) pOwner->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE);
}

// The bar keeps the height of its template across the top of what is left.
LRESULT CPreviewToolBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* params = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect window;
    GetWindowRect(&window);
    int height = window.Height();
    CRect bar(params->rect.left, params->rect.top, params->rect.right, params->rect.top + height);
    if ((GetStyle() & WS_VISIBLE) == 0) return 0;
    MoveWindow(&bar);
    params->rect.top += height;
    params->sizeTotal.cy += height;
    return 0;
}

LRESULT CPreviewToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(GetOwner());
    if (pFrame != NULL && (GetStyle() & WS_VISIBLE) != 0) UpdateDialogControls(pFrame, TRUE);
    return 0;
}
