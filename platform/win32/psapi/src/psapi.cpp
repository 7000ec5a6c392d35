// PSAPI.DLL: each function hands the call to KERNEL32's function of the same work.
#include <psapi.h>

BOOL WINAPI EnumProcesses(DWORD* processIds, DWORD size, LPDWORD bytesReturned) {
    return K32EnumProcesses(processIds, size, bytesReturned);
}

BOOL WINAPI EnumProcessModules(HANDLE process, HMODULE* modules, DWORD size, LPDWORD bytesNeeded) {
    return K32EnumProcessModules(process, modules, size, bytesNeeded);
}

DWORD WINAPI GetModuleFileNameExA(HANDLE process, HMODULE module, LPSTR fileName, DWORD size) {
    return K32GetModuleFileNameExA(process, module, fileName, size);
}

DWORD WINAPI GetModuleBaseNameA(HANDLE process, HMODULE module, LPSTR baseName, DWORD size) {
    return K32GetModuleBaseNameA(process, module, baseName, size);
}
