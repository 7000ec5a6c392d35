// Windows of the user's other processes, as this process sees them: each top-level window
// another process of the layer listed gets a window handle of its own kind here, so that
// EnumWindows, FindWindow and the calls that take a window (its class, title, process,
// raising it) reach it, and every other call refuses it as no window of this process.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace user32 {

struct ForeignWindow {
    std::string endpoint; // the owning process's endpoint (broadcast_peers.h)
    DWORD process = 0;
    DWORD thread = 0;     // the owner's thread id in its own process
    uint32_t remote = 0;  // the handle in its own process
    DWORD style = 0;
    std::string className, title;
};

// Asks the other processes for their top-level windows now: the handles, in the order
// listPeerWindows gives. A window listed before keeps its handle; one no longer listed
// loses it.
std::vector<HWND> refreshForeignWindows();

// What a handle of another process's window stands for; nothing for any other handle.
std::optional<ForeignWindow> foreignWindow(HWND handle);

} // namespace user32
