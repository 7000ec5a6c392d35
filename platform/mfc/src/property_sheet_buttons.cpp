// CPropertySheet's buttons and messages: OK, Cancel and Apply with their notifications
// to the pages, the changed pages and the Apply button, the PSM_ messages, and the modal,
// modeless and child sheets.
#include "afxext.h"
#include "property_sheet_title.h"
#include "safe_handles.h"

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_WM_CLOSE()
    ON_COMMAND(IDOK, OnOkButton)
    ON_COMMAND(IDCANCEL, OnCancelButton)
    ON_COMMAND(ID_APPLY_NOW, OnApplyButton)
    ON_MESSAGE(PSM_SETCURSEL, OnSetCurSel)
    ON_MESSAGE(PSM_PRESSBUTTON, OnPressButton)
    ON_MESSAGE(PSM_CHANGED, OnChanged)
    ON_MESSAGE(PSM_UNCHANGED, OnUnchanged)
    ON_MESSAGE(PSM_CANCELTOCLOSE, OnCancelToClose)
    ON_MESSAGE(PSM_QUERYSIBLINGS, OnQuerySiblings)
    ON_MESSAGE(PSM_APPLY, OnApplyMessage)
    ON_MESSAGE(PSM_SETTITLE, OnSetTitle)
    ON_MESSAGE(PSM_GETTABCONTROL, OnGetTabControl)
    ON_MESSAGE(PSM_GETCURRENTPAGEHWND, OnGetCurrentPage)
END_MESSAGE_MAP()

INT_PTR CPropertySheet::DoModal()
{
    HWND top = NULL;
    HWND parent = mfc::hwndOf(CWnd::GetSafeOwner(m_pParentWnd, &top));
    bool enableParent = false;
    if (parent != NULL && ::IsWindowEnabled(parent)) {
        ::EnableWindow(parent, FALSE);
        enableParent = true;
    }
    m_bModeless = FALSE;
    if (createWindow(CWnd::FromHandle(parent), DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0) &&
        (m_nFlags & WF_CONTINUEMODAL) != 0)
        RunModalLoop(MLF_SHOWONIDLE);
    if (m_hWnd != NULL)
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    if (enableParent) ::EnableWindow(parent, TRUE);
    if (parent != NULL && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(parent);
    DestroyWindow();
    if (top != NULL) ::EnableWindow(top, TRUE);
    return m_nModalResult;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (dwStyle == DWORD(-1)) dwStyle = DS_MODALFRAME | DS_3DLOOK | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    m_bModeless = TRUE;
    m_psh.dwFlags |= PSH_MODELESS;
    if (pParentWnd == NULL && (dwStyle & WS_CHILD) == 0) pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return createWindow(pParentWnd, dwStyle, dwExStyle);
}

// A modal sheet ends its loop; a modeless one goes.
void CPropertySheet::finish(int nResult)
{
    if ((m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) != 0 && !m_bModeless) {
        EndModalLoop(nResult);
        return;
    }
    m_nModalResult = nResult;
    DestroyWindow();
}

void CPropertySheet::EndDialog(int nEndID) { finish(nEndID); }

BOOL CPropertySheet::PressButton(int nButton) { return BOOL(SendMessage(PSM_PRESSBUTTON, WPARAM(nButton))); }

// The pages made so far apply in order; one that refuses becomes the current page.
BOOL CPropertySheet::applyPages()
{
    CPropertyPage* current = GetActivePage();
    if (current != NULL && notifyPage(current, PSN_KILLACTIVE) != 0) return FALSE;
    for (int i = 0; i < GetPageCount(); ++i) {
        LRESULT result = notifyPage(GetPage(i), PSN_APPLY);
        if (result == PSNRET_INVALID_NOCHANGEPAGE) {
            if (i != m_nActive) {
                m_nActive = -1;
                if (current != NULL) current->ShowWindow(SW_HIDE);
                activate(i);
            }
            return FALSE;
        }
        if (result == PSNRET_INVALID) return FALSE;
    }
    m_changed.RemoveAll();
    setApplyEnabled();
    return TRUE;
}

void CPropertySheet::pressOk()
{
    if (applyPages()) finish(IDOK);
}

void CPropertySheet::pressCancel()
{
    if (notifyPage(GetActivePage(), PSN_QUERYCANCEL) != 0) return;
    for (int i = 0; i < GetPageCount(); ++i) notifyPage(GetPage(i), PSN_RESET);
    finish(IDCANCEL);
}

void CPropertySheet::setApplyEnabled()
{
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) apply->EnableWindow(m_changed.GetSize() > 0);
}

void CPropertySheet::OnOkButton() { PressButton(PSBTN_OK); }
void CPropertySheet::OnCancelButton() { PressButton(PSBTN_CANCEL); }
void CPropertySheet::OnApplyButton() { PressButton(PSBTN_APPLYNOW); }
void CPropertySheet::OnClose() { PressButton(PSBTN_CANCEL); }

LRESULT CPropertySheet::OnPressButton(WPARAM wParam, LPARAM)
{
    switch (wParam) {
    case PSBTN_OK: pressOk(); return TRUE;
    case PSBTN_CANCEL: pressCancel(); return TRUE;
    case PSBTN_APPLYNOW: return applyPages();
    case PSBTN_HELP: notifyPage(GetActivePage(), PSN_HELP); return TRUE;
    default: return FALSE;
    }
}

LRESULT CPropertySheet::OnApplyMessage(WPARAM, LPARAM) { return applyPages(); }

// A page by index, or by its window when the index is -1.
LRESULT CPropertySheet::OnSetCurSel(WPARAM wParam, LPARAM lParam)
{
    int index = int(wParam);
    if (lParam != 0) {
        index = -1;
        for (int i = 0; i < GetPageCount(); ++i)
            if (GetPage(i)->m_hWnd == reinterpret_cast<HWND>(lParam)) index = i;
    }
    return activate(index);
}

LRESULT CPropertySheet::OnChanged(WPARAM wParam, LPARAM)
{
    CWnd* page = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam));
    if (page == NULL) return 0;
    for (INT_PTR i = 0; i < m_changed.GetSize(); ++i)
        if (m_changed[i] == page) return 0;
    m_changed.Add(page);
    setApplyEnabled();
    return 0;
}

LRESULT CPropertySheet::OnUnchanged(WPARAM wParam, LPARAM)
{
    CWnd* page = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(wParam));
    for (INT_PTR i = m_changed.GetSize() - 1; i >= 0; --i)
        if (m_changed[i] == page) m_changed.RemoveAt(i);
    setApplyEnabled();
    return 0;
}

// Changes can no longer be cancelled: OK says "Close" and Cancel is greyed.
LRESULT CPropertySheet::OnCancelToClose(WPARAM, LPARAM)
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->SetWindowText(win32UserLanguageText("Close", "Fermer"));
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) cancel->EnableWindow(FALSE);
    return 0;
}

LRESULT CPropertySheet::OnQuerySiblings(WPARAM wParam, LPARAM lParam)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = GetPage(i);
        if (page->m_hWnd == NULL) continue;
        LRESULT answer = page->SendMessage(PSM_QUERYSIBLINGS, wParam, lParam);
        if (answer != 0) return answer;
    }
    return 0;
}

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText != NULL ? lpszText : "";
    m_psh.pszCaption = m_strCaption;
    m_psh.dwFlags = (m_psh.dwFlags & ~DWORD(PSH_PROPTITLE)) | (nStyle & PSH_PROPTITLE);
    if (m_hWnd != NULL) SendMessage(PSM_SETTITLE, nStyle, reinterpret_cast<LPARAM>(LPCTSTR(m_strCaption)));
}

LRESULT CPropertySheet::OnSetTitle(WPARAM wParam, LPARAM lParam)
{
    CString title = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
    if ((wParam & PSH_PROPTITLE) != 0) title = mfc::propertiesTitle(title);
    SetWindowText(title);
    return 0;
}

LRESULT CPropertySheet::OnGetTabControl(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_tab.m_hWnd); }

LRESULT CPropertySheet::OnGetCurrentPage(WPARAM, LPARAM)
{
    CPropertyPage* page = GetActivePage();
    return reinterpret_cast<LRESULT>(page != NULL ? page->m_hWnd : NULL);
}
