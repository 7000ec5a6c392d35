// The window, dialog and edit styles of Modgui's templates.
#pragma once
#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000
#define DS_MODALFRAME 0x80
#define ES_MULTILINE 0x0004
#define ES_READONLY 0x0800
#define ES_AUTOVSCROLL 0x0040
