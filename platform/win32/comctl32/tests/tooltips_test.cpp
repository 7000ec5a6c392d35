#include "comctl_fixture.h"

#include "program_ids.h"

using namespace testwin;

class TooltipTest : public CommonControlTest {
protected:
    void SetUp() override {
        CommonControlTest::SetUp();
        SetActiveWindow(parent);
        tip = CreateWindowEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP, 0, 0, 0, 0, parent, nullptr, nullptr,
                             nullptr);
        made.push_back(tip);
    }
    TOOLINFO tool(UINT flags, HWND owner, UINT_PTR id, const char* text, RECT r = {}) {
        TOOLINFO info{};
        info.cbSize = sizeof info;
        info.uFlags = flags;
        info.hwnd = owner;
        info.uId = id;
        info.rect = r;
        info.lpszText = const_cast<char*>(text);
        return info;
    }
    void add(TOOLINFO info) { EXPECT_TRUE(SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info))); }
    void moveTo(HWND window, int x, int y) {
        POINT p = screenPoint(window, x, y);
        win32MouseMove(p.x, p.y);
        win32PumpMessages();
    }
    void relay(UINT message, int x, int y) {
        MSG msg{};
        msg.hwnd = parent;
        msg.message = message;
        msg.lParam = MAKELPARAM(x, y);
        POINT p = screenPoint(parent, x, y);
        win32MouseMove(p.x, p.y); // the cursor where the message says
        msg.pt = p;
        SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    }
    bool shown() const { return IsWindowVisible(tip) != FALSE; }
    std::string shownText() {
        char text[80] = {};
        TOOLINFO info{};
        info.cbSize = sizeof info;
        if (!SendMessage(tip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&info))) return {};
        info.lpszText = text;
        SendMessage(tip, TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&info));
        return text;
    }
    HWND tip = nullptr;
};

TEST_F(TooltipTest, AToolWindowAsksItsOwnerForTheTextAfterTheInitialDelay) {
    HWND button = control("Button", "Cable", BS_PUSHBUTTON, {40, 40, 140, 70}, 1151);
    add(tool(TTF_IDISHWND | TTF_SUBCLASS, parent, UINT_PTR(button), LPSTR_TEXTCALLBACK));
    std::vector<NMTTDISPINFO> asked;
    notifyAnswer = [&](const NMHDR* note, LRESULT& r) {
        if (note->code != TTN_NEEDTEXT) return false;
        NMTTDISPINFO* info = reinterpret_cast<NMTTDISPINFO*>(const_cast<NMHDR*>(note));
        asked.push_back(*info);
        // As the program's dialogs answer: the string whose number is the control's id.
        info->hinst = GetModuleHandle(nullptr);
        info->lpszText = MAKEINTRESOURCE(IDS_TIP_FROM_RESOURCE);
        r = TRUE;
        return true;
    };
    EXPECT_TRUE(GetWindowLong(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);
    moveTo(button, 10, 10);
    advance(400);
    EXPECT_FALSE(shown());
    advance(100);
    ASSERT_TRUE(shown());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].hdr.hwndFrom, tip);
    EXPECT_EQ(asked[0].hdr.idFrom, UINT_PTR(button));
    EXPECT_TRUE(asked[0].uFlags & TTF_IDISHWND);
    EXPECT_EQ(shownText(), "Open a project");
    // Below the cursor, on top of everything.
    RECT r;
    GetWindowRect(tip, &r);
    POINT cursor;
    GetCursorPos(&cursor);
    EXPECT_EQ(r.left, cursor.x);
    EXPECT_GT(r.top, cursor.y);
    std::vector<UINT> codes = codesOf(WM_NOTIFY); // then the one TTM_GETTEXT asked for
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], TTN_NEEDTEXT);
    EXPECT_EQ(codes[1], TTN_SHOW);
    // It goes by itself after the autopop delay, and stays away while the mouse rests.
    advance(5000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(codesOf(WM_NOTIFY).back(), TTN_POP);
    advance(2000);
    EXPECT_FALSE(shown());
    // Leaving the tool and coming back starts again.
    moveTo(parent, 250, 200);
    advance(200);
    moveTo(button, 12, 12);
    advance(500);
    EXPECT_TRUE(shown());
    moveTo(parent, 250, 200); // the button does not hear this: the tooltip watches the cursor
    advance(100);
    EXPECT_FALSE(shown());
}

TEST_F(TooltipTest, RelayedRectanglesShowTheirTextAClickPutsItAwayTheNextToolComesSooner) {
    add(tool(0, parent, 1, "First tool", {10, 10, 60, 30}));
    add(tool(0, parent, 2, "Second tool", {70, 10, 120, 30}));
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
    relay(WM_MOUSEMOVE, 20, 20);
    advance(500);
    ASSERT_TRUE(shown());
    EXPECT_EQ(shownText(), "First tool");
    // Straight to the next tool: the reshow delay, not the initial one.
    relay(WM_MOUSEMOVE, 80, 20);
    EXPECT_FALSE(shown());
    advance(100);
    EXPECT_TRUE(shown());
    EXPECT_EQ(shownText(), "Second tool");
    relay(WM_LBUTTONDOWN, 80, 20);
    EXPECT_FALSE(shown());
    relay(WM_MOUSEMOVE, 81, 21);
    advance(1000);
    EXPECT_FALSE(shown());
    // Inactive, nothing shows.
    SendMessage(tip, TTM_ACTIVATE, FALSE, 0);
    relay(WM_MOUSEMOVE, 20, 20);
    advance(1000);
    EXPECT_FALSE(shown());
}

TEST_F(TooltipTest, ToolsAreKeptChangedAndRemovedAndTheirTextsStored) {
    TOOLINFO small = tool(0, parent, 9, "too small");
    small.cbSize = 8;
    EXPECT_FALSE(SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&small)));
    TOOLINFO old = tool(0, parent, 3, "Older record", {0, 0, 10, 10});
    old.cbSize = TTTOOLINFOA_V1_SIZE;
    add(old);
    add(tool(0, parent, 4, LPSTR_TEXTCALLBACK, {20, 0, 30, 10}));
    char text[80] = {};
    TOOLINFO query = tool(0, parent, 3, text);
    ASSERT_TRUE(SendMessage(tip, TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&query)));
    EXPECT_STREQ(text, "Older record");
    EXPECT_EQ(query.rect.right, 10);
    TOOLINFO update = tool(0, parent, 3, "Newer text");
    SendMessage(tip, TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&update));
    SendMessage(tip, TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&query));
    EXPECT_STREQ(text, "Newer text");
    // A callback answered with TTF_DI_SETITEM is not asked again.
    int asked = 0;
    notifyAnswer = [&](const NMHDR* note, LRESULT&) {
        if (note->code != TTN_GETDISPINFO) return false;
        NMTTDISPINFO* info = reinterpret_cast<NMTTDISPINFO*>(const_cast<NMHDR*>(note));
        lstrcpy(info->szText, "Kept");
        info->uFlags |= TTF_DI_SETITEM;
        ++asked;
        return true;
    };
    TOOLINFO callback = tool(0, parent, 4, text);
    SendMessage(tip, TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&callback));
    SendMessage(tip, TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&callback));
    EXPECT_STREQ(text, "Kept");
    EXPECT_EQ(asked, 1);
    TTHITTESTINFO hit{};
    hit.hwnd = parent;
    hit.pt = POINT{25, 5};
    hit.ti.cbSize = sizeof(TOOLINFO);
    EXPECT_TRUE(SendMessage(tip, TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    EXPECT_EQ(hit.ti.uId, 4u);
    SendMessage(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&callback));
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    // Delays: one value sets all three in the usual proportions.
    SendMessage(tip, TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(200, 0));
    EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 200);
    EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2000);
    EXPECT_EQ(SendMessage(tip, TTM_GETDELAYTIME, TTDT_RESHOW, 0), 40);
}

TEST_F(TooltipTest, ATrackingTipStaysWhereItsOwnerPutsItAndIsDrawnInTheInfoColours) {
    TOOLINFO info = tool(TTF_TRACK | TTF_ABSOLUTE, parent, 7, "Tracking");
    add(info);
    SendMessage(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(100, 120));
    SendMessage(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&info));
    ASSERT_TRUE(shown());
    RECT r;
    GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.top, 120);
    SendMessage(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(300, 50));
    GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 50);
    advance(20000); // no autopop for tracking tips
    EXPECT_TRUE(shown());
    std::string path = testing::TempDir() + "tooltip.png";
    ASSERT_TRUE(win32CaptureWindow(tip, path.c_str()));
    CapturedImage image(path);
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.at(0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(image.at(r.right - r.left - 2, 1), GetSysColor(COLOR_INFOBK));
    EXPECT_GT(darkPixels(image, RECT{1, 1, r.right - r.left - 1, r.bottom - r.top - 1}), 15);
    SendMessage(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&info));
    EXPECT_FALSE(shown());
}
