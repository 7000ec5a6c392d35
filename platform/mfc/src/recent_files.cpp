// The recent-file list: full paths, newest first, read from and written to the profile,
// and shown in the File menu in place of its first item.
#include "afxwin.h"
#include "path_names.h"

namespace {

// How long the root of a path is ("C:\", "\\server\share\", "/").
int rootLength(const CString& path)
{
    if (path.Left(2) == "\\\\") {
        int separators = 0;
        for (int i = 2; i < path.GetLength(); ++i)
            if ((path[i] == '\\' || path[i] == '/') && ++separators == 2) return i + 1;
        return path.GetLength();
    }
    if (path.GetLength() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) return 3;
    if (!path.IsEmpty() && (path[0] == '\\' || path[0] == '/')) return 1;
    return 0;
}

// The path in at most maxLength characters: the root, "...", and as many of the last
// folders as fit before the file's title; the title alone when even that is too long.
CString abbreviate(const CString& path, int maxLength, BOOL bAtLeastName)
{
    if (path.GetLength() <= maxLength) return path;
    int title = mfc::fileTitleStart(path);
    CString name = path.Mid(title);
    int root = rootLength(path);
    CString head = path.Left(root) + "...";
    if (head.GetLength() + 1 + name.GetLength() > maxLength) return bAtLeastName ? name : CString();
    // Take whole folders from the end while they fit.
    int keepFrom = title;
    for (int i = title - 2; i >= root; --i) {
        if (path[i] != '\\' && path[i] != '/') continue;
        if (head.GetLength() + (title - i) + name.GetLength() > maxLength) break;
        keepFrom = i + 1;
    }
    char separator = path[title - 1];
    return head + separator + path.Mid(keepFrom);
}

} // namespace

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_nSize(nSize > 0 ? nSize : 1), m_arrNames(new CString[size_t(m_nSize)]), m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat), m_nStart(nStart), m_nMaxDisplayLength(nMaxDispLen)
{
}

CRecentFileList::~CRecentFileList() { delete[] m_arrNames; }

// An entry for the same file (names compared without case) moves to the front.
void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    CString path = mfc::fullPathName(lpszPathName);
    int i = 0;
    while (i < m_nSize - 1 && m_arrNames[i].CompareNoCase(path) != 0) ++i;
    for (; i > 0; --i) m_arrNames[i] = m_arrNames[i - 1];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nSize) return;
    for (int i = nIndex; i < m_nSize - 1; ++i) m_arrNames[i] = m_arrNames[i + 1];
    m_arrNames[m_nSize - 1].Empty();
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                     BOOL bAtLeastName) const
{
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[nIndex].IsEmpty()) return FALSE;
    const CString& path = m_arrNames[nIndex];
    int title = mfc::fileTitleStart(path);
    if (lpszCurDir != NULL && nCurDir == title && path.Left(title).CompareNoCase(CString(lpszCurDir).Left(nCurDir)) == 0)
        strName = path.Mid(title);
    else
        strName = abbreviate(path, m_nMaxDisplayLength, bAtLeastName);
    return TRUE;
}

// The items ID_FILE_MRU_FILE1... replace the first one: "&1 name", '&' in names doubled.
void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (m_strOriginal.IsEmpty() && pMenu != NULL) pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    if (m_arrNames[0].IsEmpty()) {
        if (!m_strOriginal.IsEmpty()) pCmdUI->SetText(m_strOriginal);
        pCmdUI->Enable(FALSE);
        return;
    }
    if (pMenu == NULL) return;
    for (int i = 0; i < m_nSize; ++i) pMenu->DeleteMenu(pCmdUI->m_nID + UINT(i), MF_BYCOMMAND);
    char current[MAX_PATH + 1];
    DWORD n = ::GetCurrentDirectory(MAX_PATH, current);
    int curDir = n > 0 && n < MAX_PATH ? int(n) : 0;
    if (curDir > 0 && current[curDir - 1] != '\\' && current[curDir - 1] != '/') current[curDir++] = '\\';
    current[curDir] = '\0';
    CString name;
    for (int i = 0; i < m_nSize; ++i) {
        if (!GetDisplayName(name, i, current, curDir)) break;
        CString item;
        item.Format("&%d ", int((UINT(i) + 1 + m_nStart) % 10));
        for (int c = 0; c < name.GetLength(); ++c) {
            if (name[c] == '&') item += '&';
            item += name[c];
        }
        pMenu->InsertMenu(pCmdUI->m_nIndex++, MF_STRING | MF_BYPOSITION, pCmdUI->m_nID++, item);
    }
    pCmdUI->m_nIndex--;
    pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    CString entry;
    for (int i = 0; i < m_nSize; ++i) {
        entry.Format(m_strEntryFormat, i + 1);
        m_arrNames[i] = app->GetProfileString(m_strSectionName, entry);
    }
}

// Empty entries are removed, so a shorter list leaves no old names behind.
void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    CString entry;
    for (int i = 0; i < m_nSize; ++i) {
        entry.Format(m_strEntryFormat, i + 1);
        app->WriteProfileString(m_strSectionName, entry, m_arrNames[i].IsEmpty() ? NULL : (LPCTSTR)m_arrNames[i]);
    }
}
