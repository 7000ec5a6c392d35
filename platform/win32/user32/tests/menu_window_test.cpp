// Popup menus as windows: drawn where they open, followed by the mouse.
#include "control_fixture.h"

#include <cairo.h>

using namespace testwin;

namespace {

constexpr UINT kOpen = 101, kSave = 102, kRecent = 103;

class MenuWindowTest : public WindowTest {
protected:
    // Runs `steps` one at a time whenever the menu loop waits for input.
    void whenIdle(std::vector<std::function<void()>> steps) {
        steps_ = std::move(steps);
        win32SetIdleHook(
            [](void* self) {
                auto& steps = static_cast<MenuWindowTest*>(self)->steps_;
                if (steps.empty()) return;
                auto step = steps.front();
                steps.erase(steps.begin());
                step();
            },
            this);
    }
    // The centre of item `index` of the open menu window that is `level` deep.
    static POINT itemCentre(int index, int level = 0) {
        std::vector<HWND> open; // topmost, so deepest, first
        for (HWND m = FindWindowEx(nullptr, nullptr, "#32768", nullptr); m; m = FindWindowEx(nullptr, m, "#32768", nullptr))
            open.push_back(m);
        if (int(open.size()) <= level) return POINT{-1, -1};
        HWND menu = open[open.size() - 1 - size_t(level)];
        RECT r{};
        GetWindowRect(menu, &r);
        int row = GetSystemMetrics(SM_CYMENU) - 1;
        return POINT{(r.left + r.right) / 2, r.top + 3 + row * index + row / 2};
    }
    HMENU fileMenu() {
        HMENU recent = CreatePopupMenu();
        AppendMenu(recent, MF_STRING, kRecent, "&1 plan.bpl");
        HMENU menu = CreatePopupMenu();
        AppendMenu(menu, MF_STRING, kOpen, "&Open...\tCtrl+O");
        AppendMenu(menu, MF_STRING | MF_GRAYED, kSave, "&Save");
        AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "&Recent");
        return menu;
    }
    std::vector<std::function<void()>> steps_;
};

TEST_F(MenuWindowTest, PointingAndReleasingChoosesAnItem) {
    HWND w = top();
    HMENU menu = fileMenu();
    whenIdle({[] { win32MouseMove(itemCentre(0).x, itemCentre(0).y); },
              [] { win32MouseUp(Win32MouseButton::Left, itemCentre(0).x, itemCentre(0).y); }});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 150, 160, 0, w, nullptr), BOOL(kOpen));
    EXPECT_EQ(FindWindow("#32768", nullptr), nullptr) << "the menu window outlived the menu";

    // A submenu opens as the pointer rests on its item; its item is chosen there.
    whenIdle({[] { win32MouseMove(itemCentre(2).x, itemCentre(2).y); },
              [] { win32MouseMove(itemCentre(0, 1).x, itemCentre(0, 1).y); },
              [] { win32MouseUp(Win32MouseButton::Left, itemCentre(0, 1).x, itemCentre(0, 1).y); }});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 150, 160, 0, w, nullptr), BOOL(kRecent));

    // A grayed item chooses nothing; a press outside closes the menu.
    whenIdle({[] { win32MouseUp(Win32MouseButton::Left, itemCentre(1).x, itemCentre(1).y); }});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 150, 160, 0, w, nullptr), 0);
    whenIdle({[] { win32MouseDown(Win32MouseButton::Left, 5, 5); }});
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 150, 160, 0, w, nullptr), 0);
    DestroyMenu(menu);
}

TEST_F(MenuWindowTest, TheOpenMenuIsDrawnWhereItOpensAndStaysOnTheScreen) {
    HWND w = top();
    HMENU menu = fileMenu();
    RECT shown{};
    bool highlighted = false;
    std::string png = ::testing::TempDir() + "menu_window.png";
    whenIdle({[&] {
        HWND window = FindWindow("#32768", nullptr);
        GetWindowRect(window, &shown);
        win32MouseMove(itemCentre(0).x, itemCentre(0).y);
    },
              [&] {
                  HWND window = FindWindow("#32768", nullptr);
                  win32PumpMessages(); // paints
                  ASSERT_TRUE(win32CaptureWindow(window, png.c_str()));
                  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
                  const uint32_t* row = reinterpret_cast<const uint32_t*>(
                      cairo_image_surface_get_data(s) + cairo_image_surface_get_stride(s) * (3 + 5));
                  COLORREF h = GetSysColor(COLOR_HIGHLIGHT);
                  uint32_t wanted = uint32_t(GetRValue(h)) << 16 | uint32_t(GetGValue(h)) << 8 | GetBValue(h);
                  highlighted = (row[6] & 0xFFFFFF) == wanted;
                  cairo_surface_destroy(s);
                  win32KeyPress(VK_ESCAPE);
              }});
    TrackPopupMenu(menu, TPM_RETURNCMD, 1900, 1430, 0, w, nullptr);
    EXPECT_LE(shown.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_LE(shown.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(shown.right - shown.left, 40);
    EXPECT_TRUE(highlighted) << "the item under the pointer is not drawn highlighted";
    DestroyMenu(menu);
}

TEST_F(MenuWindowTest, RightAlignmentPutsThePopupsRightEdgeAtTheGivenPoint) {
    HWND w = top();
    HMENU menu = fileMenu();
    struct Case { UINT flags; bool rightEdgeAtX; };
    const Case cases[] = {{TPM_LEFTALIGN, false}, {TPM_RIGHTALIGN, true}, {TPM_RIGHTALIGN | TPM_RIGHTBUTTON, true}};
    for (const Case& c : cases) {
        RECT shown{};
        whenIdle({[&] {
            GetWindowRect(FindWindow("#32768", nullptr), &shown);
            win32KeyPress(VK_ESCAPE);
        }});
        TrackPopupMenu(menu, c.flags | TPM_RETURNCMD, 400, 160, 0, w, nullptr);
        EXPECT_EQ(c.rightEdgeAtX ? shown.right : shown.left, 400) << "flags " << c.flags;
        EXPECT_EQ(shown.top, 160) << "flags " << c.flags;
    }
    DestroyMenu(menu);
}

// The marks of Windows 95 menus in the item's text colour: a check mark, the bullet of a
// radio item, the solid arrow of a submenu; MF_DISABLED alone looks like any item and only
// MF_GRAYED greys.
TEST_F(MenuWindowTest, ChecksBulletsArrowsAndGreyedItemsLookAsInWindows95) {
    HWND w = top();
    HMENU sub = CreatePopupMenu();
    AppendMenu(sub, MF_STRING, 301, "Inside");
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING | MF_CHECKED, 201, "Checked");
    AppendMenu(menu, MF_STRING | MF_CHECKED, 202, "Radio");
    MENUITEMINFO radio{};
    radio.cbSize = sizeof radio;
    radio.fMask = MIIM_TYPE;
    radio.fType = MFT_STRING | MFT_RADIOCHECK;
    radio.dwTypeData = const_cast<char*>("Radio");
    SetMenuItemInfo(menu, 202, FALSE, &radio);
    AppendMenu(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "Submenu");
    AppendMenu(menu, MF_STRING | MF_DISABLED, 203, "Disabled");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 204, "Greyed");
    std::string png = ::testing::TempDir() + "menu_marks.png";
    int width = 0;
    whenIdle({[&] {
        HWND window = FindWindow("#32768", nullptr);
        RECT r{};
        GetWindowRect(window, &r);
        width = r.right - r.left;
        win32PumpMessages(); // paints
        EXPECT_TRUE(win32CaptureWindow(window, png.c_str()));
        win32KeyPress(VK_ESCAPE);
    }});
    TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, w, nullptr);
    DestroyMenu(menu);
    CapturedImage image(png);
    ASSERT_TRUE(image.ok());
    const int row = GetSystemMetrics(SM_CYMENU) - 1;
    auto rowTop = [&](int index) { return 3 + row * index; };
    const COLORREF ink = GetSysColor(COLOR_MENUTEXT), paper = GetSysColor(COLOR_MENU);
    // The check mark (7 x 7) and the bullet (6 x 6) centred in the 18-pixel column after
    // the 3-pixel edge; the arrow (4 x 7) centred in the 16-pixel column before the edge.
    const int checkX = 3 + (18 - 7) / 2, checkY = rowTop(0) + (row - 7) / 2;
    const int bulletX = 3 + (18 - 6) / 2, bulletY = rowTop(1) + (row - 6) / 2;
    const int arrowX = width - 3 - 16 + (16 - 4) / 2, arrowY = rowTop(2) + (row - 7) / 2;
    struct Spot { int x, y; COLORREF colour; const char* what; };
    const Spot spots[] = {
        {checkX + 6, checkY, ink, "check mark's upper right tip"},
        {checkX + 2, checkY + 6, ink, "check mark's foot"},
        {checkX, checkY, paper, "beside the check mark"},
        {bulletX + 2, bulletY + 2, ink, "bullet's middle"},
        {bulletX, bulletY, paper, "bullet's round corner"},
        {arrowX, arrowY, ink, "arrow's top"},
        {arrowX + 3, arrowY + 3, ink, "arrow's point"},
        {arrowX + 3, arrowY, paper, "above the arrow's point"},
    };
    for (const Spot& s : spots) EXPECT_EQ(image.at(s.x, s.y), s.colour) << s.what;
    auto textRow = [&](int index) { return RECT{3 + 18, rowTop(index), width - 3 - 16, rowTop(index) + row}; };
    EXPECT_GT(image.count(textRow(3), ink), 0) << "MF_DISABLED alone is drawn as a normal item";
    EXPECT_EQ(image.count(textRow(3), GetSysColor(COLOR_GRAYTEXT)), 0);
    EXPECT_GT(image.count(textRow(4), GetSysColor(COLOR_GRAYTEXT)), 0) << "MF_GRAYED greys";
}

TEST_F(MenuWindowTest, MenuBarOpensBelowItsItemAndSwitchesAsThePointerMoves) {
    HMENU bar = CreateMenu();
    HMENU file = fileMenu(), edit = CreatePopupMenu();
    AppendMenu(edit, MF_STRING, 201, "&Copy");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
    HWND w = top();
    SetMenu(w, bar);
    RECT frame;
    GetWindowRect(w, &frame);
    POINT fileItem{frame.left + 20, frame.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) / 2 + 4};
    RECT opened{};
    whenIdle({[&] {
                  GetWindowRect(FindWindow("#32768", nullptr), &opened);
                  win32MouseMove(fileItem.x + 40, fileItem.y); // over "Edit"
              },
              [] { win32MouseUp(Win32MouseButton::Left, itemCentre(0).x, itemCentre(0).y); }});
    ASSERT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(fileItem.x, fileItem.y)), HTMENU);
    size_t from = mark();
    win32MouseDown(Win32MouseButton::Left, fileItem.x, fileItem.y);
    win32PumpMessages();
    EXPECT_NEAR(opened.top, fileItem.y + GetSystemMetrics(SM_CYMENU) / 2, 6);
    bool copied = false;
    for (size_t i = from; i < Recorder::get().log.size(); ++i) {
        const Logged& l = Recorder::get().log[i];
        copied |= l.message == WM_COMMAND && LOWORD(l.wParam) == 201;
    }
    EXPECT_TRUE(copied) << "the Edit menu's item was not chosen";
}

// A menu opened by a click shows no item selected until the pointer reaches one; opened
// from the keyboard it selects its first item, so that Enter has something to choose.
TEST_F(MenuWindowTest, AMenuOpenedByTheMouseSelectsNoItemOneOpenedByTheKeyboardItsFirst) {
    HMENU bar = CreateMenu();
    HMENU file = fileMenu();
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    HWND w = top();
    SetMenu(w, bar);
    win32PumpMessages();
    RECT frame;
    GetWindowRect(w, &frame);
    POINT fileItem{frame.left + 20, frame.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) / 2 + 4};
    struct Case {
        const char* how;
        std::function<void()> open;
        bool firstSelected;
    };
    const Case cases[] = {
        {"a click on the bar", [&] { win32MouseClick(Win32MouseButton::Left, fileItem.x, fileItem.y); }, false},
        {"Alt+F", [] { win32KeyDown(VK_MENU), win32KeyPress('F'), win32KeyUp(VK_MENU); }, true},
    };
    for (const Case& c : cases) {
        bool seen = false, firstLit = false;
        whenIdle({[&] {
            seen = FindWindow("#32768", nullptr) != nullptr;
            firstLit = (GetMenuState(file, 0, MF_BYPOSITION) & MF_HILITE) != 0;
            win32KeyPress(VK_ESCAPE);
            win32KeyPress(VK_ESCAPE);
        }});
        size_t from = mark();
        c.open();
        win32PumpMessages();
        win32SetIdleHook(nullptr, nullptr);
        EXPECT_TRUE(seen) << c.how << ": the menu did not open";
        EXPECT_EQ(firstLit, c.firstSelected) << c.how;
        bool itemAnnounced = false; // WM_MENUSELECT for an item of the popup
        for (size_t i = from; i < Recorder::get().log.size(); ++i) {
            const Logged& l = Recorder::get().log[i];
            itemAnnounced |= l.message == WM_MENUSELECT && reinterpret_cast<HMENU>(l.lParam) == file;
        }
        EXPECT_EQ(itemAnnounced, c.firstSelected) << c.how;
    }
}

// A list that keeps the mouse while a button is down opens its context menu at the right
// press, as the network tree does: the menu takes the mouse from it (WM_CAPTURECHANGED),
// so after the choice the next click goes where the user clicks, not to the list.
TEST_F(MenuWindowTest, AMenuOpenedAtAPressTakesTheMouseFromTheWindowThatHeldIt) {
    HWND w = top();
    HWND holder = child(w, 1, {10, 10, 150, 150});
    HWND other = child(w, 2, {160, 10, 280, 150});
    HMENU menu = fileMenu();
    UINT chosen = 0;
    int captureLost = 0;
    Recorder::get().handlers[holder] = [&](HWND self, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (m == WM_CAPTURECHANGED) ++captureLost;
        if (m != WM_RBUTTONDOWN) return false;
        SetCapture(self);
        POINT at{20, 20};
        ClientToScreen(self, &at);
        whenIdle({[at] { win32MouseUp(Win32MouseButton::Right, at.x, at.y); },
                  [] { win32MouseMove(itemCentre(0).x, itemCentre(0).y); },
                  [] { win32MouseClick(Win32MouseButton::Left, itemCentre(0).x, itemCentre(0).y); }});
        chosen = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, 0, self, nullptr));
        win32SetIdleHook(nullptr, nullptr);
        r = 0;
        return true;
    };
    POINT press{20, 20};
    ClientToScreen(holder, &press);
    win32MouseDown(Win32MouseButton::Right, press.x, press.y);
    win32PumpMessages();
    EXPECT_EQ(chosen, kOpen);
    EXPECT_EQ(captureLost, 1) << "the holder was told it lost the mouse";
    EXPECT_EQ(GetCapture(), nullptr);
    const size_t before = mark();
    POINT there{10, 10};
    ClientToScreen(other, &there);
    win32MouseClick(Win32MouseButton::Left, there.x, there.y);
    win32PumpMessages();
    bool reached = false;
    for (size_t i = before; i < Recorder::get().log.size(); ++i)
        reached |= Recorder::get().log[i].window == other && Recorder::get().log[i].message == WM_LBUTTONDOWN;
    EXPECT_TRUE(reached) << "the next click went to the window that held the mouse";
    DestroyMenu(menu);
}

} // namespace
