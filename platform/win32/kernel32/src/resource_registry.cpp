// Resource images registered under the module whose file holds them, and their lookup:
// FindResource and its companions.
#include "module_registry.h"

#include <win32/module_resources.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

using namespace kernel32;

namespace {

// A type or name as the callers give it: a number (MAKEINTRESOURCE or "#n") or a name,
// kept in upper case as the image keeps it.
struct ResourceKey {
    WORD number = 0;
    std::string name;
    bool isName = false;
};

bool keyOf(LPCSTR given, ResourceKey& key) {
    if (!given) return false;
    if (IS_INTRESOURCE(given)) {
        key.number = LOWORD(given);
        return true;
    }
    if (given[0] == '#' && given[1]) {
        char* end = nullptr;
        unsigned long number = std::strtoul(given + 1, &end, 10);
        if (*end == '\0' && number <= 0xFFFF && given[1] >= '0' && given[1] <= '9') {
            key.number = WORD(number);
            return true;
        }
    }
    key.isName = true;
    // ASCII letters only, as the resource compiler folds the names it writes.
    for (const char* c = given; *c; ++c) key.name += char(std::toupper(static_cast<unsigned char>(*c)));
    return true;
}

Win32Resource probeFor(const ResourceKey& type, const ResourceKey& name) {
    return {type.number, name.number, nullptr, 0, type.isName ? type.name.c_str() : nullptr,
            name.isName ? name.name.c_str() : nullptr};
}

// Caller holds the module lock.
const Win32Resource* findIn(const ModuleRecord& record, const Win32Resource& wanted) {
    for (const Win32ResourceImage* image : record.images) {
        const Win32Resource* end = image->resources + image->count;
        const Win32Resource* found = std::lower_bound(image->resources, end, wanted, win32ResourceBefore);
        if (found != end && !win32ResourceBefore(wanted, *found)) return found;
    }
    return nullptr;
}

bool recordHolds(const ModuleRecord& record, const Win32Resource* resource) {
    return std::any_of(record.images.begin(), record.images.end(), [&](const Win32ResourceImage* image) {
        return std::less_equal<const Win32Resource*>()(image->resources, resource) &&
               std::less<const Win32Resource*>()(resource, image->resources + image->count);
    });
}

// The entry behind `handle` when a module (`module`, or any module for NULL) holds it;
// a handle FindResource did not give out is refused, not read.
const Win32Resource* entryOf(HMODULE module, HRSRC handle) {
    auto* resource = reinterpret_cast<const Win32Resource*>(handle);
    if (!resource) return nullptr;
    std::lock_guard lock(moduleLock());
    if (module) {
        ModuleRecord* record = recordForInstance(module);
        return record && recordHolds(*record, resource) ? resource : nullptr;
    }
    return recordHolding([&](const ModuleRecord& r) { return recordHolds(r, resource); }) ? resource : nullptr;
}

} // namespace

void win32RegisterResources(const void* anyAddressInIt, const Win32ResourceImage* image) {
    if (!image) return;
    std::string path = fileOfAddress(anyAddressInIt);
    if (path.empty()) return;
    std::lock_guard lock(moduleLock());
    recordForPath(path).images.push_back(image);
}

void win32UnregisterResources(const Win32ResourceImage* image) {
    std::lock_guard lock(moduleLock());
    if (ModuleRecord* record = recordForImage(image)) {
        std::erase(record->images, image);
        dropIfUnused(*record);
    }
}

std::vector<Win32Resource> win32ModuleResources(HMODULE module) {
    std::vector<Win32Resource> out;
    std::lock_guard lock(moduleLock());
    const ModuleRecord* record = module ? recordForInstance(module) : &programRecord();
    if (!record) return out;
    for (const Win32ResourceImage* image : record->images)
        out.insert(out.end(), image->resources, image->resources + image->count);
    return out;
}

const Win32Resource* win32FindResource(HMODULE module, LPCSTR type, UINT id) {
    if (id > 0xFFFF) return nullptr;
    return reinterpret_cast<const Win32Resource*>(FindResource(module, MAKEINTRESOURCE(id), type));
}

HRSRC WINAPI FindResource(HMODULE module, LPCSTR name, LPCSTR type) {
    ResourceKey typeKey, nameKey;
    if (!keyOf(type, typeKey) || !keyOf(name, nameKey)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const Win32Resource wanted = probeFor(typeKey, nameKey);
    std::lock_guard lock(moduleLock());
    ModuleRecord* record = module ? recordForInstance(module) : &programRecord();
    if (!record) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    const Win32Resource* found = findIn(*record, wanted);
    if (!found) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return reinterpret_cast<HRSRC>(const_cast<Win32Resource*>(found));
}

HRSRC WINAPI FindResourceEx(HMODULE module, LPCSTR type, LPCSTR name, WORD) {
    return FindResource(module, name, type);
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) {
    const Win32Resource* entry = entryOf(module, resource);
    if (!entry) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return nullptr;
    }
    return const_cast<void*>(entry->data);
}

LPVOID WINAPI LockResource(HGLOBAL data) {
    return data;
}

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) {
    const Win32Resource* entry = entryOf(module, resource);
    if (!entry) {
        SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
        return 0;
    }
    return entry->size;
}

BOOL WINAPI FreeResource(HGLOBAL) {
    return FALSE;  // as on Win32, where it is obsolete: nothing to free
}
