// Validation of the STANDARD against its folio: symbols over symbols by edit mode, symbols
// across wires (turned to fit), black boxes and their terminals, cross-references, copied
// attributes, junctions and wires of incompatible types, the client's veto, and the
// cutting-object table.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

struct Outcome {
    int status = -1;
    bool valid = false;
    std::string traces;
    bool said(const char* text) const { return traces.find(text) != std::string::npos; }
};

Outcome validate(WORD folio, int code = 16, bool autoRotate = true, bool deleteAttributes = false) {
    Outcome o;
    o.traces = tracesOf([&] { o.status = iFL_SvalidAll(folio, code, autoRotate, false, deleteAttributes, &o.valid); });
    return o;
}

// A library with a black box "BTNOIR" (positions 0 and 3, terminal 1 with a mandatory
// shown "BORNE" at (100, 0)) and a cross-reference "RENVOI" permitted in positions 0 and 2.
WORD boxLibrary() {
    WORD library = BG_BibCreate();
    BYTE bits = 2 | 4 | 8;
    BG_AttTypCreate(library, "BORNE", "Borne", nullptr, 1, nullptr);
    BG_AttTypSetStr(library, "BORNE", 4);
    const DWORD box = BG_SymCreate(library, "BTNOIR", boxGraphic(10, 10), "Boite", 0, 0);
    POINT origin{0, 0}, label{100, 0};
    BG_SymPosCre(library, box, 3);
    const DWORD terminal = BG_PtcCreate(library, box, 1, &origin, 0);
    BG_AttCreate(library, terminal, "BORNE", &bits, 0x1003, 0, &label);
    const DWORD renvoi = BG_SymCreate(library, "RENVOI", boxGraphic(10, 10), "Renvoi", 0, 0);
    BG_SymPosCre(library, renvoi, 2);
    return library;
}

LONG refuseSymbols(DWORD, DWORD, DWORD, DWORD entity, DWORD, DWORD) { return entity % 2 ? -1 : -1; }
LONG failClient(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) { return 1; }

} // namespace

TEST_F(FolioTest, SymbolsOverSymbolsFollowTheEditMode) {
    place("SLAVE", {0, 0});
    // Developed mode: any overlap is refused.
    const POINT beside{1000, 0};
    const DWORD symbol = FL_EdtCreSym(folio, library, "SLAVE", 0, &beside);
    Outcome o = validate(folio);
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("SYMBOLE sur SYMBOLE interdit en mode DEVELOPPE"));
    EXPECT_TRUE(rec(symbol)[ent::kFlags] & ent::kInvalid);
    // Single-line mode: sharing exactly one point is a join; overlapping without one is not.
    ASSERT_EQ(FL_EdtSetMode(folio, 1), 0);
    o = validate(folio);
    EXPECT_TRUE(o.valid) << o.traces;
    EXPECT_FALSE(rec(symbol)[ent::kFlags] & ent::kInvalid);
    const POINT across{300, 0};
    FL_EdtCreSym(folio, library, "SLAVE", 0, &across);
    o = validate(folio);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("Intersection franche SYM/SYM en UNIFILAIRE"));
}

TEST_F(FolioTest, ASymbolAcrossAWireStandsOnItAndTurnsToFit) {
    wire({-5000, 0}, {5000, 0});
    // A tap whose two side points lie on the wire: valid and connected.
    const POINT at{0, 0};
    const DWORD tap = FL_EdtCreSym(folio, library = symlib_samples::buildAsiLibrary(), "DERIV", 0, &at);
    ASSERT_NE(tap, 0u);
    Outcome o = validate(folio);
    EXPECT_TRUE(o.valid) << o.traces;
    EXPECT_TRUE(rec(tap)[ent::kFlags] & ent::kConnected);
    // Turned a quarter turn, a drag step turns it back to its next permitted position.
    BYTE position = 1;
    ASSERT_EQ(FL_EdtRotSym(folio, tap, &position, nullptr), 0);
    o = validate(folio);
    EXPECT_TRUE(o.valid) << o.traces;
    EXPECT_EQ(rec(tap)[sym::kP90], 0);
    // Without auto-rotation it stays turned, standing on the wire by its third point.
    position = 1;
    ASSERT_EQ(FL_EdtRotSym(folio, tap, &position, nullptr), 0);
    o = validate(folio, 16, false);
    EXPECT_TRUE(o.valid);
    EXPECT_EQ(rec(tap)[sym::kP90], 1);
    ASSERT_EQ(deleteCursor(folio), 0);
    // A slave's library forbids putting it across a wire.
    const POINT above{0, 1500};
    const DWORD slave = FL_EdtCreSym(folio, library, "SLAVE", 0, &above);
    o = validate(folio);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("Symbole incapable de couper SEGCON"));
    EXPECT_TRUE(rec(slave)[ent::kFlags] & ent::kInvalid);
}

TEST_F(FolioTest, BlackBoxesTakeTerminalsOnTheirEdgesAndRefuseStrayWireEnds) {
    library = boxLibrary();
    const POINT corner{0, 0};
    const DWORD box = FL_EdtCreSym(folio, library, "BTNOIR", 1, &corner);
    ASSERT_NE(box, 0u);
    storeRect(rec(box), RECT{0, 1000, 2000, 0}); // as sized by the user
    ASSERT_TRUE(validate(folio).valid);
    insert();
    // A terminal dropped on the left edge joins the box; its label turns to position 3.
    const POINT left{0, 500};
    const DWORD terminal = FL_EdtCreBor(folio, "BTNOIR", 1, &left);
    ASSERT_NE(terminal, 0u);
    const DWORD label = DWORD(FL_FolAttLocate(folio, terminal, "BORNE"));
    ASSERT_GT(LONG(label), 0);
    Outcome o = validate(folio);
    EXPECT_TRUE(o.valid) << o.traces;
    EXPECT_EQ(inverse(folio, terminal, kRelSymPtc), box);
    EXPECT_TRUE(rec(terminal)[ent::kFlags] & ent::kConnected);
    const WORD own = WORD(FL_FolGetSymlib(folio));
    const DWORD libPoint = BG_PtcLocate(own, BG_SymLocate(own, "BTNOIR", nullptr, nullptr, nullptr), 1);
    POINT offset{};
    BG_AttPosGetDef(own, BG_AttPosLocate(own, libPoint, "BORNE", 0, 3), nullptr, nullptr, &offset, nullptr, nullptr,
                    nullptr, nullptr);
    EXPECT_TRUE(samePoint(entityPoint(rec(label)), POINT{offset.x, 500 + offset.y}));
    insert();
    // A terminal in the open stays free and invalid.
    const POINT open{5000, 5000};
    const DWORD loose = FL_EdtCreBor(folio, "BTNOIR", 1, &open);
    EXPECT_FALSE(validate(folio).valid);
    EXPECT_TRUE(rec(loose)[ent::kFlags] & ent::kInvalid);
    ASSERT_EQ(deleteCursor(folio), 0);
    // The box moved so that a wire ends inside it away from its terminals.
    wire({1000, 500}, {1000, 3000});
    ASSERT_EQ(putInStandard(folio, box), 0);
    o = validate(folio, 17);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("Pas de Borne de BtNoire"));
    // A reversed rectangle is refused outright.
    storeRect(rec(box), RECT{2000, 1000, 0, 0});
    o = validate(folio, 17);
    EXPECT_TRUE(o.said("Rectangle BtNoire INVERSE"));
}

TEST_F(FolioTest, ACrossReferenceEndsExactlyOneWireAndFollowsIt) {
    library = boxLibrary();
    wire({0, 0}, {1000, 0});
    // Dropped on the first end of the wire: turned to position 2.
    const POINT start{0, 0};
    const DWORD renvoi = FL_EdtCreSym(folio, library, "RENVOI", 2, &start);
    ASSERT_NE(renvoi, 0u);
    Outcome o = validate(folio);
    EXPECT_TRUE(o.valid) << o.traces;
    EXPECT_EQ(rec(renvoi)[sym::kP90], 2);
    // At the top of a vertical wire it would take position 1, which its library forbids:
    // an invalid place, not a failure.
    insert();
    wire({5000, -1000}, {5000, 0});
    const POINT top{5000, 0};
    const DWORD upright = FL_EdtCreSym(folio, library, "RENVOI", 2, &top);
    o = validate(folio);
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("Rotation SYMBOLE insuffisante"));
    EXPECT_EQ(rec(upright)[sym::kP90], 0);
    ASSERT_EQ(deleteCursor(folio), 0);
    // With a second wire ending there, or none at all, it is refused.
    insert();
    wire({1000, 0}, {1000, 1000});
    const POINT corner{1000, 0}, nowhere{9000, 9000};
    for (const POINT& at : {corner, nowhere}) {
        const DWORD other = FL_EdtCreSym(folio, library, "RENVOI", 3, &at);
        o = validate(folio);
        EXPECT_FALSE(o.valid);
        EXPECT_TRUE(o.said("Plusieurs SEGCONS sur RENVOI"));
        EXPECT_TRUE(rec(other)[ent::kFlags] & ent::kInvalid);
    }
}

TEST_F(FolioTest, CopiedAttributesPointsAndWiresAreCheckedAgainstTheFolio) {
    const DWORD slave = place("SLAVE", {0, 0});
    const DWORD ref = DWORD(FL_FolAttLocate(folio, slave, "REF"));
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, slave, kRelSymPtc, points));
    // An attribute copied without its symbol: invalid, or deleted with the delete flag.
    ASSERT_EQ(putInStandard(folio, ref), 0);
    Outcome o = validate(folio);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("Copie attribut INVALIDE"));
    EXPECT_TRUE(validate(folio, 17).valid); // a move keeps it with its symbol
    o = validate(folio, 16, true, true);
    EXPECT_TRUE(o.valid);
    EXPECT_FALSE(DM_RECExi(folio, ref));
    // A point without its symbol is isolated outside EDIBIB mode.
    ASSERT_EQ(putInStandard(folio, points[0]), 0);
    o = validate(folio);
    EXPECT_TRUE(o.said("PTC isol"));
    ASSERT_EQ(deleteStandard(folio), 0);
    // A wire through the slave that misses its points; one along another wire.
    const struct {
        POINT a, b;
        const char* message;
    } wires[] = {
        {{-3000, 0}, {3000, 0}, "SEGCON sur SYMBOLE sans EXTREMITE sur PTCON"},
        {{-9000, 5000}, {-1000, 5000}, "SEGCONs non CABLES, et de m"},
    };
    wire({-8000, 5004}, {-6000, 5004});
    for (const auto& w : wires) {
        ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &w.a), 0u);
        ASSERT_NE(FL_EdtCrePt2Seg(folio, &w.b), 0u);
        o = validate(folio);
        EXPECT_FALSE(o.valid) << w.message;
        EXPECT_TRUE(o.said(w.message)) << o.traces;
    }
}

TEST_F(FolioTest, JunctionsMustLieOnWiresOfACompatibleType) {
    wire({0, 0}, {2000, 0}, 2);
    const POINT middle{1000, 0};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &middle), 0u);
    Outcome o = validate(folio);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(o.said("Type BOULET incompatible type SEGCON"));
    // Of the wire's own type: on it and connected.
    const DWORD junction = FL_EdtCrePt1Seg(folio, 2, &middle);
    o = validate(folio);
    EXPECT_TRUE(o.valid) << o.traces;
    EXPECT_TRUE(rec(junction)[ent::kFlags] & ent::kConnected);
    // A cable of another type does not stop it.
    ASSERT_EQ(deleteCursor(folio), 0);
    const POINT a{5000, 5000}, b{7000, 6000}, onCable{5000, 5500};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 2, &a), 0u);
    ASSERT_NE(FL_EdtCrePt2Cab(folio, &b, 1), 0u);
    insert();
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &onCable), 0u);
    EXPECT_TRUE(validate(folio).valid);
}

TEST_F(FolioTest, TheClientVetoesOrFailsAValidPosition) {
    const POINT at{0, 0};
    const DWORD slave = FL_EdtCreSym(folio, library = symlib_samples::buildAsiLibrary(), "SLAVE", 0, &at);
    ASSERT_EQ(FL_EdtSetCallBak(folio, kSym, refuseSymbols), 0);
    Outcome o = validate(folio);
    EXPECT_EQ(o.status, 0);
    EXPECT_FALSE(o.valid);
    EXPECT_TRUE(rec(slave)[ent::kFlags] & ent::kInvalid);
    ASSERT_EQ(FL_EdtSetCallBak(folio, kSym, failClient), 0);
    EXPECT_EQ(validate(folio).status, 1);
    // A segment of connection type 0 is a failure, not an invalid position.
    ASSERT_EQ(FL_EdtSetCallBak(folio, kSym, nullptr), 0);
    ASSERT_EQ(deleteCursor(folio), 0);
    const POINT p{0, 9000}, q{500, 9000};
    ASSERT_NE(FL_EdtCrePt1Seg(folio, 1, &p), 0u);
    const DWORD s = FL_EdtCrePt2Seg(folio, &q);
    rec(s)[seg::kType] = 0;
    o = validate(folio);
    EXPECT_EQ(o.status, 1);
    EXPECT_TRUE(o.said("taille nulle INTERDIT"));
}

TEST_F(FolioTest, TheCuttingObjectTableGrowsAndItsEntriesAreChecked) {
    const DWORD s = wire({0, 0}, {100, 0});
    cuttingObjects().clear();
    const std::string lines = tracesOf([&] {
        for (int i = 0; i < 400; ++i) ASSERT_EQ(iFL_SvaCutAdd(folio, s), 0);
    });
    EXPECT_NE(lines.find("RESIZE table objets coupants"), std::string::npos);
    EXPECT_EQ(iFL_SvaCutDel(folio, 400), 1);
    ASSERT_EQ(iFL_SvaCutDel(folio, 0), 0);
    EXPECT_FALSE(DM_RECExi(folio, s));
    EXPECT_EQ(cuttingObjects()[0], 0u);
    cuttingObjects().clear();
}
