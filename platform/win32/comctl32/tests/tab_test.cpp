#include "comctl_fixture.h"

using namespace testwin;

class TabTest : public CommonControlTest {
protected:
    HWND makeTabs(std::initializer_list<const char*> names, DWORD style = 0, RECT r = {10, 10, 300, 200}) {
        HWND tab = common(WC_TABCONTROL, style, r);
        int i = 0;
        for (const char* name : names) {
            TCITEM item{};
            item.mask = TCIF_TEXT | TCIF_PARAM;
            item.pszText = const_cast<char*>(name);
            item.lParam = 1000 + i;
            EXPECT_EQ(SendMessage(tab, TCM_INSERTITEM, WPARAM(i), reinterpret_cast<LPARAM>(&item)), i);
            ++i;
        }
        win32PumpMessages();
        return tab;
    }
    RECT itemRect(HWND c, int index) { return itemRectBy(c, TCM_GETITEMRECT, index); }
    void clickItem(HWND c, int index) { clickItemBy(c, TCM_GETITEMRECT, index); }
};

TEST_F(TabTest, ItemsKeepTheirTextDataAndTheSelectionFollowsInsertsAndDeletes) {
    HWND tab = makeTabs({"General", "Options", "About"});
    EXPECT_EQ(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 0);
    char text[5] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(SendMessage(tab, TCM_GETITEM, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "Opti"); // cut to the buffer
    EXPECT_EQ(item.lParam, 1001);
    EXPECT_FALSE(SendMessage(tab, TCM_GETITEM, 3, reinterpret_cast<LPARAM>(&item)));
    // Selecting by message tells nobody.
    EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 2, 0), 0);
    EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 7, 0), -1);
    EXPECT_TRUE(events.empty());
    // An insert before the selection moves it along; deleting it leaves none.
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>("First");
    EXPECT_EQ(SendMessage(tab, TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item)), 0);
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 3);
    EXPECT_TRUE(SendMessage(tab, TCM_DELETEITEM, 0, 0));
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_TRUE(SendMessage(tab, TCM_DELETEITEM, 2, 0));
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), -1);
    EXPECT_FALSE(SendMessage(tab, TCM_DELETEITEM, 5, 0));
    // Hit tests find the tabs.
    RECT r = itemRect(tab, 1);
    TCHITTESTINFO hit{{r.left + 2, r.top + 2}, 0};
    EXPECT_EQ(SendMessage(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    EXPECT_EQ(hit.flags, UINT(TCHT_ONITEMLABEL));
    hit.pt = POINT{150, 150};
    EXPECT_EQ(SendMessage(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
    EXPECT_EQ(hit.flags, UINT(TCHT_NOWHERE));
}

TEST_F(TabTest, ClicksAndArrowKeysAskTheParentBeforeChangingTheSelection) {
    HWND tab = makeTabs({"General", "Options", "About"}, TCS_FOCUSONBUTTONDOWN);
    clickItem(tab, 1);
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(codesOf(WM_NOTIFY), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, UINT(NM_CLICK)}));
    EXPECT_EQ(GetFocus(), tab);
    events.clear();
    press(VK_RIGHT);
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(codesOf(WM_NOTIFY), (std::vector<UINT>{TCN_KEYDOWN, TCN_SELCHANGING, TCN_SELCHANGE}));
    events.clear();
    press(VK_RIGHT); // already the last
    EXPECT_EQ(codesOf(WM_NOTIFY), (std::vector<UINT>{TCN_KEYDOWN}));
    // The parent refuses: the selection stays and no change is told.
    notifyAnswer = [](const NMHDR* note, LRESULT& r) {
        r = note->code == TCN_SELCHANGING;
        return r != 0;
    };
    events.clear();
    clickItem(tab, 0);
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(codesOf(WM_NOTIFY), (std::vector<UINT>{TCN_SELCHANGING, UINT(NM_CLICK)}));
}

TEST_F(TabTest, AdjustRectGoesBothWaysAndRowsWrapWithTheSelectedRowNextToThePage) {
    HWND tab = makeTabs({"General", "Options", "About"});
    RECT display{0, 0, 290, 190};
    SendMessage(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    RECT first = itemRect(tab, 0);
    EXPECT_GT(display.top, first.bottom);
    EXPECT_GT(display.left, 0);
    RECT whole = display;
    SendMessage(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&whole));
    EXPECT_EQ(whole.left, 0);
    EXPECT_EQ(whole.top, 0);
    EXPECT_EQ(whole.right, 290);
    EXPECT_EQ(whole.bottom, 190);
    EXPECT_EQ(SendMessage(tab, TCM_GETROWCOUNT, 0, 0), 1);

    HWND rows = makeTabs({"Network", "Segments", "Supplies", "Addresses", "Cables", "Printing"}, TCS_MULTILINE,
                         {10, 10, 200, 200});
    int count = int(SendMessage(rows, TCM_GETROWCOUNT, 0, 0));
    EXPECT_GE(count, 2);
    RECT selectedBefore = itemRect(rows, 0);
    RECT lastItem = itemRect(rows, 5);
    EXPECT_LT(lastItem.top, selectedBefore.top); // the first row is next to the page
    SendMessage(rows, TCM_SETCURSEL, 5, 0);
    RECT selectedAfter = itemRect(rows, 5);
    EXPECT_EQ(selectedAfter.top, selectedBefore.top); // its row moved down to the page
    // Every row but a single one is stretched across the control.
    RECT client;
    GetClientRect(rows, &client);
    int widestRight = 0;
    for (int i = 0; i < 6; ++i) widestRight = std::max<int>(widestRight, itemRect(rows, i).right);
    EXPECT_EQ(widestRight, client.right - 2);
}

TEST_F(TabTest, TheSelectedTabStandsTallerAndOpensIntoThePage) {
    HWND tab = makeTabs({"General", "Options"});
    SendMessage(tab, TCM_SETCURSEL, 1, 0);
    RECT selected = itemRect(tab, 1), other = itemRect(tab, 0);
    CapturedImage image = capture("tabs");
    ASSERT_TRUE(image.ok());
    int sx = 10 + (selected.left + selected.right) / 2, ox = 10 + (other.left + other.right) / 2;
    // The selected tab's top edge is 2 pixels above the others'.
    EXPECT_EQ(image.at(sx, 10 + selected.top - 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_NE(image.at(ox, 10 + other.top - 2), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(image.at(ox, 10 + other.top), GetSysColor(COLOR_BTNHIGHLIGHT));
    // Under the selected tab the page's frame is open, both of its top lines; under the
    // other they are drawn.
    EXPECT_EQ(image.at(sx, 10 + selected.bottom), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(image.at(sx, 10 + selected.bottom + 1), GetSysColor(COLOR_BTNFACE)) << "no line under the selected tab";
    EXPECT_EQ(image.at(ox, 10 + other.bottom), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(image.at(ox, 10 + other.bottom + 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_GT(darkPixels(image, RECT{10 + other.left, 10 + other.top, 10 + other.right, 10 + other.bottom}), 10);
}
