// One dialog holding every standard control kind, made from a template, driven by the
// dialog keys (tab, mnemonics, Enter), and rendered into test-output/controls_gallery.png
// beside the test program so the look can be seen.
#include "template_writer.h"
#include "window_fixture.h"

#include <cairo.h>

#include <filesystem>
#include <set>

using namespace testwin;

namespace {

enum { kName = 10, kNotes = 11, kList = 12, kCheck = 20, kThird = 21, kRadioA = 30, kRadioB = 31, kGroup = 40, kScroll = 50, kCombo = 60 };

TemplateWriter galleryTemplate() {
    TemplateWriter t;
    t.dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 16, 0, 0, 240, 150, "Controls");
    t.item(WS_CHILD | WS_VISIBLE | SS_LEFT, 6, 8, 30, 8, WORD(-1), "Static", "&Name:");
    t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 40, 6, 90, 12, kName, "Edit", "Segment 1");
    t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 6, 24, 124, 30, kNotes,
           "Edit", "First line\r\nSecond line");
    t.item(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 6, 60,
           124, 50, kList, "ListBox", "");
    t.item(WS_CHILD | WS_VISIBLE | SBS_HORZ, 6, 114, 124, 9, kScroll, "ScrollBar", "");
    t.item(WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 138, 4, 96, 64, kGroup, "Button", "Options");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 144, 16, 84, 10, kCheck, "Button",
           "&Check box");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTO3STATE, 144, 28, 84, 10, kThird, "Button", "&Three states");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 144, 40, 84, 10, kRadioA, "Button",
           "Radio &A");
    t.item(WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 144, 52, 84, 10, kRadioB, "Button", "Radio &B");
    t.item(WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 138, 76, 96, 2, WORD(-1), "Static", "");
    t.item(WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, 138, 84, 20, 20, WORD(-1), "Static", "");
    t.item(WS_CHILD | WS_VISIBLE | SS_GRAYRECT, 162, 84, 20, 20, WORD(-1), "Static", "");
    t.item(WS_CHILD | WS_VISIBLE | SS_CENTER | SS_SUNKEN, 186, 84, 48, 20, WORD(-1), "Static", "Sunken");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 138, 110, 96, 60, kCombo, "ComboBox", "");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 130, 128, 50, 14, IDOK, "Button", "OK");
    t.item(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 184, 128, 50, 14, IDCANCEL, "Button", "Cancel");
    t.item(WS_CHILD | WS_VISIBLE | WS_DISABLED | BS_PUSHBUTTON, 6, 128, 50, 14, 99, "Button", "Disabled");
    return t;
}

std::vector<int> commands;

INT_PTR CALLBACK galleryProc(HWND dialog, UINT m, WPARAM wParam, LPARAM) {
    if (m == WM_INITDIALOG) {
        HWND list = GetDlgItem(dialog, kList);
        for (const char* s : {"Master", "Slave 1", "Slave 2", "Power supply", "Repeater", "Gateway"})
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendMessage(list, LB_SETCURSEL, 2, 0);
        HWND combo = GetDlgItem(dialog, kCombo);
        for (const char* s : {"31 slaves", "62 slaves (A/B)"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendMessage(combo, CB_SETCURSEL, 1, 0);
        CheckDlgButton(dialog, kThird, BST_INDETERMINATE);
        SCROLLINFO bar{sizeof bar, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 30, 0};
        SetScrollInfo(GetDlgItem(dialog, kScroll), SB_CTL, &bar, FALSE);
        CheckRadioButton(dialog, kRadioA, kRadioB, kRadioA);
        return TRUE;
    }
    if (m == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) commands.push_back(LOWORD(wParam));
    return FALSE;
}

TEST_F(WindowTest, GalleryDialogHoldsEveryControlAndAnswersTheDialogKeys) {
    TemplateWriter t = galleryTemplate();
    commands.clear();
    HWND dialog = CreateDialogIndirect(nullptr, t.dialogTemplate(), nullptr, galleryProc);
    ASSERT_NE(dialog, nullptr);
    made.push_back(dialog);
    win32PumpMessages();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName)) << "the first tab stop has the focus";
    win32KeyPress(VK_TAB);
    win32PumpMessages();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kNotes));
    win32KeyDown(VK_MENU);
    win32KeyPress('C');
    win32KeyUp(VK_MENU);
    win32PumpMessages();
    EXPECT_EQ(IsDlgButtonChecked(dialog, kCheck), UINT(BST_CHECKED)) << "Alt and the mnemonic click the box";
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    EXPECT_EQ(commands, (std::vector<int>{kCheck, IDOK})) << "Enter presses the default button";

    std::filesystem::create_directories("test-output");
    ASSERT_TRUE(win32CaptureWindow(dialog, "test-output/controls_gallery.png"));
    cairo_surface_t* image = cairo_image_surface_create_from_png("test-output/controls_gallery.png");
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    RECT frame;
    GetWindowRect(dialog, &frame);
    EXPECT_EQ(cairo_image_surface_get_width(image), frame.right - frame.left);
    // Something of every colour a Windows 95 dialog shows is there.
    std::set<COLORREF> seen;
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(image); ++x) {
            uint32_t v = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(image))[x];
            seen.insert(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        }
    cairo_surface_destroy(image);
    for (int colour : {COLOR_BTNFACE, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_WINDOW,
                       COLOR_HIGHLIGHT, COLOR_WINDOWTEXT, COLOR_GRAYTEXT})
        EXPECT_TRUE(seen.count(GetSysColor(colour))) << "system colour " << colour;
}

} // namespace
