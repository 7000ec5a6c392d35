// A folio in EDIBIB mode as the editor of one library symbol: points and attributes made
// in the library first, the folio written back into it (places only in position 0),
// numbers of copied points, and the refusals.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

// A library of one symbol "PAIR": points 1 and 2 at (-100, -50) and (100, -50), positions
// 0 and 2, a mandatory shown reference "REF" at (0, 80).
WORD pairLibrary() {
    WORD library = BG_BibCreate();
    BYTE bits = 2 | 4 | 8;
    BG_AttTypCreate(library, "REF", "Repere", nullptr, 1, nullptr);
    BG_AttTypSetStr(library, "REF", 8);
    const DWORD symbol = BG_SymCreate(library, "PAIR", boxGraphic(150, 50), "Paire", 0, 0);
    BG_SymPosCre(library, symbol, 2);
    POINT a{-100, -50}, b{100, -50}, ref{0, 80};
    BG_PtcCreate(library, symbol, 1, &a, 7);
    BG_PtcCreate(library, symbol, 2, &b, 8);
    BG_AttSetStrDef(library, 0, nullptr, BG_AttCreate(library, symbol, "REF", &bits, 0x1003, 0, &ref), "P1");
    return library;
}

class EdibibTest : public FolioTest {
protected:
    void SetUp() override {
        FolioTest::SetUp();
        library = pairLibrary();
        ASSERT_EQ(FL_EdtSetMode(folio, 2), 0);
        const POINT origin{0, 0};
        symbol = FL_EdtCreSym(folio, library, "PAIR", 0, &origin);
        ASSERT_NE(symbol, 0u);
        insert();
        own = WORD(FL_FolGetSymlib(folio));
        libSymbol = BG_SymLocate(own, "PAIR", nullptr, nullptr, nullptr);
    }
    POINT libraryOffset(const char* name, BYTE position) {
        POINT offset{};
        BG_AttPosGetDef(own, BG_AttPosLocate(own, libSymbol, name, 0, position), nullptr, nullptr, &offset, nullptr,
                        nullptr, nullptr, nullptr);
        return offset;
    }
    std::string libraryDefault(const char* name) {
        char text[80] = "";
        BG_AttGetStrDef(own, 0, nullptr, BG_AttPosLocate(own, libSymbol, name, 0, 0), text);
        return text;
    }
    DWORD symbol = 0, libSymbol = 0;
    WORD own = 0;
};

} // namespace

TEST_F(EdibibTest, TheSymbolIsPlacedWholeAndItsChangesGoBackIntoTheLibrary) {
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, symbol, kRelSymPtc, points));
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(samePoint(entityPoint(rec(points[1])), POINT{100, -50}));
    const DWORD ref = DWORD(FL_FolAttLocate(folio, symbol, "REF"));
    ASSERT_GT(LONG(ref), 0);
    // The mandatory mark is on its style while editing, never in the library.
    EXPECT_EQ(u16(rec(ref) + att::kStyle) & 0x900, 0x100);
    // Moved and restyled: the library placement follows.
    const POINT moved{30, 90};
    ASSERT_EQ(FL_FolAttAspect(folio, ref, 1, &moved, nullptr, nullptr), 0);
    ASSERT_EQ(FL_FolAttSetStr(folio, nullptr, ref, "P7", nullptr), 0);
    const DWORD style = 0x2003;
    ASSERT_EQ(FL_EdtModAtt(folio, ref, &style, nullptr, nullptr), 0);
    EXPECT_TRUE(samePoint(libraryOffset("REF", 0), moved));
    EXPECT_EQ(libraryDefault("REF"), "P7");
    DWORD libraryStyle = 0;
    BG_AttPosGetDef(own, BG_AttPosLocate(own, libSymbol, "REF", 0, 0), nullptr, nullptr, nullptr, nullptr,
                    &libraryStyle, nullptr, nullptr);
    EXPECT_EQ(libraryStyle & 0xFFFF, 0x2003u);
    EXPECT_EQ(u16(rec(ref) + att::kStyle), 0x2103);
    // Turned to position 2: a move changes no library place, a value still goes back.
    BYTE position = 2;
    ASSERT_EQ(FL_EdtRotSym(folio, symbol, &position, nullptr), 0);
    const POINT before = libraryOffset("REF", 0);
    const POINT elsewhere{500, 500};
    ASSERT_EQ(FL_FolAttAspect(folio, ref, 1, &elsewhere, nullptr, nullptr), 0);
    ASSERT_EQ(FL_FolAttSetStr(folio, nullptr, ref, "P9", nullptr), 0);
    ASSERT_EQ(FL_EdtModAtt(folio, ref, &style, nullptr, nullptr), 0);
    EXPECT_TRUE(samePoint(libraryOffset("REF", 0), before));
    EXPECT_EQ(libraryDefault("REF"), "P9");
}

TEST_F(EdibibTest, TerminalsBecomeNewLibraryPointsAndDeletedPointsLeaveIt) {
    BG_PtcCreate(own, libSymbol, 4, nullptr, 0);
    // A new terminal takes the first free number, 3.
    const POINT at{0, -50};
    const DWORD terminal = FL_EdtCreBor(folio, nullptr, 0, &at);
    ASSERT_NE(terminal, 0u);
    EXPECT_EQ(rec(terminal)[ptc::kNumber], 3);
    EXPECT_EQ(inverse(folio, terminal, kRelSymPtc), symbol);
    EXPECT_NE(BG_PtcLocate(own, libSymbol, 3), 0u);
    insert();
    // A copy of point 1 is renumbered 5 when linked; the original keeps 1.
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, symbol, kRelSymPtc, points));
    DWORD copy = 0;
    ASSERT_EQ(iFL_FolDuplicObj(folio, points[0], folio, &copy), 0);
    ASSERT_EQ(iFL_EdsLinkAll(folio, true), 0);
    EXPECT_EQ(rec(points[0])[ptc::kNumber], 1);
    EXPECT_EQ(rec(copy)[ptc::kNumber], 5);
    EXPECT_EQ(inverse(folio, copy, kRelSymPtc), symbol);
    // Point 2 deleted from the folio: the next write-back deletes it from the library.
    ASSERT_EQ(deleteEntityWithAttributes(folio, points[1]), 0);
    ASSERT_EQ(FL_LstStdDelete(folio), 0);
    EXPECT_EQ(BG_PtcLocate(own, libSymbol, 2), 0u);
    EXPECT_NE(BG_PtcLocate(own, libSymbol, 1), 0u);
}

TEST_F(EdibibTest, RefusalsNameTheirCause) {
    // Every number up to 99 taken: no new terminal.
    for (int n = 3; n <= 99; ++n) ASSERT_NE(BG_PtcCreate(own, libSymbol, BYTE(n), nullptr, 0), 0u);
    const POINT at{0, 0};
    std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtCreBor(folio, nullptr, 0, &at), 0u); });
    EXPECT_NE(lines.find("Plus de 100 points de connexion ???"), std::string::npos);
    // An attribute of a symbol in edition must hang from a connection point.
    lines = tracesOf([&] { EXPECT_EQ(FL_EdtCreAtt(folio, symbol, "X", 1, nullptr), 0); });
    EXPECT_NE(lines.find("n'est pas un PTC"), std::string::npos);
    // A second symbol besides the page frame makes every write-back refuse.
    DWORD other = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kSym, 0, &other), 0);
    lines = tracesOf([&] { EXPECT_EQ(FL_LstStdDelete(folio), 1); });
    EXPECT_NE(lines.find("Plusieurs symboles en cours d'"), std::string::npos);
    // Outside EDIBIB mode there is no symbol in edition.
    ASSERT_EQ(FL_EdtSetMode(folio, 0), 0);
    DWORD found = 0;
    lines = tracesOf([&] { EXPECT_EQ(iFL_EdsGetSymEdi(folio, false, &found, nullptr), 1); });
    EXPECT_NE(lines.find("pas en mode EDIBIB"), std::string::npos);
}
