#include <windows.h>

#include <ctime>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>

#include "kernel_test_folder.h"

namespace {

using FindFiles = KernelFolderTest;

std::vector<std::string> names(const std::string& pattern) {
    std::vector<std::string> found;
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return found;
    do found.push_back(data.cFileName);
    while (FindNextFile(find, &data));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(find));
    return found;
}

TEST_F(FindFiles, WildcardsMatchAsOnWindows) {
    for (const char* name : {"a.txt", "B.TXT", "abc", "abcd.txt", "x.tar.gz", "note.txt.bak", "\xC3\xA9t\xC3\xA9.doc"})
        writeText(at(std::string("d/") + name), "");
    using List = std::vector<std::string>;
    struct Case { const char* pattern; List expected; };
    const Case cases[] = {
        {"*.txt", {"a.txt", "abcd.txt", "B.TXT"}},
        {"*.*", {".", "..", "a.txt", "abc", "abcd.txt", "B.TXT", "note.txt.bak", "x.tar.gz", "\xE9t\xE9.doc"}},
        {"*.", {".", "..", "abc"}},
        {"?.txt", {"a.txt", "B.TXT"}},
        {"abc?", {"abc"}},                 // '?' may take nothing at the end
        {"abc?.txt", {"abcd.txt"}},
        {"*.t?t", {"a.txt", "abcd.txt", "B.TXT"}},
        {"ABC", {"abc"}},
        {"\xC9T\xC9.*", {"\xE9t\xE9.doc"}}, // accented names, any case
        {"*.gz", {"x.tar.gz"}},
        {"*txt*", {"a.txt", "abcd.txt", "B.TXT", "note.txt.bak"}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(root + "\\D\\" + c.pattern), c.expected) << c.pattern;
}

TEST_F(FindFiles, ReportsAttributesSizesAndErrors) {
    writeText(at("e/data.bin"), std::string(1234, 'x'));
    std::filesystem::create_directories(at("e/Folder"));
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile((root + "/e/DATA.BIN").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "data.bin");
    EXPECT_EQ(data.nFileSizeLow, 1234u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_EQ(data.dwFileAttributes, DWORD(FILE_ATTRIBUTE_NORMAL));
    EXPECT_GT(data.ftLastWriteTime.dwHighDateTime, 0x01D00000u) << "counted from 1601";
    FindClose(find);
    EXPECT_FALSE(FindClose(find)) << "closed twice";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(FindNextFile(find, &data));

    find = FindFirstFile((root + "/e/fold*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_EQ(data.dwFileAttributes, DWORD(FILE_ATTRIBUTE_DIRECTORY));
    FindClose(find);

    struct Case { std::string pattern; DWORD error; };
    const Case cases[] = {
        {root + "/e/*.none", ERROR_FILE_NOT_FOUND},
        {root + "/nothing/*.*", ERROR_PATH_NOT_FOUND},
        {root + "/e/", ERROR_FILE_NOT_FOUND},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindFirstFile(c.pattern.c_str(), &data), INVALID_HANDLE_VALUE) << c.pattern;
        EXPECT_EQ(GetLastError(), c.error) << c.pattern;
    }
}

} // namespace

namespace {

// A symbolic link carries the link attribute beside those of what it reaches; a folder
// reached through it still reads as a folder.
TEST_F(FindFiles, LinksCarryTheReparsePointAttribute) {
    std::filesystem::create_directories(at("l/real"));
    std::filesystem::create_directory_symlink(at("l/real"), at("l/link"));
    struct Case { const char* name; DWORD attributes; };
    for (const Case& c : {Case{"real", FILE_ATTRIBUTE_DIRECTORY},
                          Case{"link", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT}}) {
        WIN32_FIND_DATA data;
        HANDLE find = FindFirstFile((root + "/l/" + c.name).c_str(), &data);
        ASSERT_NE(find, INVALID_HANDLE_VALUE) << c.name;
        EXPECT_EQ(data.dwFileAttributes, c.attributes) << c.name;
        FindClose(find);
    }
}

// A file's creation time as FindFirstFile reports it, in 100 ns steps from 1601.
uint64_t creationSteps(const std::string& pattern) {
    WIN32_FIND_DATA data;
    HANDLE find = FindFirstFile(pattern.c_str(), &data);
    EXPECT_NE(find, INVALID_HANDLE_VALUE) << pattern;
    if (find == INVALID_HANDLE_VALUE) return 0;
    FindClose(find);
    return uint64_t(data.ftCreationTime.dwHighDateTime) << 32 | data.ftCreationTime.dwLowDateTime;
}

uint64_t stepsOfUnixSeconds(time_t seconds) { return (uint64_t(seconds) + 11644473600ull) * 10000000ull; }

// The creation time is the file's birth, or where the file system keeps none its last
// modification: never the change time, which a change of permissions moves.
TEST_F(FindFiles, CreationTimeStaysWhenPermissionsChange) {
    const time_t started = time(nullptr);
    const std::string file = at("t/old.txt");
    writeText(file, "x");
    const time_t year2001 = 978307200;
    const timespec times[2] = {{year2001, 0}, {year2001, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    for (const std::string& pattern : {root + "/t/old.txt", root + "/t/*.txt"}) {
        const uint64_t created = creationSteps(pattern);
        EXPECT_TRUE(created == stepsOfUnixSeconds(year2001) || created >= stepsOfUnixSeconds(started - 1))
            << pattern << ": " << created;
        for (const mode_t mode : {0400, 0600}) {
            ASSERT_EQ(chmod(file.c_str(), mode), 0);
            EXPECT_EQ(creationSteps(pattern), created) << pattern << ": mode " << std::oct << mode;
        }
    }
}

} // namespace
