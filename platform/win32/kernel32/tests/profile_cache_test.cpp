// The profile reader keeps where each name leads and what its file holds: every change on
// disk must still be seen, whoever makes it. The folders are dated back so that the reader
// trusts what it kept of them, as it does of an installation's folders.
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "folder_settling.h"
#include "kernel_test_folder.h"

namespace {

class ProfileCache : public KernelFolderTest {
protected:
    void SetUp() override {
        KernelFolderTest::SetUp();
        std::filesystem::create_directories(windir);
    }

    // Dates the folder's last change a minute back.
    static void settle(const std::string& folder) {
        timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 60;
        times[1] = times[0];
        ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    }

    // Runs `write` in another process of this system and waits for it.
    static void inAnotherProcess(const std::function<void()>& write) {
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            write();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    static std::string get(const char* file, const char* key = "K") {
        char buffer[64];
        GetPrivateProfileString("S", key, "(none)", buffer, sizeof buffer, file);
        return buffer;
    }
};

TEST_F(ProfileCache, AnotherProcessWritingIsSeen) {
    struct Case { const char* asked; const char* written; };
    // A file the reader found missing, then made by the other process under the name asked
    // or in another letter case; and one it had read, then rewritten to the same size.
    const Case cases[] = {{"made.ini", "made.ini"}, {"other.ini", "OTHER.Ini"}};
    for (const Case& c : cases) {
        settle(windir);
        EXPECT_EQ(get(c.asked), "(none)") << c.asked;
        inAnotherProcess([&] { WritePrivateProfileString("S", "K", "one", c.written); });
        EXPECT_EQ(get(c.asked), "one") << c.asked;
        settle(windir);
        inAnotherProcess([&] { WritePrivateProfileString("S", "K", "two", c.written); });
        EXPECT_EQ(get(c.asked), "two") << c.asked;
    }
    // A path with folders, read before the other process wrote it.
    const std::string path = at("Sub/Shared.ini");
    writeText(path, "[S]\nK=old\n");
    settle(at("Sub"));
    EXPECT_EQ(get(at("sub/shared.INI").c_str()), "old");
    inAnotherProcess([&] { WritePrivateProfileString("S", "K", "new", path.c_str()); });
    EXPECT_EQ(get(at("sub/shared.INI").c_str()), "new");
}

TEST_F(ProfileCache, AFolderJustChangedIsLookedAtAgainUntilItsClockTickIsPast) {
    // Read at once after the folder changed, as a program does that made its folder at
    // start: the folder's time cannot vouch yet for a name found missing.
    for (int round = 0; round < 20; ++round) {
        const std::string name = "fresh" + std::to_string(round) + ".ini";
        writeText(windir + "/other" + std::to_string(round), "");
        EXPECT_EQ(get(name.c_str()), "(none)") << name;
        inAnotherProcess([&] { WritePrivateProfileString("S", "K", "made", name.c_str()); });
        EXPECT_EQ(get(name.c_str()), "made") << name;
    }
}

// The rule itself, at the edges: a look vouched for only once the file system's clock has
// left the tick of the folder's last change.
TEST(FolderSettling, ALookCountsOnlyOnceTheClockLeftTheTickOfTheLastChange) {
    struct Case {
        timespec modified, lookStart;
        bool settled;
        const char* why;
    };
    const Case cases[] = {
        {{100, 500'000'000}, {100, 500'000'000}, false, "the same instant"},
        {{100, 500'000'000}, {100, 519'999'999}, false, "within a tick of a fine clock"},
        {{100, 500'000'000}, {100, 520'000'000}, true, "a tick past"},
        {{100, 990'000'000}, {101, 10'000'000}, true, "a tick past, across a second"},
        {{100, 500'000'000}, {99, 0}, false, "a change stamped after the look began"},
        {{100, 0}, {101, 999'999'999}, false, "whole seconds: two may share a stamp"},
        {{100, 0}, {102, 0}, true, "whole seconds, two past"},
        {{100, 0}, {90, 0}, false, "whole seconds, stamped ahead of the clock"},
    };
    for (const Case& c : cases) EXPECT_EQ(kernel32::folderSettled(c.modified, c.lookStart), c.settled) << c.why;
}

TEST_F(ProfileCache, OwnWritesAreSeen) {
    settle(windir);
    EXPECT_EQ(get("own.ini"), "(none)");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "first", "own.ini"));
    EXPECT_EQ(get("OWN.INI"), "first") << "the same file in another case";
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "again", "own.ini"));
    EXPECT_EQ(get("own.ini"), "again");
    ASSERT_TRUE(WritePrivateProfileString("S", "K", nullptr, "Own.ini"));
    EXPECT_EQ(get("own.ini"), "(none)");
    ASSERT_TRUE(WritePrivateProfileSection("S", "K=whole\0", "own.ini"));
    EXPECT_EQ(get("own.ini"), "whole");
}

TEST_F(ProfileCache, AFileRemovedOrRenamedIsSeen) {
    writeText(windir + "/Gone.ini", "[S]\nK=here\n");
    settle(windir);
    EXPECT_EQ(get("gone.ini"), "here");
    std::filesystem::remove(windir + "/Gone.ini");
    SetLastError(0);
    EXPECT_EQ(get("gone.ini"), "(none)");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(get("gone.ini"), "(none)") << "still missing, from what was kept";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));

    writeText(windir + "/moved.ini", "[S]\nK=moved\n");
    EXPECT_EQ(get("moved.ini"), "moved");
    std::filesystem::rename(windir + "/moved.ini", windir + "/MOVED.INI");
    EXPECT_EQ(get("moved.ini"), "moved") << "found again under its new letter case";
    std::filesystem::rename(windir + "/MOVED.INI", windir + "/elsewhere.ini");
    EXPECT_EQ(get("moved.ini"), "(none)");
}

} // namespace
