// Keys: order by value (texts by their bytes up to the terminator, integers by value,
// compound keys field by field), duplicates in creation order, the position a miss
// leaves between its neighbours and the walks past either end.
#include "test_support.h"

using namespace rdmtest;

class Keys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(dt_open(createTestDatabase(folder).c_str(), "x", &task), RDM_OKAY);
    }
    std::vector<std::string> walkForward(int field, size_t size, size_t offset, size_t width) {
        return walk(task, [&] { return dt_keyfirst(field, &task, -1); },
                    [&] { return dt_keynext(field, &task, -1); }, size, offset, width);
    }
    std::vector<std::string> walkBackward(int field, size_t size, size_t offset, size_t width) {
        return walk(task, [&] { return dt_keylast(field, &task, -1); },
                    [&] { return dt_keyprev(field, &task, -1); }, size, offset, width);
    }
    TempFolder folder;
    Task task;
};

TEST_F(Keys, OrderTextsByTheirBytesAndNumbersByValue) {
    // Codes in creation order; numbers chosen so that little-endian bytes would mis-sort.
    const struct {
        const char* code;
        uint16_t number;
    } makers[] = {{"b", 300}, {"ab", 200}, {"a", 1}, {"B", 256}, {"\xE9t", 65535}, {"abc", 0}};
    for (const auto& m : makers) ASSERT_NE(task.create(MAKER, makerRecord(m.code, m.number)), 0u);
    const std::vector<std::string> byCode = {"B", "a", "ab", "abc", "b", "\xE9t"};
    EXPECT_EQ(walkForward(MAKER_CODE, MAKER_SIZE, 0, 4), byCode);
    EXPECT_EQ(walkBackward(MAKER_CODE, MAKER_SIZE, 0, 4),
              std::vector<std::string>(byCode.rbegin(), byCode.rend()));
    EXPECT_EQ(walkForward(MAKER_NUMBER, MAKER_SIZE, 0, 4),
              (std::vector<std::string>{"abc", "a", "ab", "B", "b", "\xE9t"}));
}

TEST_F(Keys, OrderSignedValuesAndCompoundKeysFieldByField) {
    const struct {
        const char* maker;
        const char* name;
        int32_t value;
    } items[] = {{"AB", "z", -1}, {"A", "zz", 70000}, {"AB", "", -70000}, {"A", "z", 0}, {"B", "a", 5}};
    for (const auto& i : items) ASSERT_NE(task.create(ITEM, itemRecord(i.maker, i.name, i.value)), 0u);
    auto label = [](const Bytes& b) { return textAt(b, 0, 4) + "/" + textAt(b, 4, 18); };
    std::vector<std::string> byKey, byValue;
    for (int s = dt_keyfirst(ITEM_KEY, &task, -1); s == RDM_OKAY; s = dt_keynext(ITEM_KEY, &task, -1))
        byKey.push_back(label(task.read(ITEM_SIZE)));
    for (int s = dt_keyfirst(ITEM_VALUE, &task, -1); s == RDM_OKAY; s = dt_keynext(ITEM_VALUE, &task, -1))
        byValue.push_back(label(task.read(ITEM_SIZE)));
    EXPECT_EQ(byKey, (std::vector<std::string>{"A/z", "A/zz", "AB/", "AB/z", "B/a"}));
    EXPECT_EQ(byValue, (std::vector<std::string>{"AB/", "AB/z", "A/z", "B/a", "A/zz"}));
}

TEST_F(Keys, FindMakesAnExactMatchCurrentAndAMissStandsBetweenNeighbours) {
    for (const char* code : {"B", "D", "F"}) task.create(MAKER, makerRecord(code, 1));
    const RdmAddr before = task.current();
    struct Case {
        const char* sought;
        int status;
        const char* next;  // "" = end
        const char* prev;
    };
    const Case cases[] = {
        {"D", RDM_OKAY, "F", "B"}, {"C", RDM_NOTFOUND, "D", "B"}, {"A", RDM_NOTFOUND, "B", ""},
        {"G", RDM_NOTFOUND, "", "F"}, {"Da", RDM_NOTFOUND, "F", "D"},
    };
    for (const Case& c : cases) {
        const Bytes key = makerRecord(c.sought, 0);
        ASSERT_EQ(dt_setaddr(&before, &task, -1), RDM_OKAY);
        EXPECT_EQ(dt_keyfind(MAKER_CODE, key.data(), &task, -1), c.status) << c.sought;
        if (c.status != RDM_OKAY) {
            EXPECT_EQ(task.current(), before) << "a miss keeps the current record";
        }
        const int next = dt_keynext(MAKER_CODE, &task, -1);
        EXPECT_EQ(next == RDM_OKAY ? textAt(task.read(MAKER_SIZE), 0, 4) : "", c.next) << c.sought;
        ASSERT_EQ(dt_keyfind(MAKER_CODE, key.data(), &task, -1), c.status);
        const int prev = dt_keyprev(MAKER_CODE, &task, -1);
        EXPECT_EQ(prev == RDM_OKAY ? textAt(task.read(MAKER_SIZE), 0, 4) : "", c.prev) << c.sought;
    }
}

TEST_F(Keys, WalkPastAnEndStepsBackToTheEntryAtThatEnd) {
    for (const char* code : {"A", "B"}) task.create(MAKER, makerRecord(code, 1));
    ASSERT_EQ(dt_keylast(MAKER_CODE, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_keynext(MAKER_CODE, &task, -1), RDM_END);
    EXPECT_EQ(dt_keynext(MAKER_CODE, &task, -1), RDM_END);
    ASSERT_EQ(dt_keyprev(MAKER_CODE, &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "B");
    ASSERT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_keyprev(MAKER_CODE, &task, -1), RDM_END);
    ASSERT_EQ(dt_keynext(MAKER_CODE, &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "A");
}

TEST_F(Keys, DuplicatesComeInCreationOrderAndFindTakesTheFirst) {
    const RdmAddr a = task.create(MAKER, makerRecord("A", 7));
    const RdmAddr b = task.create(MAKER, makerRecord("B", 7));
    const RdmAddr c = task.create(MAKER, makerRecord("C", 7));
    task.create(MAKER, makerRecord("D", 8));
    const Bytes seven = {7, 0};  // a key value is the key field's own bytes
    ASSERT_EQ(dt_keyfind(MAKER_NUMBER, seven.data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), a);
    ASSERT_EQ(dt_keynext(MAKER_NUMBER, &task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), b);
    ASSERT_EQ(dt_keynext(MAKER_NUMBER, &task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), c);
    ASSERT_EQ(dt_keyprev(MAKER_NUMBER, &task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), b);
}

TEST_F(Keys, EachKeyFieldKeepsItsOwnPositionWhateverElseMoves) {
    for (const char* code : {"A", "B", "C"}) task.create(MAKER, makerRecord(code, uint16_t(code[0])));
    task.create(NOTE, noteRecord("elsewhere"));
    ASSERT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_keylast(MAKER_NUMBER, &task, -1), RDM_OKAY);    // another key field
    ASSERT_EQ(dt_firstoftype(NOTE, &task, -1), RDM_OKAY);        // another current record
    ASSERT_EQ(dt_keynext(MAKER_CODE, &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "B");
}

TEST_F(Keys, EmptyKeyAndFieldsWithoutKeyAnswerAsTheyShould) {
    EXPECT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_END);
    EXPECT_EQ(dt_keylast(MAKER_CODE, &task, -1), RDM_END);
    EXPECT_EQ(dt_keynext(MAKER_CODE, &task, -1), RDM_END);
    EXPECT_EQ(dt_keyfirst(MAKER_FLAGS, &task, -1), RDM_BADARG);
    EXPECT_EQ(dt_keyfind(NOTE_TEXT, noteRecord("x").data(), &task, -1), RDM_BADARG);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, nullptr, &task, -1), RDM_BADARG);
}

// A key find brings its record along for the read that follows; that read still answers
// the record as it is now after a write, an undo or another task's write between them.
TEST(KeyFindAndRead, ReadTheRecordAsItIsNow) {
    TempFolder folder;
    const std::string name = createTestDatabase(folder);
    const Bytes code = makerRecord("MK", 0);
    auto numberAfterFind = [&](Task& t) {
        EXPECT_EQ(dt_keyfind(MAKER_CODE, code.data(), &t, -1), RDM_OKAY);
        return u16At(t.read(MAKER_SIZE), 4);
    };
    {
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
        ASSERT_NE(task.create(MAKER, makerRecord("MK", 1)), 0u);
        EXPECT_EQ(numberAfterFind(task), 1);
        ASSERT_EQ(dt_keyfind(MAKER_CODE, code.data(), &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_writerec(makerRecord("MK", 2).data(), &task, -1), RDM_OKAY);
        EXPECT_EQ(u16At(task.read(MAKER_SIZE), 4), 2) << "a write after the find";
        ASSERT_EQ(dt_transbegin("undo", &task), RDM_OKAY);
        ASSERT_EQ(dt_writerec(makerRecord("MK", 3).data(), &task, -1), RDM_OKAY);
        EXPECT_EQ(numberAfterFind(task), 3);
        ASSERT_EQ(dt_transabort(&task), RDM_OKAY);
        EXPECT_EQ(u16At(task.read(MAKER_SIZE), 4), 2) << "an undo after the find";
        ASSERT_EQ(dt_closeall(&task), RDM_OKAY);
    }
    Task reader, writer;
    ASSERT_EQ(dt_open(name.c_str(), "s", &reader), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "s", &writer), RDM_OKAY);
    ASSERT_EQ(dt_locktype(MAKER, "w", &writer, -1), RDM_OKAY);
    ASSERT_EQ(dt_readbegin(&reader), RDM_OKAY);
    EXPECT_EQ(numberAfterFind(reader), 2) << "within a snapshot";
    ASSERT_EQ(dt_readend(&reader), RDM_OKAY);
    ASSERT_EQ(dt_keyfind(MAKER_CODE, code.data(), &writer, -1), RDM_OKAY);
    ASSERT_EQ(dt_writerec(makerRecord("MK", 4).data(), &writer, -1), RDM_OKAY);
    EXPECT_EQ(u16At(reader.read(MAKER_SIZE), 4), 4) << "another task's write after the snapshot";
}

// In an exclusive open a find brings its record along only while finds are followed by
// reads; whichever way a find went, the read answers the record as it is now: a run of
// finds without reads, then finds with reads, a write, a read of another record, an undo.
TEST(KeyFindAndRead, ExclusiveFindsAnswerTheRecordWhetherReadsFollowOrNot) {
    TempFolder folder;
    Task task;
    ASSERT_EQ(dt_open(createTestDatabase(folder).c_str(), "x", &task), RDM_OKAY);
    const RdmAddr mk = task.create(MAKER, makerRecord("MK", 1));
    const RdmAddr mn = task.create(MAKER, makerRecord("MN", 10));
    ASSERT_TRUE(mk && mn);
    auto find = [&](const char* code) { return dt_keyfind(MAKER_CODE, makerRecord(code, 0).data(), &task, -1); };
    auto number = [&] { return u16At(task.read(MAKER_SIZE), 4); };
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(find("MK"), RDM_OKAY);
        ASSERT_EQ(find("ZZ"), RDM_NOTFOUND);
    }
    ASSERT_EQ(find("MN"), RDM_OKAY);
    EXPECT_EQ(number(), 10) << "the first find read after finds that were not";
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(find("MK"), RDM_OKAY);
        EXPECT_EQ(number(), 1);
        ASSERT_EQ(find("ZZ"), RDM_NOTFOUND) << "a miss between finds that are read";
        ASSERT_EQ(find("MN"), RDM_OKAY);
        EXPECT_EQ(number(), 10 + i);
        ASSERT_EQ(dt_writerec(makerRecord("MN", uint16_t(11 + i)).data(), &task, -1), RDM_OKAY);
        EXPECT_EQ(number(), 11 + i) << "a write between the find and the read";
    }
    ASSERT_EQ(find("MK"), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&mn, &task, -1), RDM_OKAY);
    EXPECT_EQ(number(), 12) << "another record read after the find";
    ASSERT_EQ(dt_transbegin("undo", &task), RDM_OKAY);
    ASSERT_EQ(find("MN"), RDM_OKAY);
    ASSERT_EQ(dt_writerec(makerRecord("MN", 13).data(), &task, -1), RDM_OKAY);
    ASSERT_EQ(find("MN"), RDM_OKAY);
    EXPECT_EQ(number(), 13);
    ASSERT_EQ(find("MN"), RDM_OKAY);
    ASSERT_EQ(dt_transabort(&task), RDM_OKAY);
    EXPECT_EQ(number(), 12) << "an undo between the find and the read";
}
