// The window tree seen from outside: parents and owners, GetWindow, enumeration,
// FindWindow, windows under a point, and mapping points between windows.
#include "window_manager.h"
#include "foreign_windows.h"

#include <algorithm>
#include <strings.h>

namespace user32 {
namespace {

HWND windowHandleOf(const Window* w) { return w ? w->handle : nullptr; }

bool matchesName(const Window* w, LPCSTR className, LPCSTR windowName) {
    if (className) {
        if (IS_INTRESOURCE(className)) {
            if (!w->cls || w->cls->atom != ATOM(ULONG_PTR(className))) return false;
        } else if (!w->cls || strcasecmp(w->cls->name.c_str(), className) != 0) {
            return false;
        }
    }
    return !windowName || w->text == windowName;
}

// The first of the other processes' top-level windows after `after` (null: from the first)
// with that class and title. A class given as an atom names none of them: atoms are
// numbered by each process.
HWND findOtherProcessWindow(HWND after, LPCSTR className, LPCSTR windowName) {
    if (className && IS_INTRESOURCE(className)) return nullptr;
    bool started = after == nullptr;
    for (HWND h : refreshForeignWindows()) {
        if (!started) {
            started = h == after;
            continue;
        }
        const std::optional<ForeignWindow> w = foreignWindow(h);
        if (w && (!className || strcasecmp(w->className.c_str(), className) == 0) &&
            (!windowName || w->title == windowName))
            return h;
    }
    return nullptr;
}

// Enumerates handles first, so that the callback may destroy windows as it goes.
BOOL enumerate(const std::vector<HWND>& handles, WNDENUMPROC proc, LPARAM param) {
    for (HWND h : handles) {
        if (!findWindowQuiet(h)) continue;
        if (!proc(h, param)) return FALSE;
    }
    return TRUE;
}

// The child of `parent` under `point` (parent client coordinates), searching the
// children in z-order; `flags` as ChildWindowFromPointEx; the children in `passed` are
// skipped.
Window* childAt(Window* parent, POINT point, UINT flags, const std::vector<Window*>& passed = {}) {
    for (Window* c : parent->children) {
        if (std::find(passed.begin(), passed.end(), c) != passed.end()) continue;
        if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
        if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
        if (PtInRect(&c->rect, point)) return c;
    }
    return nullptr;
}

} // namespace

// The deepest visible window under a screen point: top-level windows in z-order, then
// their children; disabled children stop the search at their parent, as in Windows.
Window* windowAtPoint(POINT screen, const std::vector<Window*>& passed) {
    Window* found = nullptr;
    for (Window* top : state().desktop->children) {
        if (!(top->style & WS_VISIBLE)) continue;
        RECT r = screenWindowRect(top);
        if (PtInRect(&r, screen)) {
            found = top;
            break;
        }
    }
    while (found && !(found->style & WS_MINIMIZE)) {
        RECT client = screenClientRect(found);
        if (!PtInRect(&client, screen)) break;
        POINT origin = clientOrigin(found);
        Window* child = childAt(found, POINT{screen.x - origin.x, screen.y - origin.y}, CWP_SKIPINVISIBLE, passed);
        if (!child || (child->style & WS_DISABLED)) break;
        found = child;
    }
    return found;
}

} // namespace user32

using namespace user32;

HWND WINAPI GetParent(HWND window) {
    Window* w = findWindow(window);
    if (!w) return nullptr;
    if (isChild(w)) return windowHandleOf(w->parent);
    return (w->style & WS_POPUP) ? windowHandleOf(w->owner) : nullptr;
}

HWND WINAPI GetAncestor(HWND window, UINT flags) {
    Window* w = findWindow(window);
    if (!w || w == state().desktop) return nullptr;
    switch (flags) {
    case GA_PARENT: return windowHandleOf(w->parent);
    case GA_ROOT: return windowHandleOf(topLevelOf(w));
    case GA_ROOTOWNER: {
        Window* root = topLevelOf(w);
        while (root->owner) root = root->owner;
        return windowHandleOf(root);
    }
    }
    return nullptr;
}

HWND WINAPI SetParent(HWND window, HWND newParent) {
    Window* w = findWindow(window);
    Window* p = newParent ? findWindow(newParent) : state().desktop;
    if (!w || !p || w == p || isDescendant(w, p)) return nullptr;
    Window* old = w->parent;
    WindowHold hold(w);
    bool visible = (w->style & WS_VISIBLE) != 0;
    if (visible) ShowWindow(window, SW_HIDE);
    if (w->destroyed) return nullptr;
    bool wasTop = isTopLevel(w);
    linkChild(p, w, HWND_TOP);
    if (old && old != p) {
        auto& siblings = old->children;
        auto found = std::find(siblings.begin(), siblings.end(), w);
        if (found != siblings.end()) siblings.erase(found);
    }
    if (wasTop && !isTopLevel(w)) releaseSurface(w);
    if (visible) ShowWindow(window, SW_SHOWNA);
    return old ? old->handle : nullptr;
}

BOOL WINAPI IsChild(HWND parent, HWND window) {
    Window* p = findWindowQuiet(parent);
    Window* w = findWindowQuiet(window);
    if (!p || !w) return FALSE;
    for (; w && isChild(w); w = w->parent)
        if (w->parent == p) return TRUE;
    return FALSE;
}

HWND WINAPI GetWindow(HWND window, UINT command) {
    Window* w = findWindow(window);
    if (!w) return nullptr;
    if (command == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->handle;
    if (command == GW_OWNER) return windowHandleOf(w->owner);
    if (!w->parent) return nullptr;
    const auto& siblings = w->parent->children;
    auto at = std::find(siblings.begin(), siblings.end(), w);
    switch (command) {
    case GW_HWNDFIRST: return siblings.front()->handle;
    case GW_HWNDLAST: return siblings.back()->handle;
    case GW_HWNDNEXT: return at + 1 < siblings.end() ? (*(at + 1))->handle : nullptr;
    case GW_HWNDPREV: return at > siblings.begin() ? (*(at - 1))->handle : nullptr;
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
}

HWND WINAPI GetNextWindow(HWND window, UINT command) { return GetWindow(window, command); }

HWND WINAPI GetTopWindow(HWND window) {
    Window* w = window ? findWindow(window) : state().desktop;
    return w && !w->children.empty() ? w->children.front()->handle : nullptr;
}

HWND WINAPI GetLastActivePopup(HWND window) {
    Window* w = findWindow(window);
    if (!w) return nullptr;
    Window* popup = findWindowQuiet(w->lastActivePopup);
    return popup && (popup->style & WS_VISIBLE) && !(popup->style & WS_DISABLED) ? popup->handle : window;
}

// This process's top-level windows, topmost first, then those of the user's other
// processes of the layer (asked for only when the callback has not stopped yet).
BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM param) {
    if (!proc) return FALSE;
    std::vector<HWND> handles;
    for (Window* w : state().desktop->children) handles.push_back(w->handle);
    if (!enumerate(handles, proc, param)) return FALSE;
    for (HWND h : refreshForeignWindows())
        if (!proc(h, param)) return FALSE;
    return TRUE;
}

BOOL WINAPI EnumThreadWindows(DWORD threadId, WNDENUMPROC proc, LPARAM param) {
    if (!proc) return FALSE;
    std::vector<HWND> handles;
    for (Window* w : state().desktop->children)
        if (w->thread && w->thread->id == threadId) handles.push_back(w->handle);
    return enumerate(handles, proc, param);
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    Window* p = parent ? findWindow(parent) : state().desktop;
    if (!p || !proc) return FALSE;
    std::vector<Window*> all;
    collectDescendants(p, all);
    std::vector<HWND> handles;
    for (Window* w : all) handles.push_back(w->handle);
    return enumerate(handles, proc, param);
}

HWND WINAPI FindWindowEx(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
    Window* p = parent ? findWindow(parent) : state().desktop;
    if (!p) return nullptr;
    const bool afterOtherProcess = childAfter && foreignWindow(childAfter);
    if (!afterOtherProcess) {
        bool started = childAfter == nullptr;
        for (Window* c : p->children) {
            if (!started) {
                started = c->handle == childAfter;
                continue;
            }
            if (matchesName(c, className, windowName)) return c->handle;
        }
    }
    // Top-level windows go on with the other processes' (after this process's own).
    if (p != state().desktop) return nullptr;
    return findOtherProcessWindow(afterOtherProcess ? childAfter : nullptr, className, windowName);
}

HWND WINAPI FindWindow(LPCSTR className, LPCSTR windowName) {
    return FindWindowEx(nullptr, nullptr, className, windowName);
}

HWND WINAPI WindowFromPoint(POINT point) { return windowHandleOf(windowAtPoint(point, {})); }

HWND WINAPI ChildWindowFromPointEx(HWND parent, POINT point, UINT flags) {
    Window* p = findWindow(parent);
    if (!p) return nullptr;
    RECT client{0, 0, p->client.right - p->client.left, p->client.bottom - p->client.top};
    if (!PtInRect(&client, point)) return nullptr;
    Window* c = childAt(p, point, flags);
    return c ? c->handle : parent;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point) { return ChildWindowFromPointEx(parent, point, CWP_ALL); }

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point) {
    Window* w = findWindow(window);
    if (!w || !point) return FALSE;
    POINT o = clientOrigin(w);
    point->x += o.x;
    point->y += o.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point) {
    Window* w = findWindow(window);
    if (!w || !point) return FALSE;
    POINT o = clientOrigin(w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE;
}

// Returns the offset packed as MAKELONG(dx, dy), as Windows does.
int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    Window* a = from ? findWindow(from) : state().desktop;
    Window* b = to ? findWindow(to) : state().desktop;
    if (!a || !b) return 0;
    POINT oa = clientOrigin(a), ob = clientOrigin(b);
    int dx = oa.x - ob.x, dy = oa.y - ob.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    SetLastError(0);
    return MAKELONG(WORD(SHORT(dx)), WORD(SHORT(dy)));
}

BOOL WINAPI FlashWindow(HWND window, BOOL) { return findWindow(window) != nullptr; }
