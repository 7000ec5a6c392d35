// Conversions between a request and the records of the external model logic: the model
// state built from a request and the model result written back into one.
#include "packed_fields.h"

#include <cstring>
#include <string>

#include "qryset/qryset.h"

namespace {

class Conversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        QREQ_InitRequete(&r);
        QREQ_SetModelInfo(r, "CAT", "MOD", 42, 3);
    }
    void TearDown() override
    {
        QREQ_FreeModdspFromRequete(&state);
        QREQ_FreeRequete(&r);
    }
    void setCatx(CatxModelEntry* models, WORD nbModels, CatxCaractEntry* caracts, WORD nbCaracts, CatxAccEntry* accs,
                 WORD nbAccs)
    {
        WORD counts[8] = {};
        counts[CATX_MODELS] = nbModels;
        counts[CATX_CARACTS] = nbCaracts;
        counts[CATX_ACCS] = nbAccs;
        CatxHierEntry* h = nullptr;
        CatxVarCalcEntry* v = nullptr;
        CatxRefEntry* f = nullptr;
        CatxSeventhEntry* s = nullptr;
        ASSERT_EQ(QREQ_SetStructCATX(r, counts, nullptr, &h, &v, &models, &caracts, &accs, &f, &s), 1);
    }
    Requete* r = nullptr;
    ExtModelState* state = nullptr;
};

TEST_F(Conversion, RequestWithoutCatalogueDataGivesOnePlaceholderModel)
{
    r->visQteNF = 0;
    r->modVis = 7;
    ASSERT_EQ(QREQ_InitModdspFromRequete(r, &state), 1);
    const ExtModelHeader& h = *state->entete;
    EXPECT_EQ(h.catCode, r->catCode);
    EXPECT_EQ(h.modelCode, r->modelCode);
    EXPECT_EQ(h.modelId, 42);
    EXPECT_EQ(h.modeIhm, 3);
    EXPECT_EQ(h.visQteNF, 2);
    EXPECT_EQ(h.modVis, 2);
    EXPECT_EQ(h.helpType, 2);
    EXPECT_EQ(h.word16, 1u);
    EXPECT_EQ(h.texteInit, nullptr);
    EXPECT_EQ(h.helpText, r->helpText);
    ASSERT_EQ(state->nbModeles, 1);
    EXPECT_EQ(state->modeles[0].internalId, 0);
    EXPECT_EQ(state->modeles[0].hierarchy, nullptr);
    EXPECT_EQ(state->modeles[0].quantity, -1);
    EXPECT_EQ(state->modeles[0].word6, -1);
    EXPECT_EQ(state->modeles[0].word18, 1);
    ASSERT_NE(state->nomFonc, nullptr);
    EXPECT_EQ(state->nomFonc->word0, 0);
    EXPECT_EQ(state->nomFonc->word2, 9);
    EXPECT_EQ(state->caracts, nullptr);
    EXPECT_EQ(state->valeurs, nullptr);
    EXPECT_EQ(state->varCalc, nullptr);
    EXPECT_EQ(state->etats, nullptr);
}

TEST_F(Conversion, ModVisAndVisibilityWordsPassWithinTheirRanges)
{
    struct Case { WORD visQteNF, modVis, headerVis, headerModVis; };
    const Case cases[] = {{0, 0, 2, 2}, {4, 1, 4, 1}, {6, 6, 6, 6}, {1, 7, 1, 2}};
    for (const Case& c : cases) {
        r->visQteNF = c.visQteNF;
        r->modVis = c.modVis;
        ASSERT_EQ(QREQ_InitModdspFromRequete(r, &state), 1);
        EXPECT_EQ(state->entete->visQteNF, c.headerVis);
        EXPECT_EQ(state->entete->modVis, c.headerModVis);
        QREQ_FreeModdspFromRequete(&state);
    }
}

TEST_F(Conversion, RefusesRequestsWithoutCodes)
{
    Requete* empty = nullptr;
    QREQ_InitRequete(&empty);
    EXPECT_EQ(QREQ_InitModdspFromRequete(empty, &state), 0);
    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(QREQ_InitModdspFromRequete(nullptr, &state), 0);
    EXPECT_EQ(QREQ_InitModdspFromRequete(r, nullptr), 0);
    QREQ_FreeRequete(&empty);
    EXPECT_EQ(QREQ_FreeModdspFromRequete(nullptr), 0);
    ExtModelState* none = nullptr;
    EXPECT_EQ(QREQ_FreeModdspFromRequete(&none), 1);
}

TEST_F(Conversion, CatalogueDataBecomesStateEntries)
{
    CatxModelEntry models[2] = {};
    std::strcpy(models[0].internalHierarchy, "H1");
    models[0].internalId = 5;
    models[0].quantity = -9;
    std::strcpy(models[1].internalHierarchy, "H2");
    CatxCaractEntry caracts[3] = {};
    caracts[0].id = 11;
    caracts[0].choice = 1336;
    caracts[0].valIndex = 0x0302;
    std::strcpy(caracts[0].value, "5");
    caracts[1].id = 12;
    caracts[1].choice = 1333;
    caracts[1].valIndex = 0x0302;
    caracts[2].choice = 1329;
    CatxAccEntry accs[2] = {};
    std::strcpy(accs[0].internalHierarchy, "H1");
    std::memcpy(accs[0].accCode, "AB", 2);
    accs[0].states[0] = 1332;
    accs[0].states[1] = 1331;
    std::memcpy(accs[1].accCode, "CDEFGHIJKLMNOPQRSTUV", 20);  // twenty letters, no NUL
    accs[1].states[19] = 1333;
    setCatx(models, 2, caracts, 3, accs, 2);
    StdAttrEntry std[1] = {{"S", "F", "A", 7, 8, -1, 1, "v"}};
    QREQ_SetAttributsStandards(r, 1, std);  // not used: the request holds product models

    ASSERT_EQ(QREQ_InitModdspFromRequete(r, &state), 1);
    ASSERT_EQ(state->nbModeles, 2);
    EXPECT_EQ(state->modeles[0].internalId, 5);
    EXPECT_EQ(state->modeles[0].quantity, -9);
    EXPECT_EQ(state->modeles[1].hierarchy, r->structCATX.models[1].internalHierarchy);
    ASSERT_EQ(state->nbCaracts, 3);
    EXPECT_EQ(state->caracts[0].choiceKind, 7);
    EXPECT_EQ(state->caracts[0].valIndex1, 2);
    EXPECT_EQ(state->caracts[0].valIndex2, 3);
    EXPECT_EQ(state->caracts[0].word6, 3);
    EXPECT_STREQ(state->caracts[0].value, "5");
    EXPECT_EQ(state->caracts[1].choiceKind, 4);
    EXPECT_EQ(state->caracts[1].valIndex1, 0x0302);
    EXPECT_EQ(state->caracts[1].valIndex2, 0x0302);
    EXPECT_EQ(state->caracts[2].choiceKind, 0);
    ASSERT_EQ(state->nbValeurs, 22);
    EXPECT_EQ(state->valeurs[0].letter, 'A');
    EXPECT_EQ(state->valeurs[0].state, 3);
    EXPECT_EQ(state->valeurs[1].letter, 'B');
    EXPECT_EQ(state->valeurs[1].state, 2);
    EXPECT_STREQ(state->valeurs[1].hierarchy, "H1");
    EXPECT_EQ(state->valeurs[21].letter, 'V');
    EXPECT_EQ(state->valeurs[21].state, 4);
    EXPECT_EQ(state->nbAttributs, 0);  // the eighth list is empty
}

TEST_F(Conversion, StandardAttributesWithoutProductModels)
{
    StdAttrEntry std[2] = {{"S", "F", "A", 7, 8, -1, 1, "v"}, {"T", "G", "B", 9, 10, INT32_MIN, INT32_MAX, "w"}};
    ASSERT_EQ(QREQ_SetAttributsStandards(r, 2, std), 1);
    ASSERT_EQ(QREQ_InitModdspFromRequete(r, &state), 1);
    ASSERT_EQ(state->nbAttributs, 2);
    EXPECT_STREQ(state->attributs[1].catStdCode, "T");
    EXPECT_STREQ(state->attributs[1].familyId, "G");
    EXPECT_STREQ(state->attributs[1].attributeId, "B");
    EXPECT_EQ(state->attributs[1].valAttrId, 9);
    EXPECT_EQ(state->attributs[1].choice, 10);
    EXPECT_EQ(state->attributs[1].valMin, INT32_MIN);
    EXPECT_EQ(state->attributs[1].valMax, INT32_MAX);
    EXPECT_STREQ(state->attributs[1].value, "w");
}

TEST_F(Conversion, ResultIsWrittenIntoTheCatalogueStructureOnly)
{
    QREQ_AddChoice(r, 1, 2);
    QREQ_AddProperty(r, "SOLUTION", "Refer");
    QREQ_AddQte(r, 3);
    ExtResultHeader header = {14, 12, 2026, 0, "CAT", "MODEL", "FUNCNAME-TOO-LONG", "PFX"};
    ExtResModel models[2] = {};
    models[0] = {"H1", nullptr, "first", 0, 5, 1, 1, 0, 77, 0, 0, 12, nullptr, 0};
    models[1] = {"H2", nullptr, "second", 4, 6, 3, 0, 1, 0, 2, 0, 1, nullptr, 0};
    ExtResAcc accs[3] = {{"H1", 'A', 0, 0, 1}, {"H2", 'B', 0, 0, 5}, {"H1", 'C', 0, 0, 9}};
    ExtResCaract caracts[2] = {};
    caracts[0] = {"H1", 11, 0, 0, 3, 0, 0x0102, "name", "value", 0};
    const std::string longValue(60, 'x');
    caracts[1] = {"H1", 12, 0, 0, 11, 0, 7, "other", longValue.c_str(), 0};
    const std::string longDesignation(90, 'd');
    ExtResRef refs[2] = {};
    refs[0] = {"H1", nullptr, 4, 0, -5, 2, 3, "REF-1", 'K', longDesignation.c_str()};
    refs[1] = {"H2", nullptr, 2, 0, 1, 1, 1, "REF-2", 0, "model"};
    ExtResVarCalc vars[1] = {{3, -1, 2, -10, 10, "var"}};
    ExtResStdAttr attrs[1] = {{"S", "F", "A", nullptr, nullptr, 0, -4, 4, 33, "val"}};
    ExtModelResult result = {&header, 2, models, 2, caracts, 3, accs, 2, refs, 0, nullptr, 1, attrs, 1, vars, 0,
                             nullptr};

    ASSERT_EQ(QREQ_InitRequeteFromModdsp(&result, r), 1);
    const StructCATX& c = r->structCATX;
    const WORD expected[8] = {0, 1, 2, 2, 2, 2, 0, 1};
    EXPECT_EQ(std::memcmp(c.counts, expected, sizeof expected), 0);
    EXPECT_EQ(c.block.versionYear, 2026);
    EXPECT_EQ(c.block.versionDay, 14);
    EXPECT_STREQ(c.block.groupCode, "CAT");
    EXPECT_STREQ(c.block.catCode, "MOD");
    EXPECT_STREQ(c.block.functionalName, "FUNCNAM");
    EXPECT_STREQ(c.block.functionalPrefix, "PFX");
    EXPECT_EQ(c.models[0].type, 1233);
    EXPECT_EQ(c.models[0].viewLevel, 1350);
    EXPECT_EQ(c.models[0].dboxVis, 1240);
    EXPECT_EQ(c.models[0].quantityType, 1220);
    EXPECT_EQ(c.models[0].quantityDependency, 1360);
    EXPECT_EQ(c.models[0].quantityInherit, 77);
    EXPECT_EQ(c.models[1].type, 1234);
    EXPECT_EQ(c.models[1].viewLevel, 1352);
    EXPECT_EQ(c.models[1].dboxVis, 1241);
    EXPECT_EQ(c.models[1].quantityType, 1221);
    EXPECT_EQ(c.models[1].quantityDependency, 1361);
    EXPECT_STREQ(c.accs[0].accCode, "AC");
    EXPECT_EQ(c.accs[0].states[0], 1330);
    EXPECT_EQ(c.accs[0].states[1], 1330);
    EXPECT_STREQ(c.accs[1].accCode, "B");
    EXPECT_EQ(c.accs[1].states[0], 1333);
    EXPECT_EQ(c.caracts[0].valIndex, 2);
    EXPECT_EQ(c.caracts[0].valType, 1301);
    EXPECT_EQ(c.caracts[0].choice, 1330);
    EXPECT_EQ(c.caracts[1].valType, 1300);
    EXPECT_EQ(std::strlen(c.caracts[1].value), 31u);
    EXPECT_EQ(c.refs[0].type, 1311);
    EXPECT_STREQ(c.refs[0].letter, "K");
    EXPECT_EQ(c.refs[0].globalQuantity, -5);
    EXPECT_EQ(std::strlen(c.refs[0].designation), 59u);
    EXPECT_EQ(c.refs[1].type, 1313);
    EXPECT_EQ(c.varCalc[0].varCalcType, 1391);
    EXPECT_EQ(c.varCalc[0].valMin, -10);
    EXPECT_EQ(c.standards[0].valAttrId, 33);
    EXPECT_EQ(c.standards[0].choice, 1);
    EXPECT_STREQ(c.standards[0].value, "val");
    // Nothing else of the request changes.
    EXPECT_EQ(r->choix.nbChoix, 1);
    EXPECT_EQ(r->nbProperties, 1);
    EXPECT_EQ(r->qte, 3);
    EXPECT_EQ(r->standard, 0);
}

TEST_F(Conversion, ResultRoundTripsThroughTheState)
{
    ExtResModel models[1] = {{"H1", nullptr, "m", 3, 8, 2, 1, 0, 0, 0, 0, 4, nullptr, 0}};
    ExtResCaract caracts[1] = {{"H1", 21, 0, 0, 0, 0, 4, "c", "v", 0}};
    ExtResAcc accs[2] = {{"H1", 'X', 0, 0, 3}, {"H1", 'Y', 0, 0, 2}};
    ExtModelResult result = {nullptr, 1, models, 1, caracts, 2, accs, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr,
                             0, nullptr};
    ASSERT_EQ(QREQ_InitRequeteFromModdsp(&result, r), 1);
    ASSERT_EQ(QREQ_InitModdspFromRequete(r, &state), 1);
    ASSERT_EQ(state->nbModeles, 1);
    EXPECT_EQ(state->modeles[0].internalId, 8);
    EXPECT_EQ(state->modeles[0].quantity, 4);
    ASSERT_EQ(state->nbCaracts, 1);
    EXPECT_EQ(state->caracts[0].id, 21);
    EXPECT_EQ(state->caracts[0].choiceKind, 1);
    EXPECT_EQ(state->caracts[0].valIndex1, 4);
    ASSERT_EQ(state->nbValeurs, 2);
    EXPECT_EQ(state->valeurs[0].state, 3);  // obliged stays obliged
    EXPECT_EQ(state->valeurs[1].state, 2);
}

TEST_F(Conversion, DialogChoicesReplaceTheChoiceList)
{
    QREQ_AddChoice(r, 1, 1);
    QREQ_AddCombi(r, "kept");
    ChoixEntry entries[2] = {{7, 70}, {8, 80}};
    ChoixIhmList empty = {0, entries};
    EXPECT_EQ(QREQ_InitRequeteFromChoixIhm(&empty, r), 1);
    EXPECT_EQ(r->choix.nbChoix, 1);
    EXPECT_EQ(QREQ_InitRequeteFromChoixIhm(nullptr, nullptr), 1);
    ChoixIhmList list = {2, entries};
    EXPECT_EQ(QREQ_InitRequeteFromChoixIhm(&list, nullptr), 0);
    ASSERT_EQ(QREQ_InitRequeteFromChoixIhm(&list, r), 1);
    ASSERT_EQ(r->choix.nbChoix, 2);
    EXPECT_EQ(r->choix.choix[1].ident, 8u);
    EXPECT_STREQ(r->choix.combi, "kept");
}

} // namespace
