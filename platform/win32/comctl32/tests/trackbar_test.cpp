#include "comctl_fixture.h"

using namespace testwin;

class TrackbarTest : public CommonControlTest {
protected:
    HWND bar(DWORD style = TBS_AUTOTICKS, RECT r = {10, 10, 230, 40}) { return common(TRACKBAR_CLASS, style, r); }
    void mouse(void (*action)(Win32MouseButton, int, int), HWND c, int x, int y) {
        POINT p = screenPoint(c, x, y);
        action(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    std::vector<std::pair<UINT, int>> scrolls(UINT message = WM_HSCROLL) const {
        std::vector<std::pair<UINT, int>> out;
        for (const ParentEvent& e : events)
            if (e.message == message) out.push_back({e.code, e.value});
        return out;
    }
    using Scrolls = std::vector<std::pair<UINT, int>>;
};

TEST_F(TrackbarTest, RangePositionSizesAndTicks) {
    HWND t = bar();
    EXPECT_EQ(SendMessage(t, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendMessage(t, TBM_GETRANGEMAX, 0, 0), 100);
    EXPECT_EQ(SendMessage(t, TBM_GETPAGESIZE, 0, 0), 20); // a fifth of the range
    EXPECT_EQ(SendMessage(t, TBM_GETLINESIZE, 0, 0), 1);
    SendMessage(t, TBM_SETPOS, TRUE, 250);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 100);
    SendMessage(t, TBM_SETPOS, TRUE, -5);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 0);
    // Automatic ticks every 10: nine between the ends, and the two ends.
    SendMessage(t, TBM_SETTICFREQ, 10, 0);
    EXPECT_EQ(SendMessage(t, TBM_GETNUMTICS, 0, 0), 11);
    EXPECT_EQ(SendMessage(t, TBM_GETTIC, 0, 0), 10);
    EXPECT_EQ(SendMessage(t, TBM_GETTIC, 8, 0), 90);
    EXPECT_EQ(SendMessage(t, TBM_GETTIC, 9, 0), -1);
    EXPECT_FALSE(SendMessage(t, TBM_SETTIC, 0, 150));
    EXPECT_TRUE(SendMessage(t, TBM_SETTIC, 0, 15));
    EXPECT_EQ(SendMessage(t, TBM_GETTIC, 1, 0), 15);
    SendMessage(t, TBM_CLEARTICS, TRUE, 0);
    EXPECT_EQ(SendMessage(t, TBM_GETNUMTICS, 0, 0), 2);
    // A new range keeps the position inside it and answers in full 32 bits.
    SendMessage(t, TBM_SETPOS, TRUE, 60);
    SendMessage(t, TBM_SETRANGE, TRUE, MAKELPARAM(WORD(-10), 50));
    EXPECT_EQ(SendMessage(t, TBM_GETRANGEMIN, 0, 0), -10);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 50);
    SendMessage(t, TBM_SETRANGEMAX, TRUE, 2000000000);
    SendMessage(t, TBM_SETPOS, TRUE, 1999999999);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 1999999999);
    EXPECT_EQ(SendMessage(t, TBM_SETPAGESIZE, 0, 7), 400000002);
    EXPECT_EQ(SendMessage(t, TBM_SETLINESIZE, 0, 3), 1);
    // The thumb sits at the end of the channel.
    RECT thumb{}, channel{};
    SendMessage(t, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    SendMessage(t, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    EXPECT_NEAR((thumb.left + thumb.right) / 2, channel.right - 1 - (thumb.right - thumb.left) / 2, 2);
}

TEST_F(TrackbarTest, KeysMoveTheThumbAndReportEachMoveThenTheEnd) {
    HWND t = bar();
    SetFocus(t);
    press(VK_RIGHT);
    press(VK_NEXT);
    press(VK_END);
    press(VK_PRIOR);
    press(VK_HOME);
    press(VK_LEFT); // already at the start: reported, not moved
    EXPECT_EQ(scrolls(), (Scrolls{{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}, {TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0},
                                  {TB_BOTTOM, 0}, {TB_ENDTRACK, 0}, {TB_PAGEUP, 0}, {TB_ENDTRACK, 0},
                                  {TB_TOP, 0}, {TB_ENDTRACK, 0}, {TB_LINEUP, 0}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 0);
    press(VK_NEXT);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 20);
    // An upright trackbar reports through WM_VSCROLL.
    HWND upright = common(TRACKBAR_CLASS, TBS_VERT, {250, 10, 280, 200}, 101);
    SetFocus(upright);
    press(VK_DOWN);
    EXPECT_EQ(scrolls(WM_VSCROLL), (Scrolls{{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(SendMessage(upright, TBM_GETPOS, 0, 0), 1);
    EXPECT_EQ(SendMessage(t, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(TrackbarTest, DraggingTheThumbTracksAndClickingTheChannelPagesUntilThePoint) {
    HWND t = bar();
    RECT thumb{}, channel{};
    SendMessage(t, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    SendMessage(t, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    int x = (thumb.left + thumb.right) / 2, y = (thumb.top + thumb.bottom) / 2;
    mouse(win32MouseDown, t, x, y);
    mouse([](Win32MouseButton, int px, int py) { win32MouseMove(px, py); }, t, x + 1000, y); // beyond the end
    mouse(win32MouseUp, t, x + 1000, y);
    EXPECT_EQ(scrolls(), (Scrolls{{TB_THUMBTRACK, 100}, {TB_THUMBPOSITION, 100}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 100);
    events.clear();
    // Pressed in the channel a little before the start: one page at once, more while held.
    mouse(win32MouseDown, t, channel.left + 2, y);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 80);
    advance(500);
    advance(100);
    advance(100);
    advance(100);
    advance(100);
    mouse(win32MouseUp, t, channel.left + 2, y);
    EXPECT_EQ(SendMessage(t, TBM_GETPOS, 0, 0), 0);
    Scrolls expected(5, {TB_PAGEUP, 0});
    expected.push_back({TB_ENDTRACK, 0});
    EXPECT_EQ(scrolls(), expected);
}

TEST_F(TrackbarTest, PaintsTheChannelTicksAndThumbWhereThePositionIs) {
    HWND t = bar(TBS_AUTOTICKS, {10, 10, 230, 45});
    SendMessage(t, TBM_SETTICFREQ, 10, 0);
    SendMessage(t, TBM_SETPOS, TRUE, 30);
    RECT thumb{};
    SendMessage(t, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    int tickX = int(SendMessage(t, TBM_GETTICPOS, 5, 0)); // position 60
    CapturedImage image = capture("trackbar");
    ASSERT_TRUE(image.ok());
    // The thumb's face in the middle, its highlight on the left edge.
    EXPECT_EQ(image.at(10 + (thumb.left + thumb.right) / 2, 10 + (thumb.top + thumb.bottom) / 2),
              GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(image.at(10 + thumb.left + 1, 10 + thumb.top + 4), GetSysColor(COLOR_BTNHIGHLIGHT));
    // A tick below the thumb's row at position 60; the channel a sunken groove.
    RECT channel{};
    SendMessage(t, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    EXPECT_EQ(image.at(10 + tickX, 10 + thumb.bottom + 3), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(image.at(10 + tickX, 10 + channel.top), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(image.at(10 + tickX, 10 + channel.bottom - 1), GetSysColor(COLOR_BTNHIGHLIGHT));
}

// The thumb points toward its ticks: the corners on that side are cut away, so the
// background shows there; with ticks on both sides it is a square button.
TEST_F(TrackbarTest, TheThumbPointsTowardItsTicks) {
    struct Case { DWORD style; bool pointsDown, pointsUp; };
    const Case cases[] = {
        {TBS_AUTOTICKS, true, false},
        {TBS_AUTOTICKS | TBS_TOP, false, true},
        {TBS_AUTOTICKS | TBS_BOTH, false, false},
    };
    for (const Case& c : cases) {
        HWND t = bar(c.style, {10, 10, 230, 45});
        SendMessage(t, TBM_SETPOS, TRUE, 50);
        RECT thumb{};
        SendMessage(t, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
        CapturedImage image = capture("trackbar_thumb");
        ASSERT_TRUE(image.ok());
        const COLORREF background = image.at(10 + thumb.left - 3, 10 + thumb.top + 1); // above the channel
        const COLORREF lowerCorner = image.at(10 + thumb.left + 1, 10 + thumb.bottom - 2);
        const COLORREF upperCorner = image.at(10 + thumb.right - 2, 10 + thumb.top + 1);
        EXPECT_EQ(lowerCorner == background, c.pointsDown) << "style " << c.style;
        EXPECT_EQ(upperCorner == background, c.pointsUp) << "style " << c.style;
        DestroyWindow(t);
    }
}
