// VDMDBG: the 16-bit tasks that run inside a virtual DOS machine. This system runs no
// 16-bit program, so the library VDMDBG.DLL (found by LoadLibrary beside the program)
// finds no task. Not part of <windows.h>.
#pragma once

#include <windows.h>

typedef BOOL(WINAPI* TASKENUMPROCEX)(DWORD threadId, WORD module16, WORD task16, LPSTR moduleName,
                                     LPSTR fileName, LPARAM userData);

extern "C" {

// Reports each 16-bit task of the virtual DOS machine `processId` to `callback`; the
// number of tasks reported: always 0 here.
BUSPLAN_EXPORT INT WINAPI VDMEnumTaskWOWEx(DWORD processId, TASKENUMPROCEX callback, LPARAM userData);

} // extern "C"
