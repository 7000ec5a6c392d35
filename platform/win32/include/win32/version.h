// VERSION: a module's version information (its VERSIONINFO resource) and the queries of
// its fixed part, translation table and strings.
#pragma once

#include "win32/types.h"

#define VS_FFI_SIGNATURE 0xFEEF04BDL
#define VS_FFI_STRUCVERSION 0x00010000L
#define VS_FF_DEBUG 0x00000001L
#define VS_FF_PRERELEASE 0x00000002L
#define VS_FF_PATCHED 0x00000004L
#define VS_FF_PRIVATEBUILD 0x00000008L
#define VS_FF_INFOINFERRED 0x00000010L
#define VS_FF_SPECIALBUILD 0x00000020L
#define VOS_DOS_WINDOWS32 0x00010004L
#define VOS_NT_WINDOWS32 0x00040004L
#define VFT_APP 0x00000001L
#define VFT_DLL 0x00000002L

typedef struct tagVS_FIXEDFILEINFO {
    DWORD dwSignature;
    DWORD dwStrucVersion;
    DWORD dwFileVersionMS;
    DWORD dwFileVersionLS;
    DWORD dwProductVersionMS;
    DWORD dwProductVersionLS;
    DWORD dwFileFlagsMask;
    DWORD dwFileFlags;
    DWORD dwFileOS;
    DWORD dwFileType;
    DWORD dwFileSubtype;
    DWORD dwFileDateMS;
    DWORD dwFileDateLS;
} VS_FIXEDFILEINFO;

extern "C" {

// `fileName` names a loaded module (its path, or a name GetModuleHandle accepts); its
// VERSIONINFO resource 1 is the information. The size covers the resource and the room
// VerQueryValue converts texts into. 0 with ERROR_RESOURCE_TYPE_NOT_FOUND when the
// module has none, ERROR_FILE_NOT_FOUND when no module answers to the name.
DWORD WINAPI GetFileVersionInfoSize(LPCSTR fileName, LPDWORD handle);
// Fills `data` with the information; a `size` below GetFileVersionInfoSize's is refused
// (FALSE, ERROR_INSUFFICIENT_BUFFER), so the queries never read past the copy.
BOOL WINAPI GetFileVersionInfo(LPCSTR fileName, DWORD handle, DWORD size, LPVOID data);
// "\\" gives the VS_FIXEDFILEINFO; "\\VarFileInfo\\Translation" the (language, code page)
// WORD pairs; "\\StringFileInfo\\040C04E4\\FileVersion" a string, in Windows-1252, its
// length in characters with the NUL. Keys compare without regard to case.
BOOL WINAPI VerQueryValue(LPCVOID block, LPCSTR subBlock, LPVOID* buffer, PUINT length);
// The English name of a language identifier ("French (France)" for 0x040C, the language
// alone, "French", for its neutral sub-language, "Language Neutral" for an unknown one),
// in Windows-1252. Writes at most `size` characters with the NUL, cutting the name, and
// returns the characters written without the NUL; a null buffer or a size of 0 writes
// nothing and returns 0.
DWORD WINAPI VerLanguageName(DWORD language, LPSTR name, DWORD size);

} // extern "C"
