// CDC's region fill, visibility tests, tabbed and grey text and escapes: the wrappers
// reach the DC, and the virtual ones can be overridden by a derived DC.
#include "window_fixture.h"

using mfctest::WindowTest;

namespace {
// A DC that counts what reaches its virtual text and clipping members.
class CountingDC : public CDC {
public:
    BOOL PtVisible(int x, int y) const override { ++calls; return CDC::PtVisible(x, y); }
    BOOL RectVisible(LPCRECT r) const override { ++calls; return CDC::RectVisible(r); }
    CSize TabbedTextOut(int x, int y, LPCTSTR s, int n, int nt, LPINT t, int o) override
    {
        ++calls;
        return CDC::TabbedTextOut(x, y, s, n, nt, t, o);
    }
    BOOL GrayString(CBrush* b, BOOL(CALLBACK* f)(HDC, LPARAM, int), LPARAM d, int n, int x, int y, int w,
                    int h) override
    {
        ++calls;
        return CDC::GrayString(b, f, d, n, x, y, w, h);
    }
    int Escape(int e, int n, LPCSTR in, LPVOID out) override { ++calls; return CDC::Escape(e, n, in, out); }
    mutable int calls = 0;
};
} // namespace

TEST_F(WindowTest, DcRegionAndTextExtrasReachTheDcThroughVirtualMembers)
{
    CountingDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    CClientDC screen(NULL);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 60, 30));
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 60, 30, RGB(255, 255, 255));

    CRgn rgn;
    rgn.CreateRectRgn(5, 5, 15, 10);
    CBrush blue(RGB(0, 0, 255));
    EXPECT_TRUE(dc.FillRgn(&rgn, &blue));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(15, 5), RGB(255, 255, 255));

    CDC& base = dc;
    dc.IntersectClipRect(0, 0, 20, 20);
    EXPECT_TRUE(base.PtVisible(CPoint(19, 19)));
    EXPECT_FALSE(base.PtVisible(20, 5));
    CRect outside(25, 0, 40, 10);
    EXPECT_FALSE(base.RectVisible(&outside));
    INT stop = 40;
    EXPECT_GE(base.TabbedTextOut(0, 0, "\tx", 1, &stop, 0).cx, 40);
    EXPECT_TRUE(base.GrayString(NULL, NULL, reinterpret_cast<LPARAM>("x"), 1, 0, 0, 0, 0));
    EXPECT_EQ(base.Escape(1, 0, NULL, NULL), 0);
    EXPECT_EQ(dc.calls, 6);
    dc.SelectObject(old);
}

TEST(EditCommandIds, StandardValues)
{
    EXPECT_EQ(ID_EDIT_CLEAR, 0xE120);
    EXPECT_EQ(ID_EDIT_COPY, 0xE122);
    EXPECT_EQ(ID_EDIT_CUT, 0xE123);
    EXPECT_EQ(ID_EDIT_PASTE, 0xE125);
    EXPECT_EQ(ID_EDIT_UNDO, 0xE12B);
}
