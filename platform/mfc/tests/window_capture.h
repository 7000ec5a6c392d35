// Test helper: the pixels of a window's PNG capture (frame included), read back for checks
// by the class library's tests and by the libraries built on it.
#pragma once

#include <windows.h>

#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class Capture {
public:
    Capture(HWND window, const char* name)
    {
        std::string path = testing::TempDir() + name + ".png";
        EXPECT_TRUE(win32CaptureWindow(window, path.c_str()));
        surface_.reset(cairo_image_surface_create_from_png(path.c_str()));
    }
    COLORREF at(int x, int y) const
    {
        cairo_surface_t* s = surface_.get();
        cairo_surface_flush(s);
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
            return CLR_INVALID;
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    int count(const RECT& r, COLORREF colour) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += at(x, y) == colour;
        return n;
    }

private:
    struct Free {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };
    std::unique_ptr<cairo_surface_t, Free> surface_;
};
