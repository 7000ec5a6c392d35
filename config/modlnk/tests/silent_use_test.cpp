// Silent use of the choice guide with the real external model logic on the sample
// catalogue: the rule slave (model 15) and its accessory chain 15 -F-> 16 -R-> 17 walked by
// QGDC_GetNextModel, and the request it writes compared with the logic's own result.
#include "sample_session.h"

#include <cstring>

using namespace modlnk_test;

namespace {

// The model UIs stay the recording fakes.
class SilentUse : public SampleSession {
protected:
    // The rule slave with its accessory F proposed, and R of its supply.
    Requete* slaveRequest()
    {
        Requete* r = request(2);
        WORD counts[8] = {0, 0, 1, 0, 2, 0, 0, 0};
        CatxModelBlock block{};
        CatxModelEntry model{};
        model.internalId = 15;
        CatxAccEntry accs[2] = {};
        accs[0].accCode[0] = 'F';
        accs[0].states[0] = QREQ_CHOICE_PROPOSED;
        accs[1].internalHierarchy[0] = 'F';
        accs[1].accCode[0] = 'R';
        accs[1].states[0] = QREQ_CHOICE_PROPOSED;
        CatxModelEntry* models = &model;
        CatxAccEntry* accList = accs;
        CatxHierEntry* none = nullptr;
        CatxVarCalcEntry* noVars = nullptr;
        CatxCaractEntry* noCaracts = nullptr;
        CatxRefEntry* noRefs = nullptr;
        CatxSeventhEntry* noSeventh = nullptr;
        EXPECT_TRUE(QREQ_SetStructCATX(r, counts, &block, &none, &noVars, &models, &noCaracts, &accList, &noRefs,
                                       &noSeventh));
        return r;
    }
    static std::string models(Requete* r)
    {
        std::string s;
        for (WORD i = 0; i < r->structCATX.counts[CATX_MODELS]; ++i) {
            const CatxModelEntry& m = r->structCATX.models[i];
            s += "[" + std::string(m.internalHierarchy, strnlen(m.internalHierarchy, 10)) + "] " +
                 std::to_string(m.internalId) + "\n";
        }
        return s;
    }

};

} // namespace

TEST_F(SilentUse, TheAccessoryChainEndsWithTheLogicsOwnResult)
{
    // The logic's own walk of the same request.
    Requete* own = slaveRequest();
    ExtModelState* state = nullptr;
    ASSERT_TRUE(QREQ_InitModdspFromRequete(own, &state));
    DWORD show = 0;
    ASSERT_EQ(QMODEXT_Init(session, state, &show, 1), 0);
    QREQ_FreeModdspFromRequete(&state);
    for (int step = 0; step < 10; ++step) {
        WORD count = 0;
        ASSERT_EQ(QMODEXT_Ok(session, &count), 0);
        DWORD flag = 0;
        if (QMODEXT_GetNextMod(session, &flag) != 0) break;
    }
    ExtModelResult* result = nullptr;
    ASSERT_EQ(QMODEXT_GetRes(session, &result), 0);
    ASSERT_TRUE(QREQ_InitRequeteFromModdsp(result, own));
    endModel();

    // The same request through the choice guide.
    Requete* guided = slaveRequest();
    ASSERT_EQ(QGDC_InitModelHwnd(session, guided, 1, nullptr), 1);
    std::string depths;
    DWORD more = 1;
    for (int step = 0; more == 1 && step < 10; ++step) {
        ASSERT_EQ(QGDC_GetNextModel(session, guided, &more), 1);
        depths += std::to_string(more);
    }
    EXPECT_EQ(depths, "110") << "two sub-models, then the end";
    EXPECT_EQ(QGDC_GetResultat(session, guided, 1), 1);
    EXPECT_EQ(QGDC_ExitModel(session, more), 1);
    EXPECT_FALSE(modlnk::application()->HasChain(session));

    EXPECT_EQ(models(guided), "[] 15\n[F] 16\n[FR] 17\n");
    EXPECT_EQ(models(guided), models(own));
    EXPECT_TRUE(QREQ_AreEqualRequetes(guided, own));
}
