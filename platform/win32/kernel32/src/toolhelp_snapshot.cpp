// Toolhelp32 snapshots: the process list and a process's module list, taken at once and
// walked with the First/Next functions.
#include <tlhelp32.h>

#include "host_files.h"
#include "host_processes.h"
#include "kernel_objects.h"
#include "process_names.h"

#include <cstring>
#include <mutex>

namespace kernel32 {
namespace {

class Snapshot : public KernelObject {
public:
    std::vector<HostProcess> processes;
    std::vector<HostModule> modules;
    DWORD moduleOwner = 0;
    std::mutex lock;
    size_t nextProcess = 0;
    size_t nextModule = 0;
};

// Windows lists the idle process first: id 0, no program file of its own.
HostProcess idleProcess() {
    HostProcess idle;
    idle.executable = "[System Process]";
    return idle;
}

// The snapshot behind `handle` and a checked entry size; false with the error set.
std::shared_ptr<Snapshot> snapshotFor(HANDLE handle, DWORD givenSize, size_t structureSize) {
    std::shared_ptr<Snapshot> snapshot = findObject<Snapshot>(handle);
    if (!snapshot) return nullptr;
    if (givenSize < structureSize) {
        SetLastError(ERROR_BAD_LENGTH);
        return nullptr;
    }
    return snapshot;
}

void fillProcess(const HostProcess& process, PROCESSENTRY32& entry) {
    const DWORD size = entry.dwSize;
    std::memset(&entry, 0, sizeof entry);
    entry.dwSize = size;
    entry.th32ProcessID = process.id;
    entry.cntThreads = process.threads;
    entry.th32ParentProcessID = process.parentId;
    entry.pcPriClassBase = 8;  // normal priority
    copyNameCut(process.id == 0 ? process.executable : hostPathToAnsi(process.executable), entry.szExeFile,
                sizeof entry.szExeFile);
}

void fillModule(const HostModule& module, DWORD owner, MODULEENTRY32& entry) {
    const DWORD size = entry.dwSize;
    std::memset(&entry, 0, sizeof entry);
    entry.dwSize = size;
    entry.th32ModuleID = 1;
    entry.th32ProcessID = owner;
    entry.GlblcntUsage = entry.ProccntUsage = 0xFFFF;
    entry.modBaseAddr = reinterpret_cast<BYTE*>(module.base);
    entry.modBaseSize = module.size > 0xFFFFFFFFu ? 0xFFFFFFFFu : DWORD(module.size);
    entry.hModule = reinterpret_cast<HMODULE>(module.base);
    const std::string path = hostPathToAnsi(module.path);
    copyNameCut(fileNameOf(path), entry.szModule, sizeof entry.szModule);
    copyNameCut(path, entry.szExePath, sizeof entry.szExePath);
}

// The entry at the snapshot's position (reset to the first by First), moving on.
template <class Item>
const Item* take(std::vector<Item>& items, size_t& next, bool first) {
    if (first) next = 0;
    if (next >= items.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return nullptr;
    }
    return &items[next++];
}

BOOL processEntry(HANDLE handle, LPPROCESSENTRY32 entry, bool first) {
    if (!entry) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<Snapshot> snapshot = snapshotFor(handle, entry->dwSize, sizeof(PROCESSENTRY32));
    if (!snapshot) return FALSE;
    std::lock_guard<std::mutex> guard(snapshot->lock);
    const HostProcess* process = take(snapshot->processes, snapshot->nextProcess, first);
    if (!process) return FALSE;
    fillProcess(*process, *entry);
    return TRUE;
}

BOOL moduleEntry(HANDLE handle, LPMODULEENTRY32 entry, bool first) {
    if (!entry) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<Snapshot> snapshot = snapshotFor(handle, entry->dwSize, sizeof(MODULEENTRY32));
    if (!snapshot) return FALSE;
    std::lock_guard<std::mutex> guard(snapshot->lock);
    const HostModule* module = take(snapshot->modules, snapshot->nextModule, first);
    if (!module) return FALSE;
    fillModule(*module, snapshot->moduleOwner, *entry);
    return TRUE;
}

} // namespace
} // namespace kernel32

using namespace kernel32;

HANDLE WINAPI CreateToolhelp32Snapshot(DWORD flags, DWORD processId) {
    auto snapshot = std::make_shared<Snapshot>();
    if (flags & TH32CS_SNAPPROCESS) {
        const HostProcess idle = idleProcess();
        snapshot->processes = processesOfThisUser();
        snapshot->processes.insert(snapshot->processes.begin(), idle);
    }
    if (flags & TH32CS_SNAPMODULE) {
        const DWORD owner = processId == 0 ? GetCurrentProcessId() : processId;
        const ProcessOwner whose = processOwner(owner);
        if (whose != ProcessOwner::ThisUser || !modulesOf(owner, snapshot->modules)) {
            SetLastError(whose == ProcessOwner::None ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
            return INVALID_HANDLE_VALUE;
        }
        snapshot->moduleOwner = owner;
    }
    HANDLE handle = addHandle(std::move(snapshot), 0);
    return handle ? handle : INVALID_HANDLE_VALUE;
}

BOOL WINAPI Process32First(HANDLE snapshot, LPPROCESSENTRY32 entry) { return processEntry(snapshot, entry, true); }
BOOL WINAPI Process32Next(HANDLE snapshot, LPPROCESSENTRY32 entry) { return processEntry(snapshot, entry, false); }
BOOL WINAPI Module32First(HANDLE snapshot, LPMODULEENTRY32 entry) { return moduleEntry(snapshot, entry, true); }
BOOL WINAPI Module32Next(HANDLE snapshot, LPMODULEENTRY32 entry) { return moduleEntry(snapshot, entry, false); }
