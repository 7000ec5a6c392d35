// Two tasks in two processes on one database: open modes, record-type locks, what each
// sees of the other's writes and transactions, addresses that mean the same record in
// both, and locks that a process's end gives back.
#include "remote_task.h"
#include "test_support.h"

using namespace rdmtest;

class TwoProcesses : public ::testing::Test {
protected:
    void SetUp() override { name = createTestDatabase(folder); }
    TempFolder folder;
    std::string name;
};

TEST_F(TwoProcesses, OpenModesExcludeEachOther) {
    RemoteTask other;
    Task task;
    ASSERT_EQ(other.ask("open " + name + " x"), "0");
    EXPECT_EQ(dt_open(name.c_str(), "s", &task), RDM_UNAVAIL);
    EXPECT_EQ(dt_open(name.c_str(), "x", &task), RDM_UNAVAIL);
    ASSERT_EQ(other.ask("closeall"), "0");
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    EXPECT_EQ(other.ask("open " + name + " x"), "4");
    EXPECT_EQ(other.ask("open " + name + " s"), "0");
}

TEST_F(TwoProcesses, SeeEachOthersWritesUnderTheSameAddresses) {
    RemoteTask other;
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    ASSERT_EQ(other.ask("open " + name + " s"), "0");
    ASSERT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_OKAY);
    const RdmAddr mine = task.create(MAKER, makerRecord("ABC", 42));
    EXPECT_EQ(other.ask("find ABC"), "0 42");
    EXPECT_EQ(other.ask("read " + std::to_string(mine)), "0 ABC");

    EXPECT_EQ(other.ask("lock 10000 w"), "4");
    EXPECT_EQ(other.ask("lock 10000 r"), "4");
    EXPECT_EQ(other.ask("lock 10001 w"), "0");
    EXPECT_EQ(other.ask("create XYZ 7"), "-8 0") << "no write lock on the maker type";
    ASSERT_EQ(dt_freetype(MAKER, &task, -1), RDM_OKAY);
    ASSERT_EQ(other.ask("lock 10000 w"), "0");
    const std::string created = other.ask("create XYZ 7");
    ASSERT_EQ(created.substr(0, 2), "0 ");
    ASSERT_EQ(dt_keyfind(MAKER_CODE, makerRecord("XYZ", 0).data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(std::to_string(task.current()), created.substr(2));
}

TEST_F(TwoProcesses, TransactionIsSeenOnlyOnceEnded) {
    RemoteTask other;
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    ASSERT_EQ(other.ask("open " + name + " s"), "0");
    ASSERT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_OKAY);

    ASSERT_EQ(dt_transbegin("DBM", &task), RDM_OKAY);
    task.create(MAKER, makerRecord("NO", 1));
    EXPECT_EQ(other.ask("find NO"), "2 0");
    ASSERT_EQ(dt_transabort(&task), RDM_OKAY);
    EXPECT_EQ(other.ask("find NO"), "2 0");

    ASSERT_EQ(dt_transbegin("DBM", &task), RDM_OKAY);
    task.create(MAKER, makerRecord("YES", 2));
    EXPECT_EQ(other.ask("find YES"), "2 0");
    ASSERT_EQ(dt_transend(&task), RDM_OKAY);
    EXPECT_EQ(other.ask("find YES"), "0 2");
}

TEST_F(TwoProcesses, AProcessThatEndsGivesBackItsOpenAndLocks) {
    {
        RemoteTask other;
        ASSERT_EQ(other.ask("open " + name + " s"), "0");
        ASSERT_EQ(other.ask("lock 10000 w"), "0");
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
        EXPECT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_UNAVAIL);
        other.ask("die");
        EXPECT_TRUE(other.waitForExit());
        EXPECT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_OKAY);
    }
    Task task;
    EXPECT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
}

TEST_F(TwoProcesses, ReadSnapshotSeesOtherCommitsAtTheNextBegin) {
    RemoteTask other;
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    ASSERT_EQ(other.ask("open " + name + " s"), "0");
    ASSERT_EQ(other.ask("lock 10000 w"), "0");

    ASSERT_EQ(dt_readbegin(&task), RDM_OKAY);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, makerRecord("LATE", 0).data(), &task, -1), RDM_NOTFOUND);
    ASSERT_EQ(dt_readend(&task), RDM_OKAY);
    // The snapshot gave the file back: the other process writes without waiting.
    EXPECT_EQ(other.ask("create LATE 5").substr(0, 2), "0 ");

    ASSERT_EQ(dt_readbegin(&task), RDM_OKAY);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, makerRecord("LATE", 0).data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(u16At(task.read(MAKER_SIZE), 4), 5);
    ASSERT_EQ(dt_readend(&task), RDM_OKAY);
}
