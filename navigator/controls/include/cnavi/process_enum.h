// Walks the running processes and the modules of a process through whichever interface
// the system's version offers (Toolhelp32, or on NT 4.0 the process-status library), and
// reports each to a virtual callback. The navigator window asks it whether the
// bill-of-materials program it starts is already running.
#pragma once

#include <windows.h>

namespace cnavi {

class CProcessEnum {
public:
    // Reads the system's version: NT-4 mode on the NT line at major version 4 or lower.
    // No library is loaded yet.
    CProcessEnum();
    // In NT-4 mode frees the libraries LoadLibraries loaded.
    virtual ~CProcessEnum();

    // Never called by the class itself; 1.
    virtual BOOL OnTask(LPARAM task);
    // Each process of a walk: its program (a full path, or a bare name where the system
    // gives that) and id; 0 stops the walk. The default goes on.
    virtual BOOL OnProcess(LPCSTR executable, DWORD processId);
    // Each module of a walk: its handle, full path and file name; 0 stops the walk. The
    // default goes on.
    virtual BOOL OnModule(HMODULE module, LPCSTR fullPath, LPCSTR fileName);

    // Outside NT-4 mode nothing to load: 1. In NT-4 mode loads "PSAPI.DLL" and
    // "VDMDBG.DLL" by name; 1 only when both loaded.
    BOOL LoadLibraries();
    // 1 when the walk ran (also when a callback stopped it); 0 when the functions it needs
    // are missing or the process list cannot be read.
    BOOL EnumProcesses();
    // The modules of process `processId`, with the same answers.
    BOOL EnumModules(DWORD processId);
    // Through Toolhelp32 in every mode: 1 and the id of the first process after the first
    // entry whose program text equals `executable` exactly (letter case counts); 0 when
    // none does, when OnProcess stops the search, or when Toolhelp32 is missing.
    BOOL FindProcess(LPCSTR executable, DWORD& processId);

protected:
    BOOL m_bNT4;
    HMODULE m_hPsapi;
    HMODULE m_hVdmdbg;

private:
    BOOL EnumProcessesToolhelp();
    BOOL EnumProcessesPsapi();
    BOOL EnumModulesToolhelp(DWORD processId);
    BOOL EnumModulesPsapi(DWORD processId);
};

} // namespace cnavi
