// CopyImage of bitmaps: sizes, stretching pixel for pixel, the format flags, the original
// given back or deleted, and refused arguments.
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

namespace {

// A screen-format bitmap whose pixels the caller paints.
HBITMAP bitmap(int width, int height, const std::vector<COLORREF>& pixels) {
    HDC screen = GetDC(nullptr);
    HBITMAP b = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, b);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(dc, x, y, pixels[size_t(y * width + x)]);
    SelectObject(dc, old);
    DeleteDC(dc);
    return b;
}

std::vector<COLORREF> pixelsOf(HBITMAP b) {
    BITMAP info = {};
    GetObject(b, sizeof info, &info);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, b);
    std::vector<COLORREF> out;
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x) out.push_back(GetPixel(dc, x, y));
    SelectObject(dc, old);
    DeleteDC(dc);
    return out;
}

BITMAP infoOf(HANDLE b) {
    BITMAP info = {};
    GetObject(HGDIOBJ(b), sizeof info, &info);
    return info;
}

constexpr COLORREF A = RGB(0xFA, 0xF0, 0x3C), B = RGB(0x00, 0x00, 0xFF), W = RGB(0xFF, 0xFF, 0xFF),
                   K = RGB(0, 0, 0);

// A 2 x 2 picture stretched and reduced: every pixel of the copy takes the colour of the
// pixel of the original under its centre; a size of 0 keeps the original's side.
TEST(CopyImage, StretchesPixelForPixel) {
    HBITMAP original = bitmap(2, 2, {A, B, W, K});
    const struct {
        int cx, cy, width, height;
        std::vector<COLORREF> pixels;
    } cases[] = {
        {0, 0, 2, 2, {A, B, W, K}},
        {4, 2, 4, 2, {A, A, B, B, W, W, K, K}},
        {0, 4, 2, 4, {A, B, A, B, W, K, W, K}},
        {1, 1, 1, 1, {K}},
        {3, 0, 3, 2, {A, B, B, W, K, K}},
    };
    for (const auto& c : cases) {
        HANDLE copy = CopyImage(original, IMAGE_BITMAP, c.cx, c.cy, 0);
        ASSERT_NE(copy, nullptr) << c.cx << " x " << c.cy;
        EXPECT_NE(copy, HANDLE(original)) << "a new bitmap without LR_COPYRETURNORG";
        EXPECT_EQ(infoOf(copy).bmWidth, c.width);
        EXPECT_EQ(infoOf(copy).bmHeight, c.height);
        EXPECT_EQ(pixelsOf(HBITMAP(copy)), c.pixels) << c.cx << " x " << c.cy;
        DeleteObject(HGDIOBJ(copy));
    }
    EXPECT_EQ(pixelsOf(original), (std::vector<COLORREF>{A, B, W, K})) << "the original is untouched";
    DeleteObject(original);
}

TEST(CopyImage, FormatFlags) {
    HBITMAP original = bitmap(2, 1, {W, A});
    // Monochrome: white stays white, any other colour becomes black.
    HANDLE mono = CopyImage(original, IMAGE_BITMAP, 4, 1, LR_MONOCHROME);
    ASSERT_NE(mono, nullptr);
    EXPECT_EQ(infoOf(mono).bmBitsPixel, 1);
    EXPECT_EQ(pixelsOf(HBITMAP(mono)), (std::vector<COLORREF>{W, W, K, K}));
    // A monochrome original gives a monochrome copy.
    HANDLE again = CopyImage(mono, IMAGE_BITMAP, 2, 1, 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(infoOf(again).bmBitsPixel, 1);
    EXPECT_EQ(pixelsOf(HBITMAP(again)), (std::vector<COLORREF>{W, K}));
    // A DIB section of 32 bits whose bits the caller can reach.
    HANDLE dib = CopyImage(original, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(infoOf(dib).bmBitsPixel, 32);
    EXPECT_NE(infoOf(dib).bmBits, nullptr);
    EXPECT_EQ(pixelsOf(HBITMAP(dib)), (std::vector<COLORREF>{W, A}));
    for (HANDLE h : {mono, again, dib}) DeleteObject(HGDIOBJ(h));
    DeleteObject(original);
}

// The original given back when it already answers, deleted once copied when asked.
TEST(CopyImage, TheOriginalReturnedOrDeleted) {
    HBITMAP original = bitmap(2, 2, {A, B, W, K});
    EXPECT_EQ(CopyImage(original, IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG), HANDLE(original));
    EXPECT_EQ(CopyImage(original, IMAGE_BITMAP, 2, 2, LR_COPYRETURNORG | LR_COPYDELETEORG), HANDLE(original))
        << "nothing to copy: the original is not deleted";
    EXPECT_EQ(GetObjectType(original), DWORD(OBJ_BITMAP));
    // Another size or format makes a copy.
    HANDLE larger = CopyImage(original, IMAGE_BITMAP, 3, 2, LR_COPYRETURNORG);
    EXPECT_NE(larger, HANDLE(original));
    HANDLE mono = CopyImage(original, IMAGE_BITMAP, 0, 0, LR_COPYRETURNORG | LR_MONOCHROME);
    EXPECT_NE(mono, HANDLE(original));
    // The copy made, the original deleted.
    HANDLE moved = CopyImage(original, IMAGE_BITMAP, 4, 4, LR_COPYDELETEORG);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(GetObjectType(original), 0u);
    EXPECT_EQ(pixelsOf(HBITMAP(moved))[15], K);
    for (HANDLE h : {larger, mono, moved}) DeleteObject(HGDIOBJ(h));
}

TEST(CopyImage, RefusedArguments) {
    HBITMAP original = bitmap(1, 1, {A});
    HBRUSH brush = CreateSolidBrush(A);
    const struct {
        HANDLE image;
        UINT type;
        int cx, cy;
        DWORD error;
    } cases[] = {
        {original, IMAGE_ICON, 0, 0, ERROR_INVALID_PARAMETER},
        {original, IMAGE_BITMAP, -1, 0, ERROR_INVALID_PARAMETER},
        {original, IMAGE_BITMAP, 0, -8, ERROR_INVALID_PARAMETER},
        {brush, IMAGE_BITMAP, 0, 0, ERROR_INVALID_HANDLE},
        {nullptr, IMAGE_BITMAP, 0, 0, ERROR_INVALID_HANDLE},
    };
    for (const auto& c : cases) {
        SetLastError(0);
        EXPECT_EQ(CopyImage(c.image, c.type, c.cx, c.cy, LR_COPYDELETEORG), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(GetObjectType(original), DWORD(OBJ_BITMAP)) << "a refused copy deletes nothing";
    DeleteObject(brush);
    DeleteObject(original);
}

}  // namespace
