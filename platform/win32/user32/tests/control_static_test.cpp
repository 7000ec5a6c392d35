// The "Static" class: text in the parent's colours, rectangles and frames, bitmaps, the
// mouse (transparent unless SS_NOTIFY) and the image messages.
#include "control_fixture.h"

using namespace testwin;

namespace {

TEST_F(ControlTest, StaticTextTakesItsColoursFromTheParent) {
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    parentAnswer = [&](UINT m, WPARAM wParam, LPARAM, LRESULT& r) {
        if (m != WM_CTLCOLORSTATIC) return false;
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 255));
        r = reinterpret_cast<LRESULT>(yellow);
        return true;
    };
    control("Static", "Left text", SS_LEFT, {10, 10, 150, 30}, 1);
    control("Static", "Right", SS_RIGHT, {10, 40, 150, 60}, 2);
    CapturedImage image = capture("static_text");
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image.at(149, 29), RGB(255, 255, 0)) << "the parent's brush fills the control";
    EXPECT_GT(image.count({10, 10, 60, 30}, RGB(0, 0, 255)), 10) << "left text starts at the left";
    EXPECT_EQ(image.count({10, 40, 60, 60}, RGB(0, 0, 255)), 0) << "right text keeps off the left";
    EXPECT_GT(image.count({100, 40, 150, 60}, RGB(0, 0, 255)), 10);
    DeleteObject(yellow);
}

TEST_F(ControlTest, RectanglesAndFramesUseTheSystemColours) {
    struct Case { DWORD style; int edgeColour, middleColour; };
    const Case cases[] = {
        {SS_BLACKRECT, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME},
        {SS_GRAYRECT, COLOR_BTNSHADOW, COLOR_BTNSHADOW},
        {SS_WHITERECT, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT},
        {SS_BLACKFRAME, COLOR_WINDOWFRAME, COLOR_WINDOW}, // the parent's background shows
        {SS_GRAYFRAME, COLOR_BTNSHADOW, COLOR_WINDOW},
        {SS_ETCHEDFRAME, COLOR_BTNSHADOW, COLOR_WINDOW},
    };
    int x = 5;
    for (const Case& c : cases) {
        control("Static", "", c.style, {x, 5, x + 30, 35});
        x += 40;
    }
    CapturedImage image = capture("static_rects");
    x = 5;
    for (const Case& c : cases) {
        EXPECT_EQ(image.at(x, 5), GetSysColor(c.edgeColour)) << "style " << c.style;
        EXPECT_EQ(image.at(x + 15, 20), GetSysColor(c.middleColour)) << "style " << c.style;
        x += 40;
    }
}

TEST_F(ControlTest, StaticsLetClicksThroughUnlessTheyNotify) {
    HWND plain = control("Static", "Plain", SS_LEFT, {10, 10, 100, 30}, 1);
    HWND notify = control("Static", "Notify", SS_LEFT | SS_NOTIFY, {10, 40, 100, 60}, 2);
    size_t from = mark();
    click(plain, 5, 5);
    bool parentGotIt = false;
    for (size_t i = from; i < Recorder::get().log.size(); ++i)
        parentGotIt |= Recorder::get().log[i].window == parent && Recorder::get().log[i].message == WM_LBUTTONDOWN;
    EXPECT_TRUE(parentGotIt) << "a plain static is transparent to the mouse";
    click(notify, 5, 5);
    click(notify, 5, 5);
    EXPECT_EQ(codes(notify), (std::vector<WORD>{STN_CLICKED, STN_DBLCLK}));
    EXPECT_TRUE(codes(plain).empty());
    EXPECT_EQ(SendMessage(plain, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

TEST_F(ControlTest, StaticPicturesAreSetAndDrawn) {
    HWND picture = control("Static", "", SS_BITMAP, {10, 10, 60, 60}, 1);
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 6);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 8, 6};
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    FillRect(dc, &all, red);
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(SendMessage(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)), 0);
    EXPECT_EQ(SendMessage(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), reinterpret_cast<LRESULT>(bitmap));
    EXPECT_EQ(SendMessage(picture, STM_SETIMAGE, IMAGE_ICON, 1), 0) << "an icon does not fit a bitmap static";
    CapturedImage image = capture("static_bitmap");
    EXPECT_EQ(image.at(10, 10), RGB(200, 0, 0));
    EXPECT_EQ(image.at(17, 15), RGB(200, 0, 0));
    EXPECT_NE(image.at(18, 16), RGB(200, 0, 0)) << "drawn at its own size";

    HWND icon = control("Static", "", SS_ICON, {70, 10, 102, 42}, 2);
    HICON fake = reinterpret_cast<HICON>(0x1234);
    EXPECT_EQ(SendMessage(icon, STM_SETICON, reinterpret_cast<WPARAM>(fake), 0), 0);
    EXPECT_EQ(SendMessage(icon, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(fake));
    DestroyWindow(picture);
    DeleteObject(bitmap);
    DeleteObject(red);
}

} // namespace
