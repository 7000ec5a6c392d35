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

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path windowsDirectory() {
    const char* windir = std::getenv("BUSPLAN_WINDIR");
    return windir ? fs::path(windir) : fs::path();
}

TEST(TestEnvironment, EachProcessWorksInADirectoryOfItsOwnInsideTheSuites) {
    const fs::path own = windowsDirectory();
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.parent_path().filename(), "busplan_test_environment.windir") << own;
    EXPECT_EQ(own.filename().string().rfind("process.", 0), 0u) << own;
    EXPECT_EQ(fs::path(testing::TempDir()), own / "") << "GoogleTest's temporary folder is the process's too";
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

TEST(TestEnvironment, DISABLED_PeerLeavesAMark) {
    std::ofstream(windowsDirectory() / "peer.txt") << "here";
}

} // namespace
