// Load of PRDX: the library's application object and its export ordinals. Unloading
// closes every catalogue that is still open.
#include <windows.h>

#include "catalogue.h"

namespace {

HINSTANCE instance;

const ExportOrdinal ordinals[] = {
    {90, "PRDXCATX_AdmOpenCat"},      {91, "PRDXCATX_AdmCloseCat"},     {95, "PRDXCATX_SetResource"},
    {100, "PRDXCATX_GetRefOneData"},  {101, "PRDXCATX_GetRefTwoData"},  {102, "PRDXCATX_GetRefThreeData"},
    {103, "PRDXCATX_SetRefData"},     {104, "PRDXCATX_CreateRef"},      {105, "PRDXCATX_GetNextRef"},
    {106, "PRDXCATX_GetPrevRef"},     {110, "PRDXCATX_GetFamOneData"},  {111, "PRDXCATX_GetFamTwoData"},
    {112, "PRDXCATX_GetFamThreeData"}, {113, "PRDXCATX_GetNextFamRef"}, {114, "PRDXCATX_SetFamData"},
    {120, "PRDXCATX_GetFabrOneData"}, {121, "PRDXCATX_GetFabrTwoData"}, {122, "PRDXCATX_GetFabrThreeData"},
    {124, "PRDXCATX_SetFabrData"},    {128, "PRDXCATX_GetDataDate"},    {129, "PRDXCATX_SetDataDate"},
    {130, "PRDXCATX_InqRefDataTyp"},  {131, "PRDXCATX_InqNbRefDataTyp"}, {132, "PRDXCATX_InqRefFam"},
    {133, "PRDXCATX_InqNbRef"},       {134, "PRDXCATX_InqNbRefFabr"},   {140, "PRDXCATX_InqFamDataTyp"},
    {141, "PRDXCATX_InqNbFamDataTyp"}, {142, "PRDXCATX_InqFam"},        {143, "PRDXCATX_InqNbFam"},
    {150, "PRDXCATX_InqFabrDataTyp"}, {151, "PRDXCATX_InqNbFabrDataTyp"}, {152, "PRDXCATX_InqFabr"},
    {153, "PRDXCATX_InqNbFabr"},      {700, "PRDXCATX_SetRefData2"},    {701, "PRDXCATX_InqRefDataTyp2"},
    {702, "PRDXCATX_SetRefDataTyp"},  {710, "PRDXCATX_Transaction"},    {711, "PRDXCATX_SetVisDataTyp"},
    {800, "PRDXCATX_InqInfo"},        {801, "PRDXCATX_SetInfo"},        {802, "PRDXCATX_InqNbRefFam"},
    {500, "PRDXADD_AdmOpenCat"},      {501, "PRDXADD_AdmCloseCat"},     {505, "PRDXADD_SetResource"},
    {510, "PRDXADD_FabrCreate"},      {511, "PRDXADD_FabrDelete"},      {512, "PRDXADD_FabrModify"},
    {513, "PRDXADD_FabrInqStruct"},   {514, "PRDXADD_FabrInqStructNb"}, {515, "PRDXADD_FabrInqData"},
    {516, "PRDXADD_FabrInqTtl"},      {520, "PRDXADD_FamCreate"},       {521, "PRDXADD_FamDelete"},
    {522, "PRDXADD_FamModify"},       {523, "PRDXADD_FamInqStruct"},    {524, "PRDXADD_FamInqStructNb"},
    {525, "PRDXADD_FamInqData"},      {526, "PRDXADD_FamInqTtl"},       {530, "PRDXADD_ArtCreate"},
    {531, "PRDXADD_ArtDelete"},       {532, "PRDXADD_ArtModify"},       {533, "PRDXADD_ArtInqStruct"},
    {534, "PRDXADD_ArtInqStructNb"},  {535, "PRDXADD_ArtInqData"},
};

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        prdx::createPrdxApp();
        AfxWinInit(h, NULL, const_cast<LPTSTR>(""), 0);
    } else if (reason == DLL_PROCESS_DETACH) {
        prdx::destroyPrdxApp();
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad()
{
    instance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(instance); }
