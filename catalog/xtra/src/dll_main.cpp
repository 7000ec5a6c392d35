// Load of XTRA: the application object, the export ordinals and the module whose string
// table the catalogue reads; unloading deletes every catalogue object, closing what is
// still open.
#include <windows.h>

#include "exchange_dialog_set.h"
#include "xtra/xtra_app.h"
#include "xtra_module.h"

namespace {

HINSTANCE module = nullptr;

// The ordinals the callers bind the exports by.
const ExportOrdinal ordinals[] = {
    {1000, "XTRA_OpenActivCat"},   {1001, "XTRA_CloseActivCat"},  {1100, "XTRA_LoadTree"},
    {1101, "XTRA_SaveTree"},       {1102, "XTRA_ExportRef"},      {1103, "XTRA_ImportRef"},
    {1200, "XTRA_InqActivCat"},    {1201, "XTRA_InqNextHier"},    {1202, "XTRA_InqNextHierNb"},
    {2000, "XTRA_RefSetAdmin"},    {2001, "XTRA_RefCreate"},      {2002, "XTRA_RefModify"},      {2003, "XTRA_RefMove"},
    {2004, "XTRA_RefDelete"},      {2202, "XTRA_RefGetInvisRes"},
    {2200, "XTRA_RefGetRes"},      {2201, "XTRA_RefGetHierRes"},  {2203, "XTRA_RefUpdateRes"},
    {2204, "XTRA_RefSearchRes"}, {2500, "XTRA_InqRefInfo"},
    {2501, "XTRA_InqRefFabr"},     {2502, "XTRA_InqRefFabrNb"},   {2503, "XTRA_InqRefFam"},
    {2504, "XTRA_InqRefFamNb"},    {2505, "XTRA_InqRefHier"},     {2506, "XTRA_InqRefHierNb"},
    {2507, "XTRA_InqRefExist"},    {2508, "XTRA_InqRefExistNb"},  {2509, "XTRA_SetResource"},
    {2510, "XTRA_SetVisData"},     {2511, "XTRA_GetVisData"},     {2512, "XTRA_SetFileDataArticle"},
};
HINSTANCE instance = nullptr;
// A plain pointer: load and unload code never meets an unbuilt or destroyed static.
CXtraApp* theApp = nullptr;

} // namespace

CXtraApp* xtraApp() { return theApp; }

namespace xtra {

HINSTANCE moduleInstance() { return instance; }
void setModuleInstance(HINSTANCE h) { instance = h; }

CString loadString(UINT id)
{
    char buffer[1024];
    const int length = LoadString(instance, id, buffer, sizeof buffer);
    return length > 0 ? CString(buffer, length) : CString();
}

} // namespace xtra

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = h;
        if (theApp == nullptr) theApp = new CXtraApp;
        AfxWinInit(h, NULL, const_cast<LPTSTR>(""), 0);
        // The library's own dialogs serve every catalogue opened through the application.
        theApp->SetDefaultDialogs(&xtra::exchangeDialogs());
    } else if (reason == DLL_PROCESS_DETACH) {
        delete theApp;
        theApp = nullptr;
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
