// The index of the language file's blocks: every block in file order, and a lookup by
// resource, module and language made once when the file is indexed. A file of many small
// blocks makes a long index; building each block's translation must not walk all of it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace langset {

struct IndexEntry {
    HINSTANCE module;  // null when the header's instance index names no registered module
    WORD instance;
    WORD tag;
    WORD resourceId;
    WORD language;
    uint32_t offset;  // of the block header in the file
};

class BlockIndex {
public:
    void clear();
    // Room for `blocks` blocks, so that indexing a long file grows nothing block by block.
    void reserve(size_t blocks);
    // Appends the next block of the file.
    void add(const IndexEntry& entry);
    // The first and the last block of a resource of `module` in exactly `language`, or
    // null when the file holds none.
    const IndexEntry* first(WORD tag, WORD resourceId, HINSTANCE module, WORD language) const;
    const IndexEntry* last(WORD tag, WORD resourceId, HINSTANCE module, WORD language) const;

    const std::vector<IndexEntry>& entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const IndexEntry& operator[](size_t at) const { return entries_[at]; }

private:
    struct Key {
        HINSTANCE module;
        WORD tag, resourceId, language;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Span {
        size_t first, last;  // positions in entries_
    };
    const Span* spanOf(WORD tag, WORD resourceId, HINSTANCE module, WORD language) const;

    std::vector<IndexEntry> entries_;
    std::unordered_map<Key, Span, KeyHash> spans_;
};

} // namespace langset
