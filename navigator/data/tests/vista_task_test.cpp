// The navigator's object-manager task: the opening sequence's refusals, the task and log
// files, the folder probe, and nested transactions.
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "om_fixture.h"

using namespace omtest;

namespace {

std::string folderOf(const busplan::ScratchFolder& folder) { return folder.path().string() + "/"; }

} // namespace

TEST(VistaTask, RefusesBadOpeningValuesWithStatus52) {
    busplan::ScratchFolder folder("omtask");
    const std::string path = folderOf(folder);
    struct Case {
        const char* what;
        const char* user;
        const char* mode;
        int lock;
        int files;
        short status;
    };
    const Case cases[] = {
        {"good", "user", "x", 3, 4, 0},        {"user id of 9", "user12345", "x", 3, 4, -52},
        {"empty user id", "", "x", 3, 4, -52}, {"mode o", "user", "o", 3, 4, -52},
        {"lock type 5", "user", "x", 5, 4, -52}, {"1 file", "user", "x", 3, 1, -52},
        {"17 files", "user", "x", 3, 17, -52}, {"-1 files, 65535 unsigned", "user", "x", 3, -1, -52},
        {"16 files, lock 4", "user", "s", 4, 16, 0},
    };
    for (const Case& c : cases) {
        VistaTaskCirqal task(c.user, path.c_str(), c.mode, c.lock, c.files);
        EXPECT_EQ(task.status, c.status) << c.what;
        EXPECT_EQ(VistaTaskCirqal::Current() == &task, c.status == 0) << c.what;
    }
    EXPECT_EQ(VistaTaskCirqal::Current(), nullptr) << "a destroyed task is current no more";
}

TEST(VistaTask, NamesItsTaskAndLogFiles) {
    busplan::ScratchFolder folder("omtask");
    const std::string path = folderOf(folder);
    // Longer than the forty characters the task-file path once had room for.
    const std::string longFile = path + std::string(48, 'n') + ".taf";
    struct Case {
        std::string given;
        int lock;
        std::string taskFile, logFile;
    };
    const Case cases[] = {
        {path, 3, path + "cirqal.taf", path + "user.log"},
        {path, 4, path + "cirqal.taf", path + "user.dbl"},
        {longFile, 3, longFile, path + "user.log"},
    };
    for (const Case& c : cases) {
        VistaTaskCirqal task("user", c.given.c_str(), "x", c.lock, 4);
        ASSERT_EQ(task.status, 0) << c.given;
        EXPECT_EQ(task.TaskFile(), c.taskFile);
        EXPECT_EQ(task.LogFile(), c.logFile);
        EXPECT_EQ(task.Drive(), 0) << "a path without drive letter";
        EXPECT_EQ(task.UserId(), "user");
        EXPECT_EQ(task.LockType(), c.lock);
    }
    for (const std::string& refused : {std::string("/a/b.tf"), path + "missing/x.taf", std::string(MAX_PATH, 'a')}) {
        VistaTaskCirqal task("user", refused.c_str(), "x", 3, 4);
        EXPECT_EQ(task.status, -52) << refused;
    }
}

TEST(VistaTask, ProbesAFolderWithoutTouchingTheUsersFiles) {
    busplan::ScratchFolder folder("omtask");
    for (const char* name : {"ZZZ.ZZZ", "qtest.omv"}) std::ofstream(folder.file(name)) << "mine";
    EXPECT_TRUE(VistaTaskCirqal::ProbeFolder(folder.path().c_str()));
    EXPECT_FALSE(VistaTaskCirqal::ProbeFolder(folder.file("missing").c_str()));
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
        std::ifstream in(entry.path());
        std::string text;
        in >> text;
        EXPECT_EQ(text, "mine") << entry.path();
    }
    EXPECT_EQ(files, 2u) << "the probe leaves nothing behind";
}

TEST(VistaTask, AnExclusiveTaskDeletesStaleOrdinaryFiles) {
    busplan::ScratchFolder folder("omtask");
    const std::string path = folderOf(folder);
    struct Case {
        const char* mode;
        bool readOnly;
        bool deleted;
    };
    for (const Case& c : {Case{"x", false, true}, Case{"s", false, false}, Case{"x", true, false}}) {
        for (const char* name : {"cirqal.taf", "user.log"}) {
            const std::string file = folder.file(name);
            if (std::filesystem::exists(file))
                std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add);
            std::ofstream(file) << "stale";
            if (c.readOnly)
                std::filesystem::permissions(file, std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::remove);
        }
        VistaTaskCirqal task("user", path.c_str(), c.mode, 3, 4);
        ASSERT_EQ(task.status, 0);
        for (const char* name : {"cirqal.taf", "user.log"})
            EXPECT_EQ(!std::filesystem::exists(folder.file(name)), c.deleted) << c.mode << " " << name;
    }
}

TEST(VistaTask, ASharedTaskOnlyReads) {
    Base base("s");
    ASSERT_TRUE(base.ready());
    EXPECT_FALSE(base.task().IsExclusive());
    ItemRec item("A");
    EXPECT_FALSE(item.Create());
    EXPECT_EQ(base.db().status, RDM_READONLY) << "the engine refused the write";
    EXPECT_EQ(base.task().Depth(), 0);
}

TEST(VistaTask, AnAbortInsideNestedLevelsLeavesNothingWritten) {
    Base base;
    ASSERT_TRUE(base.ready());
    VistaTaskCirqal& task = base.task();
    {
        OmTransaction outer;
        ItemRec first("first");
        ASSERT_TRUE(first.Create());
        EXPECT_EQ(task.Depth(), 1);
        {
            OmTransaction inner;
            EXPECT_EQ(task.Depth(), 2);
            inner.Abort();  // undoes the engine transaction, first's record included
        }
        EXPECT_EQ(task.Depth(), 1);
        ItemRec later("later");
        EXPECT_FALSE(later.Create()) << "no write runs outside the engine transaction";
        EXPECT_FALSE(outer.Commit()) << "the outermost end reports the abort";
        EXPECT_EQ(task.Depth(), 0);
    }
    ItemRec probe;
    EXPECT_FALSE(probe.First()) << "nothing was left written";
    EXPECT_EQ(task.EndTransaction(), RDM_TRANSACTION);
    EXPECT_EQ(task.AbortTransaction(), 0);
    EXPECT_EQ(task.Depth(), 0) << "the depth never falls below 0";
    ItemRec after("after");
    EXPECT_TRUE(after.Create()) << "the next operation writes again";
}

TEST(VistaTask, ADuplicateKeyLeavesTheDepthAsItWas) {
    Base base;
    ASSERT_TRUE(base.ready());
    ItemRec a("A"), again("A");
    ASSERT_TRUE(a.Create());
    EXPECT_FALSE(again.Create());
    EXPECT_EQ(base.task().Depth(), 0);
    ItemRec b("B");
    EXPECT_TRUE(b.Create()) << "the duplicate committed its level";
}
