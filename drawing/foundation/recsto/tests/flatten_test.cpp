// Flattened zones: the exact bytes of an empty zone, a full round trip, and refusal of
// damaged streams without changing the target zone.
#include <cstring>
#include <vector>

#include "zone_fixture.h"

namespace {

int unflatten(WORD zone, HGLOBAL block) {
    WORD dev = DM_DevCreMem(DM_DEV_READ, block);
    int r = DM_Unflat(zone, dev);
    DM_DevRemove(FALSE, &dev);
    return r;
}

std::vector<unsigned char> bytes(HGLOBAL block) {
    auto* p = static_cast<unsigned char*>(GlobalLock(block));
    std::vector<unsigned char> v(p, p + GlobalSize(block));
    GlobalUnlock(block);
    return v;
}

} // namespace

TEST(FlattenedZone, EmptyZoneLayout) {
    WORD zone = DM_DatCre();
    std::vector<unsigned char> b = bytes(flatten(zone));
    size_t at = 20;
    EXPECT_EQ(b[at], 13);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[at + 2])), "$$$RECSTO$$$");
    at += 2 + 13;
    EXPECT_EQ(b[at], 100);
    at += 2;
    EXPECT_EQ(b[at], 4);
    at += 2 + 4 + 2; // "ZDM", then the header's handle word
    EXPECT_EQ(b[at], 166) << "the header segment's block count";
    EXPECT_EQ(b[at + 4], 1) << "one-byte blocks";
    at += 4 + 3 + 166;
    EXPECT_EQ(b[at], 0);
    EXPECT_EQ(b[at + 1], 0);
    DM_DatDst(1, &zone);
}

TEST_F(ZoneTest, RoundTripKeepsSchemaDataKeysAndLists) {
    DM_TypKyC(zone, kPoint);
    DM_TypPRT(zone, kX, DM_PRT_INT);
    DM_SetMsq(zone, kPoint, 0x1234);
    DWORD s = create(kLine), p = create(kPoint), q = create(kPoint);
    DM_RECKyW(zone, q, 3);
    DM_RECKyW(zone, p, 8);
    int x = 42;
    DM_FLDSet(zone, p, kX, &x);
    DM_RELCre(zone, kEnds, s, p);
    DM_RELAdd(zone, kEnds, s, q);
    DM_RELAdd(zone, kParts, s, create(kLine));
    HGLOBAL block = flatten(zone);

    WORD copy = DM_DatCre();
    ASSERT_EQ(unflatten(copy, block), 0);
    int kind = 0, next = 0;
    char name[20];
    for (WORD i : {kPoint, kLine, kX, kName, kEnds, kParts}) {
        char original[20];
        int originalKind = 0;
        DM_TypGnr(zone, i, &originalKind, original, nullptr);
        ASSERT_EQ(DM_TypGnr(copy, i, &kind, name, &next), 0);
        EXPECT_STREQ(name, original);
        EXPECT_EQ(kind, originalKind);
    }
    DWORD mask = 1, found = 0, list[4];
    DM_GetMsq(copy, kPoint, &mask);
    EXPECT_EQ(mask, 0u) << "masks are not part of the stream";
    int got = 0, count = 0;
    DM_FLDGet(copy, p, kX, &got);
    EXPECT_EQ(got, 42);
    DM_KEYLoc(copy, kPoint, 3, &found);
    EXPECT_EQ(found, q);
    DM_RELAll(copy, s, kEnds, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{p, q}));
    EXPECT_EQ(DM_Verify(copy, 1), 0);
    DM_DatDst(1, &copy);
}

TEST_F(ZoneTest, DamagedStreamLeavesTheTargetAsItWas) {
    create(kPoint);
    std::vector<unsigned char> good = bytes(flatten(zone));
    struct Case { const char* what; size_t at; int value; size_t cut; };
    const Case cases[] = {
        {"marker", 24, 'X', 0},
        {"truncated", 0, -1, 200},
        {"huge block count", 220, 0x7F, 0},
        {"count beside the occurrences", 229, 1, 0}, // Line's count, it has none
    };
    ASSERT_EQ(std::string(reinterpret_cast<char*>(&good[224])), "Line");
    for (const Case& c : cases) {
        std::vector<unsigned char> b = good;
        if (c.value >= 0 && c.at < b.size()) b[c.at] = uint8_t(c.value);
        if (c.cut) b.resize(c.cut);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, b.size());
        std::memcpy(GlobalLock(block), b.data(), b.size());
        GlobalUnlock(block);
        WORD target = DM_DatCre();
        EXPECT_EQ(unflatten(target, block), 1) << c.what;
        int next = -1;
        DM_TypGnr(target, 0, nullptr, nullptr, &next);
        EXPECT_EQ(next, 0) << c.what << ": no half-built type stays";
        EXPECT_EQ(DM_DatDst(1, &target), 0);
        GlobalFree(block);
    }
}

namespace {

// Bytes of a stream written by the older 16-bit library: no device signature, INT values
// in 2 bytes, and the tables in their 16-bit entry forms.
struct OldStream {
    std::vector<unsigned char> b;
    OldStream& u16(int v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); return *this; }
    OldStream& u32(int v) { return u16(v & 0xFFFF).u16((v >> 16) & 0xFFFF); }
    OldStream& str(const char* s) {
        u16(int(std::strlen(s)) + 1);
        b.insert(b.end(), s, s + std::strlen(s) + 1);
        return *this;
    }
    // A segment in its bare stream form; entries are given as 16-bit words.
    OldStream& segment(int count, int blockSize, std::vector<int> words, bool subBlocks = false) {
        u16(count);
        b.push_back(uint8_t(blockSize)), b.push_back(subBlocks), b.push_back(uint8_t(blockSize >> 8));
        for (int w : words) u16(w);
        if (subBlocks) {
            u16(0);
            b.insert(b.end(), size_t(count), 1);
        }
        return *this;
    }
    OldStream& typeHead(int index, int kind, const char* name) { return u16(index).u16(kind).str(name); }
};

} // namespace

TEST(FlattenedZone, SixteenBitStreamsAreWidenedOnRestore) {
    // Points 1 and 2 (keys 7 and 3), line 1; ends: line 1 -> (P2, P1); parts: line 1 -> (P1).
    OldStream s;
    s.str("$$$RECSTO$$$").u16(100).str("ZDM").u16(0);
    s.typeHead(2, DM_KIND_RECORD, "P").u16(2).segment(2, 4, {0, 0, 0, 0}, true).u16(2);
    s.segment(2, 8, {3, 0, 2, 2, 7, 0, 1, 1}); // key, occurrence, position of the occurrence
    s.typeHead(3, DM_KIND_RECORD, "L").u16(1).segment(1, 2, {0}, true).u16(0);
    s.typeHead(4, DM_KIND_RELATION, "ends").u16(3).u16(2).segment(1, 4, {2, 1}); // first, last
    s.u16(0xFFF).segment(2, 6, {3, 0, 1, 3, 1, 1});                                // type, next, source
    s.typeHead(5, DM_KIND_CHAIN, "parts").u16(3).u16(0).segment(1, 8, {2, 1, 2, 1});
    s.u16(0xFFF).segment(5, 2, {0, 0x123, 0, 0, 0}).segment(2, 6, {0, 0, 1, 0, 0, 0});
    s.u16(0);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, s.b.size());
    std::memcpy(GlobalLock(block), s.b.data(), s.b.size());
    GlobalUnlock(block);

    WORD zone = DM_DatCre();
    ASSERT_EQ(unflatten(zone, block), 0);
    GlobalFree(block);
    const DWORD p1 = 2 | 1 << 16, p2 = 2 | 2 << 16, l1 = 3 | 1 << 16;
    DWORD list[4] = {}, found = 0, key = 0, source = 0;
    int count = 0;
    DM_RELAll(zone, l1, 4, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{p2, p1}));
    DM_RELInv(zone, p1, 4, &source);
    EXPECT_EQ(source, l1);
    DM_RELAll(zone, l1, 5, 4, &count, list);
    EXPECT_EQ(std::vector<DWORD>(list, list + count), (std::vector<DWORD>{p1}));
    DM_RELInv(zone, p1, 5, &source);
    EXPECT_EQ(source, l1);
    DM_KEYLoc(zone, 2, 7, &found);
    EXPECT_EQ(found, p1);
    ASSERT_EQ(DM_KEYNxt(zone, &(found = p2), &key), 0);
    EXPECT_EQ(found, p1) << "p2 (key 3) comes before p1 (key 7)";
    EXPECT_EQ(key, 7u);
    EXPECT_EQ(DM_Verify(zone, 1), 0);
    DM_DatDst(1, &zone);
}

// Restored and flattened again, a zone writes the very bytes it was restored from, however
// the restoring process numbers its segments: the type lists keep the stream's order and
// the stream names no run-time segment handle.
TEST_F(ZoneTest, ARestoredZoneFlattensToTheSameBytes) {
    DWORD s = create(kLine), p = create(kPoint), q = create(kPoint);
    DM_RELCre(zone, kEnds, s, p);
    DM_RELAdd(zone, kEnds, s, q);
    DM_RELAdd(zone, kParts, s, create(kLine));
    DM_RELAdd(zone, kParts, s, p);
    const auto first = bytes(flatten(zone));
    std::vector<WORD> others;   // zones made in between, so that the copies' segments get other handles
    std::vector<unsigned char> again = first;
    for (int round = 0; round < 3; ++round) {
        others.push_back(DM_DatCre());
        WORD copy = DM_DatCre();
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, again.size());
        std::memcpy(GlobalLock(block), again.data(), again.size());
        GlobalUnlock(block);
        ASSERT_EQ(unflatten(copy, block), 0) << round;
        again = bytes(flatten(copy));
        EXPECT_TRUE(again == first) << "restored " << round + 1 << " times";
        EXPECT_EQ(DM_Verify(copy, 1), 0);
        DM_DatDst(1, &copy);
    }
    for (WORD& other : others) DM_DatDst(1, &other);
}
