// Golden result blocks for the tests, fuzz corpora and benchmark, built by hand: a block
// is a header of fixed size whose fields are set in place, followed by tables appended
// with the tree's little-endian ByteWriter, and string pools whose offsets the tables
// refer to.
#pragma once

#include "foundation/byte_io.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace catx_test {

class BlockBuilder {
public:
    BlockBuilder(uint16_t tag, size_t headerSize) : bytes_(headerSize, 0), out_(bytes_)
    {
        u16(0, tag);
        u16(2, 100);
    }
    void u16(size_t at, uint16_t v) { grow(at + 2), foundation::storeU16(&bytes_[at], v); }
    void u32(size_t at, uint32_t v) { grow(at + 4), foundation::storeU32(&bytes_[at], v); }
    void byte(size_t at, uint8_t v) { grow(at + 1), bytes_[at] = v; }
    // A fixed code field: the text, then zeros up to its width.
    void code(size_t at, const std::string& text, size_t width)
    {
        grow(at + width);
        std::memset(&bytes_[at], 0, width);
        std::memcpy(&bytes_[at], text.data(), std::min(text.size(), width));
    }
    // Where the next appended byte goes.
    uint32_t here() const { return uint32_t(bytes_.size()); }
    foundation::ByteWriter& out() { return out_; }
    void codeOut(const std::string& text, size_t width)
    {
        const size_t at = bytes_.size();
        code(at, text, width);
    }
    std::vector<uint8_t>& bytes() { return bytes_; }

private:
    void grow(size_t size)
    {
        if (bytes_.size() < size) bytes_.resize(size, 0);
    }
    std::vector<uint8_t> bytes_;
    foundation::ByteWriter out_;
};

// A string pool whose first byte is the empty text, as the layer writes them.
class PoolBuilder {
public:
    PoolBuilder() : bytes_(1, 0) {}
    uint32_t add(const std::string& text)
    {
        if (text.empty()) return 0;
        const uint32_t offset = uint32_t(bytes_.size());
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
        return offset;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    uint32_t size() const { return uint32_t(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace catx_test
