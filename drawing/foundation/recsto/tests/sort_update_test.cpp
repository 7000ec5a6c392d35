// Whole zones: sorting occurrences with a caller's comparison, and carrying data into a
// zone built from a newer version of the structure.
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "zone_fixture.h"

namespace {

// Orders points by their x field (the first 4 bytes); counts its calls.
int byX(void* calls, DWORD, void* a, DWORD, void* b) {
    ++*static_cast<int*>(calls);
    int x = 0, y = 0;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    return x > y ? 1 : x < y ? -1 : 0;
}

// Orders by access key, descending.
int byKeyDescending(void*, DWORD a, void*, DWORD b, void*) { return int32_t(b) > int32_t(a) ? 1 : int32_t(b) < int32_t(a) ? -1 : 0; }

TEST_F(ZoneTest, SortGivesIdentifiersInTheComparisonsOrder) {
    std::mt19937 random(7);
    std::vector<int> many(200);
    for (int& v : many) v = int(random() % 20) - 10;
    struct Case { const char* what; std::vector<int> xs; };
    const Case cases[] = {
        {"three out of order", {3, 1, 2}},
        {"one", {4}},
        {"all equal", {5, 5, 5, 5}},
        {"descending with ties", {9, 7, 7, 3, 3, 1}},
        {"many with ties", many},
    };
    for (const Case& c : cases) {
        DM_RECZer(zone, kPoint);
        std::vector<DWORD> made;
        for (int x : c.xs) {
            DWORD p = create(kPoint);
            DM_FLDSet(zone, p, kX, &x);
            made.push_back(p);
        }
        std::vector<DWORD> ids(c.xs.size(), 0);
        int calls = 0;
        ASSERT_EQ(DM_HPSort(zone, kPoint, &calls, byX, ids.data()), 0) << c.what;
        std::vector<int> sorted;
        for (DWORD id : ids) {
            int x = 0;
            ASSERT_EQ(DM_FLDGet(zone, id, kX, &x), 0) << c.what;
            sorted.push_back(x);
        }
        std::vector<int> expected = c.xs;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(sorted, expected) << c.what;
        std::sort(ids.begin(), ids.end());
        std::sort(made.begin(), made.end());
        EXPECT_EQ(ids, made) << c.what << ": every occurrence exactly once";
    }
}

TEST_F(ZoneTest, SortPassesKeysAndLeavesIdsAloneWithoutOccurrences) {
    DWORD untouched[2] = {7, 7};
    int calls = 0;
    EXPECT_EQ(DM_HPSort(zone, kPoint, &calls, byX, untouched), 0);
    EXPECT_EQ(untouched[0], 7u);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DM_HPSort(zone, kX, &calls, byX, untouched), 1) << "a field is not a record";

    ASSERT_EQ(DM_TypKyC(zone, kPoint), 0);
    DWORD p = create(kPoint), q = create(kPoint), r = create(kPoint);
    DM_RECKyW(zone, p, DWORD(-4));
    DM_RECKyW(zone, q, 12);
    DM_RECKyW(zone, r, 3);
    DWORD ids[3] = {};
    ASSERT_EQ(DM_HPSort(zone, kPoint, nullptr, byKeyDescending, ids), 0);
    EXPECT_EQ(std::vector<DWORD>(ids, ids + 3), (std::vector<DWORD>{q, r, p}));
}

// Two versions of one structure. Version 1: Point of 12 bytes (x at 0, name at 4), Line
// of 8 bytes, relation ends Line -> Point, chain parts from Line. Version 2: Point grows
// to 20 bytes with name first and longer, x moved, a new field z; Line unchanged; ends
// shares its arrival table; type indices differ.
WORD version(int minor, bool second) {
    WORD zone = DM_DatCre();
    unsigned char info[166] = {};
    DM_DatInf(zone, 0, sizeof info, info);
    info[2] = uint8_t(minor);
    std::strcpy(reinterpret_cast<char*>(info + 4), "Plan");
    std::strcpy(reinterpret_cast<char*>(info + 24), second ? "Nouveau" : "Ancien");
    DM_DatInf(zone, 1, sizeof info, info);
    if (!second) {
        DM_TypCre(zone, kPoint, DM_KIND_RECORD, "Point", 12, 0, 0);
        DM_TypCre(zone, kLine, DM_KIND_RECORD, "Line", 8, 0, 0);
        DM_TypCre(zone, kX, DM_KIND_BYTES, "x", kPoint, 0, 4);
        DM_TypCre(zone, kName, DM_KIND_TEXT, "name", kPoint, 4, 8);
        DM_TypCre(zone, kEnds, DM_KIND_RELATION, "ends", kLine, kPoint, 0);
        DM_TypCre(zone, kParts, DM_KIND_CHAIN, "parts", kLine, 0, 0);
    } else {
        DM_TypCre(zone, 3, DM_KIND_RECORD, "Line", 8, 0, 0);
        DM_TypCre(zone, 4, DM_KIND_RECORD, "Point", 20, 0, 0);
        DM_TypCre(zone, 5, DM_KIND_TEXT, "name", 4, 0, 12);
        DM_TypCre(zone, 6, DM_KIND_BYTES, "x", 4, 12, 4);
        DM_TypCre(zone, 7, DM_KIND_BYTES, "z", 4, 16, 4);
        DM_TypCre(zone, 8, DM_KIND_RELATION, "ends", 3, 4, DM_REL_SHARED);
        DM_TypCre(zone, 9, DM_KIND_CHAIN, "parts", 3, 0, 0);
    }
    return zone;
}

TEST(ZoneUpdate, RunsOnlyForANewerVersionOfTheSameStructureUnlessForced) {
    WORD oldZone = version(0, false), same = version(0, true), newer = version(1, true);
    EXPECT_EQ(DM_Update(oldZone, same, FALSE), -1) << "same version";
    unsigned char info[166] = {};
    DM_DatInf(newer, 0, sizeof info, info);
    std::strcpy(reinterpret_cast<char*>(info + 4), "Autre");
    DM_DatInf(newer, 1, sizeof info, info);
    EXPECT_EQ(DM_Update(oldZone, newer, FALSE), -1) << "another structure";
    DM_DatInf(same, 0, sizeof info, info);
    EXPECT_STREQ(reinterpret_cast<char*>(info + 24), "Nouveau") << "nothing changed";
    EXPECT_EQ(DM_Update(oldZone, same, TRUE), 0);
    EXPECT_EQ(DM_Update(oldZone, oldZone, TRUE), 1);
    for (WORD* z : {&oldZone, &same, &newer}) DM_DatDst(1, z);
}

TEST(ZoneUpdate, CarriesFieldsByNameAndKeepsOccurrenceNumbersAndLinks) {
    WORD oldZone = version(0, false), newZone = version(1, true);
    auto make = [&](WORD record) {
        DWORD id = 0;
        EXPECT_EQ(DM_RECCre(oldZone, record, &id), 0);
        return id;
    };
    DWORD p1 = make(kPoint), p2 = make(kPoint), p3 = make(kPoint), s = make(kLine), t = make(kLine);
    DM_RECDel(oldZone, p2, FALSE);
    int x1 = 11, x3 = 33;
    DM_FLDSet(oldZone, p1, kX, &x1);
    DM_FLDSet(oldZone, p1, kName, "un");
    DM_FLDSet(oldZone, p3, kX, &x3);
    DM_FLDSet(oldZone, p3, kName, "troisiem");
    ASSERT_EQ(DM_RELAdd(oldZone, kEnds, s, p3) | DM_RELAdd(oldZone, kEnds, s, p1) | DM_RELAdd(oldZone, kParts, t, p1) |
                  DM_RELAdd(oldZone, kParts, t, s),
              0);

    ASSERT_EQ(DM_Update(oldZone, newZone, FALSE), 0);
    auto in = [](WORD type, DWORD old) { return DWORD(type) | (old & 0xFFFF0000); };
    const DWORD n1 = in(4, p1), n3 = in(4, p3), ns = in(3, s), nt = in(3, t);
    EXPECT_EQ(DM_RECNbr(newZone, 4), 2);
    EXPECT_EQ(DM_RECExi(newZone, in(4, p2)), 0) << "numbers are kept, gaps too";
    struct Expect { DWORD id; int x; const char* name; };
    for (const Expect& e : {Expect{n1, 11, "un"}, Expect{n3, 33, "troisie"}}) {
        int x = 0, z = -1;
        char name[16] = "";
        DM_FLDGet(newZone, e.id, 6, &x);
        DM_FLDGet(newZone, e.id, 5, name);
        DM_FLDGet(newZone, e.id, 7, &z);
        EXPECT_EQ(x, e.x);
        EXPECT_STREQ(name, e.name) << "the old field held 7 characters at most";
        EXPECT_EQ(z, 0) << "a field the old record did not have";
    }
    DWORD list[4] = {}, source = 0;
    int count = 0;
    DM_RELAll(newZone, ns, 8, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{n3, n1}));
    DM_RELAll(newZone, nt, 9, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{n1, ns})) << "chain types follow the new indices";
    DM_RELInv(newZone, ns, 9, &source);
    EXPECT_EQ(source, nt);
    unsigned char info[166] = {};
    DM_DatInf(newZone, 0, sizeof info, info);
    EXPECT_STREQ(reinterpret_cast<char*>(info + 24), "Ancien") << "the data keep their title";
    EXPECT_EQ(info[2], 1) << "under the new version";
    DM_DatInf(oldZone, 0, sizeof info, info);
    EXPECT_EQ(info[2], 0) << "the old zone still describes its own data";
    EXPECT_EQ(DM_Verify(newZone, 1), 0);

    WORD again = version(2, true);
    DWORD busy = 0;
    DM_RECCre(again, 4, &busy);
    EXPECT_EQ(DM_Update(oldZone, again, FALSE), 1) << "a changed record must start empty";
    for (WORD* z : {&oldZone, &newZone, &again}) DM_DatDst(1, z);
}

// Two relations Line -> Point ("ends" and "ties"), each with its own arrival table in the
// old zone and sharing Point's in the new one, as a drawing's polylines and polygons share
// their vertices.
WORD twoRelations(bool shared) {
    WORD zone = DM_DatCre();
    DM_TypCre(zone, 2, DM_KIND_RECORD, "Line", 8, 0, 0);
    DM_TypCre(zone, 3, DM_KIND_RECORD, "Point", 12, 0, 0);
    DM_TypCre(zone, 4, DM_KIND_RELATION, "ends", 2, 3, shared ? DM_REL_SHARED : 0);
    DM_TypCre(zone, 5, DM_KIND_RELATION, "ties", 2, 3, shared ? DM_REL_SHARED : 0);
    return zone;
}

TEST(ZoneUpdate, SharedRelationsAreRelinkedInListOrderAndEachLinkIsChecked) {
    WORD oldZone = twoRelations(false), newZone = twoRelations(true);
    std::vector<DWORD> lines(3), points(9);
    for (DWORD& l : lines) DM_RECCre(oldZone, 2, &l);
    for (DWORD& p : points) DM_RECCre(oldZone, 3, &p);
    // Lists in an order that is not the occurrence order, spread over both relations; the
    // middle line has none.
    const std::vector<std::pair<int, std::vector<int>>> ends = {{0, {4, 1, 7}}, {2, {0, 8}}};
    const std::vector<std::pair<int, std::vector<int>>> ties = {{0, {5}}, {2, {6, 2, 3}}};
    for (auto [relation, lists] : {std::pair{4, ends}, std::pair{5, ties}})
        for (auto& [line, members] : lists)
            for (int p : members) ASSERT_EQ(DM_RELAdd(oldZone, WORD(relation), lines[size_t(line)], points[size_t(p)]), 0);
    ASSERT_EQ(DM_Update(oldZone, newZone, TRUE), 0);
    for (auto [relation, lists] : {std::pair{4, ends}, std::pair{5, ties}})
        for (auto& [line, members] : lists) {
            DWORD got[8] = {}, source = 0;
            int count = 0;
            ASSERT_EQ(DM_RELAll(newZone, lines[size_t(line)], WORD(relation), 8, &count, got), 0);
            std::vector<DWORD> expected;
            for (int p : members) expected.push_back(points[size_t(p)]);
            EXPECT_EQ(std::vector<DWORD>(got, got + count), expected) << "relation " << relation;
            DM_RELInv(newZone, expected.back(), WORD(relation), &source);
            EXPECT_EQ(source, lines[size_t(line)]);
        }
    DWORD none = 1;
    DM_RELDir(newZone, lines[1], 4, &none);
    EXPECT_EQ(none, 0u);
    EXPECT_EQ(DM_Verify(newZone, 1), 0);

    // A point in lists of both old relations has one arrival entry in the new zone: the
    // update is refused instead of linking it twice.
    WORD refused = twoRelations(true);
    ASSERT_EQ(DM_RELAdd(oldZone, 5, lines[1], points[4]), 0);
    EXPECT_EQ(DM_Update(oldZone, refused, TRUE), 1);
    for (WORD* z : {&oldZone, &newZone, &refused}) DM_DatDst(1, z);
}

TEST_F(ZoneTest, UpdateOfAnUnchangedRecordTakesItsTablesWhole) {
    DM_TypKyC(zone, kLine);
    DWORD a = create(kLine), b = create(kLine);
    DM_RECKyW(zone, a, 50);
    DM_RECKyW(zone, b, 40);
    DWORD p = create(kPoint);
    DM_RELAdd(zone, kEnds, b, p);
    WORD copy = DM_DatCre();
    ASSERT_EQ(DM_CopGen(copy, zone, 2), 0);
    ASSERT_EQ(DM_Update(zone, copy, TRUE), 0);
    DWORD found = 0, source = 0;
    DM_KEYLoc(copy, kLine, 40, &found);
    EXPECT_EQ(found, b);
    DM_RELInv(copy, p, kEnds, &source);
    EXPECT_EQ(source, b);
    EXPECT_EQ(DM_Verify(copy, 1), 0);
    DM_DatDst(1, &copy);
}

} // namespace
