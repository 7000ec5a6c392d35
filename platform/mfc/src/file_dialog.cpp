// CCommonDialog and CFileDialog: the owner found as CDialog finds it, the filter in the
// library's '|' form, and the chosen paths read back, one or several.
#include "afxdlgs.h"

#include <cstring>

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
    BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn);
    PostModal();
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return m_ofn.lpstrFile; }

CString CFileDialog::GetFileName() const
{
    CString path = m_ofn.lpstrFile;
    int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString CFileDialog::GetFileExt() const
{
    if (m_ofn.nFileExtension == 0) return CString();
    return m_ofn.lpstrFile + m_ofn.nFileExtension;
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
