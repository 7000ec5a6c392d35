// Windows-1252 letter case and conversion to and from UTF-8.
#include "ansi_text.h"

#include <windows.h>  // the exported win32AnsiToUtf8 and win32Utf8ToAnsi

#include <array>

#include "codepage/windows1252.h"

namespace kernel32 {
namespace {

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
    for (char c : ansi) codepage::appendUtf8(out, codepage::unicodeOf(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToAnsi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const long u = codepage::decodeUtf8(utf8, i);
        const int c = u < 0 ? -1 : codepage::windows1252RoundTripOf(static_cast<char32_t>(u));
        out += c < 0 ? '?' : char(c);
    }
    return out;
}

} // namespace kernel32

std::string win32AnsiToUtf8(std::string_view ansi) { return kernel32::ansiToUtf8(ansi); }
std::string win32Utf8ToAnsi(std::string_view utf8) { return kernel32::utf8ToAnsi(utf8); }
