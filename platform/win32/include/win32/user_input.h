// USER32 input: focus, activation, capture, the cursor, key state, virtual keys,
// accelerator tables, and the driver that feeds mouse and keyboard input into the queue.
#pragma once

#include "win32/types.h"
#include "win32/user_messages.h"

#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SELECT 0x29
#define VK_PRINT 0x2A
#define VK_EXECUTE 0x2B
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_NUMPAD0 0x60
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
// The context-menu key: windows open their context menu from the keyboard on it.
#define VK_APPS 0x5D
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5

// Accelerator flags
#define FVIRTKEY TRUE
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

typedef struct tagACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
} ACCEL, *LPACCEL;

// TrackMouseEvent: TME_LEAVE asks for one WM_MOUSELEAVE when the mouse leaves the client
// area of hwndTrack (at once when it is not over it); TME_CANCEL with TME_LEAVE withdraws
// the request. dwHoverTime is unused (no hover tracking).
#define TME_LEAVE 0x00000002
#define TME_CANCEL 0x80000000
typedef struct tagTRACKMOUSEEVENT {
    DWORD cbSize;
    DWORD dwFlags;
    HWND hwndTrack;
    DWORD dwHoverTime;
} TRACKMOUSEEVENT, *LPTRACKMOUSEEVENT;

extern "C" {

HWND WINAPI SetFocus(HWND window);
HWND WINAPI GetFocus(void);
HWND WINAPI SetActiveWindow(HWND window);
HWND WINAPI GetForegroundWindow(void);
BOOL WINAPI SetForegroundWindow(HWND window);
HWND WINAPI SetCapture(HWND window);
HWND WINAPI GetCapture(void);
BOOL WINAPI ReleaseCapture(void);
BOOL WINAPI ClipCursor(const RECT* rect);
BOOL WINAPI GetClipCursor(LPRECT rect);
HCURSOR WINAPI SetCursor(HCURSOR cursor);
HCURSOR WINAPI GetCursor(void);
int WINAPI ShowCursor(BOOL show);
BOOL WINAPI GetCursorPos(LPPOINT point);
BOOL WINAPI SetCursorPos(int x, int y);
SHORT WINAPI GetKeyState(int virtualKey);
SHORT WINAPI GetAsyncKeyState(int virtualKey);
BOOL WINAPI GetKeyboardState(PBYTE state);
BOOL WINAPI SetKeyboardState(PBYTE state);
UINT WINAPI GetDoubleClickTime(void);
BOOL WINAPI SetDoubleClickTime(UINT milliseconds);
BOOL WINAPI SwapMouseButton(BOOL swap);
SHORT WINAPI VkKeyScan(CHAR ch);
UINT WINAPI MapVirtualKey(UINT code, UINT mapType);
BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT track);

HACCEL WINAPI CreateAcceleratorTable(LPACCEL entries, int count);
BOOL WINAPI DestroyAcceleratorTable(HACCEL table);
int WINAPI CopyAcceleratorTable(HACCEL table, LPACCEL entries, int count);
HACCEL WINAPI LoadAccelerators(HINSTANCE instance, LPCSTR name);
int WINAPI TranslateAccelerator(HWND window, HACCEL table, LPMSG msg);

} // extern "C"

// Layer helpers (not Win32): the input driver. Each call puts the input into the queue of
// the thread that owns the window under the point (or the capture, focus or active
// window), as hardware input would arrive, updating the cursor position and key state;
// the messages are delivered when that thread's message loop runs.
enum class Win32MouseButton { Left, Right, Middle };
BUSPLAN_EXPORT void win32MouseMove(int screenX, int screenY);
BUSPLAN_EXPORT void win32MouseDown(Win32MouseButton button, int screenX, int screenY);
BUSPLAN_EXPORT void win32MouseUp(Win32MouseButton button, int screenX, int screenY);
// A press and release at one point.
BUSPLAN_EXPORT void win32MouseClick(Win32MouseButton button, int screenX, int screenY);
// A turn of the wheel by `delta` (WHEEL_DELTA a notch) with the cursor at the point: to the
// window under the cursor (the capture window while there is one; the focus window when
// none of the program's is there), as WM_MOUSEWHEEL.
BUSPLAN_EXPORT void win32MouseWheel(int delta, int screenX, int screenY);
BUSPLAN_EXPORT void win32KeyDown(UINT virtualKey);
BUSPLAN_EXPORT void win32KeyUp(UINT virtualKey);
// A press and release of one key; text is typed as its keys (shift for capitals).
BUSPLAN_EXPORT void win32KeyPress(UINT virtualKey);
BUSPLAN_EXPORT void win32TypeText(const char* text);
// Delivers every message waiting for this thread (sent, posted, input, paint; timers only
// when due) through the standard loop, IsDialogMessage for dialogs included; returns
// how many were dispatched.
BUSPLAN_EXPORT int win32PumpMessages();

// The keyboard layout: the characters (Windows-1252, 0 for none) each virtual key types
// alone, with Shift, with AltGr (Control and Alt) and with Shift and AltGr, and the keys
// Caps Lock shifts. TranslateMessage, VkKeyScan, MapVirtualKey and win32TypeText follow
// it. The layer starts with the US layout; a presenter installs its display's; null
// brings back the US layout.
struct Win32KeyboardLayout {
    BYTE characters[256][4];
    bool capsLock[256];
};
BUSPLAN_EXPORT void win32SetKeyboardLayout(const Win32KeyboardLayout* layout);
