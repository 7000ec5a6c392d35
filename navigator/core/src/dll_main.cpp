// Load of CNAVI: its application object (session and window tables, satellite library)
// and the export ordinals by which its callers bind it.
#include <windows.h>

#include "cnavi/cnavi_app.h"

namespace {

HINSTANCE instance = nullptr;
// A plain pointer: load and unload code never meets an unbuilt or destroyed static.
CCnaviApp* theApp = nullptr;

// The fixed ordinals of the session, option, file and consultation exports.
const ExportOrdinal ordinals[] = {
    {1, "CNAVI_Consultation"},    {2, "CNAVI_CsltParam"},       {3, "CNAVI_Chiffrage"},
    {4, "CNAVI_Configure"},       {6, "CNAVI_Update"},          {14, "CNAVI_Close"},
    {15, "CNAVI_SetContext"},     {16, "CNAVI_GetContext"},     {17, "CNAVI_SetResFile"},
    {18, "CNAVI_SetHierachyFile"}, {19, "CNAVI_SetView"},        {23, "CNAVI_SetLastContext"},
    {25, "CNAVI_SetMode"},        {26, "CNAVI_SetTask"},        {27, "CNAVI_Open"},
    {37, "CNAVI_SetViewQty"},     {38, "CNAVI_CallDlgInfos"},   {39, "CNAVI_GetResFile"},
    {40, "CNAVI_EraseCurrentConsultationList"}, {41, "CNAVI_SetUseFctLabel"},
    {42, "CNAVI_SetUseValidation"}, {43, "CNAVI_SetWindowPosition"}, {44, "CNAVI_GetNbConfiguration"},
    {45, "CNAVI_Info"},           {46, "CNAVI_SetStdAttr"},     {47, "CNAVI_SetUseStandard"},
    {48, "CNAVI_LoadResFile"},    {49, "CNAVI_GetInterfaceFile"}, {50, "CNAVI_IsCatalogueActive"},
    {52, "CNAVI_SetQtyVis"},      {54, "CNAVI_SetModeInterface"}, {57, "CNAVI_PnbConfigure"},
    {58, "CNAVI_GetResourceName"}, {60, "CNAVI_ActivateCatalogue"}, {69, "CNAVI_AssistDPM"},
    {100, "CNAVIM_Open"},         {101, "CNAVIM_Consultation"}, {102, "CNAVIM_CsltParam"},
    {103, "CNAVIM_Chiffrage"},    {104, "CNAVIM_Configure"},    {105, "CNAVIM_Update"},
    {113, "CNAVIM_Close"},        {114, "CNAVIM_SetContext"},   {115, "CNAVIM_GetContext"},
    {116, "CNAVIM_SetResFile"},   {117, "CNAVIM_SetHierachyFile"}, {118, "CNAVIM_SetView"},
    {123, "CNAVIM_SetLastContext"}, {125, "CNAVIM_SetMode"},    {126, "CNAVIM_SetTask"},
    {136, "CNAVIM_SetViewQty"},   {137, "CNAVIM_CallDlgInfos"}, {138, "CNAVIM_GetResFile"},
    {139, "CNAVIM_EraseCurrentConsultationList"}, {140, "CNAVIM_SetUseFctLabel"},
    {141, "CNAVIM_SetUseValidation"}, {142, "CNAVIM_SetWindowPosition"}, {143, "CNAVIM_GetNbConfiguration"},
    {144, "CNAVIM_Info"},         {145, "CNAVIM_SetStdAttr"},   {146, "CNAVIM_SetUseStandard"},
    {147, "CNAVIM_LoadResFile"},  {148, "CNAVIM_GetInterfaceFile"}, {150, "CNAVIM_IsCatalogueActive"},
    {151, "CNAVIM_SetQtyVis"},    {153, "CNAVIM_SetModeInterface"}, {156, "CNAVIM_PnbConfigure"},
    {158, "CNAVIM_ActivateCatalogue"}, {167, "CNAVIM_AssistDPM"},
};

} // namespace

CCnaviApp* cnaviApp() { return theApp; }
HINSTANCE cnaviInstance() { return instance; }

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        instance = h;
        if (theApp == nullptr) {
            theApp = new CCnaviApp;
            theApp->InitInstance();
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        // Sessions still open are not closed: their callers close what they opened.
        if (theApp != nullptr) theApp->ExitInstance();
        delete theApp;
        theApp = nullptr;
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
