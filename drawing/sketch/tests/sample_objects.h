// Objects several Sketch tests fill their drawings with: a small picture and one shape of
// each outline type, the segment reaching across nearly the whole coordinate range.
#pragma once

#include <vector>

#include "foundation_testing.h"
#include "object_types.h"
#include "texts.h"

namespace sketch {

inline constexpr POINT kSampleSegment[2] = {{-2000000000, -5}, {2000000000, 5}};
inline constexpr POINT kSamplePolyline[3] = {{0, 0}, {10, 20}, {30, -40}};

// A 24-bit picture of w x h pixels after its 40-byte header: every pixel byte `fill`, or a
// byte pattern when `fill` is negative.
inline std::vector<BYTE> samplePicture(int w, int h, int fill) {
    const DWORD stride = DWORD((24 * w + 31) / 32 * 4);
    std::vector<BYTE> bytes(40 + stride * DWORD(h), 0);
    putU32(bytes.data(), 40), putU32(bytes.data() + 4, DWORD(w)), putU32(bytes.data() + 8, DWORD(h));
    putU16(bytes.data() + 12, 1), putU16(bytes.data() + 14, 24);
    for (size_t i = 40; i < bytes.size(); ++i) bytes[i] = fill < 0 ? BYTE(i * 37) : BYTE(fill);
    return bytes;
}

// A segment, a polyline, a polygon, an arc, an ellipse and a text reading `text`.
inline void addSampleShapes(WORD drawing, BYTE* header, const char* text) {
    IG_SegCreate(drawing, header, kSampleSegment);
    IG_PllCreate(drawing, header, 3, kSamplePolyline, nullptr);
    const POINT polygon[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 50}};
    IG_PgnCreate(drawing, header, 4, polygon, nullptr);
    const POINT arc[3] = {{0, 0}, {50, 50}, {100, 0}};
    IG_ArcCreate(drawing, header, arc);
    const RECT ellipse{-5, 5, 5, -5};
    IG_EllCreate(drawing, header, &ellipse);
    const POINT at{7, 7};
    IG_TxtCreate(drawing, header, text, &at, nullptr, 0, 0, 0, 0);
}

} // namespace sketch
