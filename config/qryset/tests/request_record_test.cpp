// Life cycle of request records: creation, reset, deep copies, comparison, freeing.
#include "packed_fields.h"

#include <cstring>

#include "qryset/qryset.h"

namespace {

struct RecordGuard {
    Requete* r = nullptr;
    RecordGuard() { QREQ_InitRequete(&r); }
    ~RecordGuard() { QREQ_FreeRequete(&r); }
    Requete* operator->() const { return r; }
};

void setCaracts(Requete* r, std::initializer_list<WORD> ids)
{
    WORD counts[8] = {};
    counts[CATX_CARACTS] = WORD(ids.size());
    CatxCaractEntry entries[8] = {};
    int i = 0;
    for (WORD id : ids) {
        entries[i].id = id;
        std::snprintf(entries[i].value, sizeof entries[i].value, "v%d", i);
        ++i;
    }
    CatxHierEntry* none = nullptr;
    CatxVarCalcEntry* noVar = nullptr;
    CatxModelEntry* noModel = nullptr;
    CatxCaractEntry* caracts = entries;
    CatxAccEntry* noAcc = nullptr;
    CatxRefEntry* noRef = nullptr;
    CatxSeventhEntry* noSeventh = nullptr;
    CatxModelBlock block = {};
    ASSERT_EQ(QREQ_SetStructCATX(r, counts, &block, &none, &noVar, &noModel, &caracts, &noAcc, &noRef, &noSeventh), 1);
}

TEST(RequestRecord, CreatedZeroedResetToModVisTwoAndFreedToNull)
{
    Requete* r = nullptr;
    QREQ_InitRequete(&r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->modVis, 0);
    EXPECT_EQ(r->helpType, 0);
    ASSERT_EQ(QREQ_AddProperty(r, "SOLUTION", "Caract"), 1);
    EXPECT_EQ(QREQ_RazRequete(r), 1);
    EXPECT_EQ(r->modVis, 2);
    EXPECT_EQ(r->nbProperties, 0);
    EXPECT_EQ(r->properties, nullptr);
    EXPECT_EQ(QREQ_RazRequete(r), 1);  // a second reset finds only null lists
    QREQ_FreeRequete(&r);
    EXPECT_EQ(r, nullptr);
    QREQ_FreeRequete(&r);       // a freed handle does nothing
    QREQ_FreeRequete(nullptr);
    QREQ_InitRequete(nullptr);
    EXPECT_EQ(QREQ_RazRequete(nullptr), 0);
    EXPECT_EQ(QREQ_CopyRequete(nullptr, r), 0);
    EXPECT_EQ(QREQ_AreEqualRequetes(r, nullptr), 0);
}

TEST(RequestRecord, CopySharesNoListWithItsSource)
{
    RecordGuard source, copy;
    QREQ_SetModelInfo(source.r, "ABC", "M12", 7, 3);
    QREQ_SetHelp(source.r, 3, "help");
    QREQ_AddQte(source.r, -5);
    const signed char small = -3;
    QREQ_SetValCaract(source.r, 4, &small, 1, 9);
    QREQ_AddChoice(source.r, 2, 66);
    QREQ_AddCombi(source.r, "AB");
    QREQ_AddChoiceAcc(source.r, 3, 67);
    QREQ_AddProperty(source.r, "POSITION", "LastChoix");
    QREQ_AddSolution(source.r, "SOLUTION0", "12", 1);
    QREQ_AddChoixRef(source.r, "REF-1");
    setCaracts(source.r, {10, 20});
    StdAttrEntry attr = {"STD", "FAM", "ATT", 1, 2, -7, 7, "val"};
    QREQ_SetAttributsStandards(source.r, 1, &attr);
    std::strcpy(source->structCATX.block.catName, "catalogue");

    ASSERT_EQ(QREQ_CopyRequete(copy.r, source.r), 1);
    QREQ_RazRequete(source.r);

    EXPECT_STREQ(copy->catCode, "ABC");
    EXPECT_STREQ(copy->modelCode, "M12");
    EXPECT_EQ(copy->modelId, 7);
    EXPECT_EQ(copy->qte, -5);
    EXPECT_STREQ(copy->helpText, "help");
    signed char value = 0;
    WORD flag = 0;
    ASSERT_EQ(QREQ_GetRegleValCaract(copy.r, 4, &value, &flag), 1);
    EXPECT_EQ(value, -3);
    EXPECT_EQ(flag, 9);
    ASSERT_EQ(copy->choix.nbChoix, 1);
    EXPECT_EQ(copy->choix.choix[0].value, 66);
    EXPECT_STREQ(copy->choix.combi, "AB");
    EXPECT_EQ(copy->choixAcc.choix[0].ident, 3u);
    char* text = nullptr;
    ASSERT_EQ(QREQ_GetProperty(copy.r, "POSITION", &text), 1);
    EXPECT_STREQ(text, "LastChoix");
    WORD solutionValue = 0;
    ASSERT_EQ(QREQ_GetSolution(copy.r, "SOLUTION0", &text, &solutionValue), 1);
    EXPECT_STREQ(text, "12");
    EXPECT_STREQ(copy->choixRef, "REF-1");
    ASSERT_EQ(copy->nbStdAttr, 1);
    EXPECT_STREQ(copy->stdAttr[0].value, "val");
    EXPECT_EQ(copy->stdAttr[0].valMin, -7);
    EXPECT_EQ(copy->standard, 1);
    ASSERT_EQ(copy->structCATX.counts[CATX_CARACTS], 2);
    EXPECT_EQ(copy->structCATX.caracts[1].id, 20);
    EXPECT_STREQ(copy->structCATX.block.catName, "catalogue");
}

TEST(RequestRecord, CopyKeepsListsOfCountsFrom0x8000Up)
{
    RecordGuard source, copy;
    const WORD big = 0x8001;
    source->stdAttr = static_cast<StdAttrEntry*>(std::calloc(big, sizeof(StdAttrEntry)));
    source->nbStdAttr = SHORT(big);
    source->steps1 = static_cast<SHORT*>(std::calloc(big, sizeof(SHORT)));
    source->steps2 = static_cast<SHORT*>(std::calloc(big, sizeof(SHORT)));
    source->nbSteps = SHORT(big);
    source->steps2[big - 1] = -1;
    source->structCATX.refs = static_cast<CatxRefEntry*>(std::calloc(big, sizeof(CatxRefEntry)));
    source->structCATX.counts[CATX_REFS] = big;
    std::strcpy(source->structCATX.refs[big - 1].code, "LAST");
    std::strcpy(source->stdAttr[big - 1].value, "end");

    ASSERT_EQ(QREQ_CopyRequete(copy.r, source.r), 1);
    ASSERT_NE(copy->stdAttr, nullptr);
    EXPECT_STREQ(copy->stdAttr[big - 1].value, "end");
    ASSERT_NE(copy->steps2, nullptr);
    LONG next = 1;
    ASSERT_EQ(QREQ_GetButtonNextState(copy.r, &next), 1);
    EXPECT_EQ(next, 0);
    char *code = nullptr, *designation = nullptr;
    LONG qty = 0;
    WORD count = 0;
    ASSERT_EQ(QREQ_GetNbReferences(copy.r, &count), 1);
    EXPECT_EQ(count, big);
    ASSERT_EQ(QREQ_GetReference(copy.r, SHORT(0x7FFF), &code, &designation, &qty), 1);
    EXPECT_EQ(QREQ_GetReference(copy.r, SHORT(-1), &code, &designation, &qty), 0);
}

TEST(RequestRecord, CopyOfACountWithoutItsListIsEmpty)
{
    RecordGuard source, copy;
    source->structCATX.counts[CATX_MODELS] = 3;  // written in place, list missing
    source->nbProperties = 2;
    ASSERT_EQ(QREQ_CopyRequete(copy.r, source.r), 1);
    EXPECT_EQ(copy->structCATX.counts[CATX_MODELS], 0);
    EXPECT_EQ(copy->nbProperties, 0);
    char* value = nullptr;
    EXPECT_EQ(QREQ_GetProperty(copy.r, "X", &value), 0);
}

TEST(RequestRecord, ComparisonReadsIdentityCaractIdsQuantityAndModes)
{
    struct Case {
        const char* what;
        void (*change)(Requete*);
        bool equal;
    };
    const Case cases[] = {
        {"nothing", [](Requete*) {}, true},
        {"choices", [](Requete* r) { QREQ_AddChoice(r, 1, 2); }, true},
        {"properties", [](Requete* r) { QREQ_AddProperty(r, "A", "B"); }, true},
        {"caract value", [](Requete* r) { std::strcpy(r->structCATX.caracts[0].value, "other"); }, true},
        {"model id", [](Requete* r) { r->modelId = 0xFFFF; }, false},
        {"catalogue code", [](Requete* r) { std::strcpy(r->catCode, "ABD"); }, false},
        {"model code", [](Requete* r) { std::strcpy(r->modelCode, "M"); }, false},
        {"caract id", [](Requete* r) { r->structCATX.caracts[1].id = 21; }, false},
        {"caract count", [](Requete* r) { setCaracts(r, {10}); }, false},
        {"quantity", [](Requete* r) { r->qte = 1; }, false},
        {"consultation mode", [](Requete* r) { r->consultationMode = 1; }, false},
        {"modVis", [](Requete* r) { r->modVis = 3; }, false},
    };
    for (const Case& c : cases) {
        RecordGuard a, b;
        for (Requete* r : {a.r, b.r}) {
            QREQ_SetModelInfo(r, "ABC", "M12", 0x8001, 3);
            setCaracts(r, {10, 20});
        }
        c.change(b.r);
        EXPECT_EQ(QREQ_AreEqualRequetes(a.r, b.r), c.equal ? 1 : 0) << c.what;
    }
    RecordGuard empty1, empty2;
    EXPECT_EQ(QREQ_AreEqualRequetes(empty1.r, empty2.r), 1);
}

} // namespace
