// The bitmap reader: a table of files against what Read makes of them (size, colour count,
// palette size and entries), the pictures painted at natural size and stretched, and the
// shared palette.
#include "cnavi/dib.h"

#include <busplan/scratch_folder.h>

#include "bmp_samples.h"
#include "memory_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cnavi;
using namespace bmp_samples;

namespace {

class Dib : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        const std::string path = (scratch.path() / name).string();
        writeFile(path, bytes);
        return path;
    }
    // Reads the file into `dib`; the block or null.
    HGLOBAL read(CDib& dib, const std::string& path)
    {
        const HFILE file = ::_lopen(path.c_str(), OF_READ);
        EXPECT_NE(file, HFILE_ERROR) << path;
        HGLOBAL block = dib.Read(file);
        ::_lclose(file);
        return block;
    }
    HPALETTE loadShared(const std::string& path)
    {
        const HFILE file = ::_lopen(path.c_str(), OF_READ);
        HPALETTE palette = CDib::LoadSharedPalette(file);
        ::_lclose(file);
        return palette;
    }

    busplan::ScratchFolder scratch{"dibtest_"};
};

std::vector<uint32_t> greys(size_t n)
{
    std::vector<uint32_t> table;
    for (size_t i = 0; i < n; ++i) table.push_back(uint32_t(i * 0x010101u) & 0xFFFFFF);
    return table;
}

// The file with its info header's width and height replaced, bits left as they are.
std::vector<uint8_t> claimingSize(std::vector<uint8_t> bytes, uint32_t width, uint32_t height)
{
    for (int i = 0; i < 4; ++i) {
        bytes[size_t(18 + i)] = uint8_t(width >> (8 * i));
        bytes[size_t(22 + i)] = uint8_t(height >> (8 * i));
    }
    return bytes;
}

std::vector<uint8_t> truncated(std::vector<uint8_t> bytes, size_t less)
{
    bytes.resize(bytes.size() - less);
    return bytes;
}

TEST_F(Dib, WhatReadMakesOfEachFile)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool read;
        int width, height;
        int colours;
        DWORD paletteSize;
        bool palette;          // CreatePalette gives one
        std::vector<uint32_t> entries;  // the first palette entries expected
    };
    const Case cases[] = {
        {"8 bits, info header, used 0", bmpFile({40, 3, 2, 8, 0, greys(256), {}}), true, 3, 2, 256, 1024, true, {0x000000, 0x010101, 0x020202}},
        {"8 bits, core header", bmpFile({12, 3, 2, 8, 0, greys(256), {}}), true, 3, 2, 256, 768, true, {0x000000, 0x010101}},
        {"4 bits, 3 used colours", bmpFile({40, 5, 1, 4, 3, {0xFF0000, 0x00FF00, 0x0000FF}, {}}), true, 5, 1, 3, 12, true, {0xFF0000, 0x00FF00, 0x0000FF}},
        {"4 bits, core header", bmpFile({12, 2, 2, 4, 0, sixteenColours(), {}}), true, 2, 2, 16, 48, true, {0x000000, 0x800000}},
        {"1 bit, 108-byte header", bmpFile({108, 9, 3, 1, 0, {0x000000, 0xFFFFFF}, {}}), true, 9, 3, 2, 8, true, {0x000000, 0xFFFFFF}},
        {"24 bits, 124-byte header", bmpFile({124, 4, 4, 24, 0, {}, {}}), true, 4, 4, 0, 0, false, {}},
        {"24 bits, 300 x 200 bottom-up", bmpFile({40, 300, 200, 24, 0, {}, {}}), true, 300, 200, 0, 0, false, {}},
        {"8 bits, 300 used colours", bmpFile({40, 2, 2, 8, 300, greys(300), {}}), true, 2, 2, 300, 1200, true, {0x000000}},
        {"64-byte header", bmpFile({64, 2, 2, 8, 2, {0x123456, 0x654321}, {}}), true, 2, 2, 2, 8, true, {0x123456, 0x654321}},
        {"header of 20 bytes", bmpFile({20, 2, 2, 8, 0, {}, {}}), false, 0, 0, 0, 0, false, {}},
        {"header of 128 bytes", bmpFile({128, 2, 2, 8, 0, {}, {}}), false, 0, 0, 0, 0, false, {}},
        {"shorter than the file header", {'B', 'M', 1, 2, 3}, false, 0, 0, 0, 0, false, {}},
        {"no BM", {'M', 'B', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0}, false, 0, 0, 0, 0, false, {}},
        {"the file header alone", truncated(bmpFile({40, 1, 1, 24, 0, {}, {}}), 44), false, 0, 0, 0, 0, false, {}},
        {"header cut short", truncated(bmpFile({40, 1, 1, 24, 0, {}, {}}), 10), false, 0, 0, 0, 0, false, {}},
        // Parts promised beyond the block: read, but no palette, no bitmap, nothing painted.
        {"bits cut short", truncated(bmpFile({40, 16, 16, 8, 0, greys(256), {}}), 1), true, 16, 16, 256, 1024, false, {}},
        {"table cut short", truncated(bmpFile({40, 2, 2, 8, 0, greys(256), {}}), 600), true, 2, 2, 256, 1024, false, {}},
        {"65,535 used colours, no table", bmpFile({40, 2, 2, 8, 65535, {}, {}}), true, 2, 2, 65535, 262140, false, {}},
        {"huge picture, few bytes", claimingSize(bmpFile({40, 1, 1, 24, 0, {}, {}}), 0x7FFFFFFF, 0x7FFFFFFF), true, 0xFFFF, 0xFFFF, 0, 0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDib dib;
        HGLOBAL block = read(dib, write("picture.bmp", c.bytes));
        EXPECT_EQ(block != nullptr, c.read);
        EXPECT_EQ(dib.GetHandle(), block);
        EXPECT_EQ(dib.GetSize(), CSize(c.width, c.height));
        if (!block) continue;
        const void* header = ::GlobalLock(block);
        EXPECT_EQ(CDib::NumColors(header), WORD(c.colours));
        EXPECT_EQ(CDib::PaletteSize(header), c.paletteSize);
        ::GlobalUnlock(block);

        HPALETTE palette = dib.CreatePalette();
        EXPECT_EQ(palette != nullptr, c.palette);
        if (palette) {
            std::vector<PALETTEENTRY> entries(c.entries.size());
            EXPECT_EQ(::GetPaletteEntries(palette, 0, UINT(entries.size()), entries.data()), UINT(entries.size()));
            for (size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue),
                          RGB(c.entries[i] >> 16, (c.entries[i] >> 8) & 0xFF, c.entries[i] & 0xFF)) << "entry " << i;
            ::DeleteObject(palette);
        }
    }
}

// A memory picture first filled with a colour no sample uses.
class Canvas : public MemoryCanvas {
public:
    Canvas(int width, int height) : MemoryCanvas(width, height, kBackground) {}
    static constexpr COLORREF kBackground = RGB(1, 2, 3);
};

COLORREF asColorref(uint32_t rgb) { return RGB(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF); }

TEST_F(Dib, PaintsAtNaturalSizeAndStretched)
{
    // 2 x 2: red, green / blue, white; in every header form and depth.
    const std::vector<uint32_t> four = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    const std::vector<uint32_t> indices = {0, 1, 2, 3};
    struct Case { const char* name; BmpLayout layout; };
    const Case cases[] = {
        {"24 bits", {40, 2, 2, 24, 0, {}, four}},
        {"8 bits, 4 used", {40, 2, 2, 8, 4, four, indices}},
        {"4 bits core", {12, 2, 2, 4, 0, [&] { auto t = four; t.resize(16); return t; }(), indices}},
        {"8 bits, 124-byte header", {124, 2, 2, 8, 4, four, indices}},
        {"24 bits, top-down", {40, 2, -2, 24, 0, {}, four}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CDib dib;
        ASSERT_NE(read(dib, write("four.bmp", bmpFile(c.layout))), nullptr);

        Canvas natural(10, 10);
        dib.Paint(&natural.dc, FALSE, 3, 4, 0, 100);  // width 0: the height is not used
        EXPECT_EQ(natural.at(3, 4), asColorref(four[0]));
        EXPECT_EQ(natural.at(4, 4), asColorref(four[1]));
        EXPECT_EQ(natural.at(3, 5), asColorref(four[2]));
        EXPECT_EQ(natural.at(4, 5), asColorref(four[3]));
        EXPECT_EQ(natural.at(3, 6), Canvas::kBackground) << "two rows only";
        EXPECT_EQ(natural.at(5, 4), Canvas::kBackground);
        EXPECT_EQ(natural.at(2, 4), Canvas::kBackground);

        Canvas stretched(10, 10);
        dib.Paint(&stretched.dc, FALSE, 1, 1, 4, 6);
        EXPECT_EQ(stretched.at(1, 1), asColorref(four[0]));
        EXPECT_EQ(stretched.at(2, 3), asColorref(four[0]));
        EXPECT_EQ(stretched.at(4, 1), asColorref(four[1]));
        EXPECT_EQ(stretched.at(1, 6), asColorref(four[2]));
        EXPECT_EQ(stretched.at(4, 6), asColorref(four[3]));
        EXPECT_EQ(stretched.at(5, 6), Canvas::kBackground);
        EXPECT_EQ(stretched.at(4, 7), Canvas::kBackground);

        HBITMAP device = dib.CreateBitmap(natural.dc.GetSafeHdc(), nullptr);
        ASSERT_NE(device, nullptr);
        BITMAP info = {};
        ::GetObject(device, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 2);
        EXPECT_EQ(info.bmHeight, 2);
        ::DeleteObject(device);
    }
}

TEST_F(Dib, APictureLargerThanItsBlockPaintsNothing)
{
    CDib dib;
    ASSERT_NE(read(dib, write("cut.bmp", truncated(bmpFile({40, 64, 64, 24, 0, {}, {}}), 3))), nullptr);
    Canvas canvas(80, 80);
    dib.Paint(&canvas.dc, FALSE, 0, 0, 0, 0);
    dib.Paint(&canvas.dc, FALSE, 0, 0, 80, 80);
    EXPECT_EQ(canvas.at(0, 0), Canvas::kBackground);
    EXPECT_EQ(canvas.at(63, 63), Canvas::kBackground);
    EXPECT_EQ(dib.CreateBitmap(canvas.dc.GetSafeHdc(), nullptr), nullptr);

    CDib empty;
    empty.Paint(&canvas.dc, TRUE, 0, 0, 0, 0);
    empty.Paint(nullptr, FALSE, 0, 0, 10, 10);
    EXPECT_EQ(empty.CreatePalette(), nullptr);
    EXPECT_EQ(empty.CreateBitmap(canvas.dc.GetSafeHdc(), nullptr), nullptr);
}

TEST_F(Dib, AttachTakesTheBlockAndFreeEmpties)
{
    const std::vector<uint8_t> packed = packedDib({40, 7, 5, 24, 0, {}, {}});
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, packed.size());
    std::copy(packed.begin(), packed.end(), static_cast<uint8_t*>(::GlobalLock(block)));
    ::GlobalUnlock(block);
    CDib dib;
    dib.Attach(block);
    EXPECT_EQ(dib.GetSize(), CSize(7, 5));
    dib.Free();
    EXPECT_EQ(dib.GetHandle(), nullptr);
    EXPECT_EQ(dib.GetSize(), CSize(0, 0));
}

TEST_F(Dib, TheSharedPaletteIsReplacedAndUsedByPainters)
{
    HPALETTE first = loadShared(write("first.bmp", bmpFile({40, 2, 2, 8, 2, {0x112233, 0x445566}, {0, 1, 1, 0}})));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CDib::GetSharedPalette(), first);
    PALETTEENTRY entry = {};
    ASSERT_EQ(::GetPaletteEntries(first, 1, 1, &entry), 1u);
    EXPECT_EQ(RGB(entry.peRed, entry.peGreen, entry.peBlue), RGB(0x44, 0x55, 0x66));

    HPALETTE second = loadShared(write("second.bmp", bmpFile({12, 1, 1, 1, 0, {0, 0xFFFFFF}, {}})));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CDib::GetSharedPalette(), second);
    EXPECT_EQ(::GetObjectType(first), 0u) << "the palette replaced is deleted";

    // A picture painted with the shared palette shows its own colours.
    CDib dib;
    ASSERT_NE(read(dib, write("pic.bmp", bmpFile({40, 1, 1, 24, 0, {}, {0x336699}}))), nullptr);
    Canvas canvas(4, 4);
    dib.Paint(&canvas.dc, TRUE, 1, 1, 0, 0);
    EXPECT_EQ(canvas.at(1, 1), RGB(0x33, 0x66, 0x99));

    EXPECT_EQ(loadShared(write("none.bmp", bmpFile({40, 1, 1, 24, 0, {}, {}}))), nullptr) << "no colour table";
    EXPECT_EQ(CDib::GetSharedPalette(), nullptr);
    EXPECT_EQ(::GetObjectType(second), 0u);
}

} // namespace
