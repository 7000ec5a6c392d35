// Data zones: type tables, records, keys, fields, relations and chains.
#include <cstring>
#include <utility>
#include <vector>

#include "zone_fixture.h"

TEST(ZoneTypes, IndicesNamesAndRefusals) {
    WORD zone = DM_DatCre();
    EXPECT_EQ(DM_TypInd(zone), 2);
    EXPECT_EQ(DM_TypCre(zone, 5, DM_KIND_RECORD, "Rec", 12, 0, 0), 0);
    EXPECT_EQ(DM_TypInd(zone), 2) << "indices 2 to 4 stay free";
    struct Case { WORD index; WORD kind; const char* name; int a, b, x; int result; };
    const Case cases[] = {
        {6, DM_KIND_BYTES, "f1", 5, 0, 4, 0},
        {7, DM_KIND_BYTES, "f2", 5, 4, 4, 0},
        {8, DM_KIND_BYTES, "f3", 5, 2, 4, 1},                // overlaps the field before
        {8, DM_KIND_BYTES, "f4", 5, 10, 4, 1},               // beyond the record
        {8, DM_KIND_RECORD, "abcdefghijklmnopqrs", 4, 0, 0, 0}, // 19 characters
        {9, DM_KIND_RECORD, "abcdefghijklmnopqrst", 4, 0, 0, 1}, // 20 characters
        {9, DM_KIND_RECORD, "Rec", 4, 0, 0, 1},              // name in use
        {5, DM_KIND_RECORD, "Other", 4, 0, 0, 1},            // index in use
        {9, 99, "Odd", 4, 0, 0, 1},                          // unknown kind
    };
    for (const Case& c : cases)
        EXPECT_EQ(DM_TypCre(zone, c.index, c.kind, c.name, c.a, c.b, c.x), c.result) << c.name;
    EXPECT_EQ(DM_TypN_I(zone, "f2"), 7);
    EXPECT_EQ(DM_TypN_I(zone, "ZDM"), 1);
    EXPECT_EQ(DM_TypN_I(zone, "none"), 0);
    // Names that share their first bytes, shorter, as long as and longer than one word.
    EXPECT_EQ(DM_TypCre(zone, 10, DM_KIND_RECORD, "abcdefgh", 4, 0, 0), 0);
    EXPECT_EQ(DM_TypCre(zone, 11, DM_KIND_RECORD, "abcdefghX", 4, 0, 0), 0);
    EXPECT_EQ(DM_TypCre(zone, 12, DM_KIND_RECORD, "abcdefg", 4, 0, 0), 0);
    const std::pair<const char*, int> lookups[] = {
        {"abcdefgh", 10}, {"abcdefghX", 11}, {"abcdefg", 12}, {"abcdefghY", 0}, {"abcdef", 0}, {"a", 0},
        {"", 0}, {"abcdefghijklmnopqrs", 8}, {"abcdefghijklmnopqrst", 0}, {"f", 0}, {"f22", 0},
    };
    for (const auto& [name, index] : lookups) EXPECT_EQ(DM_TypN_I(zone, name), index) << '"' << name << '"';
    int kind = -1, next = -1;
    char name[20];
    EXPECT_EQ(DM_TypGnr(zone, 0, &kind, name, &next), 0);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(next, 5);
    EXPECT_EQ(DM_DatDst(1, &zone), 0);
    EXPECT_EQ(zone, 0);
}

TEST(ZoneTypes, SharedArrivalTableLivesUntilItsLastRelation) {
    WORD zone = DM_DatCre();
    DM_TypCre(zone, 2, DM_KIND_RECORD, "A", 4, 0, 0);
    DM_TypCre(zone, 3, DM_KIND_RECORD, "B", 4, 0, 0);
    ASSERT_EQ(DM_TypCre(zone, 4, DM_KIND_RELATION, "r1", 2, 3, DM_REL_SHARED), 0);
    ASSERT_EQ(DM_TypCre(zone, 5, DM_KIND_RELATION, "r2", 2, 3, DM_REL_SHARED), 0);
    DWORD a = 0, b = 0, flags = 0;
    DM_RECCre(zone, 2, &a);
    DM_RECCre(zone, 3, &b);
    ASSERT_EQ(DM_RELCre(zone, 4, a, b), 0);
    EXPECT_EQ(DM_RELCre(zone, 5, a, b), 1) << "one arrival entry serves both relations";
    ASSERT_EQ(DM_TypDel(zone, 4), 0);
    EXPECT_EQ(DM_TypRel(zone, 5, nullptr, nullptr, &flags), 0);
    EXPECT_NE(flags, 0u);
    EXPECT_EQ(DM_Verify(zone, 1), 0) << "a zone without chains is valid";
    EXPECT_EQ(DM_TypDel(zone, 5), 0);
    DM_DatDst(1, &zone);
}

TEST(ZoneInfo, HeaderDefaultsAndClientBytes) {
    WORD zone = DM_DatCre();
    unsigned char info[200] = {};
    ASSERT_EQ(DM_DatInf(zone, 0, 166, info), 0);
    EXPECT_EQ(info[0], 1);
    EXPECT_STREQ(reinterpret_cast<char*>(info + 4), "ZDM");
    EXPECT_STREQ(reinterpret_cast<char*>(info + 104), "Anonyme");
    EXPECT_EQ(info[154 + 2], '/');
    std::strcpy(reinterpret_cast<char*>(info + 24), "Folio");
    info[199] = 0x5A;
    ASSERT_EQ(DM_DatInf(zone, 1, 200, info), 0);
    unsigned char back[200] = {};
    ASSERT_EQ(DM_DatInf(zone, 0, 200, back), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(back + 24), "Folio");
    EXPECT_EQ(back[199], 0x5A);
    EXPECT_EQ(DM_DatInf(zone, 0, 100, back), 1);
    DM_DatDst(1, &zone);
}

TEST_F(ZoneTest, OccurrencesAreNumberedLowestFreeFirst) {
    EXPECT_EQ(create(kPoint), DWORD(kPoint | 1 << 16));
    DWORD second = create(kPoint);
    create(kPoint);
    ASSERT_EQ(DM_RECDel(zone, second, FALSE), 0);
    std::vector<int> seen;
    for (DWORD id = 0; DM_RECNxt(zone, kPoint, id, &id) == 0 && id;) seen.push_back(int(id >> 16));
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(create(kPoint), second);
    EXPECT_EQ(DM_RECNbr(zone, kPoint), 3);
    DWORD forced = 0, max = 0;
    int created = 0;
    ASSERT_EQ(DM_RECCrf(zone, kLine, 40, &forced, &created), 0);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(DM_RECMax(zone, kLine, &max), 0);
    EXPECT_EQ(max, 40u);
    EXPECT_EQ(DM_Verify(zone, 1), 0) << "every table followed the occurrence segment";
}

TEST_F(ZoneTest, FieldsReadWriteAndSearch) {
    DWORD p = create(kPoint), q = create(kPoint);
    int x = 7;
    DM_FLDSet(zone, p, kX, &x);
    DM_FLDSet(zone, q, kX, &x);
    DM_FLDSet(zone, p, kName, "a name that is far too long");
    char name[16] = "";
    ASSERT_EQ(DM_FLDGet(zone, p, kName, name), 0);
    EXPECT_STREQ(name, "a name ") << "7 characters and a NUL";
    int count = 0;
    DWORD ids[4] = {};
    ASSERT_EQ(DM_FLDLoc(zone, kX, &x, 4, &count, ids), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ids[1], q);
    EXPECT_EQ(DM_FLDGet(zone, create(kLine), kX, name), 1) << "field of another record type";
}

TEST_F(ZoneTest, KeysStaySortedAndFindByBinarySearch) {
    ASSERT_EQ(DM_TypKyC(zone, kPoint), 0);
    DWORD ids[4];
    BYTE status = 0;
    const DWORD keys[] = {12, 9, 5, 9};
    for (int i = 0; i < 4; ++i) ASSERT_EQ(DM_RECCrk(zone, kPoint, keys[i], FALSE, &ids[i], &status), 0);
    EXPECT_EQ(status, 2) << "the second 9";
    DWORD found = 1, key = 0;
    EXPECT_EQ(DM_KEYLoc(zone, kPoint, 9, &found), 1) << "9 is not unique";
    EXPECT_EQ(DM_KEYLoc(zone, kPoint, 7, &found), 0);
    EXPECT_EQ(found, 0u);
    EXPECT_EQ(DM_KEYLoc(zone, kPoint, 5, &found), 0);
    EXPECT_EQ(found, ids[2]);
    ASSERT_EQ(DM_KEYFst(zone, kPoint, 7, &key, &found), 0);
    EXPECT_EQ(key, 9u);
    ASSERT_EQ(DM_RECKyW(zone, ids[0], 1), 0);
    std::vector<DWORD> order;
    DWORD id = ids[0];
    for (DWORD k = 0; id; DM_KEYNxt(zone, &id, &k)) {
        DM_RECKyR(zone, id, &k);
        order.push_back(k);
    }
    EXPECT_EQ(order, (std::vector<DWORD>{1, 5, 9, 9}));
    DWORD lo = 0, hi = 0;
    DM_KEYInt(zone, kPoint, &lo, &hi);
    EXPECT_EQ(lo, 1u);
    EXPECT_EQ(hi, 9u);
    ASSERT_EQ(DM_RECDel(zone, ids[2], FALSE), 0);
    DM_KEYInt(zone, kPoint, &lo, &hi);
    EXPECT_EQ(lo, 1u);
    EXPECT_EQ(DM_KEYLoc(zone, kPoint, 5, &found), 0);
    EXPECT_EQ(found, 0u);
}

TEST_F(ZoneTest, RelationListsHeadEndAndInverse) {
    DWORD s = create(kLine), p = create(kPoint), q = create(kPoint), r = create(kPoint);
    ASSERT_EQ(DM_RELCre(zone, kEnds, s, p) | DM_RELCre(zone, kEnds, s, q) | DM_RELAdd(zone, kEnds, s, r), 0);
    DWORD list[4] = {};
    int count = 0;
    DM_RELAll(zone, s, kEnds, 4, &count, list);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<DWORD>(list, list + 3), (std::vector<DWORD>{q, p, r}));
    DWORD last = 0, src = 0, next = 0;
    DM_RELLst(zone, s, kEnds, &last);
    EXPECT_EQ(last, r);
    DM_RELInv(zone, p, kEnds, &src);
    EXPECT_EQ(src, s);
    EXPECT_EQ(DM_RELCre(zone, kEnds, create(kLine), p), 1) << "p already has a source";
    EXPECT_EQ(DM_RELDel(zone, s, kEnds, r), 0);
    DM_RELLst(zone, s, kEnds, &last);
    EXPECT_EQ(last, p) << "the predecessor becomes last";
    EXPECT_EQ(DM_RELNxt(zone, kEnds, r, &next), 1) << "r is in no list";
    EXPECT_EQ(DM_RECDel(zone, q, FALSE), 1) << "q is the destination of an instance";
    EXPECT_EQ(DM_RECExi(zone, q), 1);
    EXPECT_EQ(DM_RECDel(zone, q, TRUE), 0);
    DM_RELAll(zone, s, kEnds, 4, &count, list);
    EXPECT_EQ(count, 1);
}

TEST_F(ZoneTest, ChainsAndUnion) {
    DWORD s1 = create(kLine), s2 = create(kLine), p = create(kPoint), l = create(kLine), x = create(kPoint);
    ASSERT_EQ(DM_RELAdd(zone, kParts, s1, p) | DM_RELAdd(zone, kParts, s1, l), 0);
    DWORD list[4] = {}, src = 0;
    int count = 0;
    DM_RELAll(zone, s1, kParts, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{p, l}));
    DM_RELInv(zone, l, kParts, &src);
    EXPECT_EQ(src, s1);
    ASSERT_EQ(DM_RELAdd(zone, kParts, s2, x), 0);
    ASSERT_EQ(DM_RELUni(zone, kParts, s2, s1), 0);
    DM_RELAll(zone, s2, kParts, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{p, l, x}));
    DM_RELInv(zone, p, kParts, &src);
    EXPECT_EQ(src, s2);
    DM_RELAll(zone, s1, kParts, 4, &count, list);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(DM_Verify(zone, 1), 0);
}

// A type list that loops would make every later walk of it endless: the deep check calls
// it an error, whichever of the four lists it is.
TEST_F(ZoneTest, VerifyCallsALoopingTypeListAnError) {
    auto word = [&](int type, int offset) { return static_cast<unsigned char*>(SG_GetBlkAdr(zone, type)) + offset; };
    auto get = [](unsigned char* p) { return WORD(p[0] | p[1] << 8); };
    auto put = [](unsigned char* p, WORD v) { p[0] = BYTE(v); p[1] = BYTE(v >> 8); };
    const int nextOfKind = 46;
    struct List { const char* name; int head; };
    const List lists[] = {{"relations", 28}, {"records", 30}, {"fields", 32}, {"chains", 34}};
    ASSERT_EQ(DM_Verify(zone, 1), 0);
    for (const List& list : lists) {
        const WORD head = get(word(1, list.head));
        ASSERT_NE(head, 0) << list.name;
        WORD last = head;
        for (int steps = 0; get(word(last, nextOfKind)) != 0 && steps < 20; ++steps) last = get(word(last, nextOfKind));
        put(word(last, nextOfKind), head);
        EXPECT_EQ(DM_Verify(zone, 1), -2) << list.name;
        put(word(last, nextOfKind), 0);
        EXPECT_EQ(DM_Verify(zone, 1), 0) << list.name;
    }
}
