// The list view: items and sub-items, callbacks, insertion and deletion notices, states
// with LVN_ITEMCHANGING/ED, finding and walking, sorting, columns through the header,
// mouse and keys through the input driver, label editing, the views' geometry, custom
// draw and painting, and the image lists it destroys.
#include "notify_fixture.h"

using namespace testwin;

namespace {

class ListViewTest : public NotifyTest {
protected:
    HWND list(DWORD style = LVS_REPORT, RECT r = {10, 10, 250, 150}) {
        HWND l = control(WC_LISTVIEW, "", WS_BORDER | style, r);
        if ((style & LVS_TYPEMASK) == LVS_REPORT) {
            LVCOLUMN column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM | LVCF_FMT;
            column.fmt = LVCFMT_LEFT;
            column.pszText = const_cast<LPSTR>("Name");
            column.cx = 100;
            ListView_InsertColumn(l, 0, &column);
            column.pszText = const_cast<LPSTR>("Code");
            column.cx = 60;
            column.iSubItem = 1;
            column.fmt = LVCFMT_RIGHT;
            ListView_InsertColumn(l, 1, &column);
        }
        received.clear();
        return l;
    }
    int add(HWND l, const char* text, LPARAM data = 0, const char* code = nullptr) {
        LVITEM item{};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = ListView_GetItemCount(l);
        item.pszText = const_cast<LPSTR>(text);
        item.lParam = data;
        int index = ListView_InsertItem(l, &item);
        if (code) ListView_SetItemText(l, index, 1, const_cast<LPSTR>(code));
        return index;
    }
    std::string text(HWND l, int i, int sub = 0) {
        char buffer[64] = {};
        ListView_GetItemText(l, i, sub, buffer, sizeof buffer);
        return buffer;
    }
    std::vector<std::string> texts(HWND l) {
        std::vector<std::string> out;
        for (int i = 0; i < ListView_GetItemCount(l); ++i) out.push_back(text(l, i));
        return out;
    }
    std::vector<int> selected(HWND l) {
        std::vector<int> out;
        for (int i = ListView_GetNextItem(l, -1, LVNI_SELECTED); i >= 0; i = ListView_GetNextItem(l, i, LVNI_SELECTED))
            out.push_back(i);
        return out;
    }
    void clickItem(HWND l, int i, std::initializer_list<UINT> held = {}) {
        RECT r{};
        ListView_GetItemRect(l, i, &r, LVIR_LABEL);
        for (UINT k : held) win32KeyDown(k);
        win32AdvanceClock(1000);
        click(l, r.left + 3, (r.top + r.bottom) / 2);
        for (UINT k : held) win32KeyUp(k);
        win32PumpMessages();
    }
    // A few languages, as the translation dialog lists them.
    HWND languages(DWORD style = LVS_REPORT) {
        HWND l = list(style);
        add(l, "Fran\xE7" "ais", 0x040C, "040C");
        add(l, "English", 0x0409, "0409");
        add(l, "Deutsch", 0x0407, "0407");
        add(l, "Dialecte", 0x8001, "8001");
        received.clear();
        return l;
    }
};

TEST_F(ListViewTest, ItemsSubItemsAndTheirNotices) {
    HWND l = languages();
    EXPECT_EQ(ListView_GetItemCount(l), 4);
    EXPECT_EQ(text(l, 1), "English");
    EXPECT_EQ(text(l, 1, 1), "0409");
    EXPECT_EQ(text(l, 1, 5), "") << "a sub-item never set is empty";
    LVITEM item{};
    item.mask = LVIF_PARAM | LVIF_IMAGE;
    item.iItem = 3;
    ASSERT_TRUE(ListView_GetItem(l, &item));
    EXPECT_EQ(item.lParam, 0x8001);
    item.iItem = 4;
    EXPECT_FALSE(ListView_GetItem(l, &item));
    // Inserting past the end appends; LVN_INSERTITEM tells where.
    LVITEM extra{};
    extra.mask = LVIF_TEXT;
    extra.iItem = 99;
    extra.pszText = const_cast<LPSTR>("Italiano");
    EXPECT_EQ(ListView_InsertItem(l, &extra), 4);
    extra.iItem = 1;
    extra.pszText = const_cast<LPSTR>("Espa\xF1" "ol");
    EXPECT_EQ(ListView_InsertItem(l, &extra), 1);
    EXPECT_EQ(countOf(LVN_INSERTITEM), 2);
    std::vector<LPARAM> deleted;
    bool quiet = false;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code == LVN_DELETEITEM) deleted.push_back(reinterpret_cast<NMLISTVIEW*>(h)->lParam);
        if (h->code == LVN_DELETEALLITEMS) {
            r = quiet;
            return true;
        }
        return false;
    };
    EXPECT_TRUE(ListView_DeleteItem(l, 2));
    EXPECT_EQ(deleted, std::vector<LPARAM>{0x0409});
    EXPECT_EQ(text(l, 2), "Deutsch");
    EXPECT_FALSE(ListView_DeleteItem(l, 9));
    quiet = true;
    deleted.clear();
    EXPECT_TRUE(ListView_DeleteAllItems(l));
    EXPECT_TRUE(deleted.empty()) << "the parent asked for no single notices";
    EXPECT_EQ(ListView_GetItemCount(l), 0);
}

TEST_F(ListViewTest, CallbackTextsAndSortedInsertion) {
    HWND sorted = list(LVS_REPORT | LVS_SORTASCENDING);
    for (const char* name : {"pear", "Apple", "fig"}) add(sorted, name);
    EXPECT_EQ(texts(sorted), (std::vector<std::string>{"Apple", "fig", "pear"}));

    HWND l = list();
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.pszText = LPSTR_TEXTCALLBACK;
    item.lParam = 7;
    ListView_InsertItem(l, &item);
    ListView_SetItemText(l, 0, 1, LPSTR_TEXTCALLBACK);
    onNotify = [&](NMHDR* h, LRESULT&) {
        if (h->code != LVN_GETDISPINFO) return false;
        auto* info = reinterpret_cast<NMLVDISPINFO*>(h);
        std::string given = "item " + std::to_string(info->item.lParam) + "/" + std::to_string(info->item.iSubItem);
        lstrcpyn(info->item.pszText, given.c_str(), info->item.cchTextMax);
        return true;
    };
    EXPECT_EQ(text(l, 0), "item 7/0");
    EXPECT_EQ(text(l, 0, 1), "item 7/1");
}

TEST_F(ListViewTest, StatesNotifyAndSingleSelectionHolds) {
    HWND l = languages(LVS_REPORT | LVS_SINGLESEL);
    std::vector<std::tuple<UINT, int, UINT, UINT>> changes; // code, item, old, new
    int refuseItem = -1;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code != LVN_ITEMCHANGING && h->code != LVN_ITEMCHANGED) return false;
        auto* lv = reinterpret_cast<NMLISTVIEW*>(h);
        changes.push_back({h->code, lv->iItem, lv->uOldState, lv->uNewState});
        r = h->code == LVN_ITEMCHANGING && lv->iItem == refuseItem;
        return true;
    };
    ListView_SetItemState(l, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_tuple(UINT(LVN_ITEMCHANGED), 1, 0u, UINT(LVIS_SELECTED | LVIS_FOCUSED)));
    changes.clear();
    ListView_SetItemState(l, 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(selected(l), std::vector<int>{2}) << "one selected item";
    EXPECT_EQ(ListView_GetNextItem(l, -1, LVNI_FOCUSED), 2) << "one focused item";
    EXPECT_EQ(std::get<1>(changes.front()), 1) << "the old item lets go first";
    ListView_SetItemState(l, 2, LVIS_SELECTED, LVIS_SELECTED);
    refuseItem = 3;
    changes.clear();
    ListView_SetItemState(l, 3, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(ListView_GetItemState(l, 3, LVIS_SELECTED), 0u) << "the parent refused";
    EXPECT_EQ(ListView_GetSelectedCount(l), 0u) << "the other was deselected before the refusal";
    // State images live in bits 12 to 15.
    ListView_SetItemState(l, 0, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    EXPECT_EQ(ListView_GetItemState(l, 0, LVIS_STATEIMAGEMASK), UINT(INDEXTOSTATEIMAGEMASK(2)));
}

TEST_F(ListViewTest, FindingWalkingAndSorting) {
    HWND l = languages();
    LVFINDINFO find{};
    find.flags = LVFI_PARAM;
    find.lParam = 0x0407;
    EXPECT_EQ(ListView_FindItem(l, -1, &find), 2);
    find.flags = LVFI_STRING;
    find.psz = "english";
    EXPECT_EQ(ListView_FindItem(l, -1, &find), 1) << "without regard to case";
    find.psz = "Eng";
    EXPECT_EQ(ListView_FindItem(l, -1, &find), -1);
    find.flags = LVFI_STRING | LVFI_PARTIAL;
    EXPECT_EQ(ListView_FindItem(l, -1, &find), 1);
    find.psz = "D";
    EXPECT_EQ(ListView_FindItem(l, 2, &find), 3) << "after the start";
    EXPECT_EQ(ListView_FindItem(l, 3, &find), -1);
    find.flags |= LVFI_WRAP;
    EXPECT_EQ(ListView_FindItem(l, 3, &find), 2) << "wrapping round";

    EXPECT_EQ(ListView_GetNextItem(l, -1, LVNI_ALL), 0);
    EXPECT_EQ(ListView_GetNextItem(l, 1, LVNI_BELOW), 2);
    EXPECT_EQ(ListView_GetNextItem(l, 0, LVNI_ABOVE), -1);

    ListView_SetItemState(l, 0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    // Sorted by data, descending; the focus stays with its item.
    EXPECT_TRUE(ListView_SortItems(l, [](LPARAM a, LPARAM b, LPARAM direction) { return int((a - b) * direction); }, -1));
    EXPECT_EQ(texts(l), (std::vector<std::string>{"Dialecte", "Fran\xE7" "ais", "English", "Deutsch"}));
    EXPECT_EQ(ListView_GetNextItem(l, -1, LVNI_FOCUSED), 1);
    EXPECT_EQ(text(l, 0, 1), "8001") << "sub-items move with their items";
}

TEST_F(ListViewTest, ColumnsLiveInTheHeaderAndItsClicksComeBack) {
    HWND l = languages();
    HWND header = ListView_GetHeader(l);
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(IsWindowVisible(header));
    EXPECT_EQ(Header_GetItemCount(header), 2);
    char name[16] = {};
    LVCOLUMN column{};
    column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
    column.pszText = name;
    column.cchTextMax = sizeof name;
    ASSERT_TRUE(ListView_GetColumn(l, 1, &column));
    EXPECT_STREQ(name, "Code");
    EXPECT_EQ(column.fmt, LVCFMT_RIGHT);
    EXPECT_EQ(column.cx, 60);
    std::vector<int> clicked;
    onNotify = [&](NMHDR* h, LRESULT&) {
        if (h->code == LVN_COLUMNCLICK) clicked.push_back(reinterpret_cast<NMLISTVIEW*>(h)->iSubItem);
        return false;
    };
    click(header, 130, 5);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_EQ(countOf(HDN_ITEMCLICK), 1) << "the header's notices go on to the parent";
    drag(header, {100, 5}, {140, 5});
    EXPECT_EQ(ListView_GetColumnWidth(l, 0), 140) << "the divider sizes the column";
    RECT code{};
    ListView_GetSubItemRect(l, 0, 1, LVIR_BOUNDS, &code);
    EXPECT_EQ(code.left, 140);
    EXPECT_TRUE(ListView_SetColumnWidth(l, 0, LVSCW_AUTOSIZE));
    int fitted = ListView_GetColumnWidth(l, 0);
    EXPECT_GT(fitted, 30);
    EXPECT_LT(fitted, 100);
    EXPECT_TRUE(ListView_SetColumnWidth(l, 1, LVSCW_AUTOSIZE_USEHEADER));
    RECT client;
    GetClientRect(l, &client);
    EXPECT_EQ(fitted + ListView_GetColumnWidth(l, 1), client.right) << "the last column fills the rest";
    EXPECT_TRUE(ListView_DeleteColumn(l, 1));
    EXPECT_EQ(Header_GetItemCount(header), 1);
    HWND icons = list(LVS_ICON, {10, 160, 250, 230});
    EXPECT_FALSE(IsWindowVisible(ListView_GetHeader(icons))) << "only the report view shows the header";
}

TEST_F(ListViewTest, MouseAndKeysSelect) {
    HWND l = languages();
    clickItem(l, 1);
    EXPECT_EQ(selected(l), std::vector<int>{1});
    EXPECT_EQ(GetFocus(), l);
    EXPECT_EQ(countOf(NM_CLICK), 1);
    clickItem(l, 3, {VK_SHIFT});
    EXPECT_EQ(selected(l), (std::vector<int>{1, 2, 3})) << "shift extends from the mark";
    clickItem(l, 2, {VK_CONTROL});
    EXPECT_EQ(selected(l), (std::vector<int>{1, 3})) << "control toggles";
    clickItem(l, 0);
    EXPECT_EQ(selected(l), std::vector<int>{0});
    press(VK_DOWN);
    press(VK_DOWN);
    EXPECT_EQ(selected(l), std::vector<int>{2});
    EXPECT_EQ(ListView_GetNextItem(l, -1, LVNI_FOCUSED), 2);
    win32KeyDown(VK_SHIFT);
    press(VK_END);
    win32KeyUp(VK_SHIFT);
    EXPECT_EQ(selected(l), (std::vector<int>{2, 3}));
    press(VK_HOME);
    EXPECT_EQ(selected(l), std::vector<int>{0});
    win32TypeText("d");
    win32PumpMessages();
    EXPECT_EQ(selected(l), std::vector<int>{2}) << "typing finds the next by prefix";
    win32TypeText("i");
    win32PumpMessages();
    EXPECT_EQ(selected(l), std::vector<int>{3});
    EXPECT_GE(countOf(LVN_KEYDOWN), 5);
    // A click on nothing drops the selection; a double click tells the parent.
    RECT last{};
    ListView_GetItemRect(l, 3, &last, LVIR_BOUNDS);
    win32AdvanceClock(1000);
    click(l, 5, last.bottom + 20);
    EXPECT_TRUE(selected(l).empty());
    RECT label{};
    ListView_GetItemRect(l, 1, &label, LVIR_LABEL);
    POINT p = screenPoint(l, label.left + 3, label.top + 3);
    win32AdvanceClock(1000);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(countOf(NM_DBLCLK), 1);
    // Dragging an item starts the parent's drag.
    NMLISTVIEW begun{};
    onNotify = [&](NMHDR* h, LRESULT&) {
        if (h->code == LVN_BEGINDRAG) begun = *reinterpret_cast<NMLISTVIEW*>(h);
        return false;
    };
    drag(l, {label.left + 3, label.top + 3}, {label.left + 40, label.top + 40});
    EXPECT_EQ(countOf(LVN_BEGINDRAG), 1);
    EXPECT_EQ(begun.iItem, 1);
    EXPECT_EQ(begun.lParam, 0x0409);
}

TEST_F(ListViewTest, LabelEditingAsTheTranslationDialogUsesIt) {
    HWND l = languages(LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS | LVS_SHOWSELALWAYS);
    std::vector<std::string> ended;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(h);
        if (h->code == LVN_BEGINLABELEDIT) {
            SendMessage(ListView_GetEditControl(l), EM_LIMITTEXT, 127, 0);
            r = !(info->item.lParam & 0x8000); // only user languages are renamed
            return true;
        }
        if (h->code == LVN_ENDLABELEDIT) {
            ended.push_back(info->item.pszText ? info->item.pszText : "(null)");
            r = TRUE;
            return true;
        }
        return false;
    };
    EXPECT_EQ(ListView_EditLabel(l, 0), nullptr) << "a system language is refused";
    HWND edit = ListView_EditLabel(l, 3);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 127);
    win32TypeText("Patois");
    win32PumpMessages();
    press(VK_RETURN);
    EXPECT_EQ(ended, std::vector<std::string>{"Patois"});
    EXPECT_EQ(text(l, 3), "Patois");
    // A second click on the focused item's label edits it once the double-click time passed.
    clickItem(l, 3);
    clickItem(l, 3);
    EXPECT_EQ(ListView_GetEditControl(l), nullptr);
    win32AdvanceClock(GetDoubleClickTime() + 1);
    win32PumpMessages();
    ASSERT_NE(ListView_GetEditControl(l), nullptr);
    press(VK_ESCAPE);
    EXPECT_EQ(ended.back(), "(null)");
    EXPECT_EQ(text(l, 3), "Patois");
}

TEST_F(ListViewTest, GeometryOfTheViewsAndScrolling) {
    HWND l = list(LVS_REPORT, {10, 10, 250, 100});
    for (int i = 0; i < 40; ++i) add(l, ("Row " + std::to_string(i)).c_str(), i);
    RECT first{}, second{};
    ListView_GetItemRect(l, 0, &first, LVIR_BOUNDS);
    ListView_GetItemRect(l, 1, &second, LVIR_BOUNDS);
    int height = second.top - first.top;
    EXPECT_GT(height, 10);
    RECT header;
    GetWindowRect(ListView_GetHeader(l), &header);
    EXPECT_EQ(first.top, header.bottom - header.top) << "rows start below the header";
    EXPECT_EQ(first.right, 160) << "a row is as wide as the columns";
    LVHITTESTINFO hit{{5, second.top + 2}, 0, 0, 0};
    EXPECT_EQ(ListView_HitTest(l, &hit), 1);
    EXPECT_EQ(hit.flags, UINT(LVHT_ONITEMLABEL));
    hit.pt.x = 120;
    EXPECT_EQ(ListView_HitTest(l, &hit), -1) << "sub-items are not the item";
    EXPECT_EQ(ListView_SubItemHitTest(l, &hit), 1);
    EXPECT_EQ(hit.iSubItem, 1);
    int page = ListView_GetCountPerPage(l);
    EXPECT_GT(page, 1);
    EXPECT_TRUE(ListView_EnsureVisible(l, 30, FALSE));
    EXPECT_EQ(ListView_GetTopIndex(l), 30 - page + 1);
    EXPECT_EQ(GetScrollPos(l, SB_VERT), 30 - page + 1);
    SendMessage(l, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(ListView_GetTopIndex(l), 0);
    ListView_Scroll(l, 0, 3 * height);
    EXPECT_EQ(ListView_GetTopIndex(l), 3);
    ListView_Scroll(l, 0, -1000 * height);
    EXPECT_EQ(ListView_GetTopIndex(l), 0) << "never above the first row";

    // Icon view: a grid of cells across, then down.
    HWND icons = list(LVS_ICON, {10, 110, 250, 300});
    for (int i = 0; i < 5; ++i) add(icons, "Model", i);
    RECT a{}, b{}, c{};
    ListView_GetItemRect(icons, 0, &a, LVIR_BOUNDS);
    ListView_GetItemRect(icons, 1, &b, LVIR_BOUNDS);
    int across = ListView_GetItemCount(icons) > 3 ? 3 : 0;
    ListView_GetItemRect(icons, across, &c, LVIR_BOUNDS);
    EXPECT_EQ(b.top, a.top);
    EXPECT_EQ(b.left - a.left, GetSystemMetrics(SM_CXICONSPACING));
    EXPECT_EQ(c.top - a.top, GetSystemMetrics(SM_CYICONSPACING)) << "three cells fit across 240 pixels";
    RECT icon{}, label{};
    ListView_GetItemRect(icons, 0, &icon, LVIR_ICON);
    ListView_GetItemRect(icons, 0, &label, LVIR_LABEL);
    EXPECT_EQ(icon.right - icon.left, 32);
    EXPECT_GE(label.top, icon.bottom) << "the label under the icon";
    EXPECT_EQ(ListView_GetNextItem(icons, 1, LVNI_BELOW), 4);

    // List view: columns filled downwards.
    HWND columns = list(LVS_LIST, {260, 10, 400, 60});
    for (int i = 0; i < 9; ++i) add(columns, "Entry", i);
    RECT top{}, next{};
    ListView_GetItemRect(columns, 0, &top, LVIR_BOUNDS);
    int perColumn = ListView_GetNextItem(columns, 0, LVNI_TORIGHT);
    ASSERT_GT(perColumn, 0);
    ListView_GetItemRect(columns, perColumn, &next, LVIR_BOUNDS);
    EXPECT_EQ(next.top, top.top);
    EXPECT_GT(next.left, top.left);
}

TEST_F(ListViewTest, CustomDrawReachesSubItemsAndPaintingShowsSelection) {
    HWND l = languages(LVS_REPORT | LVS_SHOWSELALWAYS);
    std::vector<DWORD> stages;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code != NM_CUSTOMDRAW || h->hwndFrom != l) return false;
        auto* cd = reinterpret_cast<NMLVCUSTOMDRAW*>(h);
        if (cd->nmcd.dwItemSpec == 2 || cd->nmcd.dwDrawStage == CDDS_PREPAINT) stages.push_back(cd->nmcd.dwDrawStage);
        switch (cd->nmcd.dwDrawStage) {
        case CDDS_PREPAINT: r = CDRF_NOTIFYITEMDRAW; break;
        case CDDS_ITEMPREPAINT: r = cd->nmcd.dwItemSpec == 2 ? CDRF_NOTIFYSUBITEMDRAW : CDRF_DODEFAULT; break;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
            if (cd->iSubItem == 1) cd->clrText = RGB(255, 0, 0);
            r = CDRF_DODEFAULT;
            break;
        default: r = 0;
        }
        return true;
    };
    ListView_SetItemState(l, 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetFocus(l);
    InvalidateRect(l, nullptr, TRUE);
    CapturedImage image = capture("listview");
    EXPECT_EQ(stages, (std::vector<DWORD>{CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT | CDDS_SUBITEM,
                                          CDDS_ITEMPREPAINT | CDDS_SUBITEM}));
    POINT o = screenPoint(l, 0, 0);
    auto area = [&](RECT r) { return RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y}; };
    RECT code{};
    ListView_GetSubItemRect(l, 2, 1, LVIR_BOUNDS, &code);
    EXPECT_GT(countNear(image, area(code), RGB(255, 0, 0)), 5) << "the red code";
    RECT selectedLabel{};
    ListView_GetItemRect(l, 1, &selectedLabel, LVIR_LABEL);
    EXPECT_GT(image.count(area(selectedLabel), GetSysColor(COLOR_HIGHLIGHT)), 30);
    RECT selectedCode{};
    ListView_GetSubItemRect(l, 1, 1, LVIR_BOUNDS, &selectedCode);
    EXPECT_EQ(image.count(area(selectedCode), GetSysColor(COLOR_HIGHLIGHT)), 0) << "only the label is highlighted";
    SetFocus(parent);
    CapturedImage away = capture("listview_unfocused");
    EXPECT_GT(away.count(area(selectedLabel), GetSysColor(COLOR_BTNFACE)), 30) << "shown in grey without the focus";
}

// An icon's label too wide for its cell wraps under the icon on a second line rather
// than losing its end; a short one keeps one line; a long one stops after two.
TEST_F(ListViewTest, IconLabelsWrapOnTwoLines) {
    HWND l = list(LVS_ICON, {10, 10, 250, 200});
    add(l, "Esclave analogique");
    add(l, "Esclave");
    add(l, "Module de sortie analogique double voie");
    RECT wrapped{}, single{}, longest{}, cell{};
    ListView_GetItemRect(l, 0, &wrapped, LVIR_LABEL);
    ListView_GetItemRect(l, 1, &single, LVIR_LABEL);
    ListView_GetItemRect(l, 2, &longest, LVIR_LABEL);
    ListView_GetItemRect(l, 0, &cell, LVIR_BOUNDS);
    const int line = single.bottom - single.top;   // one line of the label's font and its margin
    ASSERT_GT(line, 8);
    EXPECT_GT(wrapped.bottom - wrapped.top, line + line / 2) << "two lines";
    EXPECT_EQ(longest.bottom - longest.top, wrapped.bottom - wrapped.top) << "never more than two";
    EXPECT_LE(wrapped.right - wrapped.left, GetSystemMetrics(SM_CXICONSPACING));
    EXPECT_LE(longest.bottom - cell.top, GetSystemMetrics(SM_CYICONSPACING)) << "within its cell";
    CapturedImage image = capture("listview_icon_labels");
    POINT o = screenPoint(l, 0, 0);
    auto area = [&](RECT r) { return RECT{r.left + o.x, r.top + o.y, r.right + o.x, r.bottom + o.y}; };
    const COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    RECT second = area(RECT{wrapped.left, wrapped.top + line, wrapped.right, wrapped.bottom});
    EXPECT_GT(countNear(image, second, ink), 10) << "the second word drawn on the second line";
    RECT below = area(RECT{longest.left, longest.bottom, longest.right, longest.bottom + line});
    EXPECT_EQ(countNear(image, below, ink), 0) << "no third line";
}

TEST_F(ListViewTest, ImageListsGoWithTheControlUnlessShared) {
    HIMAGELIST own = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    HIMAGELIST shared = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    HWND a = list(LVS_REPORT);
    HWND b = list(LVS_REPORT | LVS_SHAREIMAGELISTS, {10, 160, 250, 230});
    EXPECT_EQ(ListView_SetImageList(a, own, LVSIL_SMALL), nullptr);
    ListView_SetImageList(b, shared, LVSIL_SMALL);
    EXPECT_EQ(ListView_GetImageList(a, LVSIL_SMALL), own);
    int cx = 0, cy = 0;
    DestroyWindow(a);
    DestroyWindow(b);
    EXPECT_FALSE(ImageList_GetIconSize(own, &cx, &cy)) << "destroyed with its list";
    EXPECT_TRUE(ImageList_GetIconSize(shared, &cx, &cy));
    ImageList_Destroy(shared);
}

} // namespace
