// USER32's multiple-document interface: the "MDIClient" window class that keeps a frame's
// child windows (creation, activation, maximising, arranging, the window menu), and the
// default procedures of the frame and of the children.
#pragma once

#include "win32/types.h"

#define WM_MDIDESTROY 0x0221
#define WM_MDIACTIVATE 0x0222
#define WM_MDIRESTORE 0x0223
#define WM_MDINEXT 0x0224
#define WM_MDIMAXIMIZE 0x0225
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define WM_MDIGETACTIVE 0x0229
#define WM_MDISETMENU 0x0230
#define WM_MDIREFRESHMENU 0x0234

// WM_MDITILE and WM_MDICASCADE
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
#define MDITILE_SKIPDISABLED 0x0002

// The client's style: children keep the styles they are created with.
#define MDIS_ALLCHILDSTYLES 0x0001

// The pictures a menu item may show instead of a bitmap of its own (a maximised child's
// system menu and buttons on the frame's menu bar).
#define HBMMENU_SYSTEM ((HBITMAP)1)
#define HBMMENU_MBAR_RESTORE ((HBITMAP)2)
#define HBMMENU_MBAR_MINIMIZE ((HBITMAP)3)
#define HBMMENU_MBAR_CLOSE ((HBITMAP)5)

// The creation data of an "MDIClient" window (lpCreateParams of CreateWindow).
typedef struct tagCLIENTCREATESTRUCT {
    HANDLE hWindowMenu; // the popup that lists the children, or NULL
    UINT idFirstChild;  // the command of the first child's item; the next ones follow
} CLIENTCREATESTRUCT, *LPCLIENTCREATESTRUCT;

// WM_MDICREATE's lParam; the child's WM_CREATE finds it in lpCreateParams.
typedef struct tagMDICREATESTRUCT {
    LPCSTR szClass;
    LPCSTR szTitle;
    HANDLE hOwner; // the instance of the child's class
    int x, y, cx, cy;
    DWORD style;
    LPARAM lParam; // for the child
} MDICREATESTRUCT, *LPMDICREATESTRUCT;

#ifdef __cplusplus
extern "C" {
#endif

// A frame's default procedure: the window menu's commands, the maximised child's system
// commands, focus, size and caption for the client `mdiClient`, then DefWindowProc.
LRESULT WINAPI DefFrameProc(HWND window, HWND mdiClient, UINT message, WPARAM wParam, LPARAM lParam);
// An MDI child's default procedure: closing, maximising, activation, menus and the frame's
// caption through the client, then DefWindowProc.
LRESULT WINAPI DefMDIChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Ctrl+F4 (close), Ctrl+F6 and Ctrl+Tab (next child, with Shift the previous one) as
// system commands to the active child; TRUE when `msg` was one of them.
BOOL WINAPI TranslateMDISysAccel(HWND mdiClient, LPMSG msg);
HWND WINAPI CreateMDIWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                            HWND mdiClient, HINSTANCE instance, LPARAM lParam);

#ifdef __cplusplus
}
#endif
