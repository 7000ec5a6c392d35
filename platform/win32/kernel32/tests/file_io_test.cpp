#include <windows.h>

#include <sys/stat.h>

#include "kernel_test_folder.h"

namespace {

using OldFileFunctions = KernelFolderTest;

TEST_F(OldFileFunctions, CreateWriteSeekReadClose) {
    const std::string path = root + "\\Data.BIN";
    HFILE file = _lcreat(path.c_str(), 0);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "0123456789", 10), 10u);
    EXPECT_EQ(_llseek(file, 0, FILE_END), 10);
    EXPECT_EQ(_llseek(file, -4, FILE_CURRENT), 6);
    char buffer[16] = {};
    EXPECT_EQ(_lread(file, buffer, sizeof buffer), 4u) << "a read stops at the end";
    EXPECT_STREQ(buffer, "6789");
    EXPECT_EQ(_llseek(file, -1, FILE_BEGIN), HFILE_ERROR);
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NEGATIVE_SEEK));
    EXPECT_EQ(_llseek(file, 0, FILE_CURRENT), 10) << "a refused seek leaves the position";
    EXPECT_EQ(_llseek(file, 0, 7), HFILE_ERROR);
    EXPECT_EQ(_lclose(file), 0);

    EXPECT_EQ(_lclose(file), HFILE_ERROR) << "double close";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_EQ(_lread(file, buffer, 1), UINT(HFILE_ERROR));
    EXPECT_EQ(_lwrite(12345, "x", 1), UINT(HFILE_ERROR));

    file = _lopen((root + "/data.bin").c_str(), OF_READ | OF_SHARE_DENY_WRITE);
    ASSERT_NE(file, HFILE_ERROR) << "found in another case, share flags accepted";
    EXPECT_EQ(_lwrite(file, "x", 1), UINT(HFILE_ERROR)) << "opened for reading only";
    EXPECT_EQ(_lread(file, buffer, 3), 3u);
    _lclose(file);
}

TEST_F(OldFileFunctions, OpenFailuresSayWhy) {
    std::filesystem::create_directories(at("folder"));
    struct Case { std::string path; int mode; DWORD error; };
    const Case cases[] = {
        {at("missing.txt"), OF_READ, ERROR_FILE_NOT_FOUND},
        {at("nofolder/missing.txt"), OF_READ, ERROR_PATH_NOT_FOUND},
        {at("folder"), OF_READ, ERROR_ACCESS_DENIED},
        {at("folder"), 3, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(_lopen(c.path.c_str(), c.mode), HFILE_ERROR) << c.path;
        EXPECT_EQ(GetLastError(), c.error) << c.path;
    }
    const std::string readOnly = at("ro.txt");
    HFILE file = _lcreat(readOnly.c_str(), 1);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(_lwrite(file, "ok", 2), 2u) << "the creating handle may write";
    _lclose(file);
    if (geteuid() != 0) {
        EXPECT_EQ(_lopen(readOnly.c_str(), OF_WRITE), HFILE_ERROR);
        EXPECT_EQ(GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    }
}

TEST_F(OldFileFunctions, OpenFileStyles) {
    std::filesystem::current_path(root);
    OFSTRUCT info{};
    HFILE file = OpenFile("Made.txt", &info, OF_CREATE);
    ASSERT_NE(file, HFILE_ERROR);
    EXPECT_EQ(info.cBytes, sizeof(OFSTRUCT));
    EXPECT_EQ(info.nErrCode, 0);
    EXPECT_EQ(std::string(info.szPathName), at("Made.txt"));
    EXPECT_EQ(_lwrite(file, "abc", 3), 3u) << "a created file is open for writing";
    _lclose(file);

    EXPECT_EQ(OpenFile("made.TXT", &info, OF_EXIST), 1);
    EXPECT_EQ(OpenFile(nullptr, &info, OF_EXIST | OF_REOPEN), 1) << "reopens the name kept in the record";
    file = OpenFile("made.txt", &info, OF_READWRITE | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(file, HFILE_ERROR);
    char buffer[4] = {};
    EXPECT_EQ(_lread(file, buffer, 3), 3u);
    EXPECT_STREQ(buffer, "abc");
    _lclose(file);

    EXPECT_EQ(OpenFile("sub\\..\\other.txt", &info, OF_PARSE), 0);
    EXPECT_EQ(std::string(info.szPathName), at("other.txt"));
    EXPECT_FALSE(exists(at("other.txt"))) << "OF_PARSE only names";

    EXPECT_EQ(OpenFile("made.txt", &info, OF_DELETE), 1);
    EXPECT_FALSE(exists(at("Made.txt")));
    EXPECT_EQ(OpenFile("made.txt", &info, OF_READ), HFILE_ERROR);
    EXPECT_EQ(info.nErrCode, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(OpenFile("made.txt", &info, OF_DELETE), HFILE_ERROR);

    // A bare name that is to be found is searched in the Windows directory too.
    char windows[MAX_PATH];
    GetWindowsDirectory(windows, MAX_PATH);
    writeText(std::string(windows) + "/SHARED.INI", "x");
    EXPECT_EQ(OpenFile("shared.ini", &info, OF_EXIST), 1);
    EXPECT_EQ(std::string(info.szPathName), std::string(windows) + "/shared.ini");

    const std::string longName = root + "/" + std::string(200, 'n');
    EXPECT_EQ(OpenFile(longName.c_str(), &info, OF_PARSE), 0);
    EXPECT_EQ(strlen(info.szPathName), size_t(OFS_MAXPATHNAME - 1)) << "the record keeps what fits";
}

} // namespace
