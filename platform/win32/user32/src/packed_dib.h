// Packed device-independent bitmaps (a BITMAPINFOHEADER or BITMAPCOREHEADER, its colour
// table and its rows in one block), as bitmap, icon and cursor resources and the CF_DIB
// clipboard format hold them. The block is measured before anything in it is used.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace user32 {

struct PackedDib {
    const uint8_t* header = nullptr;  // the header, then the colour table
    size_t headerBytes = 0;           // header and colour table
    const uint8_t* bits = nullptr;    // the rows
    size_t rowBytes = 0;              // one row, padded to 32 bits
    int width = 0;
    int height = 0;                   // as the header gives it (an icon's is doubled)
    int bitCount = 0;
};

// Reads the layout of the packed DIB of `size` bytes at `data`, requiring `rowsNeeded`
// rows (the header's height when negative) after the colour table. False for a header
// or bit count it does not know, compression, zero or oversized dimensions, or a block
// too short for its table and rows.
bool readPackedDib(const void* data, size_t size, int rowsNeeded, PackedDib& dib);

// Bytes of a row of `width` pixels of `bitCount` bits, padded to 32 bits.
size_t dibRowBytes(int width, int bitCount);

// A copy of the header and colour table with the height replaced, DWORD-aligned so that
// it may be passed as a BITMAPINFO.
std::vector<uint32_t> infoWithHeight(const PackedDib& dib, int height);

// A screen-format bitmap (or a monochrome one) made from `rows` rows of `bits` laid out
// as `info` says; null when GDI refuses it.
HBITMAP bitmapFromDib(const void* info, const uint8_t* bits, bool monochrome);

} // namespace user32
