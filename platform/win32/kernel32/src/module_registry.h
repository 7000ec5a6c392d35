// The process's table of modules: every library that registered itself, every file whose
// resources were registered, every library that LoadLibrary opened, and the program.
// A record is keyed by the module's absolute file path, so that a library's own
// registration and the registration of its resources meet in one record whatever the
// order of the file's static constructors.
#pragma once

#include <windows.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace kernel32 {

struct ModuleRecord {
    DWORD instance = 0;              // the HINSTANCE value: fits in 32 bits, never reused
    std::string path;                // absolute POSIX path of the file
    bool selfRegistered = false;     // the library called win32RegisterModule
    bool pinned = false;             // the program, or a library the linker loaded
    DllEntryProc entry = nullptr;
    std::vector<ExportOrdinal> ordinals;  // names point into the library itself
    std::vector<const Win32ResourceImage*> images;
    void* loadHandle = nullptr;      // dlopen handle while LoadLibrary references remain
    int loadCount = 0;               // LoadLibrary calls not yet matched by FreeLibrary
};

// The lock every function below expects to be held. Never hold it across a call into a
// library (DllMain) or into dlopen/dlclose: those run constructors and destructors that
// come back here.
std::mutex& moduleLock();

// The record of the file `path`, created on first use.
ModuleRecord& recordForPath(const std::string& path);
// The record of `instance`, or null when no module has that handle.
ModuleRecord* recordForInstance(HINSTANCE instance);
// The record of a module whose file answers to `name` (see fileAnswersToName), or null.
ModuleRecord* recordForName(const std::string& name);
// The record that holds resource image `image`, or null.
ModuleRecord* recordForImage(const Win32ResourceImage* image);
// The first record for which `test` is true, or null.
ModuleRecord* recordHolding(const std::function<bool(const ModuleRecord&)>& test);
// The program's own record (pinned).
ModuleRecord& programRecord();
// Forgets `record` when nothing holds it any more (no registration, no resources, no
// LoadLibrary reference, not pinned). The reference is invalid afterwards.
void dropIfUnused(ModuleRecord& record);

HINSTANCE handleOf(const ModuleRecord& record);

// Absolute path of the file (library or program) mapped at `address`; empty if none.
std::string fileOfAddress(const void* address);
// Absolute path of the file of a dlopen handle; empty if none.
std::string fileOfLoadHandle(void* handle);
// `path` with links and dot folders resolved, or unchanged when it cannot be resolved.
std::string canonicalPath(const char* path);
// Absolute path of the running program.
const std::string& programPath();

} // namespace kernel32
