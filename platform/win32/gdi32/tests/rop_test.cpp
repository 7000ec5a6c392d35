// Binary raster operations: XOR ghosts drawn twice leave the picture as it was.
#include "canvas.h"

namespace {

// A picture with some of everything, so that the operations meet varied pixels.
void paintScene(HDC dc) {
    HGDIOBJ brush = SelectObject(dc, CreateSolidBrush(RGB(40, 160, 220)));
    Ellipse(dc, 5, 5, 50, 40);
    DeleteObject(SelectObject(dc, CreateHatchBrush(HS_DIAGCROSS, RGB(200, 30, 30))));
    Rectangle(dc, 30, 20, 60, 55);
    DeleteObject(SelectObject(dc, brush));
}

} // namespace

TEST(Rop2, XorFiguresDrawnTwiceRestoreEveryPixel) {
    struct Case { const char* name; int penWidth; void (*draw)(HDC); };
    const Case cases[] = {
        {"line", 0, [](HDC dc) { MoveToEx(dc, 1, 1, nullptr); LineTo(dc, 60, 45); }},
        {"polyline", 0, [](HDC dc) { const POINT p[] = {{3, 60}, {30, 2}, {58, 60}, {3, 30}}; Polyline(dc, p, 4); }},
        {"rectangle", 0, [](HDC dc) { Rectangle(dc, 10, 10, 50, 50); }},
        {"ellipse", 0, [](HDC dc) { Ellipse(dc, 8, 12, 55, 48); }},
        {"arc", 0, [](HDC dc) { Arc(dc, 8, 12, 55, 48, 55, 30, 8, 30); }},
        {"wide line", 5, [](HDC dc) { MoveToEx(dc, 5, 55, nullptr); LineTo(dc, 55, 5); }},
        {"filled polygon", 0, [](HDC dc) {
             HGDIOBJ b = SelectObject(dc, GetStockObject(GRAY_BRUSH));
             const POINT p[] = {{5, 5}, {60, 20}, {20, 60}};
             Polygon(dc, p, 3);
             SelectObject(dc, b);
         }},
    };
    for (int rop : {R2_XORPEN, R2_NOTXORPEN, R2_NOT}) {
        for (const Case& k : cases) {
            Canvas c(64, 64);
            paintScene(c.dc());
            std::vector<COLORREF> before = c.pixels();
            SetROP2(c.dc(), rop);
            HGDIOBJ pen = SelectObject(c.dc(), CreatePen(PS_SOLID, k.penWidth, RGB(255, 128, 0)));
            SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
            k.draw(c.dc());
            EXPECT_NE(c.pixels(), before) << k.name << " rop " << rop << ": the ghost shows";
            k.draw(c.dc());
            EXPECT_EQ(c.pixels(), before) << k.name << " rop " << rop << ": drawn twice restores";
            DeleteObject(SelectObject(c.dc(), pen));
        }
    }
}

TEST(Rop2, ModesCombinePenAndDestination) {
    struct Case { int rop; COLORREF expected; };
    // Pen 0x00FF0F over destination 0x0F0FF0 (as RGB bytes).
    const Case cases[] = {
        {R2_COPYPEN, RGB(0x00, 0xFF, 0x0F)}, {R2_XORPEN, RGB(0x0F, 0xF0, 0xFF)},
        {R2_NOT, RGB(0xF0, 0xF0, 0x0F)},     {R2_NOTXORPEN, RGB(0xF0, 0x0F, 0x00)},
        {R2_NOP, RGB(0x0F, 0x0F, 0xF0)},     {R2_BLACK, RGB(0, 0, 0)},
        {R2_WHITE, RGB(255, 255, 255)},      {R2_MASKPEN, RGB(0x00, 0x0F, 0x00)},
        {R2_MERGEPEN, RGB(0x0F, 0xFF, 0xFF)},
    };
    for (const Case& k : cases) {
        Canvas c(8, 3);
        c.clear(RGB(0x0F, 0x0F, 0xF0));
        SetROP2(c.dc(), k.rop);
        HGDIOBJ pen = SelectObject(c.dc(), CreatePen(PS_SOLID, 0, RGB(0x00, 0xFF, 0x0F)));
        MoveToEx(c.dc(), 0, 1, nullptr);
        LineTo(c.dc(), 8, 1);
        EXPECT_EQ(c.at(3, 1), k.expected) << "rop " << k.rop;
        EXPECT_EQ(c.at(3, 0), RGB(0x0F, 0x0F, 0xF0)) << "rop " << k.rop << " touched only the line";
        DeleteObject(SelectObject(c.dc(), pen));
    }
}
