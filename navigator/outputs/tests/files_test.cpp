// The file copy, the list-file header and the metafile loader on authored inputs: placeable
// and plain metafiles, landscape and portrait boxes, a box of no height, cut files and size
// words beyond the file.
#include "cnavi/nav_utils.h"
#include "nav_test_folder.h"

#include <win32/byte_io.h>

#include <sys/stat.h>

using namespace cnavi;

namespace {

class FilesTest : public NavFolderTest {};

TEST_F(FilesTest, CopiesWholeFilesAndNeverEmptiesOne)
{
    const std::string source = at("source.pdf"), target = at("Target.PDF");
    write(source, std::string(100000, 'a') + "end");
    write(target, "old");
    EXPECT_EQ(CopyFileTo(source.c_str(), target.c_str()), 1);
    EXPECT_EQ(read(target), read(source));

    EXPECT_EQ(CopyFileTo(source.c_str(), source.c_str()), 0) << "a file copied onto itself";
    EXPECT_EQ(read(source), std::string(100000, 'a') + "end") << "stays as it was";
    EXPECT_EQ(CopyFileTo(at("SOURCE.PDF").c_str(), source.c_str()), 0) << "also under another spelling";
    EXPECT_EQ(read(source).size(), 100003u);

    write(target, "kept");
    EXPECT_EQ(CopyFileTo(at("missing").c_str(), target.c_str()), 0);
    EXPECT_EQ(read(target), "kept") << "a failed copy leaves the destination alone";
    EXPECT_EQ(CopyFileTo(source.c_str(), at("no/folder/x").c_str()), 0);
}

TEST_F(FilesTest, ListFileVersions)
{
    struct Case {
        std::string bytes;  // "" with missing: no file
        bool missing;
        long version;
    } cases[] = {
        {std::string("\x00\xFF\xA6\x01\x07\x00", 6), false, 7},
        {std::string("\x00\xFF\xA6\x01\xFF\xFF rest", 11), false, 65535},
        {std::string("\x01\xFF\xA6\x01\x07\x00", 6), false, -2},
        {std::string("\x00\xFF", 2), false, -2},
        {std::string("\x00\xFF\xA6\x01\x07", 5), false, -2},  // the header cut short
        {"", true, -1},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = at("list" + std::to_string(n++));
        if (!c.missing) write(path, c.bytes);
        EXPECT_EQ(ReadListFileVersion(path.c_str()), c.version) << n;
    }
    EXPECT_EQ(ReadListFileVersion(scratch.path().c_str()), -1) << "a folder";
}

// A metafile that fills its 100 x 100 box with black, drawn by the layer itself.
std::vector<uint8_t> squareMetafile()
{
    HDC recorder = ::CreateMetaFile(nullptr);
    ::SelectObject(recorder, ::GetStockObject(BLACK_BRUSH));
    ::Rectangle(recorder, 0, 0, 100, 100);
    HMETAFILE metafile = ::CloseMetaFile(recorder);
    std::vector<uint8_t> bytes(::GetMetaFileBitsEx(metafile, 0, nullptr));
    ::GetMetaFileBitsEx(metafile, UINT(bytes.size()), bytes.data());
    ::DeleteMetaFile(metafile);
    return bytes;
}

std::vector<uint8_t> placeable(int16_t left, int16_t top, int16_t right, int16_t bottom, const std::vector<uint8_t>& body)
{
    win32::ByteWriter w;
    w.u32(0x9AC6CDD7);
    w.u16(0);
    w.i16(left);
    w.i16(top);
    w.i16(right);
    w.i16(bottom);
    w.u16(1440);
    w.u32(0);
    w.u16(0);
    w.bytes(body.data(), body.size());
    return w.take();
}

class MetafileTest : public NavFolderTest {
protected:
    // Loads `bytes` from a file with the metafile control's default box.
    HMETAFILE load(const std::vector<uint8_t>& bytes, RECT& rect)
    {
        const std::string path = at("drawing" + std::to_string(files++) + ".wmf");
        write(path, std::string(bytes.begin(), bytes.end()));
        HFILE file = ::_lopen(path.c_str(), OF_READ);
        rect = {0, 10000, 10000, 0};
        HMETAFILE metafile = LoadMetafile(file, rect);
        ::_lclose(file);
        return metafile;
    }
    int files = 0;
};

TEST_F(MetafileTest, BoxesGiveTheRightCoordinate)
{
    const std::vector<uint8_t> body = squareMetafile();
    struct Case {
        int16_t left, top, right, bottom;
        LONG right10000;
    } cases[] = {
        {0, 0, 2000, 1000, 20000},   // landscape
        {0, 0, 1000, 2000, 5000},    // portrait: below 10000, the ratio is a real number
        {100, 700, -200, 400, 10000},  // reversed corners: the sizes are absolute
        {0, 0, 1000, 3000, 3333},    // truncated toward zero
        {0, 500, 1000, 500, 10000},  // no height: unchanged
        {0, 0, 0, 1000, 10000},      // no width: unchanged
    };
    for (const Case& c : cases) {
        RECT rect;
        HMETAFILE metafile = load(placeable(c.left, c.top, c.right, c.bottom, body), rect);
        ASSERT_NE(metafile, nullptr);
        EXPECT_EQ(rect.right, c.right10000) << c.right << "x" << c.bottom;
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 10000);
        ::DeleteMetaFile(metafile);
    }
    RECT rect;
    HMETAFILE plain = load(body, rect);
    ASSERT_NE(plain, nullptr) << "a plain metafile";
    EXPECT_EQ(rect.right, 10000);
    ::DeleteMetaFile(plain);
}

TEST_F(MetafileTest, TheLoadedPicturePlays)
{
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, 40, 40);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    RECT all = {0, 0, 40, 40};
    ::FillRect(memory, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    RECT rect;
    HMETAFILE metafile = load(placeable(0, 0, 100, 100, squareMetafile()), rect);
    ASSERT_NE(metafile, nullptr);
    // The metafile control's mapping: the picture's box onto the window's rectangle.
    ::SetMapMode(memory, MM_ANISOTROPIC);
    ::SetWindowExtEx(memory, 100, 100, nullptr);
    ::SetViewportExtEx(memory, 20, 20, nullptr);
    EXPECT_TRUE(::PlayMetaFile(memory, metafile));
    ::SetMapMode(memory, MM_TEXT);
    EXPECT_EQ(::GetPixel(memory, 10, 10), RGB(0, 0, 0)) << "inside the square";
    EXPECT_EQ(::GetPixel(memory, 30, 30), RGB(255, 255, 255)) << "outside it";
    ::DeleteMetaFile(metafile);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
}

TEST_F(MetafileTest, BadFilesGiveNone)
{
    const std::vector<uint8_t> body = squareMetafile();
    auto cut = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    auto withSizeWords = [&](uint32_t words) {
        std::vector<uint8_t> bytes = body;
        for (int i = 0; i < 4; ++i) bytes[6 + i] = uint8_t(words >> (8 * i));
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"three bytes", {1, 2, 3}},
        {"a placeable header cut short", cut(placeable(0, 0, 1, 1, {}), 12)},
        {"no metafile header after the placeable one", placeable(0, 0, 1, 1, {1, 2, 3})},
        {"a plain header cut short", cut(body, 10)},
        {"a size word beyond the file", withSizeWords(uint32_t(body.size() / 2 + 1))},
        {"a huge size word", withSizeWords(0x7FFFFFFF)},
        {"a size word below the header", withSizeWords(8)},
        {"a placeable file whose size word counts its placeable header", placeable(0, 0, 1, 1, withSizeWords(uint32_t(body.size() / 2 + 11)))},
    };
    for (const Case& c : cases) {
        RECT rect;
        HMETAFILE metafile = load(c.bytes, rect);
        EXPECT_EQ(metafile, nullptr) << c.what;
        if (metafile) ::DeleteMetaFile(metafile);
    }
}

} // namespace
