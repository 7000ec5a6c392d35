// Painting a drawing: layers in record order, each layer's objects back to front, each
// through the draw slot of its type; and the device-context side of it (the mapping of
// the drawing, device rectangles, invalidation in the caller's window).
#include <algorithm>
#include <vector>

#include "geometry.h"
#include "object_types.h"
#include "objects.h"
#include "paint.h"
#include "primitives.h"
#include "toolbelt/geometry.h"

namespace sketch {

int IG_PaintSketch(HDC dc, BOOL metafile, WORD zone, BYTE* header, DWORD layerMask, BOOL ghost, BOOL forceSelected,
                   const RECT* clip, const EgTransform* transform) {
    COLORREF oldColour = SetBkColor(dc, RGB(255, 255, 255));
    int oldMode = SetBkMode(dc, OPAQUE);
    int failure = 0;
    BYTE image[kObjectBufferSize];
    bool walked = forEachObject(zone, layerMask, [&](DWORD, DWORD id) {
        int type = idType(id);
        if (!isObjectType(type)) return failure = 1, false;
        if (clip) {
            if (!readRecord(zone, id, image)) return failure = 1, false;
            RECT rect = getRect(image + kHeadRect);
            if (transform) transformRect(transform, rect);
            QO_RcCorrect(&rect);
            if (!QO_RcIntersect(&rect, clip)) return true;
        }
        BYTE* record = nullptr;
        WORD flags = 0;
        bool forced = !ghost && forceSelected;
        if (forced) {
            record = static_cast<BYTE*>(DM_RECAdr(zone, id));
            if (!record) return failure = 1, false;
            flags = getU16(record + kHeadFlags);
            putU16(record + kHeadFlags, flags | kSelectedFlag);
        }
        failure = kDrawTable[type - kSeg](dc, metafile, zone, header, id, ghost, transform);
        if (forced) putU16(record + kHeadFlags, flags);
        return failure == 0;
    });
    SetBkColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (!walked || failure) return report(4500, failure ? failure : 1);
    return 0;
}

int IG_PaintPrepareDC(HDC dc, const BYTE* header) {
    SetMapMode(dc, MM_ISOTROPIC);
    POINT org = getPoint(header + hdr::kWindowOrg), ext = getPoint(header + hdr::kWindowExt);
    POINT vorg = getPoint(header + hdr::kViewportOrg), vext = getPoint(header + hdr::kViewportExt);
    IG_DrawWindowOrg(dc, org.x, org.y);
    IG_DrawWindowExt(dc, ext.x, ext.y);
    IG_DrawViewportOrg(dc, vorg.x, vorg.y);
    IG_DrawViewportExt(dc, vext.x, vext.y);
    IG_DrawBrushOrg(dc, 0, 0);
    SetPolyFillMode(dc, ALTERNATE);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    return 0;
}

int IG_PaintInflateRC(HDC dc, RECT* rect) {
    POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    LPtoDP(dc, corners, 2);
    *rect = RECT{std::min(corners[0].x, corners[1].x) - 2, std::min(corners[0].y, corners[1].y) - 2,
                 std::max(corners[0].x, corners[1].x) + 2, std::max(corners[0].y, corners[1].y) + 2};
    return 0;
}

int IG_PaintInvalRect(WORD, const BYTE* header, HWND window, const RECT* rect) {
    if (!window || !rect) return 0;
    HDC dc = GetDC(window);
    if (!dc) return report(4515, 1);
    IG_PaintPrepareDC(dc, header);
    RECT area = *rect;
    IG_PaintInflateRC(dc, &area);
    ReleaseDC(window, dc);
    InvalidateRect(window, &area, TRUE);
    return 0;
}

} // namespace sketch
