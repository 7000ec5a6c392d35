// The "ScrollBar" class: the range messages, what arrows, pages, the dragged thumb and the
// keys report to the parent, disabled arrows, the size box, and the drawing.
#include "control_fixture.h"

#include <climits>

using namespace testwin;

namespace {

struct Scroll {
    UINT message;
    WORD code;
    int pos;
    HWND from;
    bool operator==(const Scroll&) const = default;
};

class ScrollBarTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        parentAnswer = [this](UINT m, WPARAM wParam, LPARAM lParam, LRESULT& r) {
            if (m == WM_HSCROLL || m == WM_VSCROLL)
                scrolls.push_back({m, LOWORD(wParam), SHORT(HIWORD(wParam)), reinterpret_cast<HWND>(lParam)});
            if (m != WM_CTLCOLORSCROLLBAR || !trackBrush) return false;
            r = reinterpret_cast<LRESULT>(trackBrush);
            return true;
        };
    }
    // A bar of 200 x 20 (or 20 x 200) pixels, range 0 .. 100, page 10, at `pos`.
    HWND bar(bool vertical, int pos, DWORD style = 0) {
        RECT r = vertical ? RECT{10, 10, 30, 210} : RECT{10, 10, 210, 30};
        HWND c = control("ScrollBar", "", (vertical ? SBS_VERT : SBS_HORZ) | style, r, 7);
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 10, pos, 0};
        SetScrollInfo(c, SB_CTL, &info, TRUE);
        return c;
    }
    void clickAlong(HWND c, bool vertical, int along) { vertical ? click(c, 10, along) : click(c, along, 10); }
    std::vector<WORD> scrollCodes() const {
        std::vector<WORD> out;
        for (const Scroll& s : scrolls) out.push_back(s.code);
        return out;
    }
    std::vector<Scroll> scrolls;
    HBRUSH trackBrush = nullptr;
};

TEST_F(ScrollBarTest, RangeMessagesKeepThePositionWithinTheRange) {
    HWND c = control("ScrollBar", "", SBS_HORZ, {10, 10, 210, 30});
    int low = 1, high = 1;
    SendMessage(c, SBM_GETRANGE, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0) << "a control starts with an empty range";
    struct Case { int min, max; UINT page; int pos, expected; };
    const Case cases[] = {
        {0, 100, 10, 200, 91},     // the last position leaves a page
        {0, 100, 0, 200, 100},
        {-50, -10, 0, -100, -50},  // negative ranges
        {-50, -10, 5, 0, -14},
        {INT_MIN + 1, INT_MAX - 1, 0, INT_MAX, INT_MAX - 1},
        {5, 5, 0, 9, 5},           // an empty range pins the position
    };
    for (const Case& k : cases) {
        SCROLLINFO info{sizeof info, SIF_ALL, k.min, k.max, k.page, k.pos, 0};
        EXPECT_EQ(SetScrollInfo(c, SB_CTL, &info, TRUE), k.expected) << k.min << ".." << k.max;
        EXPECT_EQ(SendMessage(c, SBM_GETPOS, 0, 0), k.expected);
        SCROLLINFO back{sizeof back, SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(c, SB_CTL, &back));
        EXPECT_EQ(back.nMin, k.min);
        EXPECT_EQ(back.nMax, k.max);
        EXPECT_EQ(back.nPos, k.expected);
    }
    SendMessage(c, SBM_SETRANGE, 0, 50);
    EXPECT_EQ(SendMessage(c, SBM_SETPOS, 30, TRUE), 5) << "SBM_SETPOS answers the old position";
    EXPECT_EQ(GetScrollPos(c, SB_CTL), 30);
    EXPECT_EQ(SendMessage(c, SBM_SETRANGEREDRAW, 0, 20), 30);
    EXPECT_EQ(GetScrollPos(c, SB_CTL), 20);
    EXPECT_EQ(SetScrollPos(c, SB_CTL, -4, TRUE), 20);
    EXPECT_EQ(GetScrollPos(c, SB_CTL), 0);
}

TEST_F(ScrollBarTest, ArrowAndPageClicksReportToTheParentThenEnd) {
    for (bool vertical : {false, true}) {
        HWND c = bar(vertical, 50);
        UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
        struct Case { int along; WORD code; };
        const Case cases[] = {{3, SB_LINEUP}, {196, SB_LINEDOWN}, {20, SB_PAGEUP}, {180, SB_PAGEDOWN}};
        for (const Case& k : cases) {
            scrolls.clear();
            clickAlong(c, vertical, k.along);
            EXPECT_EQ(scrolls, (std::vector<Scroll>{{message, k.code, 0, c}, {message, SB_ENDSCROLL, 0, c}}))
                << (vertical ? "vertical " : "horizontal ") << k.along;
        }
        EXPECT_EQ(GetScrollPos(c, SB_CTL), 50) << "the parent moves the bar, not the click";
        DestroyWindow(c);
    }
}

TEST_F(ScrollBarTest, DraggedThumbTracksThenSetsItsPosition) {
    HWND c = bar(false, 0);
    // Track of 168 pixels, thumb of 16 (10 of 101), starting right after the left arrow.
    POINT p = screenPoint(c, 24, 10);
    win32MouseDown(Win32MouseButton::Left, p.x, p.y);
    win32MouseMove(p.x + 76, p.y);
    win32PumpMessages();
    SCROLLINFO info{sizeof info, SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(c, SB_CTL, &info);
    EXPECT_EQ(info.nPos, 0);
    EXPECT_EQ(info.nTrackPos, 46) << "76 of 152 pixels is half of 0 .. 91, rounded";
    win32MouseMove(p.x + 500, p.y);
    win32MouseUp(Win32MouseButton::Left, p.x + 500, p.y);
    win32PumpMessages();
    EXPECT_EQ(scrolls, (std::vector<Scroll>{{WM_HSCROLL, SB_THUMBTRACK, 46, c},
                                            {WM_HSCROLL, SB_THUMBTRACK, 91, c},
                                            {WM_HSCROLL, SB_THUMBPOSITION, 91, c},
                                            {WM_HSCROLL, SB_ENDSCROLL, 0, c}}));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollBarTest, KeysOfAFocusedBarReportEachPressThenEnd) {
    HWND c = bar(true, 50, WS_TABSTOP);
    click(c, 10, 20);
    EXPECT_EQ(GetFocus(), c) << "a tab-stop bar takes the focus when clicked";
    scrolls.clear();
    for (UINT key : {VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_UP, VK_RIGHT, VK_TAB}) press(key);
    EXPECT_EQ(scrollCodes(), (std::vector<WORD>{SB_TOP, SB_ENDSCROLL, SB_BOTTOM, SB_ENDSCROLL, SB_PAGEUP,
                                                SB_ENDSCROLL, SB_PAGEDOWN, SB_ENDSCROLL, SB_LINEUP, SB_ENDSCROLL,
                                                SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(SendMessage(c, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

TEST_F(ScrollBarTest, DisabledArrowsAndUnscrollableBarsReportNothing) {
    HWND c = bar(false, 50);
    EXPECT_TRUE(EnableScrollBar(c, SB_CTL, ESB_DISABLE_LEFT));
    clickAlong(c, false, 3);
    EXPECT_TRUE(scrolls.empty()) << "the disabled left arrow";
    clickAlong(c, false, 196);
    EXPECT_EQ(scrollCodes(), (std::vector<WORD>{SB_LINEDOWN, SB_ENDSCROLL}));
    scrolls.clear();
    SendMessage(c, SBM_ENABLE_ARROWS, ESB_DISABLE_BOTH, 0);
    clickAlong(c, false, 180);
    SendMessage(c, SBM_ENABLE_ARROWS, ESB_ENABLE_BOTH, 0);
    SendMessage(c, SBM_SETRANGE, 0, 0);
    clickAlong(c, false, 196);
    EXPECT_TRUE(scrolls.empty());
}

TEST_F(ScrollBarTest, TrackTakesTheParentsBrushAndTheThumbFollowsThePosition) {
    trackBrush = CreateSolidBrush(RGB(0xF0, 0x0F, 0x81));
    HWND c = bar(false, 0);
    CapturedImage start = capture("scrollbar_start");
    ASSERT_TRUE(start.ok());
    COLORREF track = RGB(0xF0, 0x0F, 0x81);
    EXPECT_EQ(start.count({30, 12, 40, 28}, track), 0) << "the thumb sits after the left arrow";
    EXPECT_EQ(start.count({180, 12, 190, 28}, track), 160);
    EXPECT_EQ(start.at(12, 20), GetSysColor(COLOR_BTNFACE)) << "the arrow's face";
    SendMessage(c, SBM_SETPOS, 100, TRUE);
    CapturedImage end = capture("scrollbar_end");
    EXPECT_EQ(end.count({30, 12, 40, 28}, track), 160);
    EXPECT_EQ(end.count({196, 12, 206, 28}, track), 0) << "the thumb sits before the right arrow";
    DestroyWindow(c);
    DeleteObject(trackBrush);
    trackBrush = nullptr;
}

TEST_F(ScrollBarTest, SizeGripIsDrawnAndResizesTheParent) {
    HWND grip = control("ScrollBar", "", SBS_SIZEBOX | SBS_SIZEGRIP, {300, 220, 320, 240});
    CapturedImage image = capture("scrollbar_grip");
    EXPECT_EQ(image.at(302, 222), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(image.count({308, 228, 320, 240}, GetSysColor(COLOR_BTNSHADOW)), 10);
    EXPECT_GT(image.count({308, 228, 320, 240}, GetSysColor(COLOR_BTNHIGHLIGHT)), 5);
    POINT p = screenPoint(grip, 10, 10);
    win32MouseDown(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(GetCapture(), grip);
    win32MouseMove(p.x + 20, p.y - 40);
    win32PumpMessages();
    win32MouseUp(Win32MouseButton::Left, p.x + 20, p.y - 40);
    win32PumpMessages();
    RECT r;
    GetWindowRect(parent, &r);
    EXPECT_EQ(r.right - r.left, 340);
    EXPECT_EQ(r.bottom - r.top, 200);
    EXPECT_TRUE(scrolls.empty()) << "a size box does not scroll";
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsOnTheTimerWhileTheMouseStaysOnIt) {
    HWND c = bar(false, 50);
    POINT arrow = screenPoint(c, 3, 10), track = screenPoint(c, 100, 10);
    win32MouseDown(Win32MouseButton::Left, arrow.x, arrow.y);
    win32PumpMessages();
    EXPECT_EQ(scrollCodes(), std::vector<WORD>{SB_LINEUP});
    win32AdvanceClock(399);
    win32PumpMessages();
    EXPECT_EQ(scrolls.size(), 1u) << "a pause before the first repeat";
    for (int i = 0; i < 3; ++i) {
        win32AdvanceClock(i == 0 ? 1 : 50);
        win32PumpMessages();
    }
    EXPECT_EQ(scrollCodes(), (std::vector<WORD>{SB_LINEUP, SB_LINEUP, SB_LINEUP, SB_LINEUP}));
    win32MouseMove(track.x, track.y);
    win32AdvanceClock(50);
    win32PumpMessages();
    EXPECT_EQ(scrolls.size(), 4u) << "off the arrow, nothing repeats";
    win32MouseMove(arrow.x, arrow.y);
    win32AdvanceClock(50);
    win32PumpMessages();
    EXPECT_EQ(scrolls.size(), 5u);
    win32MouseUp(Win32MouseButton::Left, arrow.x, arrow.y);
    win32PumpMessages();
    EXPECT_EQ(scrolls.back().code, SB_ENDSCROLL);
    size_t ended = scrolls.size();
    win32AdvanceClock(1000);
    win32PumpMessages();
    EXPECT_EQ(scrolls.size(), ended) << "the timer goes with the button";
}

TEST_F(ScrollBarTest, AHeldPageRepeatsUntilTheThumbReachesTheMouse) {
    HWND c = bar(false, 0);
    parentAnswer = [this, c](UINT m, WPARAM wParam, LPARAM, LRESULT&) {
        if (m == WM_HSCROLL && LOWORD(wParam) == SB_PAGEDOWN) {
            scrolls.push_back({m, SB_PAGEDOWN, 0, c});
            SetScrollPos(c, SB_CTL, GetScrollPos(c, SB_CTL) + 10, TRUE);
        }
        return false;
    };
    POINT p = screenPoint(c, 120, 10);
    win32MouseDown(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    win32AdvanceClock(400);
    win32PumpMessages();
    for (int i = 0; i < 20; ++i) {
        win32AdvanceClock(50);
        win32PumpMessages();
    }
    win32MouseUp(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    int pos = GetScrollPos(c, SB_CTL);
    EXPECT_GT(pos, 20);
    EXPECT_LT(pos, 90) << "the pages stop under the mouse";
}

TEST_F(ScrollBarTest, AlignStylesGiveTheStandardThicknessAtOneSide) {
    struct Case { DWORD style; RECT expected; };
    int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    const Case cases[] = {
        {SBS_HORZ | SBS_TOPALIGN, {20, 20, 220, 20 + cy}},
        {SBS_HORZ | SBS_BOTTOMALIGN, {20, 120 - cy, 220, 120}},
        {SBS_VERT | SBS_LEFTALIGN, {20, 20, 20 + cx, 120}},
        {SBS_VERT | SBS_RIGHTALIGN, {220 - cx, 20, 220, 120}},
        {SBS_SIZEBOX | SBS_SIZEBOXTOPLEFTALIGN, {20, 20, 20 + cx, 20 + cy}},
        {SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN, {220 - cx, 120 - cy, 220, 120}},
        {SBS_HORZ, {20, 20, 220, 120}},
    };
    for (const Case& k : cases) {
        HWND c = control("ScrollBar", "", k.style, {20, 20, 220, 120});
        RECT r;
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(EqualRect(&r, &k.expected)) << "style " << k.style << ": " << r.left << "," << r.top << ","
                                                << r.right << "," << r.bottom;
        DestroyWindow(c);
    }
}

} // namespace
