// Programs started by the system (WinExec and the start with an argument vector) and the
// environment they inherit.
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

} // extern "C"
