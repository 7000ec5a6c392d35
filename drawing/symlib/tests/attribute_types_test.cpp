// Attribute types: definition, limits, default strings, kind changes while attributes
// exist, use counts and deletion.
#include "symlib_fixture.h"

using namespace symlib;

namespace {
BYTE displayable = 0x04, anyParent = 0;
}

TEST_F(LibraryTest, TypeDefinitionReadsBack) {
    BYTE bits = 0x1D, parent = 2; // only the low four bits are kept
    ASSERT_EQ(BG_AttTypCreate(library, "REPERE", "Rep\xe8re", &bits, kString, &parent), 0u);
    char label[80];
    BYTE b = 0, kind = 0, order = 9, p = 0;
    ASSERT_EQ(BG_AttTypGetDef(library, "REPERE", label, &b, &kind, &order, &p), 0u);
    EXPECT_STREQ(label, "Rep\xe8re");
    EXPECT_EQ(b, 0x0D);
    EXPECT_EQ(kind, kString);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(p, 2);
    ASSERT_EQ(BG_AttTypModify(library, "REPERE", "", nullptr, 0, 7, nullptr, 0), 0u);
    ASSERT_EQ(BG_AttTypGetDef(library, "REPERE", label, nullptr, nullptr, &order, nullptr), 0u);
    EXPECT_STREQ(label, "");
    EXPECT_EQ(order, 7);
    std::string traces = tracesOf([&] {
        EXPECT_EQ(BG_AttTypGetDef(library, "ABSENT", label, nullptr, nullptr, nullptr, nullptr), DWORD(-1));
    });
    EXPECT_EQ(traces, "");
}

TEST_F(LibraryTest, TypeCreationErrors) {
    ASSERT_EQ(BG_AttTypCreate(library, "ADRESSE", nullptr, nullptr, kLong, nullptr), 0u);
    const std::string longLabel(80, 'L');
    const struct {
        const char* name;
        const char* label;
        BYTE kind;
        const char* message;
    } cases[] = {
        {"TROPLONG", nullptr, kLong, "TROP LONG"},
        {"ADRESSE", nullptr, kLong, "d\xc3\xa9j\xc3\xa0 utilis\xc3\xa9"},
        {"ZERO", nullptr, 0, "Code de type attribut INCORRECT"},
        {"QUATRE", nullptr, 4, "Code de type attribut INCORRECT"},
        {"LABEL", longLabel.c_str(), kString, "TROP LONG"},
    };
    for (const auto& c : cases) {
        std::string traces = tracesOf([&] {
            EXPECT_EQ(BG_AttTypCreate(library, c.name, c.label, nullptr, c.kind, nullptr), 1u) << c.name;
        });
        EXPECT_NE(traces.find(c.message), std::string::npos) << c.name << traces;
    }
    // Nothing was left behind by the refusals.
    char name[8];
    DWORD first = BG_AttTypGetNxt(library, 0, name);
    EXPECT_STREQ(name, "ADRESSE");
    EXPECT_EQ(BG_AttTypGetNxt(library, first, name), 0u);
}

TEST_F(LibraryTest, LimitsOfEachKind) {
    ASSERT_EQ(BG_AttTypCreate(library, "S", nullptr, nullptr, kString, nullptr), 0u);
    ASSERT_EQ(BG_AttTypCreate(library, "L", nullptr, nullptr, kLong, nullptr), 0u);
    ASSERT_EQ(BG_AttTypCreate(library, "F", nullptr, nullptr, kFloat, nullptr), 0u);
    BYTE length = 0;
    EXPECT_EQ(BG_AttTypSetStr(library, "S", 79), 0u);
    EXPECT_EQ(BG_AttTypSetStr(library, "S", 80), 1u);
    EXPECT_EQ(BG_AttTypGetStr(library, "S", &length), 0u);
    EXPECT_EQ(length, 79);
    LONG low = 0, high = 0;
    EXPECT_EQ(BG_AttTypSetLng(library, "L", 5, 5), 1u);
    EXPECT_EQ(BG_AttTypSetLng(library, "L", LONG(0x80000000), 0x7FFFFFFF), 0u);
    EXPECT_EQ(BG_AttTypGetLng(library, "L", &low, &high), 0u);
    EXPECT_EQ(low, LONG(0x80000000));
    EXPECT_EQ(high, 0x7FFFFFFF);
    float fl = 0, fh = 0;
    EXPECT_EQ(BG_AttTypSetFlt(library, "F", 2.5f, 2.5f), 1u);
    EXPECT_EQ(BG_AttTypSetFlt(library, "F", 1.5f, 2.5f), 0u);
    EXPECT_EQ(BG_AttTypGetFlt(library, "F", &fl, &fh), 0u);
    EXPECT_EQ(fl, 1.5f);
    EXPECT_EQ(fh, 2.5f);
    // Each setter and getter checks the kind; an unknown name is refused.
    EXPECT_EQ(BG_AttTypSetStr(library, "L", 10), 1u);
    EXPECT_EQ(BG_AttTypGetLng(library, "F", &low, &high), 1u);
    EXPECT_EQ(BG_AttTypSetFlt(library, "S", 0.f, 1.f), 1u);
    EXPECT_EQ(BG_AttTypGetStr(library, "NONE", &length), 1u);
}

TEST_F(LibraryTest, DefaultStringIsBoundedByTheReadBuffer) {
    ASSERT_EQ(BG_AttTypCreate(library, "S", nullptr, nullptr, kString, nullptr), 0u);
    char buffer[80];
    EXPECT_EQ(BG_AttTypGetStrDef(library, "S", buffer), 1u);
    const std::string longest(79, 'd');
    ASSERT_EQ(BG_AttTypSetStrDef(library, "S", longest.c_str()), 0u);
    ASSERT_EQ(BG_AttTypGetStrDef(library, "S", buffer), 0u);
    EXPECT_EQ(std::string(buffer), longest);
    EXPECT_EQ(BG_AttTypSetStrDef(library, "S", std::string(80, 'e').c_str()), 1u);
    ASSERT_EQ(BG_AttTypGetStrDef(library, "S", buffer), 0u);
    EXPECT_EQ(std::string(buffer), longest);
    // Replacing the default releases the old string.
    ASSERT_EQ(BG_AttTypSetStrDef(library, "S", "nouveau"), 0u);
    EXPECT_EQ(ST_FindStrTab(table(), longest.c_str()), 0);
}

TEST_F(LibraryTest, KindChangeDeletesAttributesUnderTheirOwnKind) {
    DWORD symbol = addSymbol("Esclave", false);
    ASSERT_EQ(BG_AttTypCreate(library, "NUM", "Num\xe9ro", nullptr, kLong, nullptr), 0u);
    // A LONG value that happens to equal the atom of an unrelated text.
    const int label = ST_FindStrTab(table(), "Esclave");
    ASSERT_GT(label, 0);
    addAttribute("NUM", symbol, DWORD(label));
    EXPECT_EQ(BG_AttTypModify(library, "NUM", nullptr, nullptr, kString, 0, nullptr, 0), 1u);
    ASSERT_EQ(BG_AttTypModify(library, "NUM", nullptr, nullptr, kString, 0, nullptr, 0x100), 0u);
    EXPECT_EQ(labelOf(library, symbol), "Esclave");
    EXPECT_EQ(ST_GetStrTab(table(), label, 0, nullptr), 1);
    EXPECT_EQ(DM_RECNbr(library, kAtt), 0);
    EXPECT_EQ(DM_RECNbr(library, kPos), 0);
    // A STRING attribute gives its own string back when deleted.
    const int value = ST_AddStrTab(table(), "valeur");
    addAttribute("NUM", symbol, DWORD(value));
    ASSERT_EQ(BG_AttTypModify(library, "NUM", nullptr, nullptr, kFloat, 0, nullptr, 0x100), 0u);
    EXPECT_EQ(ST_FindStrTab(table(), "valeur"), 0);
    DM_Unlock(library);
}

TEST_F(LibraryTest, UsedTypeRefusesCharacteristicChanges) {
    DWORD symbol = addSymbol("", false);
    ASSERT_EQ(BG_AttTypCreate(library, "T", nullptr, &displayable, kLong, &anyParent), 0u);
    DWORD a = addAttribute("T", symbol, 0);
    BYTE parent = 2, hidden = 0, other = 0x05;
    EXPECT_EQ(BG_AttTypModify(library, "T", nullptr, nullptr, 0, 0, &parent, 0), 1u);
    EXPECT_EQ(BG_AttTypModify(library, "T", nullptr, &hidden, 0, 0, nullptr, 0), 1u);
    ASSERT_EQ(BG_AttTypModify(library, "T", nullptr, &other, 0, 0, nullptr, 0x200), 0u);
    BYTE bits = 0;
    ASSERT_EQ(DM_FLDGet(library, a, 50, &bits), 0);
    EXPECT_EQ(bits, 0x05);
    DM_Unlock(library);
}

TEST_F(LibraryTest, UseCountsEveryAttributeAndFailsOnAnOrphan) {
    DWORD symbol = addSymbol("", false);
    ASSERT_EQ(BG_AttTypCreate(library, "T", nullptr, nullptr, kLong, nullptr), 0u);
    for (int i = 0; i < 5; ++i) addAttribute("T", symbol, DWORD(i));
    WORD count = 0;
    DWORD parents[3] = {0, 0, 0xDEAD};
    ASSERT_EQ(BG_AttTypGetUse(library, "T", 2, &count, parents), 0u);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(parents[0], symbol);
    EXPECT_EQ(parents[1], symbol);
    EXPECT_EQ(parents[2], 0xDEADu);
    addAttribute("T", 0, 9);
    std::string traces = tracesOf([&] { EXPECT_EQ(BG_AttTypGetUse(library, "T", 2, &count, nullptr), 1u); });
    EXPECT_NE(traces.find("sans p"), std::string::npos) << traces;
}

TEST_F(LibraryTest, DeletingATypeInUseNeedsForce) {
    DWORD symbol = addSymbol("", false);
    ASSERT_EQ(BG_AttTypCreate(library, "T", "\xc9tiquette", nullptr, kString, nullptr), 0u);
    ASSERT_EQ(BG_AttTypSetStrDef(library, "T", "d\xe9" "faut"), 0u);
    const int value = ST_AddStrTab(table(), "propre");
    addAttribute("T", symbol, DWORD(value));
    EXPECT_EQ(BG_AttTypDelete(library, "AUTRE", FALSE), 1u);
    EXPECT_EQ(BG_AttTypDelete(library, "T", FALSE), 1u);
    ASSERT_EQ(BG_AttTypDelete(library, "T", TRUE), 0u);
    EXPECT_EQ(DM_RECNbr(library, kAtt), 0);
    EXPECT_EQ(DM_RECNbr(library, kTat), 0);
    // Label, default and value all gave their strings back.
    EXPECT_EQ(ST_FindStrTab(table(), "\xc9tiquette"), 0);
    EXPECT_EQ(ST_FindStrTab(table(), "d\xe9" "faut"), 0);
    EXPECT_EQ(ST_FindStrTab(table(), "propre"), 0);
    DM_Unlock(library);
}
