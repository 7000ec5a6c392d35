// The presenter's state: the X connection and, per shown top-level window, its X window
// and the Cairo X surface the layer's pixels are copied to.
#pragma once

#include <windows.h>

#include <X11/Xlib.h>
#include <cairo.h>

#include <map>
#include <memory>
#include <string>

namespace presenter {

struct Shown {
    HWND hwnd = nullptr;
    ::Window x = 0;
    cairo_surface_t* target = nullptr; // Cairo's surface of the X window
    RECT rect{};                       // where the X window is, in screen coordinates
    std::string title;                 // as the X title (UTF-8)
    HWND owner = nullptr;
    bool mapped = false;
    bool exposed = false; // the X server lost pixels: push the whole window again
};

struct Atoms {
    Atom wmProtocols, wmDeleteWindow, motifHints, netWmName, utf8String, clipboard, targets, selectionProperty,
        windowTypeKey, windowTypeDialog, windowTypeMenu, windowTypeNormal;
};

// The display's keyboard: the virtual key of each X key code, the keys that are AltGr, and
// the characters the keys type, for the layer.
struct KeyboardMap {
    UINT virtualKeys[256] = {};
    bool altGr[256] = {};
    std::shared_ptr<Win32KeyboardLayout> layout;
};
struct Connection {
    Display* display = nullptr;
    int screen = 0;
    Visual* visual = nullptr;
    int depth = 0;
    ::Window root = 0;
    ::Window helper = 0; // an unmapped window that owns the clipboard selection
    Atoms atoms{};
    std::map<HWND, Shown> shown;
    std::map<::Window, HWND> byX;
    HWND lastActive = nullptr;
    unsigned foregroundRequests = 0; // the layer's count when the windows were last brought up
    HCURSOR lastCursor = reinterpret_cast<HCURSOR>(-1);
    std::map<HCURSOR, ::Cursor> cursors; // made on this connection, which frees them when it closes
    KeyboardMap keyboard;
    int xkbEventBase = 0; // the keyboard extension's events, when the server has it
    std::string clipboardOffered; // our CF_TEXT, UTF-8, while we own CLIPBOARD
    bool ownsClipboard = false;
};

Connection& connection();
bool attached();

// window_sync.cpp: X windows follow the layer's visible top-level windows.
void syncWindows();
void pushPixels(Shown& s, bool all);
void forgetWindows();
// shm_push.cpp: `parts` of the window's pixels (window coordinates, inside the surface) to
// its X window through shared memory, the server done with them on return; false when the
// server cannot take them so (then nothing was sent).
bool pushThroughSharedMemory(Shown& s, cairo_surface_t* pixels, const cairo_region_t* parts);
void forgetSharedMemory();
// x_events.cpp: one X event to the input driver (or the window sync).
bool handleEvent(XEvent& event);
// key_map.cpp
KeyboardMap readKeyboard(Display* display);
// x_cursor.cpp
void showCursor(HCURSOR cursor);
// x_clipboard.cpp
void offerClipboard(const char* text, size_t size);
bool fetchClipboardText(std::string& windows1252);
bool handleSelectionEvent(XEvent& event);
// x_input_sender.cpp: the layer's input sender through XTest, when the server has it.
void installInputSender();
void removeInputSender();

} // namespace presenter
