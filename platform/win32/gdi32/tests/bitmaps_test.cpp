// Bitmaps and device-independent bitmaps: byte layouts, transfers, conversions.
#include "canvas.h"

#include <cmath>
#include <cstring>

namespace {

// A packed DIB built byte by byte: header, colour table, rows.
struct Dib {
    std::vector<uint8_t> bytes;
    size_t bitsOffset = 0;
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(bytes.data()); }
    const uint8_t* bits() const { return bytes.data() + bitsOffset; }
};

void put32(std::vector<uint8_t>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); }
void put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }

// A 4 x 2 DIB whose top row is red, red, green, green and bottom row blue, blue, white,
// white, in the given bit count (bottom-up unless topDown).
Dib sample(int bits, bool topDown = false) {
    Dib d;
    std::vector<uint8_t>& b = d.bytes;
    put32(b, 40); put32(b, 4); put32(b, uint32_t(topDown ? -2 : 2)); put16(b, 1); put16(b, uint16_t(bits));
    put32(b, 0); put32(b, 0); put32(b, 0); put32(b, 0); put32(b, 0); put32(b, 0);
    const uint32_t colours[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    if (bits <= 8) {
        for (int i = 0; i < (1 << bits); ++i) put32(b, i < 4 ? colours[i] : 0);
    }
    d.bitsOffset = b.size();
    const int rows[2][4] = {{0, 0, 1, 1}, {2, 2, 3, 3}}; // colour index per pixel, top row first
    for (int r = 0; r < 2; ++r) {
        const int* row = rows[topDown ? r : 1 - r];
        size_t start = b.size();
        if (bits == 1) {
            // Two colours only: index & 1.
            b.push_back(uint8_t((row[0] & 1) << 7 | (row[1] & 1) << 6 | (row[2] & 1) << 5 | (row[3] & 1) << 4));
        } else if (bits == 4) {
            b.push_back(uint8_t(row[0] << 4 | row[1]));
            b.push_back(uint8_t(row[2] << 4 | row[3]));
        } else if (bits == 8) {
            for (int x = 0; x < 4; ++x) b.push_back(uint8_t(row[x]));
        } else {
            for (int x = 0; x < 4; ++x) {
                uint32_t c = colours[row[x]];
                b.push_back(uint8_t(c)); b.push_back(uint8_t(c >> 8)); b.push_back(uint8_t(c >> 16));
            }
        }
        while ((b.size() - start) % 4) b.push_back(0);
    }
    return d;
}

COLORREF expected(int bits, int x, int y) {
    // The colour table holds 0xRRGGBB little-endian, which is RGBQUAD's blue, green, red.
    const COLORREF rgb[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
    const int rows[2][4] = {{0, 0, 1, 1}, {2, 2, 3, 3}};
    int i = rows[y][x];
    return bits == 1 ? rgb[i & 1] : rgb[i];
}

} // namespace

TEST(Dibs, EveryBitCountLandsTopRowUp) {
    for (int bits : {1, 4, 8, 24}) {
        for (bool topDown : {false, true}) {
            Canvas c(4, 2);
            Dib d = sample(bits, topDown);
            EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 4, 2, 0, 0, 0, 2, d.bits(), d.info(), DIB_RGB_COLORS), 2);
            for (int y = 0; y < 2; ++y)
                for (int x = 0; x < 4; ++x)
                    EXPECT_EQ(c.at(x, y), expected(bits, x, y)) << bits << " bits, topDown " << topDown << " at " << x << "," << y;
        }
    }
}

TEST(Dibs, StretchDIBitsScalesMirrorsAndPicksTheSourceRect) {
    Dib d = sample(24);
    Canvas c(8, 4);
    StretchDIBits(c.dc(), 0, 0, 8, 4, 0, 0, 4, 2, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(c.at(0, 0), expected(24, 0, 0));
    EXPECT_EQ(c.at(7, 3), expected(24, 3, 1));
    EXPECT_EQ(c.at(4, 1), expected(24, 2, 0));
    // A negative destination width mirrors.
    StretchDIBits(c.dc(), 7, 0, -8, 4, 0, 0, 4, 2, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(c.at(0, 0), expected(24, 3, 0));
    // The source rectangle counts rows from the bottom of a bottom-up DIB: row 0 is the
    // bottom row.
    c.clear(black);
    StretchDIBits(c.dc(), 0, 0, 1, 1, 0, 0, 1, 1, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(c.at(0, 0), expected(24, 0, 1));
    // In a y-up mapping the picture stays upright when the rectangle is given top to bottom.
    c.clear(black);
    SetMapMode(c.dc(), MM_ANISOTROPIC);
    SetWindowExtEx(c.dc(), 8, 4, nullptr);
    SetViewportOrgEx(c.dc(), 0, 4, nullptr);
    SetViewportExtEx(c.dc(), 8, -4, nullptr);
    StretchDIBits(c.dc(), 0, 4, 8, -4, 0, 0, 4, 2, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(c.at(0, 0), expected(24, 0, 0));
    EXPECT_EQ(c.at(7, 3), expected(24, 3, 1));
}

TEST(Dibs, MalformedHeadersAreRefused) {
    // Every transfer refuses the header, and CreateDIBitmap asked to copy the bits in
    // makes no bitmap at all rather than a blank one.
    struct Case { const char* what; size_t offset; uint32_t value; int width; };
    const Case cases[] = {
        {"header size", 0, 39, 4}, {"bit count", 14, 3, 4}, {"compression", 16, BI_RLE8, 4},
        {"zero width", 4, 0, 4}, {"huge width", 4, 40000, 4}, {"planes", 12, 2, 2},
        {"bit count 0", 14, 0, 2}, {"bit count 7", 14, 7, 2}, {"bit fields", 16, BI_BITFIELDS, 4},
        {"RLE4", 16, BI_RLE4, 4}, {"absurd colours used", 32, 0x40000000, 4}, {"absurd header size", 0, 0x7FFFFFF0, 4},
        {"height INT_MIN", 8, 0x80000000u, 4},
    };
    for (const Case& k : cases) {
        Dib d = sample(24);
        if (k.width == 4) memcpy(&d.bytes[k.offset], &k.value, 4);
        else memcpy(&d.bytes[k.offset], &k.value, 2);
        Canvas c(4, 2);
        EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 4, 2, 0, 0, 4, 2, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY), 0) << k.what;
        EXPECT_EQ(c.count(white), 8) << k.what;
        EXPECT_EQ(CreateDIBitmap(c.dc(), &d.info()->bmiHeader, CBM_INIT, d.bits(), d.info(), DIB_RGB_COLORS), nullptr) << k.what;
    }
    // A readable header makes the bitmap with the DIB's pixels.
    Dib d = sample(24);
    Canvas c(4, 2);
    HBITMAP bm = CreateDIBitmap(c.dc(), &d.info()->bmiHeader, CBM_INIT, d.bits(), d.info(), DIB_RGB_COLORS);
    ASSERT_NE(bm, nullptr);
    HDC mem = CreateCompatibleDC(c.dc());
    HGDIOBJ old = SelectObject(mem, bm);
    BitBlt(c.dc(), 0, 0, 4, 2, mem, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(c.at(x, y), expected(24, x, y)) << x << "," << y;
}

// A bitmap made from bits is made without its white: every pixel must then come from the
// bits, whatever the scale between the bits and the bitmap (the sample holds no black, so
// a black pixel is one no copy reached).
TEST(Dibs, ABitmapMadeFromBitsTakesEveryPixelFromThem) {
    const struct {
        int bits, width, height;
    } cases[] = {{24, 4, 2}, {24, 9, 5}, {24, 3, 1}, {24, 1, 7}, {8, 9, 5}, {4, 5, 3}, {1, 7, 4}};
    for (const auto& k : cases) {
        Dib d = sample(k.bits);
        std::vector<uint8_t> header(d.bytes.begin(), d.bytes.begin() + 40);
        auto* h = reinterpret_cast<BITMAPINFOHEADER*>(header.data());
        h->biWidth = k.width;
        h->biHeight = k.height;
        Canvas c(k.width, k.height);
        HBITMAP bm = CreateDIBitmap(c.dc(), h, CBM_INIT, d.bits(), d.info(), DIB_RGB_COLORS);
        ASSERT_NE(bm, nullptr) << k.bits << " " << k.width << "x" << k.height;
        HDC mem = CreateCompatibleDC(c.dc());
        HGDIOBJ old = SelectObject(mem, bm);
        BitBlt(c.dc(), 0, 0, k.width, k.height, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        DeleteDC(mem);
        DeleteObject(bm);
        EXPECT_EQ(c.count(RGB(0, 0, 0)), 0) << k.bits << " " << k.width << "x" << k.height;
    }
    // A device-dependent bitmap from bits, and a section pulled from its bits, likewise.
    const uint32_t pixels[6] = {0x123456, 0x654321, 0xABCDEF, 0x0F0F0F, 0xF0F0F0, 0x010203};
    Canvas c(3, 2);
    HBITMAP bm = CreateBitmap(3, 2, 1, 32, pixels);
    ASSERT_NE(bm, nullptr);
    HDC mem = CreateCompatibleDC(c.dc());
    HGDIOBJ old = SelectObject(mem, bm);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint32_t p = pixels[y * 3 + x];
            EXPECT_EQ(GetPixel(mem, x, y) & 0xFFFFFF, RGB(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF)) << x << "," << y;
        }
    SelectObject(mem, old);
    DeleteObject(bm);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, -2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* sectionBits = nullptr;
    HBITMAP section = CreateDIBSection(c.dc(), &info, DIB_RGB_COLORS, &sectionBits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    old = SelectObject(mem, section);
    // Fresh section bits are zeros, so the surface is black, not white.
    EXPECT_EQ(GetPixel(mem, 2, 1) & 0xFFFFFF, RGB(0, 0, 0));
    SelectObject(mem, old);
    DeleteObject(section);
    DeleteDC(mem);
}

TEST(Dibs, GetDIBitsGivesTheBitmapInEachFormat) {
    Canvas c(4, 2);
    Dib d = sample(24);
    SetDIBitsToDevice(c.dc(), 0, 0, 4, 2, 0, 0, 0, 2, d.bits(), d.info(), DIB_RGB_COLORS);
    std::vector<uint8_t> infoBytes(sizeof(BITMAPINFOHEADER) + 256 * 4);
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(infoBytes.data());
    info->bmiHeader.biSize = 40;
    ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, nullptr, info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info->bmiHeader.biWidth, 4);
    EXPECT_EQ(info->bmiHeader.biBitCount, 32);
    info->bmiHeader.biBitCount = 24;
    std::vector<uint8_t> bits(24);
    ASSERT_EQ(GetDIBits(c.dc(), c.bitmap(), 0, 2, bits.data(), info, DIB_RGB_COLORS), 2);
    EXPECT_EQ(info->bmiHeader.biSizeImage, 24u);
    // Bottom-up: the first row in memory is the picture's bottom row (blue), blue byte first.
    EXPECT_EQ(std::vector<uint8_t>(bits.begin(), bits.begin() + 3), (std::vector<uint8_t>{0xFF, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(d.bits(), d.bits() + 24), bits) << "24-bit round trip";
    // 8 bits per pixel through the standard palette keeps pure colours.
    info->bmiHeader.biBitCount = 8;
    std::vector<uint8_t> eight(16);
    GetDIBits(c.dc(), c.bitmap(), 0, 2, eight.data(), info, DIB_RGB_COLORS);
    RGBQUAD q = info->bmiColors[eight[0]];
    EXPECT_EQ(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue), RGB(0, 0, 255));
}

TEST(Bitmaps, BitBltAndStretchBltBetweenMemoryDCs) {
    Canvas src(4, 2), dst(8, 4);
    Dib d = sample(24);
    SetDIBitsToDevice(src.dc(), 0, 0, 4, 2, 0, 0, 0, 2, d.bits(), d.info(), DIB_RGB_COLORS);
    ASSERT_TRUE(BitBlt(dst.dc(), 2, 1, 4, 2, src.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(dst.at(2, 1), expected(24, 0, 0));
    EXPECT_EQ(dst.at(5, 2), expected(24, 3, 1));
    EXPECT_EQ(dst.at(1, 1), white);
    ASSERT_TRUE(StretchBlt(dst.dc(), 0, 0, 8, 4, src.dc(), 0, 0, 4, 2, SRCCOPY));
    EXPECT_EQ(dst.at(7, 3), expected(24, 3, 1));
    // SRCINVERT twice restores; NOTSRCCOPY inverts.
    std::vector<COLORREF> before = dst.pixels();
    BitBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCINVERT);
    BitBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, SRCINVERT);
    EXPECT_EQ(dst.pixels(), before);
    BitBlt(dst.dc(), 0, 0, 1, 1, src.dc(), 0, 0, NOTSRCCOPY);
    EXPECT_EQ(dst.at(0, 0), RGB(0, 255, 255)) << "red inverted";
    PatBlt(dst.dc(), 0, 0, 2, 2, BLACKNESS);
    EXPECT_EQ(dst.at(1, 1), black);
}

// Every pixel of the canvas a different colour, high bytes included.
void paintGradient(Canvas& c) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) SetPixel(c.dc(), x, y, RGB(255 - x * 7, 128 + y * 9, (x * 31 + y * 17) & 0xFF));
}

// A stretched copy gives each destination pixel the source pixel under its centre, whatever
// the scale, the direction, the clip region or the kind of source; a part that falls outside
// the source leaves the destination as it was.
TEST(Bitmaps, StretchedCopiesTakeTheSourcePixelUnderEachCentre) {
    struct Case {
        const char* what;
        int x, y, w, h, sx, sy, sw, sh;
        bool holedClip;
    };
    const Case cases[] = {
        {"enlarged by an uneven ratio", 1, 2, 13, 9, 0, 0, 7, 5, false},
        {"shrunk, from a part of the source", 0, 0, 5, 3, 1, 1, 6, 4, false},
        {"mirrored both ways", 15, 12, -13, -9, 0, 0, 7, 5, false},
        {"mirrored source", 1, 1, 12, 8, 6, 4, -5, -3, false},
        {"partly outside the source", 2, 2, 10, 6, 3, 1, 6, 5, false},
        {"through a clip region with a hole", 0, 0, 20, 16, 0, 0, 7, 5, true},
    };
    Canvas src(7, 5);
    paintGradient(src);
    for (const Case& k : cases) {
        Canvas dst(20, 16);
        if (k.holedClip) {
            HRGN outer = CreateRectRgn(2, 2, 18, 14), hole = CreateRectRgn(6, 5, 11, 9);
            CombineRgn(outer, outer, hole, RGN_DIFF);
            SelectClipRgn(dst.dc(), outer);
            DeleteObject(outer);
            DeleteObject(hole);
        }
        ASSERT_TRUE(StretchBlt(dst.dc(), k.x, k.y, k.w, k.h, src.dc(), k.sx, k.sy, k.sw, k.sh, SRCCOPY)) << k.what;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                COLORREF want = white;
                const bool inX = k.w > 0 ? x >= k.x && x < k.x + k.w : x >= k.x + k.w && x < k.x;
                const bool inY = k.h > 0 ? y >= k.y && y < k.y + k.h : y >= k.y + k.h && y < k.y;
                const bool clipped = k.holedClip && (x < 2 || x >= 18 || y < 2 || y >= 14 || (x >= 6 && x < 11 && y >= 5 && y < 9));
                if (inX && inY && !clipped) {
                    const int u = int(std::floor(k.sx + (x + 0.5 - k.x) / k.w * k.sw));
                    const int v = int(std::floor(k.sy + (y + 0.5 - k.y) / k.h * k.sh));
                    if (u >= 0 && u < 7 && v >= 0 && v < 5) want = src.at(u, v);
                }
                ASSERT_EQ(dst.at(x, y), want) << k.what << " at " << x << "," << y;
            }
    }
    // From a DIB of each kind of pixel, and into a bitmap made from it.
    for (int bits : {4, 8, 24}) {
        Dib d = sample(bits);
        Canvas dst(15, 9);
        StretchDIBits(dst.dc(), 1, 1, 13, 7, 0, 0, 4, 2, d.bits(), d.info(), DIB_RGB_COLORS, SRCCOPY);
        for (int y = 1; y < 8; ++y)
            for (int x = 1; x < 14; ++x)
                ASSERT_EQ(dst.at(x, y), expected(bits, (2 * x - 1) * 4 / 26, (2 * y - 1) * 2 / 14)) << bits << " bits at " << x << "," << y;
        EXPECT_EQ(dst.at(0, 0), white);
        EXPECT_EQ(dst.at(14, 8), white);
    }
}

TEST(Bitmaps, CopiesWithinOneBitmapReadTheSourceAsItWas) {
    // Scrolling copies a picture onto an overlapping place, in each direction.
    const POINT shifts[] = {{3, 0}, {-3, 0}, {0, 2}, {0, -2}, {2, 2}, {-2, -1}};
    for (POINT shift : shifts) {
        Canvas c(12, 10);
        paintGradient(c);
        std::vector<COLORREF> before = c.pixels();
        ASSERT_TRUE(BitBlt(c.dc(), 2 + shift.x, 2 + shift.y, 8, 6, c.dc(), 2, 2, SRCCOPY));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                int sx = x - shift.x, sy = y - shift.y;
                bool moved = x >= 2 + shift.x && x < 10 + shift.x && y >= 2 + shift.y && y < 8 + shift.y;
                COLORREF want = moved ? before[size_t(sy * 12 + sx)] : before[size_t(y * 12 + x)];
                ASSERT_EQ(c.at(x, y), want) << "shift " << shift.x << "," << shift.y << " at " << x << "," << y;
            }
    }
}

TEST(Bitmaps, FillsAndCopiesKeepToARegionWithHoles) {
    Canvas src(20, 20), c(20, 20);
    paintGradient(src);
    HRGN outer = CreateRectRgn(2, 2, 18, 18), hole = CreateRectRgn(6, 6, 10, 14), notch = CreateRectRgn(12, 0, 14, 8);
    CombineRgn(outer, outer, hole, RGN_DIFF);
    CombineRgn(outer, outer, notch, RGN_DIFF);
    SelectClipRgn(c.dc(), outer);
    HBRUSH brush = CreateSolidBrush(RGB(0xFE, 0x01, 0x80));
    RECT all{0, 0, 20, 20};
    FillRect(c.dc(), &all, brush);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(c.at(x, y), PtInRegion(outer, x, y) ? RGB(0xFE, 0x01, 0x80) : white) << x << "," << y;
    BitBlt(c.dc(), 0, 0, 20, 20, src.dc(), 0, 0, SRCCOPY);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(c.at(x, y), PtInRegion(outer, x, y) ? src.at(x, y) : white) << x << "," << y;
    DeleteObject(brush);
    DeleteObject(outer);
    DeleteObject(hole);
    DeleteObject(notch);
}

TEST(Bitmaps, MonochromeBitmapsFollowTheWindowsRules) {
    // A fresh memory DC holds a 1 x 1 monochrome bitmap, so its compatible bitmaps are too.
    HDC mem = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateCompatibleBitmap(mem, 8, 8);
    BITMAP bm;
    GetObject(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Blitting monochrome to colour: black takes the text colour, white the background.
    HGDIOBJ old = SelectObject(mem, mono);
    PatBlt(mem, 0, 0, 4, 8, BLACKNESS);
    PatBlt(mem, 4, 0, 4, 8, WHITENESS);
    Canvas c(8, 8);
    SetTextColor(c.dc(), RGB(255, 0, 0));
    SetBkColor(c.dc(), RGB(0, 0, 255));
    BitBlt(c.dc(), 0, 0, 8, 8, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(c.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.at(7, 0), RGB(0, 0, 255));
    SelectObject(mem, old);
    DeleteObject(mono);
    DeleteDC(mem);
}

TEST(Bitmaps, ColourToMonochromeMakesExactlyTheBackgroundColourWhite) {
    // The source's background colour becomes 1 (white); every other colour 0, however
    // close to it or to white it is.
    struct Case { COLORREF background, pixel; bool white; };
    const Case cases[] = {
        {RGB(255, 255, 255), RGB(255, 255, 255), true},  {RGB(255, 255, 255), RGB(254, 255, 255), false},
        {RGB(0, 0, 128), RGB(0, 0, 128), true},          {RGB(0, 0, 128), RGB(255, 255, 255), false},
        {RGB(0, 0, 0), RGB(0, 0, 0), true},              {RGB(0xFE, 0x80, 0x01), RGB(0xFE, 0x80, 0x01), true},
        {RGB(0xFE, 0x80, 0x01), RGB(0xFE, 0x80, 0x00), false},
    };
    Canvas screen(1, 1);
    HDC colour = CreateCompatibleDC(screen.dc()), mono = CreateCompatibleDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen.dc(), 1, 1), bits = CreateBitmap(1, 1, 1, 1, nullptr);
    HGDIOBJ oldColour = SelectObject(colour, picture), oldMono = SelectObject(mono, bits);
    for (const Case& c : cases) {
        SetPixel(colour, 0, 0, c.pixel);
        SetBkColor(colour, c.background);
        BitBlt(mono, 0, 0, 1, 1, colour, 0, 0, SRCCOPY);
        EXPECT_EQ(GetPixel(mono, 0, 0), c.white ? RGB(255, 255, 255) : RGB(0, 0, 0)) << std::hex << c.pixel;
        // Back to colour: 1 takes the destination's background colour, 0 its text colour.
        SetBkColor(colour, RGB(0x12, 0x34, 0x56));
        SetTextColor(colour, RGB(0xAB, 0xCD, 0xEF));
        BitBlt(colour, 0, 0, 1, 1, mono, 0, 0, SRCCOPY);
        EXPECT_EQ(GetPixel(colour, 0, 0), c.white ? RGB(0x12, 0x34, 0x56) : RGB(0xAB, 0xCD, 0xEF));
    }
    SelectObject(colour, oldColour);
    SelectObject(mono, oldMono);
    DeleteObject(picture);
    DeleteObject(bits);
    DeleteDC(colour);
    DeleteDC(mono);
}

TEST(Bitmaps, DibSectionBitsAndSurfaceStayTheSame) {
    Dib d = sample(8);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(nullptr, d.info(), DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(section, nullptr);
    ASSERT_NE(bits, nullptr);
    memcpy(bits, d.bits(), 8);
    HDC mem = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(mem, section);
    EXPECT_EQ(GetPixel(mem, 0, 0), expected(8, 0, 0)) << "the caller's bits are seen";
    SetPixel(mem, 0, 0, RGB(0, 255, 0));
    EXPECT_EQ(static_cast<uint8_t*>(bits)[4], 1) << "GDI's drawing reaches the caller's bits (green is index 1)";
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(section);
}

TEST(Bitmaps, PngOfTheSurface) {
    Canvas c(10, 10);
    Rectangle(c.dc(), 1, 1, 9, 9);
    std::string path = scratchFolder("png") + "/rect.png";
    ASSERT_TRUE(gdi32::writeDCToPng(c.dc(), path.c_str()));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 10);
    cairo_surface_destroy(png);
}

TEST(Dibs, CoreHeaderWithThreeByteColours) {
    // BITMAPCOREHEADER: 12 bytes, 16-bit sizes, RGBTRIPLE colours.
    std::vector<uint8_t> b;
    put32(b, 12); put16(b, 2); put16(b, 1); put16(b, 1); put16(b, 1);
    const uint8_t table[] = {0, 0, 255, /* red */ 255, 0, 0 /* blue */};
    b.insert(b.end(), table, table + 6);
    size_t bitsAt = b.size();
    put32(b, 0x40); // pixels 0 then 1: red, blue
    Canvas c(2, 1);
    EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 0, 2, 1, 0, 0, 0, 1, b.data() + bitsAt,
                                reinterpret_cast<const BITMAPINFO*>(b.data()), DIB_RGB_COLORS), 1);
    EXPECT_EQ(c.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(c.at(1, 0), RGB(0, 0, 255));
}
