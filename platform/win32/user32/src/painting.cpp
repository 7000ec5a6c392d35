// Update regions and WM_PAINT. Each window keeps the part of its client area that needs
// painting (client coordinates) and whether the background must be erased and the frame
// drawn. Invalidating a window that is not shown does nothing, as in Windows; a
// window's invalid area reaches its children unless it clips them (WS_CLIPCHILDREN) or
// RDW_ALLCHILDREN/RDW_NOCHILDREN say otherwise. WM_PAINT goes to parents before their
// children; BeginPaint sends WM_NCPAINT and WM_ERASEBKGND when due, validates, and asks
// the children invalidated with it that it is about to paint over to paint again after it.
#include "window_manager.h"

#include <algorithm>

#include "display_port.h"
#include "window_dc.h"

namespace user32 {
namespace {

RECT clientBox(const Window* w) { return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top}; }

void recount(Window* w) {
    bool pending = w->update || w->internalPaint || w->frameNeeded;
    if (pending == w->paintCounted || !w->thread) return;
    w->paintCounted = pending;
    w->thread->paintPending += pending ? 1 : -1;
}

bool regionEmpty(HRGN r) {
    RECT box;
    return GetRgnBox(r, &box) == NULLREGION;
}

// Adds `region` (client coordinates; null: the whole client area) to the update region.
void addUpdate(Window* w, HRGN region) {
    RECT box = clientBox(w);
    HRGN add = CreateRectRgnIndirect(&box);
    if (region) CombineRgn(add, add, region, RGN_AND);
    if (regionEmpty(add)) {
        DeleteObject(add);
        return;
    }
    if (w->update) {
        CombineRgn(w->update, w->update, add, RGN_OR);
        DeleteObject(add);
    } else {
        w->update = add;
    }
}

void removeUpdate(Window* w, HRGN region) {
    if (!w->update) return;
    if (region) CombineRgn(w->update, w->update, region, RGN_DIFF);
    if (!region || regionEmpty(w->update)) {
        DeleteObject(w->update);
        w->update = nullptr;
    }
}

void redrawTree(Window* w, HRGN region, UINT flags, bool whole);

// Applies `flags` to the shown children of `w` under `region` (w's client coordinates,
// null for everything), frames included when invalidating. `onlyMarked` takes only the
// children invalidated with `w` since its last paint, and unmarks every child.
void redrawChildren(Window* w, HRGN region, UINT flags, bool onlyMarked = false) {
    for (Window* c : w->children) {
        const bool marked = c->repaintAfterParent;
        if (onlyMarked) c->repaintAfterParent = false;
        if (!(c->style & WS_VISIBLE) || (onlyMarked && !marked)) continue;
        if ((flags & RDW_INVALIDATE) && !onlyMarked) c->repaintAfterParent = true;
        // The child's window rectangle in w's client coordinates, then its client origin.
        HRGN part = CreateRectRgnIndirect(&c->rect);
        if (region) CombineRgn(part, part, region, RGN_AND);
        if (!regionEmpty(part)) {
            OffsetRgn(part, -c->client.left, -c->client.top);
            redrawTree(c, region ? part : nullptr, flags | ((flags & RDW_INVALIDATE) ? RDW_FRAME : 0), true);
        }
        DeleteObject(part);
    }
}

// Applies RedrawWindow's invalidation and validation flags to `w` and, as the flags
// say, to its children. `region` is in w's client coordinates, null for everything.
void redrawTree(Window* w, HRGN region, UINT flags, bool whole) {
    if (!isVisibleOnScreen(w)) return;
    if (flags & RDW_INVALIDATE) {
        addUpdate(w, region);
        if ((flags & RDW_ERASE) && w->update) w->eraseNeeded = true;
        if ((flags & RDW_FRAME) && (whole || !region)) w->frameNeeded = true;
        if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
    } else if (flags & RDW_VALIDATE) {
        removeUpdate(w, region);
        if (!w->update) w->eraseNeeded = false;
        if (flags & RDW_NOERASE) w->eraseNeeded = false;
        if (flags & RDW_NOFRAME) w->frameNeeded = false;
        if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
    }
    recount(w);
    bool children = (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
    if (children) redrawChildren(w, region, flags);
}

void sendFrame(Window* w) {
    if (!w->frameNeeded) return;
    w->frameNeeded = false;
    recount(w);
    sendTo(w, WM_NCPAINT, 1, 0);
}

// The erase part of RDW_ERASENOW and of BeginPaint: WM_ERASEBKGND through a DC clipped
// to the update region; returns whether the window erased.
bool sendErase(Window* w, HDC dc) {
    if (!w->eraseNeeded) return true;
    w->eraseNeeded = false;
    return sendTo(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
}

void eraseNow(Window* w, bool children) {
    WindowHold hold(w);
    sendFrame(w);
    if (!w->destroyed && w->eraseNeeded && w->update) {
        HDC dc = makeWindowDC(w, false, w->update, 0);
        if (!sendErase(w, dc)) w->eraseNeeded = true; // BeginPaint tells the window (fErase)
        ReleaseDC(w->handle, dc);
    }
    if (!children || w->destroyed) return;
    std::vector<Window*> kids = w->children;
    for (Window* c : kids)
        if (!c->destroyed) eraseNow(c, true);
}

void updateNow(Window* w, bool children) {
    WindowHold hold(w);
    sendFrame(w);
    if (!w->destroyed && (w->update || w->internalPaint)) sendTo(w, WM_PAINT, 0, 0);
    if (!children || w->destroyed) return;
    std::vector<Window*> kids = w->children;
    for (Window* c : kids)
        if (!c->destroyed && (c->style & WS_VISIBLE)) updateNow(c, true);
}

Window* findToPaint(Window* w, ThreadState& t, Window* filter, bool inFilter) {
    inFilter = inFilter || w == filter || !filter;
    if (!(w->style & WS_VISIBLE) || w->redrawOff) return nullptr;
    if (inFilter && w->thread == &t && w->paintCounted) {
        // A frame alone is drawn now; the client waits for its WM_PAINT.
        if (w->frameNeeded && !w->update && !w->internalPaint) {
            sendFrame(w);
            if (w->destroyed) return nullptr;
        }
        if (w->update || w->internalPaint) return w;
    }
    for (Window* c : w->children)
        if (Window* found = findToPaint(c, t, filter, inFilter)) return found;
    return nullptr;
}

HRGN regionOf(Window* w, const RECT* rect, HRGN region) {
    if (region) {
        HRGN copy = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(copy, region, nullptr, RGN_COPY);
        return copy;
    }
    if (rect) return CreateRectRgnIndirect(rect);
    (void)w;
    return nullptr;
}

} // namespace

bool anyPaintPending(ThreadState& t) { return t.paintPending > 0; }

Window* nextWindowToPaint(ThreadState& t, HWND filter) {
    if (t.paintPending <= 0) return nullptr;
    Window* f = filter ? findWindowQuiet(filter) : nullptr;
    if (filter && !f) return nullptr;
    std::vector<Window*> tops = state().desktop->children;
    for (Window* top : tops)
        if (Window* w = findToPaint(top, t, f, false)) return w;
    return nullptr;
}

void invalidateExposed(Window* w) {
    RedrawWindow(w->handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASENOW);
}

void invalidateFrame(Window* w) {
    if (!isVisibleOnScreen(w)) return;
    w->frameNeeded = true;
    recount(w);
}

void exposeArea(Window* parent, RECT rect) {
    if (!parent || !parent->parent) return; // the desktop shows nothing of its own
    RedrawWindow(parent->handle, &rect, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void dropPaintState(Window* w) {
    if (w->update) DeleteObject(w->update);
    w->update = nullptr;
    w->internalPaint = w->frameNeeded = w->eraseNeeded = false;
    recount(w);
    forgetOwnDC(w);
    releaseSurface(w);
}

} // namespace user32

using namespace user32;

BOOL WINAPI RedrawWindow(HWND window, const RECT* update, HRGN region, UINT flags) {
    if (!window) {
        std::vector<Window*> tops = state().desktop->children;
        for (Window* top : tops)
            if (!top->destroyed) RedrawWindow(top->handle, nullptr, nullptr, flags | RDW_FRAME | RDW_ALLCHILDREN);
        return TRUE;
    }
    Window* w = findWindow(window);
    if (!w) return FALSE;
    WindowHold hold(w);
    HRGN r = regionOf(w, update, region);
    if (flags & (RDW_INVALIDATE | RDW_VALIDATE)) redrawTree(w, r, flags, !r);
    if (r) DeleteObject(r);
    bool children = !(flags & RDW_NOCHILDREN);
    if (flags & RDW_UPDATENOW) updateNow(w, children);
    else if (flags & RDW_ERASENOW) eraseNow(w, children);
    return TRUE;
}

BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
    if (!window) return RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    return RedrawWindow(window, rect, nullptr, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI InvalidateRgn(HWND window, HRGN region, BOOL erase) {
    return RedrawWindow(window, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND window, const RECT* rect) {
    return RedrawWindow(window, rect, nullptr, RDW_VALIDATE);
}

BOOL WINAPI ValidateRgn(HWND window, HRGN region) { return RedrawWindow(window, nullptr, region, RDW_VALIDATE); }

BOOL WINAPI UpdateWindow(HWND window) {
    if (!RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN)) return FALSE;
    // A screen shows a window's pixels as soon as they are drawn: a top-level window painted
    // on request (a splash before a long start) reaches the display now, not at the next
    // idle moment of a message loop, which may come long after.
    Window* w = findWindowQuiet(window);
    if (w && isTopLevel(w) && isVisibleOnScreen(w)) displayShow();
    return TRUE;
}

BOOL WINAPI GetUpdateRect(HWND window, LPRECT rect, BOOL erase) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    RECT box{0, 0, 0, 0};
    if (w->update) GetRgnBox(w->update, &box);
    if (rect) *rect = box;
    if (erase && w->update) eraseNow(w, false);
    return !IsRectEmpty(&box);
}

int WINAPI GetUpdateRgn(HWND window, HRGN region, BOOL erase) {
    Window* w = findWindow(window);
    if (!w || !region) return ERROR;
    if (!w->update) {
        HRGN empty = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(region, empty, nullptr, RGN_COPY);
        DeleteObject(empty);
        return NULLREGION;
    }
    int kind = CombineRgn(region, w->update, nullptr, RGN_COPY);
    if (erase) eraseNow(w, false);
    return kind;
}

HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint) {
    Window* w = findWindow(window);
    if (!w || !paint) return nullptr;
    WindowHold hold(w);
    HideCaret(window);
    sendFrame(w);
    if (w->destroyed) return nullptr;
    HRGN region = w->update ? w->update : CreateRectRgn(0, 0, 0, 0);
    w->update = nullptr;
    w->internalPaint = false;
    recount(w);
    // A parent that does not clip its children paints over those invalidated with it: the
    // ones under the area it paints come back, frame and all, after it (children paint
    // after their parent), so a child shows whole on top even if it had painted first. The
    // children left out of the invalidation (RDW_NOCHILDREN) stay as they are.
    if (w->style & WS_CLIPCHILDREN) {
        for (Window* c : w->children) c->repaintAfterParent = false;
    } else {
        redrawChildren(w, region, RDW_INVALIDATE | RDW_ERASE, true);
    }
    HDC dc = makeWindowDC(w, false, region, 0);
    *paint = PAINTSTRUCT{};
    paint->hdc = dc;
    RECT box;
    GetRgnBox(region, &box);
    RECT client = clientBox(w);
    IntersectRect(&paint->rcPaint, &box, &client);
    DeleteObject(region);
    paint->fErase = !sendErase(w, dc);
    return dc;
}

BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    ReleaseDC(window, paint->hdc);
    ShowCaret(window);
    return TRUE;
}

BOOL WINAPI LockWindowUpdate(HWND) { return TRUE; }
