// Windows-1252 is Latin-1 except for 0x80-0x9F, where it puts 27 typographic characters.
#include "codepage/windows1252.h"

#include <cstdio>

namespace codepage {
namespace {

constexpr char32_t highControlBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t unicodeOf(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? highControlBlock[byte - 0x80] : byte;
}

int windows1252Of(char32_t codePoint) {
    return codePoint >= 0x80 && codePoint < 0xA0 ? -1 : windows1252RoundTripOf(codePoint);
}

int windows1252RoundTripOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return int(codePoint);
    for (int i = 0; i < 32; ++i)
        if (highControlBlock[i] == codePoint) return 0x80 + i;
    return -1;
}

long decodeUtf8(std::string_view text, size_t& at) {
    const unsigned char lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    const int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 && lead < 0xF0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0) return -1;
    long codePoint = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (at >= text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) return -1;
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    static constexpr long smallest[] = {0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[extra] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return -1;
    return codePoint;
}

void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += char(codePoint);
    } else if (codePoint < 0x800) {
        out += char(0xC0 | (codePoint >> 6));
        out += char(0x80 | (codePoint & 0x3F));
    } else {
        out += char(0xE0 | (codePoint >> 12));
        out += char(0x80 | ((codePoint >> 6) & 0x3F));
        out += char(0x80 | (codePoint & 0x3F));
    }
}

// Refused, not patched: a byte the code page leaves unassigned is named by an escape in the
// source, never by the C1 control that stands for it.
bool appendWindows1252(std::string_view utf8, std::string& out, std::string& problem) {
    for (size_t at = 0; at < utf8.size();) {
        const long codePoint = decodeUtf8(utf8, at);
        if (codePoint < 0) {
            problem = "the text is not valid UTF-8";
            return false;
        }
        const int byte = windows1252Of(static_cast<char32_t>(codePoint));
        if (byte < 0) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", unsigned(codePoint));
            problem = std::string("character ") + name + " has no place in Windows-1252";
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

} // namespace codepage
