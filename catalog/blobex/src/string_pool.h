// The text pool of result blocks: texts stored one after the other, each with its NUL,
// behind one reserved zero byte, so that offset 0 always reads as the empty text and the
// used size counts that first byte. An empty text is not stored and gets offset 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace blobex {

class CXtraStringPool {
public:
    // The offset of the stored text; the pool grows as far as the text needs (a text of
    // any length fits, where a fixed growth step would overrun).
    uint32_t Add(const std::string& text);
    // Used size: 0 before the first text, else 1 + the stored texts with their NULs.
    uint32_t Size() const { return uint32_t(bytes_.size()); }
    const uint8_t* Data() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    void Reset() { bytes_.clear(); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace blobex
