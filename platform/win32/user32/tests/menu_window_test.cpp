// Popup menus as windows: drawn where they open, followed by the mouse.
#include "window_fixture.h"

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

} // namespace
