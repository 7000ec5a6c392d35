// USER32's conversions between the ANSI code page (Windows-1252) and the OEM code page of
// Western European systems (850), as DOS-era files and readers expect their texts.
#pragma once

#include "win32/types.h"

extern "C" {

// Converts `count` characters of `from` into `to` (the two may be the same buffer).
BOOL WINAPI CharToOemBuff(LPCSTR from, LPSTR to, DWORD count);
BOOL WINAPI OemToCharBuff(LPCSTR from, LPSTR to, DWORD count);
// The same up to and including the terminating NUL.
BOOL WINAPI CharToOem(LPCSTR from, LPSTR to);
BOOL WINAPI OemToChar(LPCSTR from, LPSTR to);

} // extern "C"
