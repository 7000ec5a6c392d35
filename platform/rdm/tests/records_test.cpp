// Records: creation, reading, writing and deletion, the current record, database
// addresses, and the refusal of duplicate unique keys.
#include <climits>
#include <set>

#include "test_support.h"

using namespace rdmtest;

class Records : public ::testing::Test {
protected:
    void SetUp() override {
        name = createTestDatabase(folder);
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    }
    TempFolder folder;
    std::string name;
    Task task;
};

TEST_F(Records, CreatedRecordBecomesCurrentAndReadsBackWhole) {
    const RdmAddr addr = task.create(ITEM, itemRecord("ABC", "relay-12", -7));
    ASSERT_NE(addr, 0u);
    int type = 0;
    EXPECT_EQ(dt_rectype(&type, &task, -1), RDM_OKAY);
    EXPECT_EQ(type, ITEM);
    EXPECT_EQ(task.read(ITEM_SIZE), itemRecord("ABC", "relay-12", -7));

    Bytes name(18, 0xEE), value(4, 0xEE), key(22, 0xEE);
    EXPECT_EQ(dt_readfield(ITEM_NAME, name.data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(name, 0, 18), "relay-12");
    EXPECT_EQ(dt_readfield(ITEM_VALUE, value.data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(i32At(value, 0), -7);
    EXPECT_EQ(dt_readfield(ITEM_KEY, key.data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(key, 0, 4), "ABC");
    EXPECT_EQ(dt_readfield(MAKER_CODE, key.data(), &task, -1), RDM_WRONGTYPE);
    EXPECT_EQ(dt_readfield(1009, key.data(), &task, -1), RDM_BADARG);
}

TEST_F(Records, ReadsAndWritesNoMoreThanTheRecordSize) {
    Bytes image = makerRecord("ABC", 1);
    image.resize(64, 0x5A);  // bytes beyond the record must neither be stored nor touched
    ASSERT_EQ(dt_createrec(MAKER, image.data(), &task, -1), RDM_OKAY);
    Bytes buffer(64, 0xEE);
    ASSERT_EQ(dt_readrec(buffer.data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + 8), makerRecord("ABC", 1));
    EXPECT_EQ(Bytes(buffer.begin() + 8, buffer.end()), Bytes(56, 0xEE));
}

TEST_F(Records, AddressesAreUniqueAcrossTypesNeverReusedAndStableAcrossSessions) {
    std::set<RdmAddr> seen;
    RdmAddr lastMaker = 0;
    for (int i = 0; i < 5; ++i) {
        const RdmAddr maker = task.create(MAKER, makerRecord("M" + std::to_string(i), 1));
        const RdmAddr note = task.create(NOTE, noteRecord("n"));
        EXPECT_TRUE(seen.insert(maker).second && seen.insert(note).second);
        lastMaker = maker;
    }
    ASSERT_EQ(dt_setaddr(&lastMaker, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_deleterec(&task, -1), RDM_OKAY);
    const RdmAddr fresh = task.create(MAKER, makerRecord("NEW", 1));
    EXPECT_EQ(seen.count(fresh), 0u) << "a deleted record's address is not given again";
    EXPECT_EQ(dt_setaddr(&lastMaker, &task, -1), RDM_NOTFOUND);

    dt_closeall(&task);
    Task later;
    ASSERT_EQ(dt_open(name.c_str(), "s", &later), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&fresh, &later, -1), RDM_OKAY);
    EXPECT_EQ(textAt(later.read(MAKER_SIZE), 0, 4), "NEW");
    const RdmAddr none = 0;
    EXPECT_EQ(dt_setaddr(&none, &later, -1), RDM_NOTFOUND);
}

TEST_F(Records, DuplicateUniqueKeyChangesNothingAndAnswersThree) {
    const RdmAddr first = task.create(MAKER, makerRecord("ABC", 1));
    const RdmAddr other = task.create(MAKER, makerRecord("XYZ", 2));
    int status = 0;
    EXPECT_EQ(task.create(MAKER, makerRecord("ABC", 3), &status), 0u);
    EXPECT_EQ(status, RDM_DUPLICATE);
    EXPECT_EQ(task.current(), first) << "the record that holds the key becomes current";
    int32_t count = 0;
    for (int s = dt_firstoftype(MAKER, &task, -1); s == RDM_OKAY; s = dt_nextoftype(&task, -1)) ++count;
    EXPECT_EQ(count, 2);

    ASSERT_EQ(dt_setaddr(&other, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_writerec(makerRecord("ABC", 9).data(), &task, -1), RDM_DUPLICATE);
    EXPECT_EQ(task.read(MAKER_SIZE), makerRecord("XYZ", 2)) << "the refused write left the record alone";
    EXPECT_EQ(dt_writerec(makerRecord("XYZ", 9).data(), &task, -1), RDM_OKAY) << "its own key is no conflict";

    // Duplicates are allowed on the number key and on an empty record of a keyless type.
    EXPECT_NE(task.create(MAKER, makerRecord("DEF", 9)), 0u);
    EXPECT_EQ(dt_createempty(NOTE, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_createempty(NOTE, &task, -1), RDM_OKAY);
    EXPECT_EQ(task.read(NOTE_SIZE), Bytes(NOTE_SIZE, 0));
}

TEST_F(Records, WriteMovesKeysWithTheRecord) {
    task.create(MAKER, makerRecord("OLD", 1));
    ASSERT_EQ(dt_writerec(makerRecord("NEW", 1).data(), &task, -1), RDM_OKAY);
    const Bytes oldKey = makerRecord("OLD", 0), newKey = makerRecord("NEW", 0);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, oldKey.data(), &task, -1), RDM_NOTFOUND);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, newKey.data(), &task, -1), RDM_OKAY);
}

TEST_F(Records, DeleteForgetsTheRecordEverywhere) {
    const RdmAddr maker = task.create(MAKER, makerRecord("ABC", 5));
    ASSERT_EQ(dt_deleterec(&task, -1), RDM_OKAY);
    RdmAddr addr = 1;
    EXPECT_EQ(dt_getaddr(&addr, &task, -1), RDM_NOCURRENT);
    EXPECT_EQ(dt_readrec(Bytes(8).data(), &task, -1), RDM_NOCURRENT);
    EXPECT_EQ(dt_deleterec(&task, -1), RDM_NOCURRENT);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, makerRecord("ABC", 0).data(), &task, -1), RDM_NOTFOUND);
    EXPECT_EQ(dt_keyfirst(MAKER_NUMBER, &task, -1), RDM_END);
    EXPECT_EQ(dt_firstoftype(MAKER, &task, -1), RDM_END);
    EXPECT_EQ(dt_setaddr(&maker, &task, -1), RDM_NOTFOUND);
    EXPECT_EQ(task.create(MAKER, makerRecord("ABC", 5)) != 0, true) << "the key is free again";
}

TEST_F(Records, RefusesUnknownTypesAndMissingBuffers) {
    // Numbers far from the first type and set must not overflow on the way to "unknown".
    for (int number : {10003, 9999, 20003, 19999, -1, INT_MIN, INT_MIN + 9999, INT_MAX}) {
        EXPECT_EQ(dt_createrec(number, makerRecord("A", 1).data(), &task, -1), RDM_BADARG) << number;
        EXPECT_EQ(dt_firstoftype(number, &task, -1), RDM_BADARG) << number;
        EXPECT_EQ(dt_locktype(number, "r", &task, -1), RDM_BADARG) << number;
        EXPECT_EQ(dt_firstmember(number, &task, -1), RDM_BADARG) << number;
    }
    EXPECT_EQ(dt_createrec(MAKER, nullptr, &task, -1), RDM_BADARG);
    EXPECT_EQ(dt_createempty(10003, &task, -1), RDM_BADARG);
    EXPECT_EQ(dt_writerec(makerRecord("A", 1).data(), &task, -1), RDM_NOCURRENT);
}
