// Global memory: movable and fixed blocks known by table handles, with lock counts.
//
// Every block, fixed ones included, is known by a 32-bit table handle (see handle_table.h),
// because the system keeps these handles in stored 32-bit fields. A block keeps its handle
// for its whole life, also when a reallocation moves its memory. The record store
// allocates through here, so each call is one table lookup under one lock.
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <windows.h>

#include "address_index.h"
#include "handle_table.h"

namespace kernel32 {
namespace {

// A 32-bit process never had a block this large; refusing it keeps a wrong size (a
// negative number passed as SIZE_T) from reaching the allocator.
constexpr SIZE_T largestBlock = 0x7FFFFFFF;

struct Block {
    void* data = nullptr;   // null while discarded
    SIZE_T size = 0;        // bytes the caller asked for
    SIZE_T capacity = 0;    // bytes allocated; a block shrinks and regrows in place within it
    UINT lockCount = 0;
    bool movable = false;
    bool discardable = false;
};

struct GlobalHeap {
    std::mutex mutex;
    HandleTable<Block> blocks{HandleKind::GlobalMemory};
    AddressIndex handleOfAddress;  // for GlobalHandle
};

GlobalHeap& heap() {
    static GlobalHeap* instance = new GlobalHeap;  // never destroyed: blocks may be freed at exit
    return *instance;
}

// The block `mem` names; null, with ERROR_INVALID_HANDLE as the last error, when it names
// none. The caller holds the heap's lock.
Block* blockOf(GlobalHeap& h, HGLOBAL mem) {
    Block* block = h.blocks.find(tableHandleOf(mem));
    if (!block) SetLastError(ERROR_INVALID_HANDLE);
    return block;
}

// Allocates `bytes` (at least one, so that a fixed empty block has an address).
void* allocateBytes(SIZE_T bytes, bool zeroed) {
    const SIZE_T real = bytes ? bytes : 1;
    return zeroed ? calloc(1, real) : malloc(real);
}

} // namespace
} // namespace kernel32

using namespace kernel32;

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (flags & ~GMEM_VALID_FLAGS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (bytes > largestBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Block block;
    block.movable = flags & GMEM_MOVEABLE;
    block.discardable = block.movable && (flags & GMEM_DISCARDABLE);
    // A movable block of no bytes is born discarded, as on Windows.
    if (bytes || !block.movable) {
        block.data = allocateBytes(bytes, flags & GMEM_ZEROINIT);
        if (!block.data) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        block.size = bytes;
        block.capacity = bytes ? bytes : 1;
    }
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    void* data = block.data;
    const uint32_t handle = h.blocks.add(block);
    if (!handle) {
        free(data);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (data) h.handleOfAddress.set(data, handle);
    return pointerHandleOf(handle);
}

LPVOID WINAPI GlobalLock(HGLOBAL mem) {
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    Block* block = blockOf(h, mem);
    if (!block) return nullptr;
    if (!block->data) {
        SetLastError(ERROR_DISCARDED);
        return nullptr;
    }
    if (block->movable && block->lockCount != 0xFFFFFFFF) ++block->lockCount;
    return block->data;
}

BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    Block* block = blockOf(h, mem);
    if (!block) return FALSE;
    if (!block->movable) return TRUE;
    if (block->lockCount == 0) {
        SetLastError(ERROR_NOT_LOCKED);
        return FALSE;
    }
    if (--block->lockCount) return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
}

SIZE_T WINAPI GlobalSize(HGLOBAL mem) {
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    const Block* block = blockOf(h, mem);
    if (!block) return 0;
    return block->data ? block->size : 0;
}

UINT WINAPI GlobalFlags(HGLOBAL mem) {
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    const Block* block = blockOf(h, mem);
    if (!block) return GMEM_INVALID_HANDLE;
    // The lock count fills the low byte only; a block locked more often reads 255.
    UINT flags = block->lockCount > GMEM_LOCKCOUNT ? GMEM_LOCKCOUNT : block->lockCount;
    if (block->discardable) flags |= GMEM_DISCARDABLE;
    if (!block->data) flags |= GMEM_DISCARDED;
    return flags;
}

HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
    if (!mem) return nullptr;
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    const uint32_t handle = tableHandleOf(mem);
    Block* block = blockOf(h, mem);
    if (!block) return mem;
    // Windows frees a locked block too; the lock count does not protect it.
    if (block->data) {
        h.handleOfAddress.erase(block->data);
        free(block->data);
    }
    h.blocks.remove(handle);
    return nullptr;
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, SIZE_T bytes, UINT flags) {
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    const uint32_t handle = tableHandleOf(mem);
    Block* block = blockOf(h, mem);
    if (!block) return nullptr;
    if (flags & GMEM_MODIFY) {
        // Only the attributes change: a fixed block may become movable, and a movable
        // one discardable or not; the size argument is not read.
        if (flags & GMEM_MOVEABLE) block->movable = true;
        if (block->movable) block->discardable = flags & GMEM_DISCARDABLE;
        return mem;
    }
    if (bytes > largestBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (bytes == 0 && block->movable && (flags & GMEM_MOVEABLE)) {
        // Discarding: the handle stays, the memory goes. A locked block's address is in
        // use, so it cannot be taken away.
        if (block->lockCount) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        if (block->data) {
            h.handleOfAddress.erase(block->data);
            free(block->data);
        }
        block->data = nullptr;
        block->size = block->capacity = 0;
        return mem;
    }
    const bool zeroGrowth = flags & GMEM_ZEROINIT;
    if (!block->data) {
        block->data = allocateBytes(bytes, zeroGrowth);
        if (!block->data) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        block->size = bytes;
        block->capacity = bytes ? bytes : 1;
        h.handleOfAddress.set(block->data, handle);
        return mem;
    }
    if (bytes > block->capacity) {
        // The memory may move only where Windows would move it: a movable block nobody
        // holds locked, or any block when the caller allows it with GMEM_MOVEABLE.
        const bool mayMove = (flags & GMEM_MOVEABLE) || (block->movable && block->lockCount == 0);
        if (!mayMove) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        void* moved = realloc(block->data, bytes);
        if (!moved) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
        if (moved != block->data) {
            h.handleOfAddress.erase(block->data);
            h.handleOfAddress.set(moved, handle);
            block->data = moved;
        }
        block->capacity = bytes;
    }
    if (zeroGrowth && bytes > block->size)
        memset(static_cast<char*>(block->data) + block->size, 0, bytes - block->size);
    block->size = bytes;
    return mem;
}

HGLOBAL WINAPI GlobalHandle(LPCVOID address) {
    GlobalHeap& h = heap();
    std::lock_guard lock(h.mutex);
    const uint32_t found = h.handleOfAddress.find(address);
    if (!found) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return pointerHandleOf(found);
}
