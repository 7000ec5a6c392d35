// USER32 message boxes for a program without a display: the caption and text go to
// standard error and the answer comes from the program's settings. Tests install a hook
// that answers and records.
//
// The answer: the hook's, when one is set; else the button that the environment variable
// BUSPLAN_MSGBOX_ANSWER names (OK, CANCEL, ABORT, RETRY, IGNORE, YES or NO, in any case)
// when the box has that button; else the box's default button (MB_DEFBUTTON1..3, the
// first button when the box has fewer).
#pragma once

#include "win32/types.h"

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_ABORTRETRYIGNORE 0x00000002L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_RETRYCANCEL 0x00000005L
#define MB_ICONHAND 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONEXCLAMATION 0x00000030L
#define MB_ICONASTERISK 0x00000040L
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONSTOP MB_ICONHAND
#define MB_DEFBUTTON1 0x00000000L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_APPLMODAL 0x00000000L
#define MB_SYSTEMMODAL 0x00001000L
#define MB_TASKMODAL 0x00002000L
#define MB_SETFOREGROUND 0x00010000L
#define MB_TYPEMASK 0x0000000FL
#define MB_ICONMASK 0x000000F0L
#define MB_DEFMASK 0x00000F00L

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

#ifndef ERROR_INVALID_MSGBOX_STYLE
#define ERROR_INVALID_MSGBOX_STYLE 1438L
#endif

typedef int (*MessageBoxHook)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

extern "C" {

int WINAPI MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
HWND WINAPI GetActiveWindow(void);

} // extern "C"

// Layer helper (not Win32): answers every message box through `hook` until reset with
// nullptr; returns the previous hook.
BUSPLAN_EXPORT MessageBoxHook win32SetMessageBoxHook(MessageBoxHook hook);
