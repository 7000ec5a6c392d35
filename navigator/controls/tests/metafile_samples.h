// Metafiles the metafile control's tests and benchmark are run on, recorded by the layer:
// boxes in a 1000 x 1000 window, with or without a placeable header in front, and one of
// 10,000 records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> metafileBytes(HMETAFILE metafile)
{
    std::vector<uint8_t> bytes(::GetMetaFileBitsEx(metafile, 0, nullptr));
    ::GetMetaFileBitsEx(metafile, UINT(bytes.size()), bytes.data());
    ::DeleteMetaFile(metafile);
    return bytes;
}

// A black box over the lower left quarter of a 1000 x 1000 window.
inline std::vector<uint8_t> boxesMetafile()
{
    HDC recorder = ::CreateMetaFile(nullptr);
    ::SetWindowOrgEx(recorder, 0, 0, nullptr);
    ::SetWindowExtEx(recorder, 1000, 1000, nullptr);
    ::SelectObject(recorder, ::GetStockObject(BLACK_BRUSH));
    ::Rectangle(recorder, 0, 500, 500, 1000);
    return metafileBytes(::CloseMetaFile(recorder));
}

// The 22-byte placeable header (key, handle, box, units per inch, reserved, checksum of the
// ten words before it) in front of a metafile.
inline std::vector<uint8_t> withPlaceableHeader(const std::vector<uint8_t>& metafile, int16_t width, int16_t height)
{
    const uint16_t words[10] = {0xCDD7, 0x9AC6, 0, 0, 0, uint16_t(width), uint16_t(height), 1440, 0, 0};
    std::vector<uint8_t> out;
    uint16_t checksum = 0;
    for (uint16_t w : words) {
        checksum ^= w;
        out.push_back(uint8_t(w));
        out.push_back(uint8_t(w >> 8));
    }
    out.push_back(uint8_t(checksum));
    out.push_back(uint8_t(checksum >> 8));
    out.insert(out.end(), metafile.begin(), metafile.end());
    return out;
}

// 10,000 records: the window, then rectangles and lines in turn across the drawing.
inline std::vector<uint8_t> tenThousandRecordMetafile()
{
    HDC recorder = ::CreateMetaFile(nullptr);
    ::SetWindowOrgEx(recorder, 0, 0, nullptr);
    ::SetWindowExtEx(recorder, 1000, 1000, nullptr);
    for (int i = 0; i < 9998 / 2; ++i) {
        const int x = (i * 37) % 980, y = (i * 53) % 980;
        ::Rectangle(recorder, x, y, x + 20, y + 20);
        ::LineTo(recorder, y, x);
    }
    return metafileBytes(::CloseMetaFile(recorder));
}

// The number of records of a metafile, the end record included.
inline int metafileRecordCount(const std::vector<uint8_t>& bytes)
{
    int count = 0;
    for (size_t at = 18; at + 6 <= bytes.size(); ++count) {
        const uint32_t words = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
        if (words < 3) break;
        at += size_t(words) * 2;
    }
    return count;
}
