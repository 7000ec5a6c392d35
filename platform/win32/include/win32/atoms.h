// KERNEL32 atom tables: the process's local table and the global table.
#pragma once

#include "win32/types.h"

#define MAXINTATOM 0xC000

extern "C" {

ATOM WINAPI AddAtom(LPCSTR name);
ATOM WINAPI FindAtom(LPCSTR name);
ATOM WINAPI DeleteAtom(ATOM atom);
UINT WINAPI GetAtomName(ATOM atom, LPSTR buffer, int size);
BOOL WINAPI InitAtomTable(DWORD size);

ATOM WINAPI GlobalAddAtom(LPCSTR name);
ATOM WINAPI GlobalFindAtom(LPCSTR name);
ATOM WINAPI GlobalDeleteAtom(ATOM atom);
UINT WINAPI GlobalGetAtomName(ATOM atom, LPSTR buffer, int size);

} // extern "C"
