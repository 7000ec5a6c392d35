// What the Sketch tests share: a fresh drawing per test, the lines the engine traces
// while a piece of code runs, and memory device contexts to paint into.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data_model.h"
#include "foundation_testing.h"
#include "gdi32/surface.h"
#include "object_types.h"
#include "objects.h"
#include "sketch/sketch.h"

// A new extended drawing, freed after the test.
class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        drawing = sketch::newDrawing(FALSE);
        ASSERT_NE(drawing, 0);
    }
    void TearDown() override {
        if (drawing) {
            EXPECT_EQ(sketch::freeDrawing(drawing), 0);
        }
    }
    // The header, valid until the zone is unlocked (the tests never unlock mid-way).
    BYTE* header() const { return sketch::headerOf(drawing); }
    std::vector<BYTE> record(DWORD id) const {
        std::vector<BYTE> image(sketch::kObjectBufferSize);
        EXPECT_TRUE(sketch::readRecord(drawing, id, image.data()));
        return image;
    }
    RECT rectOf(DWORD id) const { return sketch::getRect(record(id).data()); }
    WORD drawing = 0;
};

// Everything the engine traced while `run` ran (traces are switched on for this suite by
// its VORANTE.INI; they fall back to standard error when no viewer listens).
template <class Run> std::string tracesOf(Run run) {
    foundation_testing::PrivateTraceSession session;
    ::testing::internal::CaptureStderr();
    run();
    return ::testing::internal::GetCapturedStderr();
}

// A white 32-bit memory DC of the given size with the engine's mapping of `drawing`.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height) {
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        DeleteDC(screen);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ~MemoryCanvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    // The colour at a logical point of the current mapping.
    COLORREF at(int x, int y) const {
        POINT p{x, y};
        LPtoDP(dc_, &p, 1);
        return pixel(p.x, p.y);
    }
    // The colour of a device pixel, read from the surface itself (GetPixel would take
    // logical coordinates).
    COLORREF pixel(int x, int y) const {
        cairo_surface_t* surface = gdi32::surfaceOfDC(dc_);
        if (!surface || x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface) ||
            y >= cairo_image_surface_get_height(surface))
            return CLR_INVALID;
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        uint32_t v;
        std::memcpy(&v, row + 4 * x, 4);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // Pixels of a device rectangle that are not white.
    int inkInDeviceRect(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) count += pixel(x, y) != RGB(255, 255, 255);
        return count;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};
