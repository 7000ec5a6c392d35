// Unlocking a zone after sequences of accesses. Whatever was read, written, created,
// grown, freed or restored since the zone's last unlock, every segment of the zone ends
// unlocked (a later unlock that walks every table finds nothing left to do), and no
// segment outside the zone (the caller's, another zone's, a device's) is unlocked.
#include <functional>
#include <map>
#include <vector>

#include "memguard/memguard.h"
#include "zone_fixture.h"

namespace {

enum : WORD { kSharedRecord = 8, kSpareRecord = 9 };

// Lock count of every live guarded block, by its 16-bit handle.
using LockCounts = std::map<WORD, UINT>;

LockCounts lockCounts() {
    LockCounts counts;
    for (UINT h16 = 1; h16 <= 6000; ++h16)
        if (HGLOBAL h = _MEM_Handle16to32(WORD(h16), MEM_HERE)) counts[WORD(h16)] = GlobalFlags(h) & GMEM_LOCKCOUNT;
    return counts;
}

// More segment locks than an unlock can look back on, made and freed again: the next
// unlock of any zone walks all of its tables.
void overrunLockLog() {
    std::vector<WORD> made;
    for (int i = 0; i < 1500; ++i) made.push_back(SG_CreateSeg(FALSE, 4, 1));
    for (WORD s : made) ASSERT_EQ(SG_DeleteSeg(s), 0);
}

class UnlockTest : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        points.clear();
        lines.clear();
        ASSERT_EQ(DM_TypCre(zone, kSharedRecord, DM_KIND_RELATION, "shared", kLine, kPoint, DM_REL_SHARED), 0);
        ASSERT_EQ(DM_TypKyC(zone, kPoint), 0);
        WORD addSize = 6;
        ASSERT_EQ(DM_TypADD(zone, kPoint, DM_ADD_SETSIZE, &addSize), 0);
        for (int i = 0; i < 4; ++i) {
            points.push_back(create(kPoint));
            lines.push_back(create(kLine));
            ASSERT_EQ(DM_RECKyW(zone, points.back(), DWORD(100 - i)), 0);
            ASSERT_EQ(DM_RECAdd(zone, points.back(), 1, 0, 4, &i), 0);
            ASSERT_EQ(DM_RELAdd(zone, kEnds, lines.back(), points.back()) |
                          DM_RELAdd(zone, kSharedRecord, lines.back(), points.back()) |
                          DM_RELAdd(zone, kParts, lines[0], i ? lines.back() : points.back()),
                      0);
        }
        other = DM_DatCre();
        ASSERT_EQ(DM_TypCre(other, 2, DM_KIND_RECORD, "Other", 4, 0, 0), 0);
        ASSERT_EQ(DM_RECCre(other, 2, &otherRecord), 0);
        mine = SG_CreateSeg(FALSE, 4, 2);
        ASSERT_NE(mine, 0);
        ASSERT_EQ(DM_Unlock(zone) | DM_Unlock(other), 0);
    }
    void TearDown() override {
        DM_DatDst(1, &other);
        SG_DeleteSeg(mine);
        ZoneTest::TearDown();
    }

    // Runs `steps` on the zone, then locks what lies outside it, unlocks the zone and
    // checks the outcome against an unlock that walks every table.
    void check(const std::function<void()>& steps) {
        steps();
        ASSERT_FALSE(HasFatalFailure());
        // Made now, they may take the numbers of segments the steps freed.
        WORD third = DM_DatCre();
        ASSERT_NE(third, 0);
        ASSERT_EQ(SG_UnlockSeg(mine) | DM_Unlock(other) | DM_Unlock(third), 0);
        const LockCounts quiet = lockCounts();
        ASSERT_NE(SG_GetBlkAdr(mine, 2), nullptr);
        ASSERT_NE(DM_RECAdr(other, otherRecord), nullptr);
        char info[200];
        ASSERT_EQ(DM_DatInf(third, 0, sizeof info, info), 0);
        WORD fresh = SG_CreateSeg(TRUE, 8, 3);
        ASSERT_NE(fresh, 0);
        const LockCounts before = lockCounts();

        ASSERT_EQ(DM_Unlock(zone), 0);
        const LockCounts after = lockCounts();
        for (const auto& [h, count] : before) {
            ASSERT_TRUE(after.count(h)) << "block " << h << " freed by an unlock";
            bool outside = count > (quiet.count(h) ? quiet.at(h) : 0);
            if (outside) EXPECT_EQ(after.at(h), count) << "block " << h << " outside the zone was unlocked";
            else EXPECT_TRUE(after.at(h) == count || after.at(h) == 0) << "block " << h;
        }
        overrunLockLog();
        ASSERT_EQ(DM_Unlock(zone), 0);
        EXPECT_EQ(lockCounts(), after) << "a segment of the zone was left locked";

        SG_DeleteSeg(fresh);
        DM_DatDst(1, &third);
    }

    std::vector<DWORD> points, lines;
    WORD other = 0, mine = 0;
    DWORD otherRecord = 0;
};

TEST_F(UnlockTest, EverySegmentOfTheZoneEndsUnlockedAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void()> steps;
    };
    const Case cases[] = {
        {"nothing touched", [] {}},
        {"occurrences read", [this] { ASSERT_NE(DM_RECAdr(zone, points[1]), nullptr); }},
        {"fields, keys and additional data",
         [this] {
             int x = 7;
             DWORD found = 0;
             EXPECT_EQ(DM_FLDSet(zone, points[2], kX, &x), 0);
             EXPECT_EQ(DM_KEYLoc(zone, kPoint, 99, &found), 0);
             EXPECT_EQ(DM_RECAdd(zone, points[3], 0, 0, 4, &x), 0);
         }},
        {"relations both ways",
         [this] {
             DWORD first = 0, source = 0;
             EXPECT_EQ(DM_RELDir(zone, lines[1], kEnds, &first), 0);
             EXPECT_EQ(DM_RELInv(zone, points[1], kSharedRecord, &source), 0);
         }},
        {"a chain walked",
         [this] {
             DWORD next = 0, source = 0;
             EXPECT_EQ(DM_RELDir(zone, lines[0], kParts, &next), 0);
             for (int i = 0; next && i < 8; ++i) DM_RELNxt(zone, kParts, next, &next);
             EXPECT_EQ(DM_RELInv(zone, lines[2], kParts, &source), 0);
         }},
        {"tables grown by new records",
         [this] {
             for (int i = 0; i < 40; ++i) {
                 DWORD p = create(kPoint), l = create(kLine);
                 ASSERT_EQ(DM_RELAdd(zone, kEnds, l, p) | DM_RELAdd(zone, kParts, lines[1], p), 0);
             }
         }},
        {"a type made and used",
         [this] {
             ASSERT_EQ(DM_TypCre(zone, kSpareRecord, DM_KIND_RECORD, "Spare", 16, 0, 0), 0);
             ASSERT_EQ(DM_TypKyC(zone, kSpareRecord), 0);
             DWORD s = create(kSpareRecord);
             ASSERT_EQ(DM_RELAdd(zone, kParts, lines[2], s), 0);
         }},
        {"a used type deleted, its segments freed",
         [this] {
             ASSERT_EQ(DM_TypCre(zone, kSpareRecord, DM_KIND_RECORD, "Spare", 16, 0, 0), 0);
             ASSERT_EQ(DM_TypKyC(zone, kSpareRecord), 0);
             DWORD s = create(kSpareRecord);
             ASSERT_NE(DM_RECAdr(zone, s), nullptr);
             ASSERT_EQ(DM_TypDel(zone, kSpareRecord), 0);
         }},
        {"records deleted and the zone packed",
         [this] {
             ASSERT_EQ(DM_RECDel(zone, points[0], TRUE), 0);
             ASSERT_EQ(DM_RECDel(zone, lines[3], TRUE), 0);
             ASSERT_EQ(DM_Pack(zone), 0);
         }},
        {"data emptied in place",
         [this] {
             ASSERT_NE(DM_RECAdr(zone, points[1]), nullptr);
             ASSERT_EQ(DM_DatDst(2, &zone), 0);
             create(kPoint);
         }},
        {"types deleted, then restored from the zone's flattened form",
         [this] {
             HGLOBAL block = flatten(zone);
             ASSERT_EQ(DM_DatDst(0, &zone), 0);
             WORD dev = DM_DevCreMem(DM_DEV_READ, block);
             EXPECT_EQ(DM_Unflat(zone, dev), 0);
             DM_DevRemove(TRUE, &dev);
             ASSERT_NE(DM_RECAdr(zone, points[1]), nullptr);
         }},
        {"copied from another zone",
         [this] {
             WORD source = DM_DatCre();
             ASSERT_EQ(DM_Copy(source, zone), 0);
             ASSERT_EQ(DM_Copy(zone, source), 0);
             ASSERT_NE(DM_RECAdr(source, points[2]), nullptr);
             DM_DatDst(1, &source);
             ASSERT_NE(DM_RECAdr(zone, points[2]), nullptr);
         }},
        {"more locks in between than an unlock looks back on",
         [this] {
             ASSERT_NE(DM_RECAdr(zone, points[1]), nullptr);
             overrunLockLog();
             DWORD first = 0;
             EXPECT_EQ(DM_RELDir(zone, lines[1], kEnds, &first), 0);
         }},
        {"unlocked twice in between",
         [this] {
             ASSERT_NE(DM_RECAdr(zone, points[1]), nullptr);
             ASSERT_EQ(DM_Unlock(zone), 0);
             DWORD first = 0;
             EXPECT_EQ(DM_RELDir(zone, lines[0], kParts, &first), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the fixture's zone, its tables just unlocked.
        TearDown();
        SetUp();
        ASSERT_FALSE(HasFatalFailure());
        check([&] { c.steps(); });
    }
}

// A zone of many types whose tables are all touched between two unlocks: more segments
// than the unlock looks back on, still all unlocked.
TEST_F(UnlockTest, ManyTypesTouchedAtOnce) {
    check([&] {
        for (WORD type = 20; type < 20 + 300; ++type) {
            char name[16];
            wsprintf(name, "T%d", type);
            ASSERT_EQ(DM_TypCre(zone, type, DM_KIND_RECORD, name, 4, 0, 0), 0);
            ASSERT_EQ(DM_TypKyC(zone, type), 0);
            create(type);
        }
        ASSERT_EQ(DM_Unlock(zone), 0);
        for (WORD type = 20; type < 20 + 300; ++type) {
            DWORD found = 0, key = 0;
            DM_RECNxt(zone, type, 0, &found);
            DM_KEYFst(zone, type, 0, &key, &found);
        }
    });
}

} // namespace
