// The application object: its names, and its registration as its module's application.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

#include "afxwin.h"
#include "module_state.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
// The module file's title: "/x/libprdx.so" gives "prdx", "/x/busplan" gives "busplan".
CString moduleTitle(const void* address)
{
    Dl_info info;
    CString path = dladdr(address, &info) != 0 && info.dli_fname != NULL ? info.dli_fname : "";
    CString name = path.Mid(path.ReverseFind('/') + 1);
    int dot = name.Find('.');
    if (dot > 0) {
        name = name.Left(dot);
        if (name.Left(3) == "lib" && path.Right(3) == ".so") name = name.Mid(3);
    }
    return name;
}
} // namespace

// The constructor is called from the derived class's, which lives in the module that the
// application belongs to.
CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_hInstance(NULL), m_hPrevInstance(NULL), m_lpCmdLine(NULL), m_nCmdShow(0), m_pszRegistryKey(NULL),
      m_pszHelpFilePath(NULL), m_nWaitCursorCount(0), m_hcurWaitCursorRestore(NULL), m_pRecentFileList(NULL),
      m_pCmdInfo(NULL), m_nNumPreviewPages(0), m_hDevMode(NULL), m_hDevNames(NULL)
{
    const void* caller = __builtin_return_address(0);
    CString exeName = moduleTitle(caller);
    if (exeName.IsEmpty()) exeName = "app";
    m_pszExeName = strdup(exeName);
    m_pszAppName = strdup(lpszAppName != NULL ? lpszAppName : (LPCTSTR)exeName);
    m_pszProfileName = strdup(exeName + ".INI");
    if (m_pszExeName == NULL || m_pszAppName == NULL || m_pszProfileName == NULL) AfxThrowMemoryException();
    mfc::registerApplication(this, caller);
}

CWinApp::~CWinApp()
{
    mfc::unregisterApplication(this);
    while (!m_templateList.IsEmpty()) {
        CDocTemplate* pTemplate = static_cast<CDocTemplate*>(m_templateList.RemoveHead());
        if (pTemplate->m_bAutoDelete) delete pTemplate;
    }
    delete m_pRecentFileList;
    SelectPrinter(NULL, NULL, TRUE);
    free(const_cast<char*>(m_pszAppName));
    free(const_cast<char*>(m_pszRegistryKey));
    free(const_cast<char*>(m_pszExeName));
    free(const_cast<char*>(m_pszHelpFilePath));
    free(const_cast<char*>(m_pszProfileName));
    if (m_hDevMode != NULL) ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL) ::GlobalFree(m_hDevNames);
}
