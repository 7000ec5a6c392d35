// The window, dialog and control styles of the search and context templates beyond those
// of the controls' templates.
#pragma once
#define WS_THICKFRAME 0x00040000
#define WS_VSCROLL 0x00200000
#define LBS_NOTIFY 0x0001
#define LBS_OWNERDRAWFIXED 0x0010
#define LBS_NOINTEGRALHEIGHT 0x0100
#define BS_AUTOCHECKBOX 0x0003
#define WS_GROUP 0x00020000
