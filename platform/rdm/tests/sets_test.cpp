// Sets: member order as connected (after the current member, at the end without one),
// walks both ways, counts, owners, disconnection, and each set's own currency.
#include "test_support.h"

using namespace rdmtest;

class Sets : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(dt_open(createTestDatabase(folder).c_str(), "x", &task), RDM_OKAY);
        maker = task.create(MAKER, makerRecord("MK", 1));
    }
    // Creates an item and connects it under the set's current owner.
    RdmAddr addItem(const std::string& name) {
        const RdmAddr item = task.create(ITEM, itemRecord("MK", name));
        EXPECT_EQ(dt_connect(ITEMS, &task, -1), RDM_OKAY) << name;
        return item;
    }
    std::vector<std::string> items(bool forward = true) {
        return walk(task, [&] { return forward ? dt_firstmember(ITEMS, &task, -1) : dt_lastmember(ITEMS, &task, -1); },
                    [&] { return forward ? dt_nextmember(ITEMS, &task, -1) : dt_prevmember(ITEMS, &task, -1); },
                    ITEM_SIZE, 4, 18);
    }
    TempFolder folder;
    Task task;
    RdmAddr maker = 0;
};

TEST_F(Sets, ConnectGoesAfterTheCurrentMemberOrAtTheEnd) {
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
    addItem("one");
    addItem("two");
    const RdmAddr three = addItem("three");
    ASSERT_EQ(dt_firstmember(ITEMS, &task, -1), RDM_OKAY);  // current member: "one"
    addItem("after-one");
    ASSERT_EQ(dt_setmemberaddr(ITEMS, &three, &task, -1), RDM_OKAY);
    addItem("after-three");
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);  // no current member
    addItem("last");
    const std::vector<std::string> expected = {"one", "after-one", "two", "three", "after-three", "last"};
    EXPECT_EQ(items(), expected);
    EXPECT_EQ(items(false), std::vector<std::string>(expected.rbegin(), expected.rend()));
    int32_t count = 0;
    EXPECT_EQ(dt_countmembers(ITEMS, &count, &task, -1), RDM_OKAY);
    EXPECT_EQ(count, 6);
}

TEST_F(Sets, WalksEndWithOneAndOwnersWithoutMembersCountZero) {
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_firstmember(ITEMS, &task, -1), RDM_END);
    task.create(NOTE, noteRecord("current"));
    EXPECT_EQ(dt_isowner(ITEMS, &task, -1), RDM_WRONGTYPE) << "the current record is no maker";
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_isowner(ITEMS, &task, -1), RDM_END);
    int32_t count = -1;
    EXPECT_EQ(dt_countmembers(ITEMS, &count, &task, -1), RDM_OKAY);
    EXPECT_EQ(count, 0);
    addItem("only");
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_isowner(ITEMS, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_firstmember(ITEMS, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_nextmember(ITEMS, &task, -1), RDM_END);
    EXPECT_EQ(dt_nextmember(ITEMS, &task, -1), RDM_OKAY) << "after the end a walk starts again";
}

TEST_F(Sets, OwnerReadsFromAMember) {
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
    const RdmAddr item = addItem("part");
    const RdmAddr other = task.create(MAKER, makerRecord("OT", 2));
    ASSERT_EQ(dt_setowneraddr(ITEMS, &other, &task, -1), RDM_OKAY);

    ASSERT_EQ(dt_setaddr(&item, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setmember(ITEMS, &task, -1), RDM_OKAY);  // its owner becomes current owner
    RdmAddr owner = 0;
    EXPECT_EQ(dt_owneraddr(ITEMS, &owner, &task, -1), RDM_OKAY);
    EXPECT_EQ(owner, maker);
    Bytes code(4, 0);
    EXPECT_EQ(dt_readownerfield(ITEMS, MAKER_CODE, code.data(), &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(code, 0, 4), "MK");
    EXPECT_EQ(dt_readownerfield(ITEMS, ITEM_NAME, code.data(), &task, -1), RDM_WRONGTYPE);

    ASSERT_EQ(dt_setowneraddr(ITEMS, &other, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&item, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_findowner(ITEMS, &task, -1), RDM_OKAY) << "the owner of the current member";
    EXPECT_EQ(task.current(), maker);
    ASSERT_EQ(dt_setowneraddr(ITEMS, &other, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_findowner(ITEMS, &task, -1), RDM_OKAY) << "the current owner when the record is none";
    EXPECT_EQ(task.current(), other);

    const RdmAddr none = 0;
    ASSERT_EQ(dt_setowneraddr(ITEMS, &none, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_owneraddr(ITEMS, &owner, &task, -1), RDM_OKAY);
    EXPECT_EQ(owner, 0u) << "an owner address of 0 means none";
    EXPECT_EQ(dt_countmembers(ITEMS, nullptr, &task, -1), RDM_BADARG);
    int32_t count;
    EXPECT_EQ(dt_countmembers(ITEMS, &count, &task, -1), RDM_NOCURRENT);
    EXPECT_EQ(dt_setowneraddr(ITEMS, &item, &task, -1), RDM_WRONGTYPE);
}

TEST_F(Sets, DisconnectAnswersOneForARecordThatIsNoMember) {
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
    addItem("a");
    const RdmAddr b = addItem("b");
    addItem("c");
    ASSERT_EQ(dt_setaddr(&b, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_connect(ITEMS, &task, -1), RDM_CONNECTED);
    EXPECT_EQ(dt_ismember(ITEMS, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_disconnect(ITEMS, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_ismember(ITEMS, &task, -1), RDM_END);
    EXPECT_EQ(dt_disconnect(ITEMS, &task, -1), RDM_END);
    EXPECT_EQ(dt_setmember(ITEMS, &task, -1), RDM_END);
    EXPECT_EQ(items(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(items(false), (std::vector<std::string>{"c", "a"}));
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_connect(ITEMS, &task, -1), RDM_WRONGTYPE);
}

TEST_F(Sets, DeleteRefusesAnOwnerWithMembersAndUnlinksAMember) {
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
    addItem("a");
    addItem("b");
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_deleterec(&task, -1), RDM_HASMEMBERS);
    // Deleting every member the way callers do: first member, delete, again.
    while (dt_firstmember(ITEMS, &task, -1) == RDM_OKAY) ASSERT_EQ(dt_deleterec(&task, -1), RDM_OKAY);
    int32_t count = -1;
    EXPECT_EQ(dt_countmembers(ITEMS, &count, &task, -1), RDM_OKAY);
    EXPECT_EQ(count, 0);
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_deleterec(&task, -1), RDM_OKAY);
    RdmAddr owner = 1;
    EXPECT_EQ(dt_owneraddr(ITEMS, &owner, &task, -1), RDM_OKAY);
    EXPECT_EQ(owner, 0u) << "a deleted owner is no current owner";
}

TEST_F(Sets, NestedWalksKeepEachSetsOwnMember) {
    ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
    for (const char* name : {"x", "y"}) {
        addItem(name);
        ASSERT_EQ(dt_setowner(NOTES, &task, -1), RDM_OKAY);
        for (const char* n : {"1", "2"}) {
            task.create(NOTE, noteRecord(std::string(name) + n));
            ASSERT_EQ(dt_connect(NOTES, &task, -1), RDM_OKAY);
        }
    }
    std::vector<std::string> seen;
    for (int s = dt_firstmember(ITEMS, &task, -1); s == RDM_OKAY; s = dt_nextmember(ITEMS, &task, -1)) {
        ASSERT_EQ(dt_setowner(NOTES, &task, -1), RDM_OKAY);
        for (int n = dt_firstmember(NOTES, &task, -1); n == RDM_OKAY; n = dt_nextmember(NOTES, &task, -1))
            seen.push_back(textAt(task.read(NOTE_SIZE), 0, NOTE_SIZE));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"x1", "x2", "y1", "y2"}));
}

TEST_F(Sets, ARecordTypeMayOwnItsOwnType) {
    ASSERT_EQ(dt_setowneraddr(SUBMAKERS, &maker, &task, -1), RDM_OKAY);
    const RdmAddr child = task.create(MAKER, makerRecord("CH", 2));
    ASSERT_EQ(dt_connect(SUBMAKERS, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&child, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_findowner(SUBMAKERS, &task, -1), RDM_OKAY);
    EXPECT_EQ(task.current(), maker);
    EXPECT_EQ(dt_findowner(SUBMAKERS, &task, -1), RDM_OKAY) << "the root is no member: the current owner";
    EXPECT_EQ(task.current(), maker);
}

// A depth-first walk of a tree climbs back with find-owner and goes on with the next
// sibling of the node it climbed from: find-owner makes that node the set's current member
// under its owner.
TEST_F(Sets, FindOwnerLetsADepthFirstWalkGoOnWithTheNextSibling) {
    ASSERT_EQ(dt_setowneraddr(SUBMAKERS, &maker, &task, -1), RDM_OKAY);
    const RdmAddr first = task.create(MAKER, makerRecord("C1", 2));
    ASSERT_EQ(dt_connect(SUBMAKERS, &task, -1), RDM_OKAY);
    task.create(MAKER, makerRecord("C2", 2));
    ASSERT_EQ(dt_connect(SUBMAKERS, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setowneraddr(SUBMAKERS, &first, &task, -1), RDM_OKAY);
    task.create(MAKER, makerRecord("G", 3));
    ASSERT_EQ(dt_connect(SUBMAKERS, &task, -1), RDM_OKAY);

    std::vector<std::string> seen;
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setowner(SUBMAKERS, &task, -1), RDM_OKAY);
    for (size_t steps = 0; steps < 20; ++steps) {
        if (dt_nextmember(SUBMAKERS, &task, -1) == RDM_OKAY) {
            seen.push_back(textAt(task.read(MAKER_SIZE), 0, 4));
            ASSERT_EQ(dt_setowner(SUBMAKERS, &task, -1), RDM_OKAY);  // descend into it
            continue;
        }
        // Members exhausted: the current record is the node last reached; climb to its owner.
        if (dt_ismember(SUBMAKERS, &task, -1) != RDM_OKAY) break;
        ASSERT_EQ(dt_findowner(SUBMAKERS, &task, -1), RDM_OKAY);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"C1", "G", "C2"}));
    EXPECT_EQ(task.current(), maker) << "the walk ends back at its start";
}

// What another task changed since this task's currency was set: the owner it deleted takes
// no member (the file would keep a member row under no owner), and a current member it
// disconnected is no place to connect after.
TEST(SetsOfTwoTasks, ConnectChecksWhatAnotherTaskChangedUnderTheWritesLock) {
    TempFolder folder;
    const std::string name = createTestDatabase(folder);
    Task mine, theirs;
    ASSERT_EQ(dt_open(name.c_str(), "s", &mine), RDM_OKAY);
    ASSERT_EQ(dt_open(name.c_str(), "s", &theirs), RDM_OKAY);
    ASSERT_EQ(dt_locktype(MAKER, "w", &theirs, -1), RDM_OKAY);
    const RdmAddr gone = theirs.create(MAKER, makerRecord("GO", 1));
    const RdmAddr kept = theirs.create(MAKER, makerRecord("KP", 2));
    ASSERT_EQ(dt_locktype(ITEM, "w", &mine, -1), RDM_OKAY);

    ASSERT_EQ(dt_setowneraddr(ITEMS, &gone, &mine, -1), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&gone, &theirs, -1), RDM_OKAY);
    ASSERT_EQ(dt_deleterec(&theirs, -1), RDM_OKAY);
    mine.create(ITEM, itemRecord("GO", "orphan"));
    EXPECT_EQ(dt_connect(ITEMS, &mine, -1), RDM_NOTFOUND) << "the owner was deleted";
    EXPECT_EQ(dt_ismember(ITEMS, &mine, -1), RDM_END) << "nothing was connected";

    ASSERT_EQ(dt_setowneraddr(ITEMS, &kept, &mine, -1), RDM_OKAY);
    ASSERT_EQ(dt_connect(ITEMS, &mine, -1), RDM_OKAY);
    mine.create(ITEM, itemRecord("KP", "second"));
    ASSERT_EQ(dt_connect(ITEMS, &mine, -1), RDM_OKAY);
    ASSERT_EQ(dt_locktype(ITEM, "w", &theirs, -1), RDM_UNAVAIL);
    ASSERT_EQ(dt_freetype(ITEM, &mine, -1), RDM_OKAY);
    ASSERT_EQ(dt_locktype(ITEM, "w", &theirs, -1), RDM_OKAY);
    const RdmAddr second = mine.current();
    ASSERT_EQ(dt_setaddr(&second, &theirs, -1), RDM_OKAY);
    ASSERT_EQ(dt_disconnect(ITEMS, &theirs, -1), RDM_OKAY);
    ASSERT_EQ(dt_freetype(ITEM, &theirs, -1), RDM_OKAY);
    ASSERT_EQ(dt_locktype(ITEM, "w", &mine, -1), RDM_OKAY);
    mine.create(ITEM, itemRecord("KP", "third"));
    ASSERT_EQ(dt_connect(ITEMS, &mine, -1), RDM_OKAY) << "after a member that is one no more: at the end";
    const std::vector<std::string> names =
        walk(mine, [&] { return dt_firstmember(ITEMS, &mine, -1); }, [&] { return dt_nextmember(ITEMS, &mine, -1); },
             ITEM_SIZE, 4, 18);
    EXPECT_EQ(names, (std::vector<std::string>{"orphan", "third"}));
}
