#include <windows.h>

#include "kernel_test_folder.h"

namespace {

using HostPath = KernelFolderTest;

TEST_F(HostPath, FindsNamesWhateverTheirCaseAndSeparators) {
    writeText(at("Cat/Sub Dir/Mod\xC3\xA8le.INI"), "x");  // "Modèle" on disk in UTF-8
    struct Case { std::string windows, host; };
    const Case cases[] = {
        {root + "\\Cat\\Sub Dir\\Mod\xE8le.INI", at("Cat/Sub Dir/Mod\xC3\xA8le.INI")},
        {"C:" + root + "\\cat\\SUB DIR\\MOD\xC8LE.ini", at("Cat/Sub Dir/Mod\xC3\xA8le.INI")},
        {root + "/cat/sub dir/new.ini", at("Cat/Sub Dir/new.ini")},          // folder found, new name kept
        {root + "\\CAT\\missing\\Deeper\\x", at("Cat/missing/Deeper/x")},    // nothing past a missing folder
        {root + "\\Cat\\\\Sub Dir\\", at("Cat/Sub Dir/")},
    };
    for (const Case& c : cases) EXPECT_EQ(win32HostPath(c.windows.c_str()), c.host) << c.windows;
    EXPECT_EQ(win32HostPath(nullptr), "");

    std::filesystem::current_path(at("Cat"));
    EXPECT_EQ(win32HostPath("SUB DIR\\..\\sub dir\\mod\xC8le.ini"), "Sub Dir/../Sub Dir/Mod\xC3\xA8le.INI");
}

TEST_F(HostPath, FullPathsFoldDotsWithoutTheDisk) {
    std::filesystem::create_directories(at("work"));
    std::filesystem::current_path(at("work"));
    char full[MAX_PATH];
    LPSTR name = nullptr;
    struct Case { const char* given; std::string full; bool hasName; };
    const Case cases[] = {
        {"a.txt", at("work/a.txt"), true},
        {"C:..\\b\\.\\c.txt", at("b/c.txt"), true},
        {"\\x\\y\\..\\z", "/x/z", true},
        {"sub\\", at("work/sub/"), false},
    };
    for (const Case& c : cases) {
        const DWORD length = GetFullPathName(c.given, MAX_PATH, full, &name);
        EXPECT_EQ(std::string(full), c.full) << c.given;
        EXPECT_EQ(length, c.full.size());
        if (c.hasName) EXPECT_STREQ(name, c.full.substr(c.full.rfind('/') + 1).c_str());
        else EXPECT_EQ(name, nullptr);
    }
    char tiny[4] = "abc";
    EXPECT_EQ(GetFullPathName("a.txt", sizeof tiny, tiny, nullptr), at("work/a.txt").size() + 1) << "size needed";
    EXPECT_STREQ(tiny, "abc") << "a short buffer is left alone";
}

TEST_F(HostPath, CurrentAndWindowsFolders) {
    std::filesystem::create_directories(at("One/Two"));
    ASSERT_TRUE(SetCurrentDirectory((root + "\\one\\TWO").c_str()));
    char folder[MAX_PATH];
    EXPECT_EQ(GetCurrentDirectory(MAX_PATH, folder), at("One/Two").size());
    EXPECT_EQ(std::string(folder), std::filesystem::canonical(at("One/Two")).string());
    EXPECT_FALSE(SetCurrentDirectory("no such folder"));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetCurrentDirectory(0, nullptr), at("One/Two").size() + 1);

    ASSERT_FALSE(exists(windir));
    EXPECT_EQ(GetWindowsDirectory(folder, MAX_PATH), windir.size());
    EXPECT_EQ(std::string(folder), windir);
    EXPECT_TRUE(std::filesystem::is_directory(windir)) << "created on use";
    EXPECT_EQ(GetSystemDirectory(folder, 3), windir.size() + 1);

    const char* ownConfig = getenv("XDG_CONFIG_HOME");
    const std::string savedConfig = ownConfig ? ownConfig : "";
    unsetenv("BUSPLAN_WINDIR");
    setenv("XDG_CONFIG_HOME", at("config").c_str(), 1);
    GetWindowsDirectory(folder, MAX_PATH);
    EXPECT_EQ(std::string(folder), at("config/busplan"));
    if (ownConfig) setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

} // namespace
