// Opening a model in the model logic: the logic rule records of each preparation step, the
// description the model logic reads back, the refusal message, and the records' meaning
// agreed with the model logic.
#include <gtest/gtest.h>

#include <climits>

#include "model_fixture.h"
#include "modcor/modcor.h"
#include "numeric_choice.h"

using namespace moddsp_test;

namespace {

// Characteristics 1 (A B) and 2 (X Y) make the matrix; 3 is numeric with the default 25; 4
// (L M N) stands outside the matrix. Lines A X, A Y, B X. Accessory P is free, Q obliged.
ModelBlockShape standardShape()
{
    ModelBlockShape s;
    s.caracts = {{1, {"A", "B"}, 0, 0, 0, -2000000000, 1, 1}, {2, {"X", "Y"}, 0, 0, 0, -2000000000, 1, 1},
                 {3, {"n"}, 1, 1, 1, 25, 1, 3}, {4, {"L", "M", "N"}, 1, 0, 0, -2000000000, 1, 1}};
    s.lines = {{{1, 1}, "R-AX"}, {{1, 2}, "R-AY"}, {{2, 1}, "R-BX"}};
    s.accs = {{'P', "Plug", 0, 0, 0, 2, 7}, {'Q', "Cap", 0, 0, 1, 0, 8}};
    s.variables = {{40, "Slots"}};
    return s;
}

std::string references(DWORD handle)
{
    WORD count = 0;
    ModcorCombiEntry* list = nullptr;
    if (MODCOR_GetCombiValides(handle, &count, &list) & 0xFFFF) return "<none>";
    std::string s;
    for (WORD i = 0; i < count; ++i) s += (s.empty() ? "" : " ") + std::string(list[i].reference);
    return s;
}

LONG selected(DWORD handle, char letter, LONG* selectable = nullptr)
{
    LONG on = -1, can = -1;
    MODCOR_GetEtatAcc(handle, BYTE(letter), &on, &can);
    if (selectable) *selectable = can;
    return on;
}

std::string state(DWORD handle, DWORD id)
{
    WORD count = 0;
    ModcorValueState* list = nullptr;
    MODCOR_GetValCaract(handle, id, &count, &list);
    std::string s;
    for (WORD i = 0; i < count; ++i) s += std::to_string(list[i].code) + ":" + std::to_string(list[i].state) + " ";
    return s;
}

class Opening : public ModelFixture {};

} // namespace

TEST_F(Opening, EachPreparationStepWritesItsRecords)
{
    ModelBlockShape shape = standardShape();
    shape.rules = {{3200, 0, 'P', 0, 1, ""}, {1201, 0, 4, 2, 0, ""}};
    const auto block = buildModelBlock(shape);
    builder.caract("", 1, 1, 2)
        .caract("X", 2, 1, 1)
        .caract("", 4, 2, 1)            // a choice kind without operator: no record
        .caract("", 3, 3, 0, "12,5")    // numeric: scale 10
        .caract("", 99, 1, 1)           // not this model's: the entries after it are another model's
        .caract("", 2, 1, 1);
    builder.acc("", 'P', 1).acc("X", 'P', 2).acc("", 'Q', 5);
    builder.etats.push_back({2, 1, 0});
    start();
    BlockModel model(&session, nullptr, block);
    model.SetName("Model");
    model.SetNomFonc("NF");
    EXPECT_EQ(model.Open(0), 0);
    EXPECT_EQ(rules(model),
              "1 700 7 3 25\n"       // default of the numeric characteristic
              "0 240 2 80 0\n"       // P free and not proposed by default
              "0 500 1 81 0\n"       // Q obliged
              "0 300 4 4 65538\n"    // internal init rule 1201
              "0 220 7 1 2\n"        // the state's choice B
              "10 700 1 3 125\n"     // 12,5
              "0 300 1 3 0\n"
              "0 240 1 80 0\n"       // the state's accessory states (5 came as 2)
              "0 240 2 81 0\n"
              "0 220 1 2 1\n"        // the known state of characteristic 2
              "1 600 1 80 0\n");     // internal rule 3200

    ModelDescrInfo info{};
    ASSERT_EQ(MODCOR_GetInfoModele(handle, &info) & 0xFFFF, 0u);
    EXPECT_STREQ(info.modelName, "Model");
    EXPECT_STREQ(info.catCode, "CAT");
    EXPECT_STREQ(info.modelCode, "MOD");
    WORD count = 0;
    ModcorCaractEntry* caracts = nullptr;
    ASSERT_EQ(MODCOR_GetListeCaract(handle, &count, &caracts) & 0xFFFF, 0u);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(references(handle), "R-BX");
    LONG hasDefaults = 0;
    MODCOR_PossedeValeursParDefaut(handle, &hasDefaults);
    EXPECT_EQ(hasDefaults, 1);
    ModelDescrNomFonc nomFonc{};
    WORD vis = 0;
    MODCOR_GetInfoNomFonc(handle, &nomFonc, &vis);
    EXPECT_STREQ(nomFonc.name, "NF");
    EXPECT_EQ(moddsp_test::copyOf(nomFonc.word0), 80);
    EXPECT_EQ(moddsp_test::copyOf(nomFonc.word6), 10);
    EXPECT_EQ(moddsp_test::copyOf(nomFonc.word8), 20);
}

TEST_F(Opening, AnEmptyModelStillOpens)
{
    ModelBlockShape shape;
    shape.accs.clear();
    const auto block = buildModelBlock(shape);
    start();
    BlockModel model(&session, nullptr, block);
    EXPECT_EQ(model.Open(1), 0);
    EXPECT_EQ(rules(model), "");
    WORD count = 9;
    ModcorCaractEntry* caracts = nullptr;
    ASSERT_EQ(MODCOR_GetListeCaract(handle, &count, &caracts) & 0xFFFF, 0u);
    EXPECT_EQ(count, 0);
}

TEST_F(Opening, ARuleSetThatClosesTheModelOpensNothing)
{
    ModelBlockShape shape = standardShape();
    shape.rules = {{1055, 0, 0, 0, 1, "", }, {3010, 0, 0, 0, 1, ""}};
    const auto block = buildModelBlock(shape);
    start();
    BlockModel model(&session, nullptr, block);
    EXPECT_EQ(model.Open(1), 0);
    EXPECT_EQ(model.GetRegles().GetOuverture(), 0u);
    ModelDescrInfo info{};
    EXPECT_EQ(MODCOR_GetInfoModele(handle, &info) & 0xFFFF, DWORD(MODCOR_NO_MODEL));
}

TEST_F(Opening, ARefusedModelTellsTheUserOnlyWhenAskedTo)
{
    const auto block = buildModelBlock(standardShape());
    builder.caract("", 1, 3, 2).caract("", 2, 3, 2);  // B and Y: no line
    start();
    MessageRecorder recorder;
    BlockModel model(&session, nullptr, block);
    model.SetName("Model");
    EXPECT_EQ(model.Open(0), MODCOR_NO_VALID_COMBI);
    EXPECT_EQ(MessageRecorder::count, 0);
    MODCOR_FreeAll(handle);
    EXPECT_EQ(model.Open(1), MODCOR_NO_VALID_COMBI);
    EXPECT_EQ(MessageRecorder::text, "Model \n model can't be opened following precedent choices.\n\n");
    EXPECT_EQ(MessageRecorder::count, 1);
}

TEST_F(Opening, TheRefusalTextComesWholeFromTheDesignation)
{
    const auto block = buildModelBlock(standardShape());
    builder.caract("", 1, 3, 2).caract("", 2, 3, 2);
    const std::string longText(400, 'x');
    start({{"LIB_PLUS_COMBI1", "No line"}, {"LIB_PLUS_COMBI2", longText}, {"LIB_PLUS_COMBI3", "End"}});
    MessageRecorder recorder;
    BlockModel model(&session, nullptr, block);
    model.SetName(std::string(300, 'M').c_str());
    EXPECT_EQ(model.Open(1), MODCOR_NO_VALID_COMBI);
    EXPECT_EQ(MessageRecorder::text, std::string(300, 'M') + " \n No line\n" + longText + "\nEnd");

    // With an enabled owner window the box is its own, with a blank caption.
    HWND owner = CreateWindowEx(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(owner, nullptr);
    model.SetParentWindow(owner);
    MODCOR_FreeAll(handle);
    EXPECT_EQ(model.Open(1), MODCOR_NO_VALID_COMBI);
    EXPECT_EQ(MessageRecorder::caption, " ");
    EXPECT_EQ(MessageRecorder::count, 2);
    DestroyWindow(owner);
}

TEST_F(Opening, AnEarlierResultBecomesChoices)
{
    ModelBlockShape shape = standardShape();
    const auto block = buildModelBlock(shape);
    start();
    BlockModel model(&session, nullptr, block);
    ModcorCaractResult caracts[3] = {};
    caracts[0].idLow = 1; caracts[0].code = 1;
    caracts[1].idLow = 3; caracts[1].freeEntry = 1; caracts[1].value = "2.25";
    caracts[2].idLow = 77; caracts[2].code = 1;  // not a characteristic of this model: no record
    ModcorAccState accs[1] = {{'P', 1}};
    ModcorResult res{};
    res.nbCaracts = 3; res.caracts = caracts; res.nbAccs = 1; res.accs = accs;
    model.CopyResult(res, true);
    model.SetResultRead();
    EXPECT_EQ(model.Open(0), 0);
    EXPECT_EQ(rules(model),
              "0 500 1 81 0\n"      // accessory rules without the free ones
              "0 220 7 1 1\n"
              "100 700 7 3 225\n"
              "0 240 1 80 0\n");
    EXPECT_EQ(state(handle, 1).substr(0, 4), "1:3 ");
    EXPECT_EQ(selected(handle, 'P'), 1);
}

TEST(NumericChoice, DigitsScaleAndBounds)
{
    struct Case { const char* text; bool ok; WORD scale; LONG value; };
    const Case cases[] = {
        {"12,5", true, 10, 125},         {"12.5", true, 10, 125},       {"7", true, 1, 7},
        {"-0.125", true, 1000, -125},    {"1.23456789", true, 10000, 12345},
        {" +3.1,4", true, 10, 31},       {"2147483647", true, 1, INT_MAX}, {"-2147483648", true, 1, INT_MIN},
        {"2147483648", false, 1, 0},     {"99999999999", false, 1, 0},  {"abc", true, 1, 0},
    };
    for (const Case& c : cases) {
        moddsp::NumericChoice n;
        EXPECT_EQ(moddsp::readNumericChoice(c.text, n), c.ok) << c.text;
        if (!c.ok) continue;
        EXPECT_EQ(moddsp_test::copyOf(n.scale), c.scale) << c.text;
        EXPECT_EQ(moddsp_test::copyOf(n.value), c.value) << c.text;
    }
}

TEST_F(Opening, ChoiceKindsAndNumericTextsOfTheState)
{
    const auto block = buildModelBlock(standardShape());
    builder.caract("", 4, 7, 1, nullptr, 3)  // kind 7: a 5 record on the second index, then operator 3
        .caract("", 4, 0, 1)
        .caract("", 4, 8, 1)
        .caract("", 3, 1, 0, "99999999999")  // beyond 32 bits: no numeric record
        .caract("", 3, 6, 0, "0.123456");    // four decimals kept
    start();
    BlockModel model(&session, nullptr, block);
    model.Open(0);
    const std::string r = rules(model);
    EXPECT_NE(r.find("0 300 5 4 3\n0 300 3 4 1\n0 300 7 3 0\n10000 700 3 3 1234\n0 300 3 3 0\n"), std::string::npos)
        << r;
}
