#include "comctl_fixture.h"

using namespace testwin;

class StatusBarTest : public CommonControlTest {
protected:
    HWND makeBar(DWORD style = SBARS_SIZEGRIP) {
        HWND bar = CreateStatusWindow(WS_CHILD | WS_VISIBLE | style, "Ready", parent, 300);
        win32PumpMessages();
        return bar;
    }
    RECT partRect(HWND bar, int part) {
        RECT r{};
        EXPECT_TRUE(SendMessage(bar, SB_GETRECT, WPARAM(part), reinterpret_cast<LPARAM>(&r)));
        return r;
    }
    // Text pixels in a rectangle of the bar (bar coordinates), inside the part's border.
    int ink(const CapturedImage& image, HWND bar, RECT r) {
        InflateRect(&r, 0, -2);
        MapWindowPoints(bar, parent, reinterpret_cast<POINT*>(&r), 2);
        return darkPixels(image, r);
    }
};

TEST_F(StatusBarTest, LiesAlongTheParentsBottomAndFollowsItsSize) {
    HWND bar = makeBar();
    RECT client, r;
    GetClientRect(parent, &client);
    GetWindowRect(bar, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
    EXPECT_GT(r.bottom - r.top, 15);
    char text[32] = {};
    EXPECT_EQ(LOWORD(SendMessage(bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text))), 5);
    EXPECT_STREQ(text, "Ready");
    // The parent passes its WM_SIZE on; the bar takes its new bottom and width.
    SetWindowPos(parent, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    SendMessage(bar, WM_SIZE, 0, 0);
    GetWindowRect(bar, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(parent, &client);
    EXPECT_EQ(r.right, client.right);
    EXPECT_EQ(r.bottom, client.bottom);
    // The grip answers as a frame's corner.
    POINT corner{r.right - 2, r.bottom - 2};
    ClientToScreen(parent, &corner);
    EXPECT_EQ(SendMessage(bar, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y)), HTBOTTOMRIGHT);
    POINT middle{r.right / 2, r.bottom - 4};
    ClientToScreen(parent, &middle);
    EXPECT_EQ(SendMessage(bar, WM_NCHITTEST, 0, MAKELPARAM(middle.x, middle.y)), HTCLIENT);
}

TEST_F(StatusBarTest, DraggingTheGripSizesTheTopLevelWindow) {
    HWND frame = top("Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 400, 300});
    HWND bar = CreateStatusWindow(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "Ready", frame, 300);
    win32PumpMessages();
    RECT r;
    GetWindowRect(bar, &r);
    // Press on the grip, then, as the sizing loop waits for them, drag 40 to the right and
    // 30 down and release.
    static POINT to;
    to = POINT{r.right + 37, r.bottom + 27};
    static int step;
    step = 0;
    win32SetIdleHook(
        [](void*) {
            if (step == 0) win32MouseMove(to.x, to.y);
            else if (step == 1) win32MouseUp(Win32MouseButton::Left, to.x, to.y);
            ++step;
        },
        nullptr);
    win32MouseDown(Win32MouseButton::Left, r.right - 3, r.bottom - 3);
    win32PumpMessages();
    win32SetIdleHook(nullptr, nullptr);
    RECT after;
    GetWindowRect(frame, &after);
    EXPECT_EQ(after.right - after.left, 340);
    EXPECT_EQ(after.bottom - after.top, 230);
    // The frame passes its WM_SIZE on as programs do; the bar follows.
    SendMessage(bar, WM_SIZE, 0, 0);
    RECT client, placed;
    GetClientRect(frame, &client);
    GetWindowRect(bar, &placed);
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.bottom, client.bottom);
    EXPECT_EQ(placed.right, client.right);
}

TEST_F(StatusBarTest, PartsHoldTextsKindsAndOwnerDrawnValues) {
    HWND bar = makeBar(0);
    int edges[] = {100, 200, -1};
    EXPECT_TRUE(SendMessage(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges)));
    EXPECT_FALSE(SendMessage(bar, SB_SETPARTS, 0, reinterpret_cast<LPARAM>(edges)));
    int back[4] = {};
    EXPECT_EQ(SendMessage(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(back)), 3);
    EXPECT_EQ(back[2], -1);
    RECT client;
    GetClientRect(bar, &client);
    RECT second = partRect(bar, 1), last = partRect(bar, 2);
    EXPECT_EQ(second.left, 102);
    EXPECT_EQ(second.right, 200);
    EXPECT_EQ(second.top, 2);
    EXPECT_EQ(last.right, client.right); // -1 runs to the end
    RECT none{};
    EXPECT_FALSE(SendMessage(bar, SB_GETRECT, 3, reinterpret_cast<LPARAM>(&none)));
    EXPECT_FALSE(SendMessage(bar, SB_SETTEXT, 3, reinterpret_cast<LPARAM>("no such part")));
    EXPECT_TRUE(SendMessage(bar, SB_SETTEXT, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>("Mode")));
    EXPECT_EQ(SendMessage(bar, SB_GETTEXTLENGTH, 1, 0), MAKELONG(4, SBT_POPOUT));
    std::vector<DRAWITEMSTRUCT> drawn;
    parentAnswer = [&](UINT m, WPARAM, LPARAM lParam, LRESULT& r) {
        if (m != WM_DRAWITEM) return false;
        drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        r = TRUE;
        return true;
    };
    SendMessage(bar, SB_SETTEXT, 2 | SBT_OWNERDRAW, 0x7FEDCBA9);
    EXPECT_EQ(SendMessage(bar, SB_GETTEXT, 2, 0), 0x7FEDCBA9);
    UpdateWindow(bar);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().itemID, 2u);
    EXPECT_EQ(drawn.back().itemData, 0x7FEDCBA9u);
    EXPECT_EQ(drawn.back().hwndItem, bar);
    EXPECT_EQ(drawn.back().CtlID, 300u);
}

TEST_F(StatusBarTest, SimpleModeShowsOneTextOverThePartsAndTabsAlignTexts) {
    HWND bar = makeBar(0);
    int edges[] = {150, -1};
    SendMessage(bar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(edges));
    SendMessage(bar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>("\tMiddle"));
    SendMessage(bar, SB_SETTEXT, 1, reinterpret_cast<LPARAM>("\t\tEnd"));
    RECT first = partRect(bar, 0), second = partRect(bar, 1);
    CapturedImage parts = capture("statusbar_parts");
    ASSERT_TRUE(parts.ok());
    RECT firstLeft{first.left, first.top, first.left + 40, first.bottom};
    RECT firstMiddle{first.left + 50, first.top, first.right - 50, first.bottom};
    RECT secondRight{second.right - 40, second.top, second.right, second.bottom};
    EXPECT_EQ(ink(parts, bar, firstLeft), 0);
    EXPECT_GT(ink(parts, bar, firstMiddle), 20);
    EXPECT_GT(ink(parts, bar, secondRight), 10);
    // Simple mode: the parts keep their texts but only the simple one is drawn.
    SendMessage(bar, SB_SIMPLE, TRUE, 0);
    EXPECT_TRUE(SendMessage(bar, SB_ISSIMPLE, 0, 0));
    SendMessage(bar, SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>("Simple text"));
    RECT simple = partRect(bar, SB_SIMPLEID);
    EXPECT_EQ(simple.right, second.right);
    RECT part{};
    EXPECT_FALSE(SendMessage(bar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part)));
    CapturedImage simpleImage = capture("statusbar_simple");
    EXPECT_GT(ink(simpleImage, bar, RECT{simple.left, simple.top, simple.left + 70, simple.bottom}), 20);
    EXPECT_EQ(ink(simpleImage, bar, secondRight), 0);
    SendMessage(bar, SB_SIMPLE, FALSE, 0);
    char text[32] = {};
    SendMessage(bar, SB_GETTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "\tMiddle");
}
