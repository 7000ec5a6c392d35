// The bar controls together in one window, as a program's main window and a property
// page would show them, rendered into test-output/bar_controls_gallery.png beside the
// test program so the look can be seen.
#include "comctl_fixture.h"

#include <filesystem>

#include "program_ids.h"

using namespace testwin;

class BarGalleryTest : public CommonControlTest {};

TEST_F(BarGalleryTest, EveryBarControlInOneWindow) {
    SetWindowPos(parent, nullptr, 0, 0, 420, 300, SWP_NOMOVE | SWP_NOZORDER);
    TBBUTTON buttons[6] = {};
    const int images[] = {0, 1, -1, 2, 3, 1};
    for (int i = 0; i < 6; ++i) {
        buttons[i].iBitmap = images[i] < 0 ? 0 : images[i];
        buttons[i].idCommand = images[i] < 0 ? 0 : 100 + i;
        buttons[i].fsState = i == 5 ? 0 : TBSTATE_ENABLED;
        buttons[i].fsStyle = images[i] < 0 ? TBSTYLE_SEP : i == 3 ? TBSTYLE_CHECK : TBSTYLE_BUTTON;
    }
    HWND toolbar = CreateToolbarEx(parent, WS_CHILD | WS_VISIBLE | TBSTYLE_TOOLTIPS, 1, 4, GetModuleHandle(nullptr),
                                   IDB_TOOLBAR, buttons, 6, 0, 0, 16, 15, sizeof(TBBUTTON));
    SendMessage(toolbar, TB_CHECKBUTTON, 103, MAKELONG(TRUE, 0));
    HWND status = CreateStatusWindow(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, "Ready", parent, 2);
    int parts[] = {220, 300, -1};
    SendMessage(status, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
    SendMessage(status, SB_SETTEXT, 1, reinterpret_cast<LPARAM>("\tSeg 3"));
    SendMessage(status, SB_SETTEXT, 2 | SBT_POPOUT, reinterpret_cast<LPARAM>("NUM"));

    HWND tab = common(WC_TABCONTROL, 0, {8, 36, 412, 264}, 3);
    const char* pages[] = {"Consumption", "Addresses", "Cables"};
    for (int i = 0; i < 3; ++i) {
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(pages[i]);
        SendMessage(tab, TCM_INSERTITEM, WPARAM(i), reinterpret_cast<LPARAM>(&item));
    }
    RECT page{8, 36, 412, 264};
    SendMessage(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
    int x = page.left + 8, y = page.top + 8;
    HWND progress = common(PROGRESS_CLASS, 0, {x, y, x + 180, y + 18}, 4);
    SendMessage(progress, PBM_SETPOS, 60, 0);
    HWND smooth = common(PROGRESS_CLASS, PBS_SMOOTH, {x + 190, y, x + 370, y + 18}, 5);
    SendMessage(smooth, PBM_SETPOS, 35, 0);
    HWND slider = common(TRACKBAR_CLASS, TBS_AUTOTICKS, {x, y + 30, x + 250, y + 62}, 6);
    SendMessage(slider, TBM_SETTICFREQ, 10, 0);
    SendMessage(slider, TBM_SETPOS, TRUE, 40);
    HWND upright = common(TRACKBAR_CLASS, TBS_VERT | TBS_AUTOTICKS | TBS_BOTH, {x + 330, y + 30, x + 370, y + 160}, 7);
    SendMessage(upright, TBM_SETTICFREQ, 20, 0);
    HWND quantity = control("Edit", "", WS_BORDER, {x, y + 76, x + 70, y + 98}, 8);
    CreateUpDownControl(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 0, 16, 0, parent,
                        9, nullptr, quantity, 999, 1, 12);
    HWND clip = common(ANIMATE_CLASS, ACS_CENTER | ACS_TRANSPARENT, {x + 100, y + 70, x + 160, y + 110}, 10);
    SendMessage(clip, ACM_OPEN, WPARAM(GetModuleHandle(nullptr)), LPARAM(MAKEINTRESOURCE(IDC_WAIT_CLIP)));
    SendMessage(clip, ACM_PLAY, 1, MAKELONG(2, 2));
    win32PumpMessages();

    std::filesystem::create_directories("test-output");
    ASSERT_TRUE(win32CaptureWindow(parent, "test-output/bar_controls_gallery.png"));
    CapturedImage image("test-output/bar_controls_gallery.png");
    ASSERT_TRUE(image.ok());
    RECT r;
    GetWindowRect(status, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.bottom, 300);
    EXPECT_GT(darkPixels(image, RECT{r.left, r.top, 100, r.bottom}), 15); // "Ready"
    RECT first{};
    SendMessage(toolbar, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&first));
    EXPECT_EQ(image.at((first.left + first.right) / 2, (first.top + first.bottom) / 2), RGB(255, 0, 0));
    EXPECT_EQ(image.at(x + 130, y + 90), RGB(0, 0, 255)); // the clip's frame 2
    EXPECT_EQ(image.at(x + 20, y + 9), GetSysColor(COLOR_HIGHLIGHT));
}
