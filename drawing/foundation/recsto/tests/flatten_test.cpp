// Flattened zones: the exact bytes of an empty zone, a full round trip, and refusal of
// damaged streams without changing the target zone.
#include <cstring>
#include <vector>

#include "zone_fixture.h"

namespace {

HGLOBAL flatten(WORD zone) {
    WORD dev = DM_DevCreMem(DM_DEV_WRITE, nullptr);
    EXPECT_EQ(DM_Flat(zone, dev), 0);
    HGLOBAL block = DM_DevHandle(dev);
    DM_DevRemove(FALSE, &dev);
    return block;
}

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
    };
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
