// Resource images registered under the module whose file holds them, and their lookup.
#include "module_registry.h"

#include <algorithm>

using namespace kernel32;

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

const Win32Resource* win32FindResource(HMODULE module, LPCSTR type, UINT id) {
    if (!type || !IS_INTRESOURCE(type) || id > 0xFFFF) return nullptr;
    const Win32Resource wanted{LOWORD(type), WORD(id), nullptr, 0};
    auto before = [](const Win32Resource& a, const Win32Resource& b) {
        return a.type != b.type ? a.type < b.type : a.id < b.id;
    };
    std::lock_guard lock(moduleLock());
    ModuleRecord* record = module ? recordForInstance(module) : &programRecord();
    if (!record) return nullptr;
    for (const Win32ResourceImage* image : record->images) {
        const Win32Resource* end = image->resources + image->count;
        const Win32Resource* found = std::lower_bound(image->resources, end, wanted, before);
        if (found != end && found->type == wanted.type && found->id == wanted.id) return found;
    }
    return nullptr;
}
