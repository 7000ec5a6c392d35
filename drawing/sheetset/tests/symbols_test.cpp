// Symbols and terminals placed through the STANDARD (families, connection points and
// their junctions, mandatory attributes, the library copy), turned to their permitted
// positions, and given a new library definition that keeps their wiring.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

// The STANDARD's entities in list order.
std::vector<DWORD> standardOf(WORD folio) {
    std::vector<DWORD> objects, entities;
    related(folio, kStandardId, kRelLstObj, objects);
    for (DWORD o : objects) entities.push_back(entityOf(folio, o));
    return entities;
}

int countOf(WORD folio, WORD type) { return FL_FolRecGetNbr(folio, type); }

// A library of one symbol "PAIR" with two connection points at (dx - 100, -50) and
// (dx + 100, -50), positions 0 and 2, and a mandatory shown reference.
WORD pairLibrary(LONG dx, LONG secondY = -50) {
    WORD library = BG_BibCreate();
    BYTE bits = 2 | 4 | 8;
    BG_AttTypCreate(library, "REF", "Repere", nullptr, 1, nullptr);
    BG_AttTypSetStr(library, "REF", 8);
    const DWORD symbol = BG_SymCreate(library, "PAIR", boxGraphic(150, 50), "Paire", 0, 0);
    BG_SymPosCre(library, symbol, 2);
    POINT a{dx - 100, -50}, b{dx + 100, secondY}, ref{0, 80};
    BG_PtcCreate(library, symbol, 1, &a, 7);
    BG_PtcCreate(library, symbol, 2, &b, 8);
    BG_AttSetStrDef(library, 0, nullptr, BG_AttCreate(library, symbol, "REF", &bits, 0x1003, 0, &ref), "P1");
    return library;
}

} // namespace

TEST_F(FolioTest, ASymbolIsPlacedWithItsPointsJunctionsAndMandatoryAttributes) {
    WORD source = pairLibrary(0);
    const POINT at{1000, 2000};
    const DWORD symbol = FL_EdtCreSym(folio, source, "PAIR", 0, &at);
    ASSERT_NE(symbol, 0u);
    const BYTE* s = rec(symbol);
    const RECT r = entityRect(s);
    EXPECT_EQ(r.left, 850);
    EXPECT_EQ(r.top, 2050);
    EXPECT_EQ(r.right, 1150);
    EXPECT_EQ(r.bottom, 1950);
    EXPECT_EQ(s[sym::kP90], 0);
    EXPECT_EQ(s[sym::kFamily], 0);
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, symbol, kRelSymPtc, points));
    ASSERT_EQ(points.size(), 2u);
    const BYTE radius = rec(kHeaderId)[fol::kRayPc];
    for (size_t i = 0; i < 2; ++i) {
        const POINT p = entityPoint(rec(points[i]));
        EXPECT_EQ(p.x, i ? 1100 : 900);
        EXPECT_EQ(p.y, 1950);
        EXPECT_EQ(entityRect(rec(points[i])).right, p.x + radius);
        EXPECT_EQ(rec(points[i])[ptc::kNumber], i + 1);
        EXPECT_EQ(rec(points[i])[ptc::kCpt], i ? 8 : 7);
        const DWORD junction = inverse(folio, points[i], kRelBouPtc);
        ASSERT_NE(junction, 0u);
        EXPECT_TRUE(samePoint(entityPoint(rec(junction)), p));
        EXPECT_EQ(rec(junction)[bou::kType], 0);
    }
    // The mandatory reference with its library default, at its offset from the symbol.
    const LONG ref = FL_FolAttLocate(folio, symbol, "REF");
    ASSERT_GT(ref, 0);
    char value[80] = "";
    ASSERT_EQ(FL_FolAttGetStr(folio, nullptr, DWORD(ref), nullptr, nullptr, value), 0);
    EXPECT_STREQ(value, "P1");
    EXPECT_EQ(entityPoint(rec(DWORD(ref))).y, 2080);
    EXPECT_EQ(rec(DWORD(ref))[att::kType] & 0xC0, att::kVisible);
    // The STANDARD: attribute, then each point with its junction, then the symbol.
    const std::vector<DWORD> standard = standardOf(folio);
    ASSERT_EQ(standard.size(), 6u);
    EXPECT_EQ(standard[0], DWORD(ref));
    EXPECT_EQ(standard[1], points[0]);
    EXPECT_EQ(standard[5], symbol);
    for (DWORD e : standard) EXPECT_TRUE(rec(e)[ent::kFlags] & ent::kStandard);
    POINT virt{};
    ASSERT_EQ(FL_EdtStdVirGet(folio, &virt), 0);
    EXPECT_TRUE(samePoint(virt, at));
    // A second creation finds the copy in the folio's library and drops the first STANDARD.
    ASSERT_NE(FL_EdtCreSym(folio, 0, "PAIR", 0, &at), 0u);
    EXPECT_EQ(countOf(folio, kSym), 2); // the page frame and the new one
    EXPECT_EQ(countOf(folio, kPtc), 2);
    DWORD highest = 0;
    EXPECT_EQ(BG_SymOCCnbr(FL_FolGetSymlib(folio), &highest), 1u);
    BG_BibDelete(&source);
}

TEST_F(FolioTest, FamiliesGiveTheirRectanglesAndBadPlacementsLeaveNothing) {
    WORD source = pairLibrary(0);
    struct Case {
        BYTE family;
        POINT at;
        RECT expected;
    };
    const BYTE* h = rec(kHeaderId);
    const LONG w = h[fol::kLgrRv] / 2, t = h[fol::kHgtRv] / 2;
    const Case cases[] = {
        {1, {100, 200}, {100, 201, 101, 200}},
        {1, {-70000, -5}, {-70000, -4, -69999, -5}},
        {2, {500, 500}, {500 - w, 500 + t, 500 + w, 500 - t}},
        {5, {0, 0}, {-150, 50, 150, -50}},
    };
    for (const Case& c : cases) {
        const DWORD symbol = FL_EdtCreSym(folio, source, "PAIR", c.family, &c.at);
        ASSERT_NE(symbol, 0u);
        const RECT r = entityRect(rec(symbol));
        EXPECT_EQ(r.left, c.expected.left) << int(c.family);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
        std::vector<DWORD> points;
        ASSERT_TRUE(related(folio, symbol, kRelSymPtc, points));
        EXPECT_EQ(points.size(), c.family == 5 ? 2u : 0u);
    }
    ASSERT_EQ(deleteCursor(folio), 0);
    // Refusals: unknown family, unknown name, a position whose rectangle leaves the range,
    // no position. None leaves a record or a STANDARD behind.
    const int symbols = countOf(folio, kSym), objects = countOf(folio, kObj);
    const POINT edge{INT32_MAX - 10, 0};
    struct Refusal {
        BYTE family;
        const char* name;
        const POINT* at;
        const char* message;
    };
    const POINT origin{0, 0};
    const Refusal refusals[] = {
        {6, "PAIR", &origin, "Code de famille incorrect"},
        {0, "NONE", &origin, "Impossible de trouver"},
        {0, "PAIR", &edge, "hors des limites"},
        {0, nullptr, &origin, "-REFUSED-"},
        {0, "PAIR", nullptr, "-REFUSED-"},
    };
    for (const Refusal& c : refusals) {
        const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtCreSym(folio, source, c.name, c.family, c.at), 0u); });
        EXPECT_NE(lines.find(c.message), std::string::npos) << c.message;
        EXPECT_EQ(countOf(folio, kSym), symbols);
        EXPECT_EQ(countOf(folio, kObj), objects);
        EXPECT_TRUE(standardOf(folio).empty());
    }
    BG_BibDelete(&source);
}

TEST_F(FolioTest, AFailureAtTheEndOfAPlacementTakesBackEverythingItMade) {
    place("SLAVE", {0, 0});
    ASSERT_EQ(FL_EdtSetMode(folio, 2), 0);
    // A second symbol in an EDIBIB folio is refused only once everything is made (when
    // the library is written back).
    const int table = int(FL_FolGetStrTab(folio));
    char text[80];
    const int objects = countOf(folio, kObj), uses = ST_GetStrTab(table, ST_FindStrTab(table, "REF"), 80, text);
    const POINT at{5000, 0};
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtCreSym(folio, library, "MASTER", 0, &at), 0u); });
    EXPECT_NE(lines.find("FL_EdtCreSym"), std::string::npos);
    EXPECT_EQ(countOf(folio, kObj), objects);
    EXPECT_EQ(ST_GetStrTab(table, ST_FindStrTab(table, "REF"), 80, text), uses);
    EXPECT_TRUE(standardOf(folio).empty());
}

TEST_F(FolioTest, AFreeTerminalTakesItsNumberRadiusAndJunction) {
    place("SLAVE", {0, 0});
    const POINT at{-50, -70};
    const DWORD point = FL_EdtCreBor(folio, "SLAVE", 2, &at);
    ASSERT_NE(point, 0u);
    EXPECT_EQ(inverse(folio, point, kRelSymPtc), 0u);
    EXPECT_EQ(rec(point)[ptc::kNumber], 1);
    const BYTE radius = rec(kHeaderId)[fol::kRayBb];
    EXPECT_EQ(entityRect(rec(point)).left, -50 - radius);
    EXPECT_NE(inverse(folio, point, kRelBouPtc), 0u);
    EXPECT_EQ(standardOf(folio).size(), 2u);
    EXPECT_EQ(FL_EdtCreBor(folio, "SLAVE", 9, &at), 0u);
    EXPECT_EQ(FL_EdtCreBor(folio, "NONE", 1, &at), 0u);
    EXPECT_EQ(FL_EdtCreBor(folio, nullptr, 1, &at), 0u);
    const POINT edge{INT32_MIN, 0};
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtCreBor(folio, "SLAVE", 1, &edge), 0u); });
    EXPECT_NE(lines.find("hors des limites"), std::string::npos);
    EXPECT_TRUE(standardOf(folio).empty());
}

TEST_F(FolioTest, SymbolsTurnToTheirPermittedPositionsWithPointsAndJunctions) {
    const DWORD slave = place("SLAVE", {1000, 1000}); // positions 0, 1, 2
    const DWORD master = place("MASTER", {20000, 1000}); // position 0 only
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    const BYTE base = rec(slave)[sym::kR90];
    struct Step {
        DWORD symbol;
        BYTE wanted;
        int status;
        BYTE reached;
    };
    const Step steps[] = {
        {master, 0xFF, 0, 0xFF}, // nowhere else to go
        {slave, 0xFF, 0, 1},     // the next permitted one
        {slave, 3, 1, 0xFF},     // not permitted
        {slave, 7, 1, 0xFF},     // no position at all
        {slave, 2, 0, 2},
        {slave, 0xFF, 0, 0}, // 3 is skipped
    };
    for (const Step& s : steps) {
        BYTE position = s.wanted;
        RECT redraw{};
        EXPECT_EQ(FL_EdtRotSym(folio, s.symbol, &position, &redraw), s.status) << int(s.wanted);
        EXPECT_EQ(position, s.reached) << int(s.wanted);
        if (s.reached != 0xFF) {
            EXPECT_EQ(rec(s.symbol)[sym::kP90], s.reached);
            EXPECT_EQ(rec(s.symbol)[sym::kR90], (base + s.reached) & 3);
        }
    }
    // At position 1 the first point (-500, -1500) from the symbol is at (1500, -500).
    BYTE position = 1;
    ASSERT_EQ(FL_EdtRotSym(folio, slave, &position, nullptr), 0);
    const POINT p = entityPoint(rec(points[0]));
    EXPECT_EQ(p.x, 2500);
    EXPECT_EQ(p.y, 500);
    EXPECT_TRUE(samePoint(entityPoint(rec(inverse(folio, points[0], kRelBouPtc))), p));
    const RECT r = entityRect(rec(slave));
    EXPECT_EQ(r.right - r.left, 3000);
    // The attribute takes its library placement for position 1 (the offset turned).
    const LONG ref = FL_FolAttLocate(folio, slave, "REF");
    EXPECT_EQ(entityPoint(rec(DWORD(ref))).x, 1000 - 1800);
    // A wire on one of its points holds it.
    wire(p, {p.x + 3000, p.y});
    ASSERT_EQ(iFL_FolResetConn(folio), 0);
    position = 0xFF;
    EXPECT_EQ(FL_EdtRotSym(folio, slave, &position, nullptr), 0);
    EXPECT_EQ(position, 0xFF);
    EXPECT_EQ(rec(slave)[sym::kP90], 1);
    // Identifiers that are not live symbols are refused.
    for (DWORD bad : {DWORD(kFrameId), DWORD(ref), makeId(kSym, 900), DWORD(0)}) {
        position = 0xFF;
        EXPECT_EQ(FL_EdtRotSym(folio, bad, &position, nullptr), 1);
    }
    EXPECT_EQ(FL_EdtRotSym(folio, slave, nullptr, nullptr), 1);
}

TEST_F(FolioTest, CrossReferencesTurnWithoutTheirPoints) {
    WORD source = pairLibrary(0);
    const POINT at{0, 0};
    const DWORD symbol = FL_EdtCreSym(folio, source, "PAIR", 3, &at);
    ASSERT_NE(symbol, 0u);
    insert();
    const DWORD ref = DWORD(FL_FolAttLocate(folio, symbol, "REF"));
    // A point of its own (cross-references get none) is left where it is.
    DWORD point = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kPtc, 0, &point), 0);
    storePoint(rec(point) + ent::kPoint, POINT{40, 0});
    ASSERT_EQ(DM_RELAdd(folio, kRelSymPtc, symbol, point), 0);
    BYTE position = 0xFF;
    ASSERT_EQ(FL_EdtRotSym(folio, symbol, &position, nullptr), 0);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(entityPoint(rec(point)).x, 40);
    EXPECT_EQ(entityPoint(rec(ref)).y, -80); // its library placement at position 2
    BG_BibDelete(&source);
}

TEST_F(FolioTest, ANewDefinitionKeepsTheWiringOrChangesNothing) {
    WORD source = pairLibrary(0);
    const POINT at{1000, 1000};
    const DWORD symbol = FL_EdtCreSym(folio, source, "PAIR", 0, &at);
    ASSERT_NE(symbol, 0u);
    insert();
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, symbol, kRelSymPtc, points));
    const WORD own = WORD(FL_FolGetSymlib(folio));
    struct Case {
        LONG dx, secondY;
        int status;
        const char* message;
    };
    // Points shifted by (30, 0): the symbol moves by (-30, 0) so they stay put.
    const Case cases[] = {
        {0, -60, 1, "Impossible de coller"},
        {30, -50, 0, nullptr},
    };
    for (const Case& c : cases) {
        WORD other = pairLibrary(c.dx, c.secondY);
        const DWORD replacement = BG_SymLocate(other, "PAIR", nullptr, nullptr, nullptr);
        RECT redraw{};
        const std::string lines =
            tracesOf([&] { EXPECT_EQ(FL_EdtSymUpdate(folio, symbol, other, replacement, 3, &redraw), c.status); });
        if (c.message) {
            EXPECT_NE(lines.find(c.message), std::string::npos);
            POINT first{};
            BG_PtcGetDef(own, BG_PtcGetNxt(own, BG_SymLocate(own, "PAIR", nullptr, nullptr, nullptr), 0), nullptr,
                         &first, nullptr);
            EXPECT_EQ(first.x, -100); // the folio's library is untouched
        }
        BG_BibDelete(&other);
    }
    EXPECT_EQ(entityPoint(rec(symbol)).x, 970);
    EXPECT_EQ(entityPoint(rec(points[0])).x, 900);
    EXPECT_EQ(entityRect(rec(symbol)).left, 970 - 150);
    // A definition with another number of points is refused.
    WORD single = BG_BibCreate();
    const DWORD lone = BG_SymCreate(single, "PAIR", boxGraphic(10, 10), "Seul", 0, 0);
    POINT p{0, 0};
    BG_PtcCreate(single, lone, 1, &p, 0);
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtSymUpdate(folio, symbol, single, lone, 0, nullptr), 1); });
    EXPECT_NE(lines.find("Nombres de points de connexion"), std::string::npos);
    EXPECT_EQ(FL_EdtSymUpdate(folio, points[0], single, lone, 0, nullptr), 1);
    BG_BibDelete(&single);
    BG_BibDelete(&source);
}
