// A library's own registration when it loads and unloads, and the lookups by handle and
// by name: win32RegisterModule, win32UnregisterModule, GetModuleHandle, GetModuleFileName.
#include "host_files.h"
#include "module_names.h"
#include "module_registry.h"

#include <link.h>

#include <cstring>

using namespace kernel32;

namespace {

// Files of every object the loader has mapped, the program first.
std::vector<std::string> loadedFiles() {
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& list = *static_cast<std::vector<std::string>*>(data);
            if (info->dlpi_name && info->dlpi_name[0]) list.push_back(info->dlpi_name);
            else if (list.empty()) list.push_back(programPath());
            return 0;
        },
        &files);
    return files;
}

} // namespace

HINSTANCE win32RegisterModule(const void* anyAddressInIt, DllEntryProc entry,
                              const ExportOrdinal* ordinals, size_t ordinalCount) {
    std::string path = fileOfAddress(anyAddressInIt);
    if (path.empty()) return nullptr;
    HINSTANCE instance;
    {
        std::lock_guard lock(moduleLock());
        ModuleRecord& record = recordForPath(path);
        record.selfRegistered = true;
        record.entry = entry;
        record.ordinals.assign(ordinals, ordinals + (ordinals ? ordinalCount : 0));
        instance = handleOf(record);
    }
    // The library may already call into the layer (GetModuleFileName, LoadString) from
    // its DllMain, so the record is complete before it runs.
    if (entry) entry(instance, DLL_PROCESS_ATTACH, nullptr);
    return instance;
}

void win32UnregisterModule(HINSTANCE instance) {
    DllEntryProc entry;
    {
        std::lock_guard lock(moduleLock());
        ModuleRecord* record = recordForInstance(instance);
        if (!record || !record->selfRegistered) return;
        entry = record->entry;
    }
    // The record stays while DllMain says goodbye: it may still trace under its own name.
    if (entry) entry(instance, DLL_PROCESS_DETACH, nullptr);
    std::lock_guard lock(moduleLock());
    if (ModuleRecord* record = recordForInstance(instance)) {
        record->selfRegistered = false;
        record->entry = nullptr;
        record->ordinals.clear();
        dropIfUnused(*record);
    }
}

HMODULE WINAPI GetModuleHandle(LPCSTR moduleName) {
    if (!moduleName) {
        std::lock_guard lock(moduleLock());
        return handleOf(programRecord());
    }
    std::string name = hostSpelling(moduleName);
    {
        std::lock_guard lock(moduleLock());
        if (ModuleRecord* record = recordForName(name)) return handleOf(*record);
    }
    // A library the linker loaded that never registered itself (the layer's own, say)
    // still has a handle, as every loaded DLL had.
    for (const std::string& file : loadedFiles()) {
        if (!fileAnswersToName(file, name)) continue;
        std::string path = canonicalPath(file.c_str());
        std::lock_guard lock(moduleLock());
        ModuleRecord& record = recordForPath(path);
        record.pinned = true;
        return handleOf(record);
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

DWORD WINAPI GetModuleFileName(HMODULE module, LPSTR fileName, DWORD size) {
    std::string path;
    {
        std::lock_guard lock(moduleLock());
        ModuleRecord* record = module ? recordForInstance(module) : &programRecord();
        if (!record) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return 0;
        }
        path = record->path;
    }
    if (!fileName || size == 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    if (path.size() < size) {
        std::memcpy(fileName, path.c_str(), path.size() + 1);
        return DWORD(path.size());
    }
    // Too small: as much as fits with its NUL, and the size itself as the result.
    std::memcpy(fileName, path.data(), size - 1);
    fileName[size - 1] = '\0';
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
}
