// Blocks of equal-sized entries that lists and maps carve their nodes from: nodes are taken
// from a free chain that is refilled one block at a time, and every block is released
// together when the collection is emptied.
#pragma once

#include <cstddef>

namespace mfc {

struct Plex {
    Plex* pNext;

    void* data() { return this + 1; }
    // Allocates a block of nMax entries of cbElement bytes at the head of the chain.
    static Plex* create(Plex*& pHead, size_t nMax, size_t cbElement);
    // Frees this block and every block after it.
    void freeDataChain();
};

} // namespace mfc
