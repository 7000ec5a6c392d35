// A memory DC over a white bitmap for pixel tests, with the helpers they share.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gdi32/surface.h"

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        dc_ = CreateCompatibleDC(nullptr);
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        DeleteDC(screen);
        old_ = SelectObject(dc_, bitmap_);
        clear(white);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void clear(COLORREF colour) {
        HBRUSH b = CreateSolidBrush(colour);
        RECT r{0, 0, width_, height_};
        // Device units whatever the mapping: FillRect takes logical ones.
        int mode = SetMapMode(dc_, MM_TEXT);
        POINT wo, vo;
        SetWindowOrgEx(dc_, 0, 0, &wo);
        SetViewportOrgEx(dc_, 0, 0, &vo);
        FillRect(dc_, &r, b);
        SetWindowOrgEx(dc_, wo.x, wo.y, nullptr);
        SetViewportOrgEx(dc_, vo.x, vo.y, nullptr);
        SetMapMode(dc_, mode);
        DeleteObject(b);
    }

    // The pixel at device (x, y), whatever the DC's mapping.
    COLORREF at(int x, int y) const {
        cairo_surface_t* s = gdi32::surfaceOfDC(dc_);
        cairo_surface_flush(s);
        const uint8_t* data = cairo_image_surface_get_data(s);
        uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * cairo_image_surface_get_stride(s))[x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }

    std::vector<COLORREF> pixels() const {
        std::vector<COLORREF> all;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) all.push_back(at(x, y));
        return all;
    }

    int count(COLORREF colour) const {
        int n = 0;
        for (COLORREF c : pixels()) n += c == colour;
        return n;
    }

    // Bounding box of the pixels that are not `background`; empty when there are none.
    RECT inkBox(COLORREF background = white) const {
        RECT r{width_, height_, 0, 0};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (at(x, y) != background) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        if (r.right == 0) r = RECT{0, 0, 0, 0};
        return r;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

// A folder of the test's own under the build tree, emptied first.
inline std::string scratchFolder(const std::string& name) {
    const char* base = getenv("BUSPLAN_WINDIR");
    std::filesystem::path path = std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) / ("gdi32-" + name);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}
