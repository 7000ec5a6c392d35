// VDMDBG.DLL: no process is a virtual DOS machine here, so no task is ever reported.
#include <vdmdbg.h>

INT WINAPI VDMEnumTaskWOWEx(DWORD, TASKENUMPROCEX, LPARAM) { return 0; }
