// Conversions between the byte texts of a code page and UTF-16, and MulDiv.
#pragma once

#include "win32/types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_THREAD_ACP 3
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_ERR_INVALID_CHARS 0x00000008
#define WC_NO_BEST_FIT_CHARS 0x00000400
#define WC_ERR_INVALID_CHARS 0x00000080

#ifdef __cplusplus
extern "C" {
#endif

// The code pages are the system's ANSI one (Windows-1252, also by its number) and UTF-8.
int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int textSize,
                               LPWSTR wide, int wideSize);
int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideSize,
                               LPSTR text, int textSize, LPCSTR defaultChar,
                               LPBOOL usedDefaultChar);

// number * numerator / denominator in 64 bits, rounded half away from zero; -1 when the
// denominator is 0 or the result does not fit an int.
int WINAPI MulDiv(int number, int numerator, int denominator);

#ifdef __cplusplus
} // extern "C"
#endif
