// Helpers shared by Toolbelt's files: character comparison as the tools define it,
// path separators, and the conversion of computed coordinates back to integers.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include <windows.h>

namespace toolbelt {

extern HINSTANCE instance;

// Upper-case letters fold to lower case when the comparison ignores case.
inline int foldCase(int ch, BOOL caseSensitive) {
    unsigned char c = static_cast<unsigned char>(ch);
    return caseSensitive ? c : std::tolower(c);
}

// The system's paths use '\'; paths of this platform use '/'. Both end a folder.
inline bool isSeparator(char c) { return c == '\\' || c == '/'; }

// Truncates toward zero into a 32-bit coordinate; values beyond it stop at its limits
// and NaN gives 0, so no computed value can make the conversion undefined.
inline LONG truncToLong(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return LONG(v);
}

// Widens a rectangle of drawing coordinates (y axis up) to take in a point.
inline void includePoint(RECT& r, const POINT& p) {
    r.left = std::min(r.left, p.x);
    r.right = std::max(r.right, p.x);
    r.bottom = std::min(r.bottom, p.y);
    r.top = std::max(r.top, p.y);
}

// Saturates a 64-bit byte count into the 32-bit results of the disk tools.
inline DWORD saturate32(uint64_t v) { return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : DWORD(v); }

} // namespace toolbelt
