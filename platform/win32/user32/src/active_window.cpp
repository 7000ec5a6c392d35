// The active window: none until the window manager exists.
#include <windows.h>

HWND WINAPI GetActiveWindow(void) { return nullptr; }
