// CCommonDialog and CFileDialog: the owner found as CDialog finds it, the filter in the
// library's '|' form, the chosen paths read back, one or several, and the object attached
// to the child window of a caller's template or hook.
#include "afxdlgs.h"

#include <cstring>

#include "path_names.h"
#include "window_state.h"

namespace {

// The file dialog whose DoModal runs on this thread (the innermost one).
thread_local CFileDialog* runningDialog = NULL;

// The explorer hook the object puts in place: the first message of the child window
// attaches it to the running object (so the object's map sees every later message), and
// WM_INITDIALOG calls its OnInitDialog, as the class library's dialog procedure does.
UINT_PTR CALLBACK attachingHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(child);
    if (pWnd == NULL && runningDialog != NULL && runningDialog->m_hWnd == NULL) {
        mfc::subclassNow(runningDialog, child);
        pWnd = runningDialog;
    }
    CFileDialog* dialog = pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CFileDialog)) ? static_cast<CFileDialog*>(pWnd)
                                                                                     : NULL;
    if (dialog == NULL) return 0;
    if (message == WM_INITDIALOG) return UINT_PTR(dialog->OnInitDialog());
    return dialog->CallerHook(child, message, wParam, lParam);
}

} // namespace

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

CCommonDialog::CCommonDialog(CWnd* pParentWnd) { m_pParentWnd = pParentWnd; }

HWND CCommonDialog::PreModal()
{
    CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd, &m_hWndTop);
    return owner != NULL ? owner->GetSafeHwnd() : NULL;
}

void CCommonDialog::PostModal()
{
    if (m_hWndTop != NULL) ::EnableWindow(m_hWndTop, TRUE);
    m_hWndTop = NULL;
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog)
{
    std::memset(&m_ofn, 0, sizeof m_ofn);
    m_szFileName[0] = '\0';
    m_szFileTitle[0] = '\0';
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = dwFlags | OFN_EXPLORER;
    if (lpszDefExt != NULL) {
        m_strDefExt = lpszDefExt;
        m_ofn.lpstrDefExt = m_strDefExt;
    }
    if (lpszFileName != NULL) lstrcpyn(m_szFileName, lpszFileName, MAX_PATH);
    if (lpszFilter != NULL) {
        // The '|' separators become the NULs the dialog reads; the CString keeps its length.
        m_strFilter = lpszFilter;
        int length = m_strFilter.GetLength();
        LPTSTR filter = m_strFilter.GetBuffer(length + 1);
        for (int i = 0; i < length; ++i)
            if (filter[i] == '|') filter[i] = '\0';
        filter[length] = '\0';
        m_ofn.lpstrFilter = filter;
    }
}

int CFileDialog::DoModal()
{
    m_ofn.hwndOwner = PreModal();
    const DWORD flags = m_ofn.Flags;
    const bool attach = (flags & (OFN_ENABLETEMPLATE | OFN_ENABLEHOOK)) != 0;
    if (attach) {
        m_pfnCallerHook = (flags & OFN_ENABLEHOOK) != 0 ? m_ofn.lpfnHook : NULL;
        m_ofn.lpfnHook = attachingHook;
        m_ofn.Flags |= OFN_ENABLEHOOK;
    }
    CFileDialog* outer = runningDialog;
    runningDialog = this;
    BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    runningDialog = outer;
    // The child window went with the dialog; a failed start may have left it attached.
    if (m_hWnd != NULL) Detach();
    if (attach) {
        m_ofn.lpfnHook = m_pfnCallerHook;
        m_ofn.Flags = (m_ofn.Flags & ~DWORD(OFN_ENABLEHOOK)) | (flags & OFN_ENABLEHOOK);
    }
    PostModal();
    return chosen ? IDOK : IDCANCEL;
}

UINT_PTR CFileDialog::CallerHook(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_pfnCallerHook != NULL ? m_pfnCallerHook(child, message, wParam, lParam) : 0;
}

BOOL CFileDialog::OnFileNameOK() { return FALSE; }
void CFileDialog::OnInitDone() {}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnLBSelChangedNotify(UINT, UINT, UINT) {}
void CFileDialog::OnTypeChange() {}
void CFileDialog::OnOK() {}
void CFileDialog::OnCancel() {}

void CFileDialog::SetTemplate(UINT nWin3ID, UINT nWin4ID)
{
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpTemplateName = MAKEINTRESOURCE((m_ofn.Flags & OFN_EXPLORER) != 0 ? nWin4ID : nWin3ID);
}

// The file dialog answers the CDM_ messages sent to it by its child.
CString CFileDialog::GetFolderPath() const
{
    CString folder;
    HWND frame = m_hWnd != NULL ? ::GetParent(m_hWnd) : NULL;
    if (frame == NULL) return folder;
    const LRESULT needed = ::SendMessage(frame, CDM_GETFOLDERPATH, 0, 0);
    if (needed <= 0 || needed > 0x7FFFFFFF) return folder;
    LPTSTR buffer = folder.GetBuffer(int(needed));
    ::SendMessage(frame, CDM_GETFOLDERPATH, WPARAM(needed), reinterpret_cast<LPARAM>(buffer));
    buffer[needed - 1] = '\0';
    folder.ReleaseBuffer();
    return folder;
}

void CFileDialog::SetControlText(int nID, LPCSTR lpsz)
{
    if (m_hWnd != NULL) ::SendMessage(::GetParent(m_hWnd), CDM_SETCONTROLTEXT, WPARAM(nID), reinterpret_cast<LPARAM>(lpsz));
}

void CFileDialog::HideControl(int nID)
{
    if (m_hWnd != NULL) ::SendMessage(::GetParent(m_hWnd), CDM_HIDECONTROL, WPARAM(nID), 0);
}

void CFileDialog::CenterWindow(CWnd* pAlternateOwner)
{
    if (m_hWnd != NULL && (GetStyle() & WS_CHILD) != 0) {
        // The file dialog grows by the child after the child's initialisation: it is
        // centred again once its layout is done.
        m_pCentreOwner = pAlternateOwner;
        m_bCentreWhenDone = TRUE;
        if (CWnd* frame = GetParent()) frame->CenterWindow(pAlternateOwner);
        return;
    }
    CWnd::CenterWindow(pAlternateOwner);
}

// The notifications of the file dialog reach the child window; a dialog's answer is its
// DWLP_MSGRESULT.
BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const OFNOTIFY* note = reinterpret_cast<const OFNOTIFY*>(lParam);
    LRESULT answer = 0;
    switch (note->hdr.code) {
    case CDN_FILEOK:
        answer = OnFileNameOK() ? 1 : 0;
        if (answer == 0) OnOK();
        break;
    case CDN_INITDONE:
        if (m_bCentreWhenDone) {
            m_bCentreWhenDone = FALSE;
            if (CWnd* frame = GetParent()) frame->CenterWindow(m_pCentreOwner);
        }
        OnInitDone();
        break;
    case CDN_FOLDERCHANGE: OnFolderChange(); break;
    case CDN_SELCHANGE: OnFileNameChange(); break;
    case CDN_TYPECHANGE: OnTypeChange(); break;
    default: return CCommonDialog::OnNotify(wParam, lParam, pResult);
    }
    if (m_hWnd != NULL) ::SetWindowLongPtr(m_hWnd, DWLP_MSGRESULT, answer);
    if (pResult != NULL) *pResult = answer;
    return TRUE;
}

CString CFileDialog::GetPathName() const { return m_ofn.lpstrFile; }

// The chosen path may use either separator.
CString CFileDialog::GetFileName() const { return mfc::fileTitle(m_ofn.lpstrFile); }

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

// The answer is the folder then each name, NUL-separated and ended by a second NUL; a
// single file is its whole path.
CString CFileDialog::GetNextPathName(POSITION& pos) const
{
    LPCTSTR cursor = reinterpret_cast<LPCTSTR>(pos);
    if (cursor == NULL) return CString();
    if (cursor == m_ofn.lpstrFile) {
        cursor += std::strlen(cursor) + 1;
        if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0 || *cursor == '\0') {
            pos = NULL;
            return m_ofn.lpstrFile;
        }
    }
    CString folder = m_ofn.lpstrFile;
    CString name = cursor;
    cursor += std::strlen(cursor) + 1;
    pos = *cursor == '\0' ? NULL : reinterpret_cast<POSITION>(const_cast<LPTSTR>(cursor));
    if (!folder.IsEmpty() && folder[folder.GetLength() - 1] != '/' && folder[folder.GetLength() - 1] != '\\')
        folder += '/';
    return folder + name;
}
