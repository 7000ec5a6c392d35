// The "Button" class: clicks by mouse and space bar, the check states of the automatic
// kinds, radio groups, double clicks, owner draw, the dialog codes, focus, and the
// Windows 95 look read back from captures.
#include "control_fixture.h"

using namespace testwin;

namespace {

TEST_F(ControlTest, PushButtonClicksWhenReleasedOverItOnly) {
    HWND b = control("Button", "OK", BS_PUSHBUTTON, {10, 10, 85, 33});
    POINT inside = screenPoint(b, 20, 10);
    win32MouseDown(Win32MouseButton::Left, inside.x, inside.y);
    win32PumpMessages();
    EXPECT_EQ(GetFocus(), b) << "a press takes the focus";
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    POINT outside = screenPoint(b, 200, 100);
    win32MouseMove(outside.x, outside.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "released while the mouse is off it";
    win32MouseUp(Win32MouseButton::Left, outside.x, outside.y);
    win32PumpMessages();
    EXPECT_TRUE(codes(b).empty()) << "a release elsewhere is no click";
    EXPECT_EQ(GetCapture(), nullptr);

    click(b, 5, 5);
    EXPECT_EQ(codes(b), std::vector<WORD>{BN_CLICKED});
    EXPECT_EQ(notes.back().id, 100);
}

TEST_F(ControlTest, SpaceBarPushesOnDownAndClicksOnUp) {
    HWND b = control("Button", "Go", BS_PUSHBUTTON, {10, 10, 85, 33});
    SetFocus(b);
    win32KeyDown(VK_SPACE);
    win32PumpMessages();
    EXPECT_TRUE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);
    EXPECT_TRUE(codes(b).empty());
    win32KeyUp(VK_SPACE);
    win32PumpMessages();
    EXPECT_EQ(codes(b), std::vector<WORD>{BN_CLICKED});
    EXPECT_FALSE(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED);

    EnableWindow(b, FALSE);
    SendMessage(b, BM_CLICK, 0, 0);
    EXPECT_EQ(codes(b).size(), 1u) << "a disabled button ignores BM_CLICK";
}

TEST_F(ControlTest, CheckKindsFollowTheirRules) {
    struct Case { DWORD style; std::vector<UINT> afterClicks; };
    const Case cases[] = {
        {BS_AUTOCHECKBOX, {BST_CHECKED, BST_UNCHECKED, BST_CHECKED}},
        {BS_AUTO3STATE, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
        {BS_CHECKBOX, {BST_UNCHECKED, BST_UNCHECKED, BST_UNCHECKED}}, // the parent decides
    };
    for (const Case& c : cases) {
        HWND b = control("Button", "Check", c.style, {10, 10, 150, 30});
        for (UINT expected : c.afterClicks) {
            click(b, 5, 10);
            EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), LRESULT(expected)) << "style " << c.style;
        }
        EXPECT_EQ(codes(b).size(), c.afterClicks.size()) << "every click notifies, style " << c.style;
        DestroyWindow(b);
    }
    HWND two = control("Button", "Two", BS_CHECKBOX, {10, 40, 150, 60});
    SendMessage(two, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(SendMessage(two, BM_GETCHECK, 0, 0), BST_CHECKED) << "two-state boxes have no third state";
    SetFocus(two);
    press(VK_SPACE);
    EXPECT_EQ(codes(two), std::vector<WORD>{BN_CLICKED});
}

TEST_F(ControlTest, AutoRadioButtonsCheckOneOfTheirGroup) {
    HWND a = control("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, {10, 10, 100, 28}, 1);
    HWND b = control("Button", "B", BS_AUTORADIOBUTTON, {10, 30, 100, 48}, 2);
    HWND c = control("Button", "C", BS_AUTORADIOBUTTON, {10, 50, 100, 68}, 3);
    HWND other = control("Button", "Other", BS_AUTORADIOBUTTON | WS_GROUP, {10, 80, 100, 98}, 4);
    SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
    click(a, 5, 8);
    click(c, 5, 8);
    EXPECT_EQ(SendMessage(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(SendMessage(c, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), BST_CHECKED) << "another group is left alone";
    EXPECT_TRUE(GetWindowLong(c, GWL_STYLE) & WS_TABSTOP) << "the checked one is the group's tab stop";
    EXPECT_FALSE(GetWindowLong(a, GWL_STYLE) & WS_TABSTOP);
    EXPECT_EQ(SendMessage(c, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(ControlTest, DoubleClicksAreReportedByRadioAndOwnerDrawnButtonsOnly) {
    HWND push = control("Button", "Push", BS_PUSHBUTTON, {10, 10, 100, 30}, 1);
    HWND radio = control("Button", "Radio", BS_RADIOBUTTON, {10, 40, 100, 60}, 2);
    HWND notify = control("Button", "Notify", BS_PUSHBUTTON | BS_NOTIFY, {10, 70, 100, 90}, 3);
    for (HWND b : {push, radio, notify}) {
        click(b, 5, 5);
        click(b, 5, 5);
    }
    EXPECT_EQ(codes(push), (std::vector<WORD>{BN_CLICKED, BN_CLICKED})) << "a second press of a push button";
    EXPECT_EQ(codes(radio), (std::vector<WORD>{BN_CLICKED, BN_DOUBLECLICKED}));
    EXPECT_EQ(codes(notify), (std::vector<WORD>{BN_SETFOCUS, BN_HILITE, BN_UNHILITE, BN_CLICKED,
                                                BN_DOUBLECLICKED}));
}

TEST_F(ControlTest, StyleAndStateMessagesChangeWhatTheDialogSees) {
    HWND b = control("Button", "OK", BS_PUSHBUTTON, {10, 10, 85, 33});
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    SendMessage(b, BM_SETSTATE, TRUE, 0);
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_PUSHED);
    SendMessage(b, BM_SETSTATE, FALSE, 0);
    HWND group = control("Button", "Group", BS_GROUPBOX, {100, 10, 300, 100}, 2);
    EXPECT_EQ(SendMessage(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    EXPECT_EQ(SendMessage(group, WM_NCHITTEST, 0, MAKELPARAM(150, 50)), HTTRANSPARENT);
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(b, WM_GETFONT, 0, 0)), font);
    EXPECT_TRUE(codes(b).empty());
}

TEST_F(ControlTest, OwnerDrawnButtonsAreDrawnByTheirParent) {
    std::vector<DRAWITEMSTRUCT> draws;
    parentAnswer = [&](UINT m, WPARAM, LPARAM lParam, LRESULT& r) {
        if (m != WM_DRAWITEM) return false;
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        draws.push_back(*item);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(item->hDC, &item->rcItem, red);
        DeleteObject(red);
        r = TRUE;
        return true;
    };
    HWND b = control("Button", "", BS_OWNERDRAW, {10, 10, 60, 40}, 7);
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().CtlType, UINT(ODT_BUTTON));
    EXPECT_EQ(draws.back().CtlID, 7u);
    EXPECT_EQ(draws.back().itemAction, UINT(ODA_DRAWENTIRE));
    EXPECT_EQ(draws.back().rcItem.right, 50);
    POINT p = screenPoint(b, 5, 5);
    win32MouseDown(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    bool selected = false;
    for (const DRAWITEMSTRUCT& d : draws) selected |= d.itemAction == ODA_SELECT && (d.itemState & ODS_SELECTED);
    EXPECT_TRUE(selected) << "the press is drawn as a selection";
    win32MouseUp(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(capture("button_ownerdraw").at(30, 25), RGB(255, 0, 0));
    EXPECT_EQ(codes(b), std::vector<WORD>{BN_CLICKED});
}

TEST_F(ControlTest, ButtonsAreDrawnInTheWindows95Look) {
    control("Button", "OK", BS_DEFPUSHBUTTON, {10, 10, 85, 33}, 1);
    HWND box = control("Button", "Check", BS_AUTOCHECKBOX, {10, 50, 150, 70}, 2);
    HWND radio = control("Button", "Radio", BS_AUTORADIOBUTTON, {10, 80, 150, 100}, 3);
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    parentAnswer = [&](UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m != WM_CTLCOLORSTATIC) return false;
        r = reinterpret_cast<LRESULT>(green);
        return true;
    };
    SendMessage(box, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
    InvalidateRect(parent, nullptr, TRUE);
    CapturedImage image = capture("buttons_95");
    ASSERT_TRUE(image.ok());
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(image.at(10, 10), GetSysColor(COLOR_WINDOWFRAME)) << "the default button's black frame";
    EXPECT_EQ(image.at(11, 11), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised edge, light side";
    EXPECT_EQ(image.at(83, 31), GetSysColor(COLOR_3DDKSHADOW)) << "raised edge, dark side";
    EXPECT_EQ(image.at(14, 14), face);
    EXPECT_GT(image.count({15, 14, 80, 29}, GetSysColor(COLOR_BTNTEXT)), 10) << "the caption";
    // Check box: 13 x 13 at the left, centred; the mark in the window colour's box.
    int boxTop = 50 + (20 - 13) / 2;
    EXPECT_EQ(image.at(10, boxTop), GetSysColor(COLOR_BTNSHADOW)) << "sunken edge";
    EXPECT_EQ(image.at(12, boxTop + 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(image.at(13, boxTop + 5), GetSysColor(COLOR_WINDOWTEXT)) << "the check mark";
    EXPECT_EQ(image.at(140, 60), RGB(0, 128, 0)) << "background from WM_CTLCOLORSTATIC";
    int radioTop = 80 + (20 - 13) / 2;
    EXPECT_EQ(image.at(15, radioTop + 5), GetSysColor(COLOR_WINDOWTEXT)) << "the radio dot";
    EXPECT_EQ(image.at(14, radioTop + 3), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(image.at(14, radioTop), GetSysColor(COLOR_BTNSHADOW)) << "the circle's top";
    SendMessage(radio, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_EQ(capture("buttons_95_unchecked").at(15, radioTop + 5), GetSysColor(COLOR_WINDOW));
    DeleteObject(green);
}

// A disabled button's caption is embossed as Windows 95 draws it: grey text over a
// highlight copy one pixel down and right (a print preview's greyed buttons, say).
TEST_F(ControlTest, DisabledCaptionsAreEmbossed) {
    HWND push = control("Button", "Page suivante", BS_PUSHBUTTON | WS_DISABLED, {10, 10, 110, 33}, 1);
    HWND box = control("Button", "Check", BS_AUTOCHECKBOX | WS_DISABLED, {10, 50, 150, 70}, 2);
    (void)push;
    (void)box;
    CapturedImage image = capture("disabled_95");
    ASSERT_TRUE(image.ok());
    const RECT caption{14, 14, 106, 30}, label{26, 52, 150, 68};
    for (RECT r : {caption, label}) {
        EXPECT_GT(image.count(r, GetSysColor(COLOR_GRAYTEXT)), 10) << "the grey text";
        EXPECT_GT(image.count(r, GetSysColor(COLOR_BTNHIGHLIGHT)), 4) << "its highlight shadow";
    }
}

TEST_F(ControlTest, FocusIsDrawnAndNotified) {
    HWND a = control("Button", "Alpha", BS_AUTOCHECKBOX | BS_NOTIFY, {10, 10, 150, 30}, 1);
    HWND b = control("Button", "Beta", BS_PUSHBUTTON, {10, 40, 100, 63}, 2);
    SetFocus(a);
    SetFocus(b);
    EXPECT_EQ(codes(a), (std::vector<WORD>{BN_SETFOCUS, BN_KILLFOCUS}));
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_FOCUS);
    CapturedImage image = capture("button_focus");
    EXPECT_EQ(image.at(10, 40), GetSysColor(COLOR_WINDOWFRAME)) << "a focused push button is framed";
    int dots = 0;
    for (int x = 14; x < 96; ++x) dots += image.at(x, 44) != GetSysColor(COLOR_BTNFACE);
    EXPECT_GT(dots, 20) << "the dotted focus rectangle";
}

} // namespace
