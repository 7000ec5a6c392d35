// Load and unload of Recsto: the instance handle for its texts, the segment-type switch
// of the engine's ini file, the clipboard format of data zones, and the final check that
// frees every segment a client left behind.
#include "recsto/recsto.h"
#include "segment_zone.h"

extern "C" {
#pragma weak RegisterClipboardFormat
}

namespace recsto {

HINSTANCE instance = nullptr;
bool segmentTypesOn = false;
UINT clipboardFormat = 0;

} // namespace recsto

namespace {

HINSTANCE module;

const ExportOrdinal ordinals[] = {
    {1, "SG_CreateSeg"},   {2, "SG_DeleteSeg"},   {3, "SG_GetBlkAdr"},  {4, "SG_ForBlkAdr"},
    {5, "SG_CreSegBlk"},   {6, "SG_ForSegBlk"},   {7, "SG_DelSegBlk"},  {8, "SG_BlockTest"},
    {9, "SG_UnlockSeg"},   {10, "SG_BlockPack"},  {11, "SG_FicLirSeg"}, {12, "SG_FicEcrSeg"},
    {13, "SG_GetBlkSiz"},  {14, "SG_GetNbrBlk"},  {15, "SG_BlockNext"}, {16, "SG_ResizeSeg"},
    {17, "SG_DeleteAll"},  {18, "SG_Duplicate"},  {19, "SG_ReInitSeg"}, {20, "SG_CanAllBlk"},
    {21, "SG_CanResize"},  {22, "SG_SegRAZ"},     {23, "SG_SetType"},   {24, "SG_GetType"},
    {31, "DM_DatCre"},     {32, "DM_DatDst"},     {33, "DM_GetMsq"},    {34, "DM_SetMsq"},
    {35, "DM_Unlock"},     {36, "DM_TypN_I"},     {37, "DM_TypCre"},    {38, "DM_TypInd"},
    {39, "DM_TypDel"},     {40, "DM_TypKyC"},     {41, "DM_TypKyD"},    {42, "DM_TypRec"},
    {43, "DM_TypRel"},     {44, "DM_TypFld"},     {45, "DM_TypGnr"},    {46, "DM_RECNxt"},
    {47, "DM_RECAdr"},     {48, "DM_RECSwp"},     {49, "DM_RECCrf"},    {50, "DM_RECCre"},
    {51, "DM_RECDel"},     {52, "DM_RECZer"},     {53, "DM_RECKyR"},    {54, "DM_RECKyW"},
    {55, "DM_RECMax"},     {56, "DM_RECExi"},     {57, "DM_RELCre"},    {58, "DM_RELDel"},
    {59, "DM_RELZer"},     {60, "DM_RELDir"},     {61, "DM_RELInv"},    {62, "DM_RELNxt"},
    {63, "DM_RELAll"},     {64, "DM_KEYLoc"},     {65, "DM_FLDLoc"},    {66, "DM_FLDLor"},
    {67, "DM_FLDGet"},     {68, "DM_FLDSet"},     {69, "DM_Pack"},      {70, "DM_Rest"},
    {71, "DM_Save"},       {72, "DM_KEYInt"},     {73, "DM_KEYFst"},    {74, "DM_KEYNxt"},
    {75, "DM_KEYPrv"},     {76, "DM_Copy"},       {77, "DM_DatPrt"},    {78, "DM_TypPRT"},
    {79, "DM_RELUni"},     {80, "DM_RECCrk"},     {81, "DM_TypLNK"},    {82, "DM_RECNbr"},
    {83, "DM_Link"},       {84, "DM_RELAdd"},     {85, "DM_Flat"},      {86, "DM_Unflat"},
    {87, "DM_DatInf"},     {88, "DM_Update"},     {89, "DM_HPSort"},    {90, "DM_RstInf"},
    {91, "DM_CanCre"},     {92, "DM_RELLst"},     {93, "DM_CopGen"},    {94, "DM_Flat2"},
    {95, "DM_TypPck"},     {96, "DM_TypADD"},     {97, "DM_RECAdd"},    {98, "DM_Verify"},
    {152, "DM_DevValue"},  {153, "DM_DevString"}, {154, "DM_DevToClip"}, {155, "DM_ClipToDev"},
    {156, "DM_DevMemory"}, {157, "DM_DevHandle"}, {158, "DM_DevINT"},   {159, "DM_DevSHORT"},
    {160, "DM_DevWORD"},   {161, "DM_DevLONG"},   {162, "DM_DevDWORD"}, {163, "DM_DevSegmnt"},
    {164, "DM_DevCreFil"}, {165, "DM_DevCreMem"}, {166, "DM_DevRemove"},
};

void attach(HINSTANCE h) {
    recsto::instance = h;
    MSG_Debug("RECSTO32.DLL - Loaded\n");
    recsto::clipboardFormat = &RegisterClipboardFormat ? RegisterClipboardFormat("H_RECSTO") : 0;
    char value[10] = "";
    GetPrivateProfileString("RECSTO32", "MEMORYTYPES", "OFF", value, sizeof value, "VORANTE.INI");
    recsto::segmentTypesOn = lstrcmpi(value, "ON") == 0;
}

void detach() {
    MSG_Debug("RECSTO.DLL : V\xe9rification finale...\n");
    recsto::deleteAllSegmentsAtUnload();
}

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) attach(h);
    if (reason == DLL_PROCESS_DETACH) detach();
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    module = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals, sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(module); }
