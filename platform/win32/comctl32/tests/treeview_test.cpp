// The tree view: insertion and the TVGN_ walks, item fields and callbacks, expansion and
// selection with their notifications, mouse and keys through the input driver, hit
// tests and item rectangles, label editing, dragging, sorting, custom draw and painting.
#include "notify_fixture.h"

#include <map>

using namespace testwin;

namespace {

class TreeViewTest : public NotifyTest {
protected:
    HWND tree(DWORD style = TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, RECT r = {10, 10, 210, 150}) {
        HWND t = control(WC_TREEVIEW, "", WS_BORDER | style, r);
        received.clear();
        return t;
    }
    HTREEITEM add(HWND t, const char* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST,
                  LPARAM data = 0) {
        TVINSERTSTRUCT is{};
        is.hParent = parent;
        is.hInsertAfter = after;
        is.item.mask = TVIF_TEXT | TVIF_PARAM;
        is.item.pszText = const_cast<LPSTR>(text);
        is.item.lParam = data;
        return TreeView_InsertItem(t, &is);
    }
    std::string text(HWND t, HTREEITEM item) {
        char buffer[64] = {};
        TVITEM tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = buffer;
        tv.cchTextMax = sizeof buffer;
        return TreeView_GetItem(t, &tv) ? buffer : "?";
    }
    std::vector<std::string> children(HWND t, HTREEITEM parent) {
        std::vector<std::string> out;
        for (HTREEITEM c = TreeView_GetChild(t, parent); c; c = TreeView_GetNextSibling(t, c)) out.push_back(text(t, c));
        return out;
    }
    RECT rectOf(HWND t, HTREEITEM item, bool textOnly = true) {
        RECT r{};
        EXPECT_TRUE(TreeView_GetItemRect(t, item, &r, textOnly));
        return r;
    }
    void clickItem(HWND t, HTREEITEM item, int dx = 4) {
        RECT r = rectOf(t, item);
        win32AdvanceClock(1000);
        click(t, r.left + dx, (r.top + r.bottom) / 2);
    }
    // A tree "Network" > "Master", "Segment" > "Slave 1", "Slave 2"; "Spare".
    struct Sample {
        HTREEITEM network, master, segment, slave1, slave2, spare;
    };
    Sample sample(HWND t) {
        Sample s{};
        s.network = add(t, "Network", TVI_ROOT, TVI_LAST, 1);
        s.master = add(t, "Master", s.network, TVI_LAST, 2);
        s.segment = add(t, "Segment", s.network, TVI_LAST, 3);
        s.slave1 = add(t, "Slave 1", s.segment, TVI_LAST, 4);
        s.slave2 = add(t, "Slave 2", s.segment, TVI_LAST, 5);
        s.spare = add(t, "Spare", TVI_ROOT, TVI_LAST, 6);
        received.clear();
        return s;
    }
    const NMTREEVIEW* lastTreeRecord = nullptr;
};

TEST_F(TreeViewTest, InsertionPlacesItemsAndTheWalksFindThem) {
    HWND t = tree();
    HTREEITEM b = add(t, "b");
    add(t, "d");
    add(t, "a", TVI_ROOT, TVI_FIRST);
    add(t, "c", TVI_ROOT, TVI_SORT);
    add(t, "after b", TVI_ROOT, b);
    EXPECT_EQ(children(t, nullptr), (std::vector<std::string>{"a", "b", "after b", "c", "d"}));
    EXPECT_EQ(TreeView_GetCount(t), 5u);
    HTREEITEM child = add(t, "child", b);
    EXPECT_EQ(TreeView_GetParent(t, child), b);
    EXPECT_EQ(TreeView_GetParent(t, b), nullptr) << "top-level items have no parent";
    EXPECT_EQ(TreeView_GetNextVisible(t, b), TreeView_GetNextSibling(t, b)) << "a collapsed child is not visible";
    EXPECT_EQ(TreeView_GetRoot(t), TreeView_GetChild(t, nullptr));
    EXPECT_EQ(text(t, TreeView_GetLastVisible(t)), "d");
    EXPECT_EQ(TreeView_GetPrevVisible(t, TreeView_GetRoot(t)), nullptr);
    // An item of another parent given as the place puts the new item last.
    add(t, "stray", b, TreeView_GetRoot(t));
    EXPECT_EQ(children(t, b), (std::vector<std::string>{"child", "stray"}));
    TVINSERTSTRUCT orphan{};
    orphan.hParent = reinterpret_cast<HTREEITEM>(0x7777);
    EXPECT_EQ(TreeView_InsertItem(t, &orphan), nullptr) << "an unknown parent is refused";
}

TEST_F(TreeViewTest, DeletionAnnouncesEveryItemAndRefusesStaleHandles) {
    HWND t = tree();
    Sample s = sample(t);
    std::vector<LPARAM> deleted;
    onNotify = [&](NMHDR* h, LRESULT&) {
        if (h->code == TVN_DELETEITEM) deleted.push_back(reinterpret_cast<NMTREEVIEW*>(h)->itemOld.lParam);
        return false;
    };
    EXPECT_TRUE(TreeView_DeleteItem(t, s.segment));
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, (std::vector<LPARAM>{3, 4, 5}));
    EXPECT_EQ(TreeView_GetCount(t), 3u);
    EXPECT_FALSE(TreeView_DeleteItem(t, s.slave1)) << "a deleted item's handle is refused";
    TVITEM tv{};
    tv.mask = TVIF_PARAM;
    tv.hItem = s.slave2;
    EXPECT_FALSE(TreeView_GetItem(t, &tv));
    EXPECT_EQ(TreeView_GetNextSibling(t, s.segment), nullptr);
    deleted.clear();
    EXPECT_TRUE(TreeView_DeleteAllItems(t));
    EXPECT_EQ(deleted.size(), 3u);
    EXPECT_EQ(TreeView_GetCount(t), 0u);
    EXPECT_EQ(TreeView_GetRoot(t), nullptr);
}

TEST_F(TreeViewTest, ItemFieldsAndCallbacks) {
    HWND t = tree();
    HTREEITEM item = add(t, "Slave");
    TVITEM set{};
    set.mask = TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    set.hItem = item;
    set.state = TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2);
    set.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK;
    set.iImage = 3;
    set.iSelectedImage = 4;
    set.lParam = LPARAM(0x7FFFFFFF);
    set.cChildren = 1;
    EXPECT_TRUE(TreeView_SetItem(t, &set));
    TVITEM got{};
    got.mask = TVIF_STATE | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    got.hItem = item;
    got.stateMask = 0xFFFF;
    ASSERT_TRUE(TreeView_GetItem(t, &got));
    EXPECT_EQ(got.state, UINT(TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2)));
    EXPECT_EQ(got.iImage, 3);
    EXPECT_EQ(got.iSelectedImage, 4);
    EXPECT_EQ(got.lParam, LPARAM(0x7FFFFFFF));
    EXPECT_EQ(got.cChildren, 1);
    EXPECT_EQ(TreeView_GetItemState(t, item, TVIS_BOLD), UINT(TVIS_BOLD));
    // A short buffer gets a cut, terminated text.
    char small[4] = {'x', 'x', 'x', 'x'};
    TVITEM cut{};
    cut.mask = TVIF_TEXT;
    cut.hItem = item;
    cut.pszText = small;
    cut.cchTextMax = 4;
    TreeView_GetItem(t, &cut);
    EXPECT_STREQ(small, "Sla");

    // A callback item asks the parent each time, until the parent lets it keep the text.
    int asked = 0;
    onNotify = [&](NMHDR* h, LRESULT&) {
        if (h->code != TVN_GETDISPINFO) return false;
        auto* info = reinterpret_cast<NMTVDISPINFO*>(h);
        ++asked;
        if (info->item.mask & TVIF_TEXT) lstrcpyn(info->item.pszText, "Given", info->item.cchTextMax);
        if (asked == 2) info->item.mask |= TVIF_DI_SETITEM;
        return true;
    };
    TVITEM callback{};
    callback.mask = TVIF_TEXT;
    callback.hItem = item;
    callback.pszText = LPSTR_TEXTCALLBACK;
    TreeView_SetItem(t, &callback);
    EXPECT_EQ(text(t, item), "Given");
    EXPECT_EQ(text(t, item), "Given");
    EXPECT_EQ(text(t, item), "Given");
    EXPECT_EQ(asked, 2) << "TVIF_DI_SETITEM keeps the text";
}

TEST_F(TreeViewTest, ExpansionNotifiesAndTheParentMayRefuse) {
    HWND t = tree();
    Sample s = sample(t);
    std::vector<std::pair<UINT, UINT>> expansions; // code, action
    bool refuse = false;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code == TVN_ITEMEXPANDING || h->code == TVN_ITEMEXPANDED) {
            expansions.push_back({h->code, reinterpret_cast<NMTREEVIEW*>(h)->action});
            r = refuse && h->code == TVN_ITEMEXPANDING;
            return true;
        }
        return false;
    };
    refuse = true;
    EXPECT_FALSE(TreeView_Expand(t, s.network, TVE_EXPAND));
    EXPECT_EQ(TreeView_GetItemState(t, s.network, TVIS_EXPANDED), 0u);
    refuse = false;
    expansions.clear();
    EXPECT_TRUE(TreeView_Expand(t, s.network, TVE_EXPAND));
    EXPECT_EQ(expansions, (std::vector<std::pair<UINT, UINT>>{{TVN_ITEMEXPANDING, TVE_EXPAND}, {TVN_ITEMEXPANDED, TVE_EXPAND}}));
    EXPECT_EQ(TreeView_GetNextVisible(t, s.network), s.master);
    EXPECT_FALSE(TreeView_Expand(t, s.master, TVE_EXPAND)) << "an item without children does not expand";
    // Once expanded, TVM_EXPAND notifies no more; the user's own expanding does.
    expansions.clear();
    TreeView_Expand(t, s.network, TVE_COLLAPSE);
    TreeView_Expand(t, s.network, TVE_EXPAND);
    EXPECT_TRUE(expansions.empty());
    TreeView_SelectItem(t, s.network);
    SetFocus(t);
    press(VK_LEFT);
    EXPECT_EQ(expansions.size(), 2u) << "collapsing by key notifies";
    EXPECT_EQ(expansions.back().second, UINT(TVE_COLLAPSE));
    // Collapsing hides a selected child: the selection moves up to the collapsed item.
    TreeView_Expand(t, s.network, TVE_EXPAND);
    TreeView_SelectItem(t, s.slave1);
    EXPECT_EQ(TreeView_GetItemState(t, s.segment, TVIS_EXPANDED), UINT(TVIS_EXPANDED)) << "selecting opens the parents";
    TreeView_Expand(t, s.network, TVE_COLLAPSE);
    EXPECT_EQ(TreeView_GetSelection(t), s.network);
    // Collapse-reset removes the children and lets TVM_EXPAND notify again.
    EXPECT_TRUE(TreeView_Expand(t, s.segment, TVE_COLLAPSE | TVE_COLLAPSERESET));
    EXPECT_EQ(TreeView_GetChild(t, s.segment), nullptr);
    EXPECT_EQ(TreeView_GetItemState(t, s.segment, TVIS_EXPANDEDONCE), 0u);
}

TEST_F(TreeViewTest, SelectionNotifiesWithTheWayItChanged) {
    HWND t = tree();
    Sample s = sample(t);
    TreeView_Expand(t, s.network, TVE_EXPAND);
    std::vector<std::tuple<UINT, UINT, LPARAM, LPARAM>> changes; // code, action, old data, new data
    bool veto = false;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code != TVN_SELCHANGING && h->code != TVN_SELCHANGED) return false;
        auto* tv = reinterpret_cast<NMTREEVIEW*>(h);
        changes.push_back({h->code, tv->action, tv->itemOld.lParam, tv->itemNew.lParam});
        r = veto;
        return true;
    };
    EXPECT_TRUE(TreeView_SelectItem(t, s.master));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_tuple(UINT(TVN_SELCHANGED), UINT(TVC_UNKNOWN), LPARAM(0), LPARAM(2)));
    EXPECT_EQ(TreeView_GetItemState(t, s.master, TVIS_SELECTED), UINT(TVIS_SELECTED));
    veto = true;
    EXPECT_FALSE(TreeView_SelectItem(t, s.spare));
    EXPECT_EQ(TreeView_GetSelection(t), s.master) << "the parent refused";
    veto = false;
    changes.clear();
    clickItem(t, s.segment);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(std::get<1>(changes.back()), UINT(TVC_BYMOUSE));
    EXPECT_EQ(std::get<2>(changes.back()), LPARAM(2));
    EXPECT_EQ(std::get<3>(changes.back()), LPARAM(3));
    EXPECT_EQ(countOf(NM_CLICK), 1);
    changes.clear();
    press(VK_DOWN);
    EXPECT_EQ(TreeView_GetSelection(t), s.spare) << "the collapsed segment's children are skipped";
    EXPECT_EQ(std::get<1>(changes.back()), UINT(TVC_BYKEYBOARD));
    press(VK_HOME);
    EXPECT_EQ(TreeView_GetSelection(t), s.network);
    press(VK_END);
    press(VK_UP);
    press(VK_RIGHT);
    EXPECT_EQ(TreeView_GetItemState(t, s.segment, TVIS_EXPANDED), UINT(TVIS_EXPANDED)) << "right expands";
    press(VK_RIGHT);
    EXPECT_EQ(TreeView_GetSelection(t), s.slave1) << "and then goes to the first child";
    press(VK_BACK);
    EXPECT_EQ(TreeView_GetSelection(t), s.segment);
    win32TypeText("sl");
    win32PumpMessages();
    EXPECT_EQ(TreeView_GetSelection(t), s.slave1) << "typing finds by prefix";
    EXPECT_GT(countOf(TVN_KEYDOWN), 5);
    TreeView_SelectItem(t, nullptr);
    EXPECT_EQ(TreeView_GetSelection(t), nullptr);
    EXPECT_EQ(TreeView_GetItemState(t, s.slave1, TVIS_SELECTED), 0u);
}

TEST_F(TreeViewTest, MouseOnButtonsCheckBoxesAndDoubleClicks) {
    HWND t = tree(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES);
    Sample s = sample(t);
    EXPECT_EQ(TreeView_GetItemState(t, s.network, TVIS_STATEIMAGEMASK), UINT(INDEXTOSTATEIMAGEMASK(1)))
        << "check boxes start unchecked";
    RECT row = rectOf(t, s.network, false);
    TVHITTESTINFO hit{};
    for (int x = 0; x < 40 && !(hit.flags & TVHT_ONITEMBUTTON); ++x) {
        hit.pt = POINT{x, row.top + 5};
        TreeView_HitTest(t, &hit);
    }
    ASSERT_TRUE(hit.flags & TVHT_ONITEMBUTTON);
    click(t, hit.pt.x, hit.pt.y);
    EXPECT_EQ(TreeView_GetItemState(t, s.network, TVIS_EXPANDED), UINT(TVIS_EXPANDED)) << "the button expands";
    EXPECT_EQ(TreeView_GetSelection(t), nullptr) << "without selecting";
    hit.pt.x += 19;
    TreeView_HitTest(t, &hit);
    EXPECT_TRUE(hit.flags & TVHT_ONITEMSTATEICON);
    click(t, hit.pt.x, hit.pt.y);
    EXPECT_EQ(TreeView_GetItemState(t, s.network, TVIS_STATEIMAGEMASK), UINT(INDEXTOSTATEIMAGEMASK(2)));
    TreeView_SelectItem(t, s.spare);
    SetFocus(t);
    press(VK_SPACE);
    EXPECT_EQ(TreeView_GetItemState(t, s.spare, TVIS_STATEIMAGEMASK), UINT(INDEXTOSTATEIMAGEMASK(2)));
    // A double click on a label toggles the item.
    RECT label = rectOf(t, s.segment);
    POINT p = screenPoint(t, label.left + 3, label.top + 3);
    win32AdvanceClock(1000);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32MouseClick(Win32MouseButton::Left, p.x, p.y);
    win32PumpMessages();
    EXPECT_EQ(countOf(NM_DBLCLK), 1);
    EXPECT_EQ(TreeView_GetItemState(t, s.segment, TVIS_EXPANDED), UINT(TVIS_EXPANDED));
    // A right click asks NM_RCLICK, then the context menu goes to the parent.
    label = rectOf(t, s.master);
    POINT right = screenPoint(t, label.left + 3, label.top + 3);
    win32AdvanceClock(1000);
    win32MouseClick(Win32MouseButton::Right, right.x, right.y);
    win32PumpMessages();
    EXPECT_EQ(countOf(NM_RCLICK), 1);
    bool contextMenu = false;
    for (const Logged& l : Recorder::get().log) contextMenu |= l.window == parent && l.message == WM_CONTEXTMENU;
    EXPECT_TRUE(contextMenu);
}

TEST_F(TreeViewTest, HitTestsAndRectanglesFollowScrolling) {
    HWND t = tree(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, {10, 10, 160, 80});
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 30; ++i) items.push_back(add(t, ("Item " + std::to_string(i)).c_str()));
    int height = TreeView_GetItemHeight(t);
    EXPECT_EQ(height % 2, 0) << "rows are of even height";
    RECT first = rectOf(t, items[0], false);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.bottom, height);
    RECT label = rectOf(t, items[1]);
    EXPECT_EQ(label.top, height);
    EXPECT_EQ(label.left, TreeView_GetIndent(t)) << "one indent for the root lines";
    struct Case {
        POINT p;
        UINT flags;
        int item;
    };
    const Case cases[] = {
        {{label.left + 2, label.top + 2}, TVHT_ONITEMLABEL, 1},
        {{label.right + 5, label.top + 2}, TVHT_ONITEMRIGHT, 1},
        {{2, label.top + 2}, TVHT_ONITEMINDENT, 1},
        {{-1, 3}, TVHT_TOLEFT, -1},
        {{3, -5}, TVHT_ABOVE, -1},
        {{3, 1000}, TVHT_BELOW, -1},
    };
    for (const Case& c : cases) {
        TVHITTESTINFO hit{c.p, 0, nullptr};
        HTREEITEM got = TreeView_HitTest(t, &hit);
        EXPECT_EQ(hit.flags, c.flags) << c.p.x << "," << c.p.y;
        EXPECT_EQ(got, c.item < 0 ? nullptr : items[size_t(c.item)]) << c.p.x << "," << c.p.y;
    }
    EXPECT_TRUE(TreeView_EnsureVisible(t, items[25]));
    HTREEITEM top = TreeView_GetFirstVisible(t);
    EXPECT_NE(top, items[0]);
    RECT shown = rectOf(t, items[25], false);
    RECT client;
    GetClientRect(t, &client);
    EXPECT_LE(shown.bottom, client.bottom) << "the item is in view";
    EXPECT_EQ(GetScrollPos(t, SB_VERT), int((std::find(items.begin(), items.end(), top) - items.begin())));
    SendMessage(t, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(TreeView_GetFirstVisible(t), items[0]);
    TreeView_SelectSetFirstVisible(t, items[3]);
    EXPECT_EQ(TreeView_GetFirstVisible(t), items[3]);
    EXPECT_EQ(rectOf(t, items[0], false).top, -3 * height) << "rectangles of items scrolled out are still given";
    TVHITTESTINFO below{{3, 1}, 0, nullptr};
    TreeView_DeleteAllItems(t);
    EXPECT_EQ(TreeView_HitTest(t, &below), nullptr);
    EXPECT_EQ(below.flags, UINT(TVHT_NOWHERE));
}

TEST_F(TreeViewTest, LabelEditingEndsByKeysOrFocusAndTheParentDecides) {
    HWND t = tree(TVS_HASLINES | TVS_EDITLABELS);
    Sample s = sample(t);
    std::vector<std::string> ended; // the text offered, "(null)" when cancelled
    bool accept = true, refuseBegin = false;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code == TVN_BEGINLABELEDIT) {
            SendMessage(TreeView_GetEditControl(t), EM_LIMITTEXT, 5, 0);
            r = refuseBegin;
            return true;
        }
        if (h->code == TVN_ENDLABELEDIT) {
            auto* info = reinterpret_cast<NMTVDISPINFO*>(h);
            ended.push_back(info->item.pszText ? info->item.pszText : "(null)");
            r = accept;
            return true;
        }
        return false;
    };
    TreeView_SelectItem(t, s.network);
    SetFocus(t);
    press(VK_F2);
    HWND edit = TreeView_GetEditControl(t);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(GetFocus(), edit);
    win32TypeText("Bus 12345");
    win32PumpMessages();
    press(VK_RETURN);
    EXPECT_EQ(ended, (std::vector<std::string>{"Bus 1"})) << "the parent's limit holds";
    EXPECT_EQ(text(t, s.network), "Bus 1");
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(GetFocus(), t);

    edit = TreeView_EditLabel(t, s.spare);
    win32TypeText("X");
    win32PumpMessages();
    press(VK_ESCAPE);
    EXPECT_EQ(ended.back(), "(null)");
    EXPECT_EQ(text(t, s.spare), "Spare");

    accept = false;
    TreeView_EditLabel(t, s.spare);
    win32TypeText("Y");
    win32PumpMessages();
    SetFocus(parent); // leaving the edit ends it with its text
    win32PumpMessages();
    EXPECT_EQ(ended.back(), "Y");
    EXPECT_EQ(text(t, s.spare), "Spare") << "the parent refused the text";

    refuseBegin = true;
    EXPECT_EQ(TreeView_EditLabel(t, s.spare), nullptr);
    EXPECT_EQ(TreeView_GetEditControl(t), nullptr);
    refuseBegin = false;

    // A click on the selected item's label starts editing once the double-click time passed.
    TreeView_SelectItem(t, s.spare);
    clickItem(t, s.spare);
    EXPECT_EQ(TreeView_GetEditControl(t), nullptr);
    win32AdvanceClock(GetDoubleClickTime() + 1);
    win32PumpMessages();
    ASSERT_NE(TreeView_GetEditControl(t), nullptr);
    EXPECT_TRUE(TreeView_EndEditLabelNow(t, TRUE));
}

TEST_F(TreeViewTest, DraggingAnItemStartsTheParentsDrag) {
    HWND t = tree();
    Sample s = sample(t);
    TreeView_Expand(t, s.network, TVE_EXPAND);
    NMTREEVIEW begun{};
    onNotify = [&](NMHDR* h, LRESULT&) {
        if (h->code == TVN_BEGINDRAG || h->code == TVN_BEGINRDRAG) begun = *reinterpret_cast<NMTREEVIEW*>(h);
        return false;
    };
    RECT label = rectOf(t, s.master);
    POINT from{label.left + 3, label.top + 3};
    drag(t, from, {from.x + 1, from.y + 1});
    EXPECT_EQ(countOf(TVN_BEGINDRAG), 0) << "a move within the drag distance is a click";
    EXPECT_EQ(TreeView_GetSelection(t), s.master);
    drag(t, from, {from.x + 30, from.y + 20});
    ASSERT_EQ(countOf(TVN_BEGINDRAG), 1);
    EXPECT_EQ(begun.itemNew.hItem, s.master);
    EXPECT_EQ(begun.itemNew.lParam, LPARAM(2));
    EXPECT_EQ(begun.ptDrag.x, from.x);
    drag(t, from, {from.x, from.y + 30}, Win32MouseButton::Right);
    EXPECT_EQ(countOf(TVN_BEGINRDRAG), 1);

    HWND still = tree(TVS_DISABLEDRAGDROP, {220, 10, 310, 100});
    HTREEITEM one = add(still, "One");
    RECT r = rectOf(still, one);
    drag(still, {r.left + 2, r.top + 2}, {r.left + 40, r.top + 40});
    EXPECT_EQ(countOf(TVN_BEGINDRAG), 0);

    // The drag image holds the label; drop highlight and insert mark are the caller's to set.
    HIMAGELIST image = TreeView_CreateDragImage(t, s.segment);
    ASSERT_NE(image, nullptr);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(image, &cx, &cy);
    RECT segment = rectOf(t, s.segment);
    EXPECT_EQ(cx, segment.right - segment.left);
    EXPECT_EQ(cy, TreeView_GetItemHeight(t));
    ImageList_Destroy(image);
    TreeView_SelectDropTarget(t, s.spare);
    EXPECT_EQ(TreeView_GetDropHilight(t), s.spare);
    EXPECT_EQ(TreeView_GetItemState(t, s.spare, TVIS_DROPHILITED), UINT(TVIS_DROPHILITED));
    TreeView_SelectDropTarget(t, nullptr);
    EXPECT_EQ(TreeView_GetItemState(t, s.spare, TVIS_DROPHILITED), 0u);
    EXPECT_TRUE(TreeView_SetInsertMark(t, s.segment, FALSE));
}

// A drag moves the insert mark from row to row and takes it away at the drop: every pixel
// it painted goes with it, also while the caller keeps the middle of the old row valid to
// spare it a repaint, as the network tree does.
TEST_F(TreeViewTest, AnInsertMarkMovedOrTakenAwayLeavesNoPixel) {
    HWND t = tree();
    Sample s = sample(t);
    TreeView_Expand(t, s.network, TVE_EXPAND);
    const COLORREF mark = RGB(255, 0, 0);
    SendMessage(t, TVM_SETINSERTMARKCOLOR, 0, LPARAM(mark));
    POINT origin = screenPoint(t, 0, 0);
    RECT client;
    GetClientRect(t, &client);
    const RECT whole{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    auto keepMiddleOf = [&](HTREEITEM item) {
        RECT r = rectOf(t, item, false);
        r.top += 3;
        r.bottom -= 2;
        ValidateRect(t, &r);
    };
    for (BOOL after : {FALSE, TRUE}) {
        TreeView_SetInsertMark(t, s.segment, after);
        EXPECT_GT(capture("tree_mark_segment").count(whole, mark), 10) << "after=" << after;
        TreeView_SetInsertMark(t, s.master, after);
        keepMiddleOf(s.segment);
        RECT master = rectOf(t, s.master, false);
        // The mark sits on the line between two rows, a few pixels into each.
        RECT outside{whole.left, whole.top, whole.right, origin.y + master.top - 3};
        RECT below{whole.left, origin.y + master.bottom + 3, whole.right, whole.bottom};
        CapturedImage moved = capture("tree_mark_moved");
        EXPECT_GT(moved.count(whole, mark), 10) << "after=" << after;
        EXPECT_EQ(moved.count(outside, mark) + moved.count(below, mark), 0) << "only at its row; after=" << after;
        TreeView_SetInsertMark(t, nullptr, FALSE);
        keepMiddleOf(s.master);
        EXPECT_EQ(capture("tree_mark_gone").count(whole, mark), 0) << "after=" << after;
    }
}

TEST_F(TreeViewTest, TheWheelScrollsThreeRowsANotch) {
    HWND t = tree();
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 30; ++i) items.push_back(add(t, ("item " + std::to_string(i)).c_str()));
    SetFocus(t);
    const POINT at = screenPoint(t, 20, 20);
    win32MouseWheel(-WHEEL_DELTA, at.x, at.y);
    win32PumpMessages();
    EXPECT_EQ(TreeView_GetFirstVisible(t), items[3]);
    win32MouseWheel(-2 * WHEEL_DELTA, at.x, at.y);
    win32PumpMessages();
    EXPECT_EQ(TreeView_GetFirstVisible(t), items[9]);
    win32MouseWheel(5 * WHEEL_DELTA, at.x, at.y);
    win32PumpMessages();
    EXPECT_EQ(TreeView_GetFirstVisible(t), items[0]) << "stops at the first row";
}

TEST_F(TreeViewTest, SortingByTextOrByTheCallersOrder) {
    HWND t = tree();
    HTREEITEM parent = add(t, "parent");
    for (auto [name, data] : std::initializer_list<std::pair<const char*, LPARAM>>{{"b", 3}, {"C", 1}, {"a", 2}})
        add(t, name, parent, TVI_LAST, data);
    EXPECT_TRUE(TreeView_SortChildren(t, parent, FALSE));
    EXPECT_EQ(children(t, parent), (std::vector<std::string>{"a", "b", "C"})) << "without regard to case";
    TVSORTCB sort{parent, [](LPARAM a, LPARAM b, LPARAM direction) { return int((a - b) * direction); }, -1};
    EXPECT_TRUE(TreeView_SortChildrenCB(t, &sort, FALSE));
    EXPECT_EQ(children(t, parent), (std::vector<std::string>{"b", "a", "C"}));
}

TEST_F(TreeViewTest, CustomDrawStagesAndTheirAnswers) {
    HWND t = tree();
    Sample s = sample(t);
    std::vector<std::pair<DWORD, LPARAM>> stages;
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code != NM_CUSTOMDRAW) return false;
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(h);
        stages.push_back({cd->nmcd.dwDrawStage, cd->nmcd.lItemlParam});
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) r = CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
            // The spare item's text in red; the network item skipped altogether.
            if (cd->nmcd.lItemlParam == 6) cd->clrText = RGB(255, 0, 0);
            r = cd->nmcd.lItemlParam == 1 ? CDRF_SKIPDEFAULT : CDRF_NOTIFYPOSTPAINT;
        } else r = 0;
        return true;
    };
    InvalidateRect(t, nullptr, TRUE);
    CapturedImage image = capture("tree_customdraw");
    std::vector<std::pair<DWORD, LPARAM>> expected{{CDDS_PREPAINT, 0},      {CDDS_ITEMPREPAINT, 1},
                                                   {CDDS_ITEMPREPAINT, 6}, {CDDS_ITEMPOSTPAINT, 6},
                                                   {CDDS_POSTPAINT, 6}};
    EXPECT_EQ(stages, expected);
    RECT network = rectOf(t, s.network), spare = rectOf(t, s.spare);
    POINT origin = screenPoint(t, 0, 0);
    auto area = [&](RECT r) { return RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y}; };
    EXPECT_GT(countNear(image, area(spare), RGB(255, 0, 0)), 10) << "the red text";
    EXPECT_EQ(image.count(area(network), GetSysColor(COLOR_WINDOWTEXT)), 0) << "the skipped item is not drawn";
}

TEST_F(TreeViewTest, ANewFontFromCustomDrawServesItsItemOnly) {
    HWND t = tree();
    Sample s = sample(t);
    HFONT big = CreateFont(-10, 14, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    onNotify = [&](NMHDR* h, LRESULT& r) {
        if (h->code != NM_CUSTOMDRAW) return false;
        auto* cd = reinterpret_cast<NMTVCUSTOMDRAW*>(h);
        if (cd->nmcd.dwDrawStage == CDDS_PREPAINT) r = CDRF_NOTIFYITEMDRAW;
        else if (cd->nmcd.dwDrawStage == CDDS_ITEMPREPAINT && cd->nmcd.lItemlParam == 1) {
            SelectObject(cd->nmcd.hdc, big);
            r = CDRF_NEWFONT;
        } else r = CDRF_DODEFAULT;
        return true;
    };
    InvalidateRect(t, nullptr, TRUE);
    CapturedImage image = capture("tree_newfont");
    POINT origin = screenPoint(t, 0, 0);
    // The rightmost ink of a row, in tree coordinates.
    auto inkEnd = [&](HTREEITEM item) {
        RECT row = rectOf(t, item, false);
        int end = -1;
        for (int y = row.top; y < row.bottom; ++y)
            for (int x = row.left; x < row.right; ++x) {
                COLORREF c = image.at(x + origin.x, y + origin.y);
                if (GetRValue(c) + GetGValue(c) + GetBValue(c) < 200) end = std::max(end, x);
            }
        return end;
    };
    // "Network" in the wide font runs well past its label rectangle measured in the tree's
    // font; "Spare", drawn after it, is back in the tree's font.
    EXPECT_GT(inkEnd(s.network), rectOf(t, s.network).right + 10);
    EXPECT_LE(inkEnd(s.spare), rectOf(t, s.spare).right);
    onNotify = nullptr;
    DeleteObject(big);
}

TEST_F(TreeViewTest, PaintingShowsSelectionLinesButtonsAndImages) {
    HWND t = tree(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    Sample s = sample(t);
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    HBITMAP green = CreateBitmap(16, 16, 1, 32, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, green);
    RECT all{0, 0, 16, 16};
    HBRUSH brush = CreateSolidBrush(RGB(0, 200, 0));
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ImageList_Add(images, green, nullptr);
    DeleteObject(green);
    TreeView_SetImageList(t, images, TVSIL_NORMAL);
    TreeView_Expand(t, s.network, TVE_EXPAND);
    TreeView_SelectItem(t, s.master);
    SetFocus(t);
    POINT origin = screenPoint(t, 0, 0);
    auto area = [&](RECT r) { return RECT{r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y}; };
    CapturedImage focused = capture("tree_focused");
    RECT master = rectOf(t, s.master);
    EXPECT_GT(focused.count(area(master), GetSysColor(COLOR_HIGHLIGHT)), 20);
    RECT icon{master.left - 16, master.top, master.left, master.bottom};
    EXPECT_GT(focused.count(area(icon), RGB(0, 200, 0)), 200) << "the image before the label";
    RECT network = rectOf(t, s.network, false);
    LONG indent = LONG(TreeView_GetIndent(t));
    RECT column{0, network.top, indent, network.bottom};
    EXPECT_GT(focused.count(area(column), GetSysColor(COLOR_BTNSHADOW)), 8) << "the button's frame";
    RECT lineColumn{indent, master.top, 2 * indent, master.bottom};
    EXPECT_GT(focused.count(area(lineColumn), GetSysColor(COLOR_BTNSHADOW)), 4) << "the dotted lines";
    SetFocus(parent);
    CapturedImage unfocused = capture("tree_unfocused");
    EXPECT_EQ(unfocused.count(area(master), GetSysColor(COLOR_HIGHLIGHT)), 0);
    EXPECT_GT(unfocused.count(area(master), GetSysColor(COLOR_BTNFACE)), 20) << "TVS_SHOWSELALWAYS in grey";
    TreeView_SelectDropTarget(t, s.spare);
    TreeView_SetInsertMark(t, s.segment, TRUE);
    CapturedImage dropping = capture("tree_dropping");
    EXPECT_GT(dropping.count(area(rectOf(t, s.spare)), GetSysColor(COLOR_HIGHLIGHT)), 20);
    RECT segment = rectOf(t, s.segment);
    RECT markRow{segment.left, segment.bottom - 2, segment.right, segment.bottom + 1};
    EXPECT_GT(dropping.count(area(markRow), RGB(0, 0, 0)), 10) << "the insert mark below the segment";
    // The tree paints into a DC it is given, as a parent drawing it off screen asks.
    RECT client;
    GetClientRect(t, &client);
    HDC screen = GetDC(t);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    old = SelectObject(memory, bitmap);
    SendMessage(t, WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
    EXPECT_EQ(GetPixel(memory, master.left - 8, master.top + 8), RGB(0, 200, 0));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(t, screen);
    DestroyWindow(t);
    ImageList_Destroy(images);
}

// Pictures wider than the smallest indent widen it to their width (narrow ones leave it):
// a child's button and lines then stand in the column under its parent's picture, and the
// root's button in a column of that width, clear of anything drawn beside the picture.
TEST_F(TreeViewTest, WidePicturesWidenTheIndentToTheirWidth) {
    struct Case { int width; LONG indent; };
    const Case cases[] = {{16, 19}, {32, 32}, {64, 64}};
    for (const Case& c : cases) {
        HWND t = tree(TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT);
        Sample s = sample(t);
        HIMAGELIST images = ImageList_Create(c.width, c.width, ILC_COLOR24, 1, 1);
        TreeView_SetImageList(t, images, TVSIL_NORMAL);
        EXPECT_EQ(LONG(TreeView_GetIndent(t)), c.indent) << c.width << "-pixel pictures";
        TreeView_Expand(t, s.network, TVE_EXPAND);
        RECT root = rectOf(t, s.network), child = rectOf(t, s.master);
        EXPECT_EQ(root.left, c.indent + c.width) << "the root's label after its button column and picture";
        EXPECT_EQ(child.left - root.left, c.indent) << "a child one indent further";
        DestroyWindow(t);
        ImageList_Destroy(images);
    }
}

} // namespace
