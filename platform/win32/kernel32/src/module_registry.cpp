// The table of modules behind GetModuleHandle, LoadLibrary and the resource lookup.
#include "module_registry.h"

#include "module_names.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>

namespace kernel32 {
namespace {

// Handles are multiples of 64 KiB, as module bases were, so they never look like small
// integer results, and they are never reused: a stale handle finds nothing.
constexpr DWORD instanceStep = 0x10000;

// Neither the table nor its lock is ever destroyed: libraries unregister from their
// destructors, which the loader runs after this library's static objects would be gone.
std::map<DWORD, ModuleRecord>& records() {
    static auto* table = new std::map<DWORD, ModuleRecord>;
    return *table;
}

DWORD nextInstance = instanceStep;

} // namespace

std::string canonicalPath(const char* path) {
    char resolved[PATH_MAX];
    if (realpath(path, resolved)) return resolved;
    return path;
}

std::mutex& moduleLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

ModuleRecord& recordForPath(const std::string& path) {
    for (auto& [instance, record] : records())
        if (record.path == path) return record;
    DWORD instance = nextInstance;
    // 65,535 registrations in one process: past that, wrap rather than leave 32 bits.
    nextInstance = nextInstance >= 0xFFFF0000u ? instanceStep : nextInstance + instanceStep;
    ModuleRecord& record = records()[instance];
    record.instance = instance;
    record.path = path;
    return record;
}

ModuleRecord* recordForInstance(HINSTANCE instance) {
    auto value = reinterpret_cast<uintptr_t>(instance);
    if (value == 0 || value > 0xFFFFFFFFu) return nullptr;
    auto found = records().find(DWORD(value));
    return found == records().end() ? nullptr : &found->second;
}

ModuleRecord* recordForName(const std::string& name) {
    for (auto& [instance, record] : records())
        if (fileAnswersToName(record.path, name)) return &record;
    return nullptr;
}

ModuleRecord* recordForImage(const Win32ResourceImage* image) {
    return recordHolding([&](const ModuleRecord& record) {
        return std::find(record.images.begin(), record.images.end(), image) != record.images.end();
    });
}

ModuleRecord* recordHolding(const std::function<bool(const ModuleRecord&)>& test) {
    for (auto& [instance, record] : records())
        if (test(record)) return &record;
    return nullptr;
}

ModuleRecord& programRecord() {
    ModuleRecord& record = recordForPath(programPath());
    record.pinned = true;
    return record;
}

void dropIfUnused(ModuleRecord& record) {
    if (record.selfRegistered || record.pinned || record.loadCount > 0 || !record.images.empty())
        return;
    records().erase(record.instance);
}

HINSTANCE handleOf(const ModuleRecord& record) {
    return reinterpret_cast<HINSTANCE>(uintptr_t(record.instance));
}

std::string fileOfAddress(const void* address) {
    Dl_info info;
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map)
        return {};
    // The program's own map carries no name.
    if (!map->l_name || !map->l_name[0]) return programPath();
    return canonicalPath(map->l_name);
}

std::string fileOfLoadHandle(void* handle) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return {};
    if (!map->l_name || !map->l_name[0]) return programPath();
    return canonicalPath(map->l_name);
}

const std::string& programPath() {
    // Kept for the life of the process, like the table: DllMain may ask for it at exit.
    static const std::string* path = [] {
        char buffer[PATH_MAX];
        ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        return new std::string(length > 0 ? std::string(buffer, size_t(length)) : std::string());
    }();
    return *path;
}

} // namespace kernel32
