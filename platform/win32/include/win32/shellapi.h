// SHELL32: opening a file, a folder or an address with the program the desktop gives its
// type (ShellExecute, ShellExecuteEx). Include it beside <windows.h> where it is used.
//
// "open" of a program file starts the program with the parameters as its command line
// (WinExec's rules). Any other file, and an address ("http://...", "mailto:..."), goes to
// the desktop's opener, xdg-open, as one argument of an argument vector: no shell reads
// it. Only "open" (or no verb) is known; other verbs have no association.
#pragma once

#include "win32/types.h"

// Results of ShellExecute at 32 and below (above 32 it started).
#define SE_ERR_FNF 2
#define SE_ERR_PNF 3
#define SE_ERR_ACCESSDENIED 5
#define SE_ERR_OOM 8
#define SE_ERR_NOASSOC 31

// ShellExecuteEx's mask: expand "%NAME%" in the file and folder first.
#define SEE_MASK_DOENVSUBST 0x00000200
#define SEE_MASK_FLAG_NO_UI 0x00000400

#ifndef ERROR_BAD_FORMAT
#define ERROR_BAD_FORMAT 11L
#endif
#define ERROR_NO_ASSOCIATION 1155L

typedef struct _SHELLEXECUTEINFOA {
    DWORD cbSize;
    ULONG fMask;
    HWND hwnd;
    LPCSTR lpVerb;
    LPCSTR lpFile;
    LPCSTR lpParameters;
    LPCSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;  // the result ShellExecute would give
    void* lpIDList;
    LPCSTR lpClass;
    void* hkeyClass;
    DWORD dwHotKey;
    HANDLE hIcon;
    HANDLE hProcess;     // never given: the started program runs on its own
} SHELLEXECUTEINFOA, SHELLEXECUTEINFO, *LPSHELLEXECUTEINFO;

extern "C" {

// Opens `file` (relative to `directory` when it names no folder of its own): above 32 when
// something was started, else SE_ERR_FNF / SE_ERR_PNF for a missing file or folder and
// SE_ERR_NOASSOC when nothing opens the verb or the type. The window and show mode are not
// used.
BUSPLAN_EXPORT HINSTANCE WINAPI ShellExecute(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                             LPCSTR directory, INT show);

// The same from a filled SHELLEXECUTEINFO (cbSize its size): TRUE when started; FALSE with
// the last error ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_BAD_FORMAT or
// ERROR_NO_ASSOCIATION. hInstApp receives ShellExecute's result, hProcess stays null.
BUSPLAN_EXPORT BOOL WINAPI ShellExecuteEx(SHELLEXECUTEINFO* info);

// Layer addition (not Win32): a function called instead of running the desktop's opener,
// with its argument vector (argv[0] "xdg-open"); it answers the opener's exit status (0
// opened, 2 no such file, 3 or 4 nothing opens it). Null restores the real opener; the
// previous hook is answered. Tests record through it.
typedef int (*Win32OpenerHook)(int argc, const char* const* argv);
BUSPLAN_EXPORT Win32OpenerHook win32SetOpenerHook(Win32OpenerHook hook);

} // extern "C"
