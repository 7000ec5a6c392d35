// The class library's window side: command targets and message maps, windows, device
// contexts and GDI objects, menus, the standard-control wrappers, dialogs and data
// exchange, and the application and thread objects with their message loop.
#pragma once

#include "afx.h"
#include "mfc/geometry.h"
#include "mfc/cmd_target.h"
#include "mfc/window.h"
#include "mfc/gdi_objects.h"
#include "mfc/dc.h"
#include "mfc/menu.h"
#include "mfc/controls.h"
#include "mfc/ext_library.h"

// A thread with a message loop. The loop offers each message to PreTranslateMessage
// (the windows from the target up to the main window, then the main window), and calls
// OnIdle while the queue is empty.
class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    virtual BOOL InitInstance() { return TRUE; }
    // The exit code: the WM_QUIT's wParam.
    virtual int ExitInstance();
    // Runs the message loop until WM_QUIT, then returns ExitInstance().
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    // Idle work, count 0 first: 0 updates the main window's command user interface, 1
    // deletes the temporary objects of the handle maps. TRUE: more to do.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    CWnd* m_pMainWnd;
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;
    MSG m_msgCur;

private:
    CPoint lastMousePoint_;
    UINT lastMouseMessage_;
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
    BOOL OnIdle(LONG lCount) override;
    // Counts wait-cursor requests: the hourglass shows while the count is positive, and
    // the cursor of before comes back when it drops to zero (nCode 0: show it again).
    virtual void DoWaitCursor(int nCode);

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

    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;
};

CWinThread* AFXAPI AfxGetThread();

#include "mfc/dialog.h"
