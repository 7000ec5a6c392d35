// Attaching and detaching: the X connection, the hooks the window layer calls, and the
// attachment a program gets when it starts with a display.
#include "presenter/presenter.h"

#include <poll.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <X11/XKBlib.h>

#include "presenter_state.h"
#include "win32/user_display.h"

namespace presenter {
namespace {

// A window that went away between our look and our call gives an X error; it is no
// reason to end the program, as Xlib's default handler would.
int ignoreError(Display*, XErrorEvent*) { return 0; }

// All in one round trip to the server (one each cost a dozen at every start), in the order
// of the fields of Atoms.
Atoms internAtoms(Display* d) {
    const char* names[] = {"WM_PROTOCOLS", "WM_DELETE_WINDOW", "_MOTIF_WM_HINTS", "_NET_WM_NAME",
                           "UTF8_STRING", "CLIPBOARD", "TARGETS", "BUSPLAN_SELECTION",
                           "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG",
                           "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_NORMAL"};
    constexpr int count = int(sizeof names / sizeof names[0]);
    static_assert(sizeof(Atoms) == count * sizeof(Atom), "one name per field of Atoms");
    Atom got[count] = {};
    XInternAtoms(d, const_cast<char**>(names), count, False, got);
    return Atoms{got[0], got[1], got[2], got[3], got[4], got[5], got[6], got[7], got[8], got[9], got[10], got[11]};
}

// Handles what the server has sent; true when any of it became input.
bool drainEvents() {
    Display* d = connection().display;
    bool fed = false;
    while (XPending(d)) {
        XEvent event;
        XNextEvent(d, &event);
        fed |= handleEvent(event);
    }
    return fed;
}

bool waitHook(void*, DWORD milliseconds) {
    if (!attached()) return false;
    syncWindows();
    bool fed = drainEvents();
    if (!fed && milliseconds) {
        // The connection or the thread's wake-up (a post from elsewhere), whichever is first.
        pollfd p[2] = {{ConnectionNumber(connection().display), POLLIN, 0}, {win32DisplayWakeDescriptor(), POLLIN, 0}};
        const int timeout = milliseconds == INFINITE ? -1 : int(std::min<DWORD>(milliseconds, INT_MAX));
        if (poll(p, p[1].fd >= 0 ? 2 : 1, timeout) > 0 && p[0].revents) fed = drainEvents();
    }
    if (fed) syncWindows(); // input may have moved windows or changed the cursor
    return fed;
}

void clipboardChangedHook(void*, const char* text, size_t size) { offerClipboard(text, size); }

bool clipboardTextHook(void*, char** text, size_t* size) {
    std::string got;
    if (!fetchClipboardText(got)) return false;
    *text = static_cast<char*>(malloc(got.size() + 1));
    if (!*text) return false;
    std::copy(got.begin(), got.end(), *text);
    (*text)[got.size()] = 0;
    *size = got.size();
    return true;
}

void showHook(void*) {
    if (attached()) syncWindows();
}

const Win32DisplayHooks kHooks{waitHook, clipboardChangedHook, clipboardTextHook, showHook};

// A program that links the presenter shows its windows when it starts on a display.
__attribute__((constructor)) void attachAtStart() {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) presenterAttach(display);
}

} // namespace

Connection& connection() {
    static Connection* instance = new Connection;
    return *instance;
}

bool attached() { return connection().display != nullptr; }

} // namespace presenter

using namespace presenter;

bool presenterAttach(const char* name) {
    if (attached()) presenterDetach();
    Display* d = XOpenDisplay(name);
    if (!d) return false;
    XSetErrorHandler(ignoreError);
    Connection& c = connection();
    c.display = d;
    c.screen = DefaultScreen(d);
    c.visual = DefaultVisual(d, c.screen);
    c.depth = DefaultDepth(d, c.screen);
    c.root = RootWindow(d, c.screen);
    c.atoms = internAtoms(d);
    c.helper = XCreateSimpleWindow(d, c.root, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(d, c.helper, PropertyChangeMask);
    // Remapped keys and other layouts are told through the keyboard extension, which
    // Xlib uses in place of the core notice once it is there.
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (XkbQueryExtension(d, &opcode, &c.xkbEventBase, &error, &major, &minor))
        XkbSelectEvents(d, XkbUseCoreKbd, XkbMapNotifyMask, XkbMapNotifyMask);
    c.keyboard = readKeyboard(d);
    win32SetKeyboardLayout(c.keyboard.layout.get());
    // Windows centred or maximised on the screen land on the display.
    win32SetScreenSize(DisplayWidth(d, c.screen), DisplayHeight(d, c.screen));
    win32AttachDisplay(&kHooks, nullptr);
    installInputSender();
    syncWindows();
    return true;
}

void presenterDetach() {
    if (!attached()) return;
    removeInputSender();
    win32AttachDisplay(nullptr, nullptr);
    win32SetKeyboardLayout(nullptr);
    win32SetScreenSize(0, 0);
    Connection& c = connection();
    forgetWindows();
    XDestroyWindow(c.display, c.helper);
    XCloseDisplay(c.display);
    c = Connection{};
}

bool presenterAttached() { return attached(); }

unsigned long presenterXWindowOf(HWND window) {
    if (!attached()) return 0;
    auto found = connection().shown.find(window);
    return found == connection().shown.end() || !found->second.mapped ? 0 : found->second.x;
}

void presenterSync() {
    if (!attached()) return;
    waitHook(nullptr, 0);
    XSync(connection().display, False); // the server has done all we asked of it
}
