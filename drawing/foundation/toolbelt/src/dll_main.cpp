// Load of Toolbelt: keep the instance and say that the library is there.
#include "toolbelt/toolbelt.h"
#include "toolbelt_internal.h"
#include "tracer/tracer.h"

namespace toolbelt {
HINSTANCE instance = nullptr;
}

namespace {

HINSTANCE registeredInstance;

const ExportOrdinal ordinals[] = {
    {2, "QO_IsInteger"},        {3, "QO_IsDouble"},          {20, "QO_FileMask"},
    {21, "QO_CopyFile"},        {22, "QO_chndir"},           {23, "QO_fopen"},
    {24, "QO_fclose"},          {25, "QO_fprintf"},          {26, "QO_fscanf"},
    {27, "QO_fgetc"},           {28, "QO_fgets"},            {29, "QO_fputc"},
    {30, "QO_fputs"},           {31, "QO_fseek"},            {32, "QO_ftell"},
    {33, "QO_DiskFree"},        {34, "QO_FileSize"},         {35, "QO_CanCopy"},
    {50, "QO_DoArc"},           {51, "QO_DPtArc"},           {52, "QO_ArcCompute"},
    {53, "QO_ArcCalcRect"},     {54, "QO_ArcGetCenter"},     {55, "QO_ArcGet3Point"},
    {80, "QO_GeomSaxpy"},       {81, "QO_GeomPScal"},        {82, "QO_GeomNorm"},
    {83, "QO_GeomHPtoDP"},      {84, "QO_GeomDPtoHP"},       {85, "QO_GeomSolu22"},
    {86, "QO_GeomNVect"},       {87, "QO_GeomPVect"},        {88, "QO_GeomPtSect"},
    {89, "QO_GeomDPtSeg"},      {90, "QO_GeomPtInPg"},       {91, "QO_GeomIntSeg"},
    {110, "QO_PtRotate90"},     {111, "QO_PtTranslate"},     {112, "QO_PtIsInRect"},
    {113, "QO_PtPntOnSeg"},     {114, "QO_PtOnRectLim"},     {115, "QO_PtCopy"},
    {116, "QO_RcTranslate"},    {117, "QO_RcIntersect"},     {118, "QO_RcCorrect"},
    {119, "QO_RcMaximize"},     {120, "QO_RcRctPoints"},     {121, "QO_RcRctCntRct"},
    {122, "QO_RcCenter"},       {123, "QO_RcRotate90"},      {124, "QO_RcMaximPnt"},
    {125, "QO_RcCopy"},         {126, "QO_RcRctCutSeg"},     {127, "QO_RcTransform"},
    {128, "QO_RcInflate"},      {129, "QO_RcIsNull"},        {130, "QO_Rc1InterRc2"},
    {131, "QO_Pt16to32"},       {132, "QO_Rc16to32"},        {170, "QO_DelCharInList"},
    {171, "QO_DelCharNotInList"}, {172, "QO_catdir"},        {173, "QO_getext"},
    {174, "QO_setext"},         {175, "QO_getfile"},         {176, "QO_FindChar"},
    {177, "QO_FindString"},
};

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        toolbelt::instance = h;
        MSG_Debug("TOOLBELT32 : Loaded\n");
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    registeredInstance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals,
                                             sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registeredInstance); }
