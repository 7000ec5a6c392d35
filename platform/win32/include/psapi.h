// PSAPI, the process-status functions: the ids of the running processes, the modules of a
// process and their file names. The functions live in KERNEL32 under their "K32" names
// and the library PSAPI.DLL (found by LoadLibrary beside the program) answers for them
// under their plain names, as on later Windows versions. Not part of <windows.h>.
#pragma once

#include <windows.h>

extern "C" {

// The ids of the idle process (0) and of this user's processes, in increasing id, as many
// as `size` bytes hold; `bytesReturned` gets the bytes written (a full buffer may mean
// more ids exist).
BUSPLAN_EXPORT BOOL WINAPI EnumProcesses(DWORD* processIds, DWORD size, LPDWORD bytesReturned);
// The handles of the modules of a process opened with PROCESS_QUERY_INFORMATION and
// PROCESS_VM_READ, its program first (a module's handle is its base address in that
// process), as many as `size` bytes hold; `bytesNeeded` gets the bytes all of them need.
BUSPLAN_EXPORT BOOL WINAPI EnumProcessModules(HANDLE process, HMODULE* modules, DWORD size, LPDWORD bytesNeeded);
// The full path (layer's form) or the file name of a module of the process (null: its
// program). A name longer than the buffer is cut and ends with a NUL within it. The
// characters written without the NUL; 0 with ERROR_INVALID_HANDLE for a module the
// process does not have, ERROR_ACCESS_DENIED for a handle without the reading rights.
BUSPLAN_EXPORT DWORD WINAPI GetModuleFileNameExA(HANDLE process, HMODULE module, LPSTR fileName, DWORD size);
BUSPLAN_EXPORT DWORD WINAPI GetModuleBaseNameA(HANDLE process, HMODULE module, LPSTR baseName, DWORD size);

BUSPLAN_EXPORT BOOL WINAPI K32EnumProcesses(DWORD* processIds, DWORD size, LPDWORD bytesReturned);
BUSPLAN_EXPORT BOOL WINAPI K32EnumProcessModules(HANDLE process, HMODULE* modules, DWORD size, LPDWORD bytesNeeded);
BUSPLAN_EXPORT DWORD WINAPI K32GetModuleFileNameExA(HANDLE process, HMODULE module, LPSTR fileName, DWORD size);
BUSPLAN_EXPORT DWORD WINAPI K32GetModuleBaseNameA(HANDLE process, HMODULE module, LPSTR baseName, DWORD size);

} // extern "C"
