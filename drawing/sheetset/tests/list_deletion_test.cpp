// Deleting the selection: symbols with their points and attributes, the wires that met on a
// deleted symbol joined again (or not), isolated attributes kept or deleted, terminals, and
// the bounds on what one symbol may carry.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

class DeletionTest : public FolioTest {
protected:
    // A slave at (5000, 5000), turned by `quarters`, its two points (y 3500) on the ends of two
    // horizontal wires of type 1 that come from x 2000 and x 8000.
    DWORD slaveBetweenWires(BYTE quarters = 0, BYTE family = 0) {
        const DWORD slave = place("SLAVE", {5000, 5000});
        rec(slave)[sym::kR90] = quarters;
        rec(slave)[sym::kFamily] = family;
        std::vector<DWORD> points;
        EXPECT_TRUE(related(folio, slave, kRelSymPtc, points));
        if (points.size() != 2) return ADD_FAILURE() << "two points", slave;
        const DWORD left = wire({2000, 3500}, {4500, 3500}), right = wire({5500, 3500}, {8000, 3500});
        attach(left, 1, points[0]);
        attach(right, 0, points[1]);
        selectAlone(slave);
        for (DWORD p : points) selectAlone(p);
        return slave;
    }
    void setReconnect(bool on) {
        BYTE* h = rec(kHeaderId);
        put16(h + fol::kMode, on ? (u16(h + fol::kMode) | 0x80) : (u16(h + fol::kMode) & ~0x80));
    }
    std::vector<std::pair<POINT, POINT>> wires() {
        std::vector<DWORD> segments;
        EXPECT_TRUE(recordsOf(folio, kSeg, segments));
        std::vector<std::pair<POINT, POINT>> out;
        for (DWORD s : segments) {
            POINT a{}, b{};
            EXPECT_EQ(FL_FolGetSegExt(folio, s, &a, &b), 0);
            out.push_back({a, b});
        }
        return out;
    }
};

} // namespace

TEST_F(DeletionTest, DeletedSymbolBetweenAlignedWiresLeavesThemJoinedWhenAsked) {
    struct Case {
        const char* name;
        bool reconnect;
        BYTE quarters, family;
        size_t wires, junctions;
    };
    const Case cases[] = {
        {"reconnected", true, 0, 0, 1, 2},
        {"not asked", false, 0, 0, 2, 4},
        {"turned: points line up on x, not y", true, 1, 0, 2, 4},
        {"black box never reconnects", true, 0, 1, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        setReconnect(c.reconnect);
        const DWORD slave = slaveBetweenWires(c.quarters, c.family);
        RECT redraw{0, 0, 0, 0};
        ASSERT_EQ(deleteSelection(folio, true, false, &redraw), 0);
        EXPECT_FALSE(DM_RECExi(folio, slave));
        EXPECT_EQ(FL_FolRecGetNbr(folio, kPtc), 0);
        EXPECT_EQ(FL_FolRecGetNbr(folio, kBou), int(c.junctions));
        const auto left = wires();
        ASSERT_EQ(left.size(), c.wires);
        if (c.wires == 1) {
            EXPECT_EQ(left[0].first.x, 2000);
            EXPECT_EQ(left[0].second.x, 8000);
            EXPECT_EQ(left[0].first.y, 3500);
        }
        EXPECT_EQ(firstRelated(folio, kSelectionId, kRelLstObj), 0u);
        EXPECT_LE(redraw.left, 4500);
        EXPECT_GE(redraw.right, 5500);
    }
}

TEST_F(DeletionTest, IsolatedAttributeStaysOutsideEdibibUnlessAsked) {
    for (bool isolated : {false, true}) {
        SCOPED_TRACE(isolated);
        TearDown();
        SetUp();
        const DWORD slave = place("SLAVE", {5000, 5000});
        std::vector<DWORD> attributes;
        ASSERT_TRUE(related(folio, iFL_FolGetObj(folio, slave), kRelObjAtt, attributes));
        ASSERT_FALSE(attributes.empty());
        selectAlone(attributes[0]);
        const int table = FL_FolGetStrTab(folio);
        const WORD name = u16(rec(attributes[0]) + att::kName);
        char text[16];
        const int references = ST_GetStrTab(table, name, sizeof text, text);
        const std::string traces = tracesOf([&] { ASSERT_EQ(deleteSelection(folio, true, isolated, nullptr), 0); });
        EXPECT_EQ(DM_RECExi(folio, attributes[0]) != 0, !isolated);
        EXPECT_NE(traces.find(isolated ? "...Suppression ATT isol" : "...ATT isol"), std::string::npos) << traces;
        // Either way the name stays counted: the attribute record alone goes.
        EXPECT_EQ(ST_GetStrTab(table, name, sizeof text, text), references);
        EXPECT_TRUE(DM_RECExi(folio, slave));
    }
}

TEST_F(DeletionTest, SelectedPointOfAStayingSymbolStaysAndATerminalGoes) {
    const DWORD slave = place("SLAVE", {5000, 5000});
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    DWORD terminal = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kPtc, 0, &terminal), 0);
    selectAlone(points[0]);
    selectAlone(terminal);
    ASSERT_EQ(deleteSelection(folio, false, false, nullptr), 0);
    EXPECT_TRUE(DM_RECExi(folio, points[0]));
    EXPECT_FALSE(DM_RECExi(folio, terminal));
}

TEST_F(DeletionTest, SymbolWithMoreThanFortyJunctionsIsRefusedWhole) {
    const DWORD slave = place("SLAVE", {5000, 5000});
    for (int i = 0; i < 41; ++i) {
        DWORD point = 0, junction = 0;
        ASSERT_EQ(iFL_FolRecCre(folio, kPtc, 0, &point), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelSymPtc, slave, point), 0);
        ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &junction), 0);
        ASSERT_EQ(DM_RELAdd(folio, kRelBouPtc, junction, point), 0);
    }
    selectAlone(slave);
    const int points = FL_FolRecGetNbr(folio, kPtc), attributes = FL_FolRecGetNbr(folio, kAtt);
    const std::string traces = tracesOf([&] { EXPECT_EQ(FL_LstSelSymDel(folio, slave, true, nullptr), 1); });
    EXPECT_NE(traces.find("Table locale SATUREE"), std::string::npos);
    EXPECT_TRUE(DM_RECExi(folio, slave));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kPtc), points);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kAtt), attributes);
}

TEST_F(DeletionTest, DeletionRefusesWhatIsNotItsKind) {
    const DWORD s = wire({0, 0}, {100, 0});
    EXPECT_EQ(FL_LstAttDelete(folio, s, nullptr), 1);
    EXPECT_EQ(FL_LstPtcDelete(folio, s, nullptr, nullptr), 1);
    EXPECT_EQ(FL_LstSelSymDel(folio, s, true, nullptr), 1);
    EXPECT_EQ(FL_LstSelSymDel(folio, makeId(kSym, 999), true, nullptr), 1);
    EXPECT_TRUE(DM_RECExi(folio, s));
}
