// The tab strip: tab places, page rectangles and hit tests in every orientation, labels
// and mnemonics, and both painters on pixels.
#include "widgetry_fixture.h"

#include <cstring>

#include "widgetry/tab_strip.h"

namespace {

using widgetrytest::clientPixel;

// A strip of pages of the given lengths, no windows.
void addPages(CTabStrip& strip, std::initializer_list<int> lengths)
{
    for (int e : lengths) {
        CTabPage* page = new CTabPage;
        page->m_nLength = e;
        strip.Add(page);
    }
}

TEST(TabStrip, TabsAndPageRectanglesPerOrientation)
{
    // W = 300, H = 200, margin 7, thickness 19; tabs of 60 and 80.
    struct Case { int orientation; CRect first, second, page; };
    const Case cases[] = {
        {0, CRect(7, 7, 67, 26), CRect(67, 7, 147, 26), CRect(12, 31, 288, 188)},
        {1, CRect(7, 7, 26, 67), CRect(7, 67, 26, 147), CRect(31, 12, 288, 188)},
        {2, CRect(7, 133, 26, 193), CRect(7, 53, 26, 133), CRect(31, 12, 288, 188)},
        {3, CRect(274, 7, 293, 67), CRect(274, 67, 293, 147), CRect(12, 12, 269, 188)},
        {4, CRect(274, 133, 293, 193), CRect(274, 53, 293, 133), CRect(12, 12, 269, 188)},
    };
    for (const Case& c : cases) {
        CTabStrip strip;
        addPages(strip, {60, 80});
        strip.m_nOrientation = c.orientation;
        EXPECT_EQ(strip.TabRect(0, 300, 200), c.first) << c.orientation;
        EXPECT_EQ(strip.TabRect(1, 300, 200), c.second) << c.orientation;
        EXPECT_EQ(strip.PageRect(300, 200), c.page) << c.orientation;
        // Hit tests on the same rectangles: corners in, the far edges out.
        EXPECT_EQ(strip.HitTest(c.first.TopLeft(), 300, 200), 0);
        EXPECT_EQ(strip.HitTest(CPoint(c.second.right - 1, c.second.bottom - 1), 300, 200), 1);
        EXPECT_EQ(strip.HitTest(c.page.CenterPoint(), 300, 200), -1);
        strip.Page(1)->m_bEnabled = FALSE;
        EXPECT_EQ(strip.HitTest(c.second.CenterPoint(), 300, 200), -1);
    }
}

TEST(TabStrip, SideStripsIgnoreClicksInTheTopBand)
{
    CTabStrip strip;
    addPages(strip, {60, 80});
    strip.m_nOrientation = 3;
    EXPECT_EQ(strip.HitTest(CPoint(30, 10), 300, 200), -1); // where a top tab would be
}

TEST(TabStrip, LabelsAndMnemonics)
{
    struct Case { const char* label; int orientation; const char* stored; char mnemonic; };
    const Case cases[] = {
        {"&Page", 0, "&Page", 'P'}, {"&Page", 1, "Page", 'P'}, {"a&b", 4, "ab", 'B'},
        {"fin&", 2, "fin&", 0},     {"sans", 0, "sans", 0},    {"&&x", 3, "&x", '&'},
    };
    for (const Case& c : cases) {
        CTabPage page;
        page.SetLabel(c.label, c.orientation);
        EXPECT_STREQ(page.m_pszLabel, c.stored) << c.label;
        EXPECT_EQ(page.m_chMnemonic, c.mnemonic) << c.label;
    }
    // A new label without a mark clears the mnemonic.
    CTabPage page;
    page.SetLabel("&Un", 0);
    page.SetLabel("Deux", 0);
    EXPECT_EQ(page.m_chMnemonic, 0);
}

TEST(TabStrip, MnemonicsFindTheFirstEnabledPage)
{
    CTabStrip strip;
    addPages(strip, {10, 10, 10});
    strip.Page(0)->SetLabel("&Date", 0);
    strip.Page(1)->SetLabel("&Dessin", 0);
    strip.Page(2)->SetLabel("&Zone", 0);
    EXPECT_EQ(strip.FindMnemonic('d'), 0);
    strip.Page(0)->m_bEnabled = FALSE;
    EXPECT_EQ(strip.FindMnemonic('D'), 1);
    EXPECT_EQ(strip.FindMnemonic('q'), -1);
    EXPECT_EQ(widgetry::tabs::SysCommandPage(strip, SC_KEYMENU, 'z'), 2);
    EXPECT_EQ(widgetry::tabs::SysCommandPage(strip, SC_KEYMENU | 3, 'z'), 2);
    EXPECT_EQ(widgetry::tabs::SysCommandPage(strip, SC_CLOSE, 'z'), -1);
    EXPECT_EQ(widgetry::tabs::SysCommandPage(strip, SC_KEYMENU, 0x1005A), -1);
}

TEST(TabStrip, OrientationRoundTripPutsTheMarksBack)
{
    CTabStrip strip;
    addPages(strip, {10, 10});
    strip.Page(0)->SetLabel("Mod&ele", 0);
    strip.Page(1)->SetLabel("Aucun", 0);
    EXPECT_TRUE(widgetry::tabs::SetOrientation(strip, 1));
    EXPECT_STREQ(strip.Page(0)->m_pszLabel, "Modele");
    EXPECT_FALSE(widgetry::tabs::SetOrientation(strip, 1));
    EXPECT_TRUE(widgetry::tabs::SetOrientation(strip, 9)); // outside 1 to 4: the top
    EXPECT_EQ(strip.m_nOrientation, 0);
    // The mark goes before the first character, other than the last, matching the mnemonic.
    EXPECT_STREQ(strip.Page(0)->m_pszLabel, "Mod&ele");
    EXPECT_STREQ(strip.Page(1)->m_pszLabel, "Aucun");
}

// Pixels of both painters in a plain window.
class TabCanvas : public CFrameWnd {
public:
    CTabStrip* strip = NULL;
    BOOL threeD = TRUE;
    void PostNcDestroy() override {}

protected:
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        widgetry::tabs::EraseBackground(&dc);
        if (strip) widgetry::tabs::PaintStrip(*this, &dc, *strip, threeD);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabCanvas, CFrameWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

struct TabPaint : widgetrytest::WidgetryTest {
    TabCanvas canvas;
    CTabStrip strip;
    int W = 0, H = 0;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(canvas.Create(NULL, "Onglets", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200)));
        CRect client;
        canvas.GetClientRect(&client);
        W = client.Width();
        H = client.Height();
        for (const char* label : {"Un", "Deux", "Trois"}) {
            CTabPage* page = new CTabPage;
            page->m_nLength = 50;
            page->m_pWnd = &canvas;
            page->SetLabel(label, 0);
            strip.Add(page);
        }
        canvas.strip = &strip;
    }
    void TearDown() override
    {
        widgetry::tabs::DeleteFonts(strip);
        canvas.DestroyWindow();
        WidgetryTest::TearDown();
    }
    COLORREF at(int x, int y)
    {
        canvas.Invalidate();
        win32PumpMessages();
        canvas.UpdateWindow();
        return clientPixel(canvas.m_hWnd, x, y);
    }
    const COLORREF frame = ::GetSysColor(COLOR_WINDOWFRAME), shadow = ::GetSysColor(COLOR_BTNSHADOW),
                   light = ::GetSysColor(COLOR_BTNHIGHLIGHT), face = ::GetSysColor(COLOR_BTNFACE);
};

TEST_F(TabPaint, ThreeDTopOutlines)
{
    const int m = 7, t = 19, R = W - m, B = H - m;
    // No selection: the page frame has no top edge.
    EXPECT_EQ(at(m, B - 1), frame);        // left edge
    EXPECT_EQ(at(R - 1, B), frame);        // bottom edge
    EXPECT_EQ(at(m + 1, B - 1), light);
    EXPECT_EQ(at(R - 1, B - 3), shadow);
    EXPECT_EQ(at(150, m + t), face);       // under the tabs, right of them: nothing
    // A tab that is not selected: cut corners.
    EXPECT_EQ(at(m, m + 4), frame);
    EXPECT_EQ(at(m + 2, m + 2), frame);    // on the diagonal from (m, m+4) to (m+4, m)
    EXPECT_EQ(at(m, m + 1), face);         // the corner cut off
    EXPECT_EQ(at(m + 20, m), frame);
    EXPECT_EQ(at(m + 20, m + 1), light);
    // Selecting the second tab draws the top edge of the frame either side of it.
    strip.m_nSelected = 1;
    EXPECT_EQ(at(m + 10, m + t), frame);
    EXPECT_EQ(at(m + 50 + 20, m + t), face); // open under the selected tab
    EXPECT_EQ(at(200, m + t), frame);
    EXPECT_EQ(at(200, m + t + 1), light);
}

TEST_F(TabPaint, FlatTopOutlines)
{
    canvas.threeD = FALSE;
    const int m = 7, t = 19, R = W - m, B = H - m;
    EXPECT_EQ(at(R - 1, B), frame);
    EXPECT_EQ(at(R - 1, B - 1), shadow);
    EXPECT_EQ(at(150, m + t - 1), face); // no selection: no top edge
    EXPECT_EQ(at(m + 3, m + 5), light);  // first tab's left side at x + 3
    EXPECT_EQ(at(m + 48, m + 5), shadow);
    EXPECT_EQ(at(m + 49, m + 5), frame);
    strip.m_nSelected = 1;
    EXPECT_EQ(at(m + 50 + 10, m - 1), light); // the selected tab stands 2 pixels higher
    EXPECT_EQ(at(200, m + t - 1), light);
    EXPECT_EQ(at(m + 20, m + t - 1), light);
    EXPECT_EQ(at(m + 49, m + 5), face);       // the tab before the selected one has no right side
}

// A pixel of text ink (smoothed glyph edges included).
bool dark(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 300; }

TEST_F(TabPaint, SideOutlinesAndRotatedLabels)
{
    widgetry::tabs::SetOrientation(strip, 1);
    widgetry::tabs::CreateFonts(canvas, strip);
    const int m = 7, t = 19;
    // Left tabs from y = 7 downwards, each as long as its label needs at least.
    CRect first = strip.TabRect(0, W, H);
    EXPECT_EQ(at(m, first.top + 10), frame);
    EXPECT_EQ(at(m + 4, first.top), frame);
    EXPECT_EQ(at(m + 10, first.bottom), frame);
    EXPECT_EQ(at(m + 1, first.top + 10), light);
    // The rotated label's ink lies inside the tab, not across the page frame.
    int ink = 0;
    for (int y = first.top + 2; y < first.bottom - 2; ++y)
        for (int x = m + 2; x < m + t - 1; ++x) ink += dark(at(x, y));
    EXPECT_GT(ink, 5);
    // Right side, mirrored.
    widgetry::tabs::SetOrientation(strip, 3);
    widgetry::tabs::CreateFonts(canvas, strip);
    first = strip.TabRect(0, W, H);
    EXPECT_EQ(at(W - m, first.top + 10), frame);
    EXPECT_EQ(at(W - m - t + 2, first.top), frame);
    ink = 0;
    for (int y = first.top + 2; y < first.bottom - 2; ++y)
        for (int x = W - m - t + 1; x < W - m - 1; ++x) ink += dark(at(x, y));
    EXPECT_GT(ink, 5);
}

TEST_F(TabPaint, FontsAreArialEightPointsRotatedForTheSides)
{
    struct Case { int orientation; LONG escapement; BYTE pitch; };
    for (const Case& c : {Case{0, 0, 0x20}, Case{2, 900, 0x24}, Case{4, -900, 0x24}}) {
        widgetry::tabs::SetOrientation(strip, c.orientation);
        widgetry::tabs::CreateFonts(canvas, strip);
        LOGFONT normal = {}, bold = {};
        strip.m_pNormalFont->GetLogFont(&normal);
        strip.m_pBoldFont->GetLogFont(&bold);
        EXPECT_STREQ(normal.lfFaceName, "Arial");
        EXPECT_EQ(normal.lfEscapement, c.escapement);
        EXPECT_EQ(normal.lfPitchAndFamily, c.pitch);
        EXPECT_EQ(normal.lfWeight, 400);
        EXPECT_EQ(bold.lfWeight, 700);
        EXPECT_EQ(normal.lfClipPrecision, 0x12);
        CClientDC dc(&canvas);
        EXPECT_EQ(normal.lfHeight, -::MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72));
    }
    // Measuring grows tabs to their bold label plus 8, never shrinks them.
    CClientDC dc(&canvas);
    CFont* old = dc.SelectObject(strip.m_pBoldFont);
    int trois = dc.GetTextExtent("Trois").cx;
    dc.SelectObject(old);
    EXPECT_EQ(strip.Page(2)->m_nLength, std::max(50, trois + 8));
    strip.Page(2)->m_nLength = 500;
    strip.MeasureTabs();
    EXPECT_EQ(strip.Page(2)->m_nLength, 500);
}

} // namespace
