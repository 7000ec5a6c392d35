// Record-type scans: the records of a type in creation order, each type with its own
// position, continued by next and previous wherever the current record went since.
#include "test_support.h"

using namespace rdmtest;

class Scans : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(dt_open(createTestDatabase(folder).c_str(), "x", &task), RDM_OKAY);
        for (const char* code : {"Z", "A", "M"}) {
            addresses.push_back(task.create(MAKER, makerRecord(code, 1)));
            task.create(NOTE, noteRecord(std::string("n") + code));
        }
    }
    std::vector<std::string> makers(bool forward) {
        return walk(task, [&] { return forward ? dt_firstoftype(MAKER, &task, -1) : dt_lastoftype(MAKER, &task, -1); },
                    [&] { return forward ? dt_nextoftype(&task, -1) : dt_prevoftype(&task, -1); }, MAKER_SIZE, 0, 4);
    }
    TempFolder folder;
    Task task;
    std::vector<RdmAddr> addresses;
};

TEST_F(Scans, VisitRecordsOfOneTypeInCreationOrderBothWays) {
    EXPECT_EQ(makers(true), (std::vector<std::string>{"Z", "A", "M"}));
    EXPECT_EQ(makers(false), (std::vector<std::string>{"M", "A", "Z"}));
    EXPECT_EQ(dt_firstoftype(ITEM, &task, -1), RDM_END);
    EXPECT_EQ(dt_firstoftype(10005, &task, -1), RDM_BADARG);
}

TEST_F(Scans, ContinueFromTheirOwnPositionAfterOtherMoves) {
    ASSERT_EQ(dt_firstoftype(MAKER, &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_nextoftype(&task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "A") << "the scan goes on from Z, not from the key's A";
}

TEST_F(Scans, PositionOnTheCurrentRecordAndSkipDeletedRecords) {
    ASSERT_EQ(dt_setaddr(&addresses[0], &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_settypepos(MAKER, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&addresses[1], &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_deleterec(&task, -1), RDM_OKAY);
    ASSERT_EQ(dt_nextoftype(&task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "M");
    EXPECT_EQ(dt_nextoftype(&task, -1), RDM_END);
    ASSERT_EQ(dt_prevoftype(&task, -1), RDM_OKAY) << "a step back from past the end";
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "M");
    ASSERT_EQ(dt_firstoftype(NOTE, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_settypepos(MAKER, &task, -1), RDM_WRONGTYPE);
}

TEST(ScansWithoutPosition, AnswerNoCurrent) {
    TempFolder folder;
    Task task;
    ASSERT_EQ(dt_open(createTestDatabase(folder).c_str(), "s", &task), RDM_OKAY);
    EXPECT_EQ(dt_nextoftype(&task, -1), RDM_NOCURRENT);
    EXPECT_EQ(dt_settypepos(MAKER, &task, -1), RDM_NOCURRENT);
}
