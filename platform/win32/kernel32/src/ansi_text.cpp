// Windows-1252 letter case and conversion to and from UTF-8.
#include "ansi_text.h"

#include <array>
#include <cstdint>

namespace kernel32 {
namespace {

// Unicode code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
// The five unassigned bytes keep their C1 control code point so a round trip is exact.
constexpr char16_t highControlBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t unicodeOf(unsigned char c) {
    return c >= 0x80 && c < 0xA0 ? highControlBlock[c - 0x80] : c;
}

int ansiOf(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return int(u);
    for (int i = 0; i < 32; ++i)
        if (highControlBlock[i] == u) return 0x80 + i;
    return -1;
}

struct CaseTables {
    std::array<unsigned char, 256> upper{}, lower{};
    CaseTables() {
        for (int c = 0; c < 256; ++c) upper[c] = lower[c] = static_cast<unsigned char>(c);
        auto pair = [this](int up, int low) {
            upper[low] = static_cast<unsigned char>(up);
            lower[up] = static_cast<unsigned char>(low);
        };
        for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) pair(c, c + 32);  // 0xD7 is the multiplication sign
        pair(0x8A, 0x9A);  // S caron
        pair(0x8C, 0x9C);  // OE ligature
        pair(0x8E, 0x9E);  // Z caron
        pair(0x9F, 0xFF);  // Y diaeresis
    }
};

const CaseTables& caseTables() {
    static const CaseTables tables;
    return tables;
}

void appendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`; returns the code point or -1 for a malformed one,
// and moves `i` past what it consumed (at least one byte).
long decodeUtf8(std::string_view s, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
    if (extra < 0 || lead >= 0xF5) return -1;
    long u = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return -1;
        u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    static const long smallest[] = {0, 0x80, 0x800, 0x10000};
    if (u < smallest[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return -1;
    return u;
}

} // namespace

unsigned char ansiUpper(unsigned char c) { return caseTables().upper[c]; }
unsigned char ansiLower(unsigned char c) { return caseTables().lower[c]; }

bool ansiEqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto& upper = caseTables().upper;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])]) return false;
    return true;
}

std::string ansiToUtf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char c : ansi) appendUtf8(out, unicodeOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const long u = decodeUtf8(utf8, i);
        const int c = u < 0 ? -1 : ansiOf(static_cast<char32_t>(u));
        out += c < 0 ? '?' : char(c);
    }
    return out;
}

} // namespace kernel32

std::string win32AnsiToUtf8(std::string_view ansi) { return kernel32::ansiToUtf8(ansi); }
std::string win32Utf8ToAnsi(std::string_view utf8) { return kernel32::utf8ToAnsi(utf8); }
