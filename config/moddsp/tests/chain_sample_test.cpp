// Chains over the sample catalogue driven through the model-chain entry points: the rule
// slave (model 15) with its accessory chain 15 -F-> 16 -R-> 17, the master (model 1) and
// the symbol phase over the symbol base, and the result written into a request.
#include "chain_fixture.h"

#include <cstring>

#include "qryset/qryset.h"

using namespace moddsp_test;

namespace {

// Validates the current model and opens the sub-models depth first until the chain is
// complete; the counts each validation gave, in order.
std::string runToTheEnd(DWORD session)
{
    std::string counts;
    for (int step = 0; step < 20; ++step) {
        WORD n = 99;
        EXPECT_EQ(QMODEXT_Ok(session, &n), 0);
        counts += std::to_string(n);
        DWORD show = 0;
        if (QMODEXT_GetNextMod(session, &show) == 1) return counts;
    }
    ADD_FAILURE() << "the chain does not end";
    return counts;
}

} // namespace

class RuleSlaveChain : public SampleChain {
protected:
    void SetUp() override
    {
        SampleChain::SetUp();
        // The accessory F of the slave and R of its supply are proposed.
        builder.acc("", 'F', 1).acc("F", 'R', 1);
        ExtVarCalcEntry v{};
        v.id = 50; v.value = 3; v.minimum = 0; v.maximum = 100; v.name = "Slots";
        builder.vars.push_back(v);
    }
    void init()
    {
        const ExtModelState s = state();
        DWORD show = 0;
        ASSERT_EQ(QMODEXT_Init(session, &s, &show, 1), 0);
        EXPECT_EQ(show, 1u);
    }
};

TEST_F(RuleSlaveChain, SubModelsRunDepthFirstAndTheResultReachesTheRequest)
{
    init();
    EXPECT_EQ(runToTheEnd(session), "110");
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &r), 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(models(*r), "[] 15 Esclave \xE0 r\xE8gles x15\n[F] 16 ZP-30-4A x1\n[FR] 17 ZR-REP x1\n");
    EXPECT_EQ(accs(*r), "[] F 16 1\n[F] R 17 1\n");
    // The repeater, a product of one reference, orders it too.
    EXPECT_EQ(refs(*r), "[] ZD-4I x30\n[F] ZP-30-2A-DD x15\n[FR] ZR-REP x1\n");
    EXPECT_EQ(caracts(*r), "[] 1=Standard\n[] 2=4\n[] 3=Aucune\n[] 4=M12\n[F] 7=2,4 A\n[FR] 11=100 m\n");
    ASSERT_NE(r->header, nullptr);
    EXPECT_STREQ(r->header->catCode, "ASI");
    ASSERT_EQ(copyOf(r->nbVarCalc), 2);
    EXPECT_EQ(copyOf(r->varCalc[0].id), 50);
    EXPECT_EQ(copyOf(r->varCalc[0].valBefore), 3) << "the state's value";
    EXPECT_EQ(copyOf(r->varCalc[0].valAfter), 5);
    EXPECT_STREQ(r->varCalc[0].name, "Emplacements utilis\xE9s");
    EXPECT_STREQ(r->varCalc[1].name, "") << "a variable no block names";

    Requete* request = nullptr;
    QREQ_InitRequete(&request);
    ASSERT_EQ(QREQ_InitRequeteFromModdsp(r, request), 1);
    const StructCATX& c = request->structCATX;
    EXPECT_EQ(copyOf(c.counts[CATX_MODELS]), 3);
    EXPECT_EQ(copyOf(c.counts[CATX_ACCS]), 3);
    EXPECT_EQ(copyOf(c.counts[CATX_CARACTS]), 6);
    EXPECT_EQ(copyOf(c.counts[CATX_REFS]), 3);
    EXPECT_EQ(copyOf(c.counts[CATX_VARCALC]), 2);
    EXPECT_STREQ(c.models[2].internalHierarchy, "FR");
    EXPECT_EQ(copyOf(c.models[1].quantity), 1);
    EXPECT_STREQ(c.accs[0].accCode, "F");
    EXPECT_EQ(copyOf(c.accs[0].states[0]), QREQ_CHOICE_PROPOSED);
    EXPECT_STREQ(c.accs[1].accCode, "R");
    EXPECT_EQ(copyOf(c.varCalc[0].valBefore), 3);
    EXPECT_EQ(copyOf(c.varCalc[0].valAfter), 5);
    QREQ_FreeRequete(&request);

    EXPECT_EQ(QMODEXT_End(session), 0);
    EXPECT_EQ(QMODEXT_End(session), 3) << "the session is gone";
}

TEST_F(RuleSlaveChain, ACancelledSubModelGoesBackToItsParentWhichIsFetchedAgain)
{
    init();
    WORD n = 0;
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Ok(session, &n), 0);
    ASSERT_EQ(QMODEXT_GetNextMod(session, &show), 0);  // F
    ASSERT_EQ(QMODEXT_Ok(session, &n), 0);
    ASSERT_EQ(QMODEXT_GetNextMod(session, &show), 0);  // FR
    // FR abandoned: back to F, opened again and validated again.
    EXPECT_EQ(QMODEXT_Cancel(session), 0);
    EXPECT_EQ(QMODEXT_GetNextMod(session, &show), 0);
    EXPECT_EQ(show, 1u);
    ASSERT_EQ(QMODEXT_Ok(session, &n), 0);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(QMODEXT_GetNextMod(session, &show), 0);  // FR again
    // FR abandoned again and F too: back to the first model.
    EXPECT_EQ(QMODEXT_Cancel(session), 0);
    EXPECT_EQ(QMODEXT_Cancel(session), 0);
    EXPECT_EQ(QMODEXT_GetNextMod(session, &show), 0);
    EXPECT_EQ(runToTheEnd(session), "110");
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &r), 0);
    EXPECT_EQ(models(*r), "[] 15 Esclave \xE0 r\xE8gles x15\n[F] 16 ZP-30-4A x1\n[FR] 17 ZR-REP x1\n") << "each model once";
    EXPECT_EQ(refs(*r), "[] ZD-4I x30\n[F] ZP-30-2A-DD x15\n[FR] ZR-REP x1\n");
}

TEST_F(RuleSlaveChain, ACompleteChainTouchesNoModel)
{
    init();
    runToTheEnd(session);
    WORD n = 7;
    EXPECT_EQ(QMODEXT_Ok(session, &n), 1);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(QMODEXT_Vpd(session, 1), 1);
    ExtGraphicValues* values = nullptr;
    EXPECT_EQ(QMODEXT_GetCarValGra(session, 4, &values), 0);
    ASSERT_NE(values, nullptr);
    EXPECT_EQ(copyOf(values->count), 0);
    DWORD show = 0;
    EXPECT_EQ(QMODEXT_GetNextMod(session, &show), 1);
    EXPECT_EQ(QMODEXT_Cancel(session), 0) << "an empty stack frees the model logic only";
    // A second result frees the first (the caller no longer reads it) and finds the lists
    // moved already.
    ExtModelResult* first = nullptr;
    ExtModelResult* second = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &first), 0);
    EXPECT_EQ(copyOf(first->nbModels), 3);
    ASSERT_EQ(QMODEXT_GetRes(session, &second), 0);
    EXPECT_EQ(copyOf(second->nbModels), 0);
    EXPECT_NE(copyOf(second->header), nullptr) << "the header stays the session's";
}

TEST_F(RuleSlaveChain, ASecondInitKeepsTheFirstChain)
{
    init();
    const ExtModelState s = state();
    DWORD show = 0;
    EXPECT_EQ(QMODEXT_Init(session, &s, &show, 1), 1);
    EXPECT_EQ(QMODEXT_InitHwnd(session, nullptr, &s, &show, 1), 1);
    EXPECT_EQ(runToTheEnd(session), "110");
}

TEST_F(SampleChain, AModelThatCannotBeOpenedLeavesNoSession)
{
    builder.header.modelId = 999;
    const ExtModelState s = state();
    DWORD show = 5;
    EXPECT_NE(QMODEXT_Init(session, &s, &show, 1), 0);
    EXPECT_EQ(show, 0u);
    WORD n = 0;
    EXPECT_EQ(QMODEXT_Ok(session, &n), 1) << "unknown handle";
    EXPECT_EQ(QMODEXT_End(session), 3);
}

TEST_F(SampleChain, EveryEntryPointAnswersAnUnknownHandle)
{
    const DWORD unknown = 0x5EED;
    WORD n = 4;
    DWORD show = 4;
    ExtModelResult* r = reinterpret_cast<ExtModelResult*>(0x10);
    ExtGraphicValues* g = reinterpret_cast<ExtGraphicValues*>(0x10);
    EXPECT_EQ(QMODEXT_Ok(unknown, &n), 1);
    EXPECT_EQ(QMODEXT_Vpd(unknown, 1), 1);
    EXPECT_EQ(QMODEXT_Cancel(unknown), 1);
    EXPECT_EQ(QMODEXT_GetNextMod(unknown, &show), 1);
    EXPECT_EQ(QMODEXT_GetRes(unknown, &r), 1);
    EXPECT_EQ(r, reinterpret_cast<ExtModelResult*>(0x10)) << "left untouched";
    EXPECT_EQ(QMODEXT_GetCarValGra(unknown, 4, &g), 0);
    EXPECT_EQ(QMODEXT_End(unknown), 3);
    EXPECT_EQ(QMAD_GetCurModRes(unknown, &r), -2);
    EXPECT_EQ(QMAD_GetErr(unknown), -2);
    EXPECT_EQ(QMAD_EndMod(unknown), 0);
    EXPECT_EQ(CATXIMA_Ok(unknown, nullptr), 1);
    EXPECT_EQ(CATXIMA_Vpd(unknown, 1), 1);
}

TEST_F(SampleChain, ASymbolStepWithoutAStateEndsThePhaseAndTheEndKeepsASessionBlobexRefuses)
{
    const DWORD unknown = 0x5EEE;
    DWORD show = 3;
    EXPECT_EQ(QMODEXT_InitSymb(unknown, &show), 6);
    EXPECT_EQ(show, 0u);
    // Blobex knows no such session: its status comes back and the chain stays.
    EXPECT_NE(QMODEXT_End(unknown), 0);
    const ExtModelState s = state();
    EXPECT_EQ(QMODEXT_Init(unknown, &s, &show, 0), 1);
    WORD n = 0;
    EXPECT_EQ(QMODEXT_Ok(unknown, &n), 1) << "no current model";
}

TEST_F(SampleChain, GraphicValuesOfTheCurrentModel)
{
    const ExtModelState s = state();
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Init(session, &s, &show, 1), 0);
    ExtGraphicValues* first = nullptr;
    const short n = QMODEXT_GetCarValGra(session, 4, &first);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(copyOf(first->count), n);
    ASSERT_EQ(n, 2) << "M12, C\xE2" "ble plat";
    // The sample has no pictures: no second texts, so no texts at all.
    EXPECT_EQ(copyOf(first->values[1].id), 2);
    EXPECT_EQ(copyOf(first->values[1].text1), nullptr);
    EXPECT_EQ(copyOf(first->values[1].text2), nullptr);
    ExtGraphicValues* second = nullptr;
    EXPECT_EQ(QMODEXT_GetCarValGra(session, 99, &second), 0) << "no such characteristic";
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(copyOf(second->count), 0);
    EXPECT_EQ(copyOf(second->values), nullptr);
    EXPECT_EQ(QMODEXT_GetCarValGra(session, 4, nullptr), n);
}

TEST_F(SampleChain, SymbolPhaseFollowsTheModelPhase)
{
    builder.header.modelId = 1;
    ExtModelState s = state();
    ExtSymbolCode codes[1] = {{"SYM"}};
    s.symboles = codes;
    s.nbSymboles = 1;
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Init(session, &s, &show, 1), 0);
    EXPECT_EQ(runToTheEnd(session), "200");
    // Symbol 1 is the master's: its symbol model opens for its dialog, with one accessory.
    ASSERT_EQ(QMODEXT_InitSymb(session, &show), 0);
    EXPECT_EQ(show, 1u);
    EXPECT_EQ(runToTheEnd(session), "10");
    EXPECT_EQ(QMODEXT_InitSymb(session, &show), 6);
    EXPECT_EQ(QMODEXT_InitSymb(session, &show), 6) << "the phase stays complete";
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &r), 0);
    int symbolRecords = 0;
    for (WORD i = 0; i < r->nbModels; ++i)
        if (std::strcmp(r->models[i].symbolCode, "SYM") == 0) ++symbolRecords;
    EXPECT_EQ(copyOf(r->nbModels), 5);
    EXPECT_EQ(symbolRecords, 2);
}

TEST_F(SampleChain, SymbolOnlyStateOpensTheSymbolModelsAndKeepsOnlyDigitRecords)
{
    builder.header.modeSymbole = 1;
    ExtModelEntry e{};
    e.hierarchy = "A"; e.internalId = 1; e.quantity = 2;
    builder.models.push_back(e);
    e.hierarchy = "12A"; e.internalId = 2;
    builder.models.push_back(e);
    ExtModelState s = state();
    ExtSymbolCode codes[1] = {{"SYM"}};
    s.symboles = codes;
    s.nbSymboles = 1;
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Init(session, &s, &show, 1), 0);
    ASSERT_EQ(QMODEXT_InitSymb(session, &show), 0);
    EXPECT_EQ(runToTheEnd(session), "10");
    EXPECT_EQ(QMODEXT_InitSymb(session, &show), 6);
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &r), 0);
    EXPECT_EQ(copyOf(r->nbModels), 0) << "the records' hierarchy texts begin with letters";
    EXPECT_EQ(copyOf(r->models), nullptr);
}

TEST_F(SampleChain, TheRuleSymbolRunsItsTableInTheSymbolPhase)
{
    builder.header.modeSymbole = 1;
    ExtModelEntry e{};
    e.hierarchy = "K"; e.internalId = 4; e.quantity = 1;
    builder.models.push_back(e);
    e.hierarchy = "KB"; e.internalId = 99; e.quantity = 2;
    builder.models.push_back(e);
    builder.caract("KB", 7, 1, 3, "5").acc("KB", 'A', 1);
    ExtModelState s = state();
    ExtSymbolCode codes[1] = {{"SYM"}};
    s.symboles = codes;
    s.nbSymboles = 1;
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Init(session, &s, &show, 0), 0);
    // Symbol 4, the rule symbol, opens for the record K and shows its dialog; the record KB
    // names no symbol.
    ASSERT_EQ(QMODEXT_InitSymb(session, &show), 0);
    EXPECT_EQ(show, 1u);
    EXPECT_EQ(runToTheEnd(session), "0");
    EXPECT_EQ(QMODEXT_InitSymb(session, &show), 6);
    ExtModelResult* r = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &r), 0);
    // Its table's variables, under the symbol code.
    ASSERT_EQ(copyOf(r->nbSymbolVarCalc), 4);
    const auto* v = static_cast<const ExtResSymbVarCalc*>(r->symbolVarCalc);
    EXPECT_STREQ(v[0].symbol, "SYM");
    EXPECT_EQ(copyOf(v[0].id), 60);
    EXPECT_EQ(copyOf(v[0].valAfter), 7);
    EXPECT_EQ(copyOf(v[3].id), 63);
    EXPECT_EQ(copyOf(v[3].valAfter), 12);
    EXPECT_EQ(copyOf(r->nbVarCalc), 0);
}
