// The window manager's state: classes, windows, thread queues and timers, and the few
// operations every file of the window layer builds on (lookup, sending, geometry).
//
// Threads: a window belongs to the thread that created it and is used from that thread;
// any thread may post to any window or thread and send to a window of another thread
// (the call waits until the owner's message loop runs it). The tables take the state's
// lock for every change and every lookup; a Window stays in memory while a call of its
// procedure is running, even if the window is destroyed meanwhile.
#pragma once

#include <windows.h>
#include "win32/user_hooks.h"

#include <cairo.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace user32 {

struct ThreadState;
struct DialogState;

struct WindowClass {
    std::string name; // as registered; compared without regard to case
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtraBytes = 0, windowExtraBytes = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr, smallIcon = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    LPCSTR menuName = nullptr; // an integer resource id, or points into menuNameText
    std::string menuNameText;
    std::vector<BYTE> extra;
    bool global = false, system = false;
};

struct ScrollBarState {
    int min = 0, max = 100, pos = 0, trackPos = 0;
    UINT page = 0;
    UINT disabledArrows = 0;
};

// A property is named by a global atom: a name given as a string takes a reference on
// its atom for as long as the property lives, so that the string and the atom name the
// same property and EnumProps can hand back what the caller used.
struct WindowProperty {
    ATOM atom;
    bool namedByString;
    HANDLE data;
};

struct Window {
    Window();
    ~Window(); // where DialogState is complete
    HWND handle = nullptr;
    WindowClass* cls = nullptr;
    ThreadState* thread = nullptr;
    DWORD style = 0, exStyle = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    UINT_PTR id = 0;     // a child's control id
    HMENU menu = nullptr; // a top-level window's menu bar
    HMENU systemMenu = nullptr;
    Window* parent = nullptr; // the desktop for top-level windows
    Window* owner = nullptr;
    std::vector<Window*> children; // z-order, topmost first
    RECT rect{};   // window rectangle in the parent's client coordinates
    RECT client{}; // client rectangle in the same coordinates
    RECT normalRect{}; // where a minimised or maximised window goes back to
    std::string text;
    std::vector<BYTE> extra;
    std::map<int, LONG_PTR> wideLongs; // see GetWindowLong
    std::vector<WindowProperty> properties;
    HICON icons[2] = {}; // WM_SETICON's small (0) and big (1) icons
    ScrollBarState scroll[2];

    // Painting: the update region in client coordinates (null: nothing to paint), and
    // what BeginPaint must do before the client is painted.
    HRGN update = nullptr;
    bool eraseNeeded = false, frameNeeded = false, internalPaint = false, redrawOff = false;
    bool frameActive = false; // caption drawn in the active colours
    bool paintCounted = false; // counted in the thread's paintPending
    // Invalidated with its parent, whose coming paint may cover it: the parent's BeginPaint
    // makes it paint again after, frame and all, even if it painted first.
    bool repaintAfterParent = false;
    std::vector<cairo_surface_t*> oldSurfaces; // outgrown, kept for DCs that may still use them
    HDC ownDC = nullptr;
    cairo_surface_t* surface = nullptr; // top-level windows: their pixels, frame included
    // The part of `surface` from its corner that holds pixels (white until drawn); the rest
    // is memory not yet touched, made white only when the window grows over it.
    SIZE surfaceReady{0, 0};
    // The parts of `surface` drawn on since a presenter last looked (surface coordinates),
    // so that only they travel to the display; null when nothing was.
    cairo_region_t* drawnParts = nullptr;

    std::unique_ptr<DialogState> dialog;
    HWND lastActivePopup = nullptr;
    int busy = 0;        // procedure calls running on this window
    bool destroyed = false, created = false;
};

// A message sent from another thread, waiting for the owner's loop.
struct CrossThreadSend {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
    bool done = false;
    ThreadState* sender = nullptr;
    // Set for work another process handed in (broadcast_peers.cpp): run on the owner's
    // thread instead of a procedure call; it owns the record.
    void (*deliver)(ThreadState& owner, CrossThreadSend* self) = nullptr;
    void* context = nullptr;
};

// An input message with the key state that came with it: GetKeyState answers with
// the state of the last input message read, as in Windows.
struct InputMessage {
    MSG msg;
    std::shared_ptr<const std::array<BYTE, 256>> keys;
    bool toFocus = false; // keyboard input: addressed when it is read (see addressToFocus)
};

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT interval;
    DWORD due;
    TIMERPROC proc;
};

struct ThreadState {
    DWORD id = 0;
    std::mutex lock; // guards posted, input, incoming, quit, timers
    std::condition_variable wake;
    std::deque<MSG> posted;
    std::deque<InputMessage> input;
    std::deque<CrossThreadSend*> incoming;
    bool quitPosted = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    int sendDepth = 0; // procedure calls of messages sent from another thread
    MSG last{};        // the last message retrieved (GetMessagePos, GetMessageTime)
    std::atomic<int> windows{0}; // live windows owned by this thread (read by other threads)
    int paintPending = 0; // windows of this thread with an update region, frame or internal paint
    // An event descriptor a presenter's wait polls beside its connection, made when a display
    // is first attached to the thread and kept for the thread's life (-1 before).
    std::atomic<int> displayWake{-1};
};

// Wakes the thread's wait: its condition, and a presenter's wait through displayWake.
void wakeThread(ThreadState& t);

// The global state, created on first use and never torn down.
struct State {
    std::mutex lock; // held only for table changes and lookups, never across a call out
    Window* desktop = nullptr;
    std::vector<std::unique_ptr<WindowClass>> classes;
    std::vector<std::unique_ptr<ThreadState>> threads;
    std::vector<std::unique_ptr<Window>> zombies; // destroyed but still in a procedure call
};
State& state();

// This thread's queue state (made on first use).
ThreadState& currentThread();
ThreadState* threadById(DWORD id);

// The live window of a handle (any thread), null for others; sets ERROR_INVALID_WINDOW_HANDLE.
Window* findWindow(HWND handle);
Window* findWindowQuiet(HWND handle);
inline bool isTopLevel(const Window* w) { return w->parent && !w->parent->parent; }
inline bool isChild(const Window* w) { return (w->style & WS_CHILD) != 0; }
Window* topLevelOf(Window* w);
// Every descendant of `w` (not itself) in pre-order, topmost child first.
void collectDescendants(Window* w, std::vector<Window*>& out);
bool isVisibleOnScreen(const Window* w); // visible, with every ancestor visible
bool isDescendant(const Window* ancestor, const Window* w);

// Keeps a window's memory while a multi-step operation may destroy it (check
// `destroyed` after each message sent).
struct WindowHold {
    explicit WindowHold(Window* w);
    ~WindowHold();
    WindowHold(const WindowHold&) = delete;
    WindowHold& operator=(const WindowHold&) = delete;
    Window* w;
};

// Sends a message to a window of any thread; the procedure call keeps the window alive.
LRESULT sendTo(Window* w, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT callProcedure(Window* w, WNDPROC proc, UINT message, WPARAM wParam, LPARAM lParam);
// Help for a window: TranslateMessage posts kHelpKeyMessage after an F1 press to the window
// that got it, and DefWindowProc answers it with askHelpFor; help mode asks for the window
// clicked. askHelpFor sends `w` WM_HELP with a HELPINFO_WINDOW record of itself and the
// cursor's screen point; DefWindowProc passes WM_HELP on to the parent (or owner).
constexpr UINT kHelpKeyMessage = 0x004D;
void askHelpFor(Window* w, POINT cursor);
// Runs the messages other threads sent to this one (called by every wait).
void runIncomingSends(ThreadState& t);

// Geometry: screen position of a window's window and client rectangles.
POINT clientOrigin(const Window* w);
RECT screenWindowRect(const Window* w);
RECT screenClientRect(const Window* w);
// The client rectangle that a window of this style and size gets (WM_NCCALCSIZE default),
// in the same coordinates as `windowRect`.
RECT defaultClientRect(const Window* w, RECT windowRect);
int frameWidth(DWORD style, DWORD exStyle);

// Window creation and destruction pieces used by the dialog code.
// The thread's creation hooks (WH_CBT, HCBT_CREATEWND) for a window just made; nonzero:
// the window is refused.
LRESULT callCreationHooks(HWND window, CBT_CREATEWND* info);

Window* createWindow(DWORD exStyle, LPCSTR className, LPCSTR name, DWORD style, int x, int y, int cx, int cy,
                     HWND parent, HMENU menu, HINSTANCE instance, LPVOID param, DialogState* dialog);
// The track sizes and maximised placement WM_GETMINMAXINFO starts from.
void minMaxDefaults(Window* w, MINMAXINFO& info);
// A window's place as Windows keeps it, in 16 bits: the position in -32768..32767 and the
// size in 0..32767, whatever a caller, a hook or WM_GETMINMAXINFO asked for; every
// coordinate derived from it then stays far from the ends of `int`.
struct WindowPlace {
    int x, y, cx, cy;
};
WindowPlace windowPlaceWithinRange(long long x, long long y, long long cx, long long cy);
// The same for a place given by its corners (the size measured in 64 bits).
RECT windowRectWithinRange(const RECT& r);
// DefWindowProc's WM_WINDOWPOSCHANGED.
void defaultPosChanged(Window* w, const WINDOWPOS* pos);
// Removes what is left of a destroyed window's properties (window_data.cpp).
void dropProperties(Window* w);

// Z-order and showing (window_position.cpp).
void linkChild(Window* parent, Window* w, HWND insertAfter);
void unlinkChild(Window* w);

// Painting hooks (painting.cpp): a window moved, resized, shown or hidden.
void invalidateExposed(Window* w);
void exposeArea(Window* parent, RECT rectInParentClient);
// The frame alone is drawn again (a new caption); the client area stays valid.
void invalidateFrame(Window* w);
void dropPaintState(Window* w);
void ensureSurface(Window* top);
// Whether the surface holds pixels: a window larger than the largest image surface has one
// in error, which draws nothing and must not be drawn from (Cairo loses the pattern of a
// source in error).
bool surfaceHasPixels(cairo_surface_t* surface);
void releaseSurface(Window* top);
void forgetOwnDC(Window* w);
bool anyPaintPending(ThreadState& t);
Window* nextWindowToPaint(ThreadState& t, HWND filter);

// Input and focus (focus.cpp): windows going away lose focus, capture and activation.
void forgetWindowInInput(Window* w);
// The window that takes the activation when `w` goes: its owner while visible, else the
// first visible, enabled top-level window in z-order; null when there is none.
Window* nextToActivate(Window* w);
// Timers (timers.cpp): a window's timers die with it.
void killWindowTimers(Window* w);
// The caret dies with its window (caret.cpp).
void forgetCaret(Window* w);

// Clock of the layer (clock.cpp).
DWORD clockNow();
bool clockIsManual();
void clockSkipTo(DWORD time);

// Menus and dialogs hooks.
void destroyWindowMenus(Window* w);
LRESULT defaultSysCommand(Window* w, WPARAM command, LPARAM lParam);
// Whether the window may be closed from its frame: its class has no CS_NOCLOSE and its
// system menu does not grey SC_CLOSE (the close button is then greyed and does nothing).
bool closeAllowed(Window* w);
void drawMenuBar(Window* w, HDC windowDC);
int menuBarHeight(const Window* w);

// The frame (nonclient_paint.cpp) and the window scroll bars (scroll_bars.cpp).
void paintFrame(Window* w);
LRESULT scrollBarClick(Window* w, int hit, POINT screen);

// Default colours (system_metrics.cpp).
COLORREF sysColor(int index);
HBRUSH classBackground(HBRUSH background);

// Text of a window as Windows keeps it.
void copyText(const std::string& text, LPSTR buffer, int size, int* copied);

} // namespace user32
