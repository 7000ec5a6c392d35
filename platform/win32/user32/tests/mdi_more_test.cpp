// The MDI client beyond its basic messages: a maximised child's icon and buttons drawn on
// the frame's menu bar and clicked there, "More Windows..." with its dialog answered
// through the input driver, and the client's scroll bars.
#include "control_fixture.h"
#include "mdi_fixture.h"

#include "../../kernel32/tests/user_language_setting.h"

#include <functional>

using namespace mditest;

namespace {

class MdiMoreTest : public MdiTest {
protected:
    // The menu bar in window coordinates of the frame.
    RECT barInWindow() {
        RECT window, inner;
        GetWindowRect(frame, &window);
        GetClientRect(frame, &inner);
        POINT origin{0, 0};
        ClientToScreen(frame, &origin);
        int border = (window.right - window.left - inner.right) / 2;
        int top = origin.y - window.top;
        return RECT{border, top - GetSystemMetrics(SM_CYMENU), window.right - window.left - border, top};
    }
    // The faces of the minimise, restore and close buttons (window coordinates).
    std::vector<RECT> buttonFaces() {
        RECT bar = barInWindow();
        int right = bar.right - 2, top = bar.top + (bar.bottom - bar.top - 14) / 2;
        return {RECT{right - 50, top, right - 34, top + 14}, RECT{right - 34, top, right - 18, top + 14},
                RECT{right - 16, top, right, top + 14}};
    }
    POINT onScreen(RECT r) {
        RECT window;
        GetWindowRect(frame, &window);
        return POINT{window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
    }
    // Inside a face's edges: the glyph's room.
    static RECT glyphRoom(RECT face) {
        InflateRect(&face, -2, -2);
        return face;
    }
    CapturedImage captureFrame(const char* name) {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        std::string path = testing::TempDir() + name + ".png";
        EXPECT_TRUE(win32CaptureWindow(frame, path.c_str()));
        return CapturedImage(path);
    }
    void click(POINT p) {
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32PumpMessages();
    }
    // Runs `act` once a modal loop waits, with the window that is active then.
    void whenIdle(std::function<void(HWND)> act) {
        act_ = std::move(act);
        win32SetIdleHook(
            [](void* self) {
                auto& act = static_cast<MdiMoreTest*>(self)->act_;
                if (!act) return;
                auto run = std::move(act);
                act = nullptr;
                run(GetActiveWindow());
            },
            this);
    }
    std::function<void(HWND)> act_;
};

TEST_F(MdiMoreTest, MaximisedChildsIconAndButtonsAreDrawnOnTheBarAndAnswerClicks) {
    HWND a = create("A");
    HWND b = create("B");
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b), 0);
    std::vector<RECT> faces = buttonFaces();
    RECT strip = barInWindow();
    {
        CapturedImage image = captureFrame("mdi_maximised_bar");
        for (const RECT& face : faces) {
            EXPECT_GT(image.count(face, GetSysColor(COLOR_BTNFACE)), 60) << "a button face";
            EXPECT_GT(image.count(glyphRoom(face), GetSysColor(COLOR_BTNTEXT)), 6) << "with its glyph";
            EXPECT_EQ(image.at(face.left, face.top), GetSysColor(COLOR_3DLIGHT)) << "raised";
        }
        EXPECT_EQ(image.at((faces[2].left + faces[2].right) / 2 - 1, (faces[2].top + faces[2].bottom) / 2 - 1),
                  GetSysColor(COLOR_BTNTEXT))
            << "the close cross meets in the middle";
        EXPECT_EQ(image.count(RECT{faces[2].left - 2, strip.top, faces[2].left, strip.bottom}, GetSysColor(COLOR_MENU)),
                  2 * (strip.bottom - strip.top))
            << "a gap before the close button";
        RECT icon{strip.left, strip.top, strip.left + 20, strip.bottom};
        EXPECT_GT(20 * (strip.bottom - strip.top) - image.count(icon, GetSysColor(COLOR_MENU)), 60)
            << "the child's icon at the left end";
    }
    // A highlighted button is pushed.
    HiliteMenuItem(frame, bar, 5, MF_BYPOSITION | MF_HILITE);
    EXPECT_EQ(captureFrame("mdi_pushed_close").at(faces[2].left, faces[2].top), GetSysColor(COLOR_BTNSHADOW));
    HiliteMenuItem(frame, bar, 5, MF_BYPOSITION | MF_UNHILITE);

    // Let go away from the button: nothing. Let go on it: the button's command.
    POINT close = onScreen(faces[2]);
    win32MouseDown(Win32MouseButton::Left, close.x, close.y);
    win32MouseUp(Win32MouseButton::Left, close.x - 60, close.y);
    win32PumpMessages();
    EXPECT_TRUE(IsWindow(b));
    click(onScreen(faces[1]));
    EXPECT_FALSE(IsZoomed(b)) << "restore";
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b), 0);
    click(close);
    EXPECT_FALSE(IsWindow(b)) << "close";
    EXPECT_TRUE(IsZoomed(a));

    // The icon opens the child's system menu; its command goes to the child.
    win32SetMenuTrackHook([](HMENU, HWND, void*) -> UINT { return SC_MINIMIZE; }, nullptr);
    click(onScreen(RECT{strip.left, strip.top, strip.left + 20, strip.bottom}));
    win32SetMenuTrackHook(nullptr, nullptr);
    EXPECT_TRUE(IsIconic(a));

    // A child whose close command is greyed gets a greyed close button that does nothing.
    HWND c = create("C");
    EnableMenuItem(GetSystemMenu(c, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(c), 0);
    EXPECT_TRUE(GetMenuState(bar, SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(captureFrame("mdi_greyed_close").count(glyphRoom(faces[2]), GetSysColor(COLOR_BTNTEXT)), 0);
    click(close);
    EXPECT_TRUE(IsWindow(c));
}

TEST_F(MdiMoreTest, MoreWindowsListsEveryChildAndTheChosenOneTakesTheNinthPlace) {
    std::vector<HWND> kids;
    for (char name = 'A'; name <= 'K'; ++name) kids.push_back(create(std::string(1, name).c_str()));
    // The active child (K, the eleventh) swaps places with the ninth.
    EXPECT_EQ(windowList(), (std::vector<std::string>{"&Cascade", "-", "&1 A", "&2 B", "&3 C", "&4 D", "&5 E", "&6 F",
                                                      "&7 G", "&8 H", "&9 K *", "&More Windows..."}));
    EXPECT_EQ(GetDlgCtrlID(kids[10]), int(kFirstChild + 8));
    EXPECT_EQ(GetDlgCtrlID(kids[9]), int(kFirstChild + 10)) << "J, which the ninth place was passed to before";

    // The dialog lists them all, the active one selected; End and Enter choose the last.
    std::string caption;
    int count = 0, selected = -1;
    whenIdle([&](HWND dialog) {
        caption = mditest::windowText(dialog);
        HWND list = GetFocus();
        count = int(SendMessage(list, LB_GETCOUNT, 0, 0));
        selected = int(SendMessage(list, LB_GETCURSEL, 0, 0));
        win32KeyPress(VK_END);
        win32KeyPress(VK_RETURN);
    });
    SendMessage(frame, WM_COMMAND, kFirstChild + 9, 0);
    EXPECT_EQ(caption, "Select Window");
    EXPECT_EQ(count, 11);
    EXPECT_EQ(selected, 8);
    EXPECT_EQ(active(), kids[10 - 1]) << "J, listed last";
    EXPECT_EQ(windowList()[10], "&9 J *");

    // Escape changes nothing; a double click on a title chooses it.
    whenIdle([&](HWND) { win32KeyPress(VK_ESCAPE); });
    SendMessage(frame, WM_COMMAND, kFirstChild + 9, 0);
    EXPECT_EQ(active(), kids[9]);
    whenIdle([&](HWND dialog) {
        HWND list = GetFocus();
        RECT item;
        SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
        MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
        POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        win32MouseClick(Win32MouseButton::Left, p.x, p.y);
        (void)dialog;
    });
    SendMessage(frame, WM_COMMAND, kFirstChild + 9, 0);
    EXPECT_EQ(active(), kids[1]);
    // Down to nine children, the item goes.
    DestroyWindow(kids[0]);
    DestroyWindow(kids[2]);
    EXPECT_EQ(windowList().back(), "&9 K");
}

TEST_F(MdiMoreTest, ScrollBarsShowWhileChildrenReachPastTheClient) {
    makeClient(WS_HSCROLL | WS_VSCROLL);
    MoveWindow(client, 0, 0, 400, 300, TRUE);
    auto bars = [&] { return GetWindowLong(client, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL); };
    HWND a = create("A", WS_VISIBLE, 10, 10, 150, 100);
    EXPECT_EQ(bars(), 0) << "everything fits";
    MoveWindow(a, 350, 10, 150, 100, TRUE);
    EXPECT_EQ(bars(), WS_HSCROLL);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(client, SB_HORZ, &info);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 499);
    EXPECT_EQ(info.nPage, 400u);
    EXPECT_EQ(info.nPos, 0);
    // The right arrow, clicked: the children move left by a line.
    RECT window;
    GetWindowRect(client, &window);
    int arrow = GetSystemMetrics(SM_CXHSCROLL);
    click(POINT{window.right - arrow / 2, window.bottom - 4});
    EXPECT_EQ(rectInClient(a).left, 350 - arrow);
    SendMessage(client, WM_HSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(rectInClient(a).right, 400);
    EXPECT_EQ(bars(), 0) << "in reach again";
    // Left of and below the client: both bars; the range starts at the child.
    MoveWindow(a, -50, 250, 150, 100, TRUE);
    EXPECT_EQ(bars(), WS_HSCROLL | WS_VSCROLL);
    GetScrollInfo(client, SB_HORZ, &info);
    EXPECT_EQ(info.nMin, -50);
    SendMessage(client, WM_HSCROLL, SB_TOP, 0);
    EXPECT_EQ(rectInClient(a).left, 0);
    // None while a child is maximised, nor after tiling.
    HWND b = create("B", WS_VISIBLE, 500, 500, 150, 50);
    SendMessage(client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(b), 0);
    EXPECT_EQ(bars(), 0);
    SendMessage(client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(b), 0);
    EXPECT_NE(bars(), 0);
    SendMessage(client, WM_MDITILE, MDITILE_VERTICAL, 0);
    EXPECT_EQ(bars(), 0);
    RECT inner;
    GetClientRect(client, &inner);
    EXPECT_EQ(rectInClient(a).bottom, inner.bottom) << "the tiles fill the whole client";
}

// "More Windows..." and its dialog speak the user's language, as the layer's other windows.
TEST_F(MdiMoreTest, MoreWindowsFollowsTheUsersLanguage) {
    for (char name = 'A'; name <= 'K'; ++name) create(std::string(1, name).c_str());
    struct Case {
        const char* lang;
        const char* item;
        const char* caption;
        const char* cancel;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8", "&Autres fen\xEAtres...", "S\xE9lectionner une fen\xEAtre", "Annuler"},
        {"en_US.UTF-8", "&More Windows...", "Select Window", "Cancel"},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        // The list is made again when a child comes or goes.
        HWND extra = create("L");
        EXPECT_EQ(windowList().back(), c.item) << c.lang;
        std::string caption, cancel;
        whenIdle([&](HWND dialog) {
            caption = mditest::windowText(dialog);
            cancel = mditest::windowText(GetDlgItem(dialog, IDCANCEL));
            win32KeyPress(VK_ESCAPE);
        });
        SendMessage(frame, WM_COMMAND, kFirstChild + 9, 0);
        EXPECT_EQ(caption, c.caption) << c.lang;
        EXPECT_EQ(cancel, c.cancel) << c.lang;
        SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(extra), 0);
    }
}

// The window menu of frames, dialogs and MDI children speaks the user's language, worded as
// the French and English systems word it; a child's menu closes with Ctrl+F4 and offers the
// next child, which its item reaches.
TEST_F(MdiMoreTest, TheWindowMenuFollowsTheUsersLanguage) {
    using Items = std::vector<std::string>;
    struct Case {
        const char* lang;
        Items topLevel, child;
    };
    const Case cases[] = {
        {"fr_FR.UTF-8",
         {"&Restauration", "&D\xE9placement", "&Taille", "R\xE9" "d&uction", "A&grandissement", "-", "&Fermer\tAlt+F4"},
         {"&Restauration", "&D\xE9placement", "&Taille", "R\xE9" "d&uction", "A&grandissement", "-", "&Fermer\tCtrl+F4",
          "-", "Suiva&nt\tCtrl+F6"}},
        {"en_GB.UTF-8",
         {"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-", "&Close\tAlt+F4"},
         {"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "-", "&Close\tCtrl+F4", "-", "Ne&xt\tCtrl+F6"}},
    };
    for (const Case& c : cases) {
        UserLanguageSetting language(c.lang);
        GetSystemMenu(frame, TRUE); // the frame's menu made again, in this language
        EXPECT_EQ(menuItems(GetSystemMenu(frame, FALSE)), c.topLevel) << c.lang;
        HWND dialog = CreateWindowEx(WS_EX_DLGMODALFRAME, "#32770", "Dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, 10,
                                     10, 200, 100, frame, nullptr, nullptr, nullptr);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(menuItems(GetSystemMenu(dialog, FALSE)), c.topLevel) << c.lang;
        DestroyWindow(dialog);
        HWND first = create("A");
        HWND second = create("B");
        HMENU childMenu = GetSystemMenu(second, FALSE);
        EXPECT_EQ(menuItems(childMenu), c.child) << c.lang;
        EXPECT_EQ(GetMenuItemID(childMenu, GetMenuItemCount(childMenu) - 1), UINT(SC_NEXTWINDOW));
        SendMessage(second, WM_SYSCOMMAND, SC_NEXTWINDOW, 0);
        EXPECT_EQ(active(), first) << "the next child is active";
        SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(second), 0);
        SendMessage(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(first), 0);
    }
}

} // namespace
