// The session caches of built descriptions (model descriptions, symbol models): result
// blocks kept under the text of the query that built them, so that a repeated query is
// answered without reading a database. A cache holds at most `maximum` bytes of keys and
// blocks; it starts with `capacity` and grows by one step of 1 MB per stored entry at
// most, as the first allocation-bound cache did, so what fits stays predictable.
//
// Each entry also carries the model it describes (catalogue, chapter, parent, model as
// the registry resolved them): a step-by-step write to that model drops its entries, so
// a description never outlives the choices it shows.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace blobex {

class CBlbxSession;

// The model an entry describes.
std::string describedModel(const std::string& catalogueCode, const std::string& chapterCode, uint16_t parent,
                           uint16_t model);

class CModelCache {
public:
    static constexpr size_t growthStep = 1u << 20;
    CModelCache(size_t capacity, size_t maximum) : capacity_(capacity), maximum_(maximum) {}

    // The block stored under `key`; null when none.
    const std::vector<uint8_t>* Find(const std::string& key) const;
    // Keeps a copy of `block` under `key` for `model`; false when it does not fit.
    bool Store(const std::string& key, const std::string& model, const std::vector<uint8_t>& block);
    // Drops every entry of `model`.
    void Drop(const std::string& model);

    size_t Count() const { return entries_.size(); }
    size_t Used() const { return used_; }
    size_t Capacity() const { return capacity_; }

private:
    struct Entry {
        std::string model;
        std::vector<uint8_t> block;
    };
    std::unordered_map<std::string, Entry> entries_;
    size_t used_ = 0;
    size_t capacity_;
    size_t maximum_;
};

// The session's model description cache (1 MB, up to 16 MB), made at its first use.
CModelCache& modelDescriptionCache(CBlbxSession& session);
// The session's symbol model cache (1 MB, up to 8 MB), made at its first use.
CModelCache& symbolModelCache(CBlbxSession& session);

} // namespace blobex
