// The header control: items and their order, layout in a parent rectangle, hit tests,
// divider dragging and clicks through the input driver with their HDN_ notifications,
// and painting.
#include "notify_fixture.h"

using namespace testwin;

namespace {

class HeaderTest : public NotifyTest {
protected:
    HWND header(DWORD style = HDS_BUTTONS) {
        HWND h = control(WC_HEADER, "", style, {10, 10, 310, 30});
        for (auto [text, width] : std::initializer_list<std::pair<const char*, int>>{{"Name", 100}, {"Code", 60}, {"Notes", 80}}) {
            HDITEM item{};
            item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
            item.pszText = const_cast<LPSTR>(text);
            item.cxy = width;
            item.fmt = HDF_STRING | HDF_LEFT;
            item.lParam = width;
            Header_InsertItem(h, Header_GetItemCount(h), &item);
        }
        received.clear();
        return h;
    }
    int widthOf(HWND h, int i) {
        HDITEM item{};
        item.mask = HDI_WIDTH;
        Header_GetItem(h, i, &item);
        return item.cxy;
    }
};

TEST_F(HeaderTest, ItemsOrderLayoutAndHitTests) {
    HWND h = header();
    EXPECT_EQ(Header_GetItemCount(h), 3);
    char text[8] = {};
    HDITEM item{};
    item.mask = HDI_TEXT | HDI_LPARAM | HDI_ORDER;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    ASSERT_TRUE(Header_GetItem(h, 1, &item));
    EXPECT_STREQ(text, "Code");
    EXPECT_EQ(item.lParam, 60);
    EXPECT_EQ(item.iOrder, 1);
    RECT r{};
    ASSERT_TRUE(Header_GetItemRect(h, 2, &r));
    EXPECT_EQ(r.left, 160);
    EXPECT_EQ(r.right, 240);
    EXPECT_FALSE(Header_GetItemRect(h, 3, &r));
    // Shown in another order, the rectangles follow it.
    int order[3] = {2, 0, 1};
    EXPECT_TRUE(Header_SetOrderArray(h, 3, order));
    Header_GetItemRect(h, 0, &r);
    EXPECT_EQ(r.left, 80);
    EXPECT_EQ(Header_OrderToIndex(h, 0), 2);
    int twice[3] = {0, 0, 1};
    EXPECT_FALSE(Header_SetOrderArray(h, 3, twice)) << "not a permutation";
    int back[3] = {0, 1, 2};
    Header_SetOrderArray(h, 3, back);

    RECT area{5, 7, 205, 300};
    WINDOWPOS place{};
    HDLAYOUT layout{&area, &place};
    ASSERT_TRUE(Header_Layout(h, &layout));
    EXPECT_EQ(place.x, 5);
    EXPECT_EQ(place.y, 7);
    EXPECT_EQ(place.cx, 200);
    EXPECT_GT(place.cy, 10);
    EXPECT_EQ(area.top, 7 + place.cy) << "the rest of the area is below the header";

    struct Case {
        int x;
        UINT flags;
        int item;
    };
    const Case cases[] = {
        {50, HHT_ONHEADER, 0},   {99, HHT_ONDIVIDER, 0}, {103, HHT_ONDIVIDER, 0}, {130, HHT_ONHEADER, 1},
        {280, HHT_NOWHERE, -1},  {-3, HHT_TOLEFT, -1},
    };
    for (const Case& c : cases) {
        HDHITTESTINFO hit{{c.x, 5}, 0, 0};
        EXPECT_EQ(SendMessage(h, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), c.item) << c.x;
        EXPECT_EQ(hit.flags, c.flags) << c.x;
    }
    EXPECT_TRUE(Header_DeleteItem(h, 0));
    Header_GetItemRect(h, 0, &r);
    EXPECT_EQ(r.right, 60);
    EXPECT_FALSE(Header_DeleteItem(h, 5));
}

TEST_F(HeaderTest, DraggingADividerTracksAndChangesTheWidth) {
    HWND h = header();
    std::vector<int> tracked;
    bool refuse = false;
    onNotify = [&](NMHDR* n, LRESULT& r) {
        auto* hd = reinterpret_cast<NMHEADER*>(n);
        if (n->code == HDN_TRACK && hd->pitem) tracked.push_back(hd->pitem->cxy);
        if (n->code == HDN_BEGINTRACK) {
            r = refuse;
            return true;
        }
        return false;
    };
    drag(h, {100, 5}, {130, 5});
    EXPECT_EQ(plainCodes(), (std::vector<UINT>{HDN_BEGINTRACK, HDN_TRACK, HDN_ENDTRACK, HDN_ITEMCHANGING, HDN_ITEMCHANGED}));
    EXPECT_EQ(tracked, std::vector<int>{130});
    EXPECT_EQ(widthOf(h, 0), 130);
    drag(h, {130, 5}, {-500, 5});
    EXPECT_EQ(widthOf(h, 0), 0) << "never narrower than nothing";
    refuse = true;
    received.clear();
    drag(h, {60, 5}, {120, 5}); // the next divider, now at 60
    EXPECT_EQ(plainCodes(), std::vector<UINT>{HDN_BEGINTRACK});
    EXPECT_EQ(widthOf(h, 1), 60);
}

TEST_F(HeaderTest, ClicksOnButtonsAndDoubleClicks) {
    HWND h = header();
    std::vector<int> clicked;
    onNotify = [&](NMHDR* n, LRESULT&) {
        if (n->code == HDN_ITEMCLICK) clicked.push_back(reinterpret_cast<NMHEADER*>(n)->iItem);
        return false;
    };
    click(h, 130, 5);
    EXPECT_EQ(clicked, std::vector<int>{1});
    drag(h, {130, 5}, {200, 5});
    EXPECT_EQ(clicked.size(), 1u) << "released over another item: no click";
    POINT p = screenPoint(h, 100, 5);
    win32AdvanceClock(1000);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(countOf(HDN_DIVIDERDBLCLICK), 1);

    HWND plain = control(WC_HEADER, "", 0, {10, 40, 310, 60}, 101);
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = 50;
    Header_InsertItem(plain, 0, &item);
    clicked.clear();
    click(plain, 20, 5);
    EXPECT_TRUE(clicked.empty()) << "without HDS_BUTTONS items are not buttons";
}

TEST_F(HeaderTest, ItemChangesMayBeRefusedAndPaintAsRaisedButtons) {
    HWND h = header();
    onNotify = [&](NMHDR* n, LRESULT& r) {
        r = n->code == HDN_ITEMCHANGING && reinterpret_cast<NMHEADER*>(n)->iItem == 2;
        return n->code == HDN_ITEMCHANGING;
    };
    HDITEM item{};
    item.mask = HDI_WIDTH;
    item.cxy = 10;
    EXPECT_FALSE(Header_SetItem(h, 2, &item));
    EXPECT_EQ(widthOf(h, 2), 80);
    EXPECT_TRUE(Header_SetItem(h, 1, &item));
    EXPECT_EQ(widthOf(h, 1), 10);
    CapturedImage image = capture("header");
    POINT o = screenPoint(h, 0, 0);
    EXPECT_EQ(image.at(o.x + 50, o.y + 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << "the raised top edge";
    EXPECT_EQ(image.at(o.x + 50, o.y + 19), GetSysColor(COLOR_3DDKSHADOW)) << "the dark bottom edge";
    RECT name{o.x + 2, o.y + 2, o.x + 98, o.y + 18};
    EXPECT_GT(countNear(image, name, GetSysColor(COLOR_BTNTEXT)), 10) << "the title";
}

} // namespace
