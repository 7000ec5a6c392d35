// Pictures in controls: SS_ICON and SS_BITMAP statics (sized to the picture unless
// SS_CENTERIMAGE, repainted on STM_SETICON/STM_SETIMAGE) and BS_ICON/BS_BITMAP buttons
// showing their BM_SETIMAGE picture instead of the text.
#include "control_fixture.h"

using namespace testwin;

namespace {

const COLORREF kRed = RGB(255, 0, 0); // the stop sign of IDI_HAND, 4 pixels under its top middle

// An 8 x 8 bitmap of one colour.
HBITMAP solidBitmap(COLORREF colour) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{0, 0, 8, 8};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

TEST_F(ControlTest, IconStaticsDrawTheirIconAndTakeItsSize) {
    HWND plain = control("Static", "", SS_ICON, {20, 20, 80, 80}, 1);
    HWND centred = control("Static", "", SS_ICON | SS_CENTERIMAGE, {100, 20, 160, 80}, 2);
    HICON hand = LoadIcon(nullptr, IDI_HAND);
    EXPECT_EQ(SendMessage(plain, STM_SETICON, reinterpret_cast<WPARAM>(hand), 0), 0);
    SendMessage(centred, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hand));
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessage(plain, STM_GETICON, 0, 0)), hand);
    RECT r;
    GetClientRect(plain, &r);
    EXPECT_EQ(r.right, 32);
    EXPECT_EQ(r.bottom, 32);
    GetClientRect(centred, &r);
    EXPECT_EQ(r.right, 60) << "a centred picture leaves the control's size";
    win32PumpMessages();
    CapturedImage image = capture("icon_statics");
    EXPECT_EQ(image.at(20 + 16, 20 + 4), kRed);
    EXPECT_EQ(image.at(100 + 14 + 16, 20 + 14 + 4), kRed);
    EXPECT_NE(image.at(100 + 16, 20 + 4), kRed);

    // A new picture repaints: the bitmap replaces nothing in an icon static.
    HBITMAP blue = solidBitmap(RGB(0, 0, 0xFF));
    EXPECT_EQ(SendMessage(plain, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue)), 0);
    HWND picture = control("Static", "", SS_BITMAP, {200, 20, 260, 80}, 3);
    SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue));
    win32PumpMessages();
    CapturedImage after = capture("bitmap_static");
    EXPECT_EQ(after.at(203, 23), RGB(0, 0, 0xFF));
    GetClientRect(picture, &r);
    EXPECT_EQ(r.right, 8);
    DestroyWindow(picture);
    DeleteObject(blue);
}

TEST_F(ControlTest, ImageButtonsShowTheirPictureInsteadOfTheText) {
    HWND icon = control("Button", "Stop", BS_PUSHBUTTON | BS_ICON, {20, 20, 80, 70}, 1);
    HWND bitmap = control("Button", "Blue", BS_PUSHBUTTON | BS_BITMAP, {100, 20, 160, 70}, 2);
    HWND plain = control("Button", "Text", BS_PUSHBUTTON, {180, 20, 240, 70}, 3);
    HICON hand = LoadIcon(nullptr, IDI_HAND);
    HBITMAP blue = solidBitmap(RGB(0, 0, 0xFF));
    EXPECT_EQ(SendMessage(icon, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(hand)), 0);
    SendMessage(bitmap, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue));
    SendMessage(plain, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(blue));
    EXPECT_EQ(SendMessage(icon, BM_SETIMAGE, 7, 0), 0) << "not a picture type";
    EXPECT_EQ(reinterpret_cast<HICON>(SendMessage(icon, BM_GETIMAGE, IMAGE_ICON, 0)), hand);
    win32PumpMessages();
    CapturedImage image = capture("image_buttons");
    EXPECT_EQ(image.at(50, 45 - 16 + 4), kRed) << "the icon in the middle of the face";
    EXPECT_EQ(image.at(130, 45), RGB(0, 0, 0xFF));
    EXPECT_EQ(image.count({180, 20, 240, 70}, RGB(0, 0, 0xFF)), 0) << "a text button keeps its text";
    DeleteObject(blue);
}

} // namespace
