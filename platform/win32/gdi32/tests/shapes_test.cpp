// Lines and shapes, checked through the pixels at the places that matter.
#include "canvas.h"

TEST(Lines, LineToLeavesOutItsLastPixel) {
    struct Case { POINT from, to; };
    const Case cases[] = {{{2, 5}, {12, 5}}, {{5, 2}, {5, 12}}, {{2, 2}, {12, 12}}, {{12, 9}, {3, 2}}};
    for (const Case& k : cases) {
        Canvas c(16, 16);
        MoveToEx(c.dc(), k.from.x, k.from.y, nullptr);
        LineTo(c.dc(), k.to.x, k.to.y);
        EXPECT_EQ(c.at(k.from.x, k.from.y), black) << "first pixel drawn";
        EXPECT_EQ(c.at(k.to.x, k.to.y), white) << "last pixel left out";
        int steps = std::max(std::abs(k.to.x - k.from.x), std::abs(k.to.y - k.from.y));
        EXPECT_EQ(c.count(black), steps);
        POINT p;
        GetCurrentPositionEx(c.dc(), &p);
        EXPECT_EQ(p.x, k.to.x);
    }
}

TEST(Lines, HalfwayStepsLightTheUpperOrLeftPixel) {
    // Where a line passes halfway between two pixels, the diamond rule lights the upper
    // one of an x-major line and the left one of a y-major line, in either direction.
    struct Case { POINT from, to, lit, dark; };
    const Case cases[] = {
        {{0, 0}, {4, 1}, {2, 0}, {2, 1}}, {{4, 1}, {0, 0}, {2, 0}, {2, 1}},
        {{0, 1}, {4, 0}, {2, 0}, {2, 1}}, {{10, 10}, {6, 11}, {8, 10}, {8, 11}},
        {{0, 0}, {1, 4}, {0, 2}, {1, 2}}, {{1, 4}, {0, 0}, {0, 2}, {1, 2}},
        {{1, 0}, {0, 4}, {0, 2}, {1, 2}}, {{3, 3}, {6, 9}, {3, 4}, {4, 4}},
        {{0, 5}, {12, 2}, {2, 4}, {2, 5}}, // ties at x = 2, 6 and 10 of a longer line
    };
    for (const Case& k : cases) {
        Canvas c(16, 16);
        MoveToEx(c.dc(), k.from.x, k.from.y, nullptr);
        LineTo(c.dc(), k.to.x, k.to.y);
        EXPECT_EQ(c.at(k.lit.x, k.lit.y), black) << k.from.x << "," << k.from.y << " to " << k.to.x << "," << k.to.y;
        EXPECT_EQ(c.at(k.dark.x, k.dark.y), white) << k.from.x << "," << k.from.y << " to " << k.to.x << "," << k.to.y;
        EXPECT_EQ(c.count(black), std::max(std::abs(k.to.x - k.from.x), std::abs(k.to.y - k.from.y)));
    }
}

TEST(Lines, CosmeticPenIsOnePixelAtAnyMapping) {
    Canvas c(100, 100);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 10, 10, nullptr);
    SetViewportExtEx(c.dc(), 100, 100, nullptr); // a logical unit is ten pixels
    HGDIOBJ old = SelectObject(c.dc(), CreatePen(PS_SOLID, 0, RGB(255, 0, 0)));
    MoveToEx(c.dc(), 1, 5, nullptr);
    LineTo(c.dc(), 9, 5);
    EXPECT_EQ(c.at(10, 50), RGB(255, 0, 0));
    EXPECT_EQ(c.at(50, 49), white);
    EXPECT_EQ(c.at(50, 51), white);
    DeleteObject(SelectObject(c.dc(), old));
    // A geometric pen of 2 logical units is 20 pixels wide here.
    old = SelectObject(c.dc(), CreatePen(PS_SOLID, 2, RGB(0, 0, 255)));
    MoveToEx(c.dc(), 2, 2, nullptr);
    LineTo(c.dc(), 8, 2);
    EXPECT_EQ(c.at(50, 20 + 9), RGB(0, 0, 255));
    EXPECT_EQ(c.at(50, 20 - 9), RGB(0, 0, 255));
    EXPECT_EQ(c.at(50, 20 + 12), white);
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(Lines, DashedPenLeavesGapsThatOpaqueModeFills) {
    Canvas c(64, 4);
    HGDIOBJ old = SelectObject(c.dc(), CreatePen(PS_DASH, 0, black));
    SetBkMode(c.dc(), TRANSPARENT);
    MoveToEx(c.dc(), 0, 1, nullptr);
    LineTo(c.dc(), 60, 1);
    EXPECT_EQ(c.at(0, 1), black);
    EXPECT_EQ(c.at(20, 1), white) << "gap after an 18-pixel dash";
    SetBkMode(c.dc(), OPAQUE);
    SetBkColor(c.dc(), RGB(0, 255, 0));
    MoveToEx(c.dc(), 0, 2, nullptr);
    LineTo(c.dc(), 60, 2);
    EXPECT_EQ(c.at(20, 2), RGB(0, 255, 0));
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(Shapes, PolygonFillsInsideAndOutlinesItsVertices) {
    Canvas c(40, 40);
    HGDIOBJ brush = SelectObject(c.dc(), CreateSolidBrush(RGB(255, 0, 0)));
    const POINT triangle[] = {{5, 5}, {35, 5}, {5, 35}};
    Polygon(c.dc(), triangle, 3);
    EXPECT_EQ(c.at(10, 10), RGB(255, 0, 0)) << "inside";
    EXPECT_EQ(c.at(30, 30), white) << "outside";
    for (const POINT& p : triangle) EXPECT_EQ(c.at(p.x, p.y), black) << "vertex " << p.x << "," << p.y;
    DeleteObject(SelectObject(c.dc(), brush));
}

TEST(Shapes, PolyFillModeDecidesTheOverlap) {
    // A five-pointed star drawn in one stroke: its centre is outside in alternate mode.
    const POINT star[] = {{20, 2}, {31, 36}, {2, 14}, {38, 14}, {9, 36}};
    for (int mode : {ALTERNATE, WINDING}) {
        Canvas c(40, 40);
        SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
        SelectObject(c.dc(), GetStockObject(NULL_PEN));
        SetPolyFillMode(c.dc(), mode);
        Polygon(c.dc(), star, 5);
        EXPECT_EQ(c.at(20, 20), mode == WINDING ? black : white) << "mode " << mode;
        EXPECT_EQ(c.at(20, 8), black);
    }
}

TEST(Shapes, RectangleAndEllipseStayInsideTheirBox) {
    struct Case { const char* name; BOOL (*draw)(HDC, int, int, int, int); };
    const Case cases[] = {{"Rectangle", Rectangle}, {"Ellipse", Ellipse}};
    for (const Case& k : cases) {
        Canvas c(30, 30);
        k.draw(c.dc(), 5, 5, 25, 15);
        RECT box = c.inkBox();
        EXPECT_EQ(box.left, 5) << k.name;
        EXPECT_EQ(box.top, 5) << k.name;
        EXPECT_EQ(box.right, 25) << k.name << ": right edge left out";
        EXPECT_EQ(box.bottom, 15) << k.name << ": bottom edge left out";
        EXPECT_EQ(c.at(15, 10), white) << k.name << ": white brush inside";
    }
    // With the null pen the filled rectangle is one pixel smaller each way.
    Canvas c(30, 30);
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    Rectangle(c.dc(), 5, 5, 25, 15);
    RECT box = c.inkBox();
    EXPECT_EQ(box.right, 24);
    EXPECT_EQ(box.bottom, 14);
}

TEST(Shapes, ArcsFollowTheArcDirection) {
    // A quarter from the right (3 o'clock) to the top (12 o'clock) of a circle.
    for (int direction : {AD_COUNTERCLOCKWISE, AD_CLOCKWISE}) {
        Canvas c(41, 41);
        SetArcDirection(c.dc(), direction);
        Arc(c.dc(), 0, 0, 41, 41, 40, 20, 20, 0);
        bool topRight = c.at(34, 6) == black || c.at(34, 5) == black || c.at(35, 6) == black;
        bool bottomLeft = c.at(5, 34) == black || c.at(6, 34) == black || c.at(6, 35) == black;
        EXPECT_EQ(topRight, direction == AD_COUNTERCLOCKWISE) << "direction " << direction;
        EXPECT_EQ(bottomLeft, direction == AD_CLOCKWISE) << "direction " << direction;
    }
    // A pie closes through the centre; a chord through its chord.
    Canvas c(41, 41);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    Pie(c.dc(), 0, 0, 41, 41, 40, 20, 20, 0);
    EXPECT_EQ(c.at(28, 12), black);
    EXPECT_EQ(c.at(12, 28), white);
}

TEST(Shapes, FillFrameAndInvertRect) {
    Canvas c(20, 20);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{2, 2, 10, 10};
    FillRect(c.dc(), &r, red);
    EXPECT_EQ(c.at(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(c.at(9, 9), RGB(255, 0, 0));
    EXPECT_EQ(c.at(10, 10), white) << "right and bottom excluded";
    RECT f{12, 2, 18, 8};
    FrameRect(c.dc(), &f, red);
    EXPECT_EQ(c.at(12, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.at(17, 5), RGB(255, 0, 0));
    EXPECT_EQ(c.at(14, 5), white);
    std::vector<COLORREF> before = c.pixels();
    RECT all{0, 0, 20, 20};
    InvertRect(c.dc(), &all);
    EXPECT_EQ(c.at(2, 2), RGB(0, 255, 255));
    InvertRect(c.dc(), &all);
    EXPECT_EQ(c.pixels(), before);
    DeleteObject(red);
}

TEST(Shapes, HatchedBrushPaintsLinesOverTheBackground) {
    Canvas c(16, 16);
    SelectObject(c.dc(), CreateHatchBrush(HS_CROSS, RGB(0, 0, 255)));
    SelectObject(c.dc(), GetStockObject(NULL_PEN));
    SetBkColor(c.dc(), RGB(255, 255, 0));
    Rectangle(c.dc(), 0, 0, 17, 17);
    EXPECT_EQ(c.at(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(c.at(8, 3), RGB(0, 0, 255));
    EXPECT_EQ(c.at(3, 3), RGB(255, 255, 0)) << "opaque background";
    SetBkMode(c.dc(), TRANSPARENT);
    c.clear(white);
    Rectangle(c.dc(), 0, 0, 17, 17);
    EXPECT_EQ(c.at(3, 3), white) << "transparent background";
    DeleteObject(SelectObject(c.dc(), GetStockObject(WHITE_BRUSH)));
}

TEST(Pixels, SetPixelAndGetPixel) {
    Canvas c(4, 4);
    EXPECT_EQ(SetPixel(c.dc(), 1, 2, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(c.dc(), 1, 2), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(c.dc(), 4, 0), CLR_INVALID) << "outside the bitmap";
    IntersectClipRect(c.dc(), 0, 0, 1, 1);
    EXPECT_EQ(GetPixel(c.dc(), 1, 2), CLR_INVALID) << "outside the clip region";
}

TEST(Shapes, CoordinatesFarOffTheSurfaceSaturate) {
    // A logical unit of a billion pixels: every figure reaches far past the bitmap.
    Canvas c(16, 16);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 1, 1, nullptr);
    SetViewportExtEx(c.dc(), 1000000000, 1000000000, nullptr);
    SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
    Rectangle(c.dc(), -5, -5, 5, 5);
    EXPECT_EQ(c.at(8, 8), black);
    HGDIOBJ pen = SelectObject(c.dc(), CreatePen(PS_SOLID, 30000, RGB(255, 0, 0)));
    Ellipse(c.dc(), -3, -3, 3, 3);
    MoveToEx(c.dc(), -2000, 0, nullptr);
    LineTo(c.dc(), 2000, 0);
    POINT p{2000000, -2000000};
    LPtoDP(c.dc(), &p, 1);
    EXPECT_EQ(p.x, 1 << 22);
    EXPECT_EQ(p.y, -(1 << 22));
    DeleteObject(SelectObject(c.dc(), pen));
}
