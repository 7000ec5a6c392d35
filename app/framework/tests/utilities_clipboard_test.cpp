// The clipboard through serialisation, drawing blocks in files and temporary file names.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include <sketch/sketch.h>

#include "framework/utilities.h"
#include "document_fixture.h"

namespace {

class Clipboard : public frameworktest::DocumentTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        format = RegisterClipboardFormat("#Essai objets");
        ASSERT_TRUE(OpenClipboard(NULL));
        EmptyClipboard();
    }
    void TearDown() override {
        CloseClipboard();
        FrameworkTest::TearDown();
    }
    // Sets raw bytes under the test's format.
    void setBlock(const std::vector<BYTE>& bytes) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        ASSERT_NE(block, nullptr);
        if (!bytes.empty()) std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
        GlobalUnlock(block);
        ASSERT_NE(SetClipboardData(format, block), nullptr);
    }
    UINT format = 0;
};

CStringArray* texts(std::initializer_list<const char*> items) {
    auto* array = new CStringArray;
    for (const char* item : items) array->Add(item);
    return array;
}

TEST_F(Clipboard, ObjectsGoOutAndComeBackThroughTheirSerialisation) {
    CObArray out;
    out.Add(texts({"D\xE9part", "A1"}));
    out.Add(texts({}));
    ASSERT_TRUE(PutObjectOnClipboard(format, &out));
    DeleteAllObjects(out);

    // The block is the archive's length, then its bytes.
    HANDLE block = GetClipboardData(format);
    ASSERT_NE(block, nullptr);
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block));
    DWORD length = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | DWORD(bytes[3]) << 24;
    EXPECT_EQ(GlobalSize(block), length + 4);
    EXPECT_EQ(bytes[4], 2) << "the array's count comes first";
    GlobalUnlock(block);

    CObArray in;
    in.Add(texts({"stale"}));
    ASSERT_EQ(GetObjectsFromClipboard(format, in), 2);
    auto* first = dynamic_cast<CStringArray*>(in[0]);
    auto* second = dynamic_cast<CStringArray*>(in[1]);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->GetSize(), 2);
    EXPECT_STREQ((*first)[0], "D\xE9part");
    EXPECT_STREQ((*first)[1], "A1");
    EXPECT_EQ(second->GetSize(), 0);
    DeleteAllObjects(in);
}

TEST_F(Clipboard, DamagedBlocksGiveNoObjects) {
    struct Case { const char* what; std::vector<BYTE> bytes; };
    const Case cases[] = {
        {"shorter than its length word", {5, 0}},
        {"length past the block", {9, 0, 0, 0, 1, 0}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 1, 0}},
        {"an array of an unknown class", {8, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0, 0, 1, 0}},
        {"a count without its objects", {2, 0, 0, 0, 3, 0}},
        {"an empty archive", {0, 0, 0, 0}},
        {"one object twice", {24, 0, 0, 0, 2, 0, 0xFF, 0xFF, 0, 0, 12, 0, 'C', 'S', 't', 'r', 'i', 'n', 'g', 'A', 'r',
                              'r', 'a', 'y', 0, 0, 2, 0}},
        {"one object twice, then the archive ends", {24, 0, 0, 0, 0xFE, 0, 0xFF, 0xFF, 0, 0, 12, 0, 'C', 'S', 't', 'r',
                                                     'i', 'n', 'g', 'A', 'r', 'r', 'a', 'y', 0, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        EmptyClipboard();
        setBlock(c.bytes);
        CObArray in;
        in.Add(texts({"stale"}));
        EXPECT_EQ(GetObjectsFromClipboard(format, in), 0) << c.what;
        EXPECT_EQ(in.GetSize(), 0) << c.what;
    }
    EmptyClipboard();
    CObArray in;
    EXPECT_EQ(GetObjectsFromClipboard(format, in), 0) << "no data of the format";
}

TEST_F(Clipboard, TextGoesOutUnderThePlainTextFormat) {
    CloseClipboard();
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, AfxRegisterWndClass(0), "propri\xE9taire", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_FALSE(CopyTextToClipboard("", &owner));
    EXPECT_FALSE(CopyTextToClipboard(NULL, &owner));
    ASSERT_TRUE(CopyTextToClipboard("R\xE9seau 1", &owner));
    ASSERT_TRUE(OpenClipboard(NULL));
    HANDLE block = GetClipboardData(CF_TEXT);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(block)), "R\xE9seau 1");
    GlobalUnlock(block);
    owner.DestroyWindow();
}

class DrawingBlock : public frameworktest::DocumentTest {};

TEST_F(DrawingBlock, NoDrawingIsFourZeroBytesAndReadsAsNone) {
    CMemFile file;
    WriteSketchBlock(file, 0);
    ASSERT_EQ(file.GetLength(), 4u);
    BYTE* bytes = file.Detach();
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + 4), std::vector<BYTE>(4, 0));
    CMemFile in(bytes, 4);
    EXPECT_EQ(ReadSketchBlock(in), 0);
    EXPECT_EQ(in.GetPosition(), 4u);
    free(bytes);
}

TEST_F(DrawingBlock, ADrawingComesBackAndALengthPastTheFileIsRefused) {
    WORD drawing = EG_InitSketch();
    ASSERT_NE(drawing, 0);
    CMemFile file;
    WriteSketchBlock(file, drawing);
    EG_FreeSketch(drawing);
    DWORD length = file.GetLength();
    ASSERT_GT(length, 4u);
    BYTE* bytes = file.Detach();
    std::vector<BYTE> whole(bytes, bytes + length);
    free(bytes);

    CMemFile in(whole.data(), UINT(whole.size()));
    WORD back = ReadSketchBlock(in);
    EXPECT_NE(back, 0);
    EXPECT_EQ(EG_VerifySketch(back), 0);
    EXPECT_EQ(in.GetPosition(), length) << "the reader stops after the block";
    EG_FreeSketch(back);

    std::vector<BYTE> cut(whole.begin(), whole.end() - 1);
    CMemFile shortFile(cut.data(), UINT(cut.size()));
    EXPECT_EQ(ReadSketchBlock(shortFile), 0);
    EXPECT_EQ(shortFile.GetPosition(), 4u) << "nothing read past the length";

    std::vector<BYTE> garbage = {6, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    CMemFile garbageFile(garbage.data(), UINT(garbage.size()));
    EXPECT_EQ(ReadSketchBlock(garbageFile), 0);
}

TEST(MakeTempFileName, MakesANewEmptyFileWithThePrefix) {
    CString first, second;
    ASSERT_TRUE(MakeTempFileName(first, "ced"));
    ASSERT_TRUE(MakeTempFileName(second, "ced"));
    EXPECT_NE(first, second);
    EXPECT_NE(first.Find("ced"), -1) << (LPCTSTR)first;
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(first, status));
    EXPECT_EQ(status.m_size, 0);
    DeleteFile(first);
    DeleteFile(second);
}

}  // namespace
