// Where the parts of a packed device-independent bitmap lie, checked against the block
// that holds it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cnavi {

struct DibLayout {
    uint32_t headerSize = 0;
    bool core = false;          // 12-byte header, 3-byte colour entries
    uint32_t width = 0;         // the header's fields, whole
    uint32_t height = 0;        // magnitude (a top-down picture's height is negative)
    uint16_t bitCount = 0;
    uint32_t usedColours = 0;   // the info header's field; 0 for a core header
    uint32_t colourCount = 0;   // entries of the colour table
    uint32_t tableSize = 0;     // bytes
    uint64_t bitsSize = 0;      // bytes of the pixel rows the header promises
};

// The layout of the header at the start of `block`; false when the header size is neither
// 12 nor 40 to 124 or the block is shorter than the header.
bool readDibHeader(const uint8_t* block, size_t size, DibLayout& layout);
// Whether the colour table, and with `withBits` the bits too, lie inside `size` bytes.
bool dibTableFits(const DibLayout& layout, size_t size);
bool dibFits(const DibLayout& layout, size_t size);

} // namespace cnavi
