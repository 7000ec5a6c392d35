// The selection and the STANDARD: what selecting brings along (points, junctions, segment
// ends, attributes, groups), deselecting and emptying, completing into a standard set,
// single pieces, counts, rectangles, iteration and selection by point.
#include <algorithm>

#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

std::vector<DWORD> selection(WORD folio) {
    std::vector<DWORD> out;
    for (DWORD e = FL_LstSelGetNxt(folio, 0); e; e = FL_LstSelGetNxt(folio, e)) out.push_back(e);
    return out;
}

std::vector<int> perType(WORD folio) {
    int count = 0;
    std::vector<int> counts(7, -1);
    EXPECT_EQ(FL_LstSelGetDef(folio, &count, counts.data()), 0);
    counts.insert(counts.begin(), count);
    return counts; // total, then the 7 counters
}

bool selected(WORD folio, DWORD e) { return FL_LstIsObjSel(folio, e) == 1; }

} // namespace

TEST_F(FolioTest, SelectingBringsAlongWhatCannotBeSeparated) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    const DWORD s = wire({0, 0}, {1000, 0});
    // A symbol: itself, its 2 points with their junctions, its 4 attributes.
    RECT redraw{};
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, &redraw), 0);
    EXPECT_EQ(perType(folio), (std::vector<int>{9, 0, 4, 1, 2, 0, 2, 0}));
    const RECT r = entityRect(rec(slave));
    EXPECT_LE(redraw.left, r.left - 1);
    EXPECT_GE(redraw.top, r.top + 1);
    EXPECT_TRUE(selected(folio, inverse(folio, points[0], kRelBouPtc)));
    // Again: nothing more; a missing dependant is selected again.
    ASSERT_EQ(FL_LstSelRemObj(folio, FL_FolInsGetObj(folio, points[1]), nullptr), 0);
    EXPECT_FALSE(selected(folio, points[1]));
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    EXPECT_EQ(perType(folio)[0], 9);
    int single = 0;
    EXPECT_EQ(FL_LstSelIs1Obj(folio, &single), 1);
    EXPECT_EQ(DWORD(single), slave);
    // A wire brings its two end junctions; two pieces are not a single object.
    ASSERT_EQ(FL_LstSelPutObj(folio, s, nullptr), 0);
    EXPECT_TRUE(selected(folio, endOf(s, 0)));
    EXPECT_TRUE(selected(folio, endOf(s, 1)));
    single = 7;
    EXPECT_EQ(FL_LstSelIs1Obj(folio, &single), 0);
    EXPECT_EQ(single, 0);
    // The page frame is never selected; identifiers that are not live entities are refused.
    EXPECT_EQ(FL_LstSelPutObj(folio, kFrameId, nullptr), 0);
    EXPECT_FALSE(selected(folio, kFrameId));
    for (DWORD bad : {makeId(kSym, 700), kHeaderId, DWORD(0)}) EXPECT_EQ(FL_LstSelPutObj(folio, bad, nullptr), 1);
    EXPECT_EQ(FL_LstIsObjSel(folio, makeId(kSym, 700)), 0);
    // Emptied: every entity deselected, the attributes traced.
    redraw = RECT{};
    const std::string lines = tracesOf([&] { ASSERT_EQ(FL_LstSelRemove(folio, &redraw), 0); });
    EXPECT_NE(lines.find("...ATT("), std::string::npos);
    EXPECT_TRUE(selection(folio).empty());
    EXPECT_FALSE(selected(folio, slave));
    EXPECT_NE(redraw.right, 0);
}

TEST_F(FolioTest, AGroupIsSelectedAndDeselectedWhole) {
    const DWORD a = wire({0, 0}, {1000, 0});
    const DWORD b = wire({0, 500}, {1000, 500});
    DWORD group = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kGrp, 0, &group), 0);
    storeRect(rec(group), RECT{0, 500, 1000, 0});
    for (DWORD member : {a, b}) {
        ASSERT_EQ(DM_RELAdd(folio, kRelGrpMem, group, FL_FolInsGetObj(folio, member)), 0);
        rec(member)[ent::kFlags] |= ent::kGrouped;
    }
    ASSERT_EQ(FL_LstSelPutObj(folio, a, nullptr), 0);
    EXPECT_TRUE(selected(folio, group));
    EXPECT_TRUE(selected(folio, b));
    EXPECT_TRUE(selected(folio, endOf(b, 1)));
    // Groups do not count as pieces: the two wires are two.
    int single = 0;
    EXPECT_EQ(FL_LstSelIs1Obj(folio, &single), 0);
    ASSERT_EQ(FL_LstSelRemObj(folio, b, nullptr), 0);
    EXPECT_FALSE(selected(folio, group));
    EXPECT_FALSE(selected(folio, a));
}

TEST_F(FolioTest, CompletingTheSelectionMakesAStandardSet) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    const DWORD junction = inverse(folio, points[0], kRelBouPtc);
    // A cable hanging from the first point's junction.
    const POINT at = entityPoint(rec(points[0]));
    const POINT far{at.x - 3000, at.y - 2000};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &far), 0u);
    const DWORD cable = FL_EdtCrePt2Cab(folio, &at, 1);
    ASSERT_NE(cable, 0u);
    insert();
    ASSERT_EQ(iFL_SegConnByBou(folio, junction, endOf(cable, 1), nullptr, nullptr), 0);
    // Only the symbol's junction is selected by hand: it goes, nothing else came with it.
    ASSERT_EQ(selectEntity(folio, junction, false, false, nullptr), 0);
    ASSERT_EQ(FL_LstSelStndrd(folio, nullptr), 0);
    EXPECT_TRUE(selection(folio).empty());
    // The symbol completed with its connections; with cables the hanging cable comes along
    // anchored, without points and attributes when asked.
    ASSERT_EQ(FL_LstSelPutObj(folio, slave, nullptr), 0);
    ASSERT_EQ(completeSelection(folio, true, 3, nullptr), 0);
    EXPECT_TRUE(selected(folio, cable));
    EXPECT_TRUE(rec(cable)[ent::kFlags2] & ent::kAnchored);
    EXPECT_TRUE(selected(folio, points[0])); // brought back by its symbol
    EXPECT_TRUE(selected(folio, junction));
    // Anchored segments leave the selection; the rest stays.
    ASSERT_EQ(deselectAnchoredSegments(folio, nullptr), 0);
    EXPECT_FALSE(selected(folio, cable));
    EXPECT_TRUE(selected(folio, slave));
    // Selecting the cable again clears its anchored mark.
    ASSERT_EQ(FL_LstSelPutObj(folio, cable, nullptr), 0);
    EXPECT_FALSE(rec(cable)[ent::kFlags2] & ent::kAnchored);
}

TEST_F(FolioTest, ListsAnswerRectanglesIterationAndMembership) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    RECT out{1, 2, 3, 4};
    EXPECT_EQ(FL_LstGetRct(folio, 1, &out), 0);
    EXPECT_EQ(out.left | out.top | out.right | out.bottom, 0);
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_LstGetRct(folio, 3, &out), 1); });
    EXPECT_NE(lines.find("Code de type de liste incorrect"), std::string::npos);
    EXPECT_EQ(FL_LstGetRct(folio, 1, nullptr), 1);
    // By point: the symbol under its centre.
    const POINT centre{8000, 8000}, nowhere{-30000, -30000};
    int found = 0;
    ASSERT_EQ(FL_LstSelByAPnt(folio, &nowhere, nullptr, &found), 0);
    EXPECT_EQ(found, 0);
    ASSERT_EQ(FL_LstSelByAPnt(folio, &centre, nullptr, &found), 0);
    EXPECT_EQ(DWORD(found), slave);
    ASSERT_EQ(FL_LstGetRct(folio, 1, &out), 0);
    const RECT r = entityRect(rec(slave));
    EXPECT_EQ(out.left, r.left);
    EXPECT_EQ(out.bottom, r.bottom - rec(kHeaderId)[fol::kRayPc]); // the points on its lower edge
    // Iteration ends with 0; an entity that is not in the list is refused.
    const std::vector<DWORD> all = selection(folio);
    EXPECT_EQ(all.size(), 9u);
    EXPECT_EQ(FL_LstSelGetNxt(folio, all.back()), 0u);
    EXPECT_EQ(FL_LstStdGetNxt(folio, slave), 0u);
    // The STANDARD of a new symbol: its rectangle, membership, one piece, deleted.
    const POINT at{20000, 8000};
    const DWORD master = FL_EdtCreSym(folio, library, "MASTER", 0, &at);
    ASSERT_NE(master, 0u);
    EXPECT_EQ(FL_LstIsObjStd(folio, master), 1);
    EXPECT_EQ(FL_LstIsObjStd(folio, FL_FolInsGetObj(folio, master)), 1);
    EXPECT_EQ(FL_LstIsObjStd(folio, slave), 0);
    EXPECT_EQ(FL_LstIsObjStd(folio, makeId(kObj, 900)), 0);
    int single = 0;
    EXPECT_EQ(FL_LstStdIs1Obj(folio, &single), 1);
    EXPECT_EQ(DWORD(single), master);
    int count = 0, counts[7] = {};
    ASSERT_EQ(FL_LstStdGetDef(folio, &count, counts), 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(counts[5], 2);
    EXPECT_EQ(FL_LstStdGetDef(folio, nullptr, counts), 1);
    ASSERT_EQ(FL_LstGetRct(folio, 2, &out), 0);
    EXPECT_EQ(out.left, 17000);
    ASSERT_EQ(FL_LstStdDelete(folio), 0);
    EXPECT_EQ(FL_LstStdGetNxt(folio, 0), 0u);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kSym), 2);
    DWORD none = 0;
    EXPECT_EQ(listSingleObject(folio, makeId(kLst, 3), &none), -1);
}

namespace {

// Completing as it was first written: every junction (and, by the options, point and
// attribute) taken out one by one, then what the rest brings along put back.
void completeOneByOne(WORD folio, int options) {
    for (DWORD e : selection(folio)) {
        const BYTE* r = record(folio, e);
        ASSERT_NE(r, nullptr);
        if (r[ent::kFlags] & ent::kGrouped) continue;
        const WORD type = typeOf(e);
        if (type == kBou || (type == kAtt && (options & 2)) || (type == kPtc && (options & 1))) {
            ASSERT_EQ(deselectEntity(folio, e, false, nullptr), 0);
        }
    }
    for (DWORD e : selection(folio)) {
        const WORD type = typeOf(e);
        if (type == kSym || type == kPtc || type == kSeg || type == kGrp) {
            ASSERT_EQ(selectEntity(folio, e, false, true, nullptr), 0);
        }
    }
}

} // namespace

TEST_F(FolioTest, CompletingKeepsTheOrderOfTakingOutAndPuttingBackOneByOne) {
    const DWORD left = place("SLAVE", {0, 0}), right = place("SLAVE", {12000, 0});
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, left, kRelSymPtc, points));
    const DWORD a = wire({-5000, 4000}, {20000, 4000}), b = wire({3000, -6000}, {3000, 9000});
    const DWORD loose = wire({-9000, -9000}, {-9000, -3000});
    // Picked in a mixed order: junctions and points before what owns them, a lone
    // junction whose owner is not selected, an attribute on its own.
    std::vector<DWORD> attributes;
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, right), kRelObjAtt, attributes));
    ASSERT_FALSE(attributes.empty());
    const DWORD picks[] = {endOf(b, 1), points[0], a, endOf(loose, 0), attributes[0], right, b, left};
    for (int options = 0; options < 4; ++options) {
        SCOPED_TRACE(options);
        auto pick = [&] {
            ASSERT_EQ(emptySelection(folio, nullptr), 0);
            for (DWORD e : picks) ASSERT_EQ(selectEntity(folio, e, false, false, nullptr), 0);
        };
        pick();
        completeOneByOne(folio, options);
        const std::vector<DWORD> expected = selection(folio);
        pick();
        RECT redraw{};
        ASSERT_EQ(completeSelection(folio, false, options, &redraw), 0);
        EXPECT_EQ(selection(folio), expected);
        for (DWORD e : {endOf(loose, 0), endOf(a, 0), points[0], attributes[0]})
            EXPECT_EQ(selected(folio, e), std::find(expected.begin(), expected.end(), e) != expected.end());
        EXPECT_LT(redraw.left, redraw.right) << "the junctions taken out are redrawn";
    }
}
