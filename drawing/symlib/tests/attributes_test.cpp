// Attributes and their placements: creation checks, styles and alignments, placements
// turned with the symbol's positions, defaults within their type's limits, the three
// ways to name an attribute, and deletion.
#include <climits>
#include <cmath>

#include "symlib_fixture.h"

using namespace symlib;

namespace {

class AttributeTest : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        BYTE shown = kDisplayable, hidden = 0, any = 0;
        ASSERT_EQ(BG_AttTypCreate(library, "REF", "Rep\xe8re", &shown, kString, &any), 0u);
        ASSERT_EQ(BG_AttTypSetStr(library, "REF", 6), 0u);
        ASSERT_EQ(BG_AttTypCreate(library, "ADR", "Adresse", &shown, kLong, &any), 0u);
        ASSERT_EQ(BG_AttTypSetLng(library, "ADR", INT_MIN, INT_MAX), 0u);
        ASSERT_EQ(BG_AttTypCreate(library, "U", "Tension", &hidden, kFloat, &any), 0u);
        ASSERT_EQ(BG_AttTypSetFlt(library, "U", 1.5f, 2.5f), 0u);
        symbol = BG_SymCreate(library, "SYM", WORD(EG_VCompactInit()), nullptr, 0, 0);
        POINT at{100, 0};
        point = BG_PtcCreate(library, symbol, 1, &at, 0);
        ASSERT_NE(point, 0u);
    }
    struct Placement {
        POINT at{};
        BYTE rotation = 0, position = 0;
        DWORD style = 0;
    };
    Placement placement(DWORD id) {
        Placement p;
        EXPECT_EQ(BG_AttPosGetDef(library, id, nullptr, nullptr, &p.at, nullptr, &p.style, &p.rotation, &p.position),
                  0u);
        return p;
    }
    DWORD symbol = 0, point = 0;
};

} // namespace

TEST_F(AttributeTest, DisplayablePlacementsTurnWithTheSymbolPositions) {
    ASSERT_EQ(BG_SymPosCre(library, symbol, 2), 0u);
    POINT at{INT_MIN, 5};
    DWORD id = BG_AttCreate(library, symbol, "REF", nullptr, 0xABCD3123, 3, &at);
    ASSERT_NE(id, 0u);
    DWORD reference = BG_AttPosLocate(library, symbol, "REF", 0, 0);
    DWORD half = BG_AttPosLocate(library, symbol, "REF", 0, 2);
    ASSERT_NE(reference, 0u);
    ASSERT_NE(half, 0u);
    EXPECT_EQ(BG_AttPosLocate(library, symbol, "REF", 0, 1), 0u) << "position 1 is not active";
    Placement r = placement(reference), h = placement(half);
    EXPECT_EQ(r.at.x, INT_MIN);
    EXPECT_EQ(r.rotation, 3);
    EXPECT_EQ(r.style, 0xABCD3123u) << "alignment 3 in bits 12 and 13";
    EXPECT_EQ(h.at.x, INT_MAX) << "a half turn saturates at the end of the range";
    EXPECT_EQ(h.at.y, -5);
    EXPECT_EQ(h.rotation, 1) << "(3 + 2) modulo 4";
    EXPECT_EQ(h.position, 2);
    EXPECT_EQ(h.style, 0xABCD3123u);
    DWORD style = 0;
    ASSERT_EQ(BG_AttGetDef(library, id, nullptr, nullptr, nullptr, &style), 0u);
    EXPECT_EQ(style, 0xABCD0123u) << "the style words without the alignment";
    // Activating a position later gives it placements, a quarter turn: (x, y) -> (-y, x).
    ASSERT_EQ(BG_SymPosCre(library, symbol, 1), 0u);
    Placement q = placement(BG_AttPosLocate(library, symbol, "REF", 0, 1));
    EXPECT_EQ(q.at.x, -5);
    EXPECT_EQ(q.at.y, INT_MIN);
    EXPECT_EQ(q.rotation, 0);
    // A moved placement is put back by a reset; the reference stays as it is.
    POINT moved{1, 1};
    BYTE rotation = 2;
    ASSERT_EQ(BG_AttPosModify(library, half, &moved, nullptr, &rotation), 0u);
    EXPECT_EQ(placement(half).at.x, 1);
    ASSERT_EQ(BG_AttPosReset(library, half), 0u);
    EXPECT_EQ(placement(half).at.x, INT_MAX);
    EXPECT_EQ(placement(half).rotation, 1);
    ASSERT_EQ(BG_AttPosModify(library, id, &moved, nullptr, nullptr), 0u) << "an attribute id is its reference";
    ASSERT_EQ(BG_AttPosReset(library, reference), 0u);
    EXPECT_EQ(placement(reference).at.x, 1);
    ASSERT_EQ(BG_SymPosDel(library, symbol, 2), 0u);
    EXPECT_EQ(BG_AttPosLocate(library, symbol, "REF", 0, 2), 0u);
    EXPECT_EQ(DM_RECNbr(library, kPos), 2);
    DM_Unlock(library);
}

TEST_F(AttributeTest, HiddenAttributesUseTheirReferencePlacement) {
    ASSERT_EQ(BG_SymPosCre(library, symbol, 3), 0u);
    POINT at{7, 8};
    DWORD id = BG_AttCreate(library, symbol, "U", nullptr, 0x00051000, 2, &at);
    ASSERT_NE(id, 0u);
    DWORD reference = BG_AttPosLocate(library, 0, nullptr, id, 0);
    EXPECT_EQ(BG_AttPosLocate(library, 0, nullptr, id, 3), reference) << "one placement only";
    Placement p = placement(reference);
    EXPECT_EQ(p.at.x, 0) << "never filled";
    EXPECT_EQ(p.rotation, 0);
    EXPECT_EQ(BG_AttPosGetNxt(library, symbol, 3, 0), reference);
    EXPECT_EQ(BG_AttPosGetNxt(library, symbol, 3, reference), 0u);
    DWORD style = 1;
    ASSERT_EQ(BG_AttGetDef(library, id, nullptr, nullptr, nullptr, &style), 0u);
    EXPECT_EQ(style, 0u);
    ASSERT_EQ(BG_AttModify(library, id, nullptr, 0x1234), 0u);
    BYTE image[att::kSize];
    ASSERT_EQ(DM_RECSwp(library, id, 0, image), 0);
    EXPECT_EQ(foundation::loadU16(image + att::kStyle), 0) << "a hidden attribute keeps no style";
    EXPECT_EQ(foundation::loadU16(image + att::kStyle2), 0);
    DM_Unlock(library);
}

TEST_F(AttributeTest, ParentsMustSuitTheType) {
    BYTE forSymbols = 1, forPoints = 2, forClass255 = 3, bits = 0;
    ASSERT_EQ(BG_AttTypCreate(library, "S", nullptr, &bits, kLong, &forSymbols), 0u);
    ASSERT_EQ(BG_AttTypCreate(library, "P", nullptr, &bits, kLong, &forPoints), 0u);
    ASSERT_EQ(BG_AttTypCreate(library, "C", nullptr, &bits, kLong, &forClass255), 0u);
    DWORD special = BG_SymCreate(library, "ODD", WORD(EG_VCompactInit()), nullptr, 0, 255);
    const struct {
        const char* type;
        DWORD parent;
        bool accepted;
    } cases[] = {{"S", symbol, true},  {"S", special, false}, {"S", point, false}, {"P", point, true},
                 {"P", symbol, false}, {"C", special, true},  {"C", symbol, false}, {"ADR", point, true}};
    for (const auto& c : cases) {
        std::string traces = tracesOf([&] {
            DWORD id = BG_AttCreate(library, c.parent, c.type, nullptr, 0, 0, nullptr);
            EXPECT_EQ(id != 0, c.accepted) << c.type << " on " << std::hex << c.parent;
        });
        if (!c.accepted) {
            EXPECT_NE(traces.find("rent avec la caract"), std::string::npos) << traces;
        }
    }
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_AttCreate(library, kHeaderId, "ADR", nullptr, 0, 0, nullptr), 0u); });
    EXPECT_NE(traces.find("Type incorrect pour le p\xc3\xa8re"), std::string::npos) << traces;
    traces = tracesOf([&] { EXPECT_EQ(BG_AttCreate(library, symbol, "INCONNU", nullptr, 0, 0, nullptr), 0u); });
    EXPECT_NE(traces.find("Type attribut 'INCONNU' inconnu"), std::string::npos) << traces;
    EXPECT_EQ(BG_AttCreate(library, symbol, nullptr, nullptr, 0, 0, nullptr), 0u);
    DWORD parent = 0;
    BYTE kind = 9;
    ASSERT_EQ(BG_AttGetParent(library, BG_AttLocate(library, point, "P"), &parent, &kind), 0u);
    EXPECT_EQ(parent, point);
    EXPECT_EQ(kind, 1);
    ASSERT_EQ(BG_AttGetParent(library, BG_AttPosLocate(library, symbol, "S", 0, 0), &parent, &kind), 0u);
    EXPECT_EQ(parent, symbol);
    EXPECT_EQ(kind, 0);
}

TEST_F(AttributeTest, CharacteristicBitsKeepTheDisplayableBit) {
    DWORD id = BG_AttCreate(library, symbol, "REF", nullptr, 0, 0, nullptr);
    BYTE bits = 0x0B;
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_AttModify(library, id, &bits, 0), 1u); });
    EXPECT_NE(traces.find("AFFICHABLE interdite"), std::string::npos) << traces;
    bits = 0xFF;
    ASSERT_EQ(BG_AttModify(library, id, &bits, 0x00020000), 0u);
    BYTE read = 0;
    DWORD style = 0;
    ASSERT_EQ(BG_AttGetDef(library, id, nullptr, nullptr, &read, &style), 0u);
    EXPECT_EQ(read, 0x0F);
    EXPECT_EQ(style, 0x00020000u);
    char name[8], label[80];
    ASSERT_EQ(BG_AttGetDef(library, id, name, label, nullptr, nullptr), 0u);
    EXPECT_STREQ(name, "REF");
    EXPECT_STREQ(label, "Rep\xe8re");
}

TEST_F(AttributeTest, DefaultsStayWithinTheirTypeLimits) {
    DWORD ref = BG_AttCreate(library, symbol, "REF", nullptr, 0, 0, nullptr);
    DWORD adr = BG_AttCreate(library, symbol, "ADR", nullptr, 0, 0, nullptr);
    DWORD u = BG_AttCreate(library, point, "U", nullptr, 0, 0, nullptr);
    char text[80] = "x";
    ASSERT_EQ(BG_AttGetStrDef(library, 0, nullptr, ref, text), 0u);
    EXPECT_STREQ(text, "") << "no default stored";
    ASSERT_EQ(BG_AttSetStrDef(library, symbol, "REF", 0, "K12345"), 0u) << "exactly the maximum length";
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_AttSetStrDef(library, 0, nullptr, ref, "K123456"), 1u); });
    EXPECT_NE(traces.find("Chaine de caract\xc3\xa8res trop longue"), std::string::npos) << traces;
    ASSERT_EQ(BG_AttGetStrDef(library, 0, nullptr, BG_AttPosLocate(library, symbol, "REF", 0, 0), text), 0u);
    EXPECT_STREQ(text, "K12345") << "named by its placement";
    ASSERT_EQ(BG_AttSetStrDef(library, 0, nullptr, ref, "K2"), 0u);
    EXPECT_EQ(ST_FindStrTab(table(), "K12345"), 0) << "the old value released";
    for (LONG v : {INT_MIN, INT_MAX, 0}) {
        ASSERT_EQ(BG_AttSetLngDef(library, 0, nullptr, adr, v), 0u) << v;
        LONG read = 1;
        ASSERT_EQ(BG_AttGetLngDef(library, symbol, "ADR", 0, &read), 0u);
        EXPECT_EQ(read, v);
    }
    ASSERT_EQ(BG_AttTypModify(library, "ADR", nullptr, nullptr, 0, 0, nullptr, 0), 0u);
    ASSERT_EQ(BG_AttTypSetLng(library, "ADR", 1, 31), 0u);
    traces = tracesOf([&] { EXPECT_EQ(BG_AttSetLngDef(library, 0, nullptr, adr, 0), 1u); });
    EXPECT_NE(traces.find("hors des limites"), std::string::npos) << traces;
    for (float v : {1.5f, 2.5f, 2.0f}) EXPECT_EQ(BG_AttSetFltDef(library, point, "U", 0, v), 0u) << v;
    for (float v : {std::nextafter(2.5f, 3.0f), 1.0f, NAN}) EXPECT_EQ(BG_AttSetFltDef(library, 0, nullptr, u, v), 1u) << v;
    float f = 0;
    ASSERT_EQ(BG_AttGetFltDef(library, 0, nullptr, u, &f), 0u);
    EXPECT_EQ(f, 2.0f);
    const struct {
        DWORD result;
        const char* message;
    } wrongKind[] = {{BG_AttSetStrDef(library, 0, nullptr, adr, "1"), "pas de type STRING"},
                     {BG_AttSetLngDef(library, 0, nullptr, u, 1), "pas de type LONG"},
                     {BG_AttGetFltDef(library, 0, nullptr, ref, &f), "pas de type FLOAT"}};
    for (const auto& c : wrongKind) EXPECT_EQ(c.result, 1u) << c.message;
    EXPECT_EQ(BG_AttGetStrDef(library, symbol, "ABSENT", 0, text), 1u);
    DM_Unlock(library);
}

TEST_F(AttributeTest, WalksAndDeletion) {
    EXPECT_EQ(BG_AttGetNxt(library, symbol, 0), 0u);
    EXPECT_EQ(BG_AttPosGetNxt(library, symbol, 0, 0), 0u) << "a parent without attributes";
    DWORD a = BG_AttCreate(library, symbol, "REF", nullptr, 0, 0, nullptr);
    DWORD b = BG_AttCreate(library, symbol, "ADR", nullptr, 0, 0, nullptr);
    DWORD c = BG_AttCreate(library, point, "ADR", nullptr, 0, 0, nullptr);
    EXPECT_EQ(BG_AttGetNxt(library, symbol, 0), a);
    EXPECT_EQ(BG_AttGetNxt(library, symbol, a), b);
    EXPECT_EQ(BG_AttGetNxt(library, symbol, b), 0u);
    EXPECT_EQ(BG_AttGetNxt(library, point, 0), c);
    EXPECT_EQ(BG_AttLocate(library, symbol, "ADR"), b);
    EXPECT_EQ(BG_AttLocate(library, symbol, "U"), 0u);
    EXPECT_EQ(BG_AttLocate(library, kHeaderId, "ADR"), DWORD(-1));
    DWORD first = BG_AttPosGetNxt(library, symbol, 0, 0);
    EXPECT_EQ(BG_AttPosGetNxt(library, symbol, 0, first), BG_AttPosLocate(library, 0, nullptr, b, 0));
    ASSERT_EQ(BG_AttDelete(library, first), 0u) << "deleted through its placement";
    EXPECT_EQ(BG_AttGetNxt(library, symbol, 0), b);
    EXPECT_EQ(BG_AttDelete(library, a), 1u);
    EXPECT_EQ(BG_AttDelete(library, symbol), 1u);
    WORD count = 0;
    ASSERT_EQ(BG_AttTypGetUse(library, "ADR", 0, &count, nullptr), 0u);
    EXPECT_EQ(count, 2);
}
