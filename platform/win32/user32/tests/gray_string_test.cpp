// GrayString: disabled text in the system grey, clipped to its rectangle, with or without
// an output procedure.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

struct Memory {
    Memory() {
        dc = CreateCompatibleDC(nullptr);
        HDC screen = CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        bitmap = CreateCompatibleBitmap(screen, 120, 40);
        DeleteDC(screen);
        old = SelectObject(dc, bitmap);
        RECT all{0, 0, 120, 40};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        font = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                          NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
        oldFont = SelectObject(dc, font);
    }
    ~Memory() {
        SelectObject(dc, oldFont);
        DeleteObject(font);
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // Colours found in a rectangle other than white.
    bool only(RECT r, COLORREF ink, bool& any) const {
        any = false;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                COLORREF c = GetPixel(dc, x, y);
                if (c == RGB(255, 255, 255)) continue;
                if (c != ink) return false;
                any = true;
            }
        return true;
    }
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old, oldFont;
    HFONT font;
};

BOOL CALLBACK drawBar(HDC dc, LPARAM, int) {
    RECT r{0, 0, 200, 200};
    HBRUSH b = CreateSolidBrush(GetTextColor(dc));
    FillRect(dc, &r, b);
    DeleteObject(b);
    return TRUE;
}

} // namespace

TEST(GrayString, TextIsDrawnInTheSystemGreyWithinItsRectangle) {
    Memory m;
    SetTextColor(m.dc, RGB(255, 0, 0));
    const char* text = "WWWWWW";
    EXPECT_TRUE(GrayString(m.dc, nullptr, nullptr, reinterpret_cast<LPARAM>(text), 0, 5, 5, 30, 30));
    bool any = false;
    EXPECT_TRUE(m.only(RECT{0, 0, 120, 40}, GetSysColor(COLOR_GRAYTEXT), any));
    EXPECT_TRUE(any);
    EXPECT_TRUE(m.only(RECT{35, 0, 120, 40}, 0, any));
    EXPECT_FALSE(any) << "clipped at x + width";
    EXPECT_EQ(GetTextColor(m.dc), RGB(255, 0, 0)) << "the DC's colours are given back";
    EXPECT_FALSE(GrayString(m.dc, nullptr, nullptr, 0, 0, 0, 0, 0, 0));
}

TEST(GrayString, AnOutputProcedureDrawsAtTheRectangleOrigin) {
    Memory m;
    EXPECT_TRUE(GrayString(m.dc, nullptr, drawBar, 0, 0, 10, 10, 20, 5));
    EXPECT_EQ(GetPixel(m.dc, 10, 10), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(GetPixel(m.dc, 29, 14), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(GetPixel(m.dc, 30, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 9, 10), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(m.dc, 10, 15), RGB(255, 255, 255));
}
