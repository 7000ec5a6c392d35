// The language file's index and its lookup by resource, module and language.
#include "block_index.h"

#include <functional>

namespace langset {

size_t BlockIndex::KeyHash::operator()(const Key& k) const {
    const uint64_t words = uint64_t(k.tag) << 32 | uint64_t(k.resourceId) << 16 | k.language;
    return std::hash<uint64_t>()(words) ^ (std::hash<const void*>()(k.module) * 31);
}

void BlockIndex::clear() {
    entries_.clear();
    spans_.clear();
}

void BlockIndex::reserve(size_t blocks) {
    entries_.reserve(blocks);
    spans_.reserve(blocks);
}

void BlockIndex::add(const IndexEntry& entry) {
    const size_t at = entries_.size();
    entries_.push_back(entry);
    const auto [span, isNew] = spans_.try_emplace(Key{entry.module, entry.tag, entry.resourceId, entry.language}, Span{at, at});
    if (!isNew) span->second.last = at;
}

const BlockIndex::Span* BlockIndex::spanOf(WORD tag, WORD resourceId, HINSTANCE module, WORD language) const {
    const auto found = spans_.find(Key{module, tag, resourceId, language});
    return found == spans_.end() ? nullptr : &found->second;
}

const IndexEntry* BlockIndex::first(WORD tag, WORD resourceId, HINSTANCE module, WORD language) const {
    const Span* span = spanOf(tag, resourceId, module, language);
    return span ? &entries_[span->first] : nullptr;
}

const IndexEntry* BlockIndex::last(WORD tag, WORD resourceId, HINSTANCE module, WORD language) const {
    const Span* span = spanOf(tag, resourceId, module, language);
    return span ? &entries_[span->last] : nullptr;
}

} // namespace langset
