// Connection types (made on first use, refused changes while used, widths read as 8) and
// electrical connectivity: the entities connected to an entity, and the connections of a
// folio recomputed from its geometry.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {
int connType(WORD folio, DWORD code, WORD op, BYTE* colB, BYTE* rayB, char* name, DWORD* user = nullptr) {
    return FL_FolConnType(folio, code, op, colB, rayB, nullptr, nullptr, nullptr, nullptr, user, name, nullptr);
}
} // namespace

TEST_F(FolioTest, ConnectionTypesAreMadeOnFirstUseFromTypeOneOrTwo) {
    BYTE colour = 0, radius = 0;
    ASSERT_EQ(connType(folio, 7, 21, &colour, &radius, nullptr), 0);
    EXPECT_EQ(colour, 110);
    EXPECT_EQ(radius, 10);
    ASSERT_EQ(connType(folio, 8, 21, &colour, &radius, nullptr), 0);
    EXPECT_EQ(radius, 15);
    EXPECT_NE(connType(folio, 0, 21, &colour, nullptr, nullptr), 0);
    EXPECT_NE(connType(folio, 256, 21, &colour, nullptr, nullptr), 0);
    EXPECT_EQ(connType(folio, 7, 23, &colour, nullptr, nullptr), 1596);
    // A stored width of 0 reads back as 8.
    BYTE zero = 0, width = 0;
    ASSERT_EQ(FL_FolConnType2(folio, 7, 22, 131, &zero), 0);
    ASSERT_EQ(FL_FolConnType2(folio, 7, 21, 131, &width), 0);
    EXPECT_EQ(width, 8);
    EXPECT_NE(FL_FolConnType2(folio, 7, 21, 110, &width), 0);
}

TEST_F(FolioTest, ConnectionTypeInUseIsNotChangedAndNamesComeAndGo) {
    char name[8] = "x";
    DWORD user = 0xFEDCBA98;
    ASSERT_EQ(connType(folio, 3, 22, nullptr, nullptr, const_cast<char*>("ASI"), &user), 0);
    ASSERT_EQ(connType(folio, 3, 21, nullptr, nullptr, name, &user), 0);
    EXPECT_STREQ(name, "ASI");
    EXPECT_EQ(user, 0xFEDCBA98u);
    ASSERT_EQ(connType(folio, 3, 22, nullptr, nullptr, const_cast<char*>("")), 0);
    ASSERT_EQ(connType(folio, 3, 21, nullptr, nullptr, name), 0);
    EXPECT_STREQ(name, "");
    wire({0, 0}, {100, 0}, 3);
    BYTE colour = 200;
    const std::string lines = tracesOf([&] { EXPECT_EQ(connType(folio, 3, 22, &colour, nullptr, nullptr), 0); });
    EXPECT_NE(lines.find("1 segments utilisent le type 3"), std::string::npos);
    ASSERT_EQ(connType(folio, 3, 21, &colour, nullptr, nullptr), 0);
    EXPECT_EQ(colour, 110);
}

TEST_F(FolioTest, ConnectionsOfASymbolCountEveryAnswerAndStoreWhatFits) {
    // A slave's two points, each on its junction, with wires leaving them.
    const DWORD slave = place("SLAVE", {10000, 10000});
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    ASSERT_EQ(points.size(), 2u);
    std::vector<DWORD> wires;
    for (size_t i = 0; i < points.size(); ++i) {
        const POINT at = entityPoint(rec(points[i]));
        wires.push_back(wire(at, {at.x, at.y - 3000}));
        ASSERT_EQ(iFL_SegConnByBou(folio, inverse(folio, points[i], kRelBouPtc), endOf(wires.back(), 1), nullptr,
                                   nullptr),
                  0);
    }
    const POINT second = entityPoint(rec(points[1]));
    wires.push_back(wire({second.x + 2000, second.y}, second));
    // Join the third wire's end onto the second point's junction.
    ASSERT_EQ(iFL_SegConnByBou(folio, endOf(wires[1], 1), endOf(wires[2], 0), nullptr, nullptr), 0);
    WORD count = 0;
    DWORD ids[4] = {};
    ASSERT_EQ(FL_FolGetConnex(folio, slave, 1, 1, &count, ids), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(ids[0], wires[0]);
    ASSERT_EQ(FL_FolGetConnex(folio, slave, 2, 4, &count, ids), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ids[1], points[1]);
    ASSERT_EQ(FL_FolGetConnex(folio, slave, 3, 4, &count, ids), 0);
    EXPECT_EQ(ids[1], endOf(wires[1], 1));
    // From a wire: the symbol through its junction.
    ASSERT_EQ(FL_FolGetConnex(folio, wires[0], 1, 4, &count, ids), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ids[0], slave);
    EXPECT_NE(FL_FolGetConnex(folio, endOf(wires[0], 1), 3, 4, &count, ids), 0);
}

TEST_F(FolioTest, SegmentWithMoreThanAHundredChainedJunctionsFails) {
    const DWORD bar = wire({0, 0}, {30000, 0});
    rec(bar)[seg::kR90] |= 0x80;
    for (int i = 0; i < 100; ++i) {
        DWORD j = 0;
        ASSERT_EQ(iFL_FolRecCre(folio, kBou, 0, &j), 0);
        ASSERT_EQ(DM_RELAdd(folio, kChainSegXxx, bar, j), 0);
    }
    WORD count = 0;
    EXPECT_NE(FL_FolGetConnex(folio, bar, 3, 0, &count, nullptr), 0);
}

TEST_F(FolioTest, RecomputedConnectionsShareJunctionsAndChainBusBars) {
    const DWORD left = place("SLAVE", {5000, 5000});
    const DWORD right = place("SLAVE", {6000, 5000}); // its first point lies on the left one's second
    const DWORD bar = wire({0, 20000}, {20000, 20000}, 2);
    rec(bar)[seg::kR90] |= 0x80;
    const DWORD drop = wire({8000, 20000}, {8000, 15000});
    const DWORD dead = wire({100, 100}, {300, 100});
    rec(dead)[seg::kType] = 0;
    const DWORD zero = wire({700, 700}, {900, 700});
    storeRect(rec(zero), RECT{700, 708, 700, 692});
    ASSERT_EQ(iFL_FolResetConn(folio), 0);
    EXPECT_FALSE(DM_RECExi(folio, dead));
    EXPECT_FALSE(DM_RECExi(folio, zero));
    std::vector<DWORD> lp, rp;
    ASSERT_TRUE(related(folio, left, kRelSymPtc, lp));
    ASSERT_TRUE(related(folio, right, kRelSymPtc, rp));
    EXPECT_EQ(inverse(folio, lp[1], kRelBouPtc), inverse(folio, rp[0], kRelBouPtc));
    const DWORD middle = endOf(drop, 1);
    EXPECT_EQ(inverse(folio, middle, kChainSegXxx), bar);
    EXPECT_NE(endOf(bar, 0), middle);
    WORD count = 0;
    DWORD ids[4];
    ASSERT_EQ(FL_FolGetConnex(folio, left, 1, 4, &count, ids), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ids[0], right);
}

TEST_F(FolioTest, RecomputedJunctionsTellApartPointsBeyondSixteenBits) {
    // Packed into 16 bits each, x = -1 and x = 65535 (and y = 70000 and 4464) would meet.
    const DWORD a = wire({-1, 70000}, {-1, 80000});
    const DWORD b = wire({65535, 4464}, {65535, 9000});
    const DWORD c = wire({-1, 70000}, {-5000, 70000});
    ASSERT_EQ(iFL_FolResetConn(folio), 0);
    EXPECT_NE(endOf(a, 0), endOf(b, 0));
    EXPECT_EQ(endOf(a, 0), endOf(c, 1));
    EXPECT_TRUE(samePoint(entityPoint(rec(endOf(b, 0))), POINT{65535, 4464}));
    EXPECT_EQ(FL_FolRecGetNbr(folio, kBou), 5);
}
