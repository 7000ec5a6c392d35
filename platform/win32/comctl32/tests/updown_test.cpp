#include "comctl_fixture.h"

using namespace testwin;

class UpDownTest : public CommonControlTest {
protected:
    // An edit with an up-down on its right, range 0 to 2000 at 1000.
    void makePair(DWORD extra = 0) {
        edit = control("Edit", "", WS_BORDER | ES_LEFT, {20, 20, 120, 42}, 200);
        upDown = CreateUpDownControl(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | extra,
                                     0, 0, 16, 10, parent, 201, nullptr, edit, 2000, 0, 1000);
        win32PumpMessages();
    }
    void clickArrow(bool up) {
        RECT r;
        GetClientRect(upDown, &r);
        click(upDown, r.right / 2, up ? 2 : r.bottom - 3);
    }
    std::vector<std::pair<int, int>> deltas; // iPos, iDelta of each UDN_DELTAPOS
    HWND edit = nullptr, upDown = nullptr;
    void recordDeltas(int answer = 0, int replaceDelta = 0) {
        notifyAnswer = [this, answer, replaceDelta](const NMHDR* note, LRESULT& r) {
            if (note->code != UDN_DELTAPOS) return false;
            NMUPDOWN* ud = reinterpret_cast<NMUPDOWN*>(const_cast<NMHDR*>(note));
            deltas.push_back({ud->iPos, ud->iDelta});
            if (replaceDelta) ud->iDelta = replaceDelta;
            r = answer;
            return true;
        };
    }
};

TEST_F(UpDownTest, SitsBesideItsBuddyAndShowsThePositionThere) {
    makePair();
    EXPECT_EQ(textOf(edit), "1,000");
    EXPECT_EQ(SendMessage(upDown, UDM_GETRANGE, 0, 0), MAKELONG(2000, 0));
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(upDown, UDM_GETBUDDY, 0, 0)), edit);
    RECT e, u;
    GetWindowRect(edit, &e);
    GetWindowRect(upDown, &u);
    EXPECT_EQ(e.right, u.left);         // the edit gave up the arrows' width
    EXPECT_EQ(e.right - e.left, 100 - 16);
    EXPECT_EQ(u.top, e.top);
    EXPECT_EQ(u.bottom - u.top, e.bottom - e.top);
    // What the user typed is the position; text that is no number is reported.
    SetWindowText(edit, "1,500");
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS, 0, 0), MAKELONG(1500, 0));
    SetWindowText(edit, "15x");
    EXPECT_NE(HIWORD(SendMessage(upDown, UDM_GETPOS, 0, 0)), 0);
    SendMessage(upDown, UDM_SETPOS, 0, MAKELONG(WORD(-5), 0));
    EXPECT_EQ(textOf(edit), "0");
    SendMessage(upDown, UDM_SETBASE, 16, 0);
    SendMessage(upDown, UDM_SETPOS32, 0, 255);
    EXPECT_EQ(textOf(edit), "0x00FF");
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 255);
}

TEST_F(UpDownTest, EachStepAsksTheParentThenMovesAndReports) {
    makePair();
    recordDeltas();
    clickArrow(true);
    EXPECT_EQ(deltas, (std::vector<std::pair<int, int>>{{1000, 1}}));
    EXPECT_EQ(textOf(edit), "1,001");
    std::vector<UINT> expected{SB_THUMBPOSITION, SB_ENDSCROLL};
    EXPECT_EQ(codesOf(WM_VSCROLL), expected);
    for (const ParentEvent& e : events)
        if (e.message == WM_VSCROLL && e.code == SB_THUMBPOSITION) {
            EXPECT_EQ(e.value, 1001);
        }
    // Refused: nothing moves, the release still ends the scroll.
    recordDeltas(TRUE);
    clickArrow(false);
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS, 0, 0), 1001);
    // The parent may change the step.
    recordDeltas(FALSE, -100);
    clickArrow(false);
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS, 0, 0), 901);
    // Arrow keys in the buddy step too.
    recordDeltas();
    SetFocus(edit);
    press(VK_UP);
    press(VK_UP);
    EXPECT_EQ(textOf(edit), "903");
}

TEST_F(UpDownTest, TheDefaultRangeRunsDownwardsAndStopsOrWrapsAtItsEnds) {
    HWND plain = common(UPDOWN_CLASS, 0, {200, 20, 216, 44});
    upDown = plain;
    recordDeltas();
    // Default range 100 .. 0: the up arrow goes towards 0, which it is already at; the
    // parent still hears of the press.
    clickArrow(true);
    clickArrow(false);
    EXPECT_EQ(deltas, (std::vector<std::pair<int, int>>{{0, -1}, {0, 1}}));
    EXPECT_EQ(SendMessage(plain, UDM_GETPOS, 0, 0), 1);
    HWND wrapping = common(UPDOWN_CLASS, UDS_WRAP, {230, 20, 246, 44}, 101);
    SendMessage(wrapping, UDM_SETRANGE32, 1, 3);
    SendMessage(wrapping, UDM_SETPOS32, 0, 3);
    upDown = wrapping;
    clickArrow(true);
    EXPECT_EQ(SendMessage(wrapping, UDM_GETPOS32, 0, 0), 1);
    clickArrow(false);
    EXPECT_EQ(SendMessage(wrapping, UDM_GETPOS32, 0, 0), 3);
}

TEST_F(UpDownTest, AHeldArrowRepeatsFasterAsTheAcceleratorsSay) {
    makePair();
    RECT r;
    GetClientRect(upDown, &r);
    POINT p = screenPoint(upDown, r.right / 2, 2);
    win32MouseDown(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 1001);
    advance(500); // the first repeat
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 1002);
    for (int i = 0; i < 15; ++i) advance(100); // 2 s held: steps of 5 from then on
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 1002 + 15 + 4);
    win32MouseUp(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    advance(1000);
    EXPECT_EQ(SendMessage(upDown, UDM_GETPOS32, 0, 0), 1021);
    UDACCEL accels[4] = {};
    EXPECT_EQ(SendMessage(upDown, UDM_GETACCEL, 4, reinterpret_cast<LPARAM>(accels)), 3);
    EXPECT_EQ(accels[2].nInc, 20u);
}

TEST_F(UpDownTest, PaintsTwoRaisedButtonsWithArrows) {
    HWND u = common(UPDOWN_CLASS, 0, {200, 20, 217, 50});
    (void)u;
    CapturedImage image = capture("updown");
    ASSERT_TRUE(image.ok());
    // The arrow tips at the centres of the halves; the buttons' highlight at their tops.
    EXPECT_EQ(image.at(208, 27), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(image.at(208, 43), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(image.at(203, 20), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.at(203, 35), GetSysColor(COLOR_3DLIGHT));
}
