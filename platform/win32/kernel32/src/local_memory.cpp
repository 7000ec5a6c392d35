// Local memory: the global heap under the local flag values, as on Win32, where the two
// families share one heap. Only the discardable flag differs in value.
#include <windows.h>

namespace {

constexpr UINT sharedFlags = LMEM_MOVEABLE | LMEM_NOCOMPACT | LMEM_NODISCARD | LMEM_ZEROINIT | LMEM_MODIFY;

// The global flags of local ones; false for a flag no local call knows.
bool globalFlagsOf(UINT local, UINT& global) {
    if (local & ~UINT(LMEM_VALID_FLAGS)) return false;
    global = (local & sharedFlags) | ((local & LMEM_DISCARDABLE) ? GMEM_DISCARDABLE : 0);
    return true;
}

} // namespace

HLOCAL WINAPI LocalAlloc(UINT flags, SIZE_T bytes) {
    UINT global = 0;
    if (!globalFlagsOf(flags, global)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return GlobalAlloc(global, bytes);
}

HLOCAL WINAPI LocalReAlloc(HLOCAL mem, SIZE_T bytes, UINT flags) {
    UINT global = 0;
    if (!globalFlagsOf(flags, global)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return GlobalReAlloc(mem, bytes, global);
}

LPVOID WINAPI LocalLock(HLOCAL mem) { return GlobalLock(mem); }
BOOL WINAPI LocalUnlock(HLOCAL mem) { return GlobalUnlock(mem); }
SIZE_T WINAPI LocalSize(HLOCAL mem) { return GlobalSize(mem); }
HLOCAL WINAPI LocalFree(HLOCAL mem) { return GlobalFree(mem); }
HLOCAL WINAPI LocalHandle(LPCVOID address) { return GlobalHandle(address); }

UINT WINAPI LocalFlags(HLOCAL mem) {
    const UINT global = GlobalFlags(mem);
    if (global == GMEM_INVALID_HANDLE) return LMEM_INVALID_HANDLE;
    return (global & (GMEM_LOCKCOUNT | GMEM_DISCARDED)) | ((global & GMEM_DISCARDABLE) ? LMEM_DISCARDABLE : 0);
}
