// The key position on the current record, optional keys stored and deleted on purpose,
// deleting an owner together with its sets, and erasing a whole database.
#include "test_support.h"

using namespace rdmtest;

namespace {

// tag (10000): label char[8] with an optional unique key, group u16 with an optional key
// that allows duplicates, id u16 with a key every record carries.
const char* const optionalSchema = R"(
database tags
record 10000 tag size 12
  field 0 label char[8] key optional unique
  field 1 group u16 key optional duplicates
  field 2 id u16 key unique
end
)";
constexpr int TAG = 10000, TAG_LABEL = 0, TAG_GROUP = 1, TAG_ID = 2;
constexpr size_t TAG_SIZE = 12;

Bytes tagRecord(const std::string& label, uint16_t group, uint16_t id) {
    Bytes b(TAG_SIZE, 0);
    for (size_t i = 0; i < label.size() && i < 8; ++i) b[i] = uint8_t(label[i]);
    b[8] = uint8_t(group);
    b[9] = uint8_t(group >> 8);
    b[10] = uint8_t(id);
    b[11] = uint8_t(id >> 8);
    return b;
}

class Maintenance : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(dt_open(createTestDatabase(folder).c_str(), "x", &task), RDM_OKAY); }
    std::string currentCode() { return textAt(task.read(MAKER_SIZE), 0, 4); }
    TempFolder folder;
    Task task;
};

} // namespace

TEST_F(Maintenance, CurKeyStandsOnTheCurrentRecordsOwnEntry) {
    // Three makers share number 5: the position must be the current one's own entry,
    // not the first of the duplicates.
    const RdmAddr a = task.create(MAKER, makerRecord("A", 5));
    const RdmAddr b = task.create(MAKER, makerRecord("B", 5));
    task.create(MAKER, makerRecord("C", 5));
    task.create(MAKER, makerRecord("D", 9));
    struct Case {
        RdmAddr current;
        int field;
        const char* next;
        const char* prev;
    };
    const Case cases[] = {
        {b, MAKER_NUMBER, "C", "A"},
        {a, MAKER_NUMBER, "B", ""},
        {b, MAKER_CODE, "C", "A"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(dt_setaddr(&c.current, &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_curkey(c.field, &task, -1), RDM_OKAY);
        EXPECT_EQ(task.current(), c.current) << "curkey does not move the current record";
        EXPECT_EQ(dt_keynext(c.field, &task, -1) == RDM_OKAY ? currentCode() : "", c.next);
        ASSERT_EQ(dt_setaddr(&c.current, &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_curkey(c.field, &task, -1), RDM_OKAY);
        EXPECT_EQ(dt_keyprev(c.field, &task, -1) == RDM_OKAY ? currentCode() : "", c.prev);
    }
    const RdmAddr item = task.create(ITEM, itemRecord("A", "x"));
    ASSERT_EQ(dt_setaddr(&item, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_curkey(MAKER_CODE, &task, -1), RDM_WRONGTYPE);
    EXPECT_EQ(dt_curkey(MAKER_FLAGS, &task, -1), RDM_BADARG) << "a field without key";
}

TEST_F(Maintenance, CurKeyWithoutCurrentRecordAnswersNoCurrent) {
    EXPECT_EQ(dt_curkey(MAKER_CODE, &task, -1), RDM_NOCURRENT);
}

TEST_F(Maintenance, ATypeScanFromAFoundRecordGivesTheNextCreated) {
    // Key order (A, B, C) differs from creation order (C, A, B).
    for (const char* code : {"C", "A", "B"}) task.create(MAKER, makerRecord(code, 1));
    const Bytes key = makerRecord("A", 0);
    ASSERT_EQ(dt_keyfind(MAKER_CODE, key.data(), &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_settypepos(MAKER, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_nextoftype(&task, -1), RDM_OKAY);
    EXPECT_EQ(currentCode(), "B");
    EXPECT_EQ(dt_nextoftype(&task, -1), RDM_END);
    ASSERT_EQ(dt_keyfind(MAKER_CODE, key.data(), &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_settypepos(MAKER, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_prevoftype(&task, -1), RDM_OKAY);
    EXPECT_EQ(currentCode(), "C");
}

TEST_F(Maintenance, DisdelTakesTheRecordOutOfItsSetsAndDisconnectsItsMembers) {
    const RdmAddr parent = task.create(MAKER, makerRecord("P", 1));
    const RdmAddr doomed = task.create(MAKER, makerRecord("D", 1));
    const RdmAddr sibling = task.create(MAKER, makerRecord("S", 1));
    // D and S under P (set submakers); two items under D (set items); one submaker under D.
    for (RdmAddr child : {doomed, sibling}) {
        ASSERT_EQ(dt_setowneraddr(SUBMAKERS, &parent, &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_setaddr(&child, &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_connect(SUBMAKERS, &task, -1), RDM_OKAY);
    }
    std::vector<RdmAddr> members;
    for (const char* name : {"one", "two"}) members.push_back(task.create(ITEM, itemRecord("D", name)));
    members.push_back(task.create(MAKER, makerRecord("G", 1)));
    for (size_t i = 0; i < members.size(); ++i) {
        const int set = i < 2 ? ITEMS : SUBMAKERS;
        ASSERT_EQ(dt_setowneraddr(set, &doomed, &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_setaddr(&members[i], &task, -1), RDM_OKAY);
        ASSERT_EQ(dt_connect(set, &task, -1), RDM_OKAY);
    }
    ASSERT_EQ(dt_setaddr(&doomed, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_deleterec(&task, -1), RDM_HASMEMBERS) << "plain delete keeps refusing an owner";
    ASSERT_EQ(dt_disdel(&task, -1), RDM_OKAY);

    EXPECT_EQ(dt_setaddr(&doomed, &task, -1), RDM_NOTFOUND);
    EXPECT_EQ(task.current(), 0u) << "the deleted record is no longer current";
    EXPECT_EQ(dt_disdel(&task, -1), RDM_NOCURRENT);
    for (size_t i = 0; i < members.size(); ++i) {
        ASSERT_EQ(dt_setaddr(&members[i], &task, -1), RDM_OKAY) << "members stay";
        EXPECT_EQ(dt_ismember(i < 2 ? ITEMS : SUBMAKERS, &task, -1), RDM_END) << i;
    }
    int32_t count = -1;
    ASSERT_EQ(dt_setowneraddr(SUBMAKERS, &parent, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_countmembers(SUBMAKERS, &count, &task, -1), RDM_OKAY);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(dt_firstmember(SUBMAKERS, &task, -1), RDM_OKAY);
    EXPECT_EQ(currentCode(), "S");
    const Bytes key = makerRecord("D", 0);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, key.data(), &task, -1), RDM_NOTFOUND) << "its keys went with it";
}

TEST_F(Maintenance, InitializeErasesTheRecordsAndKeepsTheDictionary) {
    const RdmAddr before = task.create(MAKER, makerRecord("A", 1));
    task.create(ITEM, itemRecord("A", "x"));
    ASSERT_EQ(dt_setowneraddr(ITEMS, &before, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_initialize(&task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), 0u);
    EXPECT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_END);
    EXPECT_EQ(dt_firstoftype(ITEM, &task, -1), RDM_END);
    EXPECT_EQ(dt_firstmember(ITEMS, &task, -1), RDM_NOCURRENT) << "set currency went too";
    const RdmAddr after = task.create(MAKER, makerRecord("A", 1));
    EXPECT_GT(after, before) << "addresses are never given again";
}

TEST_F(Maintenance, InitializeInsideAnAbortedTransactionLeavesEverything) {
    task.create(MAKER, makerRecord("A", 1));
    ASSERT_EQ(dt_transbegin("erase", &task), RDM_OKAY);
    ASSERT_EQ(dt_initialize(&task, -1), RDM_OKAY);
    ASSERT_EQ(dt_transabort(&task), RDM_OKAY);
    ASSERT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_OKAY);
    EXPECT_EQ(currentCode(), "A");
}

TEST(MaintenanceShared, InitializeIsRefusedOnASharedOpen) {
    TempFolder folder;
    const std::string name = createTestDatabase(folder);
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "s", &task), RDM_OKAY);
    ASSERT_EQ(dt_locktype(MAKER, "w", &task, -1), RDM_OKAY);
    ASSERT_NE(task.create(MAKER, makerRecord("A", 1)), 0u);
    EXPECT_EQ(dt_initialize(&task, -1), RDM_NOTLOCKED);
    EXPECT_EQ(dt_keyfirst(MAKER_CODE, &task, -1), RDM_OKAY) << "nothing was erased";
}

class OptionalKeys : public ::testing::Test {
protected:
    void SetUp() override {
        name = createTestDatabase(folder, optionalSchema);
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    }
    int find(int field, const Bytes& image) {
        return dt_keyfind(field, image.data() + (field == TAG_LABEL ? 0 : field == TAG_GROUP ? 8 : 10), &task, -1);
    }
    TempFolder folder;
    std::string name;
    Task task;
};

TEST_F(OptionalKeys, HoldOnlyTheEntriesStoredOnPurpose) {
    const Bytes first = tagRecord("red", 7, 1), second = tagRecord("red", 7, 2);
    const RdmAddr a = task.create(TAG, first);
    const RdmAddr b = task.create(TAG, second);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u) << "an optional unique key refuses nothing at creation";
    EXPECT_EQ(find(TAG_LABEL, first), RDM_NOTFOUND);
    EXPECT_EQ(find(TAG_ID, first), RDM_OKAY) << "a key every record carries";
    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_curkey(TAG_LABEL, &task, -1), RDM_NOTFOUND);

    struct Step {
        RdmAddr record;
        int (*operation)(int, RdmTask*, int);
        int field;
        int status;
    };
    const Step steps[] = {
        {a, dt_keystore, TAG_LABEL, RDM_OKAY},       {a, dt_keystore, TAG_LABEL, RDM_DUPLICATE},
        {b, dt_keystore, TAG_LABEL, RDM_DUPLICATE},  {a, dt_keystore, TAG_GROUP, RDM_OKAY},
        {b, dt_keystore, TAG_GROUP, RDM_OKAY},       {a, dt_keystore, TAG_ID, RDM_BADARG},
        {a, dt_keydel, TAG_ID, RDM_BADARG},          {b, dt_keydel, TAG_LABEL, RDM_NOTFOUND},
    };
    for (const Step& s : steps) {
        ASSERT_EQ(dt_setaddr(&s.record, &task, -1), RDM_OKAY);
        EXPECT_EQ(s.operation(s.field, &task, -1), s.status) << (s.record == a ? "a " : "b ") << s.field;
    }
    ASSERT_EQ(find(TAG_LABEL, first), RDM_OKAY);
    EXPECT_EQ(task.current(), a);
    ASSERT_EQ(find(TAG_GROUP, first), RDM_OKAY);
    ASSERT_EQ(dt_keynext(TAG_GROUP, &task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), b) << "duplicates of an optional key in storing order";

    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_keydel(TAG_LABEL, &task, -1), RDM_OKAY);
    EXPECT_EQ(find(TAG_LABEL, first), RDM_NOTFOUND);
    ASSERT_EQ(dt_setaddr(&b, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_keystore(TAG_LABEL, &task, -1), RDM_OKAY) << "the value is free again";
}

TEST_F(OptionalKeys, AWriteMovesAStoredEntryAndAddsNoneThatIsNot) {
    const RdmAddr a = task.create(TAG, tagRecord("red", 7, 1));
    const RdmAddr b = task.create(TAG, tagRecord("blue", 7, 2));
    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_keystore(TAG_LABEL, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_writerec(tagRecord("green", 7, 1).data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(find(TAG_LABEL, tagRecord("red", 0, 0)), RDM_NOTFOUND);
    EXPECT_EQ(find(TAG_LABEL, tagRecord("green", 0, 0)), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&b, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_writerec(tagRecord("green", 7, 2).data(), &task, -1), RDM_OKAY)
        << "an entry not stored claims no value";
    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_keystore(TAG_GROUP, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&b, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_keystore(TAG_LABEL, &task, -1), RDM_DUPLICATE);
    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_disdel(&task, -1), RDM_OKAY);
    EXPECT_EQ(find(TAG_GROUP, tagRecord("", 7, 0)), RDM_NOTFOUND) << "delete takes stored entries along";
}

TEST_F(OptionalKeys, SurviveTheDictionaryFile) {
    // Reopening reads the key kinds back from the file.
    const RdmAddr a = task.create(TAG, tagRecord("red", 7, 1));
    ASSERT_EQ(dt_closeall(&task), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&a, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_keystore(TAG_LABEL, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_keystore(TAG_ID, &task, -1), RDM_BADARG);
}
