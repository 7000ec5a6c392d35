// Image surfaces of createImageSurface: what Cairo's own would hold, and what their first
// drawing costs the process in page faults.
#include "gdi32/surface.h"

#include "busplan/sanitizers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstring>

namespace {

long minorFaultsOfThisThread() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

TEST(ImageSurfaces, ReadAsZerosAndTakeEveryPixelWhateverTheirSize) {
    struct Case { int width, height; };
    const Case cases[] = {
        {16, 16},     // from Cairo's own memory
        {500, 300},   // the splash: mapped with its pages in place
        {1920, 1080}, // the main frame: mapped for large pages
    };
    for (const Case& c : cases) {
        cairo_surface_t* s = gdi32::createImageSurface(CAIRO_FORMAT_RGB24, c.width, c.height);
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << c.width << "x" << c.height;
        EXPECT_EQ(cairo_image_surface_get_width(s), c.width);
        EXPECT_EQ(cairo_image_surface_get_height(s), c.height);
        const int stride = cairo_image_surface_get_stride(s);
        unsigned char* pixels = cairo_image_surface_get_data(s);
        ASSERT_NE(pixels, nullptr);
        const size_t bytes = size_t(stride) * size_t(c.height);
        size_t nonZero = 0;
        for (size_t i = 0; i < bytes; ++i) nonZero += pixels[i] != 0;
        EXPECT_EQ(nonZero, 0u) << c.width << "x" << c.height << ": a new surface is black";
        std::memset(pixels, 0xff, bytes);
        cairo_surface_mark_dirty(s);
        EXPECT_EQ(pixels[bytes - 1], 0xff);
        cairo_surface_destroy(s);
    }
}

TEST(ImageSurfaces, AWindowSizedSurfaceIsWhitenedWithoutAFaultPerPage) {
    // 500 x 300 pixels are 147 pages; taken one fault each they cost the splash about as
    // much as its drawing.
    cairo_surface_t* s = gdi32::createImageSurface(CAIRO_FORMAT_RGB24, 500, 300);
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    const long before = minorFaultsOfThisThread();
    std::memset(cairo_image_surface_get_data(s), 0xff, size_t(cairo_image_surface_get_stride(s)) * 300);
    const long faults = minorFaultsOfThisThread() - before;
    cairo_surface_destroy(s);
    if (busplan::kAddressSanitizer) GTEST_SKIP() << "the sanitizer's shadow of the pixels takes faults of its own";
    EXPECT_LT(faults, 8) << "page faults while whitening a 600 KB surface";
}

} // namespace
