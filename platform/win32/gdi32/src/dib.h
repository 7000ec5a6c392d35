// Device-independent bitmaps: reading their headers (checked before anything is trusted),
// reading and writing their pixels, and packing a picture as a DIB.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "objects.h"

namespace gdi32 {

struct DibLayout {
    int width = 0, height = 0; // height positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    bool core = false;           // 12-byte BITMAPCOREHEADER
    size_t headerSize = 0;       // header plus colour table
    size_t stride = 0;           // bytes per row, a multiple of 4
    size_t imageSize = 0;        // stride x height
    std::vector<uint32_t> colours; // 0x00RRGGBB
};

// Largest DIB accepted: 32767 in each direction (the limit of the 16-bit coordinates that
// the drawings keep) and 2^26 pixels in all.
constexpr int maxDibSide = 32767;
constexpr long long maxDibPixels = 1LL << 26;

// Reads a header and its colour table from `available` bytes (the header's own size is
// checked against it); `palette` resolves DIB_PAL_COLORS indexes. False for anything
// malformed: unknown header size, bit count other than 1, 4, 8, 16, 24, 32, compression,
// planes other than 1, zero or oversized dimensions, a colour table past the end.
bool readDibLayout(const void* header, size_t available, UINT usage, const Palette* palette, DibLayout& out);

// Reads a caller's BITMAPINFO, which is trusted to hold what its own header announces
// (as Windows trusts it): the header and the colour table its sizes and counts give.
bool readBitmapInfo(const void* info, UINT usage, const Palette* palette, DibLayout& out);

// The pixel at (x, y), y counted from the top of the picture.
uint32_t dibPixel(const DibLayout& d, const uint8_t* bits, int x, int y);
// Writes the pixel at (x, y), choosing the nearest colour of the table for paletted DIBs.
void setDibPixel(const DibLayout& d, uint8_t* bits, int x, int y, uint32_t pixel);

// The colour tables GetDIBits gives for paletted formats of a true-colour bitmap.
std::vector<uint32_t> standardColours(int bitCount);

// A packed 24-bit DIB (BITMAPINFOHEADER and bottom-up bits) of part of an image.
std::vector<uint8_t> packDib24(const uint32_t* pixels, int stride, int width, int height);

} // namespace gdi32
