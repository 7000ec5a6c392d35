// The window, dialog, control and key codes the resource scripts use.
#pragma once
#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000
#define DS_MODALFRAME 0x80
#define CBS_DROPDOWNLIST 0x0003
#define IDOK 1
#define IDCANCEL 2
#define VK_DELETE 0x2E
#define VK_F1 0x70
