// The window, dialog and control styles of the configurator's templates.
#pragma once
#define WS_POPUP 0x80000000
#define WS_CAPTION 0x00C00000
#define WS_SYSMENU 0x00080000
#define WS_VISIBLE 0x10000000
#define WS_TABSTOP 0x00010000
#define DS_MODALFRAME 0x80
#define WS_CHILD 0x40000000
#define DS_CONTROL 0x0400
#define WS_GROUP 0x00020000
