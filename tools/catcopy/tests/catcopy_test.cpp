// catcopy run as a program on drive tables of folders with set write times: the choice of
// the source, copies and overwrites, files only in the destination kept, links left alone,
// and the exit codes.
#include "catcopy/util_folders.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class Catcopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        char windir[4096];
        ASSERT_GT(::GetWindowsDirectory(windir, sizeof windir), 0u);
        // The drives live in the test's own Windows directory: a folder of the build's disk,
        // where the temporary folder may be a memory file system that catcopy passes over.
        root = fs::path(windir) / "drives";
        fs::remove_all(root);  // every test starts from empty drives
        fs::create_directories(root);
        if (::GetDriveType(root.c_str()) != DRIVE_FIXED) GTEST_SKIP() << "the build tree is on no fixed drive here";
        for (const char* drive : {"c", "d", "e"}) fs::create_directories(root / drive);
        useTable("C=" + at("c") + ";D=" + at("d") + ";E=" + at("e"));
    }
    void TearDown() override
    {
        unsetenv("BUSPLAN_DRIVES");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::string at(const std::string& relative) const { return (root / relative).string(); }
    static void useTable(const std::string& table) { setenv("BUSPLAN_DRIVES", table.c_str(), 1); }

    // Writes a file whose last write lies `age` hours before a fixed moment.
    void file(const std::string& relative, const std::string& text, int age)
    {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        fs::last_write_time(path, moment - std::chrono::hours(age));
    }
    std::string read(const std::string& relative) const
    {
        std::ifstream in(root / relative, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    bool exists(const std::string& relative) const { return fs::exists(fs::symlink_status(root / relative)); }

    // Runs the program with `args`; its exit code.
    static int run(const std::vector<std::string>& args)
    {
        std::vector<std::string> all = {CATCOPY_PROGRAM};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, CATCOPY_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) return -1;
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root;
    const fs::file_time_type moment = fs::file_time_type::clock::now();
};

const std::string previous = "KEV/LEGACYPLAN/cat/utl/";
const std::string current = "KEV/Busplan/cat/utl/";

TEST_F(Catcopy, ExitCodes)
{
    EXPECT_EQ(run({}), 1);
    EXPECT_EQ(run({"C:\\inst"}), 0);
    EXPECT_FALSE(exists("c/KEV")) << "nothing to copy";
}

TEST_F(Catcopy, OnlyThePreviousVersionsFolderIsCopiedIntoTheTargetDrive)
{
    file("d/" + previous + "cat.ini", "previous", 5);
    file("d/" + previous + "sub/deep/x.dat", "deep", 6);
    file("e/" + current + "keep.txt", "only here", 9);
    EXPECT_EQ(run({at("e") + "/installation"}), 0) << "a path of the drive table names drive E:";
    EXPECT_EQ(read("e/" + current + "cat.ini"), "previous");
    EXPECT_EQ(read("e/" + current + "sub/deep/x.dat"), "deep");
    EXPECT_EQ(read("e/" + current + "keep.txt"), "only here") << "files only in the destination stay";
}

TEST_F(Catcopy, TheNewestFolderWinsAndTiesGoToTheCurrentVersion)
{
    file("d/" + previous + "a.ini", "previous", 2);
    file("e/" + current + "a.ini", "current", 2);      // as recent: the current version's
    file("c/" + current + "a.ini", "old target", 30);
    EXPECT_EQ(run({"C:\\"}), 0);
    EXPECT_EQ(read("c/" + current + "a.ini"), "current") << "overwritten";

    file("d/" + previous + "a.ini", "newer previous", 1);
    EXPECT_EQ(run({"\"C:\\inst\""}), 0) << "a quoted argument names its drive as any other";
    EXPECT_EQ(read("c/" + current + "a.ini"), "newer previous");
    EXPECT_FALSE(exists("c/inst")) << "the destination is the drive's folder, not one relative to it";
}

TEST_F(Catcopy, TheDestinationItselfIsNotCopiedOntoItself)
{
    file("c/" + current + "a.ini", "target", 1);
    file("d/" + previous + "a.ini", "previous", 3);
    // C: and E: are one folder: the current version found through E: is the destination.
    useTable("E=" + at("c") + ";C=" + at("c") + ";D=" + at("d"));
    EXPECT_EQ(run({"C:\\"}), 0);
    EXPECT_EQ(read("c/" + current + "a.ini"), "target");
}

TEST_F(Catcopy, FoldersWithoutFilesAreIgnored)
{
    fs::create_directories(at("d/" + previous + "empty/inner"));
    EXPECT_EQ(run({"C:\\"}), 0);
    EXPECT_FALSE(exists("c/KEV"));
    catcopy::WriteTime time = 99;
    EXPECT_EQ(catcopy::NewestWriteTime("D:\\" + std::string(catcopy::kPreviousUtilFolder), time), 1);
    EXPECT_EQ(time, 0u);
    EXPECT_EQ(catcopy::NewestWriteTime("D:\\absent\\", time), 0);
}

TEST_F(Catcopy, LinksToFoldersAreNotFollowed)
{
    file("d/" + previous + "a.ini", "previous", 3);
    fs::create_directory_symlink(at("d/KEV"), at("d/" + previous + "loop"));  // a link to a parent
    fs::create_directories(at("c/KEV/Busplan/cat"));  // the installation; catcopy makes the last folder only
    EXPECT_EQ(run({"C:\\"}), 0);
    EXPECT_EQ(read("c/" + current + "a.ini"), "previous");
    EXPECT_FALSE(exists("c/" + current + "loop"));
}

TEST(CatcopyTarget, DrivesOfArguments)
{
    unsetenv("BUSPLAN_DRIVES");
    EXPECT_EQ(catcopy::TargetDriveRoot("d:\\x"), "D:\\");
    EXPECT_EQ(catcopy::TargetDriveRoot("/anywhere"), "C:\\") << "one drive C: at /";
    setenv("BUSPLAN_DRIVES", "C=/srv;D=/srv/data;E=/srv/data", 1);
    EXPECT_EQ(catcopy::TargetDriveRoot("/srv/data/inst"), "D:\\") << "the deepest folder, the first of equals";
    EXPECT_EQ(catcopy::TargetDriveRoot("/srv/other"), "C:\\");
    EXPECT_EQ(catcopy::TargetDriveRoot("/elsewhere"), "C:\\");
    unsetenv("BUSPLAN_DRIVES");
}

} // namespace
