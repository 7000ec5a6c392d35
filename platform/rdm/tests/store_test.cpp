// The object manager over the engine: tasks made current in turn, database objects bound
// to the task current at their opening, record objects, and the statuses callers test.
#include <cstring>

#include "rdm/store.h"
#include "test_support.h"

using namespace rdmtest;

namespace {

StoreDb* currentDb = nullptr;

// A maker record object of the conformance dictionary.
class MakerObj : public StoreObj {
public:
    explicit MakerObj(StoreDb* db, const std::string& code = "", uint16_t number = 0) : StoreObj(db) {
        const Bytes image = makerRecord(code, number);
        std::memcpy(data, image.data(), sizeof data);
    }
    void* DataArea() override { return data; }
    size_t RecDataSize() const override { return sizeof data; }
    StoreObj* Clone() const override { return new MakerObj(*this); }
    std::string code() const { return std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), 4)); }
    unsigned char data[MAKER_SIZE];
};

// A task with one database of the conformance dictionary, opened under it.
struct Base {
    Base(const TempFolder& folder, const char* mode) : task(mode), db("testdb", &currentDb) {
        task.MakeCurrent();
        db.SetName(createTestDatabase(folder).c_str());
    }
    StoreTask task;
    StoreDb db;
};

} // namespace

TEST(Store, TwoTasksOfTwoBasesWorkInTurn) {
    TempFolder first, second;
    Base a(first, "x");
    ASSERT_TRUE(a.db.Open());
    Base b(second, "x");
    ASSERT_TRUE(b.db.Open()) << "the second task is current now";
    EXPECT_EQ(a.db.Task(), &a.task);
    EXPECT_EQ(b.db.Task(), &b.task);
    for (const char* code : {"A1", "A2"}) {
        a.task.MakeCurrent();
        a.db.MakeCurrent();
        MakerObj maker(currentDb, code);
        EXPECT_TRUE(maker.NewObj(MAKER));
        b.task.MakeCurrent();
        b.db.MakeCurrent();
        MakerObj other(currentDb, std::string("B") + code[1]);
        EXPECT_TRUE(other.NewObj(MAKER));
    }
    struct Case {
        StoreDb* db;
        std::vector<std::string> codes;
    };
    for (const Case& c : {Case{&a.db, {"A1", "A2"}}, Case{&b.db, {"B1", "B2"}}}) {
        std::vector<std::string> seen;
        MakerObj maker(c.db);
        for (short s = c.db->keyfrst(MAKER_CODE); s == 0; s = c.db->keynext(MAKER_CODE)) {
            EXPECT_TRUE(maker.Read());
            seen.push_back(maker.code());
        }
        EXPECT_EQ(seen, c.codes);
    }
}

TEST(Store, OrdinaryOutcomesAreAnswersAndFaultsSetTheStatusWord) {
    TempFolder folder;
    Base base(folder, "x");
    ASSERT_TRUE(base.db.Open());
    MakerObj maker(&base.db, "A", 1);
    ASSERT_TRUE(maker.NewObj(MAKER));
    const DbAddr a = maker.Addr();
    EXPECT_NE(a, 0u);
    struct Case {
        const char* what;
        short (*run)(StoreDb&);
        short answer;
        short status;
    };
    const Case cases[] = {
        {"duplicate", [](StoreDb& db) {
             MakerObj maker(&db, "A", 2);
             maker.NewObj(MAKER);
             return maker.Status();
         }, RDM_DUPLICATE, 0},
        {"key miss", [](StoreDb& db) { return db.keyfind(MAKER_CODE, "Z\0\0"); }, RDM_NOTFOUND, 0},
        {"end of scan", [](StoreDb& db) { db.recfrst(MAKER); return db.recnext(); }, RDM_END, 0},
        {"no such address", [](StoreDb& db) { const DbAddr none = 999; return db.crset(&none); }, RDM_NOTFOUND,
         RDM_NOTFOUND},
        {"unknown set", [](StoreDb& db) { return db.findfm(29999); }, RDM_BADARG, RDM_BADARG},
        {"found again", [](StoreDb& db) { return db.keyfind(MAKER_CODE, "A\0\0"); }, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.run(base.db), c.answer) << c.what;
        EXPECT_EQ(base.db.status, c.status) << c.what;
    }
}

TEST(Store, RecNextFromAFoundRecordGivesTheRecordCreatedAfterIt) {
    TempFolder folder;
    Base base(folder, "x");
    ASSERT_TRUE(base.db.Open());
    for (const char* code : {"C", "A", "B"}) ASSERT_TRUE(MakerObj(&base.db, code).NewObj(MAKER));
    MakerObj maker(&base.db);
    ASSERT_EQ(base.db.keyfind(MAKER_CODE, "A\0\0"), 0);
    ASSERT_EQ(base.db.recnext(), 0);
    ASSERT_TRUE(maker.Read());
    EXPECT_EQ(maker.code(), "B");
    ASSERT_EQ(base.db.recprev(), 0);
    ASSERT_EQ(base.db.recprev(), 0);
    ASSERT_TRUE(maker.Read());
    EXPECT_EQ(maker.code(), "C");
}

TEST(Store, ReadAccessRefusesWrites) {
    TempFolder folder;
    Base base(folder, "s");
    ASSERT_EQ(base.task.on_opt(RDM_READACCESS), 0);
    ASSERT_TRUE(base.db.Open());
    MakerObj maker(&base.db, "A");
    EXPECT_FALSE(maker.NewObj(MAKER));
    EXPECT_EQ(maker.Status(), RDM_READONLY);
    EXPECT_EQ(base.db.status, RDM_READONLY);
}

TEST(Store, ARecordObjectNeverReadsOrWritesBeyondItsArea) {
    // The current record (an item, 26 bytes) is larger than the maker object's 8 bytes.
    TempFolder folder;
    Base base(folder, "x");
    ASSERT_TRUE(base.db.Open());
    ASSERT_EQ(base.db.fillnew(ITEM, itemRecord("M", "name").data()), 0);
    MakerObj maker(&base.db);
    ASSERT_EQ(maker.CrGet(), 0);
    EXPECT_TRUE(maker.Read());
    EXPECT_EQ(maker.code(), "M");
    EXPECT_TRUE(maker.Write());
    EXPECT_FALSE(maker.NewObj(ITEM));
    EXPECT_EQ(maker.Status(), RDM_DUPLICATE) << "the write above gave the item the same key";
}

TEST(Store, FindCurrentOwnerAndDeleteWithMembers) {
    TempFolder folder;
    Base base(folder, "x");
    ASSERT_TRUE(base.db.Open());
    MakerObj owner(&base.db, "O"), member(&base.db, "M");
    ASSERT_TRUE(owner.NewObj(MAKER));
    ASSERT_EQ(base.db.setor(SUBMAKERS), 0);
    ASSERT_TRUE(member.NewObj(MAKER));
    ASSERT_EQ(base.db.connect(SUBMAKERS), 0);
    ASSERT_EQ(base.db.findco(SUBMAKERS), 0);
    DbAddr current = 0;
    ASSERT_EQ(base.db.crget(&current), 0);
    EXPECT_EQ(current, owner.Addr());
    long count = -1;
    EXPECT_EQ(base.db.members(SUBMAKERS, &count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(owner.Delete());
    ASSERT_EQ(member.CrSet(), 0);
    EXPECT_EQ(base.db.ismember(SUBMAKERS), RDM_END);
}

TEST(Store, ADatabaseNeedsACurrentUsableTask) {
    StoreDb db("testdb", &currentDb);
    EXPECT_FALSE(db.Open());
    EXPECT_NE(db.status, 0);
    EXPECT_EQ(db.keyfrst(MAKER_CODE), RDM_DBNOTOPEN);
    {
        StoreTask task("x");
        task.MakeCurrent();
        EXPECT_EQ(StoreTask::Current(), &task);
    }
    EXPECT_EQ(StoreTask::Current(), nullptr) << "a destroyed task is current no more";
}
