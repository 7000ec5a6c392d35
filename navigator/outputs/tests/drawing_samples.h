// Drawings the viewer's tests and benchmark are run on, recorded through the layer's
// metafile DC: a drawing whose left half is red and right half blue with a black square a
// tenth of its width at its centre, behind a placeable header of its size; and drawings of
// many records.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> recordedBytes(HMETAFILE metafile)
{
    std::vector<uint8_t> bytes(::GetMetaFileBitsEx(metafile, 0, nullptr));
    ::GetMetaFileBitsEx(metafile, UINT(bytes.size()), bytes.data());
    ::DeleteMetaFile(metafile);
    return bytes;
}

// The 22-byte placeable header (key, handle, box, units per inch, reserved, checksum).
inline std::vector<uint8_t> placeable(const std::vector<uint8_t>& metafile, int16_t width, int16_t height)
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

inline void fillBox(HDC dc, COLORREF colour, int left, int top, int right, int bottom)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    HGDIOBJ old = ::SelectObject(dc, brush);
    ::Rectangle(dc, left, top, right, bottom);
    ::SelectObject(dc, old);
    ::DeleteObject(brush);
}

inline std::vector<uint8_t> redBlueSquareDrawing(int16_t width, int16_t height)
{
    HDC recorder = ::CreateMetaFile(nullptr);
    ::SetWindowOrgEx(recorder, 0, 0, nullptr);
    ::SetWindowExtEx(recorder, width, height, nullptr);
    ::SelectObject(recorder, ::GetStockObject(NULL_PEN));
    fillBox(recorder, RGB(255, 0, 0), 0, 0, width / 2 + 1, height + 1);
    fillBox(recorder, RGB(0, 0, 255), width / 2, 0, width + 1, height + 1);
    const int side = width / 10;
    fillBox(recorder, RGB(0, 0, 0), (width - side) / 2, (height - side) / 2, (width + side) / 2 + 1, (height + side) / 2 + 1);
    return placeable(recordedBytes(::CloseMetaFile(recorder)), width, height);
}

// `records` records: the window, then rectangles and lines in turn across the drawing.
inline std::vector<uint8_t> manyRecordDrawing(int records)
{
    HDC recorder = ::CreateMetaFile(nullptr);
    ::SetWindowOrgEx(recorder, 0, 0, nullptr);
    ::SetWindowExtEx(recorder, 1000, 1000, nullptr);
    for (int i = 0; i < (records - 3) / 2; ++i) {
        const int x = (i * 37) % 980, y = (i * 53) % 980;
        ::Rectangle(recorder, x, y, x + 20, y + 20);
        ::LineTo(recorder, y, x);
    }
    return recordedBytes(::CloseMetaFile(recorder));
}
