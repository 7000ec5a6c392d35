// The class library's application side. For now without windows: geometry and the
// application object with its profile settings.
#pragma once

#include "afx.h"
#include "mfc/geometry.h"

class CWnd;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
};

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // Without windows there is no message loop: the run ends at once with ExitInstance.
    virtual int Run() { return ExitInstance(); }

    CWnd* m_pMainWnd = NULL;
};

// The application object of a program or of one library. Each module has at most one;
// AfxGetApp answers the one of the calling module (see mfc/module_state.h).
class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Without a name the application is named after its module file.
    explicit CWinApp(LPCTSTR lpszAppName = NULL);
    ~CWinApp() override;

    virtual BOOL InitApplication() { return TRUE; }

    // Settings of the application's profile file (m_pszProfileName, "<module>.INI" in the
    // Windows directory unless the application names another).
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);

    HINSTANCE m_hInstance;
    HINSTANCE m_hPrevInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    // Strings the object owns (allocated with malloc, so that an application may replace
    // one with its own strdup'ed text, as with the class library).
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszRegistryKey;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszHelpFilePath;
    LPCTSTR m_pszProfileName;
};
