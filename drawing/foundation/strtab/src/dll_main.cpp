// Load of Strtab: keep the instance, whose string table holds the texts of the warnings.
#include "strtab/strtab.h"
#include "strtab_internal.h"
#include "tracer/tracer.h"

namespace strtab {
HINSTANCE instance = nullptr;
}

namespace {

HINSTANCE registeredInstance;

const ExportOrdinal ordinals[] = {
    {3, "ST_CreStrTab"},       {4, "ST_AddStrTab"},        {5, "ST_GetStrTab"},
    {6, "ST_FindStrTab"},      {7, "ST_LenStrTab"},        {8, "ST_ModStrTab"},
    {9, "ST_ReadInitStrTab"},  {10, "ST_ReadNextStrTab"},  {11, "ST_FreeStrTab"},
    {12, "ST_CompactStrTab"},  {13, "ST_WriteFileStrTab"}, {14, "ST_ReadFileStrTab"},
    {15, "ST_SizeFileStrTab"}, {16, "ST_MoveAtomStrTab"},  {17, "ST_VerifyStrTab"},
    {18, "ST_DuplicateStrTab"}, {19, "ST_WriteMemStrTab"}, {20, "ST_ReadMemStrTab"},
};

} // namespace

static BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        strtab::instance = h;
        MSG_Debug("Strtab32 : Starting...\n");
    }
    return TRUE;
}

__attribute__((constructor)) static void libraryLoad() {
    registeredInstance = win32RegisterModule((const void*)&libraryLoad, DllMain, ordinals,
                                             sizeof ordinals / sizeof ordinals[0]);
}

__attribute__((destructor)) static void libraryUnload() { win32UnregisterModule(registeredInstance); }
