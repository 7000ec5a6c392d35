// Region fills, visibility tests, DrawText's end ellipsis written back, tabbed text and
// driver escapes.
#include "canvas.h"

#include <cstring>

namespace {
HFONT arial(int height) {
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS,
                      NONANTIALIASED_QUALITY, VARIABLE_PITCH | FF_SWISS, "Arial");
}
} // namespace

TEST(RegionPaint, FillRgnPaintsExactlyTheRegionUnderAnyMapping) {
    Canvas c(40, 40);
    HRGN a = CreateRectRgn(2, 2, 10, 10), b = CreateRectRgn(20, 5, 30, 8), both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(both, a, b, RGN_OR);
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    // The region is in device units: a moved window origin does not move it.
    SetWindowOrgEx(c.dc(), -7, -3, nullptr);
    EXPECT_TRUE(FillRgn(c.dc(), both, red));
    SetWindowOrgEx(c.dc(), 0, 0, nullptr);
    EXPECT_EQ(c.at(2, 2), RGB(200, 0, 0));
    EXPECT_EQ(c.at(9, 9), RGB(200, 0, 0));
    EXPECT_EQ(c.at(10, 10), white);
    EXPECT_EQ(c.at(29, 7), RGB(200, 0, 0));
    EXPECT_EQ(c.at(15, 6), white) << "between the two parts";
    EXPECT_EQ(c.at(1, 1), white);
    EXPECT_FALSE(FillRgn(c.dc(), nullptr, red));
    EXPECT_FALSE(FillRgn(c.dc(), both, nullptr));
    DeleteObject(red);
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(both);
}

TEST(RegionPaint, VisibilityFollowsTheClipRegionAndTheSurface) {
    Canvas c(50, 50);
    struct Case { RECT r; BOOL visible; };
    EXPECT_TRUE(PtVisible(c.dc(), 0, 0));
    EXPECT_FALSE(PtVisible(c.dc(), 50, 10)) << "past the surface";
    EXPECT_FALSE(PtVisible(c.dc(), -1, 10));
    IntersectClipRect(c.dc(), 10, 10, 20, 20);
    EXPECT_TRUE(PtVisible(c.dc(), 10, 10));
    EXPECT_TRUE(PtVisible(c.dc(), 19, 19));
    EXPECT_FALSE(PtVisible(c.dc(), 20, 19));
    const Case cases[] = {{{0, 0, 10, 10}, FALSE},     {{0, 0, 11, 11}, TRUE},  {{19, 19, 40, 40}, TRUE},
                          {{20, 0, 40, 40}, FALSE},    {{12, 12, 13, 13}, TRUE}, {{15, 15, 15, 18}, FALSE},
                          {{-1000, -1000, 1000, 1000}, TRUE}, {{30, 30, 10, 10}, TRUE}};
    for (const Case& k : cases)
        EXPECT_EQ(RectVisible(c.dc(), &k.r), k.visible) << k.r.left << "," << k.r.top << "," << k.r.right;
    EXPECT_FALSE(RectVisible(c.dc(), nullptr));
    // Logical coordinates: with the origin moved the same device box is elsewhere.
    SetViewportOrgEx(c.dc(), 10, 10, nullptr);
    EXPECT_TRUE(PtVisible(c.dc(), 0, 0));
    EXPECT_FALSE(PtVisible(c.dc(), 10, 10));
}

TEST(DrawTextEllipsis, ShortenedTextIsWrittenBackOnlyWhenAsked) {
    Canvas c(200, 40);
    HGDIOBJ old = SelectObject(c.dc(), arial(-12));
    SIZE full;
    GetTextExtentPoint32(c.dc(), "Une longue chaine", 17, &full);
    char buffer[32] = "Une longue chaine";
    RECT r{0, 0, full.cx / 2, 20};
    // Without DT_MODIFYSTRING the caller's text stays as it was.
    DrawText(c.dc(), buffer, -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_STREQ(buffer, "Une longue chaine");
    // With DT_CALCRECT the rectangle takes the shortened text's width, within the box.
    DrawText(c.dc(), buffer, -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING | DT_CALCRECT);
    size_t n = std::strlen(buffer);
    ASSERT_GE(n, 3u);
    EXPECT_STREQ(buffer + n - 3, "...");
    EXPECT_EQ(std::strncmp(buffer, "Une longue chaine", n - 3), 0);
    SIZE shortened;
    GetTextExtentPoint32(c.dc(), buffer, int(n), &shortened);
    EXPECT_EQ(r.right, shortened.cx);
    EXPECT_LE(r.right, full.cx / 2);
    // A text that fits is left alone.
    char fits[16] = "ab";
    RECT wide{0, 0, 150, 20};
    DrawText(c.dc(), fits, -1, &wide, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(fits, "ab");
    // Nothing fits beside the dots: the dots alone, within the length plus three.
    char tiny[8] = "abcd";
    RECT none{0, 0, 1, 20};
    DrawText(c.dc(), tiny, 4, &none, DT_SINGLELINE | DT_END_ELLIPSIS | DT_MODIFYSTRING);
    EXPECT_STREQ(tiny, "...");
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(TabbedText, TabsJumpToStopsAndTheExtentCountsThem) {
    Canvas c(300, 30);
    HGDIOBJ old = SelectObject(c.dc(), arial(-12));
    SIZE a;
    GetTextExtentPoint32(c.dc(), "a", 1, &a);
    INT stops[] = {50, 120};
    LONG e = TabbedTextOut(c.dc(), 0, 0, "a\tb\tc", 5, 2, stops, 0);
    SIZE c2;
    GetTextExtentPoint32(c.dc(), "c", 1, &c2);
    EXPECT_EQ(LOWORD(e), 120 + c2.cx);
    TEXTMETRIC tm;
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(HIWORD(e), tm.tmHeight);
    // One stop: every that many pixels; none: every eight average widths.
    EXPECT_EQ(LOWORD(TabbedTextOut(c.dc(), 0, 0, "\t\t", 2, 1, stops, 0)), 100);
    EXPECT_EQ(LOWORD(TabbedTextOut(c.dc(), 0, 0, "\t", 1, 0, nullptr, 0)), 8 * tm.tmAveCharWidth);
    // Stops count from the origin, not from x.
    EXPECT_EQ(LOWORD(TabbedTextOut(c.dc(), 30, 0, "\t", 1, 1, stops, 10)), 50 - 20);
    // Text lands where the stop says.
    c.clear(white);
    TabbedTextOut(c.dc(), 0, 0, "\tW", 2, 1, stops, 0);
    bool inkLeft = false, inkRight = false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x) {
            if (c.at(x, y) == white) continue;
            (x < 50 ? inkLeft : inkRight) = true;
        }
    EXPECT_FALSE(inkLeft);
    EXPECT_TRUE(inkRight);
    EXPECT_EQ(TabbedTextOut(c.dc(), 0, 0, nullptr, 3, 0, nullptr, 0), 0);
    DeleteObject(SelectObject(c.dc(), old));
}

TEST(Escapes, OnlyTheQueriesAreSupported) {
    Canvas c(10, 10);
    struct Case { int escape; int supported; };
    const Case cases[] = {{QUERYESCSUPPORT, 1}, {GETPHYSPAGESIZE, 1}, {GETPRINTINGOFFSET, 1}, {1 /* NEWFRAME */, 0},
                          {9999, 0}};
    for (const Case& k : cases) {
        int asked = k.escape;
        EXPECT_EQ(Escape(c.dc(), QUERYESCSUPPORT, sizeof asked, reinterpret_cast<LPCSTR>(&asked), nullptr), k.supported);
    }
    EXPECT_EQ(Escape(c.dc(), QUERYESCSUPPORT, 2, "x", nullptr), 0) << "an input too short";
    EXPECT_EQ(Escape(c.dc(), 1, 0, nullptr, nullptr), 0);
    POINT p{-1, -1};
    EXPECT_EQ(Escape(c.dc(), GETPRINTINGOFFSET, 0, nullptr, &p), 1);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(Escape(nullptr, QUERYESCSUPPORT, 0, nullptr, nullptr), -1);
}
