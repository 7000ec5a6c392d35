// Metafiles of product drawings, read from an open file.
//
// Placeable header (optional, little-endian):
// | offset | size | meaning                                   |
// | 0      | 4    | key 0x9AC6CDD7                            |
// | 4      | 2    | handle (unused)                           |
// | 6      | 8    | bounding box: left, top, right, bottom (signed 16-bit) |
// | 14     | 8    | units per inch, reserved, checksum        |
// Metafile header (18 bytes, after the placeable header when there is one):
// | 6      | 4    | size of the metafile in 16-bit words, header included |
#include "cnavi/nav_utils.h"

#include <cstdlib>
#include <vector>

#include <win32/byte_io.h>

namespace cnavi {
namespace {

const uint32_t placeableKey = 0x9AC6CDD7;
const UINT placeableHeaderSize = 22;
const UINT metafileHeaderSize = 18;

bool readAt(HFILE file, LONG offset, uint8_t* bytes, UINT count)
{
    return ::_llseek(file, offset, 0) == offset && ::_lread(file, bytes, count) == count;
}

// Scales the rectangle's right coordinate to the proportions of the placeable box; a box of
// no width or no height leaves it as it was.
void fitToBox(const uint8_t* header, RECT& rect)
{
    win32::ByteReader reader(header + 6, 8);
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    reader.i16(left);
    reader.i16(top);
    reader.i16(right);
    reader.i16(bottom);
    const int width = std::abs(int(right) - int(left)), height = std::abs(int(bottom) - int(top));
    if (width == 0 || height == 0) return;
    const double ratio = double(width) / double(height);
    rect.right = LONG(double(rect.right) * ratio);
}

} // namespace

HMETAFILE LoadMetafile(HFILE file, RECT& rect)
{
    const LONG fileSize = ::_llseek(file, 0, 2);
    if (fileSize < 0) return nullptr;
    uint8_t key[4];
    if (!readAt(file, 0, key, sizeof key)) return nullptr;
    uint32_t keyValue = 0;
    win32::ByteReader(key, sizeof key).u32(keyValue);

    LONG start = 0;
    if (keyValue == placeableKey) {
        uint8_t placeable[placeableHeaderSize];
        if (!readAt(file, 0, placeable, sizeof placeable)) return nullptr;
        fitToBox(placeable, rect);
        start = placeableHeaderSize;
    }
    uint8_t header[metafileHeaderSize];
    if (!readAt(file, start, header, sizeof header)) return nullptr;
    win32::ByteReader reader(header + 6, 4);
    uint32_t words = 0;
    reader.u32(words);
    // The size word comes from the file: it must hold the header and stay within the bytes
    // the file has after it.
    const unsigned long long size = 2ULL * words;
    if (size < metafileHeaderSize || size > static_cast<unsigned long long>(fileSize - start)) return nullptr;

    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(size));
    if (block == nullptr) return nullptr;
    HMETAFILE metafile = nullptr;
    if (BYTE* bytes = static_cast<BYTE*>(::GlobalLock(block))) {
        if (readAt(file, start, bytes, UINT(size))) metafile = ::SetMetaFileBitsEx(UINT(size), bytes);
        ::GlobalUnlock(block);
    }
    ::GlobalFree(block);
    return metafile;
}

} // namespace cnavi
