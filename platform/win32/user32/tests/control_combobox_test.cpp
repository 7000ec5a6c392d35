// The "ComboBox" class: its field (a child edit, id 1001, or the drawn item of a drop-down
// list), its "ComboLBox" list (a child under a simple combo, a popup dropped under the
// others), the CB_ messages, the CBN_ notifications in the order the user's actions give
// them, keys, mouse, focus, owner draw and the colours it asks its parent for.
#include "control_fixture.h"

using namespace testwin;

namespace {

std::string className(HWND w) {
    char name[32] = {};
    GetClassName(w, name, sizeof name);
    return name;
}

class ComboBoxTest : public ControlTest {
protected:
    HWND combo(DWORD style, std::initializer_list<const char*> items = {"Master", "Slave 1", "Slave 2", "Gateway"},
               RECT r = {10, 10, 130, 110}) {
        HWND c = control("ComboBox", "", WS_VSCROLL | WS_TABSTOP | style, r);
        for (const char* item : items) SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        win32PumpMessages();
        notes.clear();
        return c;
    }
    // The dropped list: the popup "ComboLBox" window of `c`.
    HWND droppedList(HWND c) {
        ListSearch found{c, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), [](HWND w, LPARAM p) -> BOOL {
            auto* f = reinterpret_cast<ListSearch*>(p);
            if (className(w) == "ComboLBox" && IsWindowVisible(w)) f->list = w;
            return TRUE;
        }, reinterpret_cast<LPARAM>(&found));
        return found.list;
    }
    void clickAtScreen(POINT p) {
        win32AdvanceClock(1000);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    POINT buttonPoint(HWND c) {
        RECT r;
        GetClientRect(c, &r);
        return screenPoint(c, r.right - 6, r.bottom / 2);
    }
    // The middle of item `i` of the dropped list, on the screen.
    POINT itemPoint(HWND list, int i) {
        RECT r{};
        SendMessage(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
        return screenPoint(list, 10, (r.top + r.bottom) / 2);
    }
    struct ListSearch {
        HWND combo, list;
    };
};

TEST_F(ComboBoxTest, EachStyleHasItsFieldAndList) {
    HWND down = combo(CBS_DROPDOWN);
    HWND edit = GetWindow(down, GW_CHILD);
    ASSERT_NE(edit, nullptr) << "the edit is the first child";
    EXPECT_EQ(className(edit), "Edit");
    EXPECT_EQ(GetDlgCtrlID(edit), 1001);
    EXPECT_EQ(GetWindow(edit, GW_HWNDNEXT), nullptr) << "the drop-down list is a popup, not a child";
    RECT window, dropped;
    GetWindowRect(down, &window);
    EXPECT_EQ(window.bottom - window.top, SendMessage(down, CB_GETITEMHEIGHT, WPARAM(-1), 0) + 6)
        << "a drop-down combo is as high as its field";
    EXPECT_FALSE(GetWindowLong(down, GWL_STYLE) & WS_VSCROLL) << "the scroll bar is the list's";
    ASSERT_EQ(SendMessage(down, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped)), CB_OKAY);
    EXPECT_EQ(dropped.bottom - dropped.top, 100) << "the height given is field and list together";
    EXPECT_EQ(dropped.left, window.left);
    // A later size sets the dropped height; the window keeps the field's height.
    MoveWindow(down, 10, 10, 120, 60, TRUE);
    SendMessage(down, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    EXPECT_EQ(dropped.bottom - dropped.top, 60);
    GetWindowRect(down, &window);
    EXPECT_EQ(window.bottom - window.top, SendMessage(down, CB_GETITEMHEIGHT, WPARAM(-1), 0) + 6);

    HWND list = combo(CBS_DROPDOWNLIST);
    EXPECT_EQ(GetWindow(list, GW_CHILD), nullptr) << "a drop-down list draws its field";

    HWND simple = combo(CBS_SIMPLE, {"a"}, {140, 10, 240, 110});
    HWND first = GetWindow(simple, GW_CHILD);
    EXPECT_EQ(GetDlgCtrlID(first), 1001);
    HWND under = GetWindow(first, GW_HWNDNEXT);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(className(under), "ComboLBox");
    EXPECT_TRUE(IsWindowVisible(under));
    RECT simpleRect;
    GetWindowRect(simple, &simpleRect);
    EXPECT_EQ(simpleRect.bottom - simpleRect.top, 100) << "a simple combo keeps its height";
}

TEST_F(ComboBoxTest, MessagesReachTheListAndTheFieldFollowsSilently) {
    HWND c = combo(CBS_DROPDOWN | CBS_SORT, {"pear", "Apple", "fig"});
    char buffer[32] = {};
    SendMessage(c, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(buffer));
    EXPECT_STREQ(buffer, "Apple");
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(c, CB_GETLBTEXTLEN, 2, 0), 4);
    EXPECT_EQ(SendMessage(c, CB_FINDSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("F")), 1);
    EXPECT_EQ(SendMessage(c, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("pea")), CB_ERR);
    EXPECT_EQ(SendMessage(c, CB_SETITEMDATA, 1, 0x7FFFFFFF), CB_OKAY);
    EXPECT_EQ(SendMessage(c, CB_GETITEMDATA, 1, 0), 0x7FFFFFFF);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessage(c, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(windowText(c), "pear") << "the edit shows the selection";
    EXPECT_EQ(SendMessage(c, CB_SELECTSTRING, WPARAM(-1), reinterpret_cast<LPARAM>("ap")), 0);
    EXPECT_EQ(windowText(c), "Apple");
    EXPECT_EQ(SendMessage(c, CB_SETCURSEL, 7, 0), CB_ERR);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), CB_ERR);
    SetWindowText(c, "typed elsewhere");
    EXPECT_EQ(windowText(GetWindow(c, GW_CHILD)), "typed elsewhere");
    SendMessage(c, CB_SETEDITSEL, 0, MAKELPARAM(2, -1));
    EXPECT_EQ(SendMessage(c, CB_GETEDITSEL, 0, 0), MAKELONG(2, 15));
    EXPECT_EQ(SendMessage(c, CB_DIR, 0, reinterpret_cast<LPARAM>("*.*")), CB_ERR);
    EXPECT_EQ(SendMessage(c, CB_SETDROPPEDWIDTH, 50, 0), 120) << "never narrower than the combo";
    EXPECT_EQ(SendMessage(c, CB_SETDROPPEDWIDTH, 300, 0), 300);
    EXPECT_EQ(SendMessage(c, CB_GETDROPPEDWIDTH, 0, 0), 300);
    EXPECT_EQ(SendMessage(c, CB_DELETESTRING, 0, 0), 2);
    SendMessage(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(windowText(c), "");
    EXPECT_TRUE(codes(c).empty()) << "messages and texts set by the program do not notify";

    HWND list = combo(CBS_DROPDOWNLIST, {"one", "two"});
    EXPECT_EQ(SendMessage(list, CB_SETEDITSEL, 0, 0), CB_ERR) << "no edit";
    EXPECT_EQ(SendMessage(list, CB_GETEDITSEL, 0, 0), CB_ERR);
    SendMessage(list, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(windowText(list), "two");
    EXPECT_EQ(SendMessage(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("one")), TRUE);
    EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 0) << "the text chooses its item";
    EXPECT_EQ(SendMessage(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("three")), CB_ERR);
}

TEST_F(ComboBoxTest, ClickOnTheButtonDropsAndAClickOnAnItemChooses) {
    HWND c = combo(CBS_DROPDOWN);
    std::vector<WORD> seen;
    parentAnswer = [&](UINT m, WPARAM wParam, LPARAM lParam, LRESULT&) {
        // The parent hears CBN_DROPDOWN while it can still size the list.
        if (m == WM_COMMAND && HIWORD(wParam) == CBN_DROPDOWN) seen.push_back(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
        (void)lParam;
        return false;
    };
    clickAtScreen(buttonPoint(c));
    EXPECT_EQ(seen, std::vector<WORD>{0}) << "CBN_DROPDOWN comes before the list shows";
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    HWND list = droppedList(c);
    ASSERT_NE(list, nullptr);
    RECT field, dropped;
    GetWindowRect(c, &field);
    GetWindowRect(list, &dropped);
    EXPECT_EQ(dropped.top, field.bottom);
    EXPECT_EQ(dropped.left, field.left);
    EXPECT_EQ(GetFocus(), GetWindow(c, GW_CHILD)) << "the edit keeps the focus";
    EXPECT_EQ(GetActiveWindow(), parent) << "the list never takes the activation";
    notes.clear();
    clickAtScreen(itemPoint(list, 2));
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(windowText(c), "Slave 2");
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 2);
}

TEST_F(ComboBoxTest, DraggingFromTheButtonChoosesWhereTheMouseComesUp) {
    HWND c = combo(CBS_DROPDOWNLIST);
    POINT button = buttonPoint(c);
    win32AdvanceClock(1000);
    win32MouseDown(Win32MouseButton::Left, button.x, button.y);
    win32PumpMessages();
    HWND list = droppedList(c);
    ASSERT_NE(list, nullptr);
    POINT item = itemPoint(list, 3);
    win32MouseMove(item.x, item.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 3) << "the highlight follows the mouse";
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN})) << "nothing is chosen while the button is held";
    win32MouseUp(Win32MouseButton::Left, item.x, item.y);
    win32PumpMessages();
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(windowText(c), "Gateway");
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxTest, AClickOutsideCancelsAndRestoresTheSelection) {
    HWND c = combo(CBS_DROPDOWNLIST);
    SendMessage(c, CB_SETCURSEL, 1, 0);
    clickAtScreen(buttonPoint(c));
    HWND list = droppedList(c);
    ASSERT_NE(list, nullptr);
    POINT item = itemPoint(list, 0);
    win32MouseMove(item.x, item.y);
    win32PumpMessages();
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 0);
    notes.clear();
    clickAtScreen(screenPoint(parent, 300, 230));
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 1);
    EXPECT_FALSE(IsWindowVisible(list));
}

TEST_F(ComboBoxTest, KeysOpenMoveChooseAndCancel) {
    HWND c = combo(CBS_DROPDOWNLIST);
    SetFocus(c);
    win32PumpMessages();
    EXPECT_EQ(codes(c), std::vector<WORD>{CBN_SETFOCUS});
    notes.clear();
    press(VK_DOWN);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 0) << "a closed list still moves";
    press(VK_DOWN);
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE}));
    notes.clear();
    press(VK_F4);
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    press(VK_DOWN);
    EXPECT_EQ(windowText(c), "Slave 2");
    press(VK_RETURN);
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    notes.clear();
    win32KeyDown(VK_MENU);
    press(VK_DOWN);
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0)) << "Alt+Down drops";
    press(VK_ESCAPE);
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    // Letters find items by their beginning.
    win32AdvanceClock(5000);
    win32TypeText("g");
    win32PumpMessages();
    EXPECT_EQ(windowText(c), "Gateway");
    // The extended interface: F4 does nothing, Down drops.
    SendMessage(c, CB_SETEXTENDEDUI, TRUE, 0);
    EXPECT_TRUE(SendMessage(c, CB_GETEXTENDEDUI, 0, 0));
    press(VK_F4);
    EXPECT_FALSE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    press(VK_DOWN);
    EXPECT_TRUE(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0));
    // Losing the focus closes the list.
    HWND other = control("Edit", "", WS_BORDER, {150, 10, 250, 30}, 200);
    notes.clear();
    SetFocus(other);
    win32PumpMessages();
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}));
}

TEST_F(ComboBoxTest, TheEditNotifiesTypingAndSharesTheFocusWithItsCombo) {
    HWND c = combo(CBS_DROPDOWN);
    HWND edit = GetWindow(c, GW_CHILD);
    SetFocus(c);
    win32PumpMessages();
    EXPECT_EQ(GetFocus(), edit) << "the combo hands the focus to its edit";
    EXPECT_EQ(codes(c), std::vector<WORD>{CBN_SETFOCUS});
    notes.clear();
    win32TypeText("S");
    win32PumpMessages();
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
    press(VK_F4);
    win32TypeText("lave 2");
    win32PumpMessages();
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 2) << "typing in an open list highlights what it begins";
    notes.clear();
    press(VK_ESCAPE);
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_EQ(windowText(c), "Slave 2") << "the edit keeps what was typed";
    notes.clear();
    SetFocus(parent);
    win32PumpMessages();
    EXPECT_EQ(codes(c), std::vector<WORD>{CBN_KILLFOCUS});
}

TEST_F(ComboBoxTest, SimpleComboListAnswersClicksAndArrows) {
    HWND c = combo(CBS_SIMPLE);
    HWND edit = GetWindow(c, GW_CHILD);
    HWND list = GetWindow(edit, GW_HWNDNEXT);
    RECT r{};
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    win32AdvanceClock(1000);
    click(list, 10, r.top + 2);
    EXPECT_EQ(GetFocus(), edit) << "the list never keeps the focus";
    EXPECT_EQ(windowText(c), "Slave 1");
    click(list, 10, r.top + 2);
    EXPECT_EQ(codes(c), (std::vector<WORD>{CBN_SETFOCUS, CBN_SELCHANGE, CBN_DBLCLK}));
    press(VK_DOWN);
    EXPECT_EQ(windowText(c), "Slave 2");
    EXPECT_FALSE(SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0) && SendMessage(c, CB_GETDROPPEDSTATE, 0, 0))
        << "a simple combo never drops";
}

TEST_F(ComboBoxTest, OwnerDrawnCombosAskTheParentWithTheirOwnType) {
    std::vector<std::string> asked;
    HWND self = nullptr;
    parentAnswer = [&](UINT m, WPARAM, LPARAM lParam, LRESULT& r) {
        if (m == WM_MEASUREITEM) {
            auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            asked.push_back("measure " + std::to_string(int(mi->itemID)) + " type " + std::to_string(mi->CtlType));
            mi->itemHeight = int(mi->itemID) == -1 ? 20 : 18;
            return r = TRUE, true;
        }
        if (m == WM_COMPAREITEM) {
            auto* ci = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
            EXPECT_EQ(ci->hwndItem, self);
            r = ci->itemData1 < ci->itemData2 ? -1 : ci->itemData1 > ci->itemData2 ? 1 : 0;
            return true;
        }
        if (m == WM_DELETEITEM) {
            auto* di = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
            asked.push_back("delete " + std::to_string(di->itemData) + (di->hwndItem == self ? " combo" : " ?"));
            return r = TRUE, true;
        }
        if (m == WM_DRAWITEM) {
            auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            if (di->itemState & ODS_COMBOBOXEDIT)
                asked.push_back("draw field " + std::to_string(int(di->itemID)) + " data " + std::to_string(di->itemData));
            FillRect(di->hDC, &di->rcItem, GetSysColorBrush(COLOR_HIGHLIGHT));
            return r = TRUE, true;
        }
        return false;
    };
    self = combo(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT, {});
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], "measure -1 type 3");
    EXPECT_EQ(asked[1], "measure 0 type 3");
    EXPECT_EQ(SendMessage(self, CB_GETITEMHEIGHT, WPARAM(-1), 0), 20);
    EXPECT_EQ(SendMessage(self, CB_GETITEMHEIGHT, 0, 0), 18);
    RECT window;
    GetWindowRect(self, &window);
    EXPECT_EQ(window.bottom - window.top, 26);
    for (LPARAM data : {30, 10, 20}) SendMessage(self, CB_ADDSTRING, 0, data);
    EXPECT_EQ(SendMessage(self, CB_GETITEMDATA, 0, 0), 10) << "sorted by the parent's comparison";
    asked.clear();
    SendMessage(self, CB_SETCURSEL, 2, 0);
    UpdateWindow(self);
    EXPECT_EQ(asked, std::vector<std::string>{"draw field 2 data 30"});
    asked.clear();
    SendMessage(self, CB_DELETESTRING, 1, 0);
    EXPECT_EQ(asked, std::vector<std::string>{"delete 20 combo"});
}

TEST_F(ComboBoxTest, FieldEditAndListAskTheComboParentForColours) {
    HBRUSH brush = CreateSolidBrush(RGB(0xFE, 0x01, 0x80));
    std::vector<std::pair<UINT, std::string>> asked;
    parentAnswer = [&](UINT m, WPARAM, LPARAM lParam, LRESULT& r) {
        if (m < WM_CTLCOLORMSGBOX || m > WM_CTLCOLORSTATIC) return false;
        asked.push_back({m, className(reinterpret_cast<HWND>(lParam))});
        r = reinterpret_cast<LRESULT>(brush);
        return true;
    };
    HWND list = combo(CBS_DROPDOWNLIST);
    HWND down = combo(CBS_DROPDOWN, {"x"}, {10, 60, 130, 160});
    EnableWindow(list, FALSE);
    asked.clear();
    UpdateWindow(list);
    EXPECT_EQ(asked, (std::vector<std::pair<UINT, std::string>>{{WM_CTLCOLORSTATIC, "ComboBox"}}))
        << "a disabled field is static";
    EnableWindow(list, TRUE);
    UpdateWindow(list);
    asked.clear();
    InvalidateRect(GetWindow(down, GW_CHILD), nullptr, TRUE);
    UpdateWindow(GetWindow(down, GW_CHILD));
    EXPECT_EQ(asked, (std::vector<std::pair<UINT, std::string>>{{WM_CTLCOLOREDIT, "Edit"}}));
    CapturedImage image = capture("combo_colours");
    EXPECT_EQ(image.at(14, 20), RGB(0xFE, 0x01, 0x80)) << "the field is filled with the parent's brush";
    asked.clear();
    SendMessage(down, CB_SHOWDROPDOWN, TRUE, 0);
    UpdateWindow(droppedList(down));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), (std::pair<UINT, std::string>{WM_CTLCOLORLISTBOX, "ComboLBox"}));
    DeleteObject(brush);
}

TEST_F(ComboBoxTest, FieldAndDroppedListArePainted) {
    HWND c = combo(CBS_DROPDOWNLIST);
    SendMessage(c, CB_SETCURSEL, 1, 0);
    SetFocus(c);
    win32PumpMessages();
    CapturedImage image = capture("combo_field");
    RECT r;
    GetWindowRect(c, &r);
    POINT origin{r.left, r.top};
    ScreenToClient(parent, &origin);
    int width = r.right - r.left, height = r.bottom - r.top;
    RECT item{origin.x + 4, origin.y + 4, origin.x + width - 20, origin.y + height - 4};
    EXPECT_GT(image.count(item, GetSysColor(COLOR_HIGHLIGHT)), 100) << "the focused field is highlighted";
    EXPECT_GT(image.count(item, GetSysColor(COLOR_HIGHLIGHTTEXT)), 10) << "with its text";
    RECT button{origin.x + width - 18, origin.y + 3, origin.x + width - 3, origin.y + height - 3};
    EXPECT_GT(image.count(button, GetSysColor(COLOR_BTNFACE)), 60) << "the drop button";
    EXPECT_GT(image.count(button, GetSysColor(COLOR_BTNTEXT)), 6) << "and its arrow";
    EXPECT_EQ(image.at(origin.x, origin.y), GetSysColor(COLOR_BTNSHADOW)) << "the sunken edge";

    press(VK_F4);
    HWND list = droppedList(c);
    ASSERT_NE(list, nullptr);
    UpdateWindow(list);
    std::string path = testing::TempDir() + "combo_dropped.png";
    ASSERT_TRUE(win32CaptureWindow(list, path.c_str()));
    CapturedImage dropped(path);
    RECT selected{};
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&selected));
    OffsetRect(&selected, 1, 1); // the list's border
    EXPECT_GT(dropped.count(selected, GetSysColor(COLOR_HIGHLIGHT)), 100);
    EXPECT_EQ(dropped.at(0, 0), RGB(0, 0, 0)) << "the popup's border";
}

TEST_F(ComboBoxTest, DestroyingTheComboTakesItsListAlong) {
    HWND c = combo(CBS_DROPDOWN);
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = droppedList(c);
    ASSERT_NE(list, nullptr);
    DestroyWindow(c);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
}

} // namespace
