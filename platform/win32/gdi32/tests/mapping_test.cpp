// Mapping modes: extents each mode implies, the isotropic adjustment, conversions.
#include "canvas.h"

TEST(Mapping, FixedModesMapPhysicalUnitsOnTheScreen) {
    // The screen is 96 dpi: 254 tenths of a millimetre are one inch, 96 pixels.
    struct Case { int mode; POINT logical; POINT device; };
    const Case cases[] = {
        {MM_TEXT, {10, 20}, {10, 20}},
        {MM_LOMETRIC, {254, -254}, {96, 96}},
        {MM_HIMETRIC, {2540, -5080}, {96, 192}},
        {MM_LOENGLISH, {100, -50}, {96, 48}},
        {MM_HIENGLISH, {1000, -1000}, {96, 96}},
        {MM_TWIPS, {1440, -720}, {96, 48}},
    };
    Canvas c(8, 8);
    for (const Case& k : cases) {
        SetMapMode(c.dc(), k.mode);
        POINT p = k.logical;
        ASSERT_TRUE(LPtoDP(c.dc(), &p, 1));
        EXPECT_EQ(p.x, k.device.x) << "mode " << k.mode;
        EXPECT_EQ(p.y, k.device.y) << "mode " << k.mode;
    }
}

TEST(Mapping, ExtentsAreIgnoredOutsideTheScalableModes) {
    Canvas c(8, 8);
    SetMapMode(c.dc(), MM_LOMETRIC);
    SIZE before, after;
    GetWindowExtEx(c.dc(), &before);
    EXPECT_TRUE(SetWindowExtEx(c.dc(), 7, 7, nullptr));
    GetWindowExtEx(c.dc(), &after);
    EXPECT_EQ(before.cx, after.cx);
    EXPECT_EQ(before.cy, after.cy);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    EXPECT_FALSE(SetWindowExtEx(c.dc(), 0, 5, nullptr)) << "a zero extent is refused";
}

TEST(Mapping, IsotropicShrinksTheViewportToKeepUnitsSquare) {
    Canvas c(8, 8);
    SetMapMode(c.dc(), MM_ISOTROPIC);
    SetWindowExtEx(c.dc(), 32000, 32000, nullptr);
    SetViewportExtEx(c.dc(), 800, -500, nullptr);
    SIZE v;
    GetViewportExtEx(c.dc(), &v);
    EXPECT_EQ(v.cx, 500) << "x shrinks to the smaller scale";
    EXPECT_EQ(v.cy, -500) << "the sign of each extent stays";
    SetViewportExtEx(c.dc(), 300, -900, nullptr);
    GetViewportExtEx(c.dc(), &v);
    EXPECT_EQ(v.cx, 300);
    EXPECT_EQ(v.cy, -300);
    // Anisotropic keeps what it is given.
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(c.dc(), 800, -500, nullptr);
    GetViewportExtEx(c.dc(), &v);
    EXPECT_EQ(v.cx, 800);
}

TEST(Mapping, DrawingViewRoundTripsAndRounding) {
    // A drawing's default view: 32000 units in a 500-pixel square, y upwards.
    Canvas c(500, 500);
    SetMapMode(c.dc(), MM_ISOTROPIC);
    SetWindowOrgEx(c.dc(), 0, 0, nullptr);
    SetWindowExtEx(c.dc(), 32000, 32000, nullptr);
    SetViewportOrgEx(c.dc(), 0, 500, nullptr);
    SetViewportExtEx(c.dc(), 500, -500, nullptr);
    struct Case { POINT logical; POINT device; };
    const Case cases[] = {
        {{0, 0}, {0, 500}}, {{32000, 32000}, {500, 0}}, {{64, 64}, {1, 499}},
        {{32, 0}, {1, 500}},  // exactly half a pixel rounds up
        {{31, 0}, {0, 500}},
        {{-32, 0}, {0, 500}}, // -0.5 rounds up to 0
    };
    for (const Case& k : cases) {
        POINT p = k.logical;
        LPtoDP(c.dc(), &p, 1);
        EXPECT_EQ(p.x, k.device.x) << k.logical.x << "," << k.logical.y;
        EXPECT_EQ(p.y, k.device.y) << k.logical.x << "," << k.logical.y;
    }
    // Device to logical and back lands on the same pixel.
    for (int x = 0; x <= 500; x += 37) {
        POINT p{x, 500 - x};
        DPtoLP(c.dc(), &p, 1);
        LPtoDP(c.dc(), &p, 1);
        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.y, 500 - x);
    }
    // Logical to device and back within one pixel's worth of units (64).
    POINT q{12345, 6789};
    LPtoDP(c.dc(), &q, 1);
    DPtoLP(c.dc(), &q, 1);
    EXPECT_NEAR(q.x, 12345, 32);
    EXPECT_NEAR(q.y, 6789, 32);
}

TEST(Mapping, SwitchingToIsotropicStartsFromMetricExtents) {
    Canvas c(8, 8);
    SetMapMode(c.dc(), MM_LOMETRIC);
    SIZE metric;
    GetWindowExtEx(c.dc(), &metric);
    SetMapMode(c.dc(), MM_TEXT);
    SetMapMode(c.dc(), MM_ISOTROPIC);
    SIZE iso;
    GetWindowExtEx(c.dc(), &iso);
    EXPECT_EQ(iso.cx, metric.cx);
    EXPECT_EQ(iso.cy, metric.cy);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    GetWindowExtEx(c.dc(), &iso);
    EXPECT_EQ(iso.cx, metric.cx) << "anisotropic keeps the previous extents";
}
