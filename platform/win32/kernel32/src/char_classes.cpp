// Character classes of Windows-1252 text: letters, digits and letter case.
#include <windows.h>

#include "ansi_text.h"

namespace {

unsigned char byteOf(CHAR ch) { return static_cast<unsigned char>(ch); }

// Lower-case letters without an upper-case partner in the code page: f with hook,
// micro sign and sharp s.
bool lowerWithoutPartner(unsigned char c) { return c == 0x83 || c == 0xB5 || c == 0xDF; }

} // namespace

BOOL WINAPI IsCharUpper(CHAR ch) { return kernel32::ansiLower(byteOf(ch)) != byteOf(ch); }

BOOL WINAPI IsCharLower(CHAR ch) {
    const unsigned char c = byteOf(ch);
    return kernel32::ansiUpper(c) != c || lowerWithoutPartner(c);
}

BOOL WINAPI IsCharAlpha(CHAR ch) {
    const unsigned char c = byteOf(ch);
    return IsCharUpper(ch) || IsCharLower(ch) || c == 0xAA || c == 0xBA;  // ordinal indicators
}

BOOL WINAPI IsCharAlphaNumeric(CHAR ch) { return IsCharAlpha(ch) || (ch >= '0' && ch <= '9'); }

