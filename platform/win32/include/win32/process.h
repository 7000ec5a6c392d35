// Programs started by the system: WinExec.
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
