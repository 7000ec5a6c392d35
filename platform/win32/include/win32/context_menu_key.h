// The virtual key of the context-menu key, for the windows that open a context menu from
// the keyboard. The input driver sends it like any key (win32KeyPress(VK_APPS)).
#pragma once

#ifndef VK_APPS
#define VK_APPS 0x5D
#endif
