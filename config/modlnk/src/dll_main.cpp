// Load and unload of Modlnk: its export ordinals, its application object (the result
// buffers allocated at load, every session freed at unload) and its call tables.
#include <windows.h>

#include "modlnk/call_tables.h"
#include "modlnk/gdc_app.h"
#include "modlnk/modlnk.h"

namespace {

HINSTANCE registration = nullptr;
// A plain pointer: load and unload code never meets an unbuilt or destroyed static.
CGdcApp* theApp = nullptr;

const ExportOrdinal ordinals[] = {
    {1, "QGDC_InitModel"},           {2, "QGDC_EndModel"},
    {3, "QGDC_CreateComposant"},     {4, "QGDC_MoveComposant"},
    {5, "QGDC_EnableComposant"},     {6, "QGDC_UpdateAllCompo"},
    {7, "QGDC_AddChoix"},            {8, "QGDC_AddChoixAccess"},
    {9, "QGDC_GetResultat"},         {10, "QGDC_OnLastChoice"},
    {11, "QGDC_OnNextModel"},        {12, "QGDC_OnPrevModel"},
    {13, "QGDC_OnResetChoice"},      {14, "QGDC_AddChoixCombi"},
    {15, "QGDC_AddRules"},           {16, "QGDC_AreAllCarSelected"},
    {17, "QGDC_AreAllCarSelectedInRect"}, {18, "QGDC_BeginConsult"},
    {19, "QGDC_BuildDialogModel"},   {20, "QGDC_BuildDialogModelDiscover"},
    {21, "QGDC_CancelChoice"},       {22, "QGDC_CopyFile"},
    {23, "QGDC_CreateCaractGraph"},  {24, "QGDC_CreateCaractInRect"},
    {25, "QGDC_CreateHelp"},         {26, "QGDC_EnableCaractGraph"},
    {27, "QGDC_EnableCaractInRect"}, {28, "QGDC_EndConsult"},
    {29, "QGDC_ExecuteModel"},       {30, "QGDC_ExecuteModelByStep"},
    {31, "QGDC_ExistFile"},          {32, "QGDC_ExitModel"},
    {33, "QGDC_GetAccessRules"},     {34, "QGDC_GetAllAccess"},
    {35, "QGDC_GetAllCaract"},       {36, "QGDC_GetAllCaractGraph"},
    {37, "QGDC_GetAllCombi"},        {38, "QGDC_GetAllOnglet"},
    {39, "QGDC_GetBtPrevState"},     {40, "QGDC_GetCaractVal"},
    {41, "QGDC_GetCaractValGraph"},  {42, "QGDC_GetCatNameVersion"},
    {43, "QGDC_GetCurReferences"},   {44, "QGDC_GetCurrentValues"},
    {45, "QGDC_GetDataBasePath"},    {46, "QGDC_GetHelpModel"},
    {47, "QGDC_GetInfoQte"},         {48, "QGDC_GetLibelleComplementaire"},
    {49, "QGDC_GetModelInfoCur"},    {50, "QGDC_GetNextModel"},
    {51, "QGDC_GetSolution"},        {52, "QGDC_GetValCaractCur"},
    {53, "QGDC_InitModelHwnd"},      {54, "QGDC_IsLastModel"},
    {55, "QGDC_ModelHasHelp"},       {56, "QGDC_MoveCaractInRect"},
    {57, "QGDC_RemoveRules"},        {58, "QGDC_RunGdc"},
    {59, "QGDC_SetDialogModel"},     {60, "QGDC_SetModelChoice"},
    {61, "QGDC_SetModelTitle"},      {62, "QGDC_SetQte"},
    {63, "QGDC_ShowDefaultCarGraph"}, {64, "QGDC_ShowDefaultCarInRect"},
    {65, "QGDC_ShowMessage"},        {66, "QGDC_UpdateQteNomFonc"},
};

} // namespace

namespace modlnk {

CGdcApp* application() { return theApp; }

} // namespace modlnk

static BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        if (theApp == nullptr) {
            theApp = new CGdcApp;
            theApp->InitInstance();
            modlnk::ihm();
            modlnk::moddsp();
        }
    } else if (reason == DLL_PROCESS_DETACH) {
        delete theApp;  // its destructor runs ExitInstance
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
