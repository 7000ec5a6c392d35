// Module results on the stand-in of the model logic: count then fill, the conversion of
// the session's entries by table, lists that do not fit, the answers of the model logic,
// the model data it receives, and where the result is kept.
#include "result_fixture.h"

#include "catx/catx_maker.h"
#include "catx/catx_settings_exports.h"
#include "catx/catx_symbol.h"
#include "catx/heritage_store.h"

#include <cstring>

namespace {

using namespace catx_test;
using Lines = std::vector<std::string>;

class ModuleResults : public ResultFixture {
protected:
    void SetUp() override
    {
        ResultFixture::SetUp();
        CannedConfiguration();
    }
    // Obtains the result of model 2 of ASI, then fills lists of the out-counts.
    void CountAndFill(ResultBuffers& r, LPCSTR key = "")
    {
        ASSERT_EQ(r.FromModId("ASI", 2, key), 300);
        r.Allocate();
        ASSERT_EQ(r.Repeat(key), 0);
    }
};

std::string model(const CatxModelEntry& m)
{
    return std::string(m.internalHierarchy) + " " + std::to_string(m.internalId) + " " + std::to_string(m.quantity) +
           " " + std::to_string(m.quantityType) + " " + std::to_string(m.quantityInherit) + " " +
           std::to_string(m.quantityUnit) + " " + std::to_string(m.quantityDependency) + " " + m.name + " " +
           std::to_string(m.viewLevel) + " " + std::to_string(m.dboxVis) + " " + std::to_string(m.type);
}

std::string caract(const CatxCaractEntry& c)
{
    return std::string(c.internalHierarchy) + " " + std::to_string(c.id) + " " + std::to_string(c.choice) + " " +
           std::to_string(c.valType) + " " + std::to_string(c.valIndex) + " " + c.value + " " + c.name;
}

std::string ref(const CatxRefEntry& r)
{
    return std::string(r.internalHierarchy) + " " + std::to_string(r.globalQuantity) + " " +
           std::to_string(r.multQuantity) + " " + std::to_string(r.batchQuantity) + " " + std::to_string(r.type) +
           " " + r.code + " " + std::to_string(BYTE(r.letter[0])) + "/" + std::to_string(r.letter[1]) + " " +
           r.designation;
}

std::string variable(const CatxVarCalcEntry& v)
{
    return std::to_string(v.id) + " " + std::to_string(v.valBefore) + " " + std::to_string(v.valAfter) + " " +
           std::to_string(v.valMin) + " " + std::to_string(v.valMax) + " " + v.name + " " +
           std::to_string(v.varCalcType);
}

template <class T, class F> Lines lines(const std::vector<T>& list, F f)
{
    Lines out;
    for (const T& e : list) out.push_back(f(e));
    return out;
}

TEST_F(ModuleResults, CountThenFillByTheConversionTable)
{
    ResultBuffers r;
    ASSERT_EQ(r.FromModId("ASI", 2), 300) << "zero capacities: the counts only";
    EXPECT_EQ(std::vector<short>(r.out, r.out + 7), (std::vector<short>{0, 3, 6, 7, 6, 3, 0}));
    // The model block, byte for byte.
    CatxModelBlock expected{};
    catx::putField(expected.catCode, "ASI");
    expected.versionYear = 2026, expected.versionMonth = 12, expected.versionDay = 15;
    catx::putField(expected.functionalName, "SLV1");
    expected.qtyVisibility = 1370;
    catx::putField(expected.functionalPrefix, "ZD");
    catx::putField(expected.catName, "Composants AS-Interface");
    catx::putField(expected.groupCode, "ASI");
    catx::putField(expected.groupName, "Composants AS-Interface");
    EXPECT_EQ(bytesOf(r.block), bytesOf(expected));
    EXPECT_EQ(logic.starts, 1);

    r.Allocate();
    ASSERT_EQ(r.Repeat(), 0);
    EXPECT_EQ(logic.starts, 1) << "the repeat reads the same session";
    EXPECT_EQ(lines(r.models, model), (Lines{
                                          "1 2 70000 1221 -3 0 1362 Digital slave 1350 1241 1231",
                                          "1A 16 1 1220 0 0 1361 Tap 1351 1240 1233",
                                          "1B 17 1 1220 0 0 1360 General 1352 1240 1230",
                                          "1C 18 1 1220 0 0 0 Tdc 1351 1240 1232",
                                          "S 13 1 1220 0 0 1360 Symbol 1351 1240 1234",
                                          "X 19 1 1220 0 0 1360 Unknown kind 1351 1240 0",
                                      }));
    EXPECT_EQ(lines(r.caracts, caract), (Lines{
                                            "1 1 1330 1300 2 A/B Address type",
                                            "1 2 1330 1301 3 4 Inputs",
                                            "1 3 1330 1301 1 None Outputs",
                                            "1A 4 1330 1300 2 Flat Connection",
                                            "1A 5 1330 1301 1 x Free text",
                                            "1B 6 1330 1301 1 y Long free",
                                            "S 1 1330 1302 255 z Symbol own",
                                        }));
    // One accessory entry per model: its letters and choices in session order.
    EXPECT_STREQ(r.accs[0].internalHierarchy, "1");
    EXPECT_EQ(std::string(r.accs[0].accCode, 8), std::string("ABCDEFG\0", 8));
    const WORD choices[] = {1330, 1331, 1332, 1333, 1333, 1333, 1330, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(+r.accs[0].states[i], choices[i]) << i;
    EXPECT_STREQ(r.accs[1].accCode, "Z");
    EXPECT_EQ(+r.accs[1].states[0], 1332);
    EXPECT_STREQ(r.accs[5].internalHierarchy, "X");
    EXPECT_EQ(r.accs[5].accCode[0], '\0');
    EXPECT_EQ(lines(r.refs, ref), (Lines{
                                      "1 -2 3 65535 1310 ZD-4I 68/0 Digital slave 4 inputs",
                                      "1A 1 1 1 1313 ZK-YE 0/0 Tap",
                                      "S 1 1 1 1311 SY-1 0/0 Symbol",
                                  }));
    EXPECT_EQ(lines(r.varCalc, variable), (Lines{
                                              "1 1 2 -5 5 Current 1390",
                                              "600 -1 2147483647 -2147483648 9 Extreme 1390",
                                              "7 10 20 0 100 Local 1391",
                                          }));
}

TEST_F(ModuleResults, AListBelowItsCountIsLeftAsItWas)
{
    ResultBuffers r;
    ASSERT_EQ(r.FromModId("ASI", 2), 300);
    short sizes[CATX_STD_LISTS];
    std::copy(r.out, r.out + CATX_STD_LISTS, sizes);
    r.Allocate(sizes);
    r.capacities[3] = short(r.out[3] - 1);
    ASSERT_EQ(r.Repeat(), 300);
    for (const CatxCaractEntry& c : r.caracts) EXPECT_EQ(+c.id, 0x7777) << "untouched";
    EXPECT_EQ(+r.models[0].internalId, 2) << "the other lists are filled";
    EXPECT_STREQ(r.refs[2].code, "SY-1");
    EXPECT_EQ(r.out[3], 7);

    // No out-counts: 300 and nothing else.
    EXPECT_EQ(CATX_CstrRepeatModRes("", r.capacities, nullptr, &r.block, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr),
              300);
    // No part model: 305 once everything fits.
    logic.refs.clear();
    ResultBuffers empty;
    ASSERT_EQ(empty.FromModId("ASI", 2), 300);
    empty.Allocate();
    EXPECT_EQ(empty.Repeat(), 305);
    EXPECT_EQ(empty.out[5], 0);
}

TEST_F(ModuleResults, AnswersOfTheModelLogic)
{
    const struct {
        LONG start, result;
        short expected;
        int ends;  // the previous session's end included
    } cases[] = {
        {0, 0, 300, 0},     // a result, kept until the next session
        {-4, 0, -317, 2},   // refused: ended at once
        {3, 0, 304, 1},     // ended without result
        {7, 0, -324, 1},    // the distinct refusal
        {0, -2, -317, 1},   // no result to take
    };
    for (const auto& c : cases) {
        logic.ends = 0;
        logic.startAnswers = {c.start};
        logic.resultAnswer = c.result;
        ResultBuffers r;
        EXPECT_EQ(r.FromModId("ASI", 2), c.expected) << c.start << " " << c.result;
        EXPECT_EQ(logic.ends, c.ends) << c.start << " " << c.result;
        if (c.expected != 300) {
            // Nothing held: a repeat gives empty counts.
            ResultBuffers again;
            again.out[2] = 9;
            EXPECT_EQ(again.Repeat(), 0);
            EXPECT_EQ(again.out[2], 0);
        }
    }
    EXPECT_EQ(logic.openSessions, 0);
}

TEST_F(ModuleResults, ModelDataOfANewConsultationBySettings)
{
    const struct {
        WORD interfaceMode, qtyVis, modVis;
        const char* code;
        const char* header;
    } cases[] = {
        {1, 1370, 1271, "ASI", "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0"},
        {5, 1371, 1270, "C1", "header ASI [C1] 2 ihm 5 qty 2/2 help 2 vis 1 start 7/3 symb 0"},
        {9, 1372, 1272, "MK2", "header MK2 [] 2 ihm 1 qty 3/1 help 2 vis 3 start 7/3 symb 0"},
        {2, 1373, 1273, "ZR3", "header ZR3 [] 2 ihm 3 qty 4/1 help 2 vis 4 start 7/2 symb 0"},
        {5, 1374, 1274, "ZR3", "header ZR3 [] 2 ihm 5 qty 5/1 help 2 vis 5 start 7/2 symb 0"},
        {4, 1375, 1275, "ASI", "header ASI [] 2 ihm 4 qty 6/2 help 2 vis 6 start 7/3 symb 0"},
    };
    for (const auto& c : cases) {
        task()->SetModeInterface(c.interfaceMode);
        task()->SetQtyVis(c.qtyVis);
        task()->SetModVis(c.modVis);
        ResultBuffers r;
        r.FromModId(c.code, 2);
        ASSERT_FALSE(logic.received.empty());
        EXPECT_EQ(logic.last().at(0), c.header) << c.code;
        EXPECT_EQ(+r.block.qtyVisibility, c.qtyVis);
    }
    ASSERT_EQ(CATX_CstrSetCatVis("C2", 1241), 0);
    ResultBuffers hidden;
    hidden.FromModId("C2", 5);
    EXPECT_EQ(logic.last().at(0), "header ASI [C2] 5 ihm 4 qty 6/2 help 2 vis 6 start 7/2 symb 0") << "hidden: mode 2";
}

TEST_F(ModuleResults, RememberedValuesAndActiveSymbolBasesGoWithTheModelData)
{
    CatxHeritCharKeyRecord c{};
    catx::putField(c.key, "P1");
    catx::putField(c.catalogue, "ASI");
    c.id = 3, c.valueId = 0x0201;
    catx::putField(c.name, "Outputs");
    catx::putField(c.value, "4");
    CatxHeritVarKeyRecord v{};
    catx::putField(v.key, "P1");
    catx::putField(v.catalogue, "ASI");
    v.id = 9, v.value = -1, v.minimum = -10, v.maximum = 10;
    catx::putField(v.name, "Kept");
    ASSERT_EQ(CATX_CstrSetHerit(1380, 1, 1, &c, &v), 0);
    ASSERT_EQ(CATXSYMB_SetCatState("ASI", "SYM", CATXSYMB_ACTIVE), 0);
    CatxSymbHeritCharRecord sc{};
    catx::putField(sc.catalogue, "c1");
    catx::putField(sc.base, "sym");
    sc.caract = 4, sc.value = 0x0302;
    CatxSymbHeritVarRecord sv{};
    catx::putField(sv.catalogue, "C1");
    catx::putField(sv.base, "SYM");
    sv.variable = 5, sv.value = 7, sv.minimum = 0, sv.maximum = 8;
    catx::putField(sv.name, "Symbol var");
    ASSERT_EQ(CATXSYMB_SetHerit(1380, 1, 1, &sc, &sv), 0);

    ResultBuffers r;
    r.FromModId("C1", 2, "P1");
    EXPECT_EQ(logic.last(), (Lines{
                                "header ASI [C1] 2 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0",
                                "name 0 9 []",
                                "symbol SYM",
                                "symbvar SYM 5 7 0 8 [Symbol var]",
                                "symbstate SYM 4 2 3",
                            }))
        << "the heritage of P1 is remembered for ASI, not for C1";
    r.FromModId("ASI", 2, "P1");
    EXPECT_EQ(logic.last(), (Lines{
                                "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0",
                                "name 0 9 []",
                                "var 9 -1 -10 10 [Kept]",
                                "state 3 1 2",
                            }))
        << "the symbol base is active for the chapters only";
}

TEST_F(ModuleResults, AGeneralModelLeavesItsValuesInTheInheritanceStore)
{
    std::swap(logic.models[0], logic.models[2]);  // the general model first
    ResultBuffers r;
    CountAndFill(r, "P7");
    const CHeritageStore& store = task()->GetHeritage();
    ASSERT_EQ(store.GetBlocks().size(), 1u);
    const CHeritageStore::Block& block = store.GetBlocks()[0];
    EXPECT_EQ(block.key, "P7");
    EXPECT_EQ(block.catalogue, "ASI");
    ASSERT_EQ(block.characteristics.size(), 6u) << "the symbol characteristic shares id 1 with the first";
    EXPECT_EQ(block.characteristics[0].valueId, 255) << "the last value of an id stays";
    EXPECT_EQ(block.characteristics[1].value, "4");
    ASSERT_EQ(block.variables.size(), 2u) << "the global variables only";
    EXPECT_EQ(block.variables[1].value, 0x7FFFFFFF);
    EXPECT_EQ(block.variables[1].minimum, LONG(0x80000000));

    // A first model of another kind remembers nothing.
    std::swap(logic.models[0], logic.models[2]);
    ResultBuffers other;
    CountAndFill(other, "P8");
    EXPECT_EQ(store.GetBlocks().size(), 1u);
}

TEST_F(ModuleResults, AnUpdateHandsThePreviousResultOn)
{
    ResultBuffers r;
    CountAndFill(r);
    // The previous result back in: one limits choice, an obliged accessory, twelve levels.
    std::copy(r.out, r.out + 7, r.in);
    r.caracts[1].choice = QREQ_CHOICE_LIMITS;
    r.caracts[1].valIndex = 0x0403;
    r.caracts[2].choice = QREQ_CHOICE_BANNED_BELOW;
    memset(r.caracts[3].value, 'V', sizeof r.caracts[3].value);  // no terminator
    r.hier.resize(12);
    for (int i = 0; i < 12; ++i) {
        catx::putField(r.hier[i].name, ("Level " + std::to_string(i)).c_str());
        catx::putField(r.hier[i].techCode, "T");
    }
    r.in[0] = 12;
    r.capacities[0] = 12;
    catx::putField(r.block.functionalName, "F9");
    ASSERT_EQ(r.Update(), 0);
    const Lines& data = logic.last();
    EXPECT_EQ(data.at(0), "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 2 start 9/3 symb 0");
    EXPECT_EQ(data.at(1), "name 0 9 [F9]");
    EXPECT_EQ(data.at(2), "model 2 [1] -1 -1 70000 1");
    EXPECT_EQ(data.at(7), "model 19 [X] -1 -1 1 1");
    EXPECT_EQ(data.at(8), "caract [1] 1 3 2 2 1 [A/B]");
    EXPECT_EQ(data.at(9), "caract [1] 2 3 3 4 7 [4]") << "limits: low byte and high byte";
    EXPECT_EQ(data.at(10), "caract [1] 3 3 1 1 6 [None]");
    EXPECT_EQ(data.at(11), "caract [1A] 4 3 2 2 1 [" + std::string(32, 'V') + "]") << "cut to its field";
    EXPECT_EQ(data.at(15), "acc [1] A 3 1");
    EXPECT_EQ(data.at(16), "acc [1] B 3 2");
    EXPECT_EQ(data.at(17), "acc [1] C 3 3");
    EXPECT_EQ(data.at(18), "acc [1] D 3 4");
    EXPECT_EQ(data.at(19), "acc [1] E 3 4");
    EXPECT_EQ(data.at(21), "acc [1] G 3 1");
    EXPECT_EQ(data.at(22), "acc [1A] Z 3 3");
    EXPECT_EQ(data.at(23), "var 1 2 -5 5 [Current]");
    EXPECT_EQ(data.at(25), "var 7 20 0 100 [Local]");
    EXPECT_EQ(data.size(), 26u);
    // The hierarchy table keeps ten levels, which the new result carries.
    EXPECT_EQ(r.out[0], 10);
    EXPECT_STREQ(r.hier[9].name, "Level 9");
    EXPECT_EQ(task()->ModelPathCount(), 10);

    // Nothing to update.
    r.in[2] = 0;
    EXPECT_EQ(CATX_CstrUpdateModRes(NULL, "", 0, r.capacities, r.in, r.out, &r.block, nullptr, nullptr,
                                    r.models.data(), nullptr, nullptr, nullptr, nullptr),
              -317);
    r.in[2] = 1;
    EXPECT_EQ(CATX_CstrUpdateModRes(NULL, "", 0, r.capacities, r.in, r.out, nullptr, nullptr, nullptr,
                                    r.models.data(), nullptr, nullptr, r.refs.data(), nullptr),
              -317);
}

TEST_F(ModuleResults, AReferenceOnlyResultIsChosenAgainInThePartNumberDialog)
{
    ResultBuffers r;
    r.Allocate(std::vector<short>{0, 0, 1, 0, 0, 1, 0, 0}.data());
    catx::putField(r.refs[0].code, "ZD-4I");
    catx::putField(r.block.catCode, "C1");
    catx::putField(r.block.groupCode, "ASI");
    ASSERT_EQ(CATX_CstrSetWindowTtl(1282, "Part numbers"), 0);
    EXPECT_EQ(r.Update(), 1) << "cancelled";
    EXPECT_EQ(dialogs.partShown, 1);
    EXPECT_EQ(dialogs.part.reference, "ZD-4I");
    EXPECT_EQ(dialogs.part.presetCatalogue, "C1");
    EXPECT_EQ(dialogs.part.presetGroup, "ASI");
    EXPECT_EQ(dialogs.part.quantityVisibility, 1370);
    EXPECT_EQ(dialogs.part.title, "Part numbers");
    dialogs.chosenReference = "ZD-4O";
    task()->SetQtyVis(1374);
    EXPECT_EQ(r.Update(), 0);
    EXPECT_EQ(dialogs.part.quantityVisibility, 1370) << "not handed the task's";
    EXPECT_STREQ(r.refs[0].code, "ZD-4O");
    EXPECT_EQ(logic.starts, 0);

    // References only as the module visibility, or a hidden catalogue: nothing to choose.
    task()->SetModVis(1273);
    EXPECT_EQ(r.Update(), 0);
    task()->SetModVis(1271);
    ASSERT_EQ(CATX_CstrSetCatVis("C1", 1241), 0);
    EXPECT_EQ(r.Update(), 0);
    EXPECT_EQ(dialogs.partShown, 2);
}

TEST_F(ModuleResults, SymbolModeKeepsWhatDoesNotComeFromTheCatalogue)
{
    ResultBuffers r;
    CountAndFill(r);
    std::copy(r.out, r.out + 7, r.in);
    catx::putField(r.block.catName, "Kept block");
    // Bigger lists for the complement and the new entries.
    ResultBuffers big;
    short sizes[CATX_STD_LISTS] = {0, 10, 20, 20, 20, 10, 0, 0};
    big.Allocate(sizes);
    std::copy(r.models.begin(), r.models.end(), big.models.begin());
    std::copy(r.caracts.begin(), r.caracts.end(), big.caracts.begin());
    std::copy(r.accs.begin(), r.accs.end(), big.accs.begin());
    std::copy(r.refs.begin(), r.refs.end(), big.refs.begin());
    std::copy(r.varCalc.begin(), r.varCalc.end(), big.varCalc.begin());
    std::copy(r.in, r.in + 7, big.in);
    big.block = r.block;
    ASSERT_EQ(CATXSYMB_UpdateModRes(NULL, 0, big.capacities, big.in, big.out, &big.block,
                                    ResultBuffers::ptr(big.hier), big.varCalc.data(), big.models.data(),
                                    big.caracts.data(), big.accs.data(), big.refs.data(), nullptr),
              0);
    EXPECT_FALSE(task()->IsSymbolMode());
    // The model logic runs the symbol phase alone: the maker entries it would give again
    // are the kept ones, so a product's part numbers are not doubled.
    const std::string symbolHeader = logic.last().at(0);
    EXPECT_EQ(symbolHeader.substr(symbolHeader.rfind(' ') + 1), "1") << symbolHeader;
    // Kept first: the variable above 500, the entries of positions S and X.
    EXPECT_EQ(big.out[1], 1 + 3);
    EXPECT_EQ(+big.varCalc[0].id, 600);
    EXPECT_EQ(+big.varCalc[1].id, 1);
    EXPECT_EQ(big.out[2], 2 + 6);
    EXPECT_STREQ(big.models[0].internalHierarchy, "S");
    EXPECT_STREQ(big.models[1].internalHierarchy, "X");
    EXPECT_STREQ(big.models[2].internalHierarchy, "1");
    EXPECT_EQ(big.out[3], 1 + 7);
    EXPECT_STREQ(big.caracts[0].name, "Symbol own");
    EXPECT_EQ(big.out[4], 2 + 6);
    EXPECT_EQ(big.out[5], 1 + 3);
    EXPECT_STREQ(big.refs[0].code, "SY-1");
    EXPECT_STREQ(big.block.catName, "Kept block") << "the previous block";
    EXPECT_EQ(+big.block.versionYear, 2026);

    // Outside symbol mode the update keeps nothing and runs the model phase.
    std::copy(r.in, r.in + 7, big.in);
    ASSERT_EQ(big.Update(), 0);
    EXPECT_EQ(big.out[2], 6);
    const std::string modelHeader = logic.last().at(0);
    EXPECT_EQ(modelHeader.substr(modelHeader.rfind(' ') + 1), "0") << modelHeader;
}

TEST_F(ModuleResults, TheGetModelDialogIsShownAgainWhenTheSessionEndsWithoutResult)
{
    ResultBuffers r;
    ASSERT_EQ(CATX_CstrSetWindowTtl(1280, "Choose a model"), 0);
    auto getModRes = [&] {
        return CATX_CstrGetModRes(NULL, "", r.capacities, r.out, &r.block, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, nullptr);
    };
    EXPECT_EQ(getModRes(), 1) << "cancelled";
    dialogs.models = {{"ASI", 2}, {"C1", 1}};
    logic.startAnswers = {3};
    EXPECT_EQ(getModRes(), 300);
    EXPECT_EQ(dialogs.modelShown, 3);
    EXPECT_EQ(dialogs.modelTitle, "Choose a model");
    EXPECT_EQ(logic.received[0][0], "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0");
    EXPECT_EQ(logic.received[1][0], "header ASI [C1] 1 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0");
    EXPECT_STREQ(r.block.catCode, "C1");
    EXPECT_STREQ(r.block.catName, "Chapter 1");
    EXPECT_STREQ(r.block.groupCode, "ASI");

    // The last module again, silently.
    EXPECT_EQ(CATX_CstrSearchModRes(NULL, "", r.capacities, r.out, &r.block, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr),
              300);
    EXPECT_EQ(logic.last()[0], "header ASI [C1] 1 ihm 1 qty 1/1 help 2 vis 2 start 7/3 symb 0");

    // Without the dialogs every interactive export acts as if cancelled.
    catxApp()->SetConsultDialogs(nullptr);
    EXPECT_EQ(getModRes(), 1);
}

TEST_F(ModuleResults, APartNumberResultIsRepeatedFromTheTask)
{
    ResultBuffers r;
    r.Allocate(std::vector<short>{0, 0, 0, 0, 0, 1, 0, 0}.data());
    task()->SetQtyVis(1372);
    auto getRefRes = [&](CatxRefEntry* refs, short* out) {
        return CATX_CstrGetRefRes(NULL, 0, "ZD", r.capacities, out, &r.block, nullptr, nullptr, nullptr, nullptr,
                                  nullptr, refs, nullptr);
    };
    EXPECT_EQ(getRefRes(r.refs.data(), nullptr), 300);
    EXPECT_EQ(getRefRes(r.refs.data(), r.out), 1);
    EXPECT_EQ(dialogs.part.reference, "ZD");
    EXPECT_EQ(dialogs.part.quantityVisibility, 1372);
    EXPECT_EQ(std::vector<short>(r.out, r.out + 7), (std::vector<short>{0, 0, 0, 0, 0, 1, 0}));
    dialogs.chosenReference = "ZD-4I";
    EXPECT_EQ(getRefRes(nullptr, r.out), 300);
    EXPECT_EQ(getRefRes(r.refs.data(), r.out), 0);

    ResultBuffers again;
    again.Allocate(std::vector<short>{0, 0, 0, 0, 0, 1, 0, 0}.data());
    EXPECT_EQ(again.Repeat(), 0);
    EXPECT_STREQ(again.refs[0].code, "ZD-4I");
    EXPECT_STREQ(again.block.catCode, "C1");
    EXPECT_STREQ(again.block.catName, "Chapter 1") << "the names from the catalogue list";
    EXPECT_STREQ(again.block.groupName, "Composants AS-Interface");
    again.capacities[5] = 0;
    EXPECT_EQ(again.Repeat(), 300);
}

TEST_F(ModuleResults, TheModelAtTheEndOfAHierarchyPath)
{
    const struct {
        const char* code;
        WORD mode;
        const char* path;
        char separator;
        short result;
        WORD model;
    } cases[] = {
        {"ASI", 1250, "Modules esclaves@Num\xE9rique@Esclave num\xE9rique", '@', 300, 2},
        {"ASI", 1250, "Ma\xEEtres et passerelles/Ma\xEEtre passerelle", '/', 300, 1},
        {"C1", 1250, "Chapter slaves@Chapter slave", '@', 300, 2},
        {"ASI", 1250, "Modules esclaves@num\xE9rique@Esclave num\xE9rique", '@', -314, 0},  // byte for byte
        {"ASI", 1250, "Modules esclaves@Num\xE9rique", '@', -314, 0},               // used up before the models
        {"ASI", 1250, "Modules esclaves", 0, -314, 0},
        {"ASI", 1250, "Mod\xE8les d'essai@Mod\xE8le g\xE9n\xE9r\xE9@More", '@', 300, 100},
        {"ASI", 1251, "Modules esclaves@Num\xE9rique@Esclave num\xE9rique", '@', -802, 0},
        {"XYZ", 1250, "Modules esclaves@Num\xE9rique@Esclave num\xE9rique", '@', -302, 0},
    };
    for (const auto& c : cases) {
        const int before = logic.starts;
        ResultBuffers r;
        EXPECT_EQ(CATX_CstrFindModRes(NULL, c.code, c.mode, c.path, c.separator, "", r.capacities, r.out, &r.block,
                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                  c.result)
            << c.path;
        if (c.result != 300) {
            EXPECT_EQ(logic.starts, before) << c.path;
            continue;
        }
        EXPECT_NE(logic.last()[0].find("] " + std::to_string(c.model) + " ihm"), std::string::npos) << c.path;
        EXPECT_EQ(task()->GetModelNumber(), c.model) << c.path;
        EXPECT_EQ(task()->GetModelCode(), c.code);
    }
}

TEST_F(ModuleResults, TheModelOfAReferenceConfiguredWithItsCombination)
{
    ResultBuffers r;
    r.Allocate(std::vector<short>{0, 5, 10, 10, 10, 5, 0, 0}.data());
    char code[4] = "ASI";
    ASSERT_EQ(CATX_CstrSearchRefRes(NULL, code, "ZD-4I", "", r.capacities, r.out, &r.block, nullptr, r.varCalc.data(),
                                    r.models.data(), r.caracts.data(), r.accs.data(), r.refs.data(), nullptr),
              0);
    EXPECT_EQ(logic.last(), (Lines{
                                "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 2 start 9/3 symb 0",
                                "name 0 9 []",
                                "caract [] 1 3 1 1 1 []",
                                "caract [] 2 3 3 3 1 []",
                                "caract [] 3 3 1 1 1 []",
                            }))
        << "an update of model 2 with the values of the reference's combination";
    EXPECT_EQ(r.out[2], 6);
    EXPECT_STREQ(r.refs[0].code, "ZD-4I");
    EXPECT_STREQ(code, "ASI");

    // Without a code: the first catalogue that knows the reference, then the chapter whose
    // shown hierarchy holds its model (the sample's chapters hold no model descriptions).
    char none[4] = "";
    EXPECT_EQ(CATX_CstrSearchRefRes(NULL, none, "ZM-2100-PB", "", r.capacities, r.out, &r.block, nullptr,
                                    r.varCalc.data(), r.models.data(), r.caracts.data(), r.accs.data(), r.refs.data(),
                                    nullptr),
              -317);
    EXPECT_STREQ(none, "C1");
    char hidden[4] = "";
    EXPECT_EQ(CATX_CstrSearchRefRes(NULL, hidden, "ZD-4I", "", r.capacities, r.out, &r.block, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr),
              303)
        << "model 2 hangs in C1 under a hidden level only";
    EXPECT_STREQ(hidden, "");

    const int starts = logic.starts;
    char asi[4] = "ASI", unknown[4] = "XYZ";
    EXPECT_EQ(CATX_CstrSearchRefRes(NULL, asi, "QQ-NONE", "", r.capacities, r.out, &r.block, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr),
              303);
    EXPECT_EQ(CATX_CstrSearchRefRes(NULL, asi, "ZX-DOC-001", "", r.capacities, r.out, &r.block, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr),
              303)
        << "a reference without model";
    EXPECT_EQ(CATX_CstrSearchRefRes(NULL, unknown, "ZD-4I", "", r.capacities, r.out, &r.block, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr),
              -201);
    EXPECT_EQ(logic.starts, starts);
}

TEST_F(ModuleResults, TaskOperationsOfTheConsultationDialogs)
{
    ASSERT_EQ(task()->LoadHierBloc("ASI", ""), 0);
    EXPECT_EQ(task()->GetHierBloc()->GetCount(), 41);
    ASSERT_EQ(task()->LoadHierBloc("ASI", "C1"), 0);
    EXPECT_EQ(task()->GetHierBloc()->GetCount(), 4);
    ASSERT_EQ(task()->InqRefInfo("ASI", "", "ZD-4I", 0), 0);
    WORD model = 0;
    char reference[18] = "ZD-4I";
    EXPECT_TRUE(task()->GetRefInfoBloc()->GetRefWord(reference, model));
    EXPECT_EQ(model, 2);
    // A model session that ends without a result asks the dialog to let the user choose again.
    logic.startAnswers = {1};
    short none[CATX_MAKER_LISTS] = {}, counts[CATX_MAKER_LISTS] = {};
    EXPECT_EQ(task()->RunModelConsultation(NULL, "ASI", 2, "", none, counts, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr),
              304);
    EXPECT_EQ(task()->RunModelConsultation(NULL, "ASI", 2, "", none, counts, nullptr, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr),
              300);
    EXPECT_EQ(counts[5], 3);
}

TEST_F(ModuleResults, SessionsEndThroughTheModelLogic)
{
    ResultBuffers r;
    r.FromModId("ASI", 2);
    EXPECT_EQ(logic.openSessions, 1);
    r.FromModId("ASI", 2);
    EXPECT_EQ(logic.ends, 1) << "the next consultation ends the previous session";
    EXPECT_EQ(logic.openSessions, 1);
    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    ASSERT_EQ(CATX_CtrlCloseTask(), 0);
    EXPECT_EQ(logic.openSessions, 0) << "the end of the task's database session ends it";
    EXPECT_EQ(r.Repeat(), -1);
}

TEST_F(ModuleResults, DefaultValueAdministration)
{
    task()->SetModVis(1272);
    dialogs.models = {{"ASI", 2}};
    EXPECT_EQ(CATX_CstrPdvSetMod(NULL), 300) << "its own zero capacities";
    EXPECT_EQ(logic.last()[0], "header ASI [] 2 ihm 1 qty 1/1 help 2 vis 6 start 7/3 symb 0") << "module visibility 1275";
    EXPECT_EQ(task()->GetModVis(), 1272) << "restored";
    EXPECT_EQ(CATX_CstrPdvSetModFromModId(NULL, "C1", 1, 0), 0);
    EXPECT_EQ(logic.starts, 1) << "flag 0 does nothing";
    logic.startAnswers = {7};
    EXPECT_EQ(CATX_CstrPdvSetModFromModId(NULL, "C1", 1, 1), -324);
    EXPECT_EQ(logic.last()[0], "header ASI [C1] 1 ihm 1 qty 1/1 help 2 vis 6 start 7/3 symb 0");
    EXPECT_EQ(task()->GetModVis(), 1272);

    ASSERT_EQ(CATX_CtrlDesactivDbms(), 0);
    ASSERT_EQ(CATX_CtrlActivDbms(1000), 0);
    EXPECT_EQ(CATX_CstrPdvSetMod(NULL), -3);
    EXPECT_EQ(CATX_CstrPdvSetModFromModId(NULL, "C1", 1, 1), -3);
}

} // namespace
