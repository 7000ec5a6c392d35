// Icon and cursor resources read into objects. A directory's count and an image's header,
// colour table and rows are measured against the resource's size before they are used.
#include "icon_directory.h"

#include "icon_table.h"
#include "packed_dib.h"

#include <win32/byte_io.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace user32 {
namespace {

constexpr size_t directoryEntrySize = 14, hotSpotSize = 4;
constexpr int standardSide = 32;
constexpr int largestIconSide = 256;  // the largest icon Windows draws

// A 1-bit BITMAPINFO of `width` x `height`, 0 black and 1 white.
std::vector<uint32_t> monochromeInfo(int width, int height) {
    std::vector<uint32_t> info(12, 0);  // 40-byte header, two colours
    info[0] = 40;
    info[1] = uint32_t(width);
    info[2] = uint32_t(height);
    info[3] = 1 | 1u << 16;  // planes, bit count
    info[11] = 0x00FFFFFF;
    return info;
}

} // namespace

int lookupImageId(const uint8_t* directory, size_t size, bool icon, int width, int height) {
    win32::ByteReader r(directory, directory ? size : 0);
    uint16_t reserved = 1, type = 0, count = 0;
    if (!r.u16(reserved) || !r.u16(type) || !r.u16(count) || reserved != 0 || type != (icon ? 1 : 2) || count == 0 ||
        size_t(count) * directoryEntrySize > r.remaining())
        return 0;
    if (width <= 0) width = standardSide;
    if (height <= 0) height = standardSide;
    int bestId = 0;
    long bestDistance = 0;
    int bestBits = 0;
    for (uint16_t i = 0; i < count; ++i) {
        int entryWidth, entryHeight;
        if (icon) {
            uint8_t w = 0, h = 0;
            r.u8(w);
            r.u8(h);
            r.skip(2);
            entryWidth = w ? w : 256;
            entryHeight = h ? h : 256;
        } else {
            uint16_t w = 0, h = 0;
            r.u16(w);
            r.u16(h);
            entryWidth = w;
            // Some compilers give the height of the mask, twice the cursor's.
            entryHeight = h >= 2 * w && w ? h / 2 : h;
        }
        uint16_t planes = 0, bits = 0, id = 0;
        uint32_t bytes = 0;
        r.u16(planes);
        r.u16(bits);
        r.u32(bytes);
        r.u16(id);
        long distance = std::labs(long(entryWidth) - width) + std::labs(long(entryHeight) - height);
        if (id && (!bestId || distance < bestDistance || (distance == bestDistance && bits > bestBits))) {
            bestId = id;
            bestDistance = distance;
            bestBits = bits;
        }
    }
    return r.ok() ? bestId : 0;
}

HICON iconFromImage(const uint8_t* bits, size_t size, bool icon) {
    if (!bits) return nullptr;
    IconObject object;
    object.isIcon = icon;
    if (!icon) {
        win32::ByteReader r(bits, size);
        uint16_t x = 0, y = 0;
        if (!r.u16(x) || !r.u16(y)) return nullptr;
        object.hotSpot = {x, y};
        bits += hotSpotSize;
        size -= hotSpotSize;
    }
    // The image's height counts the XOR rows and the AND rows.
    PackedDib dib;
    if (!readPackedDib(bits, size, 0, dib) || dib.height <= 0 || dib.height % 2 || dib.width > largestIconSide ||
        dib.height > 2 * largestIconSide)
        return nullptr;
    const int height = dib.height / 2;
    if (!readPackedDib(bits, size, height, dib)) return nullptr;  // the XOR rows are there
    const size_t maskRows = dibRowBytes(dib.width, 1) * size_t(height);
    const size_t afterImage = dib.headerBytes + dib.rowBytes * size_t(height);
    if (maskRows > size - afterImage) return nullptr;
    object.width = dib.width;
    object.height = height;
    if (icon) object.hotSpot = {dib.width / 2, height / 2};
    else object.hotSpot = {std::min<LONG>(object.hotSpot.x, dib.width - 1), std::min<LONG>(object.hotSpot.y, height - 1)};
    if (dib.bitCount == 1) {
        // The XOR rows then the AND rows, each bottom-up: together they are the mask of a
        // monochrome object, AND on top, as one bottom-up bitmap of double height.
        std::vector<uint32_t> info = monochromeInfo(dib.width, 2 * height);
        object.mask = bitmapFromDib(info.data(), dib.bits, true);
    } else {
        std::vector<uint32_t> info = infoWithHeight(dib, height);
        object.colour = bitmapFromDib(info.data(), dib.bits, false);
        std::vector<uint32_t> maskInfo = monochromeInfo(dib.width, height);
        object.mask = bitmapFromDib(maskInfo.data(), bits + afterImage, true);
    }
    if (!object.mask || (dib.bitCount != 1 && !object.colour)) {
        if (object.mask) DeleteObject(object.mask);
        if (object.colour) DeleteObject(object.colour);
        return nullptr;
    }
    return addIcon(object);
}

} // namespace user32
