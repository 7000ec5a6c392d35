// The lstr functions and the character-case functions over Windows-1252 text.
#include <cstring>

#include <windows.h>

#include "ansi_text.h"
#include "string_order.h"

using kernel32::ansiLower;
using kernel32::ansiUpper;

int WINAPI lstrlen(LPCSTR s) { return s ? int(strlen(s)) : 0; }

LPSTR WINAPI lstrcpy(LPSTR dst, LPCSTR src) {
    if (!dst || !src) return nullptr;
    return strcpy(dst, src);
}

// Copies at most maxCount - 1 characters and always ends the copy with a NUL.
LPSTR WINAPI lstrcpyn(LPSTR dst, LPCSTR src, int maxCount) {
    if (!dst || !src) return nullptr;
    if (maxCount <= 0) return dst;
    int i = 0;
    for (; i < maxCount - 1 && src[i]; ++i) dst[i] = src[i];
    dst[i] = 0;
    return dst;
}

LPSTR WINAPI lstrcat(LPSTR dst, LPCSTR src) {
    if (!dst || !src) return nullptr;
    return strcat(dst, src);
}

int WINAPI lstrcmp(LPCSTR a, LPCSTR b) { return kernel32::compareWordSort(a ? a : "", b ? b : "", false); }

int WINAPI lstrcmpi(LPCSTR a, LPCSTR b) { return kernel32::compareWordSort(a ? a : "", b ? b : "", true); }

namespace {

// The case functions take either a string or, when the high word of the pointer is
// zero, one character in its low byte, and then return the converted character.
LPSTR convertCase(LPSTR s, unsigned char (*convert)(unsigned char)) {
    if (IS_INTRESOURCE(s)) {
        const auto c = static_cast<unsigned char>(reinterpret_cast<uintptr_t>(s) & 0xFF);
        return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(convert(c)));
    }
    for (char* p = s; *p; ++p) *p = char(convert(static_cast<unsigned char>(*p)));
    return s;
}

// The counted forms convert exactly `length` bytes, a NUL among them included.
DWORD convertCaseBuffer(LPSTR s, DWORD length, unsigned char (*convert)(unsigned char)) {
    if (!s) return 0;
    for (DWORD i = 0; i < length; ++i) s[i] = char(convert(static_cast<unsigned char>(s[i])));
    return length;
}

} // namespace

LPSTR WINAPI CharUpper(LPSTR s) { return convertCase(s, ansiUpper); }
LPSTR WINAPI CharLower(LPSTR s) { return convertCase(s, ansiLower); }
LPSTR WINAPI AnsiUpper(LPSTR s) { return convertCase(s, ansiUpper); }
LPSTR WINAPI AnsiLower(LPSTR s) { return convertCase(s, ansiLower); }
DWORD WINAPI CharUpperBuff(LPSTR s, DWORD length) { return convertCaseBuffer(s, length, ansiUpper); }
DWORD WINAPI CharLowerBuff(LPSTR s, DWORD length) { return convertCaseBuffer(s, length, ansiLower); }

// One byte is one character in this code page; neither function steps past the ends.
LPSTR WINAPI CharNext(LPCSTR s) { return const_cast<LPSTR>(s && *s ? s + 1 : s); }

LPSTR WINAPI CharPrev(LPCSTR start, LPCSTR s) { return const_cast<LPSTR>(s && start && s > start ? s - 1 : s); }
