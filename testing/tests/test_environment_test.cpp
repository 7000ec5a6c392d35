// The test programs' main: each process of a suite works in a Windows directory of its
// own, inside the suite's and seeded with its files, and a process a test starts works in
// its starter's.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "busplan/scratch_folder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path windowsDirectory() {
    const char* windir = std::getenv("BUSPLAN_WINDIR");
    return windir ? fs::path(windir) : fs::path();
}

// The folder lies in the temporary folder under a short name of the process, whatever
// the depth of the clone: paths made in it stay within the formats' path fields.
TEST(TestEnvironment, EachProcessWorksInAShortFolderOfItsOwnSeededWithTheSuites) {
    const fs::path own = windowsDirectory();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.parent_path(), busplan::temporaryFolder()) << own;
    const std::string name = own.filename().string();
    EXPECT_EQ(name.rfind("bt" + std::to_string(getpid()) + "_", 0), 0u) << own;
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string::npos) << own;
    EXPECT_FALSE(own.string().starts_with(BUSPLAN_BUILD_TREE)) << own;
    EXPECT_EQ(fs::path(testing::TempDir()), own / "") << "GoogleTest's temporary folder is the process's too";
    EXPECT_EQ(fs::current_path(), own) << "a file named without a folder is the process's own";
    std::ifstream seeded(own / "SEEDED.INI");
    std::string line;
    EXPECT_TRUE(std::getline(seeded, line) && line == "[Seed]") << "the suite's files are copied in";
}

TEST(TestEnvironment, AProcessStartedByATestWorksInItsStartersDirectory) {
    const fs::path own = windowsDirectory();
    fs::remove(own / "peer.txt");
    const char* argv[] = {"/proc/self/exe", "--gtest_filter=TestEnvironment.DISABLED_PeerLeavesAMark",
                          "--gtest_also_run_disabled_tests", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(own / "peer.txt"));
}

// Pictures written to "test-output/" stay after a passed run, in the suite's folder of
// pictures in the build tree: the process's folder goes, the pictures do not.
TEST(TestEnvironment, PicturesOfAPassedRunStayInTheSuitesFolderOfPictures) {
    const char* suites = std::getenv("BUSPLAN_TEST_CAPTURES");
    ASSERT_NE(suites, nullptr);
    EXPECT_EQ(fs::path(suites), fs::path(BUSPLAN_TEST_PICTURES)) << "beside the test program in the build tree";
    EXPECT_EQ(fs::read_symlink("test-output"), fs::path(suites));

    // A test program of its own (not a peer), with its pictures in a folder of this test's.
    const fs::path pictures = windowsDirectory() / "pictures";
    fs::remove_all(pictures);
    std::vector<std::string> settings;
    for (char** setting = environ; *setting; ++setting) {
        const std::string text = *setting;
        if (text.rfind("BUSPLAN_TEST_PROCESS_WINDIR=", 0) != 0 && text.rfind("BUSPLAN_TEST_CAPTURES=", 0) != 0)
            settings.push_back(text);
    }
    settings.push_back("BUSPLAN_TEST_CAPTURES=" + pictures.string());
    std::vector<char*> env;
    for (std::string& setting : settings) env.push_back(setting.data());
    env.push_back(nullptr);
    const char* argv[] = {"/proc/self/exe", "--gtest_filter=TestEnvironment.DISABLED_KeepsAPicture",
                          "--gtest_also_run_disabled_tests", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), env.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::ifstream kept(pictures / "picture.png");
    std::string folder;
    EXPECT_TRUE(std::getline(kept, folder)) << "the picture stays";
    EXPECT_FALSE(folder.empty() || fs::exists(folder)) << "the process's folder went: " << folder;
}

// Run by the test above as a program of its own.
TEST(TestEnvironment, DISABLED_KeepsAPicture) {
    std::filesystem::create_directories("test-output");
    std::ofstream("test-output/picture.png") << fs::current_path().string() << "\n";
}

// Started in the source tree (where a relative path would write into the sources), a test
// program refuses to run; in its build tree it runs.
TEST(TestEnvironment, AProgramStartedInTheSourcesRefusesToRun) {
    struct Case {
        const char* folder;
        int status;
    };
    const Case cases[] = {{BUSPLAN_SOURCE_TREE, 2}, {BUSPLAN_SOURCE_TREE "/testing", 2}, {BUSPLAN_BUILD_TREE, 0}};
    for (const Case& c : cases) {
        const char* argv[] = {"/proc/self/exe", "--gtest_filter=TestEnvironment.DISABLED_PeerLeavesAMark",
                              "--gtest_also_run_disabled_tests", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, c.folder);
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status) << c.folder;
    }
}

// A process of its own (not a peer) whose exit touches its Windows directory after the
// tests: its folder is still gone once it ended.
TEST(TestEnvironment, AFolderTouchedByTheExitIsStillRemoved) {
    std::vector<std::string> variables;
    for (char** v = environ; *v; ++v)
        if (!std::string(*v).starts_with("BUSPLAN_TEST_PROCESS_WINDIR=")) variables.emplace_back(*v);
    std::vector<char*> environment;
    for (std::string& v : variables) environment.push_back(v.data());
    environment.push_back(nullptr);
    const char* argv[] = {"/proc/self/exe", "--gtest_filter=TestEnvironment.DISABLED_ExitTouchesTheWindowsDirectory",
                          "--gtest_also_run_disabled_tests", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environment.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string prefix = "bt" + std::to_string(pid) + "_";
    for (const fs::directory_entry& entry : fs::directory_iterator(busplan::temporaryFolder()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(prefix)) << entry.path();
}

TEST(TestEnvironment, DISABLED_ExitTouchesTheWindowsDirectory) {
    // As a session object made on first use and closed by the exit does.
    struct ClosedAtExit {
        ~ClosedAtExit() { fs::create_directories(windowsDirectory()); }
    };
    static ClosedAtExit session;
}

TEST(TestEnvironment, DISABLED_PeerLeavesAMark) {
    std::ofstream(windowsDirectory() / "peer.txt") << "here";
}

} // namespace
