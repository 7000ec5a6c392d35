// Files replaced whole are written aside; a writer removes the aside files that writers
// killed half-way left beside the same target, and nothing else.
#include <windows.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "kernel_test_folder.h"

namespace {

class AsideFiles : public KernelFolderTest {
protected:
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(at("work"))) found.insert(entry.path().filename().string());
        return found;
    }
};

TEST_F(AsideFiles, AProfileWriterRemovesOnlyTheAsideFilesNoProcessHolds)
{
    const std::string target = at("work/plan.ini");
    writeText(target, "[a]\nk=1\n");
    // What killed writers left: their locks went with them.
    const char* const stale[] = {"plan.ini.~0123abcd", "plan.ini.~ffffffff"};
    for (const char* name : stale) writeText(at(std::string("work/") + name), "[a]\nk=half");
    // A writer still at work holds its file.
    writeText(at("work/plan.ini.~00c0ffee"), "[a]\nk=2");
    const int held = open(at("work/plan.ini.~00c0ffee").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    // Names of other targets, or not of the pattern, are the user's.
    const char* const kept[] = {"plan.ini.~0123abcz", "plan.ini.~0123abc", "plan.ini.~0123abcd0", "other.ini.~0123abcd",
                                "plan.ini.~0123ABCD", "xplan.ini.~0123abcd"};
    for (const char* name : kept) writeText(at(std::string("work/") + name), "user's");

    ASSERT_TRUE(WritePrivateProfileString("a", "k", "3", target.c_str()));
    close(held);

    std::set<std::string> expected = {"plan.ini", "plan.ini.~00c0ffee"};
    expected.insert(std::begin(kept), std::end(kept));
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(readText(target), "[a]\nk=3\n");
}

// A writer that fills its replacement by name holds an aside file of the target and fills
// an aside file of that one; killed, it leaves both, and maybe the copy's own replacement.
// The next writer of the target removes the whole chain; a live writer's chain stays, down
// to its work copy that nobody holds (its own writes replace it by new files).
TEST_F(AsideFiles, TheFilesBesideAStaleAsideFileGoWithItAndThoseOfAHeldOneStay)
{
    const std::string target = at("work/plan.ini");
    writeText(target, "[a]\nk=1\n");
    const char* const stale[] = {"plan.ini.~0123abcd", "plan.ini.~0123abcd.~89abcdef",
                                 "plan.ini.~0123abcd.~89abcdef.~0badf00d"};
    for (const char* name : stale) writeText(at(std::string("work/") + name), "[a]\nk=half");
    const char* const live[] = {"plan.ini.~00c0ffee", "plan.ini.~00c0ffee.~12345678",
                                "plan.ini.~00c0ffee.~12345678.~9abcdef0"};
    for (const char* name : live) writeText(at(std::string("work/") + name), "[a]\nk=2");
    const int held = open(at("work/plan.ini.~00c0ffee").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    ASSERT_TRUE(WritePrivateProfileString("a", "k", "3", target.c_str()));
    close(held);

    std::set<std::string> expected = {"plan.ini"};
    expected.insert(std::begin(live), std::end(live));
    EXPECT_EQ(names(), expected);
}

} // namespace
