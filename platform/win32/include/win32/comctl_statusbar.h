// The status bar ("msctls_statusbar32"): a bar along the bottom of its parent split into
// parts, each with a text (or drawn by the parent), or one simple part across the bar.
#pragma once

#include "win32/comctl_common.h"

#define STATUSCLASSNAME "msctls_statusbar32"
#define STATUSCLASSNAMEA STATUSCLASSNAME

#define SBARS_SIZEGRIP 0x0100

#define SB_SETTEXTA (WM_USER + 1)
#define SB_GETTEXTA (WM_USER + 2)
#define SB_GETTEXTLENGTHA (WM_USER + 3)
#define SB_SETPARTS (WM_USER + 4)
#define SB_GETPARTS (WM_USER + 6)
#define SB_GETBORDERS (WM_USER + 7)
#define SB_SETMINHEIGHT (WM_USER + 8)
#define SB_SIMPLE (WM_USER + 9)
#define SB_GETRECT (WM_USER + 10)
#define SB_ISSIMPLE (WM_USER + 14)
#define SB_SETBKCOLOR CCM_SETBKCOLOR
#define SB_SETTEXT SB_SETTEXTA
#define SB_GETTEXT SB_GETTEXTA
#define SB_GETTEXTLENGTH SB_GETTEXTLENGTHA

// Drawing kinds, or'ed with the part number in SB_SETTEXT and given back in the high word
// of SB_GETTEXT and SB_GETTEXTLENGTH.
#define SBT_OWNERDRAW 0x1000
#define SBT_NOBORDERS 0x0100
#define SBT_POPOUT 0x0200
#define SBT_RTLREADING 0x0400

// The part number that stands for the simple part.
#define SB_SIMPLEID 0x00ff

#ifdef __cplusplus
extern "C" {
#endif
HWND WINAPI CreateStatusWindowA(LONG style, LPCSTR text, HWND parent, UINT id);
void WINAPI DrawStatusTextA(HDC dc, LPCRECT rect, LPCSTR text, UINT flags);
#ifdef __cplusplus
} // extern "C"
#endif
#define CreateStatusWindow CreateStatusWindowA
#define DrawStatusText DrawStatusTextA
