#include <chrono>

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

// A folder's names are kept between lookups once it has been left alone for a while (as
// an installation's folders are); a file made, removed or renamed after that is still seen
// at the next lookup.
TEST_F(HostPath, LookupsWithoutRegardToCaseSeeEveryChangeOfTheFolder) {
    writeText(at("Cat/Old.INI"), "x");
    const auto settle = [&] {
        std::filesystem::last_write_time(at("Cat"), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    const auto host = [&](const std::string& name) { return win32HostPath((root + "\\CAT\\" + name).c_str()); };

    settle();
    EXPECT_EQ(host("old.ini"), at("Cat/Old.INI"));
    EXPECT_EQ(host("NEW.INI"), at("Cat/NEW.INI")) << "not there yet: the name as asked";
    writeText(at("Cat/New.Ini"), "x");
    EXPECT_EQ(host("NEW.INI"), at("Cat/New.Ini")) << "a new file is seen";

    settle();
    EXPECT_EQ(host("OLD.ini"), at("Cat/Old.INI"));
    std::filesystem::remove(at("Cat/Old.INI"));
    EXPECT_EQ(host("OLD.ini"), at("Cat/OLD.ini")) << "a removed file is not";

    settle();
    EXPECT_EQ(host("new.ini"), at("Cat/New.Ini"));
    std::filesystem::rename(at("Cat/New.Ini"), at("Cat/Moved.ini"));
    EXPECT_EQ(host("new.ini"), at("Cat/new.ini")) << "a renamed file is seen under its new name only";
    EXPECT_EQ(host("MOVED.INI"), at("Cat/Moved.ini"));

    settle();
    writeText(at("Cat/moved.INI"), "x");  // two names equal without regard to case
    EXPECT_EQ(host("Moved.Ini"), at("Cat/Moved.ini")) << "the first in byte order";
    EXPECT_EQ(host("sub\\x.ini"), at("Cat/sub/x.ini")) << "nothing past a missing folder";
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
