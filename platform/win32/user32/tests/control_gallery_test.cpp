// One dialog holding every standard control kind, made from a template, driven by the
// dialog keys (tab, mnemonics, Enter), and rendered into test-output/controls_gallery.png
// beside the test program so the look can be seen.
#include "control_fixture.h"
#include "controls_gallery.h"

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

// The standard application icon over the active caption colour, as a caption shows it.
std::vector<COLORREF> applicationIconOnTheCaption() {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(16, 16, 1, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 16, 16};
    FillRect(dc, &all, GetSysColorBrush(COLOR_ACTIVECAPTION));
    DrawIconEx(dc, 0, 0, LoadIcon(nullptr, IDI_APPLICATION), 16, 16, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

// Edits and list boxes sink into the dialog (a sunken client edge, no black line), the
// scroll bar's track is the dithered pattern, and the caption of this modal-frame dialog
// shows no icon, as Windows 95 draws dialog frames.
void expectTheWindows95Look(HWND dialog, const CapturedImage& shot) {
    ASSERT_TRUE(shot.ok());
    RECT frame;
    GetWindowRect(dialog, &frame);
    auto placeOf = [&](int id) {
        RECT r;
        GetWindowRect(GetDlgItem(dialog, id), &r);
        OffsetRect(&r, -frame.left, -frame.top);
        return r;
    };
    for (int id : {kName, kNotes, kList}) {
        HWND c = GetDlgItem(dialog, id);
        EXPECT_TRUE(GetWindowLong(c, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) << "control " << id;
        EXPECT_FALSE(GetWindowLong(c, GWL_STYLE) & WS_BORDER) << "control " << id;
        RECT r = placeOf(id);
        EXPECT_EQ(shot.at(r.left + 4, r.top), GetSysColor(COLOR_BTNSHADOW)) << "control " << id;
        EXPECT_EQ(shot.at(r.left + 4, r.top + 1), GetSysColor(COLOR_3DDKSHADOW)) << "control " << id;
        EXPECT_EQ(shot.at(r.left + 4, r.bottom - 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << "control " << id;
    }
    // The scroll bar control's track near its right arrow, and the list's own bar near its
    // lower arrow (the thumb is at the top).
    RECT bar = placeOf(kScroll), list = placeOf(kList);
    const POINT tracks[] = {{bar.right - (bar.bottom - bar.top) - 4, (bar.top + bar.bottom) / 2},
                            {list.right - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2, list.bottom - 2 - GetSystemMetrics(SM_CYVSCROLL) - 4}};
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), face = GetSysColor(COLOR_BTNFACE);
    for (POINT t : tracks) {
        for (POINT p : {t, POINT{t.x + 1, t.y}, POINT{t.x, t.y + 1}}) {
            COLORREF c = shot.at(p.x, p.y);
            EXPECT_TRUE(c == light || c == face) << "track pixel " << p.x << "," << p.y;
        }
        EXPECT_NE(shot.at(t.x, t.y), shot.at(t.x + 1, t.y)) << "the track is dithered along, at " << t.x << "," << t.y;
        EXPECT_NE(shot.at(t.x, t.y), shot.at(t.x, t.y + 1)) << "and across";
    }
    const std::vector<COLORREF> icon = applicationIconOnTheCaption();
    bool found = false;
    for (int top = 0; top < 12 && !found; ++top)
        for (int left = 0; left < 16 && !found; ++left) {
            bool same = true;
            for (int i = 0; i < 256 && same; ++i) same = shot.at(left + i % 16, top + i / 16) == icon[size_t(i)];
            found = same;
        }
    EXPECT_FALSE(found) << "a dialog frame shows no icon in its caption";
}

TEST_F(WindowTest, GalleryDialogHoldsEveryControlAndAnswersTheDialogKeys) {
    TemplateWriter t = galleryTemplate();
    EXPECT_EQ(t.declaredCount(), t.itemsWritten) << "the template declares every item it holds";
    commands.clear();
    HWND dialog = CreateDialogIndirect(nullptr, t.dialogTemplate(), nullptr, galleryProc);
    ASSERT_NE(dialog, nullptr);
    made.push_back(dialog);
    win32PumpMessages();
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kName)) << "the first tab stop has the focus";
    for (int id : {int(IDCANCEL), 99}) EXPECT_NE(GetDlgItem(dialog, id), nullptr) << "the last items are made: " << id;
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
    expectTheWindows95Look(dialog, CapturedImage("test-output/controls_gallery.png"));
}

} // namespace
