#include <windows.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kernel_test_folder.h"

namespace {

using namespace std::string_literals;

class ProfileWriting : public KernelFolderTest {
protected:
    void SetUp() override {
        KernelFolderTest::SetUp();
        file = at("edit.ini");
    }

    std::string get(const char* section, const char* key) {
        char buffer[256];
        GetPrivateProfileString(section, key, "(none)", buffer, sizeof buffer, file.c_str());
        return buffer;
    }

    std::string file;
};

TEST_F(ProfileWriting, EditsKeepTheRestOfTheFileAsItWas) {
    writeText(file,
              "; kept comment\r\n"
              "[One]\r\n"
              "Key = old \r\n"
              "; inside comment\r\n"
              "Other=1\r\n"
              "\r\n"
              "[Two]\r\n"
              "X=1\r\n");
    ASSERT_TRUE(WritePrivateProfileString("ONE", "KEY", "new", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("one", "Added", "2", file.c_str()));
    ASSERT_TRUE(WritePrivateProfileString("Three", "Y", "\xE9t\xE9", file.c_str()));
    EXPECT_EQ(readText(file),
              "; kept comment\r\n"
              "[One]\r\n"
              "Key=new\r\n"               // the key keeps its spelling
              "; inside comment\r\n"
              "Other=1\r\n"
              "Added=2\r\n"               // a new key ends its section
              "\r\n"
              "[Two]\r\n"
              "X=1\r\n"
              "\r\n"
              "[Three]\r\n"               // a new section ends the file
              "Y=\xE9t\xE9\r\n");         // line ends and bytes as the file has them

    ASSERT_TRUE(WritePrivateProfileString("One", "other", nullptr, file.c_str()));
    EXPECT_EQ(get("One", "Other"), "(none)");
    ASSERT_TRUE(WritePrivateProfileString("two", nullptr, nullptr, file.c_str()));
    EXPECT_EQ(get("Two", "X"), "(none)");
    char names[64];
    const DWORD n = GetPrivateProfileSectionNames(names, sizeof names, file.c_str());
    EXPECT_EQ(std::string(names, n + 1), "One\0Three\0\0"s);
    EXPECT_EQ(get("one", "key"), "new");
    EXPECT_TRUE(WritePrivateProfileString("None", "gone", nullptr, file.c_str())) << "deleting nothing succeeds";
}

TEST_F(ProfileWriting, CreatesFilesAndNumberedKeys) {
    for (int i = 1; i <= 30; ++i) {
        const std::string key = "ITEM" + std::to_string(i);
        ASSERT_TRUE(WritePrivateProfileString("List", key.c_str(), std::to_string(i * i).c_str(), file.c_str()));
    }
    // Numbered keys are read until the first one missing.
    int count = 0;
    while (GetPrivateProfileInt("LIST", ("item" + std::to_string(count + 1)).c_str(), -1, file.c_str()) != UINT(-1)) ++count;
    EXPECT_EQ(count, 30);
    EXPECT_EQ(GetPrivateProfileInt("List", "ITEM30", 0, file.c_str()), 900u);
    EXPECT_EQ(readText(file).substr(0, 22), "[List]\nITEM1=1\nITEM2=4") << "a new file has plain line ends";
    struct stat info;
    stat(file.c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1) << "no scratch file left behind";

    ASSERT_TRUE(WriteProfileString("Sketch", "ARCS", "POLY"));
    EXPECT_EQ(readText(windir + "/WIN.INI"), "[Sketch]\nARCS=POLY\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "K", "V", at("no/such/folder.ini").c_str()));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_PATH_NOT_FOUND));
    EXPECT_FALSE(WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str())) << "the flush form answers FALSE";
}

TEST_F(ProfileWriting, SectionsAreReplacedWhole) {
    writeText(file, "[A]\nold=1\nolder=2\n\n[B]\nb=1\n");
    ASSERT_TRUE(WritePrivateProfileSection("a", "new=1\0second = 2\0plain line\0", file.c_str()));
    EXPECT_EQ(readText(file), "[A]\nnew=1\nsecond = 2\nplain line\n\n[B]\nb=1\n");
    EXPECT_EQ(get("A", "second"), "2");
    EXPECT_EQ(get("A", "old"), "(none)");
    ASSERT_TRUE(WritePrivateProfileSection("C", "c=3\0", file.c_str()));
    EXPECT_EQ(get("C", "c"), "3");
    ASSERT_TRUE(WritePrivateProfileSection("B", nullptr, file.c_str()));
    EXPECT_EQ(readText(file), "[A]\nnew=1\nsecond = 2\nplain line\n\n[C]\nc=3\n");
}

TEST_F(ProfileWriting, RefusesTextThatWouldBreakTheFile) {
    writeText(file, "[S]\nk=1\n");
    struct Case { const char* section; const char* key; const char* value; };
    const Case cases[] = {
        {"S", "k", "1\r\n[Other]\r\nadmin=1"},
        {"S", "k\nx", "1"},
        {"S", "a=b", "1"},
        {"S", "[T]", "1"},
        {"S]x", "k", "1"},
        {"S\n", "k", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, file.c_str())) << c.key;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    }
    EXPECT_FALSE(WritePrivateProfileSection("S", "a=1\0[T]\0", file.c_str()));
    EXPECT_EQ(readText(file), "[S]\nk=1\n") << "nothing written";

    const std::string longValue(5000, 'v');
    ASSERT_TRUE(WritePrivateProfileString("S", "long", longValue.c_str(), file.c_str()));
    char buffer[100];
    EXPECT_EQ(GetPrivateProfileString("S", "long", "", buffer, sizeof buffer, file.c_str()), 99u);
    EXPECT_EQ(std::string(buffer), longValue.substr(0, 99));
}

TEST_F(ProfileWriting, TwoProcessesWritingOneFileLoseNothing) {
    constexpr int keysEach = 40;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    const int first = child == 0 ? 1 : keysEach + 1;
    for (int i = first; i < first + keysEach; ++i)
        WritePrivateProfileString("Shared", ("K" + std::to_string(i)).c_str(), "x", file.c_str());
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    char keys[4096];
    const DWORD n = GetPrivateProfileString("Shared", nullptr, "", keys, sizeof keys, file.c_str());
    int count = 0;
    for (DWORD i = 0; i < n; ++i) count += keys[i] == 0;
    EXPECT_EQ(count, 2 * keysEach) << "every key of both writers is in the file";
}

} // namespace
