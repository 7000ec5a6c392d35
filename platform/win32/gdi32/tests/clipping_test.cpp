// Regions and the clip region of a DC.
#include "canvas.h"

TEST(Regions, CombineModes) {
    // Two overlapping squares: [0,10) and [5,15) in both directions.
    struct Case { int mode; int result; POINT inside; POINT outside; };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {7, 7}, {2, 2}},
        {RGN_OR, COMPLEXREGION, {2, 2}, {12, 2}},
        {RGN_XOR, COMPLEXREGION, {2, 2}, {7, 7}},
        {RGN_DIFF, COMPLEXREGION, {2, 2}, {7, 7}},
        {RGN_COPY, SIMPLEREGION, {7, 7}, {12, 12}},
    };
    for (const Case& k : cases) {
        HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), d = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(CombineRgn(d, a, b, k.mode), k.result) << "mode " << k.mode;
        EXPECT_TRUE(PtInRegion(d, k.inside.x, k.inside.y)) << "mode " << k.mode;
        EXPECT_FALSE(PtInRegion(d, k.outside.x, k.outside.y)) << "mode " << k.mode;
        for (HRGN r : {a, b, d}) DeleteObject(r);
    }
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(10, 0, 20, 10), d = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(d, a, b, RGN_OR), SIMPLEREGION) << "touching rectangles merge";
    RECT box;
    GetRgnBox(d, &box);
    EXPECT_EQ(box.right, 20);
    RECT probe{19, 9, 30, 30}, away{20, 0, 30, 10};
    EXPECT_TRUE(RectInRegion(d, &probe));
    EXPECT_FALSE(RectInRegion(d, &away));
    EXPECT_EQ(CombineRgn(d, a, a, RGN_DIFF), NULLREGION);
    for (HRGN r : {a, b, d}) DeleteObject(r);
}

TEST(Regions, CombiningManyBandedRegionsHoldsEveryPixel) {
    // Two regions of many bands and spans each (unions of scattered rectangles); every
    // mode is checked pixel by pixel against the two operands.
    uint32_t seed = 7;
    auto next = [&](int range) { seed = seed * 1103515245 + 12345; return int((seed >> 8) % uint32_t(range)); };
    auto scattered = [&] {
        HRGN r = CreateRectRgn(0, 0, 0, 0);
        for (int i = 0; i < 40; ++i) {
            int x = next(40) - 4, y = next(40) - 4;
            HRGN q = CreateRectRgn(x, y, x + 1 + next(9), y + 1 + next(9));
            CombineRgn(r, r, q, i % 7 == 6 ? RGN_DIFF : RGN_OR);
            DeleteObject(q);
        }
        return r;
    };
    HRGN a = scattered(), b = scattered(), d = CreateRectRgn(0, 0, 0, 0);
    for (int mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF}) {
        CombineRgn(d, a, b, mode);
        int wrong = 0;
        for (int y = -6; y < 50; ++y)
            for (int x = -6; x < 50; ++x) {
                bool ia = PtInRegion(a, x, y), ib = PtInRegion(b, x, y);
                bool want = mode == RGN_AND ? ia && ib : mode == RGN_OR ? ia || ib : mode == RGN_XOR ? ia != ib : ia && !ib;
                wrong += PtInRegion(d, x, y) != want;
            }
        EXPECT_EQ(wrong, 0) << "mode " << mode;
    }
    for (HRGN r : {a, b, d}) DeleteObject(r);
}

TEST(Regions, PolygonRegionHoldsThePixelsInside) {
    const POINT diamond[] = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
    HRGN r = CreatePolygonRgn(diamond, 4, ALTERNATE);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(PtInRegion(r, 10, 10));
    EXPECT_TRUE(PtInRegion(r, 10, 2));
    EXPECT_FALSE(PtInRegion(r, 2, 2));
    EXPECT_FALSE(PtInRegion(r, 18, 18));
    DeleteObject(r);
}

TEST(Clipping, DrawingStaysInsideTheClipRegion) {
    Canvas c(30, 30);
    EXPECT_EQ(IntersectClipRect(c.dc(), 5, 5, 25, 25), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(c.dc(), 10, 10, 20, 20), COMPLEXREGION);
    RECT box;
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box.left, 5);
    EXPECT_EQ(box.right, 25);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    Rectangle(c.dc(), 0, 0, 30, 30);
    EXPECT_EQ(c.at(2, 2), white) << "outside the intersection";
    EXPECT_EQ(c.at(6, 6), black);
    EXPECT_EQ(c.at(15, 15), white) << "inside the excluded square";
    // Lines and text obey the same region.
    SetROP2(c.dc(), R2_XORPEN);
    SelectObject(c.dc(), GetStockObject(WHITE_PEN));
    MoveToEx(c.dc(), 0, 15, nullptr);
    LineTo(c.dc(), 30, 15);
    EXPECT_EQ(c.at(2, 15), white);
    EXPECT_EQ(c.at(15, 15), white);
    EXPECT_EQ(c.at(7, 15), white) << "black xor white";
    EXPECT_EQ(c.at(7, 14), black);
    SelectClipRgn(c.dc(), nullptr);
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box.right, 30) << "no region: the whole bitmap";
}

TEST(Clipping, SaveAndRestoreBringBackTheClipAndObjects) {
    Canvas c(30, 30);
    HPEN red = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    int saved = SaveDC(c.dc());
    SelectObject(c.dc(), red);
    SetMapMode(c.dc(), MM_LOMETRIC);
    IntersectClipRect(c.dc(), 0, 0, 10, -10);
    ASSERT_TRUE(RestoreDC(c.dc(), saved));
    EXPECT_EQ(GetMapMode(c.dc()), MM_TEXT);
    EXPECT_EQ(GetCurrentObject(c.dc(), OBJ_PEN), GetStockObject(BLACK_PEN));
    RECT box;
    GetClipBox(c.dc(), &box);
    EXPECT_EQ(box.right, 30);
    EXPECT_TRUE(DeleteObject(red)) << "no longer selected";
    EXPECT_FALSE(RestoreDC(c.dc(), -1)) << "nothing left to restore";
}

// A window reaching past its top-level window: its DC is larger than the borrowed surface
// and may start left of it. Drawing over the whole DC writes only the surface's pixels.
TEST(Clipping, ADcLargerThanItsBorrowedSurfaceDrawsOnlyInsideIt) {
    struct Case { POINT origin; SIZE size; RECT box; };
    const Case cases[] = {
        {{10, 5}, {589816, 16}, {0, 0, 30, 16}},
        {{-7, -3}, {100, 100}, {7, 3, 47, 33}},
        {{0, 0}, {20, 10}, {0, 0, 20, 10}},
    };
    for (const Case& k : cases) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 40, 30);
        HDC hdc = gdi32::createSurfaceDC(surface, k.origin, k.size);
        ASSERT_NE(hdc, nullptr);
        RECT box;
        GetClipBox(hdc, &box);
        EXPECT_EQ(box.left, k.box.left);
        EXPECT_EQ(box.top, k.box.top);
        EXPECT_EQ(box.right, k.box.right);
        EXPECT_EQ(box.bottom, k.box.bottom);
        HPEN pen = CreatePen(PS_DOT, 0, RGB(0xFF, 0x80, 0x01));
        HGDIOBJ old = SelectObject(hdc, pen);
        SelectObject(hdc, GetStockObject(NULL_BRUSH));
        EXPECT_TRUE(Rectangle(hdc, 0, 0, k.size.cx, k.size.cy));
        EXPECT_TRUE(Rectangle(hdc, -100000, -100000, 100000, 100000));
        MoveToEx(hdc, -5, -5, nullptr);
        EXPECT_TRUE(LineTo(hdc, k.size.cx + 5, k.size.cy + 5));
        // The top edge's first pixel inside the surface is the pen's.
        EXPECT_EQ(GetPixel(hdc, std::max<LONG>(0, k.box.left), std::max<LONG>(0, k.box.top)) == RGB(0xFF, 0x80, 0x01),
                  k.box.left == 0 && k.box.top == 0);
        SelectObject(hdc, old);
        DeleteObject(pen);
        DeleteDC(hdc);
        cairo_surface_destroy(surface);
    }
}
