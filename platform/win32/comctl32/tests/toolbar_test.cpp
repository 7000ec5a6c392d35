#include "comctl_fixture.h"

#include "program_ids.h"

using namespace testwin;

namespace {

TBBUTTON button(int image, int command, BYTE style = TBSTYLE_BUTTON, BYTE state = TBSTATE_ENABLED) {
    TBBUTTON b{};
    b.iBitmap = image;
    b.idCommand = command;
    b.fsState = state;
    b.fsStyle = style;
    b.iString = -1;
    return b;
}

} // namespace

class ToolbarTest : public CommonControlTest {
protected:
    // New, Open | Check, Group A, Group B | [80-pixel room] Disabled.
    HWND makeToolbar(DWORD style = 0) {
        const TBBUTTON buttons[] = {
            button(0, 100), button(1, 101), button(0, 0, TBSTYLE_SEP),
            button(2, 102, TBSTYLE_CHECK), button(3, 103, TBSTYLE_CHECKGROUP), button(0, 104, TBSTYLE_CHECKGROUP),
            button(80, 0, TBSTYLE_SEP), button(1, 105, TBSTYLE_BUTTON, 0),
        };
        HWND toolbar = CreateToolbarEx(parent, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS | style, 0xE800, 4,
                                       GetModuleHandle(nullptr), IDB_TOOLBAR, buttons, 8, 0, 0, 16, 15,
                                       sizeof(TBBUTTON));
        win32PumpMessages();
        return toolbar;
    }
    RECT itemRect(HWND c, int index) { return itemRectBy(c, TB_GETITEMRECT, index); }
    void clickItem(HWND c, int index) { clickItemBy(c, TB_GETITEMRECT, index); }
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const ParentEvent& e : events)
            if (e.message == WM_COMMAND) out.push_back(e.value);
        return out;
    }
};

TEST_F(ToolbarTest, LiesAlongTheParentsTopWithButtonsInARow) {
    HWND toolbar = makeToolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(SendMessage(toolbar, TB_BUTTONCOUNT, 0, 0), 8);
    RECT r, client;
    GetWindowRect(toolbar, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(parent, &client);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right - r.left, client.right);
    EXPECT_EQ(r.bottom - r.top, 2 + 22 + 2);
    EXPECT_EQ(SendMessage(toolbar, TB_GETBUTTONSIZE, 0, 0), MAKELONG(23, 22));
    RECT first = itemRect(toolbar, 0), second = itemRect(toolbar, 1), gap = itemRect(toolbar, 2);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(second.left, 23);
    EXPECT_EQ(gap.right - gap.left, 8);
    RECT room = itemRect(toolbar, 6);
    EXPECT_EQ(room.right - room.left, 80); // a separator's width may hold a child control
    // Hiding a button closes its gap; TB_COMMANDTOINDEX finds buttons by command.
    EXPECT_TRUE(SendMessage(toolbar, TB_HIDEBUTTON, 101, MAKELONG(TRUE, 0)));
    EXPECT_EQ(itemRect(toolbar, 2).left, 23);
    RECT hidden{};
    EXPECT_FALSE(SendMessage(toolbar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&hidden)));
    EXPECT_EQ(SendMessage(toolbar, TB_COMMANDTOINDEX, 104, 0), 5);
    EXPECT_EQ(SendMessage(toolbar, TB_COMMANDTOINDEX, 999, 0), -1);
    // The parent grew: its WM_SIZE passed on (or TB_AUTOSIZE) spans the new width.
    SetWindowPos(parent, nullptr, 0, 0, 500, 240, SWP_NOMOVE | SWP_NOZORDER);
    SendMessage(toolbar, TB_AUTOSIZE, 0, 0);
    GetWindowRect(toolbar, &r);
    EXPECT_EQ(r.right - r.left, 500);
    HWND bottom = makeToolbar(CCS_BOTTOM);
    GetWindowRect(bottom, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    GetClientRect(parent, &client);
    EXPECT_EQ(r.bottom, client.bottom);
}

TEST_F(ToolbarTest, ClicksSendCommandsAndCheckButtonsToggleOrTakeTheirGroupsCheck) {
    HWND toolbar = makeToolbar();
    clickItem(toolbar, 0);
    EXPECT_EQ(commands(), (std::vector<int>{100}));
    EXPECT_EQ(codesOf(WM_NOTIFY), (std::vector<UINT>{TBN_BEGINDRAG, TBN_ENDDRAG}));
    clickItem(toolbar, 3);
    EXPECT_TRUE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 102, 0));
    clickItem(toolbar, 3);
    EXPECT_FALSE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 102, 0));
    clickItem(toolbar, 4);
    clickItem(toolbar, 5);
    EXPECT_FALSE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 103, 0));
    EXPECT_TRUE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 104, 0));
    clickItem(toolbar, 5); // a group's checked button stays checked
    EXPECT_TRUE(SendMessage(toolbar, TB_ISBUTTONCHECKED, 104, 0));
    events.clear();
    // A disabled button does nothing; a press dragged off the button is no click.
    clickItem(toolbar, 7);
    RECT r = itemRect(toolbar, 1);
    POINT down = screenPoint(toolbar, r.left + 5, r.top + 5), away = screenPoint(toolbar, r.left + 5, 150);
    win32MouseDown(Win32MouseButton::Left, down.x, down.y);
    win32PumpMessages();
    EXPECT_TRUE(SendMessage(toolbar, TB_ISBUTTONENABLED, 101, 0));
    win32MouseMove(away.x, away.y);
    win32MouseUp(Win32MouseButton::Left, away.x, away.y);
    win32PumpMessages();
    EXPECT_TRUE(commands().empty());
    // States by message.
    EXPECT_EQ(SendMessage(toolbar, TB_GETSTATE, 105, 0), 0);
    EXPECT_EQ(SendMessage(toolbar, TB_GETSTATE, 999, 0), -1);
    SendMessage(toolbar, TB_ENABLEBUTTON, 105, MAKELONG(TRUE, 0));
    SendMessage(toolbar, TB_INDETERMINATE, 105, MAKELONG(TRUE, 0));
    EXPECT_EQ(SendMessage(toolbar, TB_GETSTATE, 105, 0), TBSTATE_ENABLED | TBSTATE_INDETERMINATE);
    EXPECT_TRUE(SendMessage(toolbar, TB_SETSTATE, 105, TBSTATE_ENABLED | TBSTATE_PRESSED));
    EXPECT_TRUE(SendMessage(toolbar, TB_ISBUTTONPRESSED, 105, 0));
    TBBUTTON got{};
    EXPECT_TRUE(SendMessage(toolbar, TB_GETBUTTON, 4, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(got.idCommand, 103);
    EXPECT_EQ(got.fsStyle, TBSTYLE_CHECKGROUP);
    EXPECT_TRUE(SendMessage(toolbar, TB_DELETEBUTTON, 0, 0));
    EXPECT_EQ(SendMessage(toolbar, TB_COMMANDTOINDEX, 103, 0), 3);
}

TEST_F(ToolbarTest, ButtonTipsAreAskedOfTheToolbarsParentByCommand) {
    HWND toolbar = makeToolbar();
    HWND tip = reinterpret_cast<HWND>(SendMessage(toolbar, TB_GETTOOLTIPS, 0, 0));
    ASSERT_NE(tip, nullptr);
    SetActiveWindow(parent);
    std::vector<UINT_PTR> asked;
    notifyAnswer = [&](const NMHDR* note, LRESULT&) {
        if (note->code != TTN_NEEDTEXT) return false;
        asked.push_back(note->idFrom);
        lstrcpy(reinterpret_cast<NMTTDISPINFO*>(const_cast<NMHDR*>(note))->szText, "Open");
        return true;
    };
    RECT r = itemRect(toolbar, 1);
    POINT p = screenPoint(toolbar, r.left + 4, r.top + 4);
    win32MouseMove(p.x, p.y);
    win32PumpMessages();
    advance(500);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(asked, (std::vector<UINT_PTR>{101}));
}

TEST_F(ToolbarTest, PaintsImagesFromTheStripCheckedDitherEmbossedDisabledAndTexts) {
    HWND toolbar = makeToolbar();
    SendMessage(toolbar, TB_CHECKBUTTON, 102, MAKELONG(TRUE, 0));
    // A child control in the separator's room.
    RECT room = itemRect(toolbar, 6);
    HWND edit = CreateWindowEx(0, "Edit", "Segment 1", WS_CHILD | WS_VISIBLE | WS_BORDER, room.left, room.top + 1,
                               room.right - room.left, room.bottom - room.top - 2, toolbar, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    CapturedImage image = capture("toolbar");
    ASSERT_TRUE(image.ok());
    RECT open = itemRect(toolbar, 1), check = itemRect(toolbar, 3), disabled = itemRect(toolbar, 7);
    int cx = (open.left + open.right) / 2, cy = (open.top + open.bottom) / 2;
    EXPECT_EQ(image.at(cx, cy), RGB(255, 0, 0)); // image 1 of the strip: a red square
    EXPECT_EQ(image.at(open.left, open.top + 5), GetSysColor(COLOR_3DLIGHT)); // raised
    // Checked: sunken, with the highlight dither around its image.
    EXPECT_EQ(image.at(check.left, check.top + 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_GT(image.count(RECT{check.left + 2, check.top + 2, check.left + 6, check.bottom - 2},
                          GetSysColor(COLOR_BTNHIGHLIGHT)), 10);
    // Disabled: the red square is embossed in shadow and highlight.
    RECT inside{disabled.left + 3, disabled.top + 3, disabled.right - 3, disabled.bottom - 3};
    EXPECT_EQ(image.count(inside, RGB(255, 0, 0)), 0);
    EXPECT_GT(image.count(inside, GetSysColor(COLOR_BTNSHADOW)), 40);
    // The child control sits in the room, over the toolbar.
    EXPECT_EQ(image.at(room.right - 3, room.top + 3), GetSysColor(COLOR_WINDOW));
    // Texts under the images make the buttons taller.
    EXPECT_EQ(SendMessage(toolbar, TB_ADDSTRING, WPARAM(GetModuleHandle(nullptr)), IDS_TOOLBAR_LABELS), 0);
    TBBUTTON labelled = button(0, 110);
    labelled.iString = 2;
    SendMessage(toolbar, TB_INSERTBUTTON, 0, reinterpret_cast<LPARAM>(&labelled));
    char text[16] = {};
    EXPECT_EQ(SendMessage(toolbar, TB_GETBUTTONTEXT, 110, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, "Save");
    EXPECT_GT(HIWORD(SendMessage(toolbar, TB_GETBUTTONSIZE, 0, 0)), 22 + 8);
    RECT bar;
    GetWindowRect(toolbar, &bar);
    EXPECT_EQ(bar.bottom - bar.top, 4 + HIWORD(SendMessage(toolbar, TB_GETBUTTONSIZE, 0, 0)));
}

TEST_F(ToolbarTest, AnImageListReplacesTheStripsAndTabsShowItsImagesToo) {
    HIMAGELIST images = ImageList_LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(IDB_TOOLBAR), 16, 0,
                                             RGB(192, 192, 192));
    ASSERT_NE(images, nullptr);
    const TBBUTTON buttons[] = {button(3, 100), button(1, 101)};
    HWND toolbar = CreateToolbarEx(parent, WS_CHILD | WS_VISIBLE, 1, 0, nullptr, 0, buttons, 2, 0, 0, 0, 0,
                                   sizeof(TBBUTTON));
    EXPECT_EQ(SendMessage(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)), 0);
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(SendMessage(toolbar, TB_GETIMAGELIST, 0, 0)), images);
    HWND tab = common(WC_TABCONTROL, 0, {10, 100, 300, 200}, 101);
    TCITEM item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = const_cast<char*>("Plain");
    item.iImage = -1;
    SendMessage(tab, TCM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&item));
    item.pszText = const_cast<char*>("Plain");
    item.iImage = 1;
    SendMessage(tab, TCM_INSERTITEM, 1, reinterpret_cast<LPARAM>(&item));
    SendMessage(tab, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    RECT plain{}, pictured{};
    SendMessage(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&plain));
    SendMessage(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&pictured));
    EXPECT_EQ(pictured.right - pictured.left, plain.right - plain.left + 16 + 3);
    CapturedImage image = capture("imagelist_bars");
    ASSERT_TRUE(image.ok());
    RECT first = itemRect(toolbar, 0), second = itemRect(toolbar, 1);
    EXPECT_EQ(image.at((first.left + first.right) / 2, (first.top + first.bottom) / 2), RGB(0, 0, 255));
    EXPECT_EQ(image.at((second.left + second.right) / 2, (second.top + second.bottom) / 2), RGB(255, 0, 0));
    OffsetRect(&pictured, 10, 100);
    OffsetRect(&plain, 10, 100);
    EXPECT_GT(image.count(pictured, RGB(255, 0, 0)), 40); // the masked image, its grey left out
    EXPECT_EQ(image.count(plain, RGB(255, 0, 0)), 0);
    DestroyWindow(toolbar);
    DestroyWindow(tab);
    ImageList_Destroy(images);
}
