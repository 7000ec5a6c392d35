// Handles, statuses, descriptions the logic refuses, model-level data, geometry, lists and
// the value-state operations of a characteristic.
#include "../../qryset/tests/packed_fields.h"

#include <windows.h>

#include <cstring>
#include <deque>

#include "caract.h"
#include "model_fixture.h"

using namespace modcor_test;

namespace {

constexpr DWORD kHandle = 0xFFFFFFFF;

void smallModel(ModelBuilder& b)
{
    b.caract(10, "ab").caract(20, "xy");
    b.line("ax", "R1").line("bx", "R2").line("by", "R3");
}

TEST(ModelHandles, BindOnceAnswerThreeWhenFree)
{
    ModelBuilder b, other;
    smallModel(b);
    other.caract(1, "q").line("q", "OTHER");
    ASSERT_EQ(MODCOR_InitModel(kHandle, &b.build(2), nullptr), 0u);
    EXPECT_EQ(MODCOR_InitModel(kHandle, &other.build(2), nullptr), 1u);
    EXPECT_EQ(references(kHandle), "R1 R2 R3");  // the first model is intact
    EXPECT_EQ(MODCOR_FreeAll(kHandle), 0u);
    WORD count = 9;
    ModcorRefEntry* list = nullptr;
    EXPECT_EQ(MODCOR_GetReferences(kHandle, &count, &list), 3u);
    EXPECT_EQ(MODCOR_ModifCaract(kHandle, 10, 'a'), 3u);
    EXPECT_EQ(MODCOR_FreeAll(kHandle), 3u);
    EXPECT_EQ(MODCOR_Reset(12345), 3u);
}

TEST(ModelHandles, RefusedDescriptionsBindNothing)
{
    struct Case {
        const char* what;
        void (*spoil)(ModelBuilder&, ModelDescr&);
    };
    const Case cases[] = {
        {"logic kind 0", [](ModelBuilder&, ModelDescr& d) { d.logicKind = 0; }},
        {"logic kind 6", [](ModelBuilder&, ModelDescr& d) { d.logicKind = 6; }},
        {"matrix row outside", [](ModelBuilder& b, ModelDescr&) { b.combis[1].row = 3; }},
        {"reference index outside", [](ModelBuilder& b, ModelDescr&) { b.combis[2].refIndex = 3; }},
        {"text offset outside", [](ModelBuilder& b, ModelDescr& d) { b.refs[0].textOffset = d.textPoolSize; }},
        {"designation without its end", [](ModelBuilder&, ModelDescr& d) { d.textPoolSize -= 1; }},
        {"no pool", [](ModelBuilder&, ModelDescr& d) { d.textPool = nullptr; }},
        {"no matrix", [](ModelBuilder&, ModelDescr& d) { d.codeMatrix = nullptr; }},
        {"counted rules missing", [](ModelBuilder&, ModelDescr& d) { d.nbRules = 2; }},
        {"counted values missing", [](ModelBuilder& b, ModelDescr&) { b.caracts[0].values = nullptr; }},
        {"counted conditions missing", [](ModelBuilder&, ModelDescr& d) { d.nbConditions = 1; }},
    };
    for (const Case& c : cases) {
        ModelBuilder b;
        smallModel(b);
        ModelDescr& d = b.build(3);
        c.spoil(b, d);
        EXPECT_EQ(MODCOR_InitModel(kHandle, &d, nullptr), 0xFFFFu) << c.what;
        EXPECT_EQ(MODCOR_FreeAll(kHandle), 3u) << c.what;
    }
    EXPECT_EQ(MODCOR_InitModel(kHandle, nullptr, nullptr), 0xFFFFu);
    EXPECT_EQ(MODCOR_FreeAll(kHandle), 3u);
}

TEST(ModelHandles, CombinationTableOfThirtyTwoCharacteristicsAtMost)
{
    for (size_t width : {32u, 33u}) {
        ModelBuilder b;
        std::string codes;
        for (size_t i = 0; i < width; ++i) {
            b.caract(DWORD(i + 1), "a");
            codes += 'a';
        }
        b.line(codes.c_str(), "WIDE");
        EXPECT_EQ(MODCOR_InitModel(kHandle, &b.build(1), nullptr), width == 32 ? 0u : 0xFFFFu) << width;
        if (width == 32) {
            WORD count = 0;
            ModcorCombiEntry* list = nullptr;
            MODCOR_GetCombiValides(kHandle, &count, &list);
            ASSERT_EQ(count, 1);
            EXPECT_EQ(list[0].codes[31], 'a');
        }
        MODCOR_FreeAll(kHandle);
    }
}

TEST(ModelHandles, NoValidCombinationGivesSevenAndStaysBound)
{
    for (WORD kind : {1, 2, 3}) {
        ModelBuilder b;
        smallModel(b);
        b.rule(0, 320, 1, 99, 0);
        EXPECT_EQ(MODCOR_InitModel(kHandle, &b.build(kind), nullptr), 7u) << kind;
        EXPECT_EQ(references(kHandle), "") << kind;
        EXPECT_EQ(curReferences(kHandle), "") << kind;
        EXPECT_EQ(MODCOR_FreeAll(kHandle), 0u) << kind;
    }
    // A model without characteristics opens even without lines.
    ModelBuilder empty;
    EXPECT_EQ(MODCOR_InitModel(kHandle, &empty.build(1), nullptr), 0u);
    EXPECT_EQ(MODCOR_FreeAll(kHandle), 0u);
}

TEST(ModelData, DefaultsAndCallerChanges)
{
    ModelBuilder b;
    smallModel(b);
    ModelDescr& d = b.build(1);
    d.descrLib = DWORD_PTR(0x123456789ABCull);
    d.cancelPossible = 1;
    d.hasDefaults = 1;
    d.visQteNF = 7;
    ASSERT_EQ(MODCOR_InitModel(kHandle, &d, nullptr), 0u);
    DWORD_PTR lib = 0;
    ASSERT_EQ(MODCOR_GetDescrLibPointer(kHandle, &lib), 0u);
    EXPECT_EQ(lib, DWORD_PTR(0x123456789ABCull));
    ModelDescrQte qte{};
    WORD vis = 0;
    ASSERT_EQ(MODCOR_GetInfoQte(kHandle, &qte, &vis), 0u);
    EXPECT_EQ(vis, 7);
    EXPECT_EQ(qte.maximum, 100);
    EXPECT_EQ(qte.quantity, 1);
    EXPECT_EQ(qte.flag, 1);
    MODCOR_ModifQte(kHandle, -40);
    MODCOR_GetInfoQte(kHandle, &qte, &vis);
    EXPECT_EQ(qte.quantity, -40);
    ModelDescrNomFonc nomFonc{};
    ASSERT_EQ(MODCOR_GetInfoNomFonc(kHandle, &nomFonc, &vis), 0u);
    EXPECT_EQ(nomFonc.word0, 1);
    EXPECT_EQ(nomFonc.word8, 10);
    EXPECT_STREQ(nomFonc.name, "");
    MODCOR_ModifNomFonc(kHandle, "K12");
    MODCOR_GetInfoNomFonc(kHandle, &nomFonc, &vis);
    EXPECT_STREQ(nomFonc.name, "K12");
    LONG word = 0;
    MODCOR_GetCancelPossible(kHandle, &word);
    EXPECT_EQ(word, 1);
    MODCOR_PossedeValeursParDefaut(kHandle, &word);
    EXPECT_EQ(word, 1);
    WORD kind = 0;
    MODCOR_GetTypeLogique(kHandle, &kind);
    EXPECT_EQ(kind, 1);
    const char* text = "x";
    ASSERT_EQ(MODCOR_GetHelpModele(kHandle, &text), 0u);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(MODCOR_GetHelpCaract(kHandle, 99, &text), 100u);
    ModcorResult* result = nullptr;
    ASSERT_EQ(MODCOR_GetRes(kHandle, &result), 0u);
    EXPECT_EQ(result->quantity, -40);
    EXPECT_STREQ(result->nomFonc, "K12");
    MODCOR_FreeAll(kHandle);
}

TEST(ModelData, GeometryInDialogUnitsBecomesPixels)
{
    ModelBuilder b;
    b.caract(1, "a").caract(2, "b").caract(3, "c").caract(4, "d", true, 100);
    b.geometry(1, 10, 10, 20, 3).geometry(2, 10, 10, 20, 12).geometry(3, -7, -9, 1, 2);
    b.line("abcd", "R");
    b.accGroup(5, "AB", 1).accGroup(6, "C", 10);
    b.help(2, "help of 2");
    b.tab(3, "Electrical", -1, 0, 200, 0x7FFFFFFF).tab(1, "Mechanical", 0, 0, 0, 0);
    ASSERT_EQ(MODCOR_InitModel(kHandle, &b.build(2), nullptr), 0u);
    WORD count = 0;
    ModcorCaractEntry* caracts = nullptr;
    ASSERT_EQ(MODCOR_GetListeCaract(kHandle, &count, &caracts), 0u);
    ASSERT_EQ(count, 3);  // type 100 is not listed
    // Kept before the first one taller than 4 units, converted from it on with the
    // system's dialog base units: (x*bx+3)/4 and (y*by+7)/8, truncated toward zero.
    const LONG bx = LOWORD(GetDialogBaseUnits()), by = HIWORD(GetDialogBaseUnits());
    const auto toX = [bx](LONG v) { return (v * bx + 3) / 4; };
    const auto toY = [by](LONG v) { return (v * by + 7) / 8; };
    EXPECT_EQ(caracts[0].height, 3);
    EXPECT_EQ(caracts[0].x, 10);
    EXPECT_EQ(caracts[1].x, toX(10));
    EXPECT_EQ(caracts[1].height, toY(12));
    EXPECT_EQ(caracts[2].x, toX(-7));
    EXPECT_EQ(caracts[2].y, toY(-9));
    EXPECT_EQ(caracts[2].width, toX(1));
    EXPECT_EQ(caracts[2].height, toY(2));
    ModcorAccGroupEntry* groups = nullptr;
    ASSERT_EQ(MODCOR_GetListeGroupeAcc(kHandle, &count, &groups), 0u);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(groups[0].x, 4);      // height 1: kept
    EXPECT_EQ(groups[1].x, toX(4));
    ModelDescrAcc* accs = nullptr;
    ASSERT_EQ(MODCOR_GetAccGroup(kHandle, 5, &count, &accs), 0u);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(accs[1].letter, 'B');
    EXPECT_EQ(accs[1].width, 40);
    EXPECT_EQ(MODCOR_GetAccGroup(kHandle, 9, &count, &accs), 101u);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(accs, nullptr);
    DWORD* ids = nullptr;
    ASSERT_EQ(MODCOR_GetIdCaractNormales(kHandle, &count, &ids), 0u);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(ids[3], 4u);
    ModcorGroupEntry* tabs = nullptr;
    ASSERT_EQ(MODCOR_GetListeGroupeCaract(kHandle, &count, &tabs), 0u);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tabs[0].id, 3);  // description order, rectangle as given
    EXPECT_STREQ(tabs[0].title, "Electrical");
    EXPECT_EQ(tabs[0].rect[0], -1);
    EXPECT_EQ(tabs[0].rect[3], 0x7FFFFFFF);
    const char* text = nullptr;
    ASSERT_EQ(MODCOR_GetHelpCaract(kHandle, 2, &text), 0u);
    EXPECT_STREQ(text, "help of 2");
    MODCOR_FreeAll(kHandle);
}

TEST(ModelData, HiddenCharacteristicsAndUnavailableValuesAreNotListed)
{
    ModelBuilder b;
    b.caract(1, "abc", true, 100).caract(2, "xy", true, 100);
    b.unavailable(1, 'b');
    b.line("ax", "R1").line("bx", "R2").line("cy", "R3");
    ASSERT_EQ(MODCOR_InitModel(kHandle, &b.build(2), nullptr), 0u);
    WORD count = 9;
    ModcorCaractEntry* caracts = reinterpret_cast<ModcorCaractEntry*>(1);
    ASSERT_EQ(MODCOR_GetListeCaract(kHandle, &count, &caracts), 0u);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(caracts, nullptr);
    ModelDescrValue* values = nullptr;
    ASSERT_EQ(MODCOR_GetAllValCaract(kHandle, 1, &count, &values), 0u);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(values[1].code, 'c');
    EXPECT_EQ(stateString(kHandle, 1), "Ac");
    EXPECT_EQ(MODCOR_GetAllValCaract(kHandle, 3, &count, &values), 100u);
    EXPECT_EQ(count, 0);
    MODCOR_FreeAll(kHandle);
}

TEST(ModelData, EarlierResultsKeepTheirConfirmedChoices)
{
    ModelBuilder b;
    smallModel(b);
    b.rule(0, 220, 7, 10, 'b');
    ModcorCaractResult results[2] = {};
    results[0].confirmed = 1;
    ASSERT_EQ(MODCOR_InitModel(kHandle, &b.build(3), results), 0u);
    WORD count = 0;
    ModcorCaractEntry* caracts = nullptr;
    MODCOR_GetListeCaract(kHandle, &count, &caracts);
    EXPECT_EQ(caracts[0].chosen, 1u);
    EXPECT_EQ(caracts[1].chosen, 0u);
    EXPECT_EQ(references(kHandle), "R2 R3");  // b, chosen by its rule, is confirmed
    MODCOR_FreeAll(kHandle);
}

using modcor::CModcorCaract;

CModcorCaract caractOf(const char* codes, std::vector<std::string> labels = {})
{
    static std::deque<std::string> kept;
    CModcorCaract c;
    for (size_t i = 0; codes[i] != '\0'; ++i) {
        modcor::CModcorValeur v;
        v.code = BYTE(codes[i]);
        v.availability = 1;
        if (i < labels.size()) v.label = kept.emplace_back(labels[i]).c_str();
        c.values.push_back(v);
    }
    return c;
}

std::string states(const CModcorCaract& c)
{
    std::string out;
    for (const auto& v : c.values)
        out += v.state == 3 ? char(std::toupper(v.code)) : v.state == 2 ? char(v.code) : '-';
    return out;
}

TEST(ValueStates, OperationsOnOneCharacteristic)
{
    CModcorCaract c = caractOf("abcd");
    c.chooseCode('b');
    EXPECT_EQ(states(c), "aBcd");
    c.excludeCode('b');  // the choice passes to the next value
    EXPECT_EQ(states(c), "a-Cd");
    c.excludeAllBut('d');
    EXPECT_EQ(states(c), "---D");
    c.excludeCode('d');  // the last one: no value chosen
    EXPECT_EQ(states(c), "----");
    EXPECT_EQ(c.chosenCode(), 0);
    EXPECT_EQ(c.firstPossible(), 0);
    EXPECT_EQ(c.onlyPossible(), 0);
    // Only "any value" admits every value, excluded ones included.
    c.allowed.set(0);
    c.applyAllowed(0);
    EXPECT_EQ(states(c), "abcd");
    c.allowed.set('c');
    c.applyAllowed('c');
    EXPECT_EQ(states(c), "--C-");
    EXPECT_EQ(c.onlyPossible(), 'c');
    c.allowed.reset();
    c.allowed.set('a');
    c.allowed.set('c');
    c.applyAllowed(0);  // keeps the chosen code while it stays allowed
    EXPECT_EQ(states(c), "a-C-");
    c.chooseOnly('a');
    EXPECT_EQ(states(c), "A-C-");
    EXPECT_EQ(c.codesAfter('b').to_string().find('1') != std::string::npos, true);
    EXPECT_TRUE(c.codesAfter('b').test('c') && c.codesAfter('b').test('d') && !c.codesAfter('b').test('b'));
    EXPECT_TRUE(c.codesBefore('c').test('a') && c.codesBefore('c').test('b') && !c.codesBefore('c').test('c'));
}

TEST(ValueStates, NumericNeighboursSkipOtherLabels)
{
    const CModcorCaract c = caractOf("klmn", {"12", "5", "10", "x"});
    struct Case { LONG number; BYTE equal, below, above; };
    const Case cases[] = {{7, 0, 'l', 'm'}, {5, 'l', 'k', 'm'}, {12, 'k', 0, 'l'}, {-1, 0, 0, 'l'}, {99, 0, 'k', 0}};
    for (const Case& t : cases) {
        const auto n = c.numericNeighbours(t.number);
        EXPECT_EQ(n.equal, t.equal) << t.number;
        EXPECT_EQ(n.below, t.below) << t.number;
        EXPECT_EQ(n.above, t.above) << t.number;
    }
}

} // namespace
