// Damaged files: rows planted and links broken behind the engine's back, in a file that
// passes the open checks. Every operation that meets the damage answers -5; none walks
// for ever, and none makes another record current.
#include <filesystem>
#include <functional>
#include <string>

#include "test_support.h"

using namespace rdmtest;

namespace {

// 2^32 + n: the address n once cut to 32 bits.
std::string beyond32(RdmAddr n) { return std::to_string((int64_t(1) << 32) + n); }

// The last status of a walk: the first step, then further steps while they succeed. A
// walk that is still going after 20 steps (the database holds 5 records) never ends.
int walkStatus(const std::function<int()>& first, const std::function<int()>& next) {
    int s = first();
    for (int steps = 0; s == RDM_OKAY && steps < 20; ++steps) s = next();
    return s;
}

class Damage : public ::testing::Test {
protected:
    void SetUp() override {
        name = createTestDatabase(folder);
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
        maker = task.create(MAKER, makerRecord("MK", 1));
        other = task.create(MAKER, makerRecord("OT", 2));
        ASSERT_EQ(dt_setowneraddr(ITEMS, &maker, &task, -1), RDM_OKAY);
        for (const char* n : {"a", "b", "c"}) {
            items.push_back(task.create(ITEM, itemRecord("MK", n)));
            ASSERT_EQ(dt_connect(ITEMS, &task, -1), RDM_OKAY);
        }
        ASSERT_EQ(maker, 1u) << "the cases count on addresses from 1";
    }
    std::string member(size_t i) const { return std::to_string(items[i]); }
    std::string file() const { return name + ".dbd"; }

    TempFolder folder;
    std::string name;
    RdmAddr maker = 0, other = 0;
    std::vector<RdmAddr> items;
};

TEST_F(Damage, AnswersBadFileNeverAnEndlessWalkOrAnotherRecord) {
    const std::string members = "UPDATE rdm_members SET ";
    const std::string ofMember = " WHERE set_number = 20000 AND member = ";
    const std::string chain = "UPDATE rdm_owners SET ";
    const std::string ofMaker = " WHERE set_number = 20000 AND owner = 1";
    struct Case {
        std::string name;
        std::string sql;
        std::function<int(RdmTask*)> run;
    };
    auto scan = [](RdmTask* t) {
        return walkStatus([&] { return dt_firstoftype(MAKER, t, -1); }, [&] { return dt_nextoftype(t, -1); });
    };
    auto keyWalk = [](RdmTask* t) {
        return walkStatus([&] { return dt_keyfirst(MAKER_CODE, t, -1); }, [&] { return dt_keynext(MAKER_CODE, t, -1); });
    };
    auto keyWalkBack = [](RdmTask* t) {
        return walkStatus([&] { return dt_keylast(MAKER_CODE, t, -1); }, [&] { return dt_keyprev(MAKER_CODE, t, -1); });
    };
    auto readMaker = [](RdmTask* t) {
        const RdmAddr a = 1;
        Bytes image(MAKER_SIZE);
        const int s = dt_setaddr(&a, t, -1);
        return s ? s : dt_readrec(image.data(), t, -1);
    };
    auto keyFind = [](RdmTask* t) { return dt_keyfind(MAKER_CODE, makerRecord("ZZ", 0).data(), t, -1); };
    auto findOther = [](RdmTask* t) { return dt_keyfind(MAKER_CODE, makerRecord("OT", 0).data(), t, -1); };
    RdmAddr ownerAddr = maker;
    auto forward = [&ownerAddr](RdmTask* t) {
        EXPECT_EQ(dt_setowneraddr(ITEMS, &ownerAddr, t, -1), RDM_OKAY);
        return walkStatus([&] { return dt_firstmember(ITEMS, t, -1); }, [&] { return dt_nextmember(ITEMS, t, -1); });
    };
    auto backward = [&ownerAddr](RdmTask* t) {
        EXPECT_EQ(dt_setowneraddr(ITEMS, &ownerAddr, t, -1), RDM_OKAY);
        return walkStatus([&] { return dt_lastmember(ITEMS, t, -1); }, [&] { return dt_prevmember(ITEMS, t, -1); });
    };
    auto countMembers = [&ownerAddr](RdmTask* t) {
        int32_t count = 0;
        EXPECT_EQ(dt_setowneraddr(ITEMS, &ownerAddr, t, -1), RDM_OKAY);
        return dt_countmembers(ITEMS, &count, t, -1);
    };
    // The second maker's key entry ("OT" at address 2), rewritten.
    const std::string otherKey = "UPDATE rdm_keys SET ";
    const std::string ofOtherKey = " WHERE field = 0 AND addr = 2";
    const std::string planted = "INSERT INTO rdm_data(addr, type, body) VALUES(";
    const std::string makerBody = ", 10000, x'5A5A000001000000')";
    const Case cases[] = {
        {"record beyond 32 bits in a scan", planted + beyond32(1) + makerBody, scan},
        {"record at a negative address in a scan", planted + "-5" + makerBody, scan},
        {"record type beyond 32 bits", planted + "50, " + beyond32(10000) + ", x'5A5A000001000000')",
         [](RdmTask* t) { const RdmAddr a = 50; return dt_setaddr(&a, t, -1); }},
        {"key entry beyond 32 bits in a walk", "INSERT INTO rdm_keys VALUES(0, x'5A5A00', " + beyond32(1) + ")", keyWalk},
        {"key entry beyond 32 bits found", "INSERT INTO rdm_keys VALUES(0, x'5A5A00', " + beyond32(1) + ")", keyFind},
        {"key entry at address 0", "INSERT INTO rdm_keys VALUES(0, x'5A5A00', 0)", keyFind},
        {"loop forward", members + "next = " + member(0) + ofMember + member(2), forward},
        {"loop backward", members + "prev = " + member(2) + ofMember + member(0), backward},
        {"loop onto itself", members + "next = " + member(1) + ofMember + member(1), forward},
        {"dangling next", members + "next = 999" + ofMember + member(1), forward},
        {"dangling prev", members + "prev = 999" + ofMember + member(1), backward},
        {"missing link row", "DELETE FROM rdm_members" + ofMember + member(1), forward},
        {"missing link row backward", "DELETE FROM rdm_members" + ofMember + member(1), backward},
        {"member of another owner", members + "owner = 2" + ofMember + member(1), forward},
        {"link beyond 32 bits", members + "next = " + beyond32(items[1]) + ofMember + member(0), forward},
        {"owner beyond 32 bits", members + "owner = " + beyond32(1) + ofMember + member(1), forward},
        {"chain head beyond 32 bits", chain + "first = " + beyond32(items[0]) + ofMaker, forward},
        {"chain head dangling", chain + "first = 999" + ofMaker, forward},
        {"chain ends before its last member", chain + "last = " + member(1) + ofMaker, forward},
        {"chain ends before its first member", chain + "first = " + member(1) + ofMaker, backward},
        {"member count beyond 32 bits", chain + "count = " + beyond32(3) + ofMaker, countMembers},
        {"empty chain row", chain + "count = 0" + ofMaker, forward},
        // Values of another storage class than the one written: SQLite would convert them
        // (and sort them apart from their kind), so each is refused on use.
        {"key value stored as text, walked forward", otherKey + "value = CAST(value AS TEXT)" + ofOtherKey, keyWalk},
        {"key value stored as text, walked backward", otherKey + "value = CAST(value AS TEXT)" + ofOtherKey,
         keyWalkBack},
        {"key address stored as a real", otherKey + "addr = 2.5" + ofOtherKey, keyWalk},
        {"key address stored as text", otherKey + "addr = '2x'" + ofOtherKey, findOther},
        {"key value without its terminator", otherKey + "value = x'4F54'" + ofOtherKey, keyWalkBack},
        {"key value longer than its text", otherKey + "value = x'4F5458595A00'" + ofOtherKey, keyWalk},
        {"key value with bytes after its text", otherKey + "value = x'4F540000'" + ofOtherKey, keyWalk},
        {"record image stored as text", "UPDATE rdm_data SET body = CAST(body AS TEXT) WHERE addr = 1", readMaker},
        {"record type stored as text", "UPDATE rdm_data SET type = '10000x' WHERE addr = 1", readMaker},
        {"owner stored as text", members + "owner = '1x'" + ofMember + member(1), forward},
        {"member count stored as text", chain + "count = '3x'" + ofMaker, countMembers},
    };
    const std::string pristine = folder.file("pristine.dbd");
    runSql(file(), "VACUUM INTO '" + pristine + "'");
    for (const Case& c : cases) {
        std::filesystem::copy_file(pristine, file(), std::filesystem::copy_options::overwrite_existing);
        runSql(file(), c.sql);
        Task task;
        ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY) << c.name;
        ASSERT_EQ(dt_setaddr(&other, &task, -1), RDM_OKAY);
        EXPECT_EQ(c.run(task.get()), RDM_BADFILE) << c.name;
    }
}

TEST_F(Damage, AKeyThatNamesAnAddressBeyond32BitsNeverMakesAnotherRecordCurrent) {
    runSql(file(), "INSERT INTO rdm_keys VALUES(0, x'5A5A00', " + beyond32(maker) + ")");
    Task task;
    ASSERT_EQ(dt_open(name.c_str(), "x", &task), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&other, &task, -1), RDM_OKAY);
    EXPECT_EQ(dt_keyfind(MAKER_CODE, makerRecord("ZZ", 0).data(), &task, -1), RDM_BADFILE);
    EXPECT_EQ(task.current(), other) << "the current record stays";
    EXPECT_EQ(dt_writerec(makerRecord("OT", 7).data(), &task, -1), RDM_OKAY);
    ASSERT_EQ(dt_setaddr(&maker, &task, -1), RDM_OKAY);
    EXPECT_EQ(textAt(task.read(MAKER_SIZE), 0, 4), "MK") << "a write goes to the current record only";
}

} // namespace
