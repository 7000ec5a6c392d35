// The "ListBox" class: items kept sorted or in order with their data, the selection
// modes by mouse and keys, keyboard search, owner draw with the parent's measure,
// compare and delete messages, WM_VKEYTOITEM, the top index and painting.
#include "control_fixture.h"

using namespace testwin;

namespace {

std::string itemText(HWND list, int i) {
    char buffer[64] = {};
    SendMessage(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

class ListBoxTest : public ControlTest {
protected:
    HWND list(DWORD style, std::initializer_list<const char*> items, RECT r = {10, 10, 130, 10 + 13 * 6}) {
        HWND l = control("ListBox", "", WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | style, r);
        for (const char* item : items) SendMessage(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        win32PumpMessages();
        notes.clear();
        return l;
    }
    // A click on item `i`, with the keys held.
    void clickItem(HWND l, int i, std::initializer_list<UINT> held = {}) {
        RECT r{};
        SendMessage(l, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
        for (UINT k : held) win32KeyDown(k);
        win32AdvanceClock(1000); // never a double click
        click(l, 5, r.top + 2);
        for (UINT k : held) win32KeyUp(k);
        win32PumpMessages();
    }
};

TEST_F(ListBoxTest, ItemsAreSortedAndKeepTheirData) {
    HWND l = list(LBS_SORT, {"pear", "Apple", "fig"});
    EXPECT_EQ(itemText(l, 0), "Apple");
    EXPECT_EQ(itemText(l, 2), "pear");
    EXPECT_EQ(SendMessage(l, LB_INSERTSTRING, 1, reinterpret_cast<LPARAM>("zz")), 1) << "insert ignores sorting";
    EXPECT_EQ(SendMessage(l, LB_SETITEMDATA, 1, 0x7FFF1234), LB_OKAY);
    EXPECT_EQ(SendMessage(l, LB_GETITEMDATA, 1, 0), 0x7FFF1234);
    EXPECT_EQ(SendMessage(l, LB_GETTEXTLEN, 3, 0), 4);
    EXPECT_EQ(SendMessage(l, LB_GETTEXT, 9, 0), LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_FINDSTRING, -1, reinterpret_cast<LPARAM>("F")), 2);
    EXPECT_EQ(SendMessage(l, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("pea")), LB_ERR);
    EXPECT_EQ(SendMessage(l, LB_SELECTSTRING, -1, reinterpret_cast<LPARAM>("pe")), 3);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(SendMessage(l, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 2) << "the selection moves with its item";
    SendMessage(l, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(l, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(codes(l).empty()) << "messages do not notify";
}

TEST_F(ListBoxTest, SingleSelectionFollowsMouseAndKeys) {
    HWND l = list(0, {"a1", "a2", "b1", "b2", "c", "d", "e", "f", "g", "h"});
    clickItem(l, 2);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(GetFocus(), l);
    EXPECT_EQ(codes(l), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    press(VK_DOWN);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 3);
    press(VK_END);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 9);
    EXPECT_GT(SendMessage(l, LB_GETTOPINDEX, 0, 0), 0) << "the end scrolls into view";
    press(VK_HOME);
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 0);
    win32TypeText("b");
    win32PumpMessages();
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 2) << "typing finds by first letter";
    win32TypeText("b");
    win32PumpMessages();
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 3) << "the same letter again steps on";
    POINT p = screenPoint(l, 5, 2);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(codes(l).back(), WORD(LBN_DBLCLK));
}

TEST_F(ListBoxTest, MultipleAndExtendedSelection) {
    HWND multi = list(LBS_MULTIPLESEL, {"a", "b", "c", "d"});
    clickItem(multi, 1);
    clickItem(multi, 3);
    clickItem(multi, 1);
    EXPECT_EQ(SendMessage(multi, LB_GETSELCOUNT, 0, 0), 1) << "clicks toggle";
    EXPECT_EQ(SendMessage(multi, LB_GETSEL, 3, 0), 1);
    EXPECT_EQ(SendMessage(multi, LB_SETCURSEL, 0, 0), LB_ERR);

    HWND extended = list(LBS_EXTENDEDSEL, {"a", "b", "c", "d", "e"}, {150, 10, 300, 100});
    clickItem(extended, 1);
    clickItem(extended, 3, {VK_SHIFT});
    int items[8] = {};
    ASSERT_EQ(SendMessage(extended, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(items)), 3);
    EXPECT_EQ(items[0], 1);
    EXPECT_EQ(items[2], 3);
    clickItem(extended, 0, {VK_CONTROL});
    EXPECT_EQ(SendMessage(extended, LB_GETSELCOUNT, 0, 0), 4) << "control adds";
    clickItem(extended, 4);
    EXPECT_EQ(SendMessage(extended, LB_GETSELCOUNT, 0, 0), 1) << "a plain click starts again";
    SendMessage(extended, LB_SETSEL, TRUE, -1);
    EXPECT_EQ(SendMessage(extended, LB_GETSELCOUNT, 0, 0), 5);
}

TEST_F(ListBoxTest, OwnerDrawnListsAskTheParent) {
    std::vector<UINT> measured, deleted;
    int draws = 0;
    parentAnswer = [&](UINT m, WPARAM, LPARAM lParam, LRESULT& r) {
        switch (m) {
        case WM_MEASUREITEM: {
            auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            measured.push_back(mi->itemID);
            mi->itemHeight = 10 + UINT(mi->itemData);
            r = TRUE;
            return true;
        }
        case WM_COMPAREITEM: {
            auto* c = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
            r = c->itemData1 < c->itemData2 ? -1 : c->itemData1 > c->itemData2 ? 1 : 0;
            return true;
        }
        case WM_DELETEITEM: deleted.push_back(UINT(reinterpret_cast<DELETEITEMSTRUCT*>(lParam)->itemData)); return true;
        case WM_DRAWITEM: ++draws; return true;
        }
        return false;
    };
    HWND l = control("ListBox", "", WS_BORDER | LBS_OWNERDRAWVARIABLE | LBS_SORT, {10, 10, 130, 100});
    for (LPARAM data : {5, 1, 3}) SendMessage(l, LB_ADDSTRING, 0, data);
    EXPECT_EQ(measured.size(), 3u);
    EXPECT_EQ(SendMessage(l, LB_GETITEMDATA, 0, 0), 1) << "sorted by WM_COMPAREITEM";
    EXPECT_EQ(SendMessage(l, LB_GETITEMHEIGHT, 2, 0), 15);
    RECT r{};
    SendMessage(l, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.top, 11);
    EXPECT_EQ(r.bottom, 24);
    win32PumpMessages();
    EXPECT_GE(draws, 3);
    DestroyWindow(l);
    EXPECT_EQ(deleted.size(), 3u) << "every item's data goes back to the parent";
}

TEST_F(ListBoxTest, WantKeyboardInputLetsTheParentMoveTheSelection) {
    HWND l = list(LBS_WANTKEYBOARDINPUT, {"a", "b", "c", "d"});
    parentAnswer = [&](UINT m, WPARAM wParam, LPARAM, LRESULT& r) {
        if (m != WM_VKEYTOITEM) return false;
        r = LOWORD(wParam) == VK_DOWN ? 3 : -1; // down jumps to the last item; the rest as usual
        return true;
    };
    SetFocus(l);
    press(VK_DOWN);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 3);
    press(VK_HOME);
    EXPECT_EQ(SendMessage(l, LB_GETCURSEL, 0, 0), 0);
}

TEST_F(ListBoxTest, SelectionIsPaintedInTheHighlightColour) {
    HWND l = list(WS_VSCROLL, {"one", "two\tcolumn", "three", "four", "five", "six", "seven", "eight"});
    SendMessage(l, LB_SETCURSEL, 1, 0);
    SendMessage(l, LB_SETTOPINDEX, 1, 0);
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 1);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(l, SB_VERT, &info);
    EXPECT_EQ(info.nPos, 1);
    EXPECT_EQ(info.nMax, 7);
    POINT origin{0, 0};
    MapWindowPoints(l, parent, &origin, 1);
    int height = int(SendMessage(l, LB_GETITEMHEIGHT, 0, 0));
    CapturedImage image = capture("listbox_selected");
    EXPECT_EQ(image.at(origin.x + 60, origin.y + 1), GetSysColor(COLOR_HIGHLIGHT)) << "item 1 is on top now";
    EXPECT_EQ(image.at(origin.x + 60, origin.y + height + 1), GetSysColor(COLOR_WINDOW));
    EXPECT_GT(image.count({origin.x, origin.y + height, origin.x + 60, origin.y + 2 * height},
                          GetSysColor(COLOR_WINDOWTEXT)),
              5);
}

TEST_F(ListBoxTest, WheelScrollsThreeLinesANotchAndOtherChildrenPassItToTheirParent) {
    HWND l = list(WS_VSCROLL, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
    SetFocus(l);
    const POINT at = screenPoint(l, 5, 5);
    win32MouseWheel(-WHEEL_DELTA, at.x, at.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 3);
    win32MouseWheel(2 * WHEEL_DELTA, at.x, at.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 0) << "stops at the first item";

    int delta = 0;
    POINT point{};
    parentAnswer = [&](UINT m, WPARAM wParam, LPARAM lParam, LRESULT&) {
        if (m != WM_MOUSEWHEEL) return false;
        delta = GET_WHEEL_DELTA_WPARAM(wParam);
        point = {SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam))};
        return true;
    };
    HWND button = control("Button", "Go", BS_PUSHBUTTON, {150, 10, 220, 40}, 101);
    SetFocus(button);
    const POINT over = screenPoint(button, 3, 4);
    win32MouseWheel(-3 * WHEEL_DELTA, over.x, over.y);
    win32PumpMessages();
    EXPECT_EQ(delta, -3 * WHEEL_DELTA);
    EXPECT_EQ(point.x, over.x);
    EXPECT_EQ(point.y, over.y);
}

// The wheel scrolls the list under the cursor, whichever window has the focus: a list is
// turned through without being clicked first, as on the desktops the program runs on.
TEST_F(ListBoxTest, TheWheelScrollsTheListUnderTheCursorNotTheFocusWindow) {
    HWND l = list(WS_VSCROLL, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14"});
    HWND button = control("Button", "Go", BS_PUSHBUTTON, {150, 10, 220, 40}, 101);
    SetFocus(button);
    const POINT at = screenPoint(l, 5, 5);
    win32MouseWheel(-WHEEL_DELTA, at.x, at.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(l, LB_GETTOPINDEX, 0, 0), 3);
    EXPECT_EQ(GetFocus(), button) << "the focus stays where it was";
}

} // namespace
