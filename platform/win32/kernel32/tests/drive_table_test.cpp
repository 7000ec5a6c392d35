// The drive table: its list of roots, the folders its letters stand for wherever a path is
// mapped, and the kind of drive of a mapped folder.
#include <windows.h>


#include "kernel_test_folder.h"

namespace {

class DriveTable : public KernelFolderTest {
protected:
    void SetUp() override
    {
        KernelFolderTest::SetUp();
        std::filesystem::create_directories(at("c"));
        std::filesystem::create_directories(at("d/Kev"));
    }
    void TearDown() override
    {
        unsetenv("BUSPLAN_DRIVES");
        KernelFolderTest::TearDown();
    }
    void useTable(const std::string& table) { setenv("BUSPLAN_DRIVES", table.c_str(), 1); }

    static std::string driveList()
    {
        char buffer[64];
        const DWORD length = GetLogicalDriveStrings(sizeof buffer, buffer);
        if (length == 0 || length >= sizeof buffer) return "?";
        return std::string(buffer, length + 1);
    }
};

TEST_F(DriveTable, ListsTheTablesRoots)
{
    using namespace std::string_literals;
    struct Case {
        const char* table;  // null: the variable unset
        std::string roots;
    } cases[] = {
        {nullptr, "C:\\\0\0"s},
        {"", "C:\\\0\0"s},
        {"C=/a;d=/b", "C:\\\0D:\\\0\0"s},
        {"E=/x;bad;=/y;7=/z;F=;e=/twice", "E:\\\0\0"s},  // malformed entries and a repeat skipped
    };
    for (const Case& c : cases) {
        if (c.table) useTable(c.table);
        else unsetenv("BUSPLAN_DRIVES");
        EXPECT_EQ(driveList(), c.roots) << (c.table ? c.table : "(unset)");
    }
}

TEST_F(DriveTable, ASmallBufferIsLeftAloneAndTheNeededSizeAnswered)
{
    useTable("C=/a;D=/b");
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetLogicalDriveStrings(sizeof buffer, buffer), 9u);
    EXPECT_EQ(buffer[0], 'x');
}

TEST_F(DriveTable, LettersOfTheTableStartInTheirFolders)
{
    useTable("C=" + at("c") + ";D=" + at("d"));
    EXPECT_EQ(win32HostPath("D:\\KEV\\file.txt"), at("d/Kev/file.txt")) << "letter case resolved below the root";
    EXPECT_EQ(win32HostPath("d:/Kev"), at("d/Kev"));
    EXPECT_EQ(win32HostPath("D:Kev"), at("d/Kev")) << "a drive-relative path starts at the root";
    EXPECT_EQ(win32HostPath("D:"), at("d"));
    EXPECT_EQ(win32HostPath("Z:\\tmp"), "/tmp") << "a letter the table does not name is dropped";

    char full[512];
    ASSERT_GT(GetFullPathName("D:\\Kev\\..\\..\\..\\x", sizeof full, full, nullptr), 0u);
    EXPECT_EQ(std::string(full), at("d/x")) << "\"..\" stops at the drive's root";

    writeText(at("d/Kev/data.txt"), "on D");
    EXPECT_NE(GetFileAttributes("D:\\kev\\DATA.TXT"), INVALID_FILE_ATTRIBUTES);

    // Listings start in the drive's folder too.
    struct Case {
        const char* pattern;
        const char* first;
    } listings[] = {{"D:\\Kev\\*.*", "data.txt"}, {"D:*.*", "Kev"}, {"d:\\K*", "Kev"}};
    for (const Case& c : listings) {
        WIN32_FIND_DATA found;
        HANDLE find = FindFirstFile(c.pattern, &found);
        ASSERT_NE(find, INVALID_HANDLE_VALUE) << c.pattern;
        std::string names;
        do {
            if (std::string(found.cFileName) != "." && std::string(found.cFileName) != "..") names += found.cFileName;
        } while (FindNextFile(find, &found));
        FindClose(find);
        EXPECT_EQ(names, c.first) << c.pattern;
    }
    DWORD sectors = 0, bytes = 0, freeClusters = 0, clusters = 0;
    EXPECT_TRUE(GetDiskFreeSpace("D:\\", &sectors, &bytes, &freeClusters, &clusters));
    useTable("D=" + at("missing"));
    EXPECT_FALSE(GetDiskFreeSpace("D:\\", &sectors, &bytes, &freeClusters, &clusters)) << "the disk of D:'s folder";
}

TEST_F(DriveTable, DriveKindsAnswerForTheMappedFolder)
{
    useTable("C=" + at("c") + ";D=" + at("missing"));
    EXPECT_NE(GetDriveType("C:\\"), UINT(DRIVE_NO_ROOT_DIR));
    EXPECT_EQ(GetDriveType("D:\\"), UINT(DRIVE_NO_ROOT_DIR)) << "the folder of D: does not exist";
}

}  // namespace
