// _splitpath: drive, folder, file name and extension, each cut to its buffer.
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TEST(SplitPath, CutsAPathIntoItsFourParts)
{
    struct Case {
        const char* path;
        const char* drive;
        const char* dir;
        const char* fname;
        const char* ext;
    } cases[] = {
        {"C:\\Affaires\\Usine\\plan.bpl", "C:", "\\Affaires\\Usine\\", "plan", ".bpl"},
        {"d:/data/lib.sym", "d:", "/data/", "lib", ".sym"},
        {"..\\mixed/sep\\name.tar.gz", "", "..\\mixed/sep\\", "name.tar", ".gz"},
        {"plan", "", "", "plan", ""},
        {"C:plan.txt", "C:", "", "plan", ".txt"},
        {"\\folder.d\\name", "", "\\folder.d\\", "name", ""},
        {".profile", "", "", "", ".profile"},
        {"name.", "", "", "name", "."},
        {"C:\\", "C:", "\\", "", ""},
        {"", "", "", "", ""},
        {"caf\xE9\\\xE9t\xE9.ini", "", "caf\xE9\\", "\xE9t\xE9", ".ini"},
    };
    for (const Case& c : cases) {
        char drive[_MAX_DRIVE] = "?", dir[_MAX_DIR] = "?", fname[_MAX_FNAME] = "?", ext[_MAX_EXT] = "?";
        _splitpath(c.path, drive, dir, fname, ext);
        EXPECT_STREQ(drive, c.drive) << c.path;
        EXPECT_STREQ(dir, c.dir) << c.path;
        EXPECT_STREQ(fname, c.fname) << c.path;
        EXPECT_STREQ(ext, c.ext) << c.path;
    }
}

TEST(SplitPath, NullBuffersAreSkippedAndLongPartsCut)
{
    char fname[_MAX_FNAME];
    _splitpath("C:\\a\\b.c", nullptr, nullptr, fname, nullptr);
    EXPECT_STREQ(fname, "b");

    const std::string longName(400, 'n');
    const std::string longFolder = "\\" + std::string(300, 'd') + "\\";
    char dir[_MAX_DIR], ext[_MAX_EXT];
    _splitpath((longFolder + longName + "." + std::string(300, 'e')).c_str(), nullptr, dir, fname, ext);
    EXPECT_EQ(std::string(dir), longFolder.substr(0, _MAX_DIR - 1));
    EXPECT_EQ(std::string(fname), longName.substr(0, _MAX_FNAME - 1));
    EXPECT_EQ(std::string(ext).size(), size_t(_MAX_EXT - 1));
    EXPECT_EQ(_MAX_DRIVE, 3);
    EXPECT_EQ(_MAX_DIR, 256);
}

} // namespace
