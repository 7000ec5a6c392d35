// The model description inquiries on the sample catalogue: characteristics with their
// display letters, values, combinations with fixed values and value lists (on the
// generated model of 16 characteristics and 5,000 combinations, checked against its
// generating rule), values still possible, accessories, name, date and version.
#include "maker_fixture.h"
#include "model_access.h"

#include <algorithm>
#include <array>

namespace {

using namespace catx_test;

constexpr WORD generatedModel = 100;
constexpr int generatedCombis = 5000;

// The row of generated combination k (1-based): the base-4 digits of k - 1, plus one.
std::array<BYTE, 16> generatedRow(int k)
{
    std::array<BYTE, 16> row{};
    for (int c = 0, rest = k - 1; c < 16; ++c, rest /= 4) row[size_t(c)] = BYTE(rest % 4 + 1);
    return row;
}

class ModelInquiry : public MakerFixture {
protected:
    // The model block of the database layer, for expectations.
    void loadDirect(CResBlocMod& model, WORD number, DWORD selector)
    {
        ASSERT_EQ(BLBX_CstrGetAcmbyBloc(task()->GetDbaSession(), "ASI", "", 0, "", number, 2, 2, selector,
                                        BLBX_ALLOCATE, model.GetResultSizePtr(), model.GetResultPtr()),
                  0);
    }
};

TEST_F(ModelInquiry, CharacteristicsOfAModelWithTheirKindsAndDisplayLetters)
{
    WORD count = 0;
    CatxModCaractVisRecord records[4];
    memset(records, '?', sizeof records);
    ASSERT_EQ(CATX_CstrInqModCaractVis("ASI", 2, 4, &count, records), 0);
    ASSERT_EQ(count, 4);
    const struct {
        WORD id;
        const char* name;
        WORD kind;
    } expected[] = {{1, "Type d'adresse", 1315}, {2, "Entr\xE9" "es", 1315}, {3, "Sorties", 1315}, {4, "Raccordement", 1316}};
    CResBlocMod direct;
    loadDirect(direct, 2, 128);
    catx::ModelCaracts caracts(direct);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(+records[i].caract.id, expected[i].id) << "a copy: the 37-byte records leave fields unaligned";
        EXPECT_STREQ(records[i].caract.name, expected[i].name);
        EXPECT_EQ(+records[i].caract.kind, expected[i].kind);
        // Type letters L L R 4 give display words 2 2 1 10.
        const WORD t = caracts.types[i];
        const char letters[4] = {t ? 'L' : 'l', t ? 'L' : 'l', t ? 'R' : 'r', t ? '4' : 'l'};
        EXPECT_EQ(records[i].display, letters[i]) << i;
    }
    CatxModCaractRecord plain[4];
    ASSERT_EQ(CATX_CstrInqModCaract("C1", 2, 4, &count, plain), -317) << "the chapter holds no model 2";
    ASSERT_EQ(CATX_CstrInqModCaract("ASI", 2, 3, &count, plain), -319);
    EXPECT_EQ(count, 4);
    ASSERT_EQ(CATX_CstrInqModCaract("ASI", 2, 4, &count, plain), 0);
    EXPECT_EQ(plain[3].id, 4);
    EXPECT_STREQ(plain[3].name, "Raccordement");
    EXPECT_EQ(plain[3].kind, 1316);

    std::vector<CatxModCaractRecord> many(20);
    EXPECT_EQ(CATX_CstrInqModCaract("ASI", generatedModel, 20, &count, many.data()), 0) << "16 are accepted";
    EXPECT_EQ(count, 16);
    EXPECT_STREQ(many[15].name, "Generated 16");
    EXPECT_EQ(CATX_CstrInqModCaract("ASI", 101, 20, &count, many.data()), -319) << "17 are not";
    EXPECT_EQ(count, 17);
    EXPECT_EQ(CATX_CstrInqModCaract("ASI", 99, 20, &count, many.data()), -317);
}

TEST_F(ModelInquiry, DisplayLettersByTable)
{
    // What a display word d and type word t give; d 0 keeps the caller's byte.
    struct Case {
        WORD d, t;
        char letter;
    };
    const Case cases[] = {{1, 0, 'r'}, {1, 2, 'R'}, {2, 0, 'l'}, {2, 1, 'L'}, {3, 5, 'l'}, {6, 0, 'l'},
                          {7, 1, '1'}, {10, 1, '4'}, {8, 0, 'l'}, {20, 0, '1'}, {23, 9, '4'}, {11, 1, 0},
                          {19, 0, 0},  {24, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(catx::displayLetter(c.d, c.t, '?'), c.letter) << c.d << " " << c.t;
    EXPECT_EQ(catx::displayLetter(0, 1, '?'), '?');
}

TEST_F(ModelInquiry, AllowedValuesOfAModelCharacteristic)
{
    WORD count = 9;
    CatxValueRecord records[4];
    EXPECT_EQ(CATX_CstrInqModCaractVal("ASI", 2, 2, 4, &count, nullptr), 0);
    EXPECT_EQ(count, 0) << "no records: nothing counted";
    ASSERT_EQ(CATX_CstrInqModCaractVal("ASI", 2, 2, 4, &count, records), 0);
    CResBlocMod direct;
    loadDirect(direct, 2, 1408);
    CWordArray ids, flags;
    CStringArray texts;
    const int n = direct.GetCaractValues(2, ids, flags, texts);
    int allowed = 0;
    for (int i = 0; i < n; ++i)
        if (flags[i] == 1) {
            EXPECT_EQ(records[allowed].id, ids[i]);
            EXPECT_STREQ(records[allowed].text, texts[i]);
            ++allowed;
        }
    EXPECT_EQ(count, allowed);
    EXPECT_GT(allowed, 0);
    EXPECT_EQ(CATX_CstrInqModCaractVal("ASI", 2, 2, WORD(allowed - 1), &count, records), -304);
    EXPECT_EQ(CATX_CstrInqModCaractVal("ASI", 2, 9, 4, &count, records), -310) << "not one of the model's";
}

TEST_F(ModelInquiry, CombinationsWithFixedValues)
{
    // Characteristics 101 and 102 fixed to 1 and 2: combinations k with k - 1 = 4 (mod 16).
    std::vector<CatxSelectionRecord> selections(16);
    selections[0].id = 101, selections[0].value = 1;
    selections[1].id = 102, selections[1].value = 2;
    std::vector<CatxCombiRecord> combis(400);
    WORD caracts = 0, count = 0;
    ASSERT_EQ(CATX_CstrInqModCombi("ASI", generatedModel, 2, 16, &caracts, selections.data(), 400, &count,
                                   combis.data()),
              0);
    EXPECT_EQ(caracts, 16);
    ASSERT_EQ(count, 313);
    for (int i = 0; i < count; ++i) {
        const int k = 5 + 16 * i;
        EXPECT_STREQ(combis[size_t(i)].reference, ("G" + std::to_string(k)).c_str());
        const auto row = generatedRow(k);
        for (int c = 0; c < 16; ++c) ASSERT_EQ(combis[size_t(i)].values[c], row[size_t(c)]) << k << " " << c;
    }
    // The selection records rewritten in characteristic order.
    CatxSelectionRecord expected{};
    strcpy(expected.code, "ASI");
    expected.id = 102, expected.value = 2;
    strcpy(expected.name, "Generated 2");
    strcpy(expected.valueText, "G2.2");
    EXPECT_EQ(bytesOf(selections[1]), bytesOf(expected));
    expected = CatxSelectionRecord{};
    strcpy(expected.code, "ASI");
    expected.id = 116;
    strcpy(expected.name, "Generated 16");
    EXPECT_EQ(bytesOf(selections[15]), bytesOf(expected));

    // Over capacity: the first matches written, -318 with the count.
    ASSERT_EQ(CATX_CstrInqModCombi("ASI", generatedModel, 2, 16, &caracts, selections.data(), 10, &count,
                                   combis.data()),
              -318);
    EXPECT_EQ(count, 313);
    // Nothing fixed: every combination; a value in no combination: none.
    EXPECT_EQ(CATX_CstrInqModCombi("ASI", generatedModel, 0, 16, &caracts, selections.data(), 0, &count, combis.data()),
              -318);
    EXPECT_EQ(count, generatedCombis);
    selections[0].id = 116, selections[0].value = 4;
    ASSERT_EQ(CATX_CstrInqModCombi("ASI", generatedModel, 1, 16, &caracts, selections.data(), 400, &count,
                                   combis.data()),
              0);
    EXPECT_EQ(count, 0);
    selections[0].id = 4;
    EXPECT_EQ(CATX_CstrInqModCombi("ASI", generatedModel, 1, 16, &caracts, selections.data(), 400, &count,
                                   combis.data()),
              -310)
        << "a characteristic the model does not have";
    EXPECT_EQ(CATX_CstrInqModCombi("ASI", generatedModel, 0, 15, &caracts, selections.data(), 400, &count,
                                   combis.data()),
              -319);
    EXPECT_EQ(CATX_CstrInqModCombi("ASI", 2, 5, 16, &caracts, selections.data(), 400, &count, combis.data()), -319)
        << "more fixed than characteristics";
}

TEST_F(ModelInquiry, CombinationsFromAPositionIntoLongRecords)
{
    std::vector<CatxSelectionRecord> selections(16);
    selections[0].id = 101, selections[0].value = 1;
    selections[1].id = 102, selections[1].value = 2;
    std::vector<CatxLongCombiRecord> combis(3);
    memset(combis.data(), 0x5A, sizeof(CatxLongCombiRecord) * combis.size());
    WORD caracts = 0, count = 0, total = 0;
    ASSERT_EQ(CATX_CstrInqModCombi2("ASI", generatedModel, 2, 16, &caracts, selections.data(), 6, 2, &count, &total,
                                    combis.data()),
              0);
    EXPECT_EQ(total, generatedCombis);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(combis[0].row, combis[0].row);
    EXPECT_STREQ(combis[0].reference, "G21");
    EXPECT_STREQ(combis[1].reference, "G37");
    EXPECT_EQ(combis[1].reference[5], 0x5A) << "the bytes after the reference stay";
    EXPECT_EQ(combis[2].row, 0x5A5A) << "no record beyond the capacity";
    ASSERT_EQ(CATX_CstrInqModCombi2("ASI", generatedModel, 0, 16, &caracts, nullptr, 5001, 3, &count, &total,
                                    combis.data()),
              0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(total, generatedCombis);

    // A model of fewer characteristics leaves the caller's entries beyond them.
    memset(combis.data(), 0x5A, sizeof(CatxLongCombiRecord) * combis.size());
    ASSERT_EQ(CATX_CstrInqModCombi2("ASI", 2, 0, 16, &caracts, nullptr, 1, 3, &count, &total, combis.data()), 0);
    EXPECT_EQ(caracts, 4);
    EXPECT_EQ(combis[0].values[5], 0x5A5A);
}

TEST_F(ModelInquiry, CombinationsWithValueLists)
{
    std::vector<CatxValueListRecord> lists(2);
    lists[0].id = 101, lists[0].count = 2, lists[0].values[0] = 1, lists[0].values[1] = 2;
    lists[1].id = 103, lists[1].count = 1, lists[1].values[0] = 4;
    std::vector<int> expected;
    for (int k = 1; k <= generatedCombis; ++k) {
        const auto row = generatedRow(k);
        if ((row[0] == 1 || row[0] == 2) && row[2] == 4) expected.push_back(k);
    }
    std::vector<CatxSelectionRecord> selections(16);
    std::vector<CatxCombiRecord> combis(expected.size());
    WORD caracts = 0, count = 0;
    ASSERT_EQ(CATX_CstrInqModCombiWithFixCar("ASI", generatedModel, 2, lists.data(), 16, &caracts, selections.data(),
                                             WORD(combis.size()), &count, combis.data()),
              0);
    ASSERT_EQ(count, expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_STREQ(combis[i].reference, ("G" + std::to_string(expected[i])).c_str());
    EXPECT_EQ(selections[0].value, 0) << "lists fix no single value";
    EXPECT_STREQ(selections[2].name, "Generated 3");
    EXPECT_EQ(CATX_CstrInqModCombiWithFixCar("ASI", generatedModel, 2, lists.data(), 16, &caracts, nullptr, 1, &count,
                                             combis.data()),
              -318);
    EXPECT_EQ(count, expected.size());
    lists[1].id = 9;
    EXPECT_EQ(CATX_CstrInqModCombiWithFixCar("ASI", generatedModel, 2, lists.data(), 16, &caracts, nullptr, 1, &count,
                                             combis.data()),
              -310);
}

TEST_F(ModelInquiry, ValuesStillPossible)
{
    // Characteristic 101 limited to 2 and 102 to 3: the others keep every value seen.
    std::vector<CatxValueListRecord> lists(2);
    lists[0].id = 101, lists[0].count = 1, lists[0].values[0] = 2;
    lists[1].id = 102, lists[1].count = 1, lists[1].values[0] = 3;
    std::array<std::vector<WORD>, 16> expected;
    for (int k = 1; k <= generatedCombis; ++k) {
        const auto row = generatedRow(k);
        if (row[0] != 2 || row[1] != 3) continue;
        for (size_t c = 0; c < 16; ++c)
            if (std::find(expected[c].begin(), expected[c].end(), row[c]) == expected[c].end())
                expected[c].push_back(row[c]);
    }
    std::vector<CatxValueListRecord> values(16);
    WORD caracts = 0;
    ASSERT_EQ(CATX_CstrInqModValCarWithFixCar("ASI", generatedModel, 2, lists.data(), &caracts, values.data()), 0);
    ASSERT_EQ(caracts, 16);
    for (size_t c = 0; c < 16; ++c) {
        EXPECT_EQ(values[c].id, 101 + c);
        EXPECT_EQ(std::vector<WORD>(values[c].values, values[c].values + values[c].count), expected[c]) << c;
    }

    // Model 2: the characteristic outside its combinations (Connection) takes its given
    // list, or every value it has.
    lists.resize(1);
    lists[0].id = 4, lists[0].count = 1, lists[0].values[0] = 2;
    ASSERT_EQ(CATX_CstrInqModValCarWithFixCar("ASI", 2, 1, lists.data(), &caracts, values.data()), 0);
    ASSERT_EQ(caracts, 4);
    EXPECT_EQ(std::vector<WORD>(values[3].values, values[3].values + values[3].count), (std::vector<WORD>{2}));
    EXPECT_EQ(std::vector<WORD>(values[0].values, values[0].values + values[0].count), (std::vector<WORD>{1, 2}));
    ASSERT_EQ(CATX_CstrInqModValCarWithFixCar("ASI", 2, 0, nullptr, &caracts, values.data()), 0);
    EXPECT_EQ(std::vector<WORD>(values[3].values, values[3].values + values[3].count), (std::vector<WORD>{1, 2}));
    EXPECT_EQ(CATX_CstrInqModValCarWithFixCar("ASI", 2, 0, nullptr, &caracts, nullptr), 0);
    EXPECT_EQ(CATX_CstrInqModValCarWithFixCar("ASI", 101, 0, nullptr, &caracts, values.data()), -319);
}

TEST_F(ModelInquiry, AccessoriesAndName)
{
    CResBlocMod direct;
    loadDirect(direct, 1, 64);
    CString letters;
    CStringArray names;
    CWordArray ids, kinds, displays, words10, words0;
    const int n = direct.GetAccessories(letters, names, kinds, displays, words10, words0);
    direct.GetAccList(letters, names, ids);
    ASSERT_EQ(n, 3);
    CatxAccessoryRecord records[3];
    CatxAccessoryVisRecord visRecords[3];
    memset(visRecords, 0x11, sizeof visRecords);
    WORD count = 0;
    ASSERT_EQ(CATX_CstrInqModAcc("ASI", 1, 3, &count, records), 0);
    ASSERT_EQ(CATX_CstrInqModAccVis("ASI", 1, 3, 0, &count, visRecords), 0);
    EXPECT_EQ(count, 3);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(records[i].id, ids[i]);
        EXPECT_EQ(records[i].letter, letters[i]);
        EXPECT_EQ(records[i].zero, 0);
        EXPECT_STREQ(records[i].name, names[i]);
        EXPECT_EQ(+visRecords[i].id, ids[i]);
        EXPECT_EQ(visRecords[i].unused[0], 0x11) << "not written";
        EXPECT_EQ(+visRecords[i].display, BYTE(displays[i]));
        EXPECT_EQ(+visRecords[i].kind, kinds[i]);
    }
    EXPECT_EQ(CATX_CstrInqModAcc("ASI", 1, 2, &count, records), -318);
    EXPECT_EQ(count, 3);

    char name[CATX_MODEL_NAME_SIZE];
    memset(name, 'x', sizeof name);
    ASSERT_EQ(CATX_CstrInqModName("ASI", 2, name), 0);
    CResBlocMod epm;
    ASSERT_EQ(BLBX_CstrGetEpmbyBloc(task()->GetDbaSession(), "ASI", "", 2, 2, 64, BLBX_ALLOCATE,
                                    epm.GetResultSizePtr(), epm.GetResultPtr()),
              0);
    CString expectedName;
    ASSERT_TRUE(epm.GetModName(expectedName));
    EXPECT_STREQ(name, expectedName);
    EXPECT_EQ(CATX_CstrInqModName("ASI", 99, name), -317);
    EXPECT_EQ(name[0], 0) << "cleared first";
}

TEST_F(ModelInquiry, CharacteristicInformationOfTheCatalogue)
{
    CResBlocCarInfo direct;
    ASSERT_EQ(BLBX_CstrGetCarInfo(task()->GetDbaSession(), "ASI", "", 4, 0, nullptr, 1, BLBX_ALLOCATE,
                                  direct.GetResultSizePtr(), direct.GetResultPtr()),
              0);
    WORD type = 0, word = 0, flag = 0;
    CString name;
    direct.GetCaractInfo(type, word, flag, name);
    CWordArray ids;
    CStringArray texts;
    const int n = direct.GetValues(ids, texts);
    ASSERT_EQ(n, 2);

    CatxCaractTypeRecord record;
    memset(&record, 0x33, sizeof record);
    ASSERT_EQ(CATX_CstrInqCaractType("C1", 4, &record), -310) << "the chapter has no characteristics";
    ASSERT_EQ(CATX_CstrInqCaractType("ASI", 4, &record), 0);
    CatxCaractTypeRecord expected{};
    strcpy(expected.code, "ASI");
    expected.type = type;
    strcpy(expected.name, name);
    expected.valueCount = 2;
    expected.word = word;
    expected.flag = flag == 1;
    EXPECT_EQ(bytesOf(record), bytesOf(expected));

    WORD count = 0;
    CatxValueRecord values[2];
    CatxGraphicValueRecord graphics[2];
    EXPECT_EQ(CATX_CstrInqNbCaractVal("ASI", 4, &count), 0);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(CATX_CstrInqCaractVal("ASI", 4, 1, &count, values), -304);
    ASSERT_EQ(CATX_CstrInqCaractVal("ASI", 4, 2, &count, values), 0);
    ASSERT_EQ(CATX_CstrInqCaractGraVal("ASI", 4, 2, &count, graphics), 0);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(values[i].id, ids[i]);
        EXPECT_STREQ(values[i].text, texts[i]);
        CString graphic;
        direct.GetGraphicValue(ids[i], graphic);
        EXPECT_STREQ(graphics[i].graphic, graphic);
        EXPECT_STREQ(graphics[i].text, texts[i]);
    }
}

TEST_F(ModelInquiry, CatalogueDateAndNameVersion)
{
    for (const char* code : {"ASI", "C1"}) {
        WORD d3 = 0, d2 = 0, d1 = 0;
        CString name, path;
        BOOL visible = FALSE, addOn = FALSE, flag = FALSE;
        if (std::string(code) == "ASI") list().GetCatInfo(code, name, path, visible, d3, d2, d1, addOn, flag);
        else list().GetChapInfo("ASI", code, name, path, visible, d3, d2, d1, flag);
        char text[CATX_DATE_TEXT_SIZE] = {};
        ASSERT_EQ(CATX_CstrInqCatDateVersion(code, text), 0);
        EXPECT_EQ(std::string(text), std::to_string(d1) + "." + std::to_string(d2) + "." + std::to_string(d3)) << code;

        char label[CATX_NAME_VERSION_SIZE] = {}, directLabel[CATX_NAME_VERSION_SIZE] = {};
        const short direct = BLBX_CatNameVersion(task()->GetDbaSession(), code == std::string("ASI") ? 1 : 2, path,
                                                 directLabel);
        const short answer = CATX_CstrInqCatNameVersion(code, label);
        EXPECT_EQ(answer, direct == 12 ? 11 : direct == 10 ? -214 : direct) << code;
        EXPECT_STREQ(label, directLabel);
    }
    EXPECT_EQ(CATX_CstrInqCatDateVersion("ASI", nullptr), 0);
    EXPECT_EQ(CATX_CstrInqCatDateVersion("XYZ", nullptr), -302);
    char label[CATX_NAME_VERSION_SIZE];
    EXPECT_EQ(CATX_CstrInqCatNameVersion("ASI", nullptr), -802);
    EXPECT_EQ(CATX_CstrInqCatNameVersion("NRM", label), -302);
}

} // namespace
