// Inserting the STANDARD's wiring: a junction dropped on a folio junction merges with it
// (however many points it carries), one dropped on a folio wire cuts it, a new wire drawn
// across a folio junction is cut there, and the bounds that refuse or fail an insertion.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class InsertionTest : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        cuttingObjects().clear();
    }
    // A wire drawn from a to b and left in the STANDARD; its segment.
    DWORD drawn(POINT a, POINT b) {
        EXPECT_NE(FL_EdtCrePt1Seg(folio, 1, &a), 0u);
        const DWORD segment = FL_EdtCrePt2Seg(folio, &b);
        EXPECT_NE(segment, 0u);
        return segment;
    }
    size_t segmentsOn(DWORD junction) {
        std::vector<DWORD> starting, ending;
        const DWORD object = iFL_FolGetObj(folio, junction);
        EXPECT_TRUE(related(folio, object, kRelObgSeg, starting));
        EXPECT_TRUE(related(folio, object, kRelObdSeg, ending));
        return starting.size() + ending.size();
    }
};

} // namespace

TEST_F(InsertionTest, JunctionDroppedOnAFolioJunctionMergesWithIt) {
    const DWORD folioWire = wire({0, 0}, {100, 0});
    const DWORD target = endOf(folioWire, 1);
    const DWORD newWire = drawn({100, 0}, {100, 100});
    const DWORD dropped = endOf(newWire, 0);
    cuttingObjects() = {target};
    bool valid = false;
    ASSERT_EQ(iFL_EdtBouInsert(folio, dropped, &valid), 0);
    EXPECT_TRUE(valid);
    EXPECT_FALSE(DM_RECExi(folio, dropped));
    EXPECT_EQ(endOf(newWire, 0), target);
    EXPECT_EQ(segmentsOn(target), 2u);
}

TEST_F(InsertionTest, JunctionCarryingManyPointsBringsThemAll) {
    const DWORD folioWire = wire({0, 0}, {100, 0});
    const DWORD target = endOf(folioWire, 1);
    const DWORD newWire = drawn({100, 0}, {100, 100});
    const DWORD dropped = endOf(newWire, 0);
    std::vector<DWORD> points;
    for (int i = 0; i < 7; ++i) {
        DWORD p = 0;
        ASSERT_EQ(iFL_FolRecCre(folio, kPtc, 0, &p), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelBouPtc, dropped, p), 0);
        points.push_back(p);
    }
    cuttingObjects() = {target};
    bool valid = false;
    ASSERT_EQ(iFL_EdtBouInsert(folio, dropped, &valid), 0);
    std::vector<DWORD> moved;
    ASSERT_TRUE(related(folio, target, kRelBouPtc, moved));
    EXPECT_EQ(moved, points);
}

TEST_F(InsertionTest, JunctionDroppedOnAFolioWireCutsIt) {
    const DWORD folioWire = wire({0, 0}, {200, 0});
    const DWORD newWire = drawn({100, 0}, {100, 100});
    const DWORD dropped = endOf(newWire, 0);
    cuttingObjects() = {folioWire};
    bool valid = false;
    ASSERT_EQ(iFL_EdtBouInsert(folio, dropped, &valid), 0);
    EXPECT_TRUE(valid);
    EXPECT_EQ(segmentsOn(dropped), 3u);
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(folio, folioWire, &a, &b), 0);
    EXPECT_EQ(b.x, 100);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSeg), 3);
}

TEST_F(InsertionTest, NewWireAcrossAFolioJunctionIsCutThere) {
    const DWORD folioWire = wire({0, 0}, {100, 0});
    const DWORD crossed = endOf(folioWire, 1);
    const DWORD newWire = drawn({100, -100}, {100, 100});
    cuttingObjects() = {folioWire, crossed};
    bool valid = false;
    ASSERT_EQ(iFL_EdtSegInsert(folio, 16, newWire, &valid), 0);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSeg), 3);
    EXPECT_EQ(segmentsOn(crossed), 3u);
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(folio, newWire, &a, &b), 0);
    EXPECT_EQ(b.y, 0);
}

TEST_F(InsertionTest, ZeroLengthSegmentFailsAndAnchoredCableGoesUnlessMoved) {
    const DWORD s = drawn({10, 10}, {60, 10});
    ASSERT_EQ(iFL_SegDefine(folio, s, POINT{10, 10}, POINT{10, 10}), 0);
    bool valid = false;
    const std::string traces = tracesOf([&] { EXPECT_EQ(iFL_EdtSegInsert(folio, 16, s, &valid), 1); });
    EXPECT_NE(traces.find("taille nulle"), std::string::npos);
    for (int code : {17, 16}) {
        SCOPED_TRACE(code);
        const DWORD cable = drawn({0, 500}, {300, 500});
        rec(cable)[seg::kR90] |= 0x10;
        rec(cable)[ent::kFlags2] |= ent::kAnchored;
        ASSERT_EQ(iFL_EdtSegInsert(folio, code, cable, &valid), 0);
        EXPECT_EQ(DM_RECExi(folio, cable) != 0, code == 17);
    }
}

TEST_F(InsertionTest, BoundsRefuseOrFailTheInsertion) {
    // More than four segments starting on a junction: refused, not failed.
    const DWORD first = drawn({0, 0}, {100, 0});
    const DWORD hub = endOf(first, 0);
    for (int i = 0; i < 4; ++i) {
        DWORD s = 0;
        ASSERT_EQ(iFL_FolRecCre(folio, kSeg, 0, &s), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelObgSeg, iFL_FolGetObj(folio, hub), s), 0);
    }
    bool valid = true;
    ASSERT_EQ(iFL_EdtBouInsert(folio, hub, &valid), 0);
    EXPECT_FALSE(valid);
    // Two folio junctions on the point of the dropped one.
    const DWORD a = endOf(wire({0, 300}, {100, 300}), 1);
    DWORD b = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &b), 0);
    storePoint(rec(b) + ent::kPoint, POINT{100, 300});
    const DWORD dropped = endOf(drawn({100, 300}, {200, 300}), 0);
    cuttingObjects() = {a, b};
    const std::string traces = tracesOf([&] { EXPECT_EQ(iFL_EdtBouInsert(folio, dropped, &valid), 1); });
    EXPECT_NE(traces.find("Plusieurs OBJETS sur le meme point"), std::string::npos);
}

TEST_F(InsertionTest, SymbolsOnAJunctionAreCountedBeyondTheRoom) {
    DWORD junction = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &junction), 0);
    std::vector<DWORD> symbols;
    for (int i = 0; i < 5; ++i) {
        DWORD s = 0, p = 0;
        ASSERT_EQ(iFL_FolRecCre(folio, kSym, 0, &s), 0);
        ASSERT_EQ(iFL_FolRecCre(folio, kPtc, 0, &p), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelSymPtc, s, p), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelBouPtc, junction, p), 0);
        symbols.push_back(s);
    }
    DWORD out[4] = {};
    WORD count = 0;
    EXPECT_EQ(iFL_EdtSymOnBou(folio, junction, symbols[0], 4, &count, out), 0);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(out[0], symbols[1]);
    EXPECT_EQ(iFL_EdtSymOnBou(folio, junction, 0, 4, &count, out), 1);
}
