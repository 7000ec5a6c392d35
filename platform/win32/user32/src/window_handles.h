// Window handles: 32-bit table handles of their own kind, and the screen they live on.
#pragma once

#include "window_manager.h"

#include "handle_table.h"

namespace user32 {

// Distinct from the kernel's kinds, so that a file or memory handle is never a window.
constexpr auto kWindowHandleKind = kernel32::HandleKind::Window;
constexpr auto kMenuHandleKind = kernel32::HandleKind::Menu;

// The screen the windows live on: 1920 x 1440 (the display DC of our GDI) until a
// presenter attaches and gives its display's size (win32SetScreenSize).
constexpr int kDefaultScreenWidth = 1920;
constexpr int kDefaultScreenHeight = 1440;
SIZE screenSize();

HWND addWindowHandle(Window* w);
void removeWindowHandle(HWND handle);
HWND desktopHandle();

} // namespace user32
