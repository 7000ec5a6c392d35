// The process handles OpenProcess gives, and the process id behind a handle for the
// functions that read a process (module lists, module names).
#pragma once

#include <windows.h>

namespace kernel32 {

// The id of the process `process` stands for, when the handle grants every right of
// `needed`: an OpenProcess handle, or GetCurrentProcess's pseudo-handle (every right).
// False with ERROR_INVALID_HANDLE for any other handle, ERROR_ACCESS_DENIED for a
// handle without those rights.
bool processIdOfHandle(HANDLE process, DWORD needed, DWORD& id);

} // namespace kernel32
