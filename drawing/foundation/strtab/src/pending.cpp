// Placeholder bodies until the tables land.
#include "strtab/strtab.h"
extern "C" {
int ST_CreStrTab(void) { return 0; }
int ST_AddStrTab(int, const char*) { return 0; }
int ST_GetStrTab(int, int, int, char*) { return 0; }
int ST_FindStrTab(int, const char*) { return 0; }
int ST_LenStrTab(int, int) { return 0; }
int ST_ModStrTab(int, int, int) { return 0; }
int ST_ReadInitStrTab(int) { return 0; }
int ST_ReadNextStrTab(int) { return 0; }
int ST_FreeStrTab(int) { return 0; }
int ST_CompactStrTab(int) { return 0; }
int ST_WriteFileStrTab(int, HFILE) { return 0; }
int ST_ReadFileStrTab(HFILE) { return 0; }
int ST_SizeFileStrTab(int) { return 0; }
HGLOBAL ST_WriteMemStrTab(int) { return nullptr; }
int ST_ReadMemStrTab(HGLOBAL) { return 0; }
int ST_DuplicateStrTab(int) { return 0; }
int ST_VerifyStrTab(int) { return 0; }
int ST_MoveAtomStrTab(int, WORD*, WORD*) { return 1; }
}
