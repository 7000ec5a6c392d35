// Elastic resize of a selection with the real exports: symbols joined by wires stretched
// and shrunk (orthogonal wiring stays orthogonal), cables stretched between a moved end and
// a fixed one, the minimal size, a step that would turn a wire round, refused and failed
// resizes that leave the folio as it was, and bad arguments; each checked on the records
// and the connections left.
#include <algorithm>
#include <functional>

#include "elastic_resize.h"
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

// Two symbols and the wire between them.
struct Pair {
    DWORD left, right, wire;
};

class ResizeTest : public FolioTest {
protected:
    std::vector<DWORD> all(WORD type) {
        std::vector<DWORD> ids;
        EXPECT_TRUE(recordsOf(folio, type, ids));
        ids.erase(std::remove(ids.begin(), ids.end(), kFrameId), ids.end());
        return ids;
    }
    std::vector<DWORD> listed(DWORD list) {
        std::vector<DWORD> objects, entities;
        EXPECT_TRUE(related(folio, list, kRelLstObj, objects));
        for (DWORD o : objects) entities.push_back(entityOf(folio, o));
        return entities;
    }
    // The connection point of a symbol at a relative x (the DERIV points: -2000, 2000).
    DWORD pointAt(DWORD symbol, LONG dx) {
        std::vector<DWORD> points;
        EXPECT_TRUE(related(folio, symbol, kRelSymPtc, points));
        for (DWORD p : points)
            if (entityPoint(rec(p)).x == entityPoint(rec(symbol)).x + dx && entityPoint(rec(p)).y == entityPoint(rec(symbol)).y)
                return p;
        ADD_FAILURE() << "no point at " << dx;
        return 0;
    }
    // Two DERIV symbols `gap` apart on one line, joined by a horizontal wire between facing
    // points (or one above the other, their left points joined by a vertical wire).
    Pair pair(LONG gap, bool vertical = false) {
        Pair p{};
        if (!vertical) {
            p.left = place("DERIV", {0, 0});
            p.right = place("DERIV", {gap, 0});
            p.wire = wire({2000, 0}, {gap - 2000, 0});
            attach(p.wire, 0, pointAt(p.left, 2000));
            attach(p.wire, 1, pointAt(p.right, -2000));
        } else {
            p.left = place("DERIV", {0, gap});
            p.right = place("DERIV", {0, 0});
            p.wire = wire({-2000, 0}, {-2000, gap});
            attach(p.wire, 0, pointAt(p.right, -2000));
            attach(p.wire, 1, pointAt(p.left, -2000));
        }
        return p;
    }
    void select(std::initializer_list<DWORD> entities) {
        for (DWORD e : entities) ASSERT_EQ(FL_LstSelPutObj(folio, e, nullptr), 0);
    }
    bool resizing() { return FL_EdtGetRszRct(folio, nullptr, nullptr) == 0; }
    bool temporaryTypesGone() {
        for (const char* name : {"FLRSZ", "FLSAV", "FL_CCX_OBJ", "FL_CCY_OBJ"})
            if (DM_TypN_I(folio, name) != 0) return false;
        return true;
    }
    // The entity of the STANDARD of a type whose point is the k-th from the left.
    DWORD standardByX(WORD type, size_t k) {
        std::vector<DWORD> found;
        for (DWORD e : listed(kStandardId))
            if (typeOf(e) == type) found.push_back(e);
        std::sort(found.begin(), found.end(),
                  [&](DWORD a, DWORD b) { return entityPoint(rec(a)).x < entityPoint(rec(b)).x; });
        return k < found.size() ? found[k] : 0;
    }
    POINT at(DWORD e) { return entityPoint(rec(e)); }
    DWORD junctionOf(DWORD point) { return inverse(folio, point, kRelBouPtc); }
    // The segment's end junction carries a point of `symbol` at the same place.
    void expectJoined(DWORD segment, int end, DWORD symbol) {
        const DWORD junction = endOf(segment, end);
        ASSERT_NE(junction, 0u);
        std::vector<DWORD> points;
        ASSERT_TRUE(related(folio, junction, kRelBouPtc, points));
        ASSERT_EQ(points.size(), 1u);
        EXPECT_EQ(inverse(folio, points[0], kRelSymPtc), symbol);
        EXPECT_TRUE(samePoint(at(points[0]), at(junction)));
    }
};

} // namespace

TEST_F(ResizeTest, WiredSymbolsStretchWithTheirWiresStayingStraight) {
    struct Case {
        const char* name;
        bool vertical;
        RECT initial, stretched;
    };
    // Horizontal pair: points from x -2000 to 12000, y -1500 to 0. Vertical pair: the two
    // symbols at y 0 and 10000.
    const Case cases[] = {
        {"horizontal wire, both axes doubled", false, {-2000, 0, 12000, -1500}, {-2000, 1500, 26000, -1500}},
        {"horizontal wire, only higher", false, {-2000, 0, 12000, -1500}, {-2000, 6000, 12000, -1500}},
        {"vertical wire, both axes doubled", true, {-2000, 10000, 2000, -1500}, {-2000, 21500, 6000, -1500}},
        {"vertical wire, only wider", true, {-2000, 10000, 2000, -1500}, {-2000, 10000, 9000, -1500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        const Pair p = pair(10000, c.vertical);
        select({p.left, p.right, p.wire});
        RECT initial{};
        ASSERT_EQ(FL_EdtIniRszRct(folio, &initial), 0);
        EXPECT_TRUE(std::memcmp(&initial, &c.initial, sizeof initial) == 0)
            << initial.left << " " << initial.top << " " << initial.right << " " << initial.bottom;
        ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
        EXPECT_EQ(DM_TypN_I(folio, "FLRSZ"), 150);
        EXPECT_EQ(DM_TypN_I(folio, "FL_CCY_OBJ"), 153);
        RECT wanted = c.stretched;
        int applied = 0;
        ASSERT_EQ(FL_EdtStdResize(folio, &wanted, &applied), 0);
        EXPECT_EQ(applied, 1);
        EXPECT_TRUE(std::memcmp(&wanted, &c.stretched, sizeof wanted) == 0) << "left as it was";
        // The copies moved; the originals did not.
        const DWORD a = standardByX(kSym, 0), b = standardByX(kSym, 1);
        const DWORD copy = standardByX(kSeg, 0);
        ASSERT_NE(copy, 0u);
        POINT e1{}, e2{};
        ASSERT_EQ(FL_FolGetSegExt(folio, copy, &e1, &e2), 0);
        if (c.vertical) {
            EXPECT_EQ(e1.x, e2.x);
            EXPECT_EQ(at(a).x, at(b).x);
            EXPECT_TRUE(at(a).y != at(b).y);
        } else {
            EXPECT_EQ(e1.y, e2.y);
            EXPECT_EQ(at(a).y, at(b).y) << "a horizontal wire keeps both symbols at one height";
        }
        EXPECT_TRUE(samePoint(at(p.left), c.vertical ? POINT{0, 10000} : POINT{0, 0}));
        // The end: the copies replace the originals, joined as the originals were.
        int valid = -1;
        RECT redraw{};
        ASSERT_EQ(FL_EdtValResize(folio, &redraw, &valid), 0);
        EXPECT_EQ(valid, 1);
        EXPECT_TRUE(temporaryTypesGone());
        EXPECT_FALSE(resizing());
        EXPECT_TRUE(listed(kStandardId).empty());
        const auto symbols = all(kSym), segments = all(kSeg);
        ASSERT_EQ(symbols.size(), 2u);
        ASSERT_EQ(segments.size(), 1u);
        for (DWORD s : symbols) EXPECT_TRUE(rec(s)[ent::kFlags] & ent::kSelected);
        const DWORD low = c.vertical ? (at(symbols[0]).y < at(symbols[1]).y ? symbols[0] : symbols[1])
                                     : (at(symbols[0]).x < at(symbols[1]).x ? symbols[0] : symbols[1]);
        const DWORD high = low == symbols[0] ? symbols[1] : symbols[0];
        expectJoined(segments[0], 0, low);
        expectJoined(segments[0], 1, high);
        EXPECT_GT(redraw.right, redraw.left);
    }
}

TEST_F(ResizeTest, TheAttributesFollowTheirSymbolsAtTheEnd) {
    const Pair p = pair(10000);
    std::vector<DWORD> attributes;
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, p.right), kRelObjAtt, attributes));
    ASSERT_FALSE(attributes.empty());
    const POINT attributeBefore = at(attributes[0]), symbolBefore = at(p.right);
    select({p.left, p.right, p.wire});
    RECT initial{-2000, 0, 12000, -1500}, wanted{-2000, 0, 26000, -1500};
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
    ASSERT_EQ(FL_EdtStdResize(folio, &wanted, nullptr), 0);
    int valid = 0;
    ASSERT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0);
    ASSERT_EQ(valid, 1);
    const auto symbols = all(kSym);
    const DWORD moved = at(symbols[0]).x > at(symbols[1]).x ? symbols[0] : symbols[1];
    const LONG dx = at(moved).x - symbolBefore.x;
    EXPECT_EQ(dx, 12000);
    ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, moved), kRelObjAtt, attributes));
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(at(attributes[0]).x, attributeBefore.x + dx);
    EXPECT_EQ(at(attributes[0]).y, attributeBefore.y);
}

TEST_F(ResizeTest, TheMinimalSizeHoldsTheEdgeThatDidNotMove) {
    const Pair p = pair(10000);
    select({p.left, p.right, p.wire});
    RECT initial{-2000, 0, 12000, -1500};
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
    resize::State s;
    ASSERT_TRUE(resize::loadState(folio, s));
    // Each symbol's points span 4000 plus the points' radii; the two cannot pass each other.
    EXPECT_GT(s.minWidth, 8000);
    EXPECT_LT(s.minWidth, 14000);
    struct Step {
        const char* name;
        RECT wanted;
        LONG left, right;
    };
    const Step steps[] = {
        {"right edge dragged too far left", {-2000, 0, -1000, -1500}, -2000, -2000 + s.minWidth},
        {"left edge dragged too far right", {11000, 0, 12000, -1500}, 12000 - s.minWidth, 12000},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        RECT wanted = step.wanted, last{};
        int applied = 0;
        ASSERT_EQ(FL_EdtStdResize(folio, &wanted, &applied), 0);
        EXPECT_EQ(applied, 1);
        EXPECT_TRUE(std::memcmp(&wanted, &step.wanted, sizeof wanted) == 0) << "the caller's rectangle is kept";
        ASSERT_EQ(FL_EdtGetRszRct(folio, nullptr, &last), 0);
        EXPECT_EQ(last.left, step.left);
        EXPECT_EQ(last.right, step.right);
        // Back to the start before the next drag.
        RECT back = initial;
        ASSERT_EQ(FL_EdtStdResize(folio, &back, nullptr), 0);
    }
    ASSERT_EQ(FL_EdtStdDelete(folio), 0);
}

TEST_F(ResizeTest, AStepThatWouldTurnAWireRoundKeepsTheLastValidWidth) {
    const DWORD w = wire({0, 0}, {1000, 0});
    select({w});
    RECT initial{};
    ASSERT_EQ(FL_EdtIniRszRct(folio, &initial), 0);
    EXPECT_EQ(initial.left, 0);
    EXPECT_EQ(initial.right, 1000);
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
    RECT narrower{0, 0, 400, 0};
    ASSERT_EQ(FL_EdtStdResize(folio, &narrower, nullptr), 0);
    RECT collapsed{0, 0, 0, 0};
    int applied = 0;
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtStdResize(folio, &collapsed, &applied), 0); });
    EXPECT_NE(lines.find("SEGCON en cours d'inversion"), std::string::npos);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(collapsed.left, 0);
    EXPECT_EQ(collapsed.right, 400) << "the rectangle applied instead";
    RECT last{};
    ASSERT_EQ(FL_EdtGetRszRct(folio, nullptr, &last), 0);
    EXPECT_EQ(last.right, 400);
    POINT a{}, b{};
    ASSERT_EQ(FL_FolGetSegExt(folio, standardByX(kSeg, 0), &a, &b), 0);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 400);
    int valid = 0;
    ASSERT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    const auto segments = all(kSeg);
    ASSERT_EQ(segments.size(), 1u);
    ASSERT_EQ(FL_FolGetSegExt(folio, segments[0], &a, &b), 0);
    EXPECT_TRUE(samePoint(a, POINT{0, 0}) && samePoint(b, POINT{400, 0}));
    EXPECT_EQ(all(kBou).size(), 2u);
}

TEST_F(ResizeTest, ACableStretchesBetweenItsMovedEndAndItsFixedOne) {
    struct Case {
        const char* name;
        WORD mode;
        bool follows;
    };
    for (const Case& c : {Case{"cables follow", 0, true}, Case{"cables stay", 4, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(FL_EdtSetMode(folio, c.mode), 0);
        const DWORD symbol = place("DERIV", {0, 0});
        const POINT from{2000, 0}, to{6000, 3000};
        ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &from), 0u);
        const DWORD cable = FL_EdtCrePt2Cab(folio, &to, 2);
        ASSERT_NE(cable, 0u);
        insert();
        attach(cable, 0, pointAt(symbol, 2000));
        select({symbol});
        RECT initial{-2000, 0, 2000, -1500}, wanted{-2000, 0, 6000, -1500};
        ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
        const DWORD copy = standardByX(kSeg, 0);
        EXPECT_EQ(copy != 0, c.follows);
        ASSERT_EQ(FL_EdtStdResize(folio, &wanted, nullptr), 0);
        if (c.follows) {
            POINT a{}, b{};
            ASSERT_EQ(FL_FolGetSegExt(folio, copy, &a, &b), 0);
            EXPECT_TRUE(samePoint(b, to)) << "the far end stays";
            // The symbol moves as a whole: its centre maps from 0 to 2000.
            EXPECT_EQ(a.x, 2000 + 2000) << "the near end moved with its symbol";
        }
        int valid = 0;
        ASSERT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0);
        EXPECT_EQ(valid, 1);
        const auto cables = all(kSeg);
        ASSERT_EQ(cables.size(), 1u);
        POINT a{}, b{};
        ASSERT_EQ(FL_FolGetSegExt(folio, cables[0], &a, &b), 0);
        EXPECT_TRUE(samePoint(b, to));
        size_t atFarEnd = 0;
        for (DWORD j : all(kBou)) atFarEnd += samePoint(at(j), to);
        EXPECT_EQ(atFarEnd, 1u) << "one junction holds the far end";
        EXPECT_TRUE(samePoint(at(endOf(cables[0], 1)), to));
        const auto symbols = all(kSym);
        ASSERT_EQ(symbols.size(), 1u);
        if (c.follows) {
            expectJoined(cables[0], 0, symbols[0]);
            EXPECT_FALSE(rec(cables[0])[ent::kFlags] & ent::kSelected) << "an anchored cable leaves the selection";
        } else {
            EXPECT_EQ(a.x, 2000) << "the cable was left where it was";
        }
    }
}

TEST_F(ResizeTest, ARefusedResizeLeavesTheSelectionAsItWas) {
    const Pair p = pair(10000);
    const DWORD obstacle = place("DERIV", {22000, 0});
    select({p.left, p.right, p.wire});
    const auto symbolsBefore = all(kSym), segmentsBefore = all(kSeg), junctionsBefore = all(kBou);
    RECT initial{-2000, 0, 12000, -1500}, wanted{-2000, 0, 26000, -1500};
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
    ASSERT_EQ(FL_EdtStdResize(folio, &wanted, nullptr), 0);
    EXPECT_TRUE(rec(standardByX(kSym, 1))[ent::kFlags] & ent::kInvalid) << "the copy lands on the obstacle";
    int valid = 1;
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0); });
    EXPECT_NE(lines.find("Validation finale resize : invalide"), std::string::npos) << lines;
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(all(kSym), symbolsBefore);
    EXPECT_EQ(all(kSeg), segmentsBefore);
    EXPECT_EQ(all(kBou), junctionsBefore);
    EXPECT_TRUE(samePoint(at(p.right), POINT{10000, 0}));
    EXPECT_TRUE(rec(p.right)[ent::kFlags] & ent::kSelected);
    EXPECT_FALSE(rec(obstacle)[ent::kFlags] & ent::kSelected);
    EXPECT_TRUE(listed(kStandardId).empty());
    EXPECT_TRUE(temporaryTypesGone());
    expectJoined(p.wire, 0, p.left);
}

TEST_F(ResizeTest, AFailureMidResizeEndsItWithTheFolioAsItWas) {
    const Pair p = pair(10000);
    select({p.left, p.right, p.wire});
    const auto symbolsBefore = all(kSym), junctionsBefore = all(kBou);
    RECT initial{-2000, 0, 12000, -1500}, wanted{-2000, 0, 26000, -1500};
    struct Case {
        const char* name;
        std::function<void()> inject;
    };
    const Case cases[] = {
        // A copy deleted behind the resize's back: its saved header has nowhere to go.
        {"a copy gone", [this] { ASSERT_EQ(iFL_FolRecDel(folio, standardByX(kSym, 1)), 0); }},
        // A copied wire that lost its first end cannot be redrawn.
        {"a wire without end", [this] {
             const DWORD copy = standardByX(kSeg, 0);
             ASSERT_EQ(DM_RELDel(folio, inverse(folio, copy, kRelObgSeg), kRelObgSeg, copy), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
        c.inject();
        RECT step = wanted;
        int applied = 1;
        EXPECT_EQ(FL_EdtStdResize(folio, &step, &applied), 1);
        EXPECT_EQ(applied, 0);
        EXPECT_FALSE(resizing());
        EXPECT_TRUE(temporaryTypesGone());
        EXPECT_TRUE(listed(kStandardId).empty());
        EXPECT_EQ(all(kSym), symbolsBefore);
        EXPECT_EQ(all(kBou), junctionsBefore);
        EXPECT_TRUE(samePoint(at(p.right), POINT{10000, 0}));
        expectJoined(p.wire, 1, p.right);
        int valid = 1;
        EXPECT_EQ(FL_EdtValResize(folio, nullptr, &valid), 1) << "nothing left to end";
        EXPECT_EQ(valid, 0);
    }
}

TEST_F(ResizeTest, BadArgumentsAreRefusedAndLeaveTheResizeGoing) {
    RECT r{0, 10, 10, 0};
    int applied = 0, valid = 0;
    // Nothing under way.
    EXPECT_EQ(FL_EdtGetRszRct(folio, &r, &r), 1);
    EXPECT_EQ(FL_EdtStdResize(folio, &r, &applied), 1);
    EXPECT_EQ(FL_EdtValResize(folio, nullptr, &valid), 1);
    // Not a folio, no rectangle, positions out of reach.
    const RECT wild{0, 10, LONG(0x7FFFFFF0), 0};
    EXPECT_EQ(FL_EdtIniRszRct(0, &r), 1);
    EXPECT_EQ(FL_EdtIniRszRct(folio, nullptr), 1);
    EXPECT_EQ(FL_EdtIniResize(0, &r, 1, 1, nullptr), 1);
    EXPECT_EQ(FL_EdtIniResize(folio, nullptr, 1, 1, nullptr), 1);
    EXPECT_EQ(FL_EdtIniResize(folio, &wild, 1, 1, nullptr), 1);
    EXPECT_TRUE(temporaryTypesGone());
    const Pair p = pair(10000);
    select({p.left, p.right, p.wire});
    RECT initial{-2000, 0, 12000, -1500};
    // Grid steps below 1 are taken as 1.
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 0, -7, nullptr), 0);
    resize::State s;
    ASSERT_TRUE(resize::loadState(folio, s));
    EXPECT_EQ(s.stepX, 1);
    EXPECT_EQ(s.stepY, 1);
    RECT step = wild;
    EXPECT_EQ(FL_EdtStdResize(folio, &step, &applied), 1);
    EXPECT_EQ(FL_EdtStdResize(folio, nullptr, &applied), 1);
    EXPECT_EQ(FL_EdtStdResize(0, &step, &applied), 1);
    EXPECT_EQ(applied, 0);
    RECT first{}, last{};
    ASSERT_EQ(FL_EdtGetRszRct(folio, &first, &last), 0) << "still under way";
    EXPECT_TRUE(std::memcmp(&first, &initial, sizeof first) == 0);
    EXPECT_TRUE(std::memcmp(&last, &initial, sizeof last) == 0);
    // A second start drops what the first left.
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
    EXPECT_EQ(all(kSym).size(), 4u) << "two originals and one copy of each";
    ASSERT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0);
    EXPECT_EQ(valid, 1);
    EXPECT_EQ(all(kSym).size(), 2u);
}

TEST_F(ResizeTest, SoftenedSegmentsAreNotAvailable) {
    const DWORD w = wire({0, 0}, {1000, 0});
    select({w});
    const RECT initial{0, 0, 1000, 0};
    const std::string lines =
        tracesOf([&] { EXPECT_EQ(resize::iFL_RszIniResize(folio, initial, 1, 1, true, true, nullptr), 1); });
    EXPECT_NE(lines.find("Assouplissement NON DISPONIBLE"), std::string::npos) << lines;
    EXPECT_TRUE(temporaryTypesGone());
    EXPECT_TRUE(listed(kStandardId).empty());
    EXPECT_EQ(all(kSeg).size(), 1u);
}

TEST(ResizeMapping, PointsScaleFromTheInitialRectangleAndSnapToTheGrid) {
    struct Case {
        const char* name;
        RECT initial, current;
        LONG step;
        POINT p, expected;
    };
    const Case cases[] = {
        {"kx 2, step 5: 3 right of the left edge is 6, snapped to 5", {0, 0, 10, -10}, {0, 0, 20, -10}, 5, {3, -10}, {5, -10}},
        {"identity", {-100, 50, 100, -50}, {-100, 50, 100, -50}, 1, {-37, 12}, {-37, 12}},
        {"moved and halved, rounding half up", {0, 100, 100, 0}, {1000, 1050, 1050, 1000}, 1, {3, 5}, {1002, 1003}},
        {"negative side snaps toward zero", {0, 0, 10, -10}, {-20, 0, -10, -10}, 5, {3, -10}, {-15, -10}},
        {"no initial width keeps the scale 1", {7, 0, 7, -10}, {9, 0, 30, -10}, 1, {7, -10}, {9, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resize::State s;
        s.initial = c.initial, s.current = c.current, s.stepX = s.stepY = c.step;
        resize::computeScales(s);
        POINT out{};
        ASSERT_TRUE(resize::mapPoint(s, c.p, &out));
        EXPECT_TRUE(samePoint(out, c.expected)) << out.x << "," << out.y;
    }
    resize::State far;
    far.initial = {0, 0, 1, -1}, far.current = {0, 0, LONG(1) << 30, -1};
    resize::computeScales(far);
    POINT out{};
    EXPECT_FALSE(resize::mapPoint(far, POINT{1000, 0}, &out)) << "beyond the reachable positions";
}

TEST_F(ResizeTest, BlackBoxesStretchAndGroupsScaleAroundTheirMembers) {
    if (!library) library = symlib_samples::buildAsiLibrary();
    // A black box sized from (0, 0) to (1000, -1000).
    const POINT corner{0, 0}, pointer{1000, -1000};
    const DWORD box = FL_EdtCreSym(folio, library, "SLAVE", 1, &corner);
    ASSERT_NE(box, 0u);
    ASSERT_EQ(FL_EdtStdVirSet(folio, &corner), 0);
    ASSERT_EQ(FL_EdtStdNewRsz(folio, &pointer), 0);
    insert();
    // A group of a symbol and a rectangle of the drawing beside it.
    const DWORD member = place("DERIV", {5000, -500});
    const WORD drawing = WORD(FL_FolGetSketch(folio));
    RECT graphic{8000, 0, 9000, -1000};
    ASSERT_TRUE(EG_CreateRectangle(drawing, nullptr, &graphic, TRUE));
    ASSERT_EQ(FL_LstSelPutObj(folio, member, nullptr), 0);
    const DWORD group = FL_LstSel_Group(folio, TRUE, nullptr);
    ASSERT_EQ(typeOf(group), kGrp);
    ASSERT_NE(u16(rec(group) + grp::kCompact), 0);
    select({box});
    RECT initial{0, 0, 10000, -2000}, wanted{0, 0, 20000, -2000};
    ASSERT_EQ(FL_EdtIniResize(folio, &initial, 1, 1, nullptr), 0);
    ASSERT_EQ(FL_EdtStdResize(folio, &wanted, nullptr), 0);
    int valid = 0;
    ASSERT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0);
    ASSERT_EQ(valid, 1);
    const auto groups = all(kGrp);
    ASSERT_EQ(groups.size(), 1u);
    DWORD stretched = 0, grouped = 0;
    for (DWORD s : all(kSym)) (rec(s)[sym::kFamily] == 1 ? stretched : grouped) = s;
    const RECT b = entityRect(rec(stretched));
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.right, 2000) << "both sides of a black box map";
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.bottom, -1000);
    EXPECT_TRUE(samePoint(at(stretched), POINT{1000, -500}));
    // The group covers its moved member and its graphic, scaled to about twice its width.
    const RECT g = entityRect(rec(groups[0])), m = entityRect(rec(grouped));
    EXPECT_TRUE(g.left <= m.left && m.right <= g.right && g.bottom <= m.bottom && m.top <= g.top);
    RECT drawn{};
    ASSERT_TRUE(EG_VCompactGetRect(u16(rec(groups[0]) + grp::kCompact), FALSE, &drawn));
    const POINT centre = at(groups[0]);
    RC_Translate(&centre, &drawn);
    EXPECT_TRUE(g.left <= drawn.left && drawn.right <= g.right) << drawn.left << " " << drawn.right;
    EXPECT_NEAR(drawn.right - drawn.left, 2000, 4);
    EXPECT_NEAR(drawn.left, 16000, 4);
}

TEST_F(ResizeTest, AJunctionTheInsertionWouldRefuseKeepsTheSelection) {
    // Five wires starting on one junction: an insertion refuses such a junction, and it
    // would do so after the originals were deleted.
    std::vector<DWORD> wires;
    const POINT ends[] = {{1000, 0}, {0, 1000}, {2000, 0}, {0, 2000}, {3000, 0}};
    for (const POINT& end : ends) wires.push_back(wire({0, 0}, end));
    const DWORD hub = endOf(wires[0], 0);
    for (size_t i = 1; i < wires.size(); ++i) {
        const DWORD loose = endOf(wires[i], 0);
        ASSERT_EQ(moveOnto(folio, loose, iFL_FolGetObj(folio, loose), hub, iFL_FolGetObj(folio, hub)), 0);
        ASSERT_EQ(iFL_FolRecDel(folio, loose), 0);
    }
    for (DWORD w : wires) select({w});
    stretchSelection(3000);
    int valid = 1;
    ASSERT_EQ(FL_EdtValResize(folio, nullptr, &valid), 0);
    EXPECT_EQ(valid, 0);
    EXPECT_EQ(all(kSeg), wires);
    for (DWORD w : wires) EXPECT_EQ(endOf(w, 0), hub);
    EXPECT_TRUE(listed(kStandardId).empty());
    EXPECT_TRUE(temporaryTypesGone());
}
