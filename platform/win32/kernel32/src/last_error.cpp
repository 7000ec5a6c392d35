// The thread's last-error code, as GetLastError/SetLastError keep it.
#include <windows.h>
#include <win32/messages_text.h>

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

DWORD WINAPI GetLastError(void) { return lastError; }

void WINAPI SetLastError(DWORD code) { lastError = code; }

UINT WINAPI SetHandleCount(UINT number) { return number; }
