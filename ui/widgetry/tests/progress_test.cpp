// The progress bar's fills and texts on pixels, its percentage arithmetic, and the
// progress dialog's template and placement.
#include "widgetry_fixture.h"

#include "widgetry/progress.h"

namespace {

using widgetrytest::clientPixel;

class ProgressFrame : public CFrameWnd {
public:
    void PostNcDestroy() override {}
};

struct ProgressTest : widgetrytest::WidgetryTest {
    ProgressFrame frame;
    CProgressBar bar;
    void SetUp() override
    {
        WidgetryTest::SetUp();
        ASSERT_TRUE(frame.Create(NULL, "Progression", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 200)));
        ASSERT_TRUE(bar.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 200, 20), &frame, 99));
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        frame.DestroyWindow();
        WidgetryTest::TearDown();
    }
    COLORREF at(int x, int y)
    {
        win32PumpMessages();
        bar.UpdateWindow();
        return clientPixel(bar.m_hWnd, x, y);
    }
    // Columns of the bar's middle row holding `colour`.
    int columns(COLORREF colour, int from, int to, int y)
    {
        int n = 0;
        for (int x = from; x < to; ++x) n += at(x, y) == colour;
        return n;
    }
};

TEST_F(ProgressTest, FillsFollowThePositionWithoutText)
{
    const COLORREF blue = CProgressBar::clrBlue, white = CProgressBar::clrWhite;
    EXPECT_EQ(bar.SetRange(1000, blue, white), TRUE);
    struct Case { WORD pos; int end; };
    const Case cases[] = {{0, 0}, {999, 199}, {500, 100}, {1, 0}, {1000, 200}, {60000, 200}};
    for (const Case& c : cases) {
        bar.SetPos(c.pos);
        EXPECT_LE(bar.m_nPos, 1000);
        if (c.end > 0) {
            EXPECT_EQ(at(c.end - 1, 2), blue) << c.pos;
        }
        if (c.end < 200) {
            EXPECT_EQ(at(c.end, 2), white) << c.pos;
        }
    }
    EXPECT_EQ(bar.m_nPos, 1000);
    EXPECT_EQ(CProgressBar::clrRed, RGB(255, 0, 0));
    EXPECT_EQ(CProgressBar::clrPurple, RGB(0x40, 0, 0x80));
}

TEST_F(ProgressTest, PercentageTextIsInvertedOnEachSide)
{
    bar.SetRange(100, RGB(0, 0, 200), RGB(230, 230, 230));
    bar.m_strFormat = "%d %%";
    bar.SetPos(37);
    // Text pixels in the rest are drawn in the bar colour, those over the fill in the
    // background colour: both kinds appear when the end passes through the text.
    CClientDC dc(&bar);
    CSize text = dc.GetTextExtent("37 %");
    int x = (200 - text.cx) / 2 + 1;
    bar.SetPos(WORD((x + text.cx / 2) * 100 / 200));
    int end = 200 * bar.m_nPos / 100;
    int inFill = 0, inRest = 0;
    for (int y = 1; y < 19; ++y) {
        inFill += columns(RGB(230, 230, 230), 0, end, y);
        inRest += columns(RGB(0, 0, 200), end, 200, y);
    }
    EXPECT_GT(inFill, 0);
    EXPECT_GT(inRest, 0);
    // Outside the text the parts keep their colours.
    EXPECT_EQ(at(1, 1), RGB(0, 0, 200));
    EXPECT_EQ(at(198, 1), RGB(230, 230, 230));
}

TEST_F(ProgressTest, PercentageUsesThirtyTwoBitProductsAndARangeOfZeroIsOne)
{
    bar.SetRange(1000, RGB(0, 0, 200), RGB(230, 230, 230));
    bar.m_strFormat = "%d";
    bar.SetPos(999);
    // 999 x 100 / 1000 = 99: the text "99" is drawn; "9" twice leaves the same pixels
    // whichever way, so compare against a bar that shows 99 by construction.
    CProgressBar other;
    ASSERT_TRUE(other.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 30, 200, 50), &frame, 98));
    other.SetRange(100, RGB(0, 0, 200), RGB(230, 230, 230));
    other.m_strFormat = "%d";
    other.SetPos(99);
    win32PumpMessages();
    bar.UpdateWindow();
    other.UpdateWindow();
    for (int x = 90; x < 110; ++x)
        for (int y = 2; y < 18; ++y) ASSERT_EQ(clientPixel(bar.m_hWnd, x, y), clientPixel(other.m_hWnd, x, y)) << x << "," << y;
    bar.SetRange(0, RGB(0, 0, 200), RGB(230, 230, 230));
    EXPECT_EQ(bar.m_nRange, 1);
    bar.SetPos(5);
    EXPECT_EQ(bar.m_nPos, 1);
    EXPECT_EQ(at(199, 2), RGB(0, 0, 200));
    other.DestroyWindow();
}

// A caller's text is shown as text: only one integer conversion takes the percentage, so a
// "%s" or a stray "%" never makes the bar read an argument that is not there.
TEST_F(ProgressTest, TheFormatTakesOnlyThePercentageEverythingElseIsText)
{
    CProgressBar shown;
    ASSERT_TRUE(shown.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 30, 200, 50), &frame, 98));
    struct Case { const char *format, *same; };
    const Case cases[] = {
        {"50% %s", "50%% %%s"},          // a caller's text with percent signs
        {"%d%% of %s", "37%% of %%s"},     // the number, then text that looks like a format
        {"%03d, %d", "037, %%d"},          // a second number has no argument: it is text
        {"%5.4ld|", " 0037|"},
    };
    for (const Case& c : cases) {
        for (CProgressBar* b : {&bar, &shown}) {
            b->SetRange(100, RGB(0, 0, 200), RGB(230, 230, 230));
            b->SetPos(0);
        }
        bar.m_strFormat = c.format;
        shown.m_strFormat = c.same;
        bar.SetPos(37);
        shown.SetPos(37);
        win32PumpMessages();
        bar.UpdateWindow();
        shown.UpdateWindow();
        int differences = 0;
        for (int x = 0; x < 200; ++x)
            for (int y = 2; y < 18; ++y) differences += clientPixel(bar.m_hWnd, x, y) != clientPixel(shown.m_hWnd, x, y);
        EXPECT_EQ(differences, 0) << c.format;
    }
    shown.DestroyWindow();
}

TEST_F(ProgressTest, DialogIsCentredOverItsOwnerAndShowsMessageAndBar)
{
    frame.MoveWindow(100, 50, 600, 400);
    CProgressDlg dialog(&frame);
    ASSERT_NE(dialog.m_hWnd, (HWND)NULL);
    EXPECT_TRUE(dialog.IsWindowVisible());
    CRect owner, placed;
    frame.GetWindowRect(&owner);
    dialog.GetWindowRect(&placed);
    EXPECT_NEAR(placed.CenterPoint().x, owner.CenterPoint().x, 1);
    EXPECT_NEAR(placed.CenterPoint().y, owner.CenterPoint().y, 1);
    dialog.SetMessage("Lecture du fichier");
    CString text;
    dialog.GetDlgItem(97)->GetWindowText(text);
    EXPECT_EQ(text, "Lecture du fichier");
    dialog.SetPos(100, "%d");
    EXPECT_EQ(dialog.m_bar.m_nPos, 100);
    EXPECT_EQ(dialog.m_bar.m_crBack, RGB(192, 192, 192));
    // The bar fills its control, one dialog unit inside the black frame 98.
    CRect frameRect, barRect;
    dialog.GetDlgItem(98)->GetWindowRect(&frameRect);
    dialog.m_bar.GetWindowRect(&barRect);
    EXPECT_GT(barRect.left, frameRect.left);
    EXPECT_LT(barRect.right, frameRect.right);
    EXPECT_EQ(clientPixel(dialog.m_bar.m_hWnd, 3, 3), RGB(0, 0, 255));
}

} // namespace
