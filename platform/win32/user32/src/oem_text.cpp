// The OEM code page of Western European systems (850), for CF_OEMTEXT: the upper half as
// Unicode, converted to and from Windows-1252 through it.
#include "clipboard_synthesis.h"

#include "codepage/windows1252.h"

#include <windows.h>

namespace user32 {
namespace {

constexpr char16_t oemUpperHalf[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

char oemOf(unsigned char ansi) {
    if (ansi < 0x80) return char(ansi);
    char32_t wanted = codepage::unicodeOf(ansi);
    for (int i = 0; i < 128; ++i)
        if (oemUpperHalf[i] == wanted) return char(0x80 + i);
    return '?';
}

char ansiOf(unsigned char oem) {
    if (oem < 0x80) return char(oem);
    int ansi = codepage::windows1252Of(oemUpperHalf[oem - 0x80]);
    return ansi < 0 ? '?' : char(ansi);
}

} // namespace

void ansiToOem(const char* from, char* to, size_t count) {
    for (size_t i = 0; i < count; ++i) to[i] = oemOf(static_cast<unsigned char>(from[i]));
}

void oemToAnsi(const char* from, char* to, size_t count) {
    for (size_t i = 0; i < count; ++i) to[i] = ansiOf(static_cast<unsigned char>(from[i]));
}

} // namespace user32

using namespace user32;

BOOL WINAPI CharToOemBuff(LPCSTR from, LPSTR to, DWORD count) {
    if (!from || !to) return FALSE;
    ansiToOem(from, to, count);
    return TRUE;
}

BOOL WINAPI OemToCharBuff(LPCSTR from, LPSTR to, DWORD count) {
    if (!from || !to) return FALSE;
    oemToAnsi(from, to, count);
    return TRUE;
}

BOOL WINAPI CharToOem(LPCSTR from, LPSTR to) {
    return from && CharToOemBuff(from, to, DWORD(lstrlen(from) + 1));
}

BOOL WINAPI OemToChar(LPCSTR from, LPSTR to) {
    return from && OemToCharBuff(from, to, DWORD(lstrlen(from) + 1));
}
