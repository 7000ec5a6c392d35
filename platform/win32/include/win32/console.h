// KERNEL32 console for a program without a display: the console is standard error.
//
// A program starts without a console, as a Windows program with windows does;
// AllocConsole gives it one whose output and error handles write to standard error,
// converted from Windows-1252 to UTF-8. The screen buffer keeps its size and a cursor
// that follows what was written, so the buffer calls answer as they would on Windows,
// but nothing is ever drawn or scrolled back.
#pragma once

#include "win32/kernel.h"  // win32AnsiToUtf8 for console text

#ifndef ERROR_WRITE_FAULT
#define ERROR_WRITE_FAULT 29L
#endif

#define STD_INPUT_HANDLE ((DWORD)-10)
#define STD_OUTPUT_HANDLE ((DWORD)-11)
#define STD_ERROR_HANDLE ((DWORD)-12)

typedef struct _COORD { SHORT X; SHORT Y; } COORD, *PCOORD;
typedef struct _SMALL_RECT { SHORT Left; SHORT Top; SHORT Right; SHORT Bottom; } SMALL_RECT;
typedef struct _CONSOLE_SCREEN_BUFFER_INFO {
    COORD dwSize;
    COORD dwCursorPosition;
    WORD wAttributes;
    SMALL_RECT srWindow;
    COORD dwMaximumWindowSize;
} CONSOLE_SCREEN_BUFFER_INFO, *PCONSOLE_SCREEN_BUFFER_INFO;

extern "C" {

BOOL WINAPI AllocConsole(void);
BOOL WINAPI FreeConsole(void);
HANDLE WINAPI GetStdHandle(DWORD which);
BOOL WINAPI WriteConsole(HANDLE console, const void* buffer, DWORD chars, LPDWORD written, LPVOID reserved);
BOOL WINAPI GetConsoleScreenBufferInfo(HANDLE console, PCONSOLE_SCREEN_BUFFER_INFO info);
BOOL WINAPI SetConsoleScreenBufferSize(HANDLE console, COORD size);

} // extern "C"
