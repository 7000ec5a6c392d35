// Load of Blobex: its export ordinals. Unloading lets go of the shared session counters.
#include <windows.h>

#include "shared_counters.h"

namespace {

HINSTANCE instance;

const ExportOrdinal ordinals[] = {
    {10, "BLBX_InitVars"},        {20, "BLBX_UpdateVars"},     {100, "BLBX_Begin"},      {101, "BLBX_End"},
    {110, "BLBX_Control"},        {111, "BLBX_ControlDbDir"},  {120, "BLBX_SetVis"},     {121, "BLBX_SetAccessMode"},
    {130, "BLBX_GetCat"},         {131, "BLBX_GetTypeLang"},   {140, "BLBX_Connect"},    {141, "BLBX_Deconnect"},
    {142, "BLBX_SetResource"},    {143, "BLBX_GetDesignation"}, {144, "BLBX_GetString"}, {145, "BLBX_SetString"},
    {146, "BLBX_SetModeInterface"}, {1000, "BLBX_MemDelResPtr"}, {1100, "BLBX_RdmGetInfo"}, {1101, "BLBX_RdmCloseDb"},
    {1102, "BLBX_GetDbList"},     {1103, "BLBX_IsOpenDb"},     {1300, "BLBX_Init"},      {1310, "BLBX_Uninit"},
    {1320, "BLBX_ExistFile"},     {1330, "BLBX_CopyFile"},     {1340, "BLBX_CatNameVersion"},
    // Model descriptions, reference information and maker catalogue writes.
    {220, "BLBX_CstrGetEpm"},     {221, "BLBX_CstrGetAcm"},    {222, "BLBX_CstrGetModRef"}, {223, "BLBX_CstrGetModAcmNb"},
    {240, "BLBX_CstrGetRefInfo"}, {261, "BLBX_CstrSetVpd"},    {262, "BLBX_CstrGetEpmbyBloc"},
    {263, "BLBX_CstrGetAcmbyBloc"}, {264, "BLBX_CstrSetRef"},  {265, "BLBX_CstrSetVpdAcc"},
    {241, "BLBX_CstrSearchRef"},  {242, "BLBX_CstrSearchRefPart"}, {250, "BLBX_CstrGetCarInfo"},
    {260, "BLBX_CstrGetFamEpm"},
    // Hierarchies, article bases and standard catalogues.
    {200, "BLBX_CstrGetHier"},    {210, "BLBX_CstrGetGenhHier"}, {211, "BLBX_CstrGetGenhEpm"},
    {212, "BLBX_CstrGetGenhInfo"}, {300, "BLBX_AdsGetType"},   {301, "BLBX_AdsGetRef"},   {310, "BLBX_AdsModifyRef"},
    {320, "BLBX_AdsFindRef"},     {400, "BLBX_StdGetFam"},     {401, "BLBX_StdGetFamInfo"}, {402, "BLBX_StdGetFamTbl"},
    {403, "BLBX_StdGetAttr"},     {404, "BLBX_StdGetAttrInfo"}, {405, "BLBX_StdGetAttrTxtVal"},
    {1200, "BLBX_SymbSearchRef"}, {1201, "BLBX_SymbGetEpm"},    {1202, "BLBX_SymbGetAcm"}, {1203, "BLBX_SymbGetCarInfo"},
    {1204, "BLBX_SymbGetEpmbyBloc"}, {1205, "BLBX_SymbGetAcmbyBloc"},
};

} // namespace

static BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_DETACH) blobex::releaseSharedCounters();
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
