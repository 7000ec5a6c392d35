// Exports of the view settings that a drawing's header keeps: the window and viewport of
// its isotropic mapping, the real-size window, the pick distance for the current zoom,
// the preparation of a device context and the repaint of the drawing on it.
#include <algorithm>
#include <cstdlib>

#include "export_support.h"
#include "paint.h"
#include "primitives.h"
#include "sketch/sketch.h"
#include "toolbelt/geometry.h"

using namespace sketch;

namespace {

int setPair(WORD drawing, int offset, int x, int y, const char* name) {
    DrawingAccess d(drawing);
    if (!d) return name ? exportFailed(name) : 0;
    putPoint(d.header() + offset, POINT{x, y});
    return 1;
}

int getPair(WORD drawing, int offset, int* x, int* y, const char* name) {
    DrawingAccess d(drawing);
    if (!d) return exportFailed(name);
    POINT p = getPoint(d.header() + offset);
    if (x) *x = p.x;
    if (y) *y = p.y;
    return 1;
}

} // namespace

extern "C" {

int EG_SetWindowOrg(WORD h, int x, int y) { return setPair(h, hdr::kWindowOrg, x, y, "EG_SetWindowOrg"); }
int EG_SetWindowExt(WORD h, int cx, int cy) { return setPair(h, hdr::kWindowExt, cx, cy, nullptr); }
int EG_SetViewportOrg(WORD h, int x, int y) { return setPair(h, hdr::kViewportOrg, x, y, nullptr); }
int EG_SetViewportExt(WORD h, int cx, int cy) { return setPair(h, hdr::kViewportExt, cx, cy, "EG_SetViewportExt"); }
int EG_SetRealWindowOrg(WORD h, int x, int y) {
    return setPair(h, hdr::kRealWindowOrg, x, y, "EG_SetRealWindowOrg");
}
int EG_SetRealWindowExt(WORD h, int cx, int cy) {
    return setPair(h, hdr::kRealWindowExt, cx, cy, "EG_SetRealWindowOrg");
}
int EG_GetWindowOrg(WORD h, int* x, int* y) { return getPair(h, hdr::kWindowOrg, x, y, "EG_GetWindowOrg"); }
int EG_GetWindowExt(WORD h, int* cx, int* cy) { return getPair(h, hdr::kWindowExt, cx, cy, "EG_GetWindowExt"); }
int EG_GetViewportOrg(WORD h, int* x, int* y) { return getPair(h, hdr::kViewportOrg, x, y, "EG_GetViewportOrg"); }
int EG_GetViewportExt(WORD h, int* cx, int* cy) {
    return getPair(h, hdr::kViewportExt, cx, cy, "EG_GetViewportExt");
}
int EG_GetRealWindowOrg(WORD h, int* x, int* y) {
    return getPair(h, hdr::kRealWindowOrg, x, y, "EG_GetRealWindowOrg");
}
int EG_GetRealWindowExt(WORD h, int* cx, int* cy) {
    return getPair(h, hdr::kRealWindowExt, cx, cy, "EG_GetRealWindowOrg");
}

int EG_SetRealSizeMap(WORD h) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_SetRealSizeMap");
    std::memcpy(d.header() + hdr::kWindowOrg, d.header() + hdr::kRealWindowOrg, 8);
    std::memcpy(d.header() + hdr::kWindowExt, d.header() + hdr::kRealWindowExt, 8);
    return 1;
}

int EG_SetViewingExtents(WORD h, int cxWindow, int cyWindow, int cxViewport, int cyViewport) {
    DrawingAccess d(h);
    if (!d || !cxViewport || !cyViewport) return exportFailed("EG_SetViewingExtents");
    // Wide products, and a distance that saturates instead of wrapping in its 16 bits at
    // extreme zoom-out: picking then stays generous rather than turning negative.
    int64_t pixels = d.header()[hdr::kPickPixels];
    int64_t a = std::llabs(pixels * cxWindow / cxViewport);
    int64_t b = std::llabs(pixels * cyWindow / cyViewport);
    int64_t distance = std::min<int64_t>(std::max(a, b), 32767);
    putU16(d.header() + hdr::kPickLogical, uint16_t(distance));
    return 1;
}

int EG_GetMetricDC(WORD h, HDC dc) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_GetMetricDC");
    IG_PaintPrepareDC(dc, d.header());
    return 1;
}

int EG_GetRealMetricDC(WORD h, HDC dc) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_GetRealMetricDC");
    BYTE header[kHeaderSize];
    std::memcpy(header, d.header(), kHeaderSize);
    std::memcpy(header + hdr::kWindowOrg, header + hdr::kRealWindowOrg, 8);
    std::memcpy(header + hdr::kWindowExt, header + hdr::kRealWindowExt, 8);
    IG_PaintPrepareDC(dc, header);
    return 1;
}

int EG_RestoreScreen(WORD h, HDC dc, const RECT* deviceRect) {
    DrawingAccess d(h);
    if (!d) return exportFailed("EG_RestoreScreen");
    RECT area{};
    if (deviceRect) {
        POINT corners[2] = {{deviceRect->left, deviceRect->top}, {deviceRect->right, deviceRect->bottom}};
        DPtoLP(dc, corners, 2);
        area = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        QO_RcCorrect(&area);
    }
    IG_DrawInit(dc, d.header());
    int failed = IG_PaintSketch(dc, FALSE, h, d.header(), getU32(d.header() + hdr::kVisibleMask), FALSE, FALSE,
                                deviceRect ? &area : nullptr, nullptr);
    IG_DrawRelease(dc, d.header());
    return failed ? exportFailed("EG_RestoreScreen") : 1;
}

} // extern "C"
