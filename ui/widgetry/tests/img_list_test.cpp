// The image list: creation on the first add, growth, masks from a colour, transparent and
// opaque drawing, ids.
#include "widgetry_fixture.h"

#include "widgetry/img_list.h"

namespace {

// A screen-compatible bitmap of w x h pixels painted by `paint(x, y)`.
template <class Paint>
void makeBitmap(CBitmap& b, int w, int h, Paint paint)
{
    HDC screen = ::GetDC(NULL);
    b.Attach(::CreateCompatibleBitmap(screen, w, h));
    HDC dc = ::CreateCompatibleDC(screen);
    ::ReleaseDC(NULL, screen);
    HGDIOBJ old = ::SelectObject(dc, b.GetSafeHandle());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ::SetPixel(dc, x, y, paint(x, y));
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
}

// A memory target of w x h filled with one colour.
struct Target {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
    Target(int w, int h, COLORREF fill)
    {
        HDC screen = ::GetDC(NULL);
        dc = ::CreateCompatibleDC(screen);
        bitmap = ::CreateCompatibleBitmap(screen, w, h);
        ::ReleaseDC(NULL, screen);
        old = ::SelectObject(dc, bitmap);
        HBRUSH b = ::CreateSolidBrush(fill);
        RECT r = {0, 0, w, h};
        ::FillRect(dc, &r, b);
        ::DeleteObject(b);
    }
    ~Target()
    {
        ::SelectObject(dc, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(dc);
    }
    COLORREF at(int x, int y) const { return ::GetPixel(dc, x, y); }
};

using ImgListTest = widgetrytest::WidgetryTest;

TEST_F(ImgListTest, FirstAddCreatesAMaskedListOfTheBitmapsSizeAndGrowsByTwo)
{
    CImgList list;
    EXPECT_FALSE(list.IsCreated());
    for (int i = 0; i < 5; ++i) {
        CBitmap b;
        makeBitmap(b, 6, 4, [&](int, int) { return RGB(10 * i, 0, 0); });
        EXPECT_EQ(list.Add(100 + i, &b, RGB(255, 255, 255)), i);
        if (i == 0) {
            EXPECT_TRUE(list.IsMasked());
            EXPECT_EQ(list.GetImageSize(), CSize(6, 4));
            EXPECT_EQ(list.m_nCapacity, 2);
        }
    }
    EXPECT_EQ(list.m_nCapacity, 6); // 2, then two growths of 2
    // Every image survived the growths in its own column.
    Target t(6, 4, RGB(0, 0, 255));
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(list.Draw(i, t.dc, 0, 0, 0));
        EXPECT_EQ(t.at(5, 3), RGB(10 * i, 0, 0));
        EXPECT_EQ(list.GetIdOfIndex(i), 100 + i);
        EXPECT_EQ(list.GetIndexOfId(100 + i), i);
    }
    EXPECT_FALSE(list.Draw(5, t.dc, 0, 0, 0));
    EXPECT_FALSE(list.Draw(-1, t.dc, 0, 0, 0));
    EXPECT_EQ(list.GetIdOfIndex(-1), -1);
    EXPECT_EQ(list.GetIdOfIndex(5), -1);
}

TEST_F(ImgListTest, CreateRefusesBadSizesAndASecondCreate)
{
    CImgList list;
    EXPECT_FALSE(list.Create(0, 4, TRUE, 2, 2));
    EXPECT_FALSE(list.Create(4, 0, TRUE, 2, 2));
    EXPECT_FALSE(list.Create(4, 4, TRUE, -1, 2));
    EXPECT_FALSE(list.Create(4, 4, TRUE, 2, -1));
    EXPECT_TRUE(list.Create(4, 4, FALSE, 0, 0));
    EXPECT_EQ(list.m_nGrow, 1);
    EXPECT_FALSE(list.Create(4, 4, FALSE, 2, 2));
    list.DeleteImageList();
    EXPECT_FALSE(list.IsCreated());
    EXPECT_TRUE(list.Create(8, 8, TRUE, 1, 1));
}

TEST_F(ImgListTest, MaskColourMakesExactlyItsPixelsTransparent)
{
    // Columns: white, near white, dark mask colour, red.
    const COLORREF columns[] = {RGB(255, 255, 255), RGB(254, 255, 255), RGB(0, 0, 128), RGB(200, 0, 0)};
    struct Case { COLORREF mask; bool clear[4]; };
    const Case cases[] = {
        {RGB(255, 255, 255), {true, false, false, false}},
        {RGB(0, 0, 128), {false, false, true, false}},
    };
    for (const Case& c : cases) {
        CImgList list;
        CBitmap b;
        makeBitmap(b, 4, 3, [&](int x, int) { return columns[x]; });
        ASSERT_EQ(list.Add(7, &b, c.mask), 0);
        Target t(10, 5, RGB(0, 0xC0, 0x40));
        EXPECT_TRUE(list.Draw(0, t.dc, 3, 1, 1));
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(t.at(3 + x, 2), c.clear[x] ? RGB(0, 0xC0, 0x40) : columns[x]) << x;
        EXPECT_EQ(t.at(2, 2), RGB(0, 0xC0, 0x40));
        EXPECT_EQ(t.at(7, 2), RGB(0, 0xC0, 0x40));
        // Opaque drawing shows the transparent pixels black (they were blackened for OR).
        Target o(4, 3, RGB(9, 9, 9));
        EXPECT_TRUE(list.Draw(0, o.dc, 0, 0, 0));
        for (int x = 0; x < 4; ++x) EXPECT_EQ(o.at(x, 0), c.clear[x] ? RGB(0, 0, 0) : columns[x]);
    }
}

TEST_F(ImgListTest, UnmaskedListsDrawOpaquelyAndLargerBitmapsGiveTheirTopLeft)
{
    CImgList list;
    ASSERT_TRUE(list.Create(2, 2, FALSE, 1, 1));
    CBitmap big;
    makeBitmap(big, 5, 5, [](int x, int y) { return x < 2 && y < 2 ? RGB(255, 255, 255) : RGB(1, 2, 3); });
    EXPECT_EQ(list.Add(3, &big, RGB(255, 255, 255)), 0);
    Target t(4, 4, RGB(0, 0, 255));
    EXPECT_TRUE(list.Draw(0, t.dc, 1, 1, 1)); // bit 0 set, but nothing is transparent here
    EXPECT_EQ(t.at(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(t.at(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(t.at(3, 3), RGB(0, 0, 255));
}

TEST_F(ImgListTest, IdsAreUniqueAndExplicitMasksAreUsed)
{
    CImgList list;
    CBitmap a, b, mask;
    makeBitmap(a, 2, 1, [](int, int) { return RGB(50, 60, 70); });
    makeBitmap(b, 2, 1, [](int, int) { return RGB(80, 90, 100); });
    EXPECT_EQ(list.AddWithMask(99, &a, NULL), 0);
    EXPECT_EQ(list.AddWithMask(99, &b, NULL), -1);
    EXPECT_EQ(list.GetIdOfIndex(0), 99);
    EXPECT_EQ(list.GetImageCount(), 1);
    CImgList masked;
    mask.Attach(::CreateBitmap(2, 1, 1, 1, NULL));
    {
        HDC dc = ::CreateCompatibleDC(NULL);
        HGDIOBJ old = ::SelectObject(dc, mask.GetSafeHandle());
        ::SetPixel(dc, 0, 0, RGB(0, 0, 0));
        ::SetPixel(dc, 1, 0, RGB(255, 255, 255));
        ::SelectObject(dc, old);
        ::DeleteDC(dc);
    }
    EXPECT_EQ(masked.AddWithMask(-1, &b, &mask), 0);
    EXPECT_EQ(masked.GetIdOfIndex(0), 0xFFFF);
    Target t(2, 1, RGB(255, 0, 255));
    masked.Draw(0, t.dc, 0, 0, 1);
    EXPECT_EQ(t.at(0, 0), RGB(80, 90, 100));
    EXPECT_EQ(t.at(1, 0), RGB(255, 0, 255));
}

} // namespace
