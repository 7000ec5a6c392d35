// Toolhelp32 (KERNEL32): snapshots of the running processes and of the modules of one
// process. As on Windows this header is not part of <windows.h>.
#pragma once

#include <windows.h>

#define TH32CS_SNAPHEAPLIST 0x00000001
#define TH32CS_SNAPPROCESS 0x00000002
#define TH32CS_SNAPTHREAD 0x00000004
#define TH32CS_SNAPMODULE 0x00000008
#define MAX_MODULE_NAME32 255

// dwSize is sizeof(PROCESSENTRY32): the fields that hold addresses are pointer-sized, so
// the structure is larger than Windows's 32-bit one (296 bytes).
typedef struct tagPROCESSENTRY32 {
    DWORD dwSize;
    DWORD cntUsage;
    DWORD th32ProcessID;
    ULONG_PTR th32DefaultHeapID;
    DWORD th32ModuleID;
    DWORD cntThreads;
    DWORD th32ParentProcessID;
    LONG pcPriClassBase;
    DWORD dwFlags;
    CHAR szExeFile[MAX_PATH];
} PROCESSENTRY32, *LPPROCESSENTRY32;

// dwSize is sizeof(MODULEENTRY32) (548 bytes in Windows's 32-bit layout).
typedef struct tagMODULEENTRY32 {
    DWORD dwSize;
    DWORD th32ModuleID;
    DWORD th32ProcessID;
    DWORD GlblcntUsage;
    DWORD ProccntUsage;
    BYTE* modBaseAddr;
    DWORD modBaseSize;
    HMODULE hModule;
    CHAR szModule[MAX_MODULE_NAME32 + 1];
    CHAR szExePath[MAX_PATH];
} MODULEENTRY32, *LPMODULEENTRY32;

extern "C" {

// A snapshot of the processes of this user (TH32CS_SNAPPROCESS) and/or of the modules of
// process `processId` (TH32CS_SNAPMODULE; 0 is this process), to be closed with
// CloseHandle. The process list begins, as on Windows, with the idle process (id 0,
// "[System Process]"), then this user's processes in increasing id, each with its program
// file as a full path in the layer's form ('/'-separated, Windows-1252). The modules are
// the files the process has mapped, its program first; a module's handle is its base
// address in that process. A module snapshot of a process that does not run gives
// INVALID_HANDLE_VALUE with ERROR_INVALID_PARAMETER, of another user's process (or one
// whose mappings cannot be read) ERROR_ACCESS_DENIED.
BUSPLAN_EXPORT HANDLE WINAPI CreateToolhelp32Snapshot(DWORD flags, DWORD processId);
// The first or next entry of the snapshot; FALSE with ERROR_NO_MORE_FILES past the last,
// ERROR_BAD_LENGTH when dwSize is below the structure's size, ERROR_INVALID_HANDLE for a
// handle that is no snapshot.
BUSPLAN_EXPORT BOOL WINAPI Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry);
BUSPLAN_EXPORT BOOL WINAPI Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry);
BUSPLAN_EXPORT BOOL WINAPI Module32First(HANDLE snapshot, LPMODULEENTRY32 entry);
BUSPLAN_EXPORT BOOL WINAPI Module32Next(HANDLE snapshot, LPMODULEENTRY32 entry);

} // extern "C"
