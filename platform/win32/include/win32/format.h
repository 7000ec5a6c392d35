// USER32 wsprintf/wvsprintf with the Windows format rules: no floating point;
// %s %d %i %ld %u %x %X %lx %c with width, '-', '0' and '#'; at most 1024 characters
// with the NUL. Numbers are 32-bit as on Windows: pass int, LONG or DWORD for %d, %ld,
// %u, %lx..., never a C long (64 bits here).
#pragma once

#include <cstdarg>

#include "win32/types.h"

extern "C" {

int wsprintf(LPSTR buffer, LPCSTR format, ...);
int WINAPI wvsprintf(LPSTR buffer, LPCSTR format, va_list args);

} // extern "C"
