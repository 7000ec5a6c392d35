// A file's handle: CFile::m_hFile is an HFILE that the old-style file calls read, write and
// move on the same open file, and a CFile can be made on an HFILE opened by those calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "afx.h"

namespace fs = std::filesystem;

namespace {
class FileHandleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("mfc_file_handle_test_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    CString path(const char* name) const { return (dir / name).string().c_str(); }
    std::string content(const char* name) const
    {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void put(const char* name, const std::string& text) const { std::ofstream(dir / name, std::ios::binary) << text; }

    fs::path dir;
};

std::string readWith(HFILE file, UINT count)
{
    std::string text(count, '\0');
    UINT got = _lread(file, text.data(), count);
    if (got == UINT(HFILE_ERROR)) return "error";
    text.resize(got);
    return text;
}
} // namespace

TEST_F(FileHandleTest, TheHandleOfAFileOpenedByNameSharesItsPosition)
{
    {
        CFile file(path("shared"), CFile::modeCreate | CFile::modeReadWrite);
        HFILE handle = HFILE(file.m_hFile);
        file.Write("head:", 5);
        ASSERT_EQ(_lwrite(handle, "hook;", 5), 5u) << "written where the file stands";
        file.Write("tail", 4);
        EXPECT_EQ(file.GetPosition(), 14u);
        EXPECT_EQ(_llseek(handle, 5, FILE_BEGIN), 5);
        EXPECT_EQ(file.GetPosition(), 5u) << "a move through the handle moves the file";
        char got[5] = {};
        EXPECT_EQ(file.Read(got, 5), 5u);
        EXPECT_EQ(std::string(got, 5), "hook;");
        EXPECT_EQ(readWith(handle, 10), "tail");
        file.Close();
        EXPECT_EQ(readWith(handle, 1), "error") << "closing the file closes its handle";
    }
    EXPECT_EQ(content("shared"), "head:hook;tail");
}

TEST_F(FileHandleTest, AFileMadeOnAnOpenHandleLeavesItToItsOwner)
{
    put("old", "0123456789");
    HFILE handle = _lopen(path("old"), OF_READWRITE);
    ASSERT_NE(handle, HFILE_ERROR);
    {
        CFile file(handle);
        EXPECT_EQ(file.m_hFile, UINT(handle));
        EXPECT_EQ(file.GetLength(), 10u);
        char got[4] = {};
        EXPECT_EQ(file.Read(got, 4), 4u);
        EXPECT_EQ(std::string(got, 4), "0123");
        file.Write("ab", 2);
    }
    // The object went; the handle is still open where the file was left.
    EXPECT_EQ(readWith(handle, 10), "6789");
    EXPECT_EQ(_lclose(handle), 0);
    EXPECT_EQ(content("old"), "0123ab6789");

    // Close closes the handle it was given.
    handle = _lopen(path("old"), OF_READ);
    CFile closing(handle);
    closing.Close();
    EXPECT_EQ(_lclose(handle), HFILE_ERROR);

    // A handle the file no longer has cannot be read through the file.
    CFile stale(handle);
    char byte = 0;
    try {
        stale.Read(&byte, 1);
        ADD_FAILURE() << "read through a closed handle";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_lOsError, LONG(ERROR_INVALID_HANDLE));
        e->Delete();
    }
}

TEST_F(FileHandleTest, DuplicatesAndStreamsHaveHandlesOfTheirOwn)
{
    put("text", "line one\r\nline two\r\n");
    CFile original(path("text"), CFile::modeRead);
    original.Seek(5, CFile::begin);
    CFile* copy = original.Duplicate();
    EXPECT_NE(copy->m_hFile, original.m_hFile);
    EXPECT_EQ(readWith(HFILE(copy->m_hFile), 3), "one");
    delete copy;
    EXPECT_EQ(readWith(HFILE(original.m_hFile), 4), "\r\nli") << "the original's handle outlives the copy's";

    CStdioFile stream(path("text"), CFile::modeRead);
    HFILE handle = HFILE(stream.m_hFile);
    EXPECT_EQ(_llseek(handle, 0, FILE_END), 20);
    stream.Close();
    EXPECT_EQ(_llseek(handle, 0, FILE_BEGIN), HFILE_ERROR);

    // A stream of the caller's keeps its descriptor when the object goes.
    FILE* own = std::fopen(path("text"), "rb");
    ASSERT_NE(own, nullptr);
    {
        CStdioFile wrapped(own);
        EXPECT_EQ(wrapped.GetLength(), 20u);
        handle = HFILE(wrapped.m_hFile);
    }
    EXPECT_EQ(_llseek(handle, 0, FILE_BEGIN), HFILE_ERROR) << "the handle went with the object";
    EXPECT_EQ(std::fgetc(own), 'l');
    std::fclose(own);
}
