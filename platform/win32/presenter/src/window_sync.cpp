// X windows follow the layer's top-level windows: each visible one is an X window at its
// place and size, titled with its caption, transient for its owner, and without the
// window manager's decorations, because the layer draws the frame itself (caption,
// borders, menu bar) and moves and sizes windows by it. Popups without a caption (menus,
// drop-down lists, tooltips) bypass the window manager altogether so they stay where the
// layer puts them. What the layer painted since the last look, and only that, is copied to
// the X window through Cairo's X surface, which uses shared memory where the server offers
// it: a caret or a status field costs its own few pixels, not the window's.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <algorithm>
#include <set>
#include <vector>

#include "presenter_state.h"
#include "win32/user_display.h"

namespace presenter {
namespace {

std::string windowText(HWND hwnd) {
    char buffer[512];
    int n = GetWindowText(hwnd, buffer, int(sizeof buffer));
    return win32AnsiToUtf8(std::string_view(buffer, size_t(n > 0 ? n : 0)));
}

bool bypassesWindowManager(HWND hwnd) {
    LONG_PTR style = GetWindowLongPtr(hwnd, GWL_STYLE);
    return (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION;
}

void setTitle(Connection& c, Shown& s, const std::string& title) {
    s.title = title;
    XStoreName(c.display, s.x, title.c_str()); // old window managers read Latin-1; ASCII is the same
    XChangeProperty(c.display, s.x, c.atoms.netWmName, c.atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), int(title.size()));
}

void setOwner(Connection& c, Shown& s, HWND owner) {
    s.owner = owner;
    auto found = c.shown.find(owner);
    if (found != c.shown.end()) XSetTransientForHint(c.display, s.x, found->second.x);
    else XDeleteProperty(c.display, s.x, XA_WM_TRANSIENT_FOR);
}

// Asks the window manager for no decorations of its own (the Motif hints every common
// window manager reads) and to keep the place and size the program gave.
void describeToWindowManager(Connection& c, Shown& s) {
    long motif[5] = {2 /* decorations field valid */, 0, 0 /* none */, 0, 0};
    XChangeProperty(c.display, s.x, c.atoms.motifHints, c.atoms.motifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(motif), 5);
    XSizeHints hints{};
    hints.flags = USPosition | USSize;
    hints.x = s.rect.left;
    hints.y = s.rect.top;
    hints.width = s.rect.right - s.rect.left;
    hints.height = s.rect.bottom - s.rect.top;
    XSetWMNormalHints(c.display, s.x, &hints);
    XSetWMProtocols(c.display, s.x, &c.atoms.wmDeleteWindow, 1);
    bool dialog = GetWindow(s.hwnd, GW_OWNER) != nullptr;
    Atom type = dialog ? c.atoms.windowTypeDialog : c.atoms.windowTypeNormal;
    XChangeProperty(c.display, s.x, c.atoms.windowTypeKey, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&type), 1);
}

int width(const RECT& r) { return std::max<int>(1, r.right - r.left); }
int height(const RECT& r) { return std::max<int>(1, r.bottom - r.top); }

Shown& create(Connection& c, HWND hwnd, const RECT& rect) {
    Shown& s = c.shown[hwnd];
    s.hwnd = hwnd;
    s.rect = rect;
    XSetWindowAttributes a{};
    a.override_redirect = bypassesWindowManager(hwnd);
    a.background_pixmap = None; // our pixels come with the first push, no flash of white
    a.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                   KeyReleaseMask | StructureNotifyMask | FocusChangeMask;
    s.x = XCreateWindow(c.display, c.root, rect.left, rect.top, unsigned(width(rect)), unsigned(height(rect)), 0,
                        c.depth, InputOutput, c.visual, CWOverrideRedirect | CWBackPixmap | CWEventMask, &a);
    c.byX[s.x] = hwnd;
    c.lastCursor = reinterpret_cast<HCURSOR>(-1); // the new window takes the cursor too
    s.target = cairo_xlib_surface_create(c.display, s.x, c.visual, width(rect), height(rect));
    if (!a.override_redirect) describeToWindowManager(c, s);
    setTitle(c, s, windowText(hwnd));
    setOwner(c, s, GetWindow(hwnd, GW_OWNER));
    return s;
}

void destroy(Connection& c, Shown& s) {
    cairo_surface_destroy(s.target);
    XDestroyWindow(c.display, s.x);
    c.byX.erase(s.x);
}

// This process's visible top-level windows, bottom first so that mapping them in this
// order leaves the X stacking as the layer's. Only this process's: EnumWindows also lists
// the windows of the layer's other programs (asking each of them at every look), which
// are theirs to show; shown here they were empty X windows over the screen.
std::vector<HWND> visibleTopLevels() {
    constexpr int kMostWindows = 1 << 20; // a walk that cannot run away
    std::vector<HWND> list;
    int walked = 0;
    for (HWND hwnd = GetTopWindow(nullptr); hwnd && walked < kMostWindows; hwnd = GetWindow(hwnd, GW_HWNDNEXT), ++walked)
        if (IsWindowVisible(hwnd) && !IsIconic(hwnd)) list.push_back(hwnd);
    return std::vector<HWND>(list.rbegin(), list.rend());
}

} // namespace

void pushPixels(Shown& s, bool all) {
    cairo_region_t* drawn = cairo_region_create();
    cairo_surface_t* pixels = win32WindowSurface(s.hwnd, drawn);
    if (pixels && (all || s.exposed)) {
        const cairo_rectangle_int_t whole{0, 0, width(s.rect), height(s.rect)};
        cairo_region_union_rectangle(drawn, &whole);
    }
    if (pixels) {
        // Only what the X window and the surface both hold.
        const cairo_rectangle_int_t shown{0, 0, std::min(width(s.rect), cairo_image_surface_get_width(pixels)),
                                          std::min(height(s.rect), cairo_image_surface_get_height(pixels))};
        cairo_region_intersect_rectangle(drawn, &shown);
    }
    if (pixels && !cairo_region_is_empty(drawn)) {
        s.exposed = false;
        cairo_surface_flush(pixels);
        if (!pushThroughSharedMemory(s, pixels, drawn)) {
            cairo_t* cr = cairo_create(s.target);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, pixels, 0, 0);
            for (int i = 0; i < cairo_region_num_rectangles(drawn); ++i) {
                cairo_rectangle_int_t part;
                cairo_region_get_rectangle(drawn, i, &part);
                cairo_rectangle(cr, part.x, part.y, part.width, part.height);
            }
            cairo_fill(cr);
            cairo_destroy(cr);
            cairo_surface_flush(s.target);
        }
    }
    cairo_region_destroy(drawn);
}

void syncWindows() {
    // A window procedure reached from here (the title's WM_GETTEXT) may paint a window on
    // request, which syncs again: the look in progress already shows what it did.
    static bool syncing = false;
    if (syncing) return;
    struct Guard {
        Guard() { syncing = true; }
        ~Guard() { syncing = false; }
    } guard;
    Connection& c = connection();
    std::vector<HWND> visible = visibleTopLevels();
    std::set<HWND> wanted(visible.begin(), visible.end());
    for (auto it = c.shown.begin(); it != c.shown.end();) {
        Shown& s = it->second;
        if (!IsWindow(s.hwnd)) {
            destroy(c, s);
            it = c.shown.erase(it);
            continue;
        }
        if (!wanted.count(s.hwnd) && s.mapped) {
            XUnmapWindow(c.display, s.x);
            s.mapped = false;
        }
        ++it;
    }
    for (HWND hwnd : visible) {
        RECT rect;
        GetWindowRect(hwnd, &rect);
        auto found = c.shown.find(hwnd);
        Shown& s = found == c.shown.end() ? create(c, hwnd, rect) : found->second;
        if (!EqualRect(&rect, &s.rect)) {
            s.rect = rect;
            XMoveResizeWindow(c.display, s.x, rect.left, rect.top, unsigned(width(rect)), unsigned(height(rect)));
            cairo_xlib_surface_set_size(s.target, width(rect), height(rect));
            s.exposed = true;
        }
        std::string title = windowText(hwnd);
        if (title != s.title) setTitle(c, s, title);
        HWND owner = GetWindow(hwnd, GW_OWNER);
        if (owner != s.owner) setOwner(c, s, owner);
        bool justMapped = !s.mapped;
        if (justMapped) {
            XMapRaised(c.display, s.x);
            s.mapped = true;
        }
        pushPixels(s, justMapped);
    }
    // A window asked to the foreground brings the program's windows over other programs' in
    // the layer's order (the activation may already have gone back to a modal dialog over a
    // disabled frame); a new active window comes up with the windows the layer keeps over it
    // (those it owns: palettes, tips) and takes the keyboard.
    const unsigned requests = win32ForegroundRequests();
    if (requests != c.foregroundRequests) {
        c.foregroundRequests = requests;
        for (HWND hwnd : visible) XRaiseWindow(c.display, c.shown[hwnd].x);
    }
    HWND active = GetActiveWindow();
    if (active != c.lastActive) {
        c.lastActive = active;
        auto found = c.shown.find(active);
        if (found != c.shown.end() && found->second.mapped) {
            const auto at = std::find(visible.begin(), visible.end(), active);
            for (auto above = at; above != visible.end(); ++above) XRaiseWindow(c.display, c.shown[*above].x);
            if (at == visible.end()) XRaiseWindow(c.display, found->second.x);
            XSetInputFocus(c.display, found->second.x, RevertToParent, CurrentTime);
        }
    }
    showCursor(GetCursor());
    XFlush(c.display);
}

void forgetWindows() {
    Connection& c = connection();
    forgetSharedMemory();
    for (auto& [hwnd, s] : c.shown) destroy(c, s);
    c.shown.clear();
    c.byX.clear();
}

} // namespace presenter
