// Load of CNAVI: its application object (session and window tables, satellite library)
// and the export ordinals by which its callers bind it.
#include <windows.h>

#include "cnavi/cnavi_app.h"

namespace {

HINSTANCE instance = nullptr;
// A plain pointer: load and unload code never meets an unbuilt or destroyed static.
CCnaviApp* theApp = nullptr;

// The fixed ordinals of every export; 5, 51, 70 to 99, 121 and 149 are not assigned.
const ExportOrdinal ordinals[] = {
    {1, "CNAVI_Consultation"}, {2, "CNAVI_CsltParam"}, {3, "CNAVI_Chiffrage"}, {4, "CNAVI_Configure"},
    {6, "CNAVI_Update"}, {7, "CNAVI_InqMarket"}, {8, "CNAVI_InqBrand"}, {9, "CNAVI_ResInfo"},
    {10, "CNAVI_ResMod"}, {11, "CNAVI_ResPnb"}, {12, "CNAVI_ResChar"}, {13, "CNAVI_ResAcc"},
    {14, "CNAVI_Close"}, {15, "CNAVI_SetContext"}, {16, "CNAVI_GetContext"}, {17, "CNAVI_SetResFile"},
    {18, "CNAVI_SetHierachyFile"}, {19, "CNAVI_SetView"}, {20, "CNAVI_ResInfoNum"}, {21, "CNAVI_ResInfoStr"},
    {22, "CNAVI_CloseBDMM"}, {23, "CNAVI_SetLastContext"}, {24, "CNAVI_GetEnterPointName"},
    {25, "CNAVI_SetMode"}, {26, "CNAVI_SetTask"}, {27, "CNAVI_Open"}, {28, "CNAVI_OpenReqTbStd"},
    {29, "CNAVI_CloseReqTbStd"}, {30, "CNAVI_InqTbStdInfo"}, {31, "CNAVI_InqTbStdAttr"},
    {32, "CNAVI_InqTbStdAttrInfo"}, {33, "CNAVI_InqTbStdAttrVal"}, {34, "CNAVI_SetTbStdReq"},
    {35, "CNAVI_InqTbStdReqResult"}, {36, "CNAVI_GetAttrTbStdReqResult"}, {37, "CNAVI_SetViewQty"},
    {38, "CNAVI_CallDlgInfos"}, {39, "CNAVI_GetResFile"}, {40, "CNAVI_EraseCurrentConsultationList"},
    {41, "CNAVI_SetUseFctLabel"}, {42, "CNAVI_SetUseValidation"}, {43, "CNAVI_SetWindowPosition"},
    {44, "CNAVI_GetNbConfiguration"}, {45, "CNAVI_Info"}, {46, "CNAVI_SetStdAttr"},
    {47, "CNAVI_SetUseStandard"}, {48, "CNAVI_LoadResFile"}, {49, "CNAVI_GetInterfaceFile"},
    {50, "CNAVI_IsCatalogueActive"}, {52, "CNAVI_SetQtyVis"}, {53, "CNAVI_InqTbStdMultiAttrInfo"},
    {54, "CNAVI_SetModeInterface"}, {55, "CNAVI_GetData"}, {56, "CNAVI_GetPnbData"},
    {57, "CNAVI_PnbConfigure"}, {58, "CNAVI_GetResourceName"}, {59, "CNAVI_GetModelCodeFromBDMM"},
    {60, "CNAVI_ActivateCatalogue"}, {61, "CNAVI_InqTbAttrVal"}, {62, "CNAVI_ResInfoWithIndex"},
    {63, "CNAVI_ResModWithIndex"}, {64, "CNAVI_ResPnbWithIndex"}, {65, "CNAVI_ResCharWithIndex"},
    {66, "CNAVI_ResAccWithIndex"}, {67, "CNAVI_ResInfoNumWithIndex"}, {68, "CNAVI_ResInfoStrWithIndex"},
    {69, "CNAVI_AssistDPM"}, {100, "CNAVIM_Open"}, {101, "CNAVIM_Consultation"}, {102, "CNAVIM_CsltParam"},
    {103, "CNAVIM_Chiffrage"}, {104, "CNAVIM_Configure"}, {105, "CNAVIM_Update"}, {106, "CNAVIM_InqMarket"},
    {107, "CNAVIM_InqBrand"}, {108, "CNAVIM_ResInfo"}, {109, "CNAVIM_ResMod"}, {110, "CNAVIM_ResPnb"},
    {111, "CNAVIM_ResChar"}, {112, "CNAVIM_ResAcc"}, {113, "CNAVIM_Close"}, {114, "CNAVIM_SetContext"},
    {115, "CNAVIM_GetContext"}, {116, "CNAVIM_SetResFile"}, {117, "CNAVIM_SetHierachyFile"},
    {118, "CNAVIM_SetView"}, {119, "CNAVIM_ResInfoNum"}, {120, "CNAVIM_ResInfoStr"},
    {122, "CNAVIM_CloseBDMM"}, {123, "CNAVIM_SetLastContext"}, {124, "CNAVIM_GetEnterPointName"},
    {125, "CNAVIM_SetMode"}, {126, "CNAVIM_SetTask"}, {127, "CNAVIM_OpenReqTbStd"},
    {128, "CNAVIM_CloseReqTbStd"}, {129, "CNAVIM_InqTbStdInfo"}, {130, "CNAVIM_InqTbStdAttr"},
    {131, "CNAVIM_InqTbStdAttrInfo"}, {132, "CNAVIM_InqTbStdAttrVal"}, {133, "CNAVIM_SetTbStdReq"},
    {134, "CNAVIM_InqTbStdReqResult"}, {135, "CNAVIM_GetAttrTbStdReqResult"}, {136, "CNAVIM_SetViewQty"},
    {137, "CNAVIM_CallDlgInfos"}, {138, "CNAVIM_GetResFile"}, {139, "CNAVIM_EraseCurrentConsultationList"},
    {140, "CNAVIM_SetUseFctLabel"}, {141, "CNAVIM_SetUseValidation"}, {142, "CNAVIM_SetWindowPosition"},
    {143, "CNAVIM_GetNbConfiguration"}, {144, "CNAVIM_Info"}, {145, "CNAVIM_SetStdAttr"},
    {146, "CNAVIM_SetUseStandard"}, {147, "CNAVIM_LoadResFile"}, {148, "CNAVIM_GetInterfaceFile"},
    {150, "CNAVIM_IsCatalogueActive"}, {151, "CNAVIM_SetQtyVis"}, {152, "CNAVIM_InqTbStdMultiAttrInfo"},
    {153, "CNAVIM_SetModeInterface"}, {154, "CNAVIM_GetData"}, {155, "CNAVIM_GetPnbData"},
    {156, "CNAVIM_PnbConfigure"}, {157, "CNAVIM_GetModelCodeFromBDMM"}, {158, "CNAVIM_ActivateCatalogue"},
    {159, "CNAVIM_InqTbAttrVal"}, {160, "CNAVIM_ResInfoWithIndex"}, {161, "CNAVIM_ResModWithIndex"},
    {162, "CNAVIM_ResPnbWithIndex"}, {163, "CNAVIM_ResCharWithIndex"}, {164, "CNAVIM_ResAccWithIndex"},
    {165, "CNAVIM_ResInfoNumWithIndex"}, {166, "CNAVIM_ResInfoStrWithIndex"}, {167, "CNAVIM_AssistDPM"},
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
