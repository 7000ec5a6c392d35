// Load of Dlgwatch: the export ordinals its callers bind by, and the library set-up that
// joins the extension libraries of the caller's module context.
#include "dlgwatch/dlgwatch.h"

#include <afxwin.h>

#include <new>

namespace {

HINSTANCE instance;
AFX_EXTENSION_MODULE extensionModule = {};

const ExportOrdinal ordinals[] = {
    {1, "InitDlgwatchDll"},
    {2, "MO_CreerMoniteur"},         {3, "MO_DetruireMoniteur"},
    {4, "MO_FilterDllMsg"},          {5, "MO_ActiveMoniteur"},
    {6, "MO_InitialiseOutil"},       {7, "MO_TermineOutil"},
    {8, "MO_MouseDown"},             {9, "MO_MouseMove"},
    {10, "MO_MouseUp"},              {11, "MO_Rafraichit"},
    {12, "MO_ChangeCurseur"},        {13, "MO_GetPointCourant"},
    {14, "MO_SetPointCourant"},      {15, "MO_GetPointEnfonce"},
    {16, "MO_SetPointEnfonce"},      {17, "MO_GetPointPrecedent"},
    {18, "MO_SetPointPrecedent"},    {19, "MO_GetHwnd"},
    {20, "MO_SetHwnd"},              {21, "MO_FenetreDetruite"},
    {22, "MO_EtatControle"},         {23, "MO_AfficheCurseur"},
    {24, "MO_RestaureCurseurUtilisateur"}, {25, "MO_EffaceCurseurUtilisateur"},
    {26, "MO_GetAjustementGrille"},  {27, "MO_SetAjustementGrille"},
    {28, "MO_GetClipRectModifie"},   {29, "MO_SetClipRectModifie"},
    {30, "MO_GetClipRect"},          {31, "MO_SetClipRect"},
    {32, "MO_GetMessagePresent"},    {33, "MO_SetMessagePresent"},
    {34, "MO_GetMessage"},           {35, "MO_SetMessage"},
    {36, "MO_LancerMoniteur"},       {37, "MO_SetMessageID"},
    {38, "MO_CreerVariable"},        {39, "MO_ComparerVariable"},
    {40, "MO_CopierVariable"},       {41, "MO_DetruireVariable"},
    {42, "MO_DetruireToutesVariables"},
};

// This library's object in the current module context's list of extension libraries, if
// that context has one.
CDynLinkLibrary* libraryInCurrentContext()
{
    for (CDynLinkLibrary* library = AfxGetModuleState()->m_pFirstLibrary; library != nullptr;
         library = library->m_pNextDLL)
        if (library->m_hModule == extensionModule.hModule && !library->m_bSystem) return library;
    return nullptr;
}

} // namespace

// The engine runs in the module context of whichever module calls it: each context that
// calls the init gets one library object of its own, through which the engine's dialogs
// are found.
extern "C" CDynLinkLibrary* InitDlgwatchDll()
{
    if (CDynLinkLibrary* library = libraryInCurrentContext()) return library;
    return new (std::nothrow) CDynLinkLibrary(extensionModule);
}

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) return AfxInitExtensionModule(extensionModule, h);
    if (reason == DLL_PROCESS_DETACH) AfxTermExtensionModule(extensionModule, FALSE);
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
