// Programs started by the system: WinExec, the start with an argument vector,
// CreateProcess and the process handles, and the environment they inherit.
#pragma once

#include "win32/types.h"

extern "C" {

// Starts the program that the command line names, with the rest of the line as its
// arguments (split by the Windows command-line rules; no shell sees the text), and does
// not wait for it. Above 31 when it started; 0 when the system could not start a process,
// 2 when the program file is not found, 3 when its folder is not, 11 when it is not a
// program. The show mode is not used: the started program places its own windows.
BUSPLAN_EXPORT UINT WINAPI WinExec(LPCSTR cmdLine, UINT cmdShow);

// Layer addition (not Win32): starts `program`, found as WinExec finds the first word of
// its line, with the `count` texts of `arguments` (system code page), each handed over as
// one argument exactly as it stands: nothing splits, unquotes or re-joins them, so a path
// with blanks stays one argument. The answers of WinExec.
BUSPLAN_EXPORT UINT WINAPI win32ExecArgv(LPCSTR program, const LPCSTR* arguments, UINT count);

// "%NAME%" replaced by the environment variable NAME; names that are not set stay as they
// are. Answers the size the result needs with its NUL (copied only when it fits).
BUSPLAN_EXPORT DWORD WINAPI ExpandEnvironmentStrings(LPCSTR source, LPSTR buffer, DWORD size);

typedef struct _STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
} STARTUPINFO, *LPSTARTUPINFO;

typedef struct _PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
} PROCESS_INFORMATION, *LPPROCESS_INFORMATION;

#define DEBUG_PROCESS 0x00000001
#define CREATE_SUSPENDED 0x00000004
#define DETACHED_PROCESS 0x00000008
#define CREATE_NEW_CONSOLE 0x00000010
#define NORMAL_PRIORITY_CLASS 0x00000020
#define CREATE_NEW_PROCESS_GROUP 0x00000200
#define CREATE_DEFAULT_ERROR_MODE 0x04000000
#define STARTF_USESHOWWINDOW 0x00000001
#define STILL_ACTIVE 259
#define ERROR_BAD_EXE_FORMAT 193L

// Starts a program and does not wait for it. The program is `applicationName` (a path,
// never searched for) or, when that is null, the first name of `commandLine` (looked for
// as WinExec looks); the arguments are the rest of the command line after its first name,
// split by the system's command-line rules (no shell sees them). `environment` is a block
// of "name=value" strings ending in an empty one (null: this process's); `currentDirectory`
// the program's folder (null: this process's). Nothing is inherited but the standard
// streams, whatever `inheritHandles` says; the start-up information and the creation
// flags (CREATE_NEW_CONSOLE among them) are not used. On success the information holds a
// process handle and a thread handle (both wait for the program's end; close both) and
// the process id; on failure FALSE and GetLastError: ERROR_FILE_NOT_FOUND,
// ERROR_PATH_NOT_FOUND, ERROR_BAD_EXE_FORMAT (not a program), ERROR_DIRECTORY (no such
// folder) or ERROR_INVALID_PARAMETER.
BUSPLAN_EXPORT BOOL WINAPI CreateProcess(LPCSTR applicationName, LPSTR commandLine,
                                         LPSECURITY_ATTRIBUTES processAttributes,
                                         LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles,
                                         DWORD creationFlags, LPVOID environment, LPCSTR currentDirectory,
                                         LPSTARTUPINFO startupInfo, LPPROCESS_INFORMATION processInformation);
// Access rights of a process handle. OpenProcess grants querying and reading (what the
// module lists and names of a process need); any other right is refused.
#define PROCESS_VM_READ 0x0010
#define PROCESS_QUERY_INFORMATION 0x0400

// A handle to the running process `processId`, to be closed with CloseHandle. Only
// processes of this process's user can be opened: another user's gives
// ERROR_ACCESS_DENIED, as does a right beyond PROCESS_QUERY_INFORMATION and
// PROCESS_VM_READ; id 0 and an id no process has give ERROR_INVALID_PARAMETER.
BUSPLAN_EXPORT HANDLE WINAPI OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId);

// STILL_ACTIVE while the program runs; then the code it ended with (128 plus the signal's
// number for a program a signal ended).
BUSPLAN_EXPORT BOOL WINAPI GetExitCodeProcess(HANDLE process, LPDWORD exitCode);
// The start-up information of this process: its size and nothing else (it was started
// without a window placement or standard handles of its own).
BUSPLAN_EXPORT void WINAPI GetStartupInfo(LPSTARTUPINFO startupInfo);

} // extern "C"

// Layer helpers (not Win32): the system's command-line rules, shared by WinExec,
// CreateProcess and the class library's command line.
#include <string>
#include <string_view>
#include <vector>
// The program name at the start of `line` (blanks before it skipped; double quotes group
// and are dropped; backslashes stay); `line` is left at what follows the name.
BUSPLAN_EXPORT std::string win32TakeProgramName(std::string_view& line);
// The arguments of a command line after its program name, split by the documented rules:
// blanks separate outside double quotes; "" inside quotes is a literal quote; 2n
// backslashes before a quote give n and the quote counts, 2n+1 give n and a literal
// quote; other backslashes are literal; "" alone is an empty argument.
BUSPLAN_EXPORT std::vector<std::string> win32SplitArguments(std::string_view line);
