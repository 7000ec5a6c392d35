// HIMETRIC sizes (0.01 mm) to and from device and logical units: the logical inch in the
// pixel and scaled modes, the physical size in the metric and English modes; sizes keep
// their signs.
#include "window_fixture.h"

using mfctest::WindowTest;

TEST_F(WindowTest, HimetricSizesFollowTheDeviceAndTheMappingMode)
{
    CDC screen;
    screen.Attach(::GetDC(NULL));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    ::ReleaseDC(NULL, screen.Detach());
    const int perInchX = dc.GetDeviceCaps(LOGPIXELSX), perInchY = dc.GetDeviceCaps(LOGPIXELSY);
    // One millimetre of the device's physical size, in pixels times 1000.
    const int milliPixelsPerMmX = ::MulDiv(dc.GetDeviceCaps(HORZRES), 1000, dc.GetDeviceCaps(HORZSIZE));
    const int milliPixelsPerMmY = ::MulDiv(dc.GetDeviceCaps(VERTRES), 1000, dc.GetDeviceCaps(VERTSIZE));

    struct Case { const char* what; int mode; SIZE himetric; SIZE device; SIZE logical; };
    const Case cases[] = {
        {"pixels: one inch", MM_TEXT, {2540, 5080}, {perInchX, 2 * perInchY}, {perInchX, 2 * perInchY}},
        {"pixels: signs kept", MM_TEXT, {-2540, 2540}, {-perInchX, perInchY}, {-perInchX, perInchY}},
        {"tenths of a millimetre, y up", MM_LOMETRIC, {1000, 2000},
         {::MulDiv(10, milliPixelsPerMmX, 1000), ::MulDiv(20, milliPixelsPerMmY, 1000)}, {100, 200}},
        {"scaled two to one", MM_ANISOTROPIC, {2540, 2540}, {perInchX, perInchY}, {2 * perInchX, 2 * perInchY}},
    };
    for (const Case& c : cases) {
        dc.SetMapMode(c.mode);
        if (c.mode == MM_ANISOTROPIC) {
            dc.SetWindowExt(2, 2);
            dc.SetViewportExt(1, 1);
        }
        CSize device = c.himetric;
        dc.HIMETRICtoDP(&device);
        EXPECT_NEAR(device.cx, c.device.cx, 1) << c.what;
        EXPECT_NEAR(device.cy, c.device.cy, 1) << c.what;
        CSize logical = c.himetric;
        dc.HIMETRICtoLP(&logical);
        EXPECT_NEAR(logical.cx, c.logical.cx, 1) << c.what;
        EXPECT_NEAR(logical.cy, c.logical.cy, 1) << c.what;
        // Back again, within the rounding of one pixel.
        const int pixelInHimetric = 2540 / perInchX + 30;
        CSize back = logical;
        dc.LPtoHIMETRIC(&back);
        EXPECT_NEAR(back.cx, c.himetric.cx, pixelInHimetric) << c.what;
        EXPECT_NEAR(back.cy, c.himetric.cy, pixelInHimetric) << c.what;
        back = device;
        dc.DPtoHIMETRIC(&back);
        EXPECT_NEAR(back.cx, c.himetric.cx, pixelInHimetric) << c.what;
    }
}
