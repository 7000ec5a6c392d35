// The process-status functions (PSAPI's, under KERNEL32's "K32" names): process ids, the
// modules of a process, and their names.
#include <psapi.h>

#include "host_files.h"
#include "host_processes.h"
#include "process_handles.h"
#include "process_names.h"

namespace kernel32 {
namespace {

constexpr DWORD kReadRights = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;

// The modules of the process behind `process`; false with the error set.
bool modulesOfHandle(HANDLE process, std::vector<HostModule>& modules) {
    DWORD id = 0;
    if (!processIdOfHandle(process, kReadRights, id)) return false;
    if (!modulesOf(id, modules)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    return true;
}

// The path (layer's form) of module `module` of `process` (null: its program); false with
// the error set.
bool modulePath(HANDLE process, HMODULE module, std::string& path) {
    std::vector<HostModule> modules;
    if (!modulesOfHandle(process, modules)) return false;
    for (const HostModule& candidate : modules) {
        if (module == nullptr || reinterpret_cast<uintptr_t>(module) == candidate.base) {
            path = hostPathToAnsi(candidate.path);
            return true;
        }
    }
    SetLastError(ERROR_INVALID_HANDLE);
    return false;
}

} // namespace
} // namespace kernel32

using namespace kernel32;

BOOL WINAPI K32EnumProcesses(DWORD* processIds, DWORD size, LPDWORD bytesReturned) {
    if (!processIds || !bytesReturned) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<DWORD> ids{0};
    for (const HostProcess& process : processesOfThisUser()) ids.push_back(process.id);
    const size_t count = std::min<size_t>(ids.size(), size / sizeof(DWORD));
    std::copy(ids.begin(), ids.begin() + count, processIds);
    *bytesReturned = DWORD(count * sizeof(DWORD));
    return TRUE;
}

BOOL WINAPI K32EnumProcessModules(HANDLE process, HMODULE* modules, DWORD size, LPDWORD bytesNeeded) {
    if (!bytesNeeded || (!modules && size != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HostModule> found;
    if (!modulesOfHandle(process, found)) return FALSE;
    const size_t count = std::min<size_t>(found.size(), size / sizeof(HMODULE));
    for (size_t i = 0; i < count; ++i) modules[i] = reinterpret_cast<HMODULE>(found[i].base);
    const size_t needed = found.size() * sizeof(HMODULE);
    *bytesNeeded = needed > 0xFFFFFFFFu ? 0xFFFFFFFFu : DWORD(needed);
    return TRUE;
}

DWORD WINAPI K32GetModuleFileNameExA(HANDLE process, HMODULE module, LPSTR fileName, DWORD size) {
    std::string path;
    if (!modulePath(process, module, path)) return 0;
    return copyNameCut(path, fileName, size);
}

DWORD WINAPI K32GetModuleBaseNameA(HANDLE process, HMODULE module, LPSTR baseName, DWORD size) {
    std::string path;
    if (!modulePath(process, module, path)) return 0;
    return copyNameCut(fileNameOf(path), baseName, size);
}
