// The application's profile settings, kept in its private profile file.
#include "afxwin.h"

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return ::WritePrivateProfileString(lpszSection, lpszEntry, text, m_pszProfileName);
}

// The class library read at most 4,095 characters of a setting; so do we.
CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const int size = 4096;
    CString value;
    DWORD n = ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault != NULL ? lpszDefault : "",
                                        value.GetBuffer(size), size, m_pszProfileName);
    value.ReleaseBuffer(int(n < DWORD(size) ? n : size - 1));
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
}
