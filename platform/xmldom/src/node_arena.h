// Where the nodes that the DOM makes live: a pool per document instead of one heap block per
// node, text and attribute.
//
// Built node by node, a document is hundreds of thousands of small heap blocks; freeing it
// leaves them all in the C library's fast lists, and the next large allocation of the
// program walks and merges every one of them. Nodes made through the DOM's calls are
// carved instead from large chunks that belong to the document's tree: a freed block goes
// to the tree's own lists for the next node of its size, and the chunks go back together
// when the tree goes.
//
// libxml2 allocates through its replaceable functions (xmlMemSetup), which the layer sets
// once to its own: inside an `ArenaScope` small blocks come from the scope's arena,
// everywhere else from the C library as before. Freeing tells the two apart by address:
// every chunk lies in one address range reserved at the start, so a block of any other
// origin (libxml2 used before the layer, by other parts of the program, on other threads)
// is freed by the C library as it always was. When the range cannot be reserved, nothing
// changes and all blocks come from the C library.
#pragma once

#include <cstddef>
#include <vector>

namespace xmldom {

class NodeArena {
public:
    NodeArena() = default;
    ~NodeArena();  // every chunk back to the shared store; no block of it may be used after
    NodeArena(const NodeArena&) = delete;
    NodeArena& operator=(const NodeArena&) = delete;

    // A block of `size` bytes (8-byte aligned), or null when it should come from the heap
    // (too large, or no chunk to be had).
    void* allocate(size_t size);
    // Takes back a block of this arena for the next allocation of its size class.
    void release(void* block);
    // Every block goes with the arena from now on: releases are ignored (the tree's last
    // free walks every node, and nothing is made after it).
    void closing() { closing_ = true; }

    // Chunks held (for tests).
    size_t chunks() const { return chunks_.size(); }

    // Whether the address lies in a chunk of some arena.
    static bool owns(const void* block);
    // The arena a block of `owns` belongs to.
    static NodeArena* ownerOf(const void* block);
    // The size a block was allocated with.
    static size_t sizeOf(const void* block);

private:
    static constexpr size_t kClasses = 32;  // 8-byte classes up to 256 bytes
    bool newChunk();

    std::vector<void*> chunks_;
    char* next_ = nullptr;
    char* end_ = nullptr;
    void* free_[kClasses] = {};
    bool closing_ = false;
};

// While it lives, libxml2's small allocations on this thread come from `arena`. Nested
// scopes restore the outer one.
class ArenaScope {
public:
    explicit ArenaScope(NodeArena* arena);
    ~ArenaScope();
    ArenaScope(const ArenaScope&) = delete;
    ArenaScope& operator=(const ArenaScope&) = delete;

private:
    NodeArena* outer_;
};

// Sets libxml2's allocation functions to the layer's (once, before its first use by the
// layer).
void installArenaAllocator();

} // namespace xmldom
