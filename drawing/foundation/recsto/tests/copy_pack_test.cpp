// Whole zones: copying (all, or the structure alone) and packing occurrence numbers.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "zone_fixture.h"

namespace {

enum : WORD { kShared = 8 };

size_t u32At(const std::vector<unsigned char>& b, size_t at) {
    return at + 4 <= b.size() ? size_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24) : 0;
}

// The saved form of a zone, without the segment handles it holds (the structure header's
// handle word and the entries of the chain's per-type table), which differ in every zone.
std::vector<unsigned char> image(WORD zone) {
    std::string scratch = ::testing::TempDir() + "recsto-image-XXXXXX";
    char* path = scratch.data();
    close(mkstemp(path));
    HFILE file = _lcreat(path, 0);
    EXPECT_EQ(DM_Save(zone, file, FALSE), 0);
    _lclose(file);
    std::vector<unsigned char> bytes;
    if (FILE* f = std::fopen(path, "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;) bytes.push_back(uint8_t(c));
        std::fclose(f);
    }
    std::remove(path);
    const size_t handleWord = 20 + 2 + 13 + 2 + 2 + 4;
    if (bytes.size() > handleWord + 1) bytes[handleWord] = bytes[handleWord + 1] = 0;
    // Chain entry: name, SHORT source, SHORT second word, departure table (INT count, 3
    // bytes, 12-byte entries), SHORT 0xFFF, per-type table (INT count, 3 bytes, entries).
    const char name[] = "parts";
    auto at = std::search(bytes.begin(), bytes.end(), name, name + sizeof name);
    if (at == bytes.end()) return bytes;
    size_t departure = size_t(at - bytes.begin()) + sizeof name + 4;
    size_t perType = departure + 4 + 3 + 12 * u32At(bytes, departure) + 2;
    size_t entries = perType + 4 + 3;
    for (size_t k = entries; k < entries + 2 * u32At(bytes, perType) && k < bytes.size(); ++k) bytes[k] = 0;
    return bytes;
}

std::vector<DWORD> all(WORD zone, DWORD source, WORD relation) {
    DWORD list[16];
    int count = 0;
    EXPECT_EQ(DM_RELAll(zone, source, relation, 16, &count, list), 0);
    return std::vector<DWORD>(list, list + count);
}

DWORD id(WORD type, int occurrence) { return DWORD(type) | DWORD(occurrence) << 16; }

int xOf(WORD zone, DWORD point) {
    int x = 0;
    EXPECT_EQ(DM_FLDGet(zone, point, kX, &x), 0);
    return x;
}

// The fixture's zone with every kind of table filled: keys, additional data, a relation
// with its own arrival table, one sharing its destination's, and a chain.
class FilledZone : public ZoneTest {
protected:
    void SetUp() override {
        ZoneTest::SetUp();
        ASSERT_EQ(DM_TypCre(zone, kShared, DM_KIND_RELATION, "shared", kLine, kPoint, DM_REL_SHARED), 0);
        ASSERT_EQ(DM_TypKyC(zone, kPoint), 0);
        WORD addSize = 6;
        ASSERT_EQ(DM_TypADD(zone, kPoint, DM_ADD_SETSIZE, &addSize), 0);
    }
    DWORD point(int x, DWORD key) {
        DWORD p = create(kPoint);
        EXPECT_EQ(DM_FLDSet(zone, p, kX, &x), 0);
        EXPECT_EQ(DM_RECKyW(zone, p, key), 0);
        EXPECT_EQ(DM_RECAdd(zone, p, 1, 0, 4, &x), 0);
        return p;
    }
};

TEST_F(FilledZone, CopyEqualsTheSourceAndSharesNothingWithIt) {
    DWORD s = create(kLine), t = create(kLine);
    DWORD p = point(10, 30), q = point(20, 10), r = point(30, 20);
    ASSERT_EQ(DM_RELAdd(zone, kEnds, s, p) | DM_RELAdd(zone, kEnds, s, q) | DM_RELAdd(zone, kShared, t, r) |
                  DM_RELAdd(zone, kParts, s, t) | DM_RELAdd(zone, kParts, s, r),
              0);
    DM_SetMsq(zone, kPoint, 0x55);
    const std::vector<unsigned char> before = image(zone);

    WORD copy = DM_DatCre();
    DM_TypCre(copy, 2, DM_KIND_RECORD, "Old", 4, 0, 0);
    ASSERT_EQ(DM_Copy(copy, zone), 0);
    EXPECT_EQ(image(copy), before);
    EXPECT_EQ(DM_Verify(copy, 1), 0);
    DWORD mask = 0;
    DM_GetMsq(copy, kPoint, &mask);
    EXPECT_EQ(mask, 0x55u) << "descriptors are copied whole";

    // Changing every kind of table of the copy leaves the source as it was.
    ASSERT_EQ(DM_RECDel(copy, q, TRUE), 0);
    ASSERT_EQ(DM_RELDel(copy, t, kShared, r), 0);
    ASSERT_EQ(DM_RELZer(copy, s, kParts), 0);
    ASSERT_EQ(DM_RECKyW(copy, p, 1), 0);
    int x = 99;
    ASSERT_EQ(DM_RECAdd(copy, r, 1, 0, 4, &x), 0);
    EXPECT_EQ(image(zone), before);
    EXPECT_EQ(all(zone, s, kEnds), (std::vector<DWORD>{p, q}));
    ASSERT_EQ(DM_DatDst(1, &copy), 0);
    EXPECT_EQ(image(zone), before) << "destroying the copy frees only its own segments";
    EXPECT_EQ(DM_Verify(zone, 1), 0);
}

TEST_F(FilledZone, StructureCopyKeepsTypesAndHeaderWithoutOccurrences) {
    DWORD s = create(kLine);
    DM_RELAdd(zone, kEnds, s, point(1, 1));
    unsigned char info[200] = {};
    DM_DatInf(zone, 0, 166, info);
    std::strcpy(reinterpret_cast<char*>(info + 24), "Folio");
    info[180] = 7;
    ASSERT_EQ(DM_DatInf(zone, 1, 200, info), 0);

    WORD copy = DM_DatCre();
    ASSERT_EQ(DM_CopGen(copy, zone, 2), 0);
    for (WORD i = kPoint; i <= kShared; ++i) {
        int kind = 0, originalKind = 0;
        char name[20], original[20];
        DM_TypGnr(zone, i, &originalKind, original, nullptr);
        ASSERT_EQ(DM_TypGnr(copy, i, &kind, name, nullptr), 0);
        EXPECT_STREQ(name, original);
        EXPECT_EQ(kind, originalKind);
    }
    EXPECT_EQ(DM_RECNbr(copy, kPoint), 0);
    EXPECT_EQ(DM_RECNbr(copy, kLine), 0);
    DWORD flags = 0;
    int hasKey = 0;
    DM_TypRel(copy, kShared, nullptr, nullptr, &flags);
    EXPECT_NE(flags, 0u);
    DM_TypRec(copy, kPoint, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &hasKey);
    EXPECT_EQ(hasKey, 1);
    WORD addSize = 0;
    DM_TypADD(copy, kPoint, DM_ADD_GETSIZE, &addSize);
    EXPECT_EQ(addSize, 6);
    unsigned char back[200] = {};
    ASSERT_EQ(DM_DatInf(copy, 0, 200, back), 0);
    EXPECT_STREQ(reinterpret_cast<char*>(back + 24), "Folio");
    EXPECT_EQ(back[180], 7) << "the client bytes of the header are copied too";

    // The empty copy is usable: new occurrences link through every kind of table.
    DWORD t = 0, p = 0, r = 0;
    DM_RECCre(copy, kLine, &t);
    DM_RECCre(copy, kPoint, &p);
    DM_RECCre(copy, kPoint, &r);
    EXPECT_EQ(DM_RELAdd(copy, kEnds, t, p) | DM_RELAdd(copy, kShared, t, r) | DM_RELAdd(copy, kParts, t, t), 0);
    EXPECT_EQ(DM_Verify(copy, 1), 0);
    DM_DatDst(1, &copy);
}

TEST_F(FilledZone, CopyRefusals) {
    DWORD p = point(5, 5);
    WORD copy = DM_DatCre();
    EXPECT_EQ(DM_CopGen(copy, zone, 3), 1) << "unknown operation";
    EXPECT_EQ(DM_Copy(zone, zone), 1) << "a zone cannot be emptied into itself";
    EXPECT_EQ(DM_RECExi(zone, p), 1);
    EXPECT_EQ(DM_Copy(copy, 0), 1);
    DM_DatDst(1, &copy);
}

TEST_F(FilledZone, PackRenumbersInOrderAndKeepsEveryLink) {
    // Points 2, 5 and 9 survive, and lines 2 and 3; each kind of table names them.
    std::vector<DWORD> points;
    for (int i = 1; i <= 9; ++i) points.push_back(point(i * 10, DWORD(100 - i)));
    DWORD l1 = create(kLine), s = create(kLine), t = create(kLine);
    for (int i : {1, 3, 4, 6, 7, 8}) ASSERT_EQ(DM_RECDel(zone, points[size_t(i - 1)], FALSE), 0);
    ASSERT_EQ(DM_RECDel(zone, l1, FALSE), 0);
    DWORD p2 = points[1], p5 = points[4], p9 = points[8];
    ASSERT_EQ(DM_RELAdd(zone, kEnds, s, p9) | DM_RELAdd(zone, kEnds, s, p2) | DM_RELAdd(zone, kShared, t, p5) |
                  DM_RELAdd(zone, kParts, t, p9) | DM_RELAdd(zone, kParts, t, s) | DM_RELAdd(zone, kParts, t, p2),
              0);

    ASSERT_EQ(DM_Pack(zone), 0);
    const DWORD n1 = id(kPoint, 1), n2 = id(kPoint, 2), n3 = id(kPoint, 3);
    const DWORD ns = id(kLine, 1), nt = id(kLine, 2);
    DWORD max = 0;
    DM_RECMax(zone, kPoint, &max);
    EXPECT_EQ(max, 3u) << "the tables shrink to the count";
    EXPECT_EQ(DM_RECNbr(zone, kPoint), 3);
    EXPECT_EQ(std::vector<int>({xOf(zone, n1), xOf(zone, n2), xOf(zone, n3)}), (std::vector<int>{20, 50, 90}));
    int add = 0;
    DM_RECAdd(zone, n3, 0, 0, 4, &add);
    EXPECT_EQ(add, 90) << "additional data follow their occurrence";
    EXPECT_EQ(all(zone, ns, kEnds), (std::vector<DWORD>{n3, n1}));
    EXPECT_EQ(all(zone, nt, kShared), (std::vector<DWORD>{n2}));
    EXPECT_EQ(all(zone, nt, kParts), (std::vector<DWORD>{n3, ns, n1}));
    DWORD source = 0, last = 0, found = 0, key = 0;
    DM_RELInv(zone, n1, kEnds, &source);
    EXPECT_EQ(source, ns);
    DM_RELInv(zone, ns, kParts, &source);
    EXPECT_EQ(source, nt);
    DM_RELLst(zone, ns, kEnds, &last);
    EXPECT_EQ(last, n1);
    DM_RELLst(zone, nt, kParts, &last);
    EXPECT_EQ(last, n1);
    // Keys 98, 95, 91 stay sorted and name the new numbers.
    DM_KEYLoc(zone, kPoint, 95, &found);
    EXPECT_EQ(found, n2);
    found = n1;
    std::vector<DWORD> byKey;
    for (DM_KEYFst(zone, kPoint, 0, &key, &found); found; DM_KEYNxt(zone, &found, &key)) byKey.push_back(found);
    EXPECT_EQ(byKey, (std::vector<DWORD>{n3, n2, n1}));
    EXPECT_EQ(DM_Verify(zone, 1), 0);
    EXPECT_EQ(create(kPoint), id(kPoint, 4));
    EXPECT_EQ(DM_RECDel(zone, n1, FALSE), 1) << "n1 is still a destination";
}

TEST_F(ZoneTest, PackShrinksTheTypeTable) {
    ASSERT_EQ(DM_TypCre(zone, 12, DM_KIND_RECORD, "Late", 4, 0, 0), 0);
    ASSERT_EQ(DM_TypDel(zone, 12), 0);
    ASSERT_EQ(DM_Pack(zone), 0);
    EXPECT_EQ(DM_TypInd(zone), 8) << "the table ends at the last used index, 7";
    EXPECT_EQ(DM_Verify(zone, 1), 0);
}

} // namespace
