// GetDC, GetDCEx, GetWindowDC and ReleaseDC. Each top-level window draws on a surface of
// its own (frame included) and its children draw on the same surface at their place, so
// a window can be captured with its children whatever overlaps it on the screen. The
// screen DC (GetDC(NULL)) draws on a screen surface that is made from the windows when the
// DC is taken and copied back onto them, each where it is not covered, when it is released:
// what is drawn on the screen lands on the windows it covers (an inverted frame drawn twice
// leaves them as they were).
#include "window_dc.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "display_port.h"
#include "gdi32/surface.h"
#include "window_handles.h"

namespace user32 {
namespace {

// The DCs given out, so that ReleaseDC and WindowFromDC know them, each with the part of
// its top-level surface it can draw on (its visible region's box, surface coordinates):
// what its release tells the presenter may have changed.
struct GivenDC {
    HWND window;
    RECT reach;
};
std::mutex dcLock;
std::unordered_map<HDC, GivenDC>& windowDCs() {
    static auto* map = new std::unordered_map<HDC, GivenDC>;
    return *map;
}

// The box of a DC's visible region (DC coordinates) on its top-level surface.
RECT reachOnSurface(HRGN visible, POINT dcOrigin) {
    RECT box;
    GetRgnBox(visible, &box);
    OffsetRect(&box, dcOrigin.x, dcOrigin.y);
    return box;
}

void subtract(HRGN region, RECT r) {
    HRGN cut = CreateRectRgnIndirect(&r);
    CombineRgn(region, region, cut, RGN_DIFF);
    DeleteObject(cut);
}

void intersect(HRGN region, RECT r) {
    HRGN keep = CreateRectRgnIndirect(&r);
    CombineRgn(region, region, keep, RGN_AND);
    DeleteObject(keep);
}

// `r` seen from `by`. Window places are kept in 16 bits, but a client rectangle is what the
// window's own WM_NCCALCSIZE answered: the difference is taken in 64 bits and kept in `int`,
// and nothing is negated.
RECT shifted(RECT r, POINT by) {
    auto from = [](LONG value, LONG origin) {
        return LONG(std::clamp<long long>((long long)value - origin, INT_MIN, INT_MAX));
    };
    return RECT{from(r.left, by.x), from(r.top, by.y), from(r.right, by.x), from(r.bottom, by.y)};
}

// Surfaces grow in steps so that a window resized by a few pixels keeps its surface.
int roundedUp(int size) { return std::max(64, (size + 255) / 256 * 256); }

} // namespace

// The visible top-level windows, topmost first.
static std::vector<Window*> shownTopLevels() {
    std::vector<Window*> tops;
    for (Window* t : state().desktop->children)
        if (isVisibleOnScreen(t)) tops.push_back(t);
    return tops;
}

// What the screen held under the windows when a screen DC was first drawn on or read, so
// that its release lands only the pixels drawn through it (a window drawn meanwhile through
// its own DC keeps its new pixels). Every screen DC out has an entry; one taken only for
// its capabilities (a font's size, a compatible bitmap), as most are, has no snapshot and
// costs neither the composition nor the comparison.
struct ScreenSnapshot {
    cairo_rectangle_int_t box{0, 0, 0, 0};
    std::vector<uint32_t> pixels;
};
static std::unordered_map<HDC, std::optional<ScreenSnapshot>>& screenSnapshots() {
    static auto* map = new std::unordered_map<HDC, std::optional<ScreenSnapshot>>;
    return *map;
}

// The screen's surface, at the screen's size: made again when the size changed and no
// screen DC is out, so no DC is left drawing on a surface that is gone. Most screen DCs are
// taken only for their capabilities, so a new surface is left as the system gives it (pages
// not yet touched) and takes the desktop colour at its first composition.
static bool screenPainted = false;
cairo_surface_t* screenSurface() {
    static cairo_surface_t* surface = nullptr;
    const SIZE size = screenSize();
    if (surface && (cairo_image_surface_get_width(surface) != size.cx || cairo_image_surface_get_height(surface) != size.cy) &&
        screenSnapshots().empty()) {
        cairo_surface_destroy(surface);
        surface = nullptr;
    }
    if (!surface) {
        surface = gdi32::createImageSurface(CAIRO_FORMAT_RGB24, size.cx, size.cy);
        screenPainted = false;
    }
    return surface;
}

static uint32_t* screenRow(int y) {
    cairo_surface_t* screen = screenSurface();
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(screen) + y * cairo_image_surface_get_stride(screen));
}

// The windows' pixels over the screen surface, bottom first (the places no window covers
// keep what was drawn there), and a copy of the part they cover.
static ScreenSnapshot composeScreen() {
    std::vector<Window*> tops = shownTopLevels();
    cairo_region_t* covered = cairo_region_create();
    cairo_t* cr = cairo_create(screenSurface());
    if (!screenPainted) {
        COLORREF c = sysColor(COLOR_BACKGROUND);
        cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
        cairo_paint(cr);
        screenPainted = true;
    }
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        Window* top = *it;
        ensureSurface(top);
        if (!surfaceHasPixels(top->surface)) continue;
        RECT r = screenWindowRect(top);
        cairo_rectangle_int_t whole{r.left, r.top, r.right - r.left, r.bottom - r.top};
        cairo_region_union_rectangle(covered, &whole);
        cairo_set_source_surface(cr, top->surface, r.left, r.top);
        cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_rectangle_int_t screen{0, 0, cairo_image_surface_get_width(screenSurface()),
                                 cairo_image_surface_get_height(screenSurface())};
    cairo_region_intersect_rectangle(covered, &screen);
    ScreenSnapshot shot;
    cairo_region_get_extents(covered, &shot.box);
    cairo_region_destroy(covered);
    cairo_surface_flush(screenSurface());
    shot.pixels.resize(size_t(shot.box.width) * size_t(shot.box.height));
    for (int y = 0; y < shot.box.height; ++y)
        std::copy_n(screenRow(shot.box.y + y) + shot.box.x, shot.box.width, &shot.pixels[size_t(y) * shot.box.width]);
    return shot;
}

// The pixels drawn through the screen DC onto each window, where no window above covers it.
static void landScreen(const ScreenSnapshot& shot) {
    cairo_surface_flush(screenSurface());
    cairo_region_t* above = cairo_region_create();
    for (Window* top : shownTopLevels()) {
        RECT r = screenWindowRect(top);
        cairo_rectangle_int_t whole{r.left, r.top, r.right - r.left, r.bottom - r.top};
        cairo_region_t* shown = cairo_region_create_rectangle(&whole);
        cairo_region_subtract(shown, above);
        cairo_region_intersect_rectangle(shown, &shot.box);
        cairo_region_union_rectangle(above, &whole);
        bool drawn = false;
        if (top->surface) {
            cairo_surface_flush(top->surface);
            unsigned char* data = cairo_image_surface_get_data(top->surface);
            int stride = cairo_image_surface_get_stride(top->surface);
            for (int i = 0; i < cairo_region_num_rectangles(shown); ++i) {
                cairo_rectangle_int_t part;
                cairo_region_get_rectangle(shown, i, &part);
                bool partDrawn = false;
                for (int y = part.y; y < part.y + part.height; ++y) {
                    const uint32_t* now = screenRow(y);
                    const uint32_t* before = &shot.pixels[size_t(y - shot.box.y) * shot.box.width];
                    uint32_t* target = reinterpret_cast<uint32_t*>(data + (y - r.top) * stride);
                    for (int x = part.x; x < part.x + part.width; ++x)
                        if (now[x] != before[x - shot.box.x]) {
                            target[x - r.left] = now[x];
                            partDrawn = true;
                        }
                }
                if (partDrawn)
                    noteSurfaceDrawn(top, RECT{part.x - r.left, part.y - r.top, part.x - r.left + part.width,
                                               part.y - r.top + part.height});
                drawn |= partDrawn;
            }
            if (drawn) cairo_surface_mark_dirty(top->surface);
        }
        cairo_region_destroy(shown);
    }
    cairo_region_destroy(above);
}

bool surfaceHasPixels(cairo_surface_t* surface) {
    return surface && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

// Makes white the part of the window's area that holds no pixels yet, so that what the
// window has not drawn shows white, and marks it as holding pixels.
static void whitenNewArea(Window* top, int width, int height) {
    const SIZE ready = top->surfaceReady;
    if (width <= ready.cx && height <= ready.cy) return;
    const SIZE now{std::max<LONG>(ready.cx, width), std::max<LONG>(ready.cy, height)};
    cairo_t* cr = cairo_create(top->surface);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, now.cx, now.cy);
    cairo_rectangle(cr, 0, 0, ready.cx, ready.cy);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    top->surfaceReady = now;
}

void ensureSurface(Window* top) {
    int width = top->rect.right - top->rect.left, height = top->rect.bottom - top->rect.top;
    if (top->surface && cairo_image_surface_get_width(top->surface) >= width &&
        cairo_image_surface_get_height(top->surface) >= height) {
        if (surfaceHasPixels(top->surface)) whitenNewArea(top, width, height);
        return;
    }
    const int surfaceWidth = roundedUp(width), surfaceHeight = roundedUp(height);
    // A window past Cairo's largest image keeps its surface in error until it is made smaller
    // (not a new one at every look, each outgrowing the last).
    constexpr int largestImageSide = 32767;
    if (top->surface && !surfaceHasPixels(top->surface) &&
        (surfaceWidth > largestImageSide || surfaceHeight > largestImageSide))
        return;
    // A new surface's pages stay the system's until written: only the pixels the old surface
    // held are copied, and only the window's area is made white, never the rounding's margin.
    cairo_surface_t* grown = gdi32::createImageSurface(CAIRO_FORMAT_RGB24, surfaceWidth, surfaceHeight);
    SIZE ready{0, 0};
    if (top->surface) {
        if (surfaceHasPixels(top->surface) && surfaceHasPixels(grown)) {
            ready = SIZE{std::min<LONG>(top->surfaceReady.cx, surfaceWidth), std::min<LONG>(top->surfaceReady.cy, surfaceHeight)};
            cairo_t* cr = cairo_create(grown);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, top->surface, 0, 0);
            cairo_rectangle(cr, 0, 0, ready.cx, ready.cy);
            cairo_fill(cr);
            cairo_destroy(cr);
        }
        top->oldSurfaces.push_back(top->surface);
    }
    top->surface = grown;
    top->surfaceReady = ready;
    if (surfaceHasPixels(grown)) whitenNewArea(top, width, height);
    // An own DC drew on the old surface: it is made again on the next GetDC.
    if (top->ownDC) {
        std::lock_guard<std::mutex> guard(dcLock);
        windowDCs().erase(top->ownDC);
        DeleteDC(top->ownDC);
        top->ownDC = nullptr;
    }
}

void releaseSurface(Window* top) {
    top->surfaceReady = SIZE{0, 0};
    if (top->drawnParts) cairo_region_destroy(top->drawnParts);
    top->drawnParts = nullptr;
    for (cairo_surface_t* s : top->oldSurfaces) cairo_surface_destroy(s);
    top->oldSurfaces.clear();
    if (top->surface) cairo_surface_destroy(top->surface);
    top->surface = nullptr;
}

HRGN visibleRegion(Window* w, bool wholeWindow, DWORD flags) {
    RECT area = wholeWindow ? screenWindowRect(w) : screenClientRect(w);
    POINT origin{area.left, area.top};
    if (!isVisibleOnScreen(w)) return CreateRectRgn(0, 0, 0, 0);
    HRGN region = CreateRectRgn(0, 0, area.right - area.left, area.bottom - area.top);
    if (w == state().desktop) return region;
    for (Window* a = w->parent; a && a->parent; a = a->parent) intersect(region, shifted(screenClientRect(a), origin));
    if ((w->style & WS_CLIPCHILDREN) || (flags & DCX_CLIPCHILDREN))
        for (Window* c : w->children)
            if (c->style & WS_VISIBLE) subtract(region, shifted(screenWindowRect(c), origin));
    for (Window* x = w; x->parent && x->parent->parent; x = x->parent) {
        if (!(x->style & WS_CLIPSIBLINGS) && !(x == w && (flags & DCX_CLIPSIBLINGS))) continue;
        for (Window* sibling : x->parent->children) {
            if (sibling == x) break;
            if (sibling->style & WS_VISIBLE) subtract(region, shifted(screenWindowRect(sibling), origin));
        }
    }
    return region;
}

// The windows composed onto the screen when a screen DC is first used.
static void composeForScreenDC(HDC dc) {
    ScreenSnapshot shot = composeScreen();
    std::lock_guard<std::mutex> guard(dcLock);
    screenSnapshots()[dc] = std::move(shot);
}

HDC makeWindowDC(Window* w, bool wholeWindow, HRGN clip, DWORD flags) {
    HDC dc;
    POINT onSurface{0, 0}; // the DC's origin on its top-level surface
    if (w == state().desktop) {
        dc = gdi32::createSurfaceDC(screenSurface(), POINT{0, 0},
                                    SIZE{cairo_image_surface_get_width(screenSurface()), cairo_image_surface_get_height(screenSurface())},
                                    composeForScreenDC);
    } else {
        Window* top = topLevelOf(w);
        ensureSurface(top);
        RECT topRect = screenWindowRect(top);
        RECT area = wholeWindow ? screenWindowRect(w) : screenClientRect(w);
        onSurface = POINT{area.left - topRect.left, area.top - topRect.top};
        dc = gdi32::createSurfaceDC(top->surface, onSurface, SIZE{area.right - area.left, area.bottom - area.top});
    }
    if (!dc) return nullptr;
    HRGN visible = visibleRegion(w, wholeWindow, flags);
    if (clip) CombineRgn(visible, visible, clip, RGN_AND);
    SelectClipRgn(dc, visible);
    const RECT reach = reachOnSurface(visible, onSurface);
    DeleteObject(visible);
    std::lock_guard<std::mutex> guard(dcLock);
    windowDCs()[dc] = GivenDC{w->handle, reach};
    if (w == state().desktop) screenSnapshots().try_emplace(dc); // no snapshot until first used
    return dc;
}

} // namespace user32

using namespace user32;

HDC WINAPI GetDCEx(HWND window, HRGN clip, DWORD flags) {
    Window* w = window ? findWindow(window) : state().desktop;
    if (!w) return nullptr;
    bool whole = (flags & DCX_WINDOW) != 0;
    HRGN extra = (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) ? clip : nullptr;
    HRGN own = nullptr;
    if (extra && (flags & DCX_EXCLUDERGN)) {
        RECT area = whole ? screenWindowRect(w) : screenClientRect(w);
        own = CreateRectRgn(0, 0, area.right - area.left, area.bottom - area.top);
        CombineRgn(own, own, extra, RGN_DIFF);
        extra = own;
    }
    bool ownDC = !whole && !(flags & DCX_CACHE) && w->cls && (w->cls->style & (CS_OWNDC | CS_CLASSDC));
    HDC dc;
    if (ownDC) {
        Window* top = topLevelOf(w);
        if (top) ensureSurface(top);
        if (!w->ownDC) w->ownDC = makeWindowDC(w, false, extra, flags);
        else {
            HRGN visible = visibleRegion(w, false, flags);
            if (extra) CombineRgn(visible, visible, extra, RGN_AND);
            SelectClipRgn(w->ownDC, visible);
            RECT topRect = top ? screenWindowRect(top) : RECT{0, 0, 0, 0}, client = screenClientRect(w);
            const RECT reach = reachOnSurface(visible, POINT{client.left - topRect.left, client.top - topRect.top});
            DeleteObject(visible);
            std::lock_guard<std::mutex> guard(dcLock);
            auto given = windowDCs().find(w->ownDC);
            if (given != windowDCs().end()) given->second.reach = reach;
        }
        dc = w->ownDC;
    } else {
        dc = makeWindowDC(w, whole, extra, flags);
    }
    if (own) DeleteObject(own);
    return dc;
}

HDC WINAPI GetDC(HWND window) { return GetDCEx(window, nullptr, 0); }

HDC WINAPI GetWindowDC(HWND window) { return GetDCEx(window, nullptr, DCX_WINDOW); }

int WINAPI ReleaseDC(HWND window, HDC hdc) {
    {
        std::lock_guard<std::mutex> guard(dcLock);
        auto found = windowDCs().find(hdc);
        if (found == windowDCs().end()) return 0;
        (void)window;
        Window* w = findWindowQuiet(found->second.window);
        auto shot = screenSnapshots().find(hdc);
        if (shot != screenSnapshots().end()) {
            if (shot->second) landScreen(*shot->second);
            screenSnapshots().erase(shot);
        } else if (w) {
            noteSurfaceDrawn(topLevelOf(w), found->second.reach);
        }
        if (w && w->ownDC == hdc) return 1; // an own DC stays with its window
        windowDCs().erase(found);
    }
    DeleteDC(hdc);
    return 1;
}

HWND WINAPI WindowFromDC(HDC hdc) {
    std::lock_guard<std::mutex> guard(dcLock);
    auto found = windowDCs().find(hdc);
    return found == windowDCs().end() ? nullptr : found->second.window;
}

namespace user32 {
void forgetOwnDC(Window* w) {
    if (!w->ownDC) return;
    {
        std::lock_guard<std::mutex> guard(dcLock);
        windowDCs().erase(w->ownDC);
    }
    DeleteDC(w->ownDC);
    w->ownDC = nullptr;
}
} // namespace user32
