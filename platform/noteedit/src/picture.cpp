// Pictures from BMP files and packed DIBs. Only what the editor paints is taken: an
// uncompressed bitmap of 1, 4, 8, 24 or 32 bits per pixel whose colours and bits lie
// wholly inside the bytes; anything else is refused before a byte of it is used.
#include <win32/byte_io.h>

#include "document.h"

namespace noteedit {

namespace {

constexpr uint32_t infoHeaderBytes = 40;
constexpr int32_t largestSide = 16384;
constexpr uint16_t bmpMagic = 0x4D42; // "BM"
constexpr size_t fileHeaderBytes = 14;

// Bytes of the header and its colour table, and of the bits, of a packed DIB at `p`.
bool dibLayout(const uint8_t* p, size_t size, size_t& headerAndColours, size_t& bits, int& width, int& height)
{
    win32::ByteReader r(p, size);
    uint32_t headerSize = 0, compression = 0, sizeImage = 0, coloursUsed = 0;
    int32_t w = 0, h = 0;
    uint16_t planes = 0, bitCount = 0;
    r.u32(headerSize);
    r.i32(w);
    r.i32(h);
    r.u16(planes);
    r.u16(bitCount);
    r.u32(compression);
    r.u32(sizeImage);
    r.skip(8);
    r.u32(coloursUsed);
    if (!r.ok() || headerSize < infoHeaderBytes || headerSize > 1024 || planes != 1 || compression != 0) return false;
    if (w <= 0 || w > largestSide || h == 0 || h < -largestSide || h > largestSide) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
    const uint32_t maxColours = bitCount <= 8 ? 1u << bitCount : 0;
    if (coloursUsed > maxColours) return false;
    const uint32_t colours = bitCount <= 8 ? (coloursUsed ? coloursUsed : maxColours) : 0;
    const size_t stride = ((size_t(w) * bitCount + 31) / 32) * 4;
    headerAndColours = headerSize + size_t(colours) * 4;
    bits = stride * size_t(h < 0 ? -h : h);
    width = w;
    height = h < 0 ? -h : h;
    return true;
}

} // namespace

bool pictureFromPackedDib(std::vector<uint8_t> packedDib, Picture& picture)
{
    size_t head = 0, bits = 0;
    int width = 0, height = 0;
    if (!dibLayout(packedDib.data(), packedDib.size(), head, bits, width, height)) return false;
    if (packedDib.size() < head || packedDib.size() - head < bits) return false;
    packedDib.resize(head + bits);
    picture.packedDib = std::move(packedDib);
    picture.width = width;
    picture.height = height;
    return true;
}

bool pictureFromBmp(const std::vector<uint8_t>& bytes, Picture& picture)
{
    win32::ByteReader r(bytes.data(), bytes.size());
    uint16_t magic = 0;
    uint32_t bitsOffset = 0;
    r.u16(magic);
    r.skip(8);
    r.u32(bitsOffset);
    if (!r.ok() || magic != bmpMagic || bitsOffset > bytes.size()) return false;
    size_t head = 0, bits = 0;
    int width = 0, height = 0;
    if (!dibLayout(bytes.data() + fileHeaderBytes, bytes.size() - fileHeaderBytes, head, bits, width, height)) return false;
    if (bytes.size() - fileHeaderBytes < head || bitsOffset < fileHeaderBytes + head || bytes.size() - bitsOffset < bits)
        return false;
    // The file may leave a gap between its colours and its bits; the packed form has none.
    std::vector<uint8_t> packed(bytes.begin() + fileHeaderBytes, bytes.begin() + std::ptrdiff_t(fileHeaderBytes + head));
    packed.insert(packed.end(), bytes.begin() + bitsOffset, bytes.begin() + std::ptrdiff_t(bitsOffset + bits));
    return pictureFromPackedDib(std::move(packed), picture);
}

} // namespace noteedit
