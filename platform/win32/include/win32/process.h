// Programs started by the system: WinExec. Kept beside <windows.h> rather than inside it
// (include it where a program is started).
#pragma once

#include "win32/types.h"

extern "C" {

// Starts the program that the command line names, with the rest of the line as its
// arguments (split by the Windows command-line rules; no shell sees the text), and does
// not wait for it. Above 31 when it started; 0 when the system could not start a process,
// 2 when the program file is not found, 3 when its folder is not, 11 when it is not a
// program. The show mode is not used: the started program places its own windows.
BUSPLAN_EXPORT UINT WINAPI WinExec(LPCSTR cmdLine, UINT cmdShow);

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
