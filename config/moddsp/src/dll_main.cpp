// Load and unload of Moddsp: its export ordinals, its application object, and the session
// and driver tables, whose remaining entries are deleted at unload.
#include <windows.h>

#include "catx_driver.h"
#include "moddsp_module.h"

namespace {

HINSTANCE registration = nullptr;
HINSTANCE instance = nullptr;
// Plain pointers: load and unload code never meets an unbuilt or destroyed static.
CModdspApp* theApp = nullptr;

const ExportOrdinal ordinals[] = {
    {100, "QMODEXT_Init"},      {101, "QMODEXT_Ok"},        {102, "QMODEXT_Cancel"},  {103, "QMODEXT_GetNextMod"},
    {104, "QMODEXT_GetRes"},    {105, "QMODEXT_End"},       {106, "QMODEXT_InitSymb"}, {107, "QMODEXT_GetCarValGra"},
    {108, "QMODEXT_Vpd"},       {109, "QMODEXT_InitHwnd"},  {200, "QMAD_InitMod"},    {201, "QMAD_GetCurModRes"},
    {202, "QMAD_GetErr"},       {203, "QMAD_EndMod"},       {300, "CATXIMA_Ok"},      {301, "CATXIMA_Vpd"},
};

} // namespace

CModdspApp::CModdspApp() : CWinApp("Moddsp") {}

CModdspApp::~CModdspApp()
{
    if (m_pMainWnd == &m_principale) m_pMainWnd = NULL;
    m_principale.m_hWnd = NULL;
}

void CModdspApp::SetFenetrePrincipale(HWND fenetre)
{
    m_principale.m_hWnd = fenetre;
    m_pMainWnd = fenetre ? &m_principale : NULL;
}

namespace moddsp {

HINSTANCE moduleInstance() { return instance; }
CModdspApp* application() { return theApp; }

} // namespace moddsp

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = h;
        if (theApp == nullptr) theApp = new CModdspApp;
    } else if (reason == DLL_PROCESS_DETACH) {
        moddsp::deleteAllDrivers();
        moddsp::deleteAllSessions();
        moddsp::releaseDialogLibrary();
        delete theApp;
        theApp = nullptr;
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    registration =
        win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registration); }
