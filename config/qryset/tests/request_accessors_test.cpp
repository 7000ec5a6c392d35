// Request accessors: identity, help, rules, choices, properties, solutions, references,
// the catalogue-access structure and standard attributes.
#include "packed_fields.h"

#include <cstring>
#include <string>

#include "qryset/qryset.h"

namespace {

class Accessors : public ::testing::Test {
protected:
    void SetUp() override { QREQ_InitRequete(&r); }
    void TearDown() override { QREQ_FreeRequete(&r); }
    Requete* r = nullptr;
};

TEST_F(Accessors, ModelInfoSetsItsWordsAndPointsIntoTheRecord)
{
    r->consultationMode = 1;
    ASSERT_EQ(QREQ_SetModelInfo(r, "CATALOGUE", nullptr, 0xFFFF, 3), 1);
    EXPECT_STREQ(r->catCode, "CAT");  // cut to its field
    EXPECT_EQ(r->helpType, 2);
    EXPECT_EQ(r->consultationMode, 0);
    EXPECT_EQ(r->modVis, 2);
    char *cat = nullptr, *model = nullptr;
    WORD id = 0, mode = 0;
    ASSERT_EQ(QREQ_GetModelInfo(r, &cat, &model, &id, &mode), 1);
    EXPECT_EQ(cat, r->catCode);
    EXPECT_EQ(model, r->modelCode);
    EXPECT_EQ(id, 0xFFFF);
    EXPECT_EQ(mode, 3);
}

TEST_F(Accessors, HelpVisibilityAndWords)
{
    EXPECT_EQ(QREQ_SetHelp(r, 3, nullptr), 0);
    EXPECT_EQ(r->helpType, 0);
    EXPECT_EQ(QREQ_SetHelp(r, 2, nullptr), 1);
    EXPECT_EQ(r->helpType, 2);
    const std::string longText(300, 'h');
    EXPECT_EQ(QREQ_SetHelp(r, 3, longText.c_str()), 1);
    EXPECT_EQ(std::strlen(r->helpText), 127u);

    struct Case { WORD given, stored; };
    const Case cases[] = {{1370, 1}, {1373, 4}, {1375, 6}, {1376, 1376}, {1369, 1369}, {7, 7}};
    for (const Case& c : cases) {
        QREQ_SetVisQteNF(r, c.given);
        EXPECT_EQ(r->visQteNF, c.stored) << c.given;
    }
    LONG value = 0;
    QREQ_AddQte(r, INT32_MIN);
    ASSERT_EQ(QREQ_GetQte(r, &value), 1);
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_EQ(QREQ_GetQte(r, nullptr), 0);
    QREQ_SetConsultationMode(r, -1);
    ASSERT_EQ(QREQ_GetConsultationMode(r, &value), 1);
    EXPECT_EQ(value, -1);
    WORD word = 0;
    QREQ_SetModelType(r, 0xFFFF);
    QREQ_GetModelType(r, &word);
    EXPECT_EQ(word, 0xFFFF);
    QREQ_SetModelPos(r, 12);
    QREQ_GetModelPos(r, &word);
    EXPECT_EQ(word, 12);
    QREQ_SetModVis(r, 5);
    QREQ_GetModVis(r, &word);
    EXPECT_EQ(word, 5);
}

TEST_F(Accessors, RuleValuesKeepSmallNumbersAsDecimalText)
{
    struct Case { signed char value; const char* text; };
    const Case cases[] = {{-5, "-5"}, {0, "0"}, {127, "127"}, {-128, "-128"}};
    WORD id = 1;
    for (const Case& c : cases) {
        ASSERT_EQ(QREQ_SetValCaract(r, id, &c.value, 1, WORD(id + 100)), 1);
        signed char back = 0;
        WORD flag = 0;
        ASSERT_EQ(QREQ_GetRegleValCaract(r, id, &back, &flag), 1);
        EXPECT_EQ(back, c.value);
        EXPECT_EQ(flag, id + 100);
        EXPECT_STREQ(r->regles.regles[id - 1].value, c.text);
        ++id;
    }
    EXPECT_EQ(QREQ_SetValCaract(r, 9, nullptr, 1, 0), 0);
    const std::string longValue(80, 'x');
    ASSERT_EQ(QREQ_SetValCaract(r, 9, longValue.c_str(), 2, 4), 1);
    EXPECT_EQ(std::strlen(r->regles.regles[4].value), 49u);
    signed char back = 1;
    WORD flag = 0;
    ASSERT_EQ(QREQ_GetRegleValCaract(r, 9, &back, &flag), 1);
    EXPECT_EQ(back, 0);
    EXPECT_EQ(flag, 4);
    EXPECT_EQ(QREQ_GetRegleValCaract(r, 77, &back, &flag), 0);
    EXPECT_EQ(QREQ_GetRegleValCaract(r, 9, nullptr, &flag), 0);
    ReglesGroup* group = nullptr;
    ASSERT_EQ(QREQ_GetAllRules(r, &group), 1);
    EXPECT_EQ(group->nbRegles, 5);
    EXPECT_EQ(QREQ_RemoveReglesValCaract(r), 1);
    EXPECT_EQ(group->nbRegles, 0);
    EXPECT_EQ(QREQ_RemoveReglesValCaract(r), 1);
}

TEST_F(Accessors, ChoicesAndTheirRemoval)
{
    QREQ_AddChoice(r, 0xFFFF, 65);
    QREQ_AddChoice(r, 2, 66);
    QREQ_AddCombi(r, std::string(120, 'c').c_str());
    QREQ_AddChoiceAcc(r, 5, 70);
    QREQ_AddCombiAcc(r, "Z");
    ChoixGroup *choices = nullptr, *accs = nullptr;
    ASSERT_EQ(QREQ_GetAllChoix(r, &choices), 1);
    ASSERT_EQ(QREQ_GetAllChoixAcc(r, &accs), 1);
    ASSERT_EQ(choices->nbChoix, 2);
    EXPECT_EQ(choices->choix[0].ident, 0xFFFFu);
    EXPECT_EQ(choices->choix[1].value, 66);
    EXPECT_EQ(std::strlen(choices->combi), 99u);
    EXPECT_STREQ(accs->combi, "Z");
    ASSERT_EQ(QREQ_RemoveChoixIhm(r), 1);
    EXPECT_EQ(choices->nbChoix, 0);
    EXPECT_EQ(choices->choix, nullptr);
    EXPECT_STREQ(choices->combi, "");
    EXPECT_EQ(accs->nbChoix, 0);
    EXPECT_STREQ(accs->combi, "");
}

TEST_F(Accessors, PropertiesReplaceByExactNameSolutionsRepeat)
{
    QREQ_AddProperty(r, "SOLUTION", "Caract");
    QREQ_AddProperty(r, "SOLUTION", "Refer");
    QREQ_AddProperty(r, "solution", "x");
    EXPECT_EQ(r->nbProperties, 2);
    char* value = nullptr;
    ASSERT_EQ(QREQ_GetProperty(r, "SOLUTION", &value), 1);
    EXPECT_STREQ(value, "Refer");
    // Names and values are cut to 14 and 149 characters; the long name finds its entry.
    const std::string longName = "ABCDEFGHIJKLMNOPQRST";
    QREQ_AddProperty(r, longName.c_str(), std::string(200, 'v').c_str());
    QREQ_AddProperty(r, longName.c_str(), "again");
    EXPECT_EQ(r->nbProperties, 3);
    ASSERT_EQ(QREQ_GetProperty(r, longName.c_str(), &value), 1);
    EXPECT_STREQ(value, "again");
    EXPECT_STREQ(r->properties[2].name, "ABCDEFGHIJKLMN");

    {
        Requete* empty = nullptr;
        QREQ_InitRequete(&empty);
        EXPECT_EQ(QREQ_GetProperty(empty, "SOLUTION", &value), 0);
        QREQ_FreeRequete(&empty);
    }

    QREQ_AddSolution(r, "SOLUTION0", "first", 1);
    QREQ_AddSolution(r, "SOLUTION0", "second", 2);
    WORD solutionValue = 0;
    ASSERT_EQ(QREQ_GetSolution(r, "SOLUTION0", &value, &solutionValue), 1);
    EXPECT_STREQ(value, "first");
    EXPECT_EQ(solutionValue, 1);
    EXPECT_EQ(r->nbSolutions, 2);
    EXPECT_EQ(QREQ_GetSolution(r, "SOLUTION1", &value, &solutionValue), 0);
    EXPECT_EQ(QREQ_GetSolution(r, "SOLUTION0", &value, nullptr), 0);
}

TEST_F(Accessors, StepsGiveTheNextButtonState)
{
    LONG state = 0;
    ASSERT_EQ(QREQ_GetButtonNextState(r, &state), 1);
    EXPECT_EQ(state, 1);
    SHORT one[2] = {0, 0}, two[2] = {3, -1};
    r->steps1 = static_cast<SHORT*>(std::malloc(sizeof one));
    r->steps2 = static_cast<SHORT*>(std::malloc(sizeof two));
    std::memcpy(r->steps1, one, sizeof one);
    std::memcpy(r->steps2, two, sizeof two);
    r->nbSteps = 1;
    QREQ_GetButtonNextState(r, &state);
    EXPECT_EQ(state, 1);
    r->nbSteps = 2;
    QREQ_GetButtonNextState(r, &state);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(QREQ_SetButtonNextState(r, 0, 0), 1);
}

struct Lists {
    CatxHierEntry hier[1] = {{"h", "t"}};
    CatxVarCalcEntry var[1] = {{1, 2, 3, 4, 5, "v", 1390}};
    CatxModelEntry models[2] = {};
    CatxCaractEntry caracts[1] = {{"c", 7, 1330, 1300, 0x0302, "val", "name"}};
    CatxAccEntry accs[1] = {};
    CatxRefEntry refs[2] = {};
    CatxSeventhEntry seventh[1] = {};
    StdAttrEntry standards[1] = {{"S", "F", "A", 1, 2, 3, 4, "x"}};
    CatxHierEntry* pHier = hier;
    CatxVarCalcEntry* pVar = var;
    CatxModelEntry* pModels = models;
    CatxCaractEntry* pCaracts = caracts;
    CatxAccEntry* pAccs = accs;
    CatxRefEntry* pRefs = refs;
    CatxSeventhEntry* pSeventh = seventh;
    StdAttrEntry* pStd = standards;
};

TEST_F(Accessors, StructCATXIsCopiedInAndGivenOutInPlace)
{
    Lists in;
    std::strcpy(in.refs[1].code, "REF2");
    std::strcpy(in.refs[1].designation, "second");
    in.refs[1].globalQuantity = -2;
    WORD counts[8] = {1, 1, 2, 1, 0, 2, 1, 1};
    CatxModelBlock block = {};
    std::strcpy(block.catName, "name");
    ASSERT_EQ(QREQ_SetStructCATXStd(r, counts, &block, &in.pHier, &in.pVar, &in.pModels, &in.pCaracts, &in.pAccs,
                                    &in.pRefs, &in.pSeventh, &in.pStd),
              1);
    EXPECT_EQ(r->standard, 1);
    EXPECT_EQ(r->structCATX.accs, nullptr);  // count 0 empties the list, pointer or not
    EXPECT_NE(r->structCATX.refs, in.refs);

    WORD outCounts[8] = {};
    CatxModelBlock outBlock = {};
    CatxHierEntry* h; CatxVarCalcEntry* v; CatxModelEntry* m; CatxCaractEntry* c; CatxAccEntry* a;
    CatxRefEntry* f; CatxSeventhEntry* s; StdAttrEntry* st;
    EXPECT_EQ(QREQ_GetStructCATXStd(r, outCounts, &outBlock, &h, &v, &m, &c, &a, &f, &s, nullptr), 0);
    ASSERT_EQ(QREQ_GetStructCATXStd(r, outCounts, &outBlock, &h, &v, &m, &c, &a, &f, &s, &st), 1);
    EXPECT_EQ(std::memcmp(outCounts, counts, sizeof counts), 0);
    EXPECT_STREQ(outBlock.catName, "name");
    EXPECT_EQ(f, r->structCATX.refs);
    EXPECT_STREQ(st[0].value, "x");

    char *code = nullptr, *designation = nullptr;
    LONG qty = 0;
    ASSERT_EQ(QREQ_GetReference(r, 1, &code, &designation, &qty), 1);
    EXPECT_STREQ(code, "REF2");
    EXPECT_STREQ(designation, "second");
    EXPECT_EQ(qty, -2);
    EXPECT_EQ(QREQ_GetReference(r, 2, &code, &designation, &qty), 0);
    EXPECT_EQ(QREQ_GetReference(r, 0, nullptr, &designation, &qty), 0);
    BYTE index = 0;
    char* value = nullptr;
    ASSERT_EQ(QREQ_GetValCaract(r, 7, &index, &value), 1);
    EXPECT_EQ(index, 2);
    EXPECT_STREQ(value, "val");
    EXPECT_EQ(QREQ_GetValCaract(r, 8, &index, &value), 0);

    // Non-standard data keeps the standard list and its count, whatever the header says.
    WORD noStd[8] = {0, 0, 0, 0, 0, 1, 0, 5};
    ASSERT_EQ(QREQ_SetStructCATX(r, noStd, &block, &in.pHier, &in.pVar, &in.pModels, &in.pCaracts, &in.pAccs,
                                 &in.pRefs, &in.pSeventh),
              1);
    EXPECT_EQ(r->standard, 0);
    EXPECT_EQ(r->structCATX.counts[CATX_STD], 1);
    EXPECT_STREQ(r->structCATX.standards[0].value, "x");
    EXPECT_EQ(r->structCATX.hier, nullptr);
    EXPECT_EQ(QREQ_SetStructCATX(r, noStd, &block, &in.pHier, nullptr, &in.pModels, &in.pCaracts, &in.pAccs,
                                 &in.pRefs, &in.pSeventh),
              0);
}

TEST_F(Accessors, StandardAttributesRefuseCountsOfZeroAndBelow)
{
    StdAttrEntry entries[2] = {{"S", "F", "A", 1, 2, -3, 4, "first"}, {"T", "G", "B", 5, 6, 7, 8, "second"}};
    EXPECT_EQ(QREQ_SetAttributsStandards(r, 0, entries), 0);
    EXPECT_EQ(QREQ_SetAttributsStandards(r, -1, entries), 0);
    EXPECT_EQ(r->standard, 0);
    ASSERT_EQ(QREQ_SetAttributsStandards(r, 2, entries), 1);
    SHORT count = 0;
    StdAttrEntry* list = nullptr;
    ASSERT_EQ(QREQ_GetAttributsStandards(r, &count, &list), 1);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(list[1].value, "second");
    EXPECT_EQ(list[0].valMin, -3);
    EXPECT_EQ(r->standard, 1);
}

} // namespace
