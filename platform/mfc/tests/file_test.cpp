// Files: written aside and renamed when closed, text mode with CR LF, memory files, and the
// errors of opening.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "afx.h"

namespace fs = std::filesystem;

namespace {
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("mfc_file_test_" + std::to_string(getpid()));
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
    size_t entries() const { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }

    fs::path dir;
};
} // namespace

TEST_F(FileTest, CreatedFilesAppearWhenClosed)
{
    put("doc", "old");
    {
        CFile file(path("doc"), CFile::modeCreate | CFile::modeWrite);
        file.Write("new content", 11);
        EXPECT_EQ(content("doc"), "old") << "the target is untouched until the file is closed";
        file.Close();
    }
    EXPECT_EQ(content("doc"), "new content");
    EXPECT_EQ(entries(), 1u);

    CFile aborted(path("doc"), CFile::modeCreate | CFile::modeWrite);
    aborted.Write("half", 4);
    aborted.Abort();
    EXPECT_EQ(content("doc"), "new content");

    try {
        CFile unwinding(path("doc"), CFile::modeCreate | CFile::modeWrite);
        unwinding.Write("half", 4);
        throw std::runtime_error("stopped half-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(content("doc"), "new content");
    EXPECT_EQ(entries(), 1u) << "nothing is left beside the file";

    CFile appended(path("doc"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
    appended.SeekToEnd();
    appended.Write("!", 1);
    EXPECT_EQ(appended.GetLength(), 12u);
    appended.Close();
    EXPECT_EQ(content("doc"), "new content!");
}

TEST_F(FileTest, AWriterKilledHalfWayLeavesNothingAfterTheNextSave)
{
    put("plan.bpl", "saved");
    for (int i = 0; i < 3; ++i) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            CFile file(path("plan.bpl"), CFile::modeCreate | CFile::modeWrite);
            file.Write("half", 4);
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    EXPECT_EQ(entries(), 2u) << "each writer removed what the killed one before it left; the last one's stays";

    CFile working(path("plan.bpl"), CFile::modeCreate | CFile::modeWrite);
    working.Write("next", 4);
    {
        CFile file(path("plan.bpl"), CFile::modeCreate | CFile::modeWrite);
        file.Write("saved again", 11);
        EXPECT_EQ(entries(), 3u) << "the killed writers' files are gone, the working writer's stays";
    }
    working.Abort();
    EXPECT_EQ(content("plan.bpl"), "saved again");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(FileTest, OpenFailuresGiveTheirCause)
{
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(path("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, LONG(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(file.Open(path("none/inside"), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(dir.string().c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);

    int cause = -1;
    try {
        CFile thrown(path("missing"), CFile::modeRead);
    } catch (CFileException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CFileException::fileNotFound);

    put("doc", "x");
    EXPECT_THROW(
        {
            try {
                CFile::Rename(path("missing"), path("doc"));
            } catch (CFileException* e) {
                e->Delete();
                throw std::runtime_error("file exception");
            }
        },
        std::runtime_error);
    CFileStatus status;
    EXPECT_TRUE(CFile::GetStatus(path("doc"), status));
    EXPECT_EQ(status.m_size, 1);
    EXPECT_FALSE(CFile::GetStatus(path("missing"), status));
}

// One file has one creation time, whichever call reads it: the status of a name, of an
// open file, and the find data of a search. A file whose modification time was set back
// shows it only where the file system keeps no birth time.
TEST_F(FileTest, CreationTimeIsTheSameForEveryCaller)
{
    const time_t started = time(nullptr);
    put("old.txt", "x");
    const time_t year2001 = 978307200;
    const timespec times[2] = {{year2001, 0}, {year2001, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path("old.txt"), times, 0), 0);

    CFileStatus byName, byFile;
    ASSERT_TRUE(CFile::GetStatus(path("old.txt"), byName));
    CFile open(path("old.txt"), CFile::modeRead);
    ASSERT_TRUE(open.GetStatus(byFile));
    WIN32_FIND_DATA found;
    HANDLE find = FindFirstFile(path("old.txt"), &found);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    FindClose(find);
    const uint64_t steps = uint64_t(found.ftCreationTime.dwHighDateTime) << 32 | found.ftCreationTime.dwLowDateTime;
    const time_t searched = time_t(steps / 10000000ull - 11644473600ull);

    const time_t created = byName.m_ctime.GetTime();
    EXPECT_TRUE(created == year2001 || created >= started - 1) << created;
    EXPECT_EQ(byFile.m_ctime.GetTime(), created) << "status of the open file";
    EXPECT_EQ(searched, created) << "FindFirstFile";
    EXPECT_EQ(byName.m_mtime.GetTime(), year2001);
}

TEST_F(FileTest, TextModeWritesAndReadsCrLf)
{
    {
        CStdioFile out(path("list.txt"), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        out.WriteString("one\ntwo\n");
        out.WriteString("three");
    }
    EXPECT_EQ(content("list.txt"), "one\r\ntwo\r\nthree");

    put("list.txt", "a\r\nb\rc\n\nlast\x1Ahidden");
    CStdioFile in(path("list.txt"), CFile::modeRead);
    CString line;
    std::string lines;
    while (in.ReadString(line)) lines += std::string(line) + "|";
    EXPECT_EQ(lines, "a|b\rc||last|") << "a lone CR stays; Ctrl-Z ends a text file";

    CStdioFile binary(path("list.txt"), CFile::modeRead | CFile::typeBinary);
    char buffer[8] = {};
    EXPECT_STREQ(binary.ReadString(buffer, sizeof buffer), "a\r\n");
    EXPECT_STREQ(binary.ReadString(buffer, 3), "b\r");
}

TEST(MemFile, GrowsByStepsAndRefusesToOverflowAFixedBlock)
{
    CMemFile file(16);
    file.Write("abc", 3);
    file.Seek(8, CFile::begin);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 9u);
    file.SeekToBegin();
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 9u);
    EXPECT_EQ(std::string(buffer, 9), std::string("abc\0\0\0\0\0z", 9)) << "the gap reads as zeros";
    EXPECT_EQ(file.Read(buffer, 1), 0u);

    int cause = -1;
    try {
        file.Seek(-1, CFile::begin);
    } catch (CFileException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CFileException::badSeek);

    BYTE fixed[4] = {1, 2, 3, 4};
    CMemFile attached(fixed, sizeof fixed);
    EXPECT_EQ(attached.GetLength(), 4u);
    attached.Seek(2, CFile::begin);
    bool refused = false;
    try {
        attached.Write("xyz", 3);
    } catch (CMemoryException* e) {
        refused = true;
        e->Delete();
    }
    EXPECT_TRUE(refused);
}

// A memory file written a byte at a time with a small step grows its block in whole
// steps and at least doubles it each time, so that the bytes already written are copied
// a bounded number of times instead of once per step.
TEST(MemFile, GrowsGeometricallyInWholeSteps)
{
    struct Watched : CMemFile {
        using CMemFile::CMemFile;
        DWORD blockSize() const { return m_nBufferSize; }
    } file(16);
    std::vector<DWORD> sizes;
    for (int i = 0; i < 100000; ++i) {
        const BYTE b = BYTE(i * 7);
        file.Write(&b, 1);
        if (sizes.empty() || sizes.back() != file.blockSize()) sizes.push_back(file.blockSize());
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(sizes[i] % 16, 0u) << sizes[i];
        if (i > 0) {
            EXPECT_GE(sizes[i], 2 * sizes[i - 1]);
        }
    }
    EXPECT_LE(sizes.size(), 14u) << "16 bytes doubled to hold 100,000";
    file.SeekToBegin();
    std::vector<BYTE> back(100000);
    ASSERT_EQ(file.Read(back.data(), UINT(back.size())), back.size());
    for (int i = 0; i < 100000; ++i) ASSERT_EQ(back[size_t(i)], BYTE(i * 7)) << i;
}

TEST(FileNames, NameAndTitleOfAPath)
{
    struct Case { const char *path, *name, *title; };
    const Case cases[] = {
        {"C:\\Data\\Projet.asi", "Projet.asi", "Projet"},
        {"dir/sub/file", "file", "file"},
        {"a.b.c", "a.b.c", "a.b"},
        {"D:x.txt", "x.txt", "x"},
    };
    for (const Case& c : cases) {
        CFile file;
        file.SetFilePath(c.path);
        EXPECT_STREQ(file.GetFileName(), c.name) << c.path;
        EXPECT_STREQ(file.GetFileTitle(), c.title) << c.path;
    }
}
