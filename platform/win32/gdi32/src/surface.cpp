// Device contexts over borrowed surfaces, and PNG output of a DC's pixels.
#include "gdi32/surface.h"

#include <cstdio>
#include <string>
#include <unistd.h>

#include "dc.h"

namespace gdi32 {

HDC createSurfaceDC(cairo_surface_t* surface, POINT origin, SIZE size, std::function<void(HDC)> beforeFirstUse) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    auto dc = std::make_unique<DeviceContext>(DcKind::Surface);
    dc->surface = surface;
    dc->origin = origin;
    dc->surfaceSize = size;
    dc->beforeFirstUse = std::move(beforeFirstUse);
    return newDC(std::move(dc));
}

cairo_surface_t* surfaceOfDC(HDC hdc) {
    DeviceContext* dc = findDC(hdc);
    if (!dc || !dc->hasPixels()) return nullptr;
    dc->prepareTarget();
    if (Bitmap* b = dc->bitmap(); b && dc->kind == DcKind::Memory) b->pullFromDib();
    return dc->surface;
}

bool writeDCToPng(HDC hdc, const char* path) {
    DeviceContext* dc = findDC(hdc);
    cairo_surface_t* s = surfaceOfDC(hdc);
    // A surface in error (a window larger than the largest image) has no pixels to write.
    if (!s || !path || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(s);
    // Only the DC's own part of a shared surface is written.
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, dc->surfaceSize.cx, dc->surfaceSize.cy);
    cairo_t* cr = cairo_create(part);
    cairo_set_source_surface(cr, s, -dc->origin.x, -dc->origin.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    std::string temporary = std::string(path) + ".tmp";
    bool ok = cairo_surface_write_to_png(part, temporary.c_str()) == CAIRO_STATUS_SUCCESS && rename(temporary.c_str(), path) == 0;
    if (!ok) unlink(temporary.c_str());
    cairo_surface_destroy(part);
    return ok;
}

} // namespace gdi32
