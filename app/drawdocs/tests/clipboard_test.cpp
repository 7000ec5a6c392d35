// The drawing on the clipboard and in metafiles: copy and paste, what counts as an empty
// clipboard, the metafile picture's record, and metafile files read back.
#include "drawing_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class ClipboardTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
    }
    void TearDown() override {
        EmptyClipboard();
        CloseClipboard();
        DrawingTest::TearDown();
    }
    METAFILEPICT Picture() {
        METAFILEPICT record{};
        HANDLE block = GetClipboardData(CF_METAFILEPICT);
        EXPECT_NE(block, nullptr);
        if (block == nullptr)
            return record;
        EXPECT_EQ(GlobalSize(block), sizeof(METAFILEPICT));
        record = *static_cast<const METAFILEPICT*>(GlobalLock(block));
        GlobalUnlock(block);
        return record;
    }
    // Hundredths of a millimetre of that many device pixels of the canvas.
    LONG Himetric(int pixels, int axis) {
        return MulDiv(pixels, 2540, GetDeviceCaps(canvas.dc(), axis));
    }
};

TEST_F(ClipboardTest, ACopiedSelectionIsPastedAsAGhostAndDroppedAsNewObjects) {
    AddRectangle(RECT{0, 200, 400, 0});
    AddRectangle(RECT{1000, 200, 1400, 0}, FALSE);
    EXPECT_TRUE(document.CopySelection(canvas.dc()));
    EXPECT_FALSE(document.IsClipboardEmpty());
    EXPECT_NE(EG_GetClipboardData(), nullptr);

    // The picture measures the selection as the view shows it, one pixel added round it.
    const METAFILEPICT picture = Picture();
    EXPECT_EQ(picture.mm, MM_ANISOTROPIC);
    EXPECT_NEAR(picture.xExt, Himetric(40 + 2, LOGPIXELSX), 1);
    EXPECT_NEAR(picture.yExt, Himetric(20 + 2, LOGPIXELSY), 1);
    EXPECT_NE(picture.hMF, nullptr);

    EXPECT_TRUE(document.ReadClipboard(0));
    ASSERT_NE(document.GetGhost(), 0);
    RECT extent{};
    document.GetGhostExtent(&extent);
    EXPECT_EQ(extent.right - extent.left, 400) << "only the selected rectangle";

    POINT at{5000, 5000};
    CPointArray area;
    EXPECT_TRUE(document.AddGhost(&at, &area));
    EXPECT_EQ(Objects(), 3);
    EXPECT_EQ(document.GetGhost(), 0);
    EXPECT_EQ(area.GetSize(), 4) << "the old selection and the dropped one";
    char text[256] = {};
    document.GetUndoString(text);
    EXPECT_STREQ(text, "cr\xE9" "ation");
    EXPECT_TRUE(document.Undo(nullptr));
    EXPECT_EQ(Objects(), 2);
}

TEST_F(ClipboardTest, ABitmapAloneIsContentsAndTextAloneIsNot) {
    EXPECT_TRUE(document.IsClipboardEmpty());
    SetClipboardData(CF_TEXT, GlobalAlloc(GMEM_MOVEABLE, 6));
    EXPECT_TRUE(document.IsClipboardEmpty());
    EXPECT_FALSE(document.ReadClipboard(0));
    EmptyClipboard();
    HDC screen = GetDC(nullptr);
    SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(screen, 20, 10));
    ReleaseDC(nullptr, screen);
    EXPECT_FALSE(document.IsClipboardEmpty());
    EXPECT_TRUE(document.ReadClipboard(0));
    EXPECT_NE(document.GetGhost(), 0);
}

TEST_F(ClipboardTest, APictureWiderThanTheWorkRectangleIsRefused) {
    HDC screen = GetDC(nullptr);
    SetClipboardData(CF_BITMAP, CreateCompatibleBitmap(screen, 400, 10));
    ReleaseDC(nullptr, screen);
    ASSERT_TRUE(document.SetFactorBmp(100.0));
    EXPECT_FALSE(document.ReadClipboard(0));
    EXPECT_EQ(document.GetGhost(), 0);
    ASSERT_TRUE(document.SetFactorBmp(10.0));
    EXPECT_TRUE(document.ReadClipboard(0));
}

TEST_F(ClipboardTest, NothingToCopyOrDropLeavesEverythingAsItWas) {
    HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, 6);
    SetClipboardData(CF_TEXT, text);
    EXPECT_TRUE(document.CopySelection(canvas.dc()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "a drawing without objects leaves the clipboard";
    POINT at{0, 0};
    CPointArray area;
    EXPECT_TRUE(document.AddGhost(&at, &area));
    EXPECT_EQ(area.GetSize(), 0);
    EXPECT_FALSE(document.CanUndo());
}

TEST_F(ClipboardTest, TheWholeDrawingGoesToTheClipboardAsAPictureOfTheWorkRectangle) {
    AddRectangle(RECT{0, 200, 400, 0}, FALSE);
    RECT work{-1200, 1000, 1200, -1000};
    ASSERT_TRUE(document.SetRectWork(&work));
    EXPECT_TRUE(document.ExportWmfToClipboard(canvas.dc()));
    const METAFILEPICT picture = Picture();
    EXPECT_EQ(picture.mm, MM_ANISOTROPIC);
    EXPECT_NEAR(picture.xExt, Himetric(240 + 2, LOGPIXELSX), 1);
    EXPECT_NEAR(picture.yExt, Himetric(200 + 2, LOGPIXELSY), 1);
}

class MetafileExport : public DrawingTest {};

TEST_F(MetafileExport, AnExportedMetafileReadsBackWithAPlainHeader) {
    AddRectangle(RECT{0, 200, 400, 0});
    AddRectangle(RECT{1000, 200, 1400, 0}, FALSE);
    const std::string file = scratch("drawing.wmf");
    ASSERT_TRUE(document.ExportWmf(file.c_str(), 0));
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GE(bytes.size(), 18u);
    auto word = [&](size_t at) { return bytes[at] | bytes[at + 1] << 8; };
    EXPECT_NE(word(0), 0xCDD7) << "no placeable header";
    EXPECT_TRUE(word(0) == 1 || word(0) == 2);
    EXPECT_EQ(word(2), 9) << "header size in words";
    EXPECT_EQ(word(4), 0x300);
    const unsigned long words = word(6) | (unsigned long)word(8) << 16;
    EXPECT_EQ(words * 2, bytes.size());

    HMETAFILE read = ::GetMetaFile(file.c_str());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(GetMetaFileBitsEx(read, 0, nullptr), bytes.size());
    DeleteMetaFile(read);

    HMETAFILE selection = document.GetMetaFile(1);
    ASSERT_NE(selection, nullptr);
    EXPECT_LT(GetMetaFileBitsEx(selection, 0, nullptr), bytes.size()) << "the selection alone is smaller";
    DeleteMetaFile(selection);
}

// An outside reader converts the exported metafile, where the machine has one.
TEST_F(MetafileExport, AnOutsideReaderConvertsTheExportedMetafile) {
    if (std::system("command -v wmf2svg > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no wmf2svg on this machine";
    AddRectangle(RECT{0, 200, 400, 0});
    POINT line[2] = {{-300, -300}, {900, 500}};
    EG_CreateSegment(document.GetSketch(), nullptr, line, FALSE);
    const std::string file = scratch("outside.wmf");
    const std::string svg = scratch("outside.svg");
    ASSERT_TRUE(document.ExportWmf(file.c_str(), 0));
    ASSERT_EQ(std::system(("wmf2svg -o '" + svg + "' '" + file + "' > /dev/null 2>&1").c_str()), 0);
    std::ifstream in(svg);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("<polygon"), std::string::npos) << "the rectangle: " << text.substr(0, 600);
    EXPECT_NE(text.find("<line"), std::string::npos) << "the segment: " << text.substr(0, 600);
}

TEST_F(MetafileExport, AnExportThatCannotBeWrittenAnswersFalse) {
    AddRectangle(RECT{0, 200, 400, 0});
    EXPECT_FALSE(document.ExportWmf(scratch("missing/folder/drawing.wmf").c_str(), 0));
    CDocSketch empty;
    EXPECT_EQ(empty.GetMetaFile(0), nullptr);
    EXPECT_FALSE(empty.ExportWmf(scratch("empty.wmf").c_str(), 0));
    EXPECT_FALSE(std::filesystem::exists(scratch("empty.wmf")));
}

} // namespace
