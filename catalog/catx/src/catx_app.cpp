// The application object: the registry of tasks, the caller's window and the wait cursor.
#include "catx/catx_app.h"

#include "catx/catx_model_logic.h"

#include <moddsp/moddsp.h>

CCatxApp::CCatxApp() : CWinApp("CATX") {}

CCatxApp::~CCatxApp()
{
    if (m_pAdminGen != nullptr) ExitInstance();
    SetMainWnd(NULL);
}

BOOL CCatxApp::InitInstance()
{
    if (m_pAdminGen == nullptr) m_pAdminGen = new CAdminGen;
    return CWinApp::InitInstance();
}

int CCatxApp::ExitInstance()
{
    delete m_pAdminGen;
    m_pAdminGen = nullptr;
    return CWinApp::ExitInstance();
}

CAdminTask* CCatxApp::GetTask(DWORD key) const
{
    return m_pAdminGen != nullptr ? m_pAdminGen->FindTask(key) : nullptr;
}

void CCatxApp::SetMainWnd(HWND window)
{
    if (m_callerWindow.GetSafeHwnd() == window && window != NULL) return;
    if (m_callerWindow.GetSafeHwnd() != NULL) m_callerWindow.Detach();
    m_pMainWnd = nullptr;
    if (window == NULL || !::IsWindow(window)) return;
    // A window that already has its own lasting wrapper (the caller's) is used through it.
    if (CWnd* own = CWnd::FromHandlePermanent(window)) {
        m_pMainWnd = own;
        return;
    }
    if (m_callerWindow.Attach(window)) m_pMainWnd = &m_callerWindow;
}

CCatxWait::CCatxWait()
{
    if (CCatxApp* app = catxApp()) app->BeginWait();
}

CCatxWait::~CCatxWait()
{
    if (CCatxApp* app = catxApp()) app->EndWait();
}

const CatxModelLogic& CCatxApp::GetModelLogic() const
{
    static const CatxModelLogic own = {QMAD_InitMod, QMAD_GetCurModRes, QMAD_EndMod};
    return m_pModelLogic != nullptr ? *m_pModelLogic : own;
}
