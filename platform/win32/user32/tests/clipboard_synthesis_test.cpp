// Formats the clipboard makes from others, and the GDI objects it deletes when emptied.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

HGLOBAL block(const void* bytes, size_t size) {
    HGLOBAL b = GlobalAlloc(GMEM_MOVEABLE, size);
    std::memcpy(GlobalLock(b), bytes, size);
    GlobalUnlock(b);
    return b;
}

std::string bytesOf(HANDLE b) {
    std::string bytes(static_cast<const char*>(GlobalLock(b)), GlobalSize(b));
    GlobalUnlock(b);
    return bytes;
}

class ClipboardSynthesis : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenClipboard(nullptr));
        ASSERT_TRUE(EmptyClipboard());
    }
    void TearDown() override {
        EmptyClipboard();
        CloseClipboard();
    }
};

// A 100 x 100 white canvas of the screen's format.
struct Canvas {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap;
    HGDIOBJ old;
    Canvas() {
        HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
        bitmap = CreateCompatibleBitmap(screen, 100, 100);
        DeleteDC(screen);
        old = SelectObject(dc, bitmap);
        PatBlt(dc, 0, 0, 100, 100, WHITENESS);
    }
    ~Canvas() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
};

void fillRed(HDC dc, int right, int bottom) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{0, 0, right, bottom};
    FillRect(dc, &r, red);
    DeleteObject(red);
}

} // namespace

TEST_F(ClipboardSynthesis, TextAndOemTextAreMadeFromEachOther) {
    const std::string ansi = "\xC7" "a co\xFBte 5\x80 \x97 d\xE9j\xE0 \xA7";
    SetClipboardData(CF_TEXT, block(ansi.c_str(), ansi.size() + 1));
    HANDLE oem = GetClipboardData(CF_OEMTEXT);
    ASSERT_NE(oem, nullptr);
    EXPECT_EQ(bytesOf(oem), std::string("\x80" "a co\x96te 5? ? d\x82j\x85 \xF5", ansi.size() + 1));
    EXPECT_EQ(GetClipboardData(CF_OEMTEXT), oem) << "made once";

    // New text makes the old OEM text stale.
    SetClipboardData(CF_TEXT, block("neu", 4));
    EXPECT_EQ(bytesOf(GetClipboardData(CF_OEMTEXT)), std::string("neu", 4));

    EmptyClipboard();
    const char oemText[] = "\x80\x81\xB0\xE1 ok";
    SetClipboardData(CF_OEMTEXT, block(oemText, sizeof oemText));
    EXPECT_EQ(bytesOf(GetClipboardData(CF_TEXT)), std::string("\xC7\xFC?\xDF ok", sizeof oemText));

    EmptyClipboard();
    SetClipboardData(CF_TEXT, block("abc", 3));  // no NUL: the block's size ends it
    EXPECT_EQ(bytesOf(GetClipboardData(CF_OEMTEXT)), std::string("abc", 4));
}

TEST_F(ClipboardSynthesis, BitmapAndDibAreMadeFromEachOther) {
    Canvas canvas;
    HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc, 2, 2);
    {
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        SetPixel(dc, 0, 0, RGB(0xFF, 0x01, 0x80));
        SetPixel(dc, 1, 0, RGB(0x00, 0xFE, 0x7F));
        SetPixel(dc, 0, 1, RGB(0x12, 0x34, 0x56));
        SetPixel(dc, 1, 1, RGB(0xFF, 0xFF, 0xFF));
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    SetClipboardData(CF_BITMAP, bitmap);
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    std::string packed = bytesOf(dib);
    ASSERT_EQ(packed.size(), 40u + 2 * 8);
    BITMAPINFOHEADER header;
    std::memcpy(&header, packed.data(), sizeof header);
    EXPECT_EQ(header.biWidth, 2);
    EXPECT_EQ(header.biHeight, 2);
    EXPECT_EQ(header.biBitCount, 24);
    // Bottom row first, blue green red, rows padded to 32 bits.
    EXPECT_EQ(packed.substr(40), std::string("\x56\x34\x12\xFF\xFF\xFF\0\0\x80\x01\xFF\x7F\xFE\x00\0\0", 16));

    EmptyClipboard();
    EXPECT_EQ(GetObjectType(bitmap), 0u) << "EmptyClipboard deleted the bitmap";
    SetClipboardData(CF_DIB, block(packed.data(), packed.size()));
    HBITMAP back = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(back, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, back);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0xFF, 0x01, 0x80));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0x00, 0xFE, 0x7F));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0x12, 0x34, 0x56));
    SelectObject(dc, old);
    DeleteDC(dc);

    EmptyClipboard();
    packed.resize(packed.size() - 1);  // a row cut short: no bitmap from it
    SetClipboardData(CF_DIB, block(packed.data(), packed.size()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
}

TEST_F(ClipboardSynthesis, EnhancedMetafileAndMetafilePictureAreMadeFromEachOther) {
    // A 100 x 100 pixel picture (at 96 dpi: 2646 x 2646 hundredths of a millimetre) whose
    // top-left quarter is red.
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    RECT frame{0, 0, 2646, 2646};
    HDC recording = CreateEnhMetaFile(screen, nullptr, &frame, nullptr);
    DeleteDC(screen);
    fillRed(recording, 50, 50);
    HENHMETAFILE enhanced = CloseEnhMetaFile(recording);
    SetClipboardData(CF_ENHMETAFILE, enhanced);

    HANDLE pictureBlock = GetClipboardData(CF_METAFILEPICT);
    ASSERT_NE(pictureBlock, nullptr);
    METAFILEPICT picture;
    std::memcpy(&picture, bytesOf(pictureBlock).data(), sizeof picture);
    EXPECT_EQ(picture.mm, MM_ANISOTROPIC);
    EXPECT_NEAR(picture.xExt, 2646, 30);
    EXPECT_NEAR(picture.yExt, 2646, 30);
    {
        Canvas canvas;
        SetMapMode(canvas.dc, MM_ANISOTROPIC);
        SetViewportExtEx(canvas.dc, 100, 100, nullptr);
        ASSERT_TRUE(PlayMetaFile(canvas.dc, picture.hMF));
        SetMapMode(canvas.dc, MM_TEXT);
        EXPECT_EQ(GetPixel(canvas.dc, 10, 10), RGB(255, 0, 0));
        EXPECT_EQ(GetPixel(canvas.dc, 80, 80), RGB(255, 255, 255));
    }

    EmptyClipboard();
    EXPECT_EQ(GetEnhMetaFileBits(enhanced, 0, nullptr), 0u) << "EmptyClipboard deleted the metafile";
    EXPECT_EQ(GetMetaFileBitsEx(picture.hMF, 0, nullptr), 0u) << "and the one it made";

    for (LONG extent : {0, 2646}) {  // no suggested size, then 100 pixels' worth
        EmptyClipboard();
        HDC wmf = CreateMetaFile(nullptr);
        SetMapMode(wmf, MM_ANISOTROPIC);
        SetWindowOrgEx(wmf, 0, 0, nullptr);
        SetWindowExtEx(wmf, 1000, 1000, nullptr);
        fillRed(wmf, 500, 500);
        METAFILEPICT given{MM_ANISOTROPIC, extent, extent, CloseMetaFile(wmf)};
        SetClipboardData(CF_METAFILEPICT, block(&given, sizeof given));
        HENHMETAFILE made = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
        ASSERT_NE(made, nullptr);
        Canvas canvas;
        RECT all{0, 0, 100, 100};
        ASSERT_TRUE(PlayEnhMetaFile(canvas.dc, made, &all));
        EXPECT_EQ(GetPixel(canvas.dc, 10, 10), RGB(255, 0, 0)) << extent;
        EXPECT_EQ(GetPixel(canvas.dc, 80, 80), RGB(255, 255, 255)) << extent;
        EXPECT_EQ(GetPixel(canvas.dc, 60, 20), RGB(255, 255, 255)) << extent;
    }
}

TEST_F(ClipboardSynthesis, EmptyingDeletesEveryGdiObjectItHolds) {
    HDC screen = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    HBITMAP display = CreateCompatibleBitmap(screen, 4, 4);
    DeleteDC(screen);
    LOGPALETTE one{0x300, 1, {{1, 2, 3, 0}}};
    HPALETTE palette = CreatePalette(&one);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HDC wmf = CreateMetaFile(nullptr);
    METAFILEPICT picture{MM_TEXT, 0, 0, CloseMetaFile(wmf)};
    HGLOBAL pictureBlock = block(&picture, sizeof picture);
    HGLOBAL privateBlock = block("own", 4);

    SetClipboardData(CF_BITMAP, bitmap);
    SetClipboardData(CF_DSPBITMAP, display);
    SetClipboardData(CF_PALETTE, palette);
    SetClipboardData(CF_GDIOBJFIRST + 5, brush);
    SetClipboardData(CF_METAFILEPICT, pictureBlock);
    SetClipboardData(CF_PRIVATEFIRST, privateBlock);
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    ASSERT_TRUE(EmptyClipboard());
    for (HGDIOBJ gone : {HGDIOBJ(bitmap), HGDIOBJ(display), HGDIOBJ(palette), HGDIOBJ(brush)})
        EXPECT_EQ(GetObjectType(gone), 0u);
    EXPECT_EQ(GetMetaFileBitsEx(picture.hMF, 0, nullptr), 0u);
    EXPECT_EQ(GlobalFlags(pictureBlock), UINT(GMEM_INVALID_HANDLE));
    EXPECT_EQ(GlobalFlags(dib), UINT(GMEM_INVALID_HANDLE)) << "what it made is its own too";
    EXPECT_NE(GlobalFlags(privateBlock), UINT(GMEM_INVALID_HANDLE)) << "a private format stays its owner's";
    GlobalFree(privateBlock);
}
