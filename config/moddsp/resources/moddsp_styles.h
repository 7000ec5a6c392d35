// The window, dialog and list-box styles of the library's dialog templates.
#pragma once
#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_HSCROLL 0x00100000
#define WS_SYSMENU 0x00080000
#define WS_THICKFRAME 0x00040000
#define WS_TABSTOP 0x00010000
#define DS_SETFONT 0x40
#define LBS_NOTIFY 0x0001
#define LBS_NOINTEGRALHEIGHT 0x0100
