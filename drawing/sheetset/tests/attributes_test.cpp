// Attribute values within their library types' limits, reading them back with defaults,
// their display aspect, and the page frame with its mandatory attributes.
#include "sheetset_fixture.h"

using namespace sheetset;

TEST_F(FolioTest, StringValuesRespectTheLibraryLength) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    const WORD own = WORD(FL_FolGetSymlib(folio));
    ASSERT_EQ(BG_AttTypSetStr(own, "REF", 2), 0u);
    RECT redraw{};
    EXPECT_EQ(FL_FolAttSetStr(folio, "REF", slave, "K12", &redraw), 1271);
    char value[80] = "";
    ASSERT_EQ(FL_FolAttGetStr(folio, "REF", slave, nullptr, nullptr, value), 0);
    EXPECT_STREQ(value, "K1");
    ASSERT_EQ(BG_AttTypSetStr(own, "REF", 3), 0u);
    const int table = int(FL_FolGetStrTab(folio));
    const int oldAtom = ST_FindStrTab(table, "K1");
    const int before = ST_GetStrTab(table, oldAtom, 80, value);
    ASSERT_EQ(FL_FolAttSetStr(folio, "REF", slave, "K12", &redraw), 0);
    EXPECT_EQ(ST_GetStrTab(table, oldAtom, 80, value), before - 1);
    BYTE maximum = 0;
    char fallback[80] = "";
    ASSERT_EQ(FL_FolAttGetStr(folio, "REF", slave, &maximum, fallback, value), 0);
    EXPECT_EQ(maximum, 3);
    EXPECT_STREQ(fallback, "K1");
    EXPECT_STREQ(value, "K12");
    EXPECT_EQ(FL_FolAttGetStr(folio, "ADR", slave, nullptr, nullptr, value), 1256);
}

TEST_F(FolioTest, NumbersRespectTheirLimitsAndUnknownNamesAreNotErrors) {
    const DWORD slave = place("SLAVE", {8000, 8000});
    RECT redraw{};
    ASSERT_EQ(FL_FolAttSetLng(folio, "ADR", slave, 31, &redraw), 0);
    EXPECT_EQ(FL_FolAttSetLng(folio, "ADR", slave, 32, &redraw), 1271);
    EXPECT_EQ(FL_FolAttSetLng(folio, "ADR", slave, -1, &redraw), 1271);
    LONG minimum = 9, maximum = 0, fallback = 0, value = 0;
    ASSERT_EQ(FL_FolAttGetLng(folio, "ADR", slave, &minimum, &maximum, &fallback, &value), 0);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 31);
    EXPECT_EQ(fallback, 1);
    EXPECT_EQ(value, 31);
    value = 5;
    EXPECT_EQ(FL_FolAttGetLng(folio, "NONE", slave, nullptr, nullptr, nullptr, &value), 0);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(FL_FolAttSetLng(folio, "NONE", slave, 5, &redraw), 0);
    EXPECT_EQ(FL_FolAttGetLng(folio, "TOOLONGNAME", slave, nullptr, nullptr, nullptr, &value), 0);
    // A value type without a library type of that name takes any value.
    DWORD attribute = 0;
    ASSERT_EQ(iFL_FolRecCre(folio, kAtt, 0, &attribute), 0);
    rec(attribute)[att::kType] = 3;
    ASSERT_EQ(FL_FolAttSetFlt(folio, nullptr, attribute, -1e30f, &redraw), 0);
    FLOAT f = 0;
    ASSERT_EQ(FL_FolAttGetFlt(folio, nullptr, attribute, nullptr, nullptr, nullptr, &f), 0);
    EXPECT_EQ(f, -1e30f);
}

TEST_F(FolioTest, AttributesAreWalkedAndTheirAspectChanges) {
    const DWORD slave = place("SLAVE", {100, 100});
    std::vector<std::string> names;
    char name[8];
    for (DWORD a = 0; (a = FL_FolAttNxt(folio, slave, a, name)) != 0;) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"REF", "ADR", "PROFIL", "COURANT"}));
    const DWORD ref = DWORD(FL_FolAttLocate(folio, slave, "REF"));
    const POINT offset{5, 0};
    const BYTE turns = 4, one = 1;
    EXPECT_EQ(FL_FolAttAspect(folio, ref, 1, nullptr, nullptr, &turns), 1);
    ASSERT_EQ(FL_FolAttAspect(folio, ref, 1, &offset, nullptr, &one), 0);
    EXPECT_TRUE(samePoint(entityPoint(rec(ref)), POINT{105, 100}));
    EXPECT_EQ(rec(ref)[att::kType] & 0x80, 0x80);
    EXPECT_EQ(rec(ref)[att::kR90], 1);
    // A fixed attribute is left as it is.
    rec(ref)[att::kType] |= 0x40;
    ASSERT_EQ(FL_FolAttAspect(folio, ref, 0, &offset, nullptr, nullptr), 0);
    EXPECT_EQ(rec(ref)[att::kType] & 0x80, 0x80);
    BYTE kind = 0;
    DWORD placement = 0;
    ASSERT_EQ(FL_FolAttGetBib(folio, ref, name, &kind, &placement), 0);
    EXPECT_STREQ(name, "REF");
    EXPECT_EQ(kind, 1);
    EXPECT_NE(placement, 0u);
}

TEST_F(FolioTest, PageFrameIsCopiedOnceWithItsMandatoryAttributes) {
    library = frameLibrary();
    RECT redraw{};
    EXPECT_EQ(FL_EdtDefFdp(folio, library, "NOPE", &redraw), 1);
    for (int twice = 0; twice < 2; ++twice) ASSERT_EQ(FL_EdtDefFdp(folio, library, "CADRE", &redraw), 0);
    DWORD highest = 0;
    EXPECT_EQ(BG_SymOCCnbr(FL_FolGetSymlib(folio), &highest), 1u);
    const RECT frame = entityRect(rec(kFrameId));
    EXPECT_EQ(frame.left, -1000);
    EXPECT_EQ(frame.top, -1000);
    EXPECT_EQ(redraw.right, 14000);
    std::vector<std::string> names;
    char name[8];
    for (DWORD a = 0; (a = FL_FolAttNxt(folio, kFrameId, a, name)) != 0;) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"REF"}));
    WORD graphic = 0;
    ASSERT_EQ(FL_FolGetFdp(folio, nullptr, name, &graphic, nullptr), 0);
    EXPECT_STREQ(name, "CADRE");
    // The frame's graphics are drawn under everything, at (0, 0).
    Canvas canvas(300, 200, 100);
    RECT area{0, 20000, 30000, 0};
    ASSERT_EQ(FL_GraReDrawRect(canvas.dc(), folio, 0, &area), 0);
    EXPECT_TRUE(canvas.inked(14000, 0));
    // Saved and read back, the frame still names a symbol its library holds.
    ASSERT_EQ(FL_FolFicSav("frame.fol", 0, folio, FALSE, nullptr, nullptr), 0);
    WORD restored = FL_FolFicRst("frame.fol", 0, FALSE, nullptr, nullptr);
    ASSERT_EQ(FL_FolGetFdp(restored, nullptr, name, nullptr, nullptr), 0);
    EXPECT_STREQ(name, "CADRE");
    EXPECT_EQ(FL_FolDelete(restored, TRUE), 0);
}
