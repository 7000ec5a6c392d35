// Icon, cursor and bitmap files read into resources. Every count, size and offset of a
// file is checked before it is used: the compiler must refuse a damaged file, not copy
// whatever lies past its end.
#include "image_files.h"

#include <win32/byte_io.h>

namespace rc {
namespace {

using win32::ByteReader;
using win32::ByteWriter;

constexpr size_t directoryHeaderSize = 6, directoryEntrySize = 16, bitmapFileHeaderSize = 14;
constexpr uint32_t bitmapInfoHeaderSize = 40;

const uint8_t* bytesOf(const std::string& file) { return reinterpret_cast<const uint8_t*>(file.data()); }

} // namespace

std::vector<IconImage> readIconFile(const std::string& file, bool cursor, const SourceLocation& where) {
    const char* kind = cursor ? "cursor" : "icon";
    ByteReader header(bytesOf(file), file.size());
    uint16_t reserved = 0, type = 0, count = 0;
    if (!header.u16(reserved) || !header.u16(type) || !header.u16(count) || reserved != 0 || type != (cursor ? 2 : 1))
        throw ScriptError(where, std::string("the file is not an ") + (cursor ? "cursor" : "icon") + " file");
    if (count == 0) throw ScriptError(where, std::string("the ") + kind + " file holds no image");
    if (directoryHeaderSize + size_t(count) * directoryEntrySize > file.size())
        throw ScriptError(where, std::string("the ") + kind + " file's directory is cut short");
    std::vector<IconImage> images;
    for (uint16_t i = 0; i < count; ++i) {
        IconImage image;
        uint8_t reservedByte = 0;
        uint16_t planesOrHotX = 0, bitCountOrHotY = 0;
        uint32_t size = 0, offset = 0;
        header.u8(image.width);
        header.u8(image.height);
        header.u8(image.colourCount);
        header.u8(reservedByte);
        header.u16(planesOrHotX);
        header.u16(bitCountOrHotY);
        header.u32(size);
        header.u32(offset);
        if (size == 0 || offset > file.size() || size > file.size() - offset)
            throw ScriptError(where, std::string("image ") + std::to_string(i + 1) + " of the " + kind +
                                         " file lies outside the file");
        ByteWriter bytes;
        if (cursor) {
            bytes.u16(planesOrHotX);
            bytes.u16(bitCountOrHotY);
        }
        bytes.bytes(file.data() + offset, size);
        // The directory's planes and bit count come from the image itself, where the file's
        // entry may leave them 0 (icons) or hold the hot spot there (cursors).
        ByteReader info(bytesOf(file) + offset, size);
        uint32_t infoSize = 0;
        int32_t width = 0, height = 0;
        if (info.u32(infoSize) && infoSize >= bitmapInfoHeaderSize && info.i32(width) && info.i32(height) &&
            info.u16(image.planes) && info.u16(image.bitCount)) {
        } else if (!cursor) {
            image.planes = planesOrHotX;  // a compressed image: the entry says what it holds
            image.bitCount = bitCountOrHotY;
        } else {
            throw ScriptError(where, "image " + std::to_string(i + 1) + " of the cursor file is no bitmap");
        }
        image.bytes = bytes.take();
        images.push_back(std::move(image));
    }
    return images;
}

std::vector<uint8_t> groupDirectory(const std::vector<IconImage>& images, bool cursor, uint16_t firstId) {
    ByteWriter out;
    out.u16(0);
    out.u16(cursor ? 2 : 1);
    out.u16(uint16_t(images.size()));
    uint16_t id = firstId;
    for (const IconImage& image : images) {
        if (cursor) {
            out.u16(image.width);
            out.u16(image.height);
        } else {
            out.u8(image.width);
            out.u8(image.height);
            out.u8(image.colourCount);
            out.u8(0);
        }
        out.u16(image.planes);
        out.u16(image.bitCount);
        out.u32(uint32_t(image.bytes.size()));
        out.u16(id++);
    }
    return out.take();
}

std::vector<uint8_t> bitmapResource(const std::string& file, const SourceLocation& where) {
    ByteReader header(bytesOf(file), file.size());
    uint8_t b = 0, m = 0;
    uint32_t infoSize = 0;
    if (!header.u8(b) || !header.u8(m) || b != 'B' || m != 'M' || !header.skip(bitmapFileHeaderSize - 2) ||
        !header.u32(infoSize) || infoSize < 12 || infoSize > file.size() - bitmapFileHeaderSize)
        throw ScriptError(where, "the file is not a bitmap (.bmp) file");
    return {file.begin() + bitmapFileHeaderSize, file.end()};
}

} // namespace rc
