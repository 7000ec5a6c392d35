// The drag image: one for the process, a copy of the image being dragged (merged with a
// cursor image when asked), drawn over the locked window's whole area at the drag
// position less the hot spot. What it covers is saved first and put back when it moves
// or hides, so the window's own painting is never asked for.
#include "imagelist.h"

#include <algorithm>

namespace comctl {
namespace {

struct DragState {
    HIMAGELIST image = nullptr;     // the dragged image, our own copy
    HIMAGELIST combined = nullptr;  // the image merged with the cursor image, when set
    POINT hotspot{0, 0};            // of the dragged image
    POINT combinedHotspot{0, 0};    // of `combined`
    HWND lock = nullptr;
    bool entered = false, shown = false;
    POINT position{0, 0};           // the drag position, window coordinates of `lock`
    HBITMAP saved = nullptr;        // what the image covers
    POINT savedAt{0, 0};
    SIZE savedSize{0, 0};
};

DragState& drag() {
    static DragState state;
    return state;
}

HIMAGELIST shownImage(const DragState& d) { return d.combined ? d.combined : d.image; }
POINT shownHotspot(const DragState& d) { return d.combined ? d.combinedHotspot : d.hotspot; }

HDC lockDC(const DragState& d) { return GetWindowDC(d.lock); }

void hideImage(DragState& d) {
    if (!d.shown) return;
    d.shown = false;
    if (!d.saved) return;
    HDC dc = lockDC(d);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, d.saved);
    BitBlt(dc, d.savedAt.x, d.savedAt.y, d.savedSize.cx, d.savedSize.cy, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(d.lock, dc);
    DeleteObject(d.saved);
    d.saved = nullptr;
}

void showImage(DragState& d) {
    if (d.shown || !d.entered) return;
    ImageList* list = imageListOf(shownImage(d));
    if (!list) return;
    POINT hot = shownHotspot(d);
    d.savedAt = POINT{d.position.x - hot.x, d.position.y - hot.y};
    d.savedSize = SIZE{list->cx, list->cy};
    HDC dc = lockDC(d);
    d.saved = CreateCompatibleBitmap(dc, list->cx, list->cy);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, d.saved);
    BitBlt(memory, 0, 0, list->cx, list->cy, dc, d.savedAt.x, d.savedAt.y, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    ImageList_Draw(shownImage(d), 0, dc, d.savedAt.x, d.savedAt.y, ILD_TRANSPARENT);
    ReleaseDC(d.lock, dc);
    d.shown = true;
}

} // namespace
} // namespace comctl

using namespace comctl;

extern "C" {

BOOL WINAPI ImageList_BeginDrag(HIMAGELIST track, int i, int dxHotspot, int dyHotspot) {
    ImageList* list = imageListOf(track);
    if (!list || i < 0 || i >= list->count) return FALSE;
    ImageList_EndDrag();
    DragState& d = drag();
    d.image = ImageList_Create(list->cx, list->cy, ILC_MASK | ILC_COLOR32, 1, 1);
    ImageList* copy = imageListOf(d.image);
    if (!copy) return FALSE;
    for (int y = 0; y < list->cy; ++y)
        for (int x = 0; x < list->cx; ++x) {
            copy->pixel(0, x, y) = list->pixel(i, x, y);
            copy->maskPixel(0, x, y) = list->transparentAt(i, x, y) ? kTransparent : 0;
        }
    copy->count = 1;
    copy->upload(0, 0);
    d.hotspot = POINT{dxHotspot, dyHotspot};
    return TRUE;
}

void WINAPI ImageList_EndDrag(void) {
    DragState& d = drag();
    hideImage(d);
    if (d.image) ImageList_Destroy(d.image);
    if (d.combined) ImageList_Destroy(d.combined);
    d = DragState{};
}

BOOL WINAPI ImageList_DragEnter(HWND lock, int x, int y) {
    DragState& d = drag();
    if (!d.image) return FALSE;
    hideImage(d);
    d.lock = lock ? lock : GetDesktopWindow();
    d.entered = true;
    d.position = POINT{x, y};
    showImage(d);
    return TRUE;
}

BOOL WINAPI ImageList_DragLeave(HWND) {
    DragState& d = drag();
    hideImage(d);
    d.entered = false;
    d.lock = nullptr;
    return TRUE;
}

BOOL WINAPI ImageList_DragMove(int x, int y) {
    DragState& d = drag();
    if (!d.image) return FALSE;
    bool wasShown = d.shown;
    hideImage(d);
    d.position = POINT{x, y};
    if (wasShown) showImage(d);
    return TRUE;
}

BOOL WINAPI ImageList_DragShowNolock(BOOL show) {
    DragState& d = drag();
    if (!d.image || !d.entered) return FALSE;
    if (show) showImage(d);
    else hideImage(d);
    return TRUE;
}

BOOL WINAPI ImageList_SetDragCursorImage(HIMAGELIST drag, int i, int dxHotspot, int dyHotspot) {
    DragState& d = comctl::drag();
    if (!d.image) return FALSE;
    // The cursor image goes where the drag position is; the dragged image keeps its place.
    int dx = d.hotspot.x - dxHotspot, dy = d.hotspot.y - dyHotspot;
    HIMAGELIST merged = ImageList_Merge(d.image, 0, drag, i, dx, dy);
    if (!merged) return FALSE;
    bool wasShown = d.shown;
    hideImage(d);
    if (d.combined) ImageList_Destroy(d.combined);
    d.combined = merged;
    d.combinedHotspot = POINT{d.hotspot.x - std::min(0, dx), d.hotspot.y - std::min(0, dy)};
    if (wasShown) showImage(d);
    return TRUE;
}

HIMAGELIST WINAPI ImageList_GetDragImage(POINT* position, POINT* hotspot) {
    DragState& d = drag();
    if (!d.image) return nullptr;
    if (position) *position = d.position;
    if (hotspot) *hotspot = shownHotspot(d);
    return shownImage(d);
}

} // extern "C"
