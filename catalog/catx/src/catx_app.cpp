// The application object: the registry of tasks, the caller's window and the wait cursor.
#include "catx/catx_app.h"

#include "catx/catx_model_logic.h"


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

namespace {

LONG noSession(DWORD, HWND, const ExtModelState*) { return -1; }
LONG noResult(DWORD, ExtModelResult** result)
{
    if (result != nullptr) *result = nullptr;
    return -1;
}
LONG noEnd(DWORD) { return 0; }

// The model external logic's own exports, its library loaded by name at the first
// consultation and kept until the process ends (a process that never consults a model
// does not load it). Without it every model session fails.
const CatxModelLogic& ownModelLogic()
{
    static const CatxModelLogic logic = [] {
        CatxModelLogic own = {noSession, noResult, noEnd};
        HMODULE library = LoadLibrary("MODDSP.DLL");
        if (library == NULL) return own;
        auto init = reinterpret_cast<decltype(own.initMod)>(GetProcAddress(library, "QMAD_InitMod"));
        auto result = reinterpret_cast<decltype(own.getCurModRes)>(GetProcAddress(library, "QMAD_GetCurModRes"));
        auto end = reinterpret_cast<decltype(own.endMod)>(GetProcAddress(library, "QMAD_EndMod"));
        if (init != nullptr && result != nullptr && end != nullptr) own = {init, result, end};
        return own;
    }();
    return logic;
}

} // namespace

const CatxModelLogic& CCatxApp::GetModelLogic() const
{
    return m_pModelLogic != nullptr ? *m_pModelLogic : ownModelLogic();
}
