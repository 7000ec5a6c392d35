// UTF-8 decoding and the Windows-1252 table: Latin-1 plus the 27 characters that the
// code page puts in 0x80-0x9F.
#include "codepage.h"

#include <cstdint>
#include <cstdio>

namespace rc {
namespace {

struct HighByte {
    char32_t codePoint;
    unsigned char byte;
};

constexpr HighByte highBytes[] = {
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
    {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
    {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
    {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
    {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
    {0x017E, 0x9E}, {0x0178, 0x9F},
};

// Decodes one UTF-8 character at `at`; returns its length, 0 when malformed (overlong
// forms, surrogates and values past U+10FFFF included).
size_t decodeUtf8(std::string_view text, size_t at, char32_t& codePoint) {
    auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return 0;
    if (length == 1) {
        codePoint = lead;
        return 1;
    }
    codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

bool toWindows1252(char32_t codePoint, unsigned char& byte) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        byte = static_cast<unsigned char>(codePoint);
        return true;
    }
    for (const HighByte& high : highBytes)
        if (high.codePoint == codePoint) {
            byte = high.byte;
            return true;
        }
    return false;
}

} // namespace

bool appendWindows1252(std::string_view utf8, std::string& out, std::string& problem) {
    for (size_t at = 0; at < utf8.size();) {
        char32_t codePoint = 0;
        size_t length = decodeUtf8(utf8, at, codePoint);
        if (length == 0) {
            problem = "the text is not valid UTF-8";
            return false;
        }
        unsigned char byte;
        if (!toWindows1252(codePoint, byte)) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", unsigned(codePoint));
            problem = std::string("character ") + name + " has no place in Windows-1252";
            return false;
        }
        out += static_cast<char>(byte);
        at += length;
    }
    return true;
}

} // namespace rc
