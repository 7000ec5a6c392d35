// Run-time loading: LoadLibrary and FreeLibrary over dlopen/dlclose with a reference count
// per module, and GetProcAddress by name (dlsym) or by export ordinal.
#include "host_files.h"
#include "module_names.h"
#include "module_registry.h"

#include <dlfcn.h>

using namespace kernel32;

namespace {

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Opens the library a caller names. A name with a folder is looked up in that folder; a
// bare name first beside the program (where the build puts every library of the
// system), then through the loader's normal search.
void* openLibrary(const std::string& name) {
    constexpr int mode = RTLD_NOW | RTLD_LOCAL;
    bool hasFolder = name.find('/') != std::string::npos;
    std::string folder = hasFolder ? folderOf(name) : folderOf(programPath());
    if (auto file = findLibraryInFolder(folder, name))
        if (void* handle = dlopen(file->c_str(), mode)) return handle;
    if (hasFolder) return nullptr;
    std::string stem = moduleStem(name);
    for (const std::string& candidate : {"lib" + stem + ".so", stem + ".so", name})
        if (void* handle = dlopen(candidate.c_str(), mode)) return handle;
    return nullptr;
}

} // namespace

HMODULE WINAPI LoadLibrary(LPCSTR fileName) {
    if (!fileName || !*fileName) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Opened outside the lock: the library's constructors register it here.
    void* handle = openLibrary(hostSpelling(fileName));
    std::string path = handle ? fileOfLoadHandle(handle) : std::string();
    if (path.empty()) {
        if (handle) dlclose(handle);
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::lock_guard lock(moduleLock());
    ModuleRecord& record = recordForPath(path);
    // dlopen hands back the same handle for the same file; each reference is closed once.
    record.loadHandle = handle;
    ++record.loadCount;
    return handleOf(record);
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    void* handle;
    std::string path;
    {
        std::lock_guard lock(moduleLock());
        ModuleRecord* record = recordForInstance(module);
        if (!record) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        // A module the program was linked with (or the program) stays where it is.
        if (record->loadCount == 0) return TRUE;
        handle = record->loadHandle;
        path = record->path;
        if (--record->loadCount == 0) record->loadHandle = nullptr;
    }
    // The last close runs the library's destructors, which unregister it.
    dlclose(handle);

    // A library that never registered itself is forgotten once it is really gone; one
    // that stays (the program was linked with it) keeps its handle.
    void* stillThere = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (stillThere) dlclose(stillThere);
    std::lock_guard lock(moduleLock());
    if (ModuleRecord* record = recordForInstance(module); record && record->loadCount == 0) {
        if (stillThere) record->pinned = true;
        else dropIfUnused(*record);
    }
    return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    if (!name) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    std::string symbol, path;
    bool isProgram;
    {
        std::lock_guard lock(moduleLock());
        ModuleRecord* record = module ? recordForInstance(module) : &programRecord();
        if (!record) {
            SetLastError(ERROR_MOD_NOT_FOUND);
            return nullptr;
        }
        if (IS_INTRESOURCE(name)) {
            WORD ordinal = LOWORD(name);
            for (const ExportOrdinal& exported : record->ordinals)
                if (exported.ordinal == ordinal && exported.name) symbol = exported.name;
            if (symbol.empty()) {
                SetLastError(ERROR_PROC_NOT_FOUND);
                return nullptr;
            }
        } else {
            symbol = name;
        }
        path = record->path;
        isProgram = path == programPath();
    }
    void* handle = isProgram ? dlopen(nullptr, RTLD_LAZY) : dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    void* address = dlsym(handle, symbol.c_str());
    dlclose(handle);
    // dlsym also searches the libraries this one uses; a DLL exported only its own.
    if (!address || fileOfAddress(address) != path) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(address);
}
