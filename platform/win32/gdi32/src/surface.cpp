// Device contexts over borrowed surfaces, and PNG output of a DC's pixels.
#include "gdi32/surface.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "dc.h"

namespace gdi32 {

namespace {

// The memory under a surface of createImageSurface, unmapped with the surface.
struct SurfaceMemory {
    void* at;
    size_t size;
};
cairo_user_data_key_t surfaceMemoryKey;

void unmapSurfaceMemory(void* data) {
    auto* m = static_cast<SurfaceMemory*>(data);
    munmap(m->at, m->size);
    delete m;
}

} // namespace

cairo_surface_t* createImageSurface(cairo_format_t format, int width, int height) {
    constexpr size_t largePage = size_t(2) << 20;
    // From this size on a surface is mapped with its pages populated in one call: a window's
    // first paint touches all of them, and on this virtual machine each page taken by a
    // fault costs about twice what the call takes for it (the splash's 600 KB: 146 faults).
    // Below it Cairo's own memory comes from the heap, mostly pages already in use.
    constexpr size_t populatedFrom = size_t(128) << 10;
    const int stride = width > 0 && height > 0 ? cairo_format_stride_for_width(format, width) : -1;
    if (stride <= 0 || height > 32767 || size_t(stride) * size_t(height) < populatedFrom)
        return cairo_image_surface_create(format, width, height);
    // A large surface is mapped with a large page to spare so that the pixels can start on a
    // large page's boundary, and is left to fault in large pages (populating it would take
    // them one small page at a time where the system has none to give). Anonymous memory
    // reads as zeros, as Cairo's own surfaces do.
    const size_t bytes = size_t(stride) * size_t(height);
    const bool large = bytes >= largePage;
    const size_t mapped = large ? (bytes + largePage - 1) / largePage * largePage + largePage : bytes;
    void* raw = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | (large ? 0 : MAP_POPULATE),
                     -1, 0);
    if (raw == MAP_FAILED) return cairo_image_surface_create(format, width, height);
    unsigned char* pixels = static_cast<unsigned char*>(raw);
    if (large) {
        const uintptr_t start = (reinterpret_cast<uintptr_t>(raw) + largePage - 1) & ~uintptr_t(largePage - 1);
        pixels = reinterpret_cast<unsigned char*>(start);
        madvise(pixels, bytes, MADV_HUGEPAGE); // a wish: where refused, the pages are ordinary ones
    }
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, format, width, height, stride);
    auto* mapping = new SurfaceMemory{raw, mapped};
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &surfaceMemoryKey, mapping, unmapSurfaceMemory) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        unmapSurfaceMemory(mapping);
        return cairo_image_surface_create(format, width, height);
    }
    return surface;
}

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
