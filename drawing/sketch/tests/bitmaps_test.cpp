// Bitmaps: the layout checks of packed bitmaps, .BMP files and metafiles read into them,
// quarter-turn rotation, and the bitmap object in a drawing, painted on pixels.
#include <cstdio>
#include <fstream>

#include "bitmaps.h"
#include "dib.h"
#include "memguard/memguard.h"
#include "sketch_fixture.h"

using namespace sketch;

namespace {

// A 24-bit bottom-up picture whose pixel (x, y from the top) has colour pixel(x, y).
std::vector<BYTE> picture24(int w, int h, COLORREF (*pixel)(int, int)) {
    DWORD stride = DWORD((24 * w + 31) / 32 * 4);
    std::vector<BYTE> bytes(40 + stride * h);
    putU32(bytes.data(), 40), putU32(bytes.data() + 4, w), putU32(bytes.data() + 8, h);
    putU16(bytes.data() + 12, 1), putU16(bytes.data() + 14, 24);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            BYTE* p = bytes.data() + 40 + stride * (h - 1 - y) + 3 * x;
            COLORREF c = pixel(x, y);
            p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
        }
    return bytes;
}

COLORREF pixelOf(HGLOBAL dib, int x, int y) {
    const BYTE* bytes = static_cast<const BYTE*>(_MEM_Lock(dib, MEM_HERE));
    int w = getI32(bytes + 4), h = getI32(bytes + 8);
    DWORD stride = DWORD((24 * w + 31) / 32 * 4);
    const BYTE* p = bytes + 40 + stride * (h - 1 - y) + 3 * x;
    COLORREF c = RGB(p[2], p[1], p[0]);
    _MEM_Unlock(dib, MEM_HERE);
    return c;
}

COLORREF numbered(int x, int y) { return RGB(x * 10 + y, 0, 0); }

HGLOBAL dibOf(const std::vector<BYTE>& bytes) { return DIB_FromMemory(DWORD(bytes.size()), bytes.data(), FALSE); }

std::string writeFile(const char* name, const std::vector<BYTE>& bytes) {
    std::string path = std::string(::testing::TempDir()) + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

std::vector<BYTE> bmpFile(const std::vector<BYTE>& dib, DWORD declared = 0) {
    std::vector<BYTE> file(14 + dib.size());
    std::copy(dib.begin(), dib.end(), file.begin() + 14);
    putU16(file.data(), 0x4D42);
    putU32(file.data() + 2, declared ? declared : DWORD(14 + dib.size()));
    putU32(file.data() + 10, 14 + 40);
    return file;
}

} // namespace

TEST(Dib, LayoutIsCheckedAgainstTheBlock) {
    auto good = picture24(3, 2, numbered);
    EXPECT_TRUE(dibLayout(good.data(), DWORD(good.size()), nullptr));
    EXPECT_FALSE(dibLayout(good.data(), DWORD(good.size() - 1), nullptr)) << "bits cut short";
    auto wrong = good;
    putU16(wrong.data() + 14, 16);
    EXPECT_FALSE(dibLayout(wrong.data(), DWORD(wrong.size()), nullptr)) << "16 bits per pixel is not a layout";
    wrong = good;
    putU16(wrong.data() + 14, 8);
    putU32(wrong.data() + 32, 300);
    EXPECT_FALSE(dibLayout(wrong.data(), DWORD(wrong.size()), nullptr)) << "more colours than 8 bits index";
    wrong = good;
    putU32(wrong.data() + 4, 40000);
    EXPECT_FALSE(dibLayout(wrong.data(), DWORD(wrong.size()), nullptr)) << "32768 pixels or more";
    wrong = good;
    putU32(wrong.data(), 0xFFFFFFF0);
    EXPECT_FALSE(dibLayout(wrong.data(), DWORD(wrong.size()), nullptr));
    auto topDown = good;
    putU32(topDown.data() + 8, uint32_t(-2));
    EXPECT_TRUE(dibLayout(topDown.data(), DWORD(topDown.size()), nullptr)) << "rows stored top down";
    wrong = good;
    putU32(wrong.data() + 8, 0x80000000u);
    EXPECT_FALSE(dibLayout(wrong.data(), DWORD(wrong.size()), nullptr)) << "the most negative height";
}

TEST(Dib, RotationTurnsThePixelsCounterClockwise) {
    HGLOBAL dib = dibOf(picture24(3, 2, numbered));
    ASSERT_EQ(DIB_Rotate(1, &dib), 0);
    RECT r{};
    ASSERT_EQ(DIB_GetBitRect(dib, &r), 0);
    EXPECT_EQ(r.right, 2);
    EXPECT_EQ(r.top, 3);
    // The top row is the source's right column.
    EXPECT_EQ(pixelOf(dib, 0, 0), numbered(2, 0));
    EXPECT_EQ(pixelOf(dib, 1, 0), numbered(2, 1));
    EXPECT_EQ(pixelOf(dib, 0, 2), numbered(0, 0));
    HGLOBAL five = dibOf(picture24(3, 2, numbered));
    ASSERT_EQ(DIB_Rotate(5, &five), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) EXPECT_EQ(pixelOf(five, x, y), pixelOf(dib, x, y));
    ASSERT_EQ(DIB_Rotate(2, &five), 0);
    EXPECT_EQ(pixelOf(five, 1, 2), numbered(2, 0)) << "half a turn more";
    _MEM_Free(dib, MEM_HERE);
    _MEM_Free(five, MEM_HERE);
}

TEST(Dib, BmpFilesAreReadAfterTheirFileHeaderAndCheckedWhole) {
    auto picture = picture24(5, 4, numbered);
    double scale = 2.5;
    HGLOBAL dib = DIB_FromFile(writeFile("good.bmp", bmpFile(picture)).c_str(), &scale);
    ASSERT_NE(dib, nullptr);
    EXPECT_EQ(scale, 2.5);
    ASSERT_EQ(_MEM_Size(dib, MEM_HERE), picture.size());
    const BYTE* bytes = static_cast<const BYTE*>(_MEM_Lock(dib, MEM_HERE));
    EXPECT_EQ(std::memcmp(bytes, picture.data(), picture.size()), 0);
    _MEM_Unlock(dib, MEM_HERE);
    _MEM_Free(dib, MEM_HERE);

    auto truncated = bmpFile(picture);
    truncated.resize(truncated.size() - 5);
    auto colours = picture;
    putU32(colours.data() + 32, 2);
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
    } bad[] = {{"short.bmp", truncated},
               {"tiny.bmp", bmpFile(picture, 10)},
               {"small.bmp", bmpFile(picture, 20)},
               {"colours.bmp", bmpFile(colours)}};
    for (const Case& c : bad)
        EXPECT_EQ(DIB_FromFile(writeFile(c.name, c.bytes).c_str(), &scale), nullptr) << c.name;
}

TEST(Dib, PlaceableMetafilesRenderAtABoundedSize) {
    // A placeable header of box (0, 0, 1000, 500), then an empty metafile.
    std::vector<BYTE> file(22 + 18 + 6);
    putU32(file.data(), 0x9AC6CDD7);
    putU16(file.data() + 10, 1000), putU16(file.data() + 12, 500), putU16(file.data() + 14, 1440);
    BYTE* meta = file.data() + 22;
    putU16(meta, 1), putU16(meta + 2, 9), putU16(meta + 4, 0x300), putU32(meta + 6, 12);
    putU32(meta + 12, 3);
    putU32(meta + 18, 3);
    HGLOBAL dib = DIB_FromWmfFile(writeFile("box.wmf", file).c_str(), 1.0);
    ASSERT_NE(dib, nullptr);
    RECT r{};
    ASSERT_EQ(DIB_GetBitRect(dib, &r), 0);
    EXPECT_NEAR(r.right, 282, 1);
    EXPECT_NEAR(r.top, 141, 1);
    _MEM_Free(dib, MEM_HERE);
    std::string traces = tracesOf([] { EXPECT_EQ(DIB_FromClip(1, nullptr), nullptr); });
    EXPECT_NE(traces.find("Format clipboard (1) incorrect"), std::string::npos) << traces;
}

class BitmapObjectTest : public DrawingTest {};

TEST_F(BitmapObjectTest, TheObjectOwnsItsBitmapAndTurnsIt) {
    HGLOBAL dib = dibOf(picture24(100, 50, numbered));
    DWORD id = IG_BmpCreate(drawing, header(), nullptr, &dib);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(dib, nullptr) << "the drawing owns it now";
    RECT r = rectOf(id);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 50);
    EXPECT_EQ(r.right, 100);
    EXPECT_EQ(r.bottom, 0);
    EgTransform turn{1, 1, -900, 0, 0};
    ASSERT_EQ(IG_DataObjTransf(drawing, header(), id, &turn, TRUE, nullptr), 0);
    HGLOBAL owned = dibHandle(getU32(record(id).data() + kBmpMemory));
    RECT bits{};
    ASSERT_EQ(DIB_GetBitRect(owned, &bits), 0);
    EXPECT_EQ(bits.right, 50) << "three quarter turns";
    EXPECT_EQ(bits.top, 100);
    EXPECT_EQ(pixelOf(owned, 0, 0), numbered(0, 49)) << "clockwise: the bottom-left comes to the top-left";
    EgTransform twice{2, 2, 0, 0, 0};
    ASSERT_EQ(IG_DataObjTransf(drawing, header(), id, &twice, TRUE, nullptr), 0);
    EXPECT_EQ(dibHandle(getU32(record(id).data() + kBmpMemory)), owned) << "scaling keeps the picture";
    WORD other = newDrawing(FALSE);
    DWORD copy = 0;
    ASSERT_EQ(IG_DataObjDuplic(drawing, header(), id, nullptr, other, headerOf(other), FALSE, FALSE, &copy), 0);
    BYTE image[kObjectBufferSize];
    ASSERT_TRUE(readRecord(other, copy, image));
    EXPECT_NE(dibHandle(getU32(image + kBmpMemory)), owned) << "a copy has its own picture";
    EXPECT_EQ(freeDrawing(other), 0);
}

TEST_F(BitmapObjectTest, ASelectedBitmapIsDrawnThenFramedInRed) {
    HGLOBAL dib = dibOf(picture24(4, 4, [](int, int) { return RGB(0, 0, 255); }));
    RECT where{8000, 24000, 24000, 8000};
    DWORD id = IG_BmpCreate(drawing, header(), &where, &dib);
    BYTE image[kObjectBufferSize];
    ASSERT_TRUE(readRecord(drawing, id, image));
    putU16(image + kHeadFlags, kSelectedFlag);
    ASSERT_TRUE(writeRecord(drawing, id, image));
    MemoryCanvas canvas(500, 500);
    ASSERT_EQ(EG_GetMetricDC(drawing, canvas.dc()), 1);
    ASSERT_EQ(EG_RestoreScreen(drawing, canvas.dc(), nullptr), 1);
    EXPECT_EQ(canvas.at(16000, 16000), RGB(0, 0, 255));
    EXPECT_EQ(canvas.at(8000, 16000), RGB(255, 0, 0)) << "the frame's left side";
    EXPECT_EQ(canvas.at(4000, 16000), RGB(255, 255, 255));
}
