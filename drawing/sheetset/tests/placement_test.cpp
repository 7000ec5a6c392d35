// Editing through the STANDARD with the real exports: placing a symbol, refused positions,
// dragging, copying, moving, deleting with reconnection, selecting by rectangle, grouping;
// each checked on the records and the connections left.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class PlacementTest : public FolioTest {
protected:
    // A symbol of the sample library created in the STANDARD at `at`.
    DWORD created(const char* name, POINT at) {
        if (!library) library = symlib_samples::buildAsiLibrary();
        const DWORD symbol = FL_EdtCreSym(folio, library, name, 0, &at);
        EXPECT_NE(symbol, 0u);
        return symbol;
    }
    int insertNew(RECT* redraw = nullptr) {
        int valid = -1;
        const int result = FL_EdtValid_New(folio, redraw, &valid);
        lastValid = valid;
        return result;
    }
    std::vector<DWORD> all(WORD type) {
        std::vector<DWORD> ids;
        EXPECT_TRUE(recordsOf(folio, type, ids));
        return ids;
    }
    std::vector<DWORD> points(DWORD symbol) {
        std::vector<DWORD> out;
        EXPECT_TRUE(related(folio, symbol, kRelSymPtc, out));
        return out;
    }
    DWORD junctionOf(DWORD point) { return inverse(folio, point, kRelBouPtc); }
    bool inStandard(DWORD e) { return rec(e)[ent::kFlags] & ent::kStandard; }
    bool selected(DWORD e) { return rec(e)[ent::kFlags] & ent::kSelected; }
    int lastValid = -1;
};

} // namespace

TEST_F(PlacementTest, NewSymbolIsInsertedAndSelected) {
    const DWORD slave = created("SLAVE", {5000, 5000});
    EXPECT_TRUE(inStandard(slave));
    RECT redraw{};
    EXPECT_EQ(insertNew(&redraw), 0);
    EXPECT_EQ(lastValid, 1);
    EXPECT_FALSE(inStandard(slave));
    EXPECT_TRUE(selected(slave));
    EXPECT_EQ(firstRelated(folio, kStandardId, kRelLstObj), 0u);
    for (DWORD p : points(slave)) EXPECT_NE(junctionOf(p), 0u);
}

TEST_F(PlacementTest, RefusedPositionDeletesTheNewObjectsAndKeepsTheSelection) {
    const DWORD first = place("SLAVE", {5000, 5000});
    ASSERT_EQ(FL_LstSelPutObj(folio, first, nullptr), 0);
    const int symbols = FL_FolRecGetNbr(folio, kSym), objects = FL_FolRecGetNbr(folio, kObj);
    const DWORD second = created("SLAVE", {5000, 5000});
    EXPECT_EQ(insertNew(), -1);
    EXPECT_EQ(lastValid, 0);
    EXPECT_FALSE(DM_RECExi(folio, second) && typeOf(second) == kSym && inStandard(second));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSym), symbols);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kObj), objects);
    EXPECT_TRUE(selected(first));
}

TEST_F(PlacementTest, DragStepsTranslateValidateOnceAndRefuseWildPositions) {
    const DWORD slave = created("SLAVE", {5000, 5000});
    const POINT to{6000, 4000};
    EXPECT_EQ(FL_EdtStdNewMov(folio, &to), 0);
    EXPECT_TRUE(samePoint(entityPoint(rec(slave)), to));
    EXPECT_EQ(entityPoint(rec(points(slave)[0])).x, 5500);
    POINT vector{};
    ASSERT_EQ(FL_EdtStdVirGet(folio, &vector), 0);
    EXPECT_TRUE(samePoint(vector, to));
    // Greyed, the same position answers from the flags without validating again.
    ASSERT_EQ(FL_EdtStdMkGray(folio), 0);
    EXPECT_EQ(FL_EdtStdDeplac(folio, &to), -1);
    for (POINT wild : {POINT{LONG(0x7FFFFFF0), 0}, POINT{0, LONG(-0x7FFFFFF0)}}) {
        EXPECT_EQ(FL_EdtStdCopMov(folio, &wild), 1);
        EXPECT_TRUE(samePoint(entityPoint(rec(slave)), to));
    }
}

TEST_F(PlacementTest, CopyGetsNewIdentifiersAndMoveKeepsThem) {
    struct Case {
        const char* name;
        bool move;
        int symbolsAfter;
    };
    for (const Case& c : {Case{"copy", false, 2}, Case{"move", true, 1}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const DWORD slave = place("SLAVE", {5000, 5000});
        const DWORD uid = FL_FolGetUID(folio, slave);
        ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
        ASSERT_EQ(FL_LstSelCopStd(folio), 0);
        POINT start{0, 0};
        ASSERT_EQ(FL_EdtStdVirSet(folio, &start), 0);
        const POINT offset{0, 8000};
        int valid = -1, result = 1;
        if (c.move) {
            EXPECT_EQ(FL_EdtStdDeplac(folio, &offset), 0);
            result = FL_EdtValidMove(folio, 0, nullptr, &valid);
        } else {
            EXPECT_EQ(FL_EdtStdCopMov(folio, &offset), 0);
            result = FL_EdtValidCopy(folio, nullptr, &valid);
        }
        EXPECT_LE(result, 0);
        EXPECT_EQ(valid, 1);
        const auto symbols = all(kSym);
        EXPECT_EQ(int(symbols.size()) - 1, c.symbolsAfter); // the page frame counts too
        const DWORD placed = symbols.back();
        EXPECT_EQ(entityPoint(rec(placed)).y, 13000);
        EXPECT_EQ(FL_FolGetUID(folio, placed) == uid, c.move);
        EXPECT_EQ(DM_RECExi(folio, slave) != 0 && typeOf(slave) == kSym, !c.move || slave == placed);
        for (DWORD p : points(placed)) EXPECT_NE(junctionOf(p), 0u);
    }
}

TEST_F(PlacementTest, DeletingASelectedSymbolRejoinsItsWires) {
    BYTE* h = rec(kHeaderId);
    put16(h + fol::kMode, u16(h + fol::kMode) | 0x80);
    const DWORD slave = place("SLAVE", {5000, 5000});
    const auto ps = points(slave);
    const DWORD left = wire({2000, 3500}, {4500, 3500}), right = wire({5500, 3500}, {8000, 3500});
    attach(left, 1, ps[0]);
    attach(right, 0, ps[1]);
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    RECT redraw{};
    ASSERT_EQ(FL_LstSelDelete(folio, 0, &redraw), 0);
    const auto segments = all(kSeg);
    ASSERT_EQ(segments.size(), 1u);
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(folio, segments[0], &a, &b), 0);
    EXPECT_EQ(std::min(a.x, b.x), 2000);
    EXPECT_EQ(std::max(a.x, b.x), 8000);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSym), 1);
}

TEST_F(PlacementTest, RectangleSelectsWhatLiesInsideWithItsDependants) {
    const DWORD inside = place("SLAVE", {2000, 2000}), outside = place("SLAVE", {9000, 9000});
    const RECT area{0, 6000, 6000, -1000};
    ASSERT_EQ(FL_LstSelByRect(folio, &area, nullptr), 0);
    EXPECT_TRUE(selected(inside));
    for (DWORD p : points(inside)) EXPECT_TRUE(selected(p));
    EXPECT_FALSE(selected(outside));
    EXPECT_FALSE(selected(kFrameId));
    EXPECT_EQ(FL_LstSelByRect(folio, nullptr, nullptr), 1);
}

TEST_F(PlacementTest, GroupExportsGroupAndDissolve) {
    const DWORD a = place("SLAVE", {2000, 2000}), b = place("SLAVE", {9000, 2000});
    ASSERT_EQ(FL_LstSelPutObj(folio, a, nullptr), 0);
    ASSERT_EQ(FL_LstSelPutObj(folio, b, nullptr), 0);
    const DWORD group = FL_LstSel_Group(folio, FALSE, nullptr);
    ASSERT_EQ(typeOf(group), kGrp);
    EXPECT_EQ(FL_LstSelUGroup(folio, nullptr), 0);
    EXPECT_FALSE(DM_RECExi(folio, group) && typeOf(group) == kGrp && (rec(group)[ent::kFlags] & ent::kSelected));
    EXPECT_EQ(rec(a)[ent::kFlags] & ent::kGrouped, 0);
}

TEST_F(PlacementTest, ResizeStraightensANewWireAndLeavesAnOrdinarySymbol) {
    struct Case {
        const char* name;
        POINT pointer;
        POINT first, second;
    };
    const Case cases[] = {
        {"wider than high: horizontal", {300, 50}, {0, 0}, {300, 0}},
        {"higher than wide: vertical", {40, -250}, {0, -250}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const POINT start{0, 0}, second{100, 0};
        ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &start), 0u);
        const DWORD segment = FL_EdtCrePt2Seg(folio, &second);
        ASSERT_EQ(FL_EdtStdVirSet(folio, &start), 0);
        EXPECT_EQ(FL_EdtStdNewRsz(folio, &c.pointer), 0);
        POINT a{}, b{};
        ASSERT_EQ(FL_FolGetSegExt(folio, segment, &a, &b), 0);
        EXPECT_TRUE(samePoint(a, c.first) && samePoint(b, c.second))
            << a.x << "," << a.y << " " << b.x << "," << b.y;
        ASSERT_EQ(FL_EdtStdDelete(folio), 0);
    }
    const DWORD slave = created("SLAVE", {5000, 5000});
    const RECT before = entityRect(rec(slave));
    const POINT pointer{9000, 1000};
    EXPECT_EQ(FL_EdtStdNewRsz(folio, &pointer), 0);
    const RECT after = entityRect(rec(slave));
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    const POINT wild{LONG(0x7FFFFFF0), 0};
    EXPECT_EQ(FL_EdtStdNewRsz(folio, &wild), 1);
}
