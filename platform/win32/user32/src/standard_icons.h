// The standard cursors (IDC_*) and icons (IDI_*), drawn 32 x 32 in the Windows 95 manner.
#pragma once

#include <windows.h>

namespace user32 {

// The shared handle of standard cursor or icon `name`, made on first use; null for a
// name that is not one of them.
HICON standardShape(LPCSTR name, bool cursor);

} // namespace user32
