// Wires drawn point by point: junctions and segments made, ends read back from the stored
// geometry, cables and bus bars, splitting, joining two junctions, merging aligned
// segments, compatibility of connection types and the clean-up of a junction.
#include "sheetset_fixture.h"

using namespace sheetset;

TEST_F(FolioTest, TwoClicksMakeJunctionsAndASegmentInTheStandard) {
    const POINT a{10, 5}, b{0, 5};
    POINT bad{};
    EXPECT_EQ(FL_EdtCrePt1Seg(folio, 0, &a), 0u);
    EXPECT_EQ(FL_EdtCrePt1Seg(folio, 256, &a), 0u);
    const DWORD first = FL_EdtCrePt1Seg(folio, 1, &a);
    ASSERT_NE(first, 0u);
    EXPECT_NE(FL_EdtGetPt2Seg(folio, &bad), 0);
    const DWORD s = FL_EdtCrePt2Seg(folio, &b);
    ASSERT_NE(s, 0u);
    POINT second{};
    ASSERT_EQ(FL_EdtGetPt2Seg(folio, &second), 0);
    EXPECT_EQ(second.x, 0);
    // Stored from the lower end: rectangle (0, 5 + o, 10, 5 - o), point (5, 5).
    const RECT r = entityRect(rec(s));
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 13);
    EXPECT_EQ(r.right, 10);
    EXPECT_EQ(r.bottom, -3);
    EXPECT_EQ(entityPoint(rec(s)).x, 5);
    EXPECT_EQ(rec(s)[seg::kR90], 0);
    // The ends keep their links: the first junction moved to the lower end.
    EXPECT_EQ(endOf(s, 0), first);
    EXPECT_EQ(entityPoint(rec(first)).x, 0);
    std::vector<DWORD> members;
    ASSERT_TRUE(related(folio, kStandardId, kRelLstObj, members));
    EXPECT_EQ(members.size(), 3u);
    // A new first point drops the STANDARD being drawn.
    const POINT c{50, 50};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 2, &c), 0u);
    EXPECT_FALSE(DM_RECExi(folio, s));
}

TEST_F(FolioTest, ObliqueWiresAreRefusedAndCablesKeepTheirQuadrant) {
    const POINT o{0, 0}, oblique{3, 4};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &o), 0u);
    EXPECT_EQ(FL_EdtCrePt2Seg(folio, &oblique), 0u);
    const POINT lowLeft{-10, -10};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &o), 0u);
    EXPECT_EQ(FL_EdtCrePt2Cab(folio, &lowLeft, 0x7F), 0u);
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &o), 0u);
    const DWORD cable = FL_EdtCrePt2Cab(folio, &lowLeft, 2);
    ASSERT_NE(cable, 0u);
    EXPECT_EQ(rec(cable)[seg::kR90], 0x32);
    EXPECT_EQ(rec(cable)[seg::kCentring], 50);
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(folio, cable, &a, &b), 0);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, -10);
    EXPECT_EQ(b.y, -10);
    // Editing a cable alone in the STANDARD: 0x7F turns its shape, 4 wraps to 1.
    insert();
    ASSERT_EQ(putInStandard(folio, cable), 0);
    ASSERT_EQ(FL_EdtCrePt2Cab(folio, &lowLeft, 4), cable);
    ASSERT_EQ(FL_EdtCrePt2Cab(folio, &lowLeft, 0x7F), cable);
    EXPECT_EQ(rec(cable)[seg::kR90] & 7, 1);
}

TEST_F(FolioTest, CableEndsFollowTheirDirectionAndInset) {
    DWORD s = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kSeg, 0, &s), 0);
    BYTE width = 3;
    ASSERT_EQ(FL_FolConnType2(folio, 1, 22, 109, &width), 0);
    BYTE* r = rec(s);
    r[seg::kType] = 1;
    storeRect(r, RECT{0, 40, 100, 0});
    struct Case {
        BYTE direction;
        POINT a, b;
    } cases[] = {{0x10, {3, 3}, {97, 37}}, {0x20, {97, 3}, {3, 37}}, {0x30, {97, 37}, {3, 3}}, {0x40, {3, 37}, {97, 3}}};
    for (const Case& c : cases) {
        rec(s)[seg::kR90] = BYTE(c.direction | 1);
        POINT a{}, b{};
        ASSERT_EQ(iFL_SegGetExt(folio, s, &a, &b, nullptr), 0);
        EXPECT_TRUE(samePoint(a, c.a) && samePoint(b, c.b)) << int(c.direction);
    }
    rec(s)[seg::kR90] = 0x51;
    EXPECT_NE(iFL_SegGetExt(folio, s, nullptr, nullptr, nullptr), 0);
    rec(s)[seg::kR90] = 2;
    EXPECT_NE(iFL_SegGetExt(folio, s, nullptr, nullptr, nullptr), 0);
}

TEST_F(FolioTest, BusBarStoresItsBitAndSplitOnlyChainsTheJunction) {
    const POINT a{0, 0}, b{200, 0};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 2, &a), 0u);
    const DWORD bar = FL_EdtCrePt2Jdb(folio, &b);
    ASSERT_NE(bar, 0u);
    insert();
    EXPECT_EQ(rec(bar)[seg::kR90], 0x80);
    DWORD j = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &j), 0);
    storePoint(rec(j) + ent::kPoint, POINT{80, 0});
    DWORD piece = 1;
    ASSERT_EQ(iFL_SegSplit(folio, bar, POINT{80, 0}, j, &piece), 0);
    EXPECT_EQ(piece, 0u);
    EXPECT_EQ(inverse(folio, j, kChainSegXxx), bar);
}

TEST_F(FolioTest, SplittingAWireAtAJunctionMakesTwoPieces) {
    const DWORD s = wire({0, 100}, {300, 100});
    const DWORD far = endOf(s, 1);
    DWORD j = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &j), 0);
    storePoint(rec(j) + ent::kPoint, POINT{120, 100});
    DWORD piece = 0;
    ASSERT_EQ(iFL_SegSplit(folio, s, POINT{0, 100}, j, &piece), 0);
    EXPECT_EQ(piece, 0u); // at an end: nothing
    cuttingObjects().clear();
    ASSERT_EQ(iFL_SegSplit(folio, s, POINT{120, 100}, j, &piece), 0);
    ASSERT_NE(piece, 0u);
    POINT a{}, b{};
    ASSERT_EQ(iFL_SegGetExt(folio, s, &a, &b, nullptr), 0);
    EXPECT_EQ(b.x, 120);
    ASSERT_EQ(iFL_SegGetExt(folio, piece, &a, &b, nullptr), 0);
    EXPECT_EQ(a.x, 120);
    EXPECT_EQ(b.x, 300);
    EXPECT_EQ(endOf(piece, 1), far);
    EXPECT_EQ(endOf(s, 1), j);
    ASSERT_EQ(cuttingObjects().size(), 1u);
    cuttingObjects().clear();
    // Merging the two again leaves one wire over the whole length.
    EXPECT_EQ(iFL_SegMergeAll(folio, false, nullptr), 1);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSeg), 1);
    const DWORD merged = FL_FolRecNxt(folio, kSeg, 0);
    ASSERT_EQ(iFL_SegGetExt(folio, merged, &a, &b, nullptr), 0);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 300);
}

TEST_F(FolioTest, JoiningCoincidentJunctionsMovesEveryWireBeyondFour) {
    // Six wires end on one junction; another junction lies on the same point.
    DWORD hub = 0;
    std::vector<DWORD> wires;
    for (int i = 0; i < 6; ++i) {
        const POINT far{1000 + 100 * i, 500};
        const DWORD s = wire(far, {1000 + 100 * i, 1000});
        wires.push_back(s);
        if (!hub) hub = endOf(s, 1);
        else {
            const DWORD end = endOf(s, 1);
            ASSERT_EQ(DM_RELDel(folio, iFL_FolGetObj(folio, end), kRelObdSeg, s), 0);
            ASSERT_EQ(DM_RELAdd(folio, kRelObdSeg, iFL_FolGetObj(folio, hub), s), 0);
        }
    }
    DWORD other = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &other), 0);
    storePoint(rec(other) + ent::kPoint, entityPoint(rec(hub)));
    const DWORD hubObject = iFL_FolGetObj(folio, hub), otherObject = iFL_FolGetObj(folio, other);
    for (DWORD s : wires) {
        ASSERT_EQ(DM_RELDel(folio, hubObject, kRelObdSeg, s), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelObdSeg, otherObject, s), 0);
    }
    ASSERT_EQ(iFL_SegConnByBou(folio, hub, other, nullptr, nullptr), 0);
    EXPECT_FALSE(DM_RECExi(folio, other));
    for (DWORD s : wires) EXPECT_EQ(endOf(s, 1), hub);
}

TEST_F(FolioTest, JoiningAlignedJunctionsMakesAWireOfACompatibleType) {
    DWORD j1 = 0, j2 = 0, j3 = 0;
    for (DWORD* j : {&j1, &j2, &j3}) ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, j), 0);
    storePoint(rec(j1) + ent::kPoint, POINT{400, 10});
    storePoint(rec(j2) + ent::kPoint, POINT{100, 10});
    storePoint(rec(j3) + ent::kPoint, POINT{150, 60});
    rec(j1)[bou::kType] = 1, rec(j2)[bou::kType] = 3, rec(j3)[bou::kType] = 1;
    EXPECT_NE(iFL_SegConnByBou(folio, j1, j3, nullptr, nullptr), 0);
    EXPECT_NE(iFL_SegConnByBou(folio, j1, j2, nullptr, nullptr), 0); // types 1 and 3
    DWORD compatible = 1;
    ASSERT_EQ(FL_FolConnType(folio, 3, 22, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             &compatible),
              0);
    DWORD s = 0;
    ASSERT_EQ(iFL_SegConnByBou(folio, j1, j2, nullptr, &s), 0);
    ASSERT_NE(s, 0u);
    EXPECT_EQ(endOf(s, 0), j2); // the lower one first
    EXPECT_EQ(rec(s)[seg::kType], 1);
    EXPECT_EQ(iFL_SegTypCompat(folio, 4, 4), 1);
    EXPECT_EQ(iFL_SegTypCompat(folio, 0, 3), 0);
}

TEST_F(FolioTest, MergeKeepsWiresOfOtherTypesAndDropsTheShorterSuperposedOne) {
    const DWORD a = wire({0, 0}, {100, 0}, 1);
    const DWORD b = wire({100, 0}, {200, 0}, 3);
    // Join b's first junction onto a's second.
    ASSERT_EQ(iFL_SegConnByBou(folio, endOf(a, 1), endOf(b, 0), nullptr, nullptr), 0);
    EXPECT_EQ(iFL_SegMergeAll(folio, false, nullptr), 0);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSeg), 2);
    // Two vertical wires both ending from below on one junction: the shorter one goes.
    const DWORD longer = wire({500, 0}, {500, 300});
    const DWORD shorter = wire({500, 200}, {500, 300});
    ASSERT_EQ(iFL_SegConnByBou(folio, endOf(longer, 1), endOf(shorter, 1), nullptr, nullptr), 0);
    const std::string lines = tracesOf([&] { EXPECT_EQ(iFL_SegMergeAll(folio, false, nullptr), 0); });
    EXPECT_NE(lines.find("Suppression du SEGCONS superpos"), std::string::npos);
    EXPECT_FALSE(DM_RECExi(folio, shorter));
    EXPECT_TRUE(DM_RECExi(folio, longer));
    // Two horizontal ones in that situation: the merge fails.
    const DWORD h1 = wire({0, 900}, {300, 900});
    const DWORD h2 = wire({100, 900}, {300, 900});
    ASSERT_EQ(iFL_SegConnByBou(folio, endOf(h1, 1), endOf(h2, 1), nullptr, nullptr), 0);
    EXPECT_EQ(iFL_SegMergeAll(folio, false, nullptr), -1);
}

TEST_F(FolioTest, BareJunctionIsCleanedAwayEvenOnABusBar) {
    DWORD j = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &j), 0);
    storePoint(rec(j) + ent::kPoint, POINT{40, 40});
    const DWORD bar = wire({0, 40}, {100, 40});
    rec(bar)[seg::kR90] |= 0x80;
    ASSERT_EQ(DM_RELAdd(folio, kChainSegXxx, bar, j), 0);
    RECT redraw{};
    ASSERT_EQ(iFL_SegBouPurge(folio, &j, &redraw), 0);
    EXPECT_EQ(j, 0u);
    // A junction with a wire takes the widest radius of the types meeting there.
    DWORD end = endOf(bar, 0);
    ASSERT_EQ(iFL_SegBouPurge(folio, &end, nullptr), 0);
    EXPECT_EQ(entityRect(rec(end)).right, 10);
}
