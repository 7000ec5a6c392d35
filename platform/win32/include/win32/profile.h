// KERNEL32 profile (ini) files and the WIN.INI forms.
//
// A file name without a folder is resolved in the Windows directory (see GetWindowsDirectory).
// Sections and keys compare without regard to case; writes go to a file beside the target
// that is then renamed over it, so an interrupted write never leaves half a file.
#pragma once

#include "win32/types.h"

extern "C" {

DWORD WINAPI GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue,
                                     LPSTR buffer, DWORD size, LPCSTR fileName);
UINT WINAPI GetPrivateProfileInt(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
DWORD WINAPI GetPrivateProfileSection(LPCSTR section, LPSTR buffer, DWORD size, LPCSTR fileName);
DWORD WINAPI GetPrivateProfileSectionNames(LPSTR buffer, DWORD size, LPCSTR fileName);
BOOL WINAPI WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
BOOL WINAPI WritePrivateProfileSection(LPCSTR section, LPCSTR keysAndValues, LPCSTR fileName);

DWORD WINAPI GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size);
UINT WINAPI GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
BOOL WINAPI WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

} // extern "C"
