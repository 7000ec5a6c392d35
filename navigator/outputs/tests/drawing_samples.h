// Drawings the viewer's tests and benchmark are run on, recorded through the layer's
// metafile DC (the bytes and the placeable header as the metafile control's samples make
// them): a drawing whose left half is red and right half blue with a black square a
// tenth of its width at its centre, behind a placeable header of its size; and drawings of
// many records.
#pragma once

#include "metafile_samples.h"

#include <windows.h>

#include <cstdint>
#include <vector>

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
    return withPlaceableHeader(metafileBytes(::CloseMetaFile(recorder)), width, height);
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
    return metafileBytes(::CloseMetaFile(recorder));
}
