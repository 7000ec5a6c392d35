// Placeholder bodies until the registry lands.
#include "memguard/memguard.h"
extern "C" {
HGLOBAL _MEM_Alloc(UINT, DWORD, const char*, int) { return nullptr; }
HGLOBAL _MEM_ReAlloc(HGLOBAL, DWORD, UINT, const char*, int) { return nullptr; }
HGLOBAL _MEM_Free(HGLOBAL h, const char*, int) { return h; }
LPVOID _MEM_Lock(HGLOBAL, const char*, int) { return nullptr; }
BOOL _MEM_Unlock(HGLOBAL, const char*, int) { return FALSE; }
DWORD _MEM_Size(HGLOBAL, const char*, int) { return 0; }
HGLOBAL _MEM_Forget(HGLOBAL, const char*, int) { return nullptr; }
BOOL _MEM_Manage(HGLOBAL, const char*, int) { return FALSE; }
HGLOBAL _MEM_Handle16to32(WORD, const char*, int) { return nullptr; }
DWORD _MEM_Handle32to16(HGLOBAL, const char*, int) { return 0; }
}
