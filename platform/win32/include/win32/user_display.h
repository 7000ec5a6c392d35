// The window layer's side of a display: what a presenter (a library that shows the
// top-level windows on a real screen) attaches to. No library above the platform layer
// includes this header: programs link a presenter and it attaches itself when a display
// is there; without one every window stays in memory (a program may ask whether one did).
#pragma once

#include "win32/types.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_region cairo_region_t;

// What the layer calls on the presenter. Every call is made on the thread that attached.
struct Win32DisplayHooks {
    // A message loop of the attaching thread has nothing to do: show what changed, then
    // wait for outside input at most `milliseconds` (0: only take what is already there;
    // INFINITE: no limit) and feed it to the input driver. The wait also ends when the
    // thread's wake descriptor (win32DisplayWakeDescriptor) becomes readable: something
    // was posted or sent to the thread from elsewhere. Returns whether any input was fed.
    bool (*wait)(void* context, DWORD milliseconds);
    // The program put text on the clipboard (CF_TEXT, Windows-1252): offer it to others.
    void (*clipboardChanged)(void* context, const char* text, size_t size);
    // CF_TEXT is asked for and the program has none: the text of another program, in
    // Windows-1252, or false.
    bool (*clipboardText)(void* context, char** text, size_t* size);
    // A visible top-level window was painted on request (`UpdateWindow`) away from an idle
    // message loop: show what changed now, as a screen shows what is drawn on it, and take
    // no input. A splash shown before a long start is on the screen during that start.
    // Null: what changed shows at the next idle moment.
    void (*show)(void* context);
};

// Attaches (hooks non-null) or detaches (null) the presenter for the calling thread.
BUSPLAN_EXPORT void win32AttachDisplay(const Win32DisplayHooks* hooks, void* context);
BUSPLAN_EXPORT bool win32DisplayAttached();
// The attaching thread's wake descriptor: readable when another thread or process posted
// or sent to it; a presenter's wait polls it beside its connection and leaves it as it is
// (the layer takes its wake-ups back before it looks at its queues).
BUSPLAN_EXPORT int win32DisplayWakeDescriptor();
// The size of the screen the windows live on (SM_CXSCREEN, SM_CYSCREEN, the work area, the
// desktop window): a presenter gives its display's when it attaches; 0 x 0 goes back to the
// layer's own 1920 x 1440. Tests set the size they need.
BUSPLAN_EXPORT void win32SetScreenSize(int width, int height);
// The pixels of a top-level window (frame included, at the window's size, possibly a larger
// surface); null for other windows and for a window too large to hold its pixels. The parts
// drawn on since the last call (window coordinates, never less than what changed) are added
// to `drawn` when it is given, and forgotten: a presenter copies only those.
BUSPLAN_EXPORT cairo_surface_t* win32WindowSurface(HWND topLevel, cairo_region_t* drawn);
// How many times a window of the process was asked to the foreground so far: a presenter
// that sees the count change brings the process's windows to the front, even when the
// active window changed back before it looked (a disabled main frame under a modal dialog).
BUSPLAN_EXPORT unsigned win32ForegroundRequests();

// What a presenter gives the layer to send input through its display's server, as a
// person's hand gives it (the tests' script player, `input x`): the input comes back as
// the display's events, through the presenter's wait, like any other. Each call returns
// once the server has taken the input and sent back its events; false when it cannot be
// given (no key of the display's keyboard types the character).
struct Win32InputSender {
    bool (*pointer)(void* context, int screenX, int screenY); // the pointer moved to a screen point
    bool (*button)(void* context, int button, bool down);     // 0 left, 1 right, 2 middle
    bool (*key)(void* context, UINT virtualKey, bool down);
    bool (*character)(void* context, char character);        // Windows-1252, with Shift as needed
};
// Installs (non-null) or removes (null) the sender, for the thread attached to the display.
BUSPLAN_EXPORT void win32SetInputSender(const Win32InputSender* sender, void* context);
// The sender installed for the calling thread (its context through `context`), or null.
BUSPLAN_EXPORT const Win32InputSender* win32InputSender(void** context);
