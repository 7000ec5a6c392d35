// The window, dialog, list-box and combo-box styles of the model dialog's template.
#pragma once
#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_BORDER 0x00800000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000
#define DS_MODALFRAME 0x80
#define LBS_NOTIFY 0x0001
#define LBS_NOINTEGRALHEIGHT 0x0100
#define CBS_DROPDOWNLIST 0x0003
