// KERNEL32 FormatMessage (the system's text of a last-error code) and SetHandleCount. Kept
// beside <windows.h> rather than inside it (include it where they are called).
#pragma once

#include <cstdarg>

#include "win32/types.h"

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_STRING 0x00000400
#define FORMAT_MESSAGE_FROM_HMODULE 0x00000800
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000
#define FORMAT_MESSAGE_ARGUMENT_ARRAY 0x00002000
#define FORMAT_MESSAGE_MAX_WIDTH_MASK 0x000000FF
#define ERROR_MR_MID_NOT_FOUND 317L

extern "C" {

// Only FORMAT_MESSAGE_FROM_SYSTEM into the caller's buffer: the English text of the
// layer's error codes, ended by "\r\n" (size characters with the NUL). Answers the
// characters written without the NUL; 0 with ERROR_MR_MID_NOT_FOUND for a code without
// text, ERROR_INSUFFICIENT_BUFFER for a buffer too small, and ERROR_INVALID_PARAMETER for
// another source or FORMAT_MESSAGE_ALLOCATE_BUFFER (the block would be a table handle,
// which LocalFree of its address could not free). The language and arguments are not used
// (the texts hold no inserts).
BUSPLAN_EXPORT DWORD WINAPI FormatMessage(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                                          LPSTR buffer, DWORD size, va_list* arguments);

// As on Win32, where file handles are not counted: no effect, answers its argument.
BUSPLAN_EXPORT UINT WINAPI SetHandleCount(UINT number);

} // extern "C"
