// Window handles: 32-bit table handles of their own kind, and the screen they live on.
#pragma once

#include "window_manager.h"

#include "handle_table.h"

namespace user32 {

// Distinct from the kernel's kinds, so that a file or memory handle is never a window.
constexpr auto kWindowHandleKind = kernel32::HandleKind::Window;
constexpr auto kMenuHandleKind = kernel32::HandleKind::Menu;

// The screen the windows live on: the size of the display DC of our GDI.
constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1440;

HWND addWindowHandle(Window* w);
void removeWindowHandle(HWND handle);
HWND desktopHandle();

} // namespace user32
