// The application's start, run and end: AfxWinMain, Run without a main window, the
// standard settings saved at the end, and the application's own message map.
#include "afxwin.h"
#include "module_state.h"
#include "safe_handles.h"

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnOpenRecentFile)
END_MESSAGE_MAP()

int CWinApp::Run()
{
    if (m_pMainWnd == NULL) ::PostQuitMessage(0);
    return CWinThread::Run();
}

int CWinApp::ExitInstance()
{
    if (m_pCmdInfo == NULL || m_pCmdInfo->m_nShellCommand != CCommandLineInfo::AppUnregister)
        SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

// The main window is asked to close, as its system menu would.
void CWinApp::OnAppExit()
{
    if (m_pMainWnd != NULL) m_pMainWnd->SendMessage(WM_CLOSE);
}

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow)
{
    const void* caller = __builtin_return_address(0);
    CWinApp* app = mfc::applicationFor(caller);
    if (app == NULL || !mfc::winInitModule(caller, hInstance, hPrevInstance, lpCmdLine, nCmdShow)) return -1;
    if (!app->InitApplication()) return app->ExitInstance();
    if (!app->InitInstance()) {
        if (app->m_pMainWnd != NULL) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
