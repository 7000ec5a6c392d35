// The layout of a packed device-independent bitmap, read with every size checked.
//
// Info header (40 to 124 bytes), the fields read:
//   0  u32 header size      4  i32 width        8  i32 height
//   14 u16 bits per pixel   32 u32 used colours
// Core header (12 bytes): 0 u32 size, 4 u16 width, 6 u16 height, 10 u16 bits per pixel.
#include "dib_layout.h"

namespace cnavi {

namespace {

uint16_t u16At(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t u32At(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

const uint32_t kCoreHeader = 12;
const uint32_t kInfoHeader = 40;
const uint32_t kLargestInfoHeader = 124;

uint32_t coloursByBitCount(uint16_t bits)
{
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

} // namespace

bool readDibHeader(const uint8_t* block, size_t size, DibLayout& layout)
{
    if (!block || size < 4) return false;
    DibLayout d;
    d.headerSize = u32At(block);
    if (d.headerSize == kCoreHeader) {
        if (size < kCoreHeader) return false;
        d.core = true;
        d.width = u16At(block + 4);
        d.height = u16At(block + 6);
        d.bitCount = u16At(block + 10);
        d.colourCount = coloursByBitCount(d.bitCount);
        d.tableSize = d.colourCount * 3;
    } else if (d.headerSize >= kInfoHeader && d.headerSize <= kLargestInfoHeader) {
        if (size < d.headerSize) return false;
        const int32_t width = int32_t(u32At(block + 4));
        const int32_t height = int32_t(u32At(block + 8));
        d.width = width < 0 ? 0 : uint32_t(width);
        d.height = height < 0 ? uint32_t(0) - uint32_t(height) : uint32_t(height);
        d.bitCount = u16At(block + 14);
        d.usedColours = u32At(block + 32);
        // The colour table has as many entries as the picture says it uses (low 16 bits).
        d.colourCount = (d.usedColours & 0xFFFF) != 0 ? (d.usedColours & 0xFFFF) : coloursByBitCount(d.bitCount);
        d.tableSize = d.colourCount * 4;
    } else {
        return false;
    }
    const uint64_t rowBytes = (uint64_t(d.width) * d.bitCount + 31) / 32 * 4;
    d.bitsSize = rowBytes * d.height;
    layout = d;
    return true;
}

bool dibTableFits(const DibLayout& layout, size_t size) { return uint64_t(layout.headerSize) + layout.tableSize <= size; }

bool dibFits(const DibLayout& layout, size_t size)
{
    return dibTableFits(layout, size) && uint64_t(layout.headerSize) + layout.tableSize + layout.bitsSize <= size;
}

} // namespace cnavi
