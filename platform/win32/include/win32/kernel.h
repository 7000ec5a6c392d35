// KERNEL32: errors, time, process, system folders and the lstr string functions.
#pragma once

#include "win32/types.h"

extern "C" {

DWORD WINAPI GetLastError(void);
void WINAPI SetLastError(DWORD code);

DWORD WINAPI GetTickCount(void);
void WINAPI GetLocalTime(LPSYSTEMTIME time);
void WINAPI GetSystemTime(LPSYSTEMTIME time);

// The local time zone: biases in minutes (UTC = local time + bias), the standard and
// daylight biases added to it in those seasons. The zone is the process's (TZ, else the
// system's). The transition dates are not given (wMonth 0).
typedef struct _TIME_ZONE_INFORMATION {
    LONG Bias;
    WCHAR StandardName[32];
    SYSTEMTIME StandardDate;
    LONG StandardBias;
    WCHAR DaylightName[32];
    SYSTEMTIME DaylightDate;
    LONG DaylightBias;
} TIME_ZONE_INFORMATION, *LPTIME_ZONE_INFORMATION;
#define TIME_ZONE_ID_UNKNOWN 0
#define TIME_ZONE_ID_STANDARD 1
#define TIME_ZONE_ID_DAYLIGHT 2
#define TIME_ZONE_ID_INVALID 0xFFFFFFFF
// TIME_ZONE_ID_DAYLIGHT or _STANDARD for a zone with daylight saving (which of them is in
// effect now), TIME_ZONE_ID_UNKNOWN for a zone without.
DWORD WINAPI GetTimeZoneInformation(LPTIME_ZONE_INFORMATION information);
// File times are 100-nanosecond steps since 1 January 1601 (UTC). The local form adds the
// time zone's offset in force now (not the one of the file time's date), as Windows does.
BOOL WINAPI FileTimeToLocalFileTime(const FILETIME* fileTime, LPFILETIME localFileTime);
// FALSE (ERROR_INVALID_PARAMETER) for a time at or past 0x8000000000000000.
BOOL WINAPI FileTimeToSystemTime(const FILETIME* fileTime, LPSYSTEMTIME systemTime);
// -1, 0 or 1 as `a` is earlier than, equal to or later than `b`.
LONG WINAPI CompareFileTime(const FILETIME* a, const FILETIME* b);
void WINAPI Sleep(DWORD milliseconds);
DWORD WINAPI GetCurrentProcessId(void);
HANDLE WINAPI GetCurrentProcess(void);

// The Windows directory is $BUSPLAN_WINDIR, else $XDG_CONFIG_HOME/busplan, else
// ~/.config/busplan; it is created on first use.
UINT WINAPI GetWindowsDirectory(LPSTR buffer, UINT size);
UINT WINAPI GetSystemDirectory(LPSTR buffer, UINT size);

int WINAPI lstrlen(LPCSTR s);
LPSTR WINAPI lstrcpy(LPSTR dst, LPCSTR src);
LPSTR WINAPI lstrcpyn(LPSTR dst, LPCSTR src, int maxCount);
LPSTR WINAPI lstrcat(LPSTR dst, LPCSTR src);
int WINAPI lstrcmp(LPCSTR a, LPCSTR b);
int WINAPI lstrcmpi(LPCSTR a, LPCSTR b);
LPSTR WINAPI CharUpper(LPSTR s);
LPSTR WINAPI CharLower(LPSTR s);
LPSTR WINAPI AnsiUpper(LPSTR s);
LPSTR WINAPI AnsiLower(LPSTR s);
DWORD WINAPI CharUpperBuff(LPSTR s, DWORD length);
DWORD WINAPI CharLowerBuff(LPSTR s, DWORD length);
LPSTR WINAPI CharNext(LPCSTR s);
// Character classes of one Windows-1252 character: accented letters are letters
// (é is a lower-case letter, ª and º are letters of neither case), digits are 0 to 9.
BOOL WINAPI IsCharAlpha(CHAR ch);
BOOL WINAPI IsCharAlphaNumeric(CHAR ch);
BOOL WINAPI IsCharUpper(CHAR ch);
BOOL WINAPI IsCharLower(CHAR ch);
// The system's version: Windows 4.0 (major version in the low byte, minor in the next,
// the high bit clear as on the NT line).
DWORD WINAPI GetVersion(void);

// GetVersionEx's answer: the version GetVersion gives, its build number and the NT line's
// platform. The size field must hold sizeof(OSVERSIONINFO) (148), else FALSE with
// ERROR_INSUFFICIENT_BUFFER.
typedef struct _OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
} OSVERSIONINFO, *LPOSVERSIONINFO;
#define VER_PLATFORM_WIN32s 0
#define VER_PLATFORM_WIN32_WINDOWS 1
#define VER_PLATFORM_WIN32_NT 2
BOOL WINAPI GetVersionEx(LPOSVERSIONINFO information);
LPSTR WINAPI CharPrev(LPCSTR start, LPCSTR s);

// Debugger output: there is no debugger to receive it, so the text goes to standard
// error (as UTF-8) when $BUSPLAN_DEBUG_OUTPUT is set to anything but "" or "0", and
// nowhere otherwise.
void WINAPI OutputDebugString(LPCSTR text);

} // extern "C"

// Layer helpers (not Win32): the system's 8-bit text is Windows-1252 and the host's is
// UTF-8; these convert at the edges (file names, rendered text, clipboard). Characters
// the code page lacks become '?'.
#include <string>
#include <string_view>
BUSPLAN_EXPORT std::string win32AnsiToUtf8(std::string_view ansi);
BUSPLAN_EXPORT std::string win32Utf8ToAnsi(std::string_view utf8);
// Layer helper (not Win32), for tests of code that branches on the system's version:
// GetVersion and GetVersionEx answer `major`.`minor` of the NT line from now on (the
// layer's own answer is 4.0). Process-wide.
BUSPLAN_EXPORT void win32SetReportedVersion(DWORD major, DWORD minor);
