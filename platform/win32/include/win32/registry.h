// ADVAPI32: reading the registry. The registry is an ini-style file of the Windows
// directory (win32RegistryFileName): each key is a section named by its full path from
// its root ("HKEY_LOCAL_MACHINE\SOFTWARE\Maker\Program"), each value a "name=text" line
// of it, the key's default value the line named "@". Every value is text (REG_SZ).
#pragma once

#include "win32/types.h"

typedef HKEY* PHKEY;
typedef DWORD REGSAM;
typedef LONG LSTATUS;

// The predefined keys, sign-extended as on 64-bit Windows.
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)((LONG)0x80000000))
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)((LONG)0x80000001))
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)((LONG)0x80000002))
#define HKEY_USERS ((HKEY)(ULONG_PTR)((LONG)0x80000003))
#define HKEY_CURRENT_CONFIG ((HKEY)(ULONG_PTR)((LONG)0x80000005))

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_READ 0x20019
#define KEY_WRITE 0x20006
#define KEY_EXECUTE KEY_READ
#define KEY_ALL_ACCESS 0xF003F

#define REG_NONE 0
#define REG_SZ 1

#define ERROR_BAD_PATHNAME 161L

extern "C" {

// Opens the subkey of an open or predefined key (null or "" opens the key itself again).
// ERROR_FILE_NOT_FOUND when no such key exists; *result is null after any failure.
LSTATUS WINAPI RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
// The default value of the subkey (null or "": of the key itself): as on Windows 95 every
// key has one, the empty text until it is set.
LSTATUS WINAPI RegQueryValue(HKEY key, LPCSTR subKey, LPSTR data, PLONG dataSize);
// A value of the key (null or "": its default value). With data null, only its size; a
// buffer too small gets ERROR_MORE_DATA and the size needed. Sizes count the NUL.
LSTATUS WINAPI RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                               LPDWORD dataSize);
// Closing a predefined key succeeds and changes nothing; a closed or unknown handle gives
// ERROR_INVALID_HANDLE.
LSTATUS WINAPI RegCloseKey(HKEY key);

} // extern "C"

// Layer helper (not Win32): the registry's file, as a profile file name (a bare name is
// looked for in the Windows directory). The class library keeps its registry settings there.
constexpr const char* win32RegistryFileName = "REGISTRY.INI";
