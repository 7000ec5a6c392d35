// File mappings backed by shared memory (the paging-file form, file handle
// INVALID_HANDLE_VALUE) and their views.
//
// A view keeps its mapping alive: closing the mapping's last handle while a view is
// mapped leaves the object, and its name, in place until the view is unmapped.
#include "kernel_objects.h"
#include "sync_shared_block.h"

#include <map>
#include <mutex>
#include <sys/mman.h>

namespace kernel32 {
namespace {

// Views start on multiples of the Windows allocation granularity.
constexpr uint64_t kAllocationGranularity = 0x10000;

class FileMapping : public KernelObject {
public:
    explicit FileMapping(std::unique_ptr<SharedBlock> block) : block(std::move(block)) {}
    std::unique_ptr<SharedBlock> block;
};

struct View {
    std::shared_ptr<FileMapping> mapping;
    size_t length;
};

struct ViewTable {
    std::mutex lock;
    std::map<const void*, View> views; // by the address MapViewOfFile returned
};

ViewTable& viewTable() {
    static ViewTable* instance = new ViewTable; // views may outlive static destruction
    return *instance;
}

bool knownProtection(DWORD protect) {
    DWORD page = protect & 0xFF; // the SEC_ flags above it change nothing here
    return page == PAGE_READONLY || page == PAGE_READWRITE || page == PAGE_WRITECOPY;
}

enum class ViewKind { Read, Write, Copy, Invalid };

ViewKind viewKind(DWORD access) {
    if (access & FILE_MAP_WRITE) return ViewKind::Write;
    if (access & FILE_MAP_READ) return ViewKind::Read;
    if (access == FILE_MAP_COPY) return ViewKind::Copy;
    return ViewKind::Invalid;
}

// Whether a view of `kind` is allowed through a handle with `handleAccess` on a mapping
// created with page protection `protect`.
bool viewAllowed(ViewKind kind, DWORD handleAccess, DWORD protect) {
    DWORD page = protect & 0xFF;
    switch (kind) {
    case ViewKind::Write: return (handleAccess & SECTION_MAP_WRITE) && page == PAGE_READWRITE;
    case ViewKind::Read: return handleAccess & (SECTION_MAP_READ | SECTION_MAP_WRITE);
    case ViewKind::Copy: return handleAccess & (SECTION_MAP_READ | SECTION_MAP_WRITE);
    case ViewKind::Invalid: break;
    }
    return false;
}

HANDLE mappingHandleFor(std::unique_ptr<SharedBlock> block, DWORD access) {
    if (!block) return nullptr;
    return addHandle(std::make_shared<FileMapping>(std::move(block)), access);
}

} // namespace
} // namespace kernel32

using namespace kernel32;

HANDLE WINAPI CreateFileMapping(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD maximumSizeHigh,
                                DWORD maximumSizeLow, LPCSTR name) {
    // The layer has no file handles that could back a mapping; only the paging-file form
    // exists here.
    if (file != INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    uint64_t size = uint64_t(maximumSizeHigh) << 32 | maximumSizeLow;
    if (!knownProtection(protect) || size == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool existed = false;
    auto block = SharedBlock::create(name, SharedKind::FileMapping, size,
                                     [&](SharedHeader& h) { h.protect = protect & 0xFF; }, existed);
    HANDLE handle = mappingHandleFor(std::move(block), FILE_MAP_ALL_ACCESS);
    if (handle) SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

HANDLE WINAPI OpenFileMapping(DWORD access, BOOL, LPCSTR name) {
    return mappingHandleFor(SharedBlock::open(name, SharedKind::FileMapping), access);
}

LPVOID WINAPI MapViewOfFile(HANDLE mappingHandle, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytes) {
    DWORD handleAccess = 0;
    std::shared_ptr<FileMapping> mapping = findObject<FileMapping>(mappingHandle, &handleAccess);
    if (!mapping) return nullptr;
    const SharedHeader& h = mapping->block->header();
    ViewKind kind = viewKind(access);
    if (kind == ViewKind::Invalid) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!viewAllowed(kind, handleAccess, h.protect)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    uint64_t offset = uint64_t(offsetHigh) << 32 | offsetLow;
    if (offset % kAllocationGranularity) {
        SetLastError(ERROR_MAPPED_ALIGNMENT);
        return nullptr;
    }
    // Zero bytes maps from the offset to the end of the mapping.
    if (offset >= h.dataSize || bytes > h.dataSize - offset) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    size_t length = bytes ? bytes : size_t(h.dataSize - offset);
    int protection = kind == ViewKind::Read ? PROT_READ : PROT_READ | PROT_WRITE;
    int sharing = kind == ViewKind::Copy ? MAP_PRIVATE : MAP_SHARED;
    void* address = ::mmap(nullptr, length, protection, sharing, mapping->block->fd(),
                           off_t(h.dataOffset + offset));
    if (address == MAP_FAILED) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    ViewTable& t = viewTable();
    std::lock_guard<std::mutex> guard(t.lock);
    t.views[address] = View{std::move(mapping), length};
    return address;
}

BOOL WINAPI UnmapViewOfFile(LPCVOID address) {
    View view;
    {
        ViewTable& t = viewTable();
        std::lock_guard<std::mutex> guard(t.lock);
        auto found = t.views.find(address);
        if (found == t.views.end()) {
            SetLastError(ERROR_INVALID_ADDRESS);
            return FALSE;
        }
        view = std::move(found->second);
        t.views.erase(found);
    }
    ::munmap(const_cast<void*>(address), view.length);
    return TRUE; // the view's hold on the mapping goes with `view`
}
