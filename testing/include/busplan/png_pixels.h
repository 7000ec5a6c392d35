// Test helper: the pixels of a PNG file (a window's capture, say) as COLORREF values.
#pragma once

#include <windows.h>

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>

namespace busplan {

class PngPixels {
public:
    explicit PngPixels(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {}

    bool ok() const { return surface_ && cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }

    // CLR_INVALID outside the picture, or for a file that did not load.
    COLORREF at(int x, int y) const
    {
        if (!ok()) return CLR_INVALID;
        cairo_surface_t* s = surface_.get();
        cairo_surface_flush(s);
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return CLR_INVALID;
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        const uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    struct Free {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    std::unique_ptr<cairo_surface_t, Free> surface_;
};

} // namespace busplan
