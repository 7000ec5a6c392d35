// Memguard: global memory blocks allocated, locked and freed through a registry that
// watches their lock counts, traces misuse with the caller's source position and lists
// the blocks still alive when the library is unloaded.
//
// Every registered block also has a 16-bit handle: the 1-based index of its descriptor,
// stable for the block's life, which libraries keep in 16-bit fields.
// Every export takes the caller's source file and line last; MEM_HERE passes them.
#pragma once

#include "win32/types.h"

#define MEM_HERE __FILE__, __LINE__

extern "C" {

// GlobalAlloc, then registers the block (lock count 0). 0 when refused.
BUSPLAN_EXPORT HGLOBAL _MEM_Alloc(UINT flags, DWORD bytes, const char* file, int line);
// GlobalReAlloc; the block keeps its 16-bit handle when its global handle changes.
BUSPLAN_EXPORT HGLOBAL _MEM_ReAlloc(HGLOBAL h, DWORD bytes, UINT flags, const char* file, int line);
// GlobalFree (0 on success), then releases the descriptor.
BUSPLAN_EXPORT HGLOBAL _MEM_Free(HGLOBAL h, const char* file, int line);
// GlobalLock; the block's address, 0 when refused.
BUSPLAN_EXPORT LPVOID _MEM_Lock(HGLOBAL h, const char* file, int line);
// One GlobalUnlock; its result.
BUSPLAN_EXPORT BOOL _MEM_Unlock(HGLOBAL h, const char* file, int line);
// GlobalSize; its result.
BUSPLAN_EXPORT DWORD _MEM_Size(HGLOBAL h, const char* file, int line);
// Stops watching a block without freeing it; the handle, 0 when it was not registered.
BUSPLAN_EXPORT HGLOBAL _MEM_Forget(HGLOBAL h, const char* file, int line);
// Registers a block that was allocated elsewhere; nonzero when registered.
BUSPLAN_EXPORT BOOL _MEM_Manage(HGLOBAL h, const char* file, int line);
// The global handle of a live 16-bit handle, 0 when none.
BUSPLAN_EXPORT HGLOBAL _MEM_Handle16to32(WORD h16, const char* file, int line);
// The 16-bit handle of a registered block in the low word, 0 when none.
BUSPLAN_EXPORT DWORD _MEM_Handle32to16(HGLOBAL h, const char* file, int line);

} // extern "C"
