// One dialog holding every standard control kind, made from a template, driven by the
// dialog keys (tab, mnemonics, Enter), and rendered into test-output/controls_gallery.png
// beside the test program so the look can be seen.
#include "controls_gallery.h"
#include "window_fixture.h"

#include <cairo.h>

#include <filesystem>
#include <set>

using namespace testwin;

namespace {

std::vector<int> commands;

INT_PTR CALLBACK galleryProc(HWND dialog, UINT m, WPARAM wParam, LPARAM) {
    if (m == WM_INITDIALOG) {
        fillGallery(dialog);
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
