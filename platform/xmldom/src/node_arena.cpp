// Per-document pools for libxml2's nodes (see node_arena.h).
#include "node_arena.h"

#include <libxml/xmlmemory.h>

#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace xmldom {

namespace {

constexpr size_t kChunk = size_t(256) << 10;
// Address room for the chunks of every document alive at once: 4 GB, reserved without
// memory behind it; a chunk's pages are made usable when it is first handed out.
constexpr size_t kRange = size_t(4) << 30;
// Chunks given back keep their pages, up to this many (256 MB, as the C library's heap
// would keep them): the next document of the same size then takes no page faults, which
// cost more than building the nodes on them. Beyond that their pages go back to the system.
constexpr size_t kKeptResident = 1024;
// Each chunk starts with its arena; the blocks follow, each after an 8-byte size.
constexpr size_t kChunkHeader = 16;
constexpr size_t kBlockHeader = 8;
constexpr size_t kLargestBlock = 256;

// Set once; a block is ours when it lies in [rangeBase, rangeBase + rangeSize). The size
// is stored last, so a thread that sees it sees the base too.
uintptr_t rangeBase = 0;
std::atomic<size_t> rangeSize{0};

// The chunks of the reserved range: handed out once in order, then taken back and reused.
class ChunkStore {
public:
    void* take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (std::vector<void*>* from : {&resident_, &cold_})
            if (!from->empty()) {
                void* chunk = from->back();
                from->pop_back();
                return chunk;
            }
        if (used_ + kChunk > rangeSize.load(std::memory_order_acquire)) return nullptr;
        void* chunk = reinterpret_cast<void*>(rangeBase + used_);
        if (mprotect(chunk, kChunk, PROT_READ | PROT_WRITE) != 0) return nullptr;
        used_ += kChunk;
        return chunk;
    }

    void give(const std::vector<void*>& chunks)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (void* chunk : chunks) {
            if (resident_.size() < kKeptResident) {
                resident_.push_back(chunk);
                continue;
            }
            madvise(chunk, kChunk, MADV_DONTNEED);  // its pages go back; it reads as zeros after
            cold_.push_back(chunk);
        }
    }

private:
    std::mutex mutex_;
    size_t used_ = 0;
    std::vector<void*> resident_, cold_;
};

// Never destroyed: documents may outlive static destruction at the program's end.
ChunkStore& chunkStore()
{
    static ChunkStore* made = new ChunkStore;
    return *made;
}

thread_local NodeArena* threadArena = nullptr;

size_t& blockSizeOf(const void* block)
{
    return *reinterpret_cast<size_t*>(reinterpret_cast<uintptr_t>(block) - kBlockHeader);
}

size_t sizeClassOf(size_t rounded)
{
    return rounded / 8 - 1;
}

void* arenaMalloc(size_t size)
{
    if (threadArena != nullptr)
        if (void* block = threadArena->allocate(size)) return block;
    return std::malloc(size);
}

void arenaFree(void* block)
{
    if (NodeArena::owns(block)) NodeArena::ownerOf(block)->release(block);
    else std::free(block);
}

void* arenaRealloc(void* block, size_t size)
{
    if (block == nullptr) return arenaMalloc(size);
    if (!NodeArena::owns(block)) return std::realloc(block, size);
    void* moved = arenaMalloc(size);
    if (moved == nullptr) return nullptr;
    const size_t old = NodeArena::sizeOf(block);
    std::memcpy(moved, block, old < size ? old : size);
    arenaFree(block);
    return moved;
}

char* arenaStrdup(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    void* copy = arenaMalloc(size);
    if (copy != nullptr) std::memcpy(copy, text, size);
    return static_cast<char*>(copy);
}

} // namespace

NodeArena::~NodeArena()
{
    if (!chunks_.empty()) chunkStore().give(chunks_);
}

bool NodeArena::newChunk()
{
    void* chunk = chunkStore().take();
    if (chunk == nullptr) return false;
    chunks_.push_back(chunk);
    *static_cast<NodeArena**>(chunk) = this;
    next_ = static_cast<char*>(chunk) + kChunkHeader;
    end_ = static_cast<char*>(chunk) + kChunk;
    return true;
}

void* NodeArena::allocate(size_t size)
{
    if (size > kLargestBlock) return nullptr;
    const size_t rounded = size == 0 ? 8 : (size + 7) & ~size_t(7);
    void*& reused = free_[sizeClassOf(rounded)];
    if (reused != nullptr) {
        void* block = reused;
        std::memcpy(&reused, block, sizeof reused);
        return block;
    }
    if (size_t(end_ - next_) < kBlockHeader + rounded && !newChunk()) return nullptr;
    void* block = next_ + kBlockHeader;
    blockSizeOf(block) = rounded;
    next_ += kBlockHeader + rounded;
    return block;
}

void NodeArena::release(void* block)
{
    if (closing_) return;
    void*& head = free_[sizeClassOf(blockSizeOf(block))];
    std::memcpy(block, &head, sizeof head);
    head = block;
}

bool NodeArena::owns(const void* block)
{
    const size_t size = rangeSize.load(std::memory_order_acquire);
    return reinterpret_cast<uintptr_t>(block) - rangeBase < size;
}

NodeArena* NodeArena::ownerOf(const void* block)
{
    const uintptr_t chunk = rangeBase + ((reinterpret_cast<uintptr_t>(block) - rangeBase) & ~(kChunk - 1));
    return *reinterpret_cast<NodeArena**>(chunk);
}

size_t NodeArena::sizeOf(const void* block)
{
    return blockSizeOf(block);
}

ArenaScope::ArenaScope(NodeArena* arena) : outer_(threadArena)
{
    threadArena = arena;
}

ArenaScope::~ArenaScope()
{
    threadArena = outer_;
}

void installArenaAllocator()
{
    static std::once_flag once;
    std::call_once(once, [] {
        void* reserved = mmap(nullptr, kRange + kChunk, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (reserved == MAP_FAILED) return;  // no pools: every block from the heap
        // Chunks aligned to their size, so a block finds its chunk by masking.
        rangeBase = (reinterpret_cast<uintptr_t>(reserved) + kChunk - 1) & ~(kChunk - 1);
        if (xmlMemSetup(arenaFree, arenaMalloc, arenaRealloc, arenaStrdup) != 0) {
            munmap(reserved, kRange + kChunk);
            rangeBase = 0;
            return;
        }
        rangeSize.store(kRange, std::memory_order_release);
    });
}

} // namespace xmldom
