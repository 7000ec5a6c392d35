// The application's profile settings: in its private profile file, or, once the
// application chose a registry key, in the registry's file (an ini-style file of the
// Windows directory whose sections are key paths), which the registry calls read.
#include "afxwin.h"

namespace {

struct ProfilePlace {
    CString file;
    CString section;
};

ProfilePlace placeOf(const CWinApp& app, LPCTSTR lpszSection)
{
    ProfilePlace place;
    if (app.m_pszRegistryKey == NULL) {
        place.file = app.m_pszProfileName;
        place.section = lpszSection;
    } else {
        place.file = win32RegistryFileName;
        place.section.Format("HKEY_CURRENT_USER\\Software\\%s\\%s\\%s", app.m_pszRegistryKey, app.m_pszProfileName,
                             lpszSection);
    }
    return place;
}

} // namespace

// The profile name becomes the application's name, as the key's last part.
void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    char* key = strdup(lpszRegistryKey != NULL ? lpszRegistryKey : "");
    char* profile = strdup(m_pszAppName);
    if (key == NULL || profile == NULL) {
        free(key);
        free(profile);
        AfxThrowMemoryException();
    }
    free(const_cast<char*>(m_pszRegistryKey));
    free(const_cast<char*>(m_pszProfileName));
    m_pszRegistryKey = key;
    m_pszProfileName = profile;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    ProfilePlace place = placeOf(*this, lpszSection);
    return ::GetPrivateProfileInt(place.section, lpszEntry, nDefault, place.file);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return WriteProfileString(lpszSection, lpszEntry, text);
}

// The class library read at most 4,095 characters of a setting; so do we.
CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    ProfilePlace place = placeOf(*this, lpszSection);
    const int size = 4096;
    CString value;
    DWORD n = ::GetPrivateProfileString(place.section, lpszEntry, lpszDefault != NULL ? lpszDefault : "",
                                        value.GetBuffer(size), size, place.file);
    value.ReleaseBuffer(int(n < DWORD(size) ? n : size - 1));
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    ProfilePlace place = placeOf(*this, lpszSection);
    return ::WritePrivateProfileString(place.section, lpszEntry, lpszValue, place.file);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    if (nMaxMRU > ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1) nMaxMRU = ID_FILE_MRU_LAST - ID_FILE_MRU_FIRST + 1;
    if (nMaxMRU != 0 && m_pRecentFileList == NULL) {
        m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", int(nMaxMRU));
        m_pRecentFileList->ReadList();
    }
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList != NULL) m_pRecentFileList->WriteList();
    if (m_nNumPreviewPages != 0) WriteProfileInt("Settings", "PreviewPages", int(m_nNumPreviewPages));
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList != NULL) m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList == NULL)
        pCmdUI->Enable(FALSE);
    else
        m_pRecentFileList->UpdateMenu(pCmdUI);
}

// A file that can no longer be opened leaves the list.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (m_pRecentFileList == NULL) return FALSE;
    int index = int(nID) - ID_FILE_MRU_FIRST;
    if (index < 0 || index >= m_pRecentFileList->GetSize() || (*m_pRecentFileList)[index].IsEmpty()) return FALSE;
    CString path = (*m_pRecentFileList)[index];
    if (OpenDocumentFile(path) == NULL) m_pRecentFileList->Remove(index);
    return TRUE;
}

// Icons come from the resource module, as the application's other resources.
HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const { return ::LoadIcon(AfxGetResourceHandle(), lpszResourceName); }

HICON CWinApp::LoadIcon(UINT nIDResource) const { return ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource)); }
