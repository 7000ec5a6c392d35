// The window, dialog and list-box styles the engine's dialog templates use.
#pragma once
#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_MINIMIZEBOX 0x00020000
#define WS_TABSTOP 0x00010000
#define DS_SYSMODAL 0x02
#define DS_MODALFRAME 0x80
#define LBS_NOTIFY 0x0001
#define LBS_SORT 0x0002
#define LBS_NOINTEGRALHEIGHT 0x0100
