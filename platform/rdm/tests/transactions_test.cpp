// Transactions (an abort undoes everything since the begin, the end commits, a write
// outside a transaction is committed at once), read access and record-type locks.
#include "test_support.h"

using namespace rdmtest;

namespace {

// What another task can see of the makers: codes in key order and the items' count.
std::string snapshot(Task& task) {
    std::string seen;
    for (int s = dt_keyfirst(MAKER_CODE, &task, -1); s == RDM_OKAY; s = dt_keynext(MAKER_CODE, &task, -1)) {
        const Bytes maker = task.read(MAKER_SIZE);
        seen += textAt(maker, 0, 4) + ":" + std::to_string(u16At(maker, 4));
        int32_t count = -1;
        dt_setowner(ITEMS, &task, -1);
        dt_countmembers(ITEMS, &count, &task, -1);
        seen += "/" + std::to_string(count) + " ";
    }
    for (int s = dt_firstoftype(ITEM, &task, -1); s == RDM_OKAY; s = dt_nextoftype(&task, -1))
        seen += textAt(task.read(ITEM_SIZE), 4, 18) + " ";
    return seen;
}

} // namespace

class Transactions : public ::testing::Test {
protected:
    void SetUp() override { name = createTestDatabase(folder); }
    TempFolder folder;
    std::string name;
};

TEST_F(Transactions, AbortUndoesEveryChangeSinceBegin) {
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    const RdmAddr a = task.create(MAKER, makerRecord("A", 1));
    ASSERT_EQ(dt_setowner(ITEMS, &task, -1), RDM_OKAY);
    task.create(ITEM, itemRecord("A", "kept"));
    ASSERT_EQ(dt_connect(ITEMS, &task, -1), RDM_OKAY);
    const std::string before = snapshot(task);

    ASSERT_EQ(dt_transbegin("CIRQAL", &task), RDM_OKAY);
    task.create(MAKER, makerRecord("B", 2));
    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_writerec(makerRecord("A", 99).data(), &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setowner(ITEMS, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_firstmember(ITEMS, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_deleterec(&task, -1), RDM_OKAY);
    const RdmAddr added = task.create(ITEM, itemRecord("A", "added"));
    ASSERT_EQ(dt_connect(ITEMS, &task, -1), RDM_OKAY);
    ASSERT_NE(snapshot(task), before);
    ASSERT_EQ(dt_setaddr(&added, &task, -1), RDM_OKAY);

    ASSERT_EQ(dt_transabort(&task), RDM_OKAY);
    RdmAddr current = 0;
    EXPECT_EQ(dt_getaddr(&current, &task, -1), RDM_NOCURRENT) << "the aborted record is no longer current";
    EXPECT_EQ(snapshot(task), before);
}

TEST_F(Transactions, OthersSeeWritesAtOnceOutsideATransactionAndAtTheEndInside) {
    Task writer, reader;
    ASSERT_EQ(dt_open(name.c_str(), "s", &writer), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "s", &reader), RDM_OKAY);
    ASSERT_EQ(dt_locktype(MAKER, "w", &writer, -1), RDM_OKAY);
    ASSERT_NE(writer.create(MAKER, makerRecord("NOW", 1)), 0u);
    EXPECT_EQ(snapshot(reader), "NOW:1/0 ");

    ASSERT_EQ(dt_transbegin("DBM", &writer), RDM_OKAY);
    ASSERT_NE(writer.create(MAKER, makerRecord("LAT", 2)), 0u);
    EXPECT_EQ(snapshot(reader), "NOW:1/0 ") << "not before the end";
    ASSERT_EQ(dt_transend(&writer), RDM_OKAY);
    EXPECT_EQ(snapshot(reader), "LAT:2/0 NOW:1/0 ");
}

TEST_F(Transactions, ClosingInsideATransactionUndoesIt) {
    {
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
        ASSERT_EQ(dt_transbegin("CIRQAL", &task), RDM_OKAY);
        task.create(MAKER, makerRecord("GONE", 1));
    }
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    EXPECT_EQ(snapshot(task), "");
}

TEST_F(Transactions, RefuseMisuse) {
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    EXPECT_EQ(dt_transend(&task), RDM_TRANSACTION);
    EXPECT_EQ(dt_transabort(&task), RDM_TRANSACTION);
    EXPECT_EQ(dt_transbegin("", &task), RDM_BADARG);
    ASSERT_EQ(dt_transbegin("CIRQAL", &task), RDM_OKAY);
    EXPECT_EQ(dt_transbegin("CIRQAL", &task), RDM_TRANSACTION);
    EXPECT_EQ(dt_transend(&task), RDM_OKAY);
    EXPECT_EQ(dt_transend(&task), RDM_TRANSACTION);
}

TEST_F(Transactions, ReadAccessRefusesEveryWrite) {
    {
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
        task.create(MAKER, makerRecord("A", 1));
    }
    Task task;
    ASSERT_EQ(dt_optionon(RDM_READACCESS, &task), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    ASSERT_EQ(dt_firstoftype(MAKER, &task, -1), RDM_OKAY);
    const Bytes image = makerRecord("B", 2);
    EXPECT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_READONLY);
    EXPECT_EQ(dt_locktype(MAKER, "r", &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_createrec(MAKER, image.data(), &task, -1), RDM_READONLY);
    EXPECT_EQ(dt_writerec(image.data(), &task, -1), RDM_READONLY);
    EXPECT_EQ(dt_deleterec(&task, -1), RDM_READONLY);
    EXPECT_EQ(snapshot(task), "A:1/0 ");
}

TEST_F(Transactions, RecordTypeLocksOfSharedOpens) {
    Task first, second;
    ASSERT_EQ(dt_open(name.c_str(), "s", &first), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "s", &second), RDM_OKAY);
    const Bytes image = makerRecord("A", 1);
    EXPECT_EQ(dt_createrec(MAKER, image.data(), &first, -1), RDM_NOTLOCKED) << "a shared open writes under a lock";
    struct Step {
        RdmTask* task;
        const char* action;  // "r", "w" lock; "f" free
        int type;
        int expected;
    };
    const Step steps[] = {
        {first.get(), "w", MAKER, RDM_OKAY},       {second.get(), "w", MAKER, RDM_UNAVAIL}, {second.get(), "r", MAKER, RDM_UNAVAIL},
        {second.get(), "w", ITEM, RDM_OKAY},       {second.get(), "f", MAKER, RDM_NOTLOCKED}, {first.get(), "f", MAKER, RDM_OKAY},
        {second.get(), "r", MAKER, RDM_OKAY},      {first.get(), "r", MAKER, RDM_OKAY},      {first.get(), "w", MAKER, RDM_UNAVAIL},
        {second.get(), "f", MAKER, RDM_OKAY},      {first.get(), "w", MAKER, RDM_OKAY},      {first.get(), "w", 10009, RDM_BADARG},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        const int status = s.action[0] == 'f' ? dt_freetype(s.type, s.task, -1)
                                              : dt_locktype(s.type, s.action, s.task, -1);
        EXPECT_EQ(status, s.expected) << "step " << i;
    }
    EXPECT_EQ(dt_createrec(MAKER, image.data(), &first, -1), RDM_OKAY);
    EXPECT_EQ(dt_freeall(&first), RDM_OKAY);
    EXPECT_EQ(dt_locktype(MAKER, "w", &second, -1), RDM_OKAY) << "free-all freed the first task's lock";
}

TEST_F(Transactions, ReadSnapshotBracketsReadsOnlyAndNeverNests) {
    for (const char* mode : {"s", "x"}) {
        SCOPED_TRACE(mode);
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), mode, &task), RDM_OKAY);
        ASSERT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_OKAY);
        task.create(MAKER, makerRecord(mode, 1));

        EXPECT_EQ(dt_readend(&task), RDM_TRANSACTION) << "no snapshot to end";
        ASSERT_EQ(dt_readbegin(&task), RDM_OKAY);
        EXPECT_EQ(dt_readbegin(&task), RDM_TRANSACTION);
        EXPECT_EQ(dt_transbegin("T", &task), RDM_TRANSACTION);
        EXPECT_EQ(dt_keyfind(MAKER_CODE, makerRecord(mode, 0).data(), &task, -1), RDM_OKAY);
        EXPECT_EQ(dt_writerec(makerRecord(mode, 2).data(), &task, -1), RDM_TRANSACTION);
        int status = 0;
        EXPECT_EQ(task.create(MAKER, makerRecord("NEW", 3), &status), 0u);
        EXPECT_EQ(status, RDM_TRANSACTION);
        ASSERT_EQ(dt_readend(&task), RDM_OKAY);

        EXPECT_EQ(dt_writerec(makerRecord(mode, 2).data(), &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_transbegin("T", &task), RDM_OKAY);
        EXPECT_EQ(dt_readbegin(&task), RDM_TRANSACTION) << "not inside a transaction";
        ASSERT_EQ(dt_transend(&task), RDM_OKAY);

        // Closing everything ends a snapshot that was still open.
        ASSERT_EQ(dt_readbegin(&task), RDM_OKAY);
        ASSERT_EQ(dt_closeall(&task), RDM_OKAY);
        EXPECT_EQ(dt_readend(&task), RDM_TRANSACTION);
    }
}

TEST_F(Transactions, BatchKeepsEveryWriteAndTransactionOnItsOwnAndCommitsAtItsEnd) {
    Task writer, reader;
    ASSERT_EQ(dt_open(name.c_str(), "s", &writer), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "s", &reader), RDM_OKAY);
    ASSERT_EQ(dt_locktype(MAKER, "w", &writer, -1), RDM_OKAY);
    ASSERT_NE(writer.create(MAKER, makerRecord("OLD", 1)), 0u);

    EXPECT_EQ(dt_batchend(&writer), RDM_TRANSACTION) << "no batch to end";
    ASSERT_EQ(dt_batchbegin(&writer), RDM_OKAY);
    EXPECT_EQ(dt_batchbegin(&writer), RDM_TRANSACTION) << "batches never nest";
    ASSERT_NE(writer.create(MAKER, makerRecord("A", 2)), 0u);
    int status = 0;
    EXPECT_EQ(writer.create(MAKER, makerRecord("A", 3), &status), 0u);
    EXPECT_EQ(status, RDM_DUPLICATE) << "a refused write undoes only itself";

    ASSERT_EQ(dt_transbegin("CIRQAL", &writer), RDM_OKAY);
    ASSERT_NE(writer.create(MAKER, makerRecord("GON", 4)), 0u);
    EXPECT_EQ(dt_batchend(&writer), RDM_TRANSACTION) << "not inside a transaction";
    ASSERT_EQ(dt_transabort(&writer), RDM_OKAY);
    ASSERT_EQ(dt_transbegin("CIRQAL", &writer), RDM_OKAY);
    ASSERT_NE(writer.create(MAKER, makerRecord("KEP", 5)), 0u);
    ASSERT_EQ(dt_transend(&writer), RDM_OKAY);

    EXPECT_EQ(snapshot(writer), "A:2/0 KEP:5/0 OLD:1/0 ");
    EXPECT_EQ(snapshot(reader), "OLD:1/0 ") << "others see the batch at its end";
    ASSERT_EQ(dt_readbegin(&writer), RDM_OKAY) << "a snapshot reads what the batch wrote";
    EXPECT_EQ(snapshot(writer), "A:2/0 KEP:5/0 OLD:1/0 ");
    ASSERT_EQ(dt_readend(&writer), RDM_OKAY);
    ASSERT_EQ(dt_batchend(&writer), RDM_OKAY);
    EXPECT_EQ(snapshot(reader), "A:2/0 KEP:5/0 OLD:1/0 ");
    ASSERT_NE(writer.create(MAKER, makerRecord("NOW", 6)), 0u);
    EXPECT_EQ(snapshot(reader), "A:2/0 KEP:5/0 NOW:6/0 OLD:1/0 ") << "after the batch, writes commit at once";
}

TEST_F(Transactions, ClosingInsideABatchKeepsItsCommitsAndUndoesAnOpenTransaction) {
    for (const bool closeAll : {false, true}) {
        SCOPED_TRACE(closeAll);
        TempFolder own;
        const std::string file = createTestDatabase(own);
        {
            Task task;
            ASSERT_EQ(dt_open(file.c_str(), "x", &task), RDM_OKAY);
            ASSERT_EQ(dt_batchbegin(&task), RDM_OKAY);
            ASSERT_NE(task.create(MAKER, makerRecord("KEP", 1)), 0u);
            ASSERT_EQ(dt_transbegin("CIRQAL", &task), RDM_OKAY);
            ASSERT_NE(task.create(MAKER, makerRecord("GON", 2)), 0u);
            if (closeAll) {
                ASSERT_EQ(dt_closeall(&task), RDM_OKAY);
                EXPECT_EQ(dt_batchend(&task), RDM_TRANSACTION) << "closing everything ended the batch";
            } else {
                ASSERT_EQ(dt_dbclose(&task, 0), RDM_OKAY);
            }
        }
        Task task;
        ASSERT_EQ(dt_open(file.c_str(), "s", &task), RDM_OKAY);
        EXPECT_EQ(snapshot(task), "KEP:1/0 ");
    }
}
