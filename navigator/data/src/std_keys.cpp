// Key encoding and comparison of the standard tables' key index.
#include "std_keys.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "std_internal.h"

namespace stdkey {

int32_t parseInt(const char* text)
{
    while (*text == ' ') ++text;
    bool negative = false;
    if (*text == '-' || *text == '+') negative = *text++ == '-';
    uint32_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) value = value * 10u + uint32_t(*text - '0');
    return int32_t(negative ? 0u - value : value);
}

double parseReal(const char* text) { return strtod(text, nullptr); }

void encodeInt(int32_t value, BYTE* out)
{
    for (int i = 0; i < 4; ++i) out[i] = BYTE(uint32_t(value) >> (8 * i));
}

void encodeReal(double value, BYTE* out)
{
    uint64_t bits;
    memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i) out[i] = BYTE(bits >> (8 * i));
}

int32_t decodeInt(const BYTE* key)
{
    return int32_t(uint32_t(key[0]) | uint32_t(key[1]) << 8 | uint32_t(key[2]) << 16 | uint32_t(key[3]) << 24);
}

double decodeReal(const BYTE* key)
{
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(key[i]) << (8 * i);
    double value;
    memcpy(&value, &bits, 8);
    return value;
}

void encode(BYTE type, BYTE width, const char* text, BYTE* out)
{
    if (type == STD_TYPE_INT) return encodeInt(parseInt(text), out);
    if (type == STD_TYPE_REAL) return encodeReal(parseReal(text), out);
    memset(out, 0, width);
    if (width == 0) return;
    const size_t length = strnlen(text, size_t(width) - 1);
    memcpy(out, text, length);
    stdtab::upperCase(reinterpret_cast<char*>(out), length);
}

namespace {
int compareReals(double a, double b)
{
    if (std::fabs(a - b) < std::ldexp(1.0, -52)) return 0;
    return a < b ? -1 : 1;
}

int compareNumbers(BYTE type, const BYTE* a, const BYTE* b)
{
    if (type == STD_TYPE_INT) {
        const int32_t x = decodeInt(a), y = decodeInt(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    return compareReals(decodeReal(a), decodeReal(b));
}
} // namespace

int compareExact(BYTE type, BYTE width, const BYTE* a, const BYTE* b)
{
    if (type != STD_TYPE_TEXT) return compareNumbers(type, a, b);
    for (size_t i = 0; i < width; ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (a[i] == 0) return 0;
    }
    return 0;
}

int compareSearch(BYTE type, BYTE width, const BYTE* stored, const char* pattern)
{
    if (type != STD_TYPE_TEXT) return compareNumbers(type, stored, reinterpret_cast<const BYTE*>(pattern));
    const BYTE* p = reinterpret_cast<const BYTE*>(pattern);
    for (size_t i = 0;; ++i) {
        if (p[i] == '*') return 0;
        const BYTE s = i < width ? stored[i] : 0;
        if (p[i] == 0) return s == 0 ? 0 : 1;
        if (s == 0) return -1;
        if (p[i] == '?') continue;
        if (s != p[i]) return s < p[i] ? -1 : 1;
    }
}

CString toText(BYTE type, BYTE width, const BYTE* key)
{
    char text[64];
    if (type == STD_TYPE_INT) {
        snprintf(text, sizeof text, "%d", decodeInt(key));
        return text;
    }
    if (type == STD_TYPE_REAL) {
        snprintf(text, sizeof text, "%.32g", decodeReal(key));
        return text;
    }
    return CString(reinterpret_cast<const char*>(key), int(strnlen(reinterpret_cast<const char*>(key), width)));
}

BYTE refineType(BYTE type, const char* value)
{
    if (type == STD_TYPE_TEXT) return type;
    const char* c = value;
    while (*c == ' ') ++c;
    if (*c == 0) return type;
    if (*c == '-' || (*c == '+' && c[1] != 0)) {
        ++c;
        while (*c == ' ') ++c;
        if (*c == 0) return type;
    }
    BYTE refined = type == STD_TYPE_UNKNOWN ? STD_TYPE_INT : type;
    bool trailingSpaces = false;
    int dots = 0;
    for (; *c; ++c) {
        if (*c == ' ') {
            trailingSpaces = true;
            continue;
        }
        if (trailingSpaces) return STD_TYPE_TEXT;
        if (*c >= '0' && *c <= '9') continue;
        if (*c != '.' || ++dots == 2) return STD_TYPE_TEXT;
        refined = STD_TYPE_REAL;
    }
    return refined;
}

BYTE widthOf(BYTE type, BYTE textWidth)
{
    if (type == STD_TYPE_INT) return 4;
    if (type == STD_TYPE_REAL) return 8;
    return textWidth < 2 ? 2 : textWidth;
}

} // namespace stdkey
