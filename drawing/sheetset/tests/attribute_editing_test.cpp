// Attributes created on folio entities (from their owner's library, or plain), their style
// and rotation changed, deleted unless mandatory, and their values formatted.
#include "sheetset_fixture.h"

using namespace sheetset;

namespace {

std::string textOf(WORD folio, DWORD attribute) {
    char text[80] = "?";
    return attributeText(folio, record(folio, attribute), text) ? text : "(none)";
}

int uses(WORD folio, const char* text) {
    const int table = int(FL_FolGetStrTab(folio));
    char buffer[80];
    const int atom = ST_FindStrTab(table, text);
    return atom > 0 ? ST_GetStrTab(table, atom, 80, buffer) : 0;
}

} // namespace

TEST_F(FolioTest, AttributesAreCreatedFromTheOwnersLibraryOrPlain) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    const DWORD master = place("MASTER", {20000, 8000});
    const DWORD s = wire({0, 0}, {1000, 0});
    // An attribute the owner already bears: -1 and nothing changes.
    const int attributes = FL_FolRecGetNbr(folio, kAtt);
    EXPECT_EQ(FL_EdtCreAtt(folio, slave, "REF", 0, nullptr), -1);
    EXPECT_EQ(FL_FolRecGetNbr(folio, kAtt), attributes);
    // Made again from the library: placement offset, default value, characteristic bits.
    ASSERT_EQ(FL_EdtDelAtt(folio, DWORD(FL_FolAttLocate(folio, slave, "REF")), nullptr), 0);
    RECT redraw{};
    const LONG ref = FL_EdtCreAtt(folio, slave, "REF", 0x82, &redraw);
    ASSERT_GT(ref, 0);
    EXPECT_TRUE(samePoint(entityPoint(rec(DWORD(ref))), POINT{6000, 9800}));
    EXPECT_EQ(textOf(folio, DWORD(ref)), "K1");
    EXPECT_EQ(rec(DWORD(ref))[att::kType], 1); // displayable but not shown
    EXPECT_NE(redraw.right, 0);
    // On a connection point: the offset counts from the point.
    std::vector<DWORD> points;
    ASSERT_TRUE(related(folio, master, kRelSymPtc, points));
    const LONG terminal = FL_EdtCreAtt(folio, points[0], "BORNE", 0, nullptr);
    ASSERT_GT(terminal, 0);
    const WORD own = WORD(FL_FolGetSymlib(folio));
    const DWORD libPoint = BG_PtcLocate(own, BG_SymLocate(own, "MASTER", nullptr, nullptr, nullptr), 1);
    POINT offset{};
    BG_AttPosGetDef(own, BG_AttPosLocate(own, libPoint, "BORNE", 0, 0), nullptr, nullptr, &offset, nullptr, nullptr,
                    nullptr, nullptr);
    const POINT p = entityPoint(rec(points[0]));
    EXPECT_TRUE(samePoint(entityPoint(rec(DWORD(terminal))), POINT{p.x + offset.x, p.y + offset.y}));
    // Without a library definition: the type byte, style 0x1003, the centre of the owner;
    // a STRING holds its own name, a LONG 0 reads "0".
    const LONG note = FL_EdtCreAtt(folio, s, "NOTE", 0x81, nullptr);
    ASSERT_GT(note, 0);
    const BYTE* n = rec(DWORD(note));
    EXPECT_EQ(n[att::kType], 0x81);
    EXPECT_EQ(u16(n + att::kStyle), 0x1003);
    EXPECT_TRUE(samePoint(entityPoint(n), POINT{500, 0}));
    EXPECT_EQ(textOf(folio, DWORD(note)), "NOTE");
    const LONG count = FL_EdtCreAtt(folio, s, "N", 2, nullptr);
    ASSERT_GT(count, 0);
    EXPECT_EQ(textOf(folio, DWORD(count)), "0");
    ASSERT_EQ(FL_FolAttSetStr(folio, nullptr, DWORD(note), "", nullptr), 0);
    EXPECT_EQ(textOf(folio, DWORD(note)), " ");
    // Refusals leave no attribute: owners that are not live entities, names out of size, an
    // unknown value type, a free terminal (no library definition).
    const POINT at{-500, -500};
    const DWORD free = FL_EdtCreBor(folio, "SLAVE", 1, &at);
    insert();
    const int before = FL_FolRecGetNbr(folio, kAtt);
    struct Refusal {
        DWORD owner;
        const char* name;
        BYTE type;
        const char* message;
    };
    const Refusal refusals[] = {
        {0, "X", 1, "Index d'entit"},
        {kHeaderId, "X", 1, "Index d'entit"},
        {makeId(kSym, 700), "X", 1, "Index d'entit"},
        {slave, "TOOLONGX", 1, "TROP LONG"},
        {slave, nullptr, 1, "TROP LONG"},
        {s, "BAD", 7, "FL_EdtCreAtt"},
        {free, "X", 1, "Impossible de trouver"},
    };
    for (const Refusal& c : refusals) {
        const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtCreAtt(folio, c.owner, c.name, c.type, nullptr), 0); });
        EXPECT_NE(lines.find(c.message), std::string::npos) << c.message;
    }
    EXPECT_EQ(FL_FolRecGetNbr(folio, kAtt), before);
}

TEST_F(FolioTest, StyleAndRotationChangeWithinTheirRange) {
    const DWORD s = wire({0, 0}, {1000, 0});
    const DWORD note = DWORD(FL_EdtCreAtt(folio, s, "NOTE", 0x81, nullptr));
    const BYTE turned = 0x13, tooFar = 0x04;
    const DWORD style = 0x00021004;
    RECT redraw{};
    ASSERT_EQ(FL_EdtModAtt(folio, note, &style, &turned, &redraw), 0);
    EXPECT_EQ(rec(note)[att::kR90], 0x13);
    EXPECT_EQ(u16(rec(note) + att::kStyle), 0x1004);
    EXPECT_EQ(u16(rec(note) + att::kStyle2), 2);
    EXPECT_NE(redraw.right, 0);
    const std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtModAtt(folio, note, nullptr, &tooFar, nullptr), 1); });
    EXPECT_NE(lines.find("Angle de rotation INCORRECT"), std::string::npos);
    EXPECT_EQ(rec(note)[att::kR90], 0x13);
    for (DWORD bad : {s, makeId(kAtt, 900), DWORD(0)}) EXPECT_EQ(FL_EdtModAtt(folio, bad, &style, nullptr, nullptr), 1);
    // A fixed attribute keeps its rectangle (it is not shown) and adds nothing to redraw.
    rec(note)[att::kType] = 0x41;
    const RECT before = entityRect(rec(note));
    const DWORD wide = 0x00001003;
    redraw = RECT{};
    ASSERT_EQ(FL_EdtModAtt(folio, note, &wide, nullptr, &redraw), 0);
    const RECT after = entityRect(rec(note));
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(redraw.right, 0);
}

TEST_F(FolioTest, MandatoryAttributesStayAndOthersGoWithTheirStrings) {
    library = frameLibrary();
    ASSERT_EQ(FL_EdtDefFdp(folio, library, "CADRE", nullptr), 0);
    const LONG ref = FL_FolAttLocate(folio, 0, "REF");
    ASSERT_GT(ref, 0);
    std::string lines = tracesOf([&] { EXPECT_EQ(FL_EdtDelAtt(folio, DWORD(ref), nullptr), 1); });
    EXPECT_NE(lines.find("obligatoire"), std::string::npos);
    EXPECT_TRUE(DM_RECExi(folio, DWORD(ref)));
    lines = tracesOf([&] { EXPECT_EQ(FL_EdtDelAtt(folio, kFrameId, nullptr), 1); });
    EXPECT_NE(lines.find("ne repr"), std::string::npos);
    EXPECT_EQ(FL_EdtDelAtt(folio, makeId(kAtt, 900), nullptr), 1);
    // A plain attribute goes with its name and value; no library shows it, so no redraw.
    const DWORD s = wire({0, 0}, {1000, 0});
    const DWORD note = DWORD(FL_EdtCreAtt(folio, s, "NOTE", 0x81, nullptr));
    const int before = uses(folio, "NOTE");
    RECT redraw{};
    ASSERT_EQ(FL_EdtDelAtt(folio, note, &redraw), 0);
    EXPECT_EQ(uses(folio, "NOTE"), before - 2);
    EXPECT_EQ(redraw.right, 0);
    EXPECT_EQ(FL_FolAttLocate(folio, s, "NOTE"), 0);
}
