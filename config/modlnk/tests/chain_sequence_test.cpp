// The model chain walked forwards and backwards against scripted answers of the external
// model logic and the recording model UI: the calls made, and more, depth and result of
// every export.
#include "chain_fakes.h"

#include "modlnk/gdc_app.h"
#include "modlnk/gdc_node.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

using namespace modlnk_test;

namespace {

using OkAnswers = std::deque<std::pair<short, WORD>>;
using NextAnswers = std::deque<std::pair<short, DWORD>>;

struct ChainCase {
    const char* name;
    OkAnswers ok;
    NextAnswers next;
    DWORD initFlag;
    LONG quantityValid;
    const char* operations;                // 'N' QGDC_OnNextModel, 'P' QGDC_OnPrevModel
    std::vector<std::string> results;      // "result more depth" per operation (9 and 99: not written)
    std::vector<std::string> logs;         // the calls of each operation
    int finalDepth;                        // of the session's current node
};

class Chain : public ChainFakes {
protected:
    // Opens the first model of a chain; the calls it made.
    std::string openFirst(DWORD initFlag = 1)
    {
        script().initFlag = initFlag;
        EXPECT_EQ(QGDC_InitModelHwnd(kSession, request(), 1, nullptr), 1);
        return takeLog();
    }
    int currentDepth() const
    {
        const CGdcNode* node = modlnk::application()->GetCurrentNode(kSession);
        return node ? node->m_wDepth : -1;
    }
};

} // namespace

TEST_F(Chain, FirstModelOpensTheChainTheLogicAndItsModelUi)
{
    QGDC_ShowMessage(0);
    EXPECT_EQ(openFirst(), "init(m=0) newid initmodel#1 logique#1=1 rules#1 ref#1 choix#1 acc#1");
    QGDC_ShowMessage(1);
    EXPECT_EQ(currentDepth(), 0);
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 1);
    // A later model of the chain: a second model UI, without rules and reference.
    Requete* next = request(3);
    QREQ_AddQte(next, 4);
    EXPECT_EQ(QGDC_InitModel(kSession, next, 0), 1);
    EXPECT_EQ(takeLog(), "newid initmodel#2 logique#2=3 choix#2 acc#2 qte=4");
    EXPECT_EQ(modlnk::application()->GetCurrentUiId(kSession), 2u);
}

TEST_F(Chain, ShapesWalkedForwardsAndBackwards)
{
    const ChainCase cases[] = {
        {"three sub-models, then the siblings, then the end", {{0, 3}}, {}, 1, 1, "NNNN",
         {"1 1 1", "1 1 1", "1 1 1", "1 0 99"},
         {"valid#1 ok next", "valid#1 ok next", "valid#1 ok next", "valid#1 ok"}, 1},
        {"a sub-model without user is passed over", {{0, 2}}, {{0, 0}, {0, 1}}, 1, 1, "N",
         {"1 1 1"}, {"valid#1 ok next ok next"}, 1},
        {"a refused validation changes nothing", {{1, 0}}, {}, 1, 1, "NN",
         {"0 9 99", "1 0 99"}, {"valid#1 ok", "valid#1 ok"}, 0},
        // The landed external logic on a complete chain answers a further validation with
        // 1 and a count of 0: the guide reports the refusal and stays at the chain's end.
        {"a complete chain validated again", {{0, 1}, {0, 0}, {1, 0}}, {}, 1, 1, "NNN",
         {"1 1 1", "1 0 99", "0 9 99"}, {"valid#1 ok next", "valid#1 ok", "valid#1 ok"}, 1},
        {"invalid quantity calls no logic", {}, {}, 1, 0, "N", {"0 9 99"}, {"valid#1"}, 0},
        {"no next model for the candidate, the logic asked again", {{0, 2}}, {{1, 0}, {0, 1}}, 1, 1, "N",
         {"0 1 1"}, {"valid#1 ok next cancel next"}, 0},
        {"no next model and the parent needs no user: stepped back", {{0, 2}}, {{1, 0}, {0, 0}}, 1, 1, "N",
         {"0 0 1"}, {"valid#1 ok next cancel next cancel"}, 0},
        {"back on the first model: more 0, the logic cancelled once", {}, {}, 1, 1, "P", {"1 0 99"}, {"cancel"}, 0},
        {"back over a model without user", {{0, 1}, {0, 1}}, {{0, 0}, {0, 1}}, 1, 1, "NPP",
         {"1 1 2", "1 1 99", "1 0 99"}, {"valid#1 ok next ok next", "cancel cancel next", "cancel"}, 0},
        {"a first model without user is validated at once", {{0, 1}}, {{0, 1}}, 0, 1, "N",
         {"1 0 99"}, {"valid#1 ok"}, 1},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        script().ok = c.ok;
        script().next = c.next;
        script().quantityValid = c.quantityValid;
        script().nextId = 1;
        openFirst(c.initFlag);
        for (size_t i = 0; c.operations[i]; ++i) {
            DWORD more = 9;
            WORD depth = 99;
            const LONG result = c.operations[i] == 'N' ? QGDC_OnNextModel(kSession, &more, &depth)
                                                       : QGDC_OnPrevModel(kSession, &more);
            EXPECT_EQ(std::to_string(result) + " " + std::to_string(more) + " " + std::to_string(depth),
                      c.results[i]) << "operation " << i;
            EXPECT_EQ(takeLog(), c.logs[i]) << "operation " << i;
        }
        EXPECT_EQ(currentDepth(), c.finalDepth);
        modlnk::application()->DropSession(kSession);
        script().ok.clear();
        script().next.clear();
    }
}

TEST_F(Chain, ARefusedCancelKeepsTheCurrentModel)
{
    script().ok = {{0, 1}};
    openFirst();
    DWORD more = 9;
    WORD depth = 0;
    ASSERT_EQ(QGDC_OnNextModel(kSession, &more, &depth), 1);
    takeLog();
    script().cancel = {5};
    EXPECT_EQ(QGDC_OnPrevModel(kSession, &more), 0);
    EXPECT_EQ(takeLog(), "cancel");
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(modlnk::application()->GetCurrentNode(kSession)->m_wDepth, 1);
}

TEST_F(Chain, ExitFromDepthThreeStepsBackToTheFirstModelAndEndsTheSession)
{
    script().ok = {{0, 1}, {0, 1}, {0, 1}};
    openFirst();
    DWORD more = 0;
    WORD depth = 0;
    for (int i = 0; i < 3; ++i) ASSERT_EQ(QGDC_OnNextModel(kSession, &more, &depth), 1);
    EXPECT_EQ(depth, 3);
    takeLog();
    EXPECT_EQ(QGDC_ExitModel(kSession, 1), 1);
    EXPECT_EQ(takeLog(), "cancel next cancel next cancel next cancel end close#1");
    EXPECT_FALSE(modlnk::application()->HasChain(kSession));
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 0);
}

TEST_F(Chain, ExitWithMoreZeroOnlyEndsAndAFailedStepBackKeepsTheSession)
{
    openFirst();
    EXPECT_EQ(QGDC_ExitModel(kSession, 0), 1);
    EXPECT_EQ(takeLog(), "end close#1");
    openFirst();
    script().cancel = {3};
    EXPECT_EQ(QGDC_ExitModel(kSession, 1), 0);
    EXPECT_EQ(takeLog(), "cancel");
    EXPECT_TRUE(modlnk::application()->HasChain(kSession));
}

TEST_F(Chain, EndModelClosesTheCurrentModelUiAndOnlyTheLastDropsTheState)
{
    openFirst();
    ASSERT_EQ(QGDC_InitModel(kSession, request(), 0), 1);
    takeLog();
    EXPECT_EQ(QGDC_EndModel(kSession, 0), 1);
    EXPECT_EQ(takeLog(), "close#2");
    EXPECT_TRUE(modlnk::application()->HasChain(kSession));
    // A model UI that cannot be closed is popped all the same and the state stays.
    script().uiAnswer = 0;
    EXPECT_EQ(QGDC_EndModel(kSession, 1), 0);
    EXPECT_EQ(takeLog(), "end close#1");
    EXPECT_TRUE(modlnk::application()->HasChain(kSession));
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 0);
}

TEST_F(Chain, ExecuteModelOnAModelWithSubModelsLeavesTheSessionOpen)
{
    script().ok = {{0, 2}};
    EXPECT_EQ(QGDC_ExecuteModel(kSession, request()), 0);
    EXPECT_EQ(takeLog(), "init(m=1) newid initmodel#1 logique#1=1 rules#1 ref#1 choix#1 acc#1 valid#1 ok next");
    EXPECT_TRUE(modlnk::application()->HasChain(kSession));
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 1);
}

TEST_F(Chain, ExecuteModelOfOneModelWritesTheResultAndEnds)
{
    EXPECT_EQ(QGDC_ExecuteModel(kSession, request()), 1);
    EXPECT_EQ(takeLog(),
              "init(m=1) newid initmodel#1 logique#1=1 rules#1 ref#1 choix#1 acc#1 valid#1 ok getchoix#1 res end close#1");
    EXPECT_FALSE(modlnk::application()->HasChain(kSession));
}

TEST_F(Chain, SilentStepsUntilTheChainEnds)
{
    script().ok = {{0, 2}};
    Requete* r = request();
    ASSERT_EQ(QGDC_InitModelHwnd(kSession, r, 1, nullptr), 1);
    takeLog();
    std::string steps;
    DWORD more = 1;
    while (more == 1) {
        ASSERT_EQ(QGDC_GetNextModel(kSession, r, &more), 1);
        steps += takeLog() + " | ";
    }
    EXPECT_EQ(steps, "newid initmodel#2 logique#2=1 choix#2 acc#2 valid#2 ok next close#2 | "
                     "newid initmodel#3 logique#3=1 choix#3 acc#3 valid#3 ok next close#3 | "
                     "newid initmodel#4 logique#4=1 choix#4 acc#4 valid#4 ok | ");
    EXPECT_EQ(QGDC_GetResultat(kSession, r, 1), 1);
    EXPECT_EQ(QGDC_ExitModel(kSession, more), 1);
    EXPECT_EQ(takeLog(), "getchoix#4 res end close#4");
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 0) << "the first model's UI id is dropped with the stack";
}

TEST_F(Chain, StepsByStepWriteTheResultWhenTheChainEnds)
{
    script().ok = {{0, 1}};
    Requete* r = request();
    ASSERT_EQ(QGDC_InitModel(kSession, r, 1), 1);
    takeLog();
    DWORD more = 9;
    ASSERT_EQ(QGDC_ExecuteModelByStep(kSession, r, &more), 1);
    EXPECT_EQ(more, 1u);
    EXPECT_EQ(takeLog(), "newid initmodel#2 logique#2=1 choix#2 acc#2 valid#2 ok next getchoix#2 close#2");
    ASSERT_EQ(QGDC_ExecuteModelByStep(kSession, r, &more), 1);
    EXPECT_EQ(more, 0u);
    EXPECT_EQ(takeLog(), "newid initmodel#3 logique#3=1 choix#3 acc#3 valid#3 ok getchoix#3 res end close#3");
}

TEST_F(Chain, AFailingStepLeavesMoreUnwritten)
{
    openFirst();
    script().ok = {{2, 0}};
    DWORD more = 7;
    EXPECT_EQ(QGDC_GetNextModel(kSession, request(), &more), 0);
    EXPECT_EQ(more, 7u);
    script().uiAnswer = 0;
    EXPECT_EQ(QGDC_ExecuteModelByStep(kSession, request(), &more), 0);
    EXPECT_EQ(more, 7u);
}

TEST_F(Chain, ALaterModelOfAChainNeverStartedIsRefused)
{
    EXPECT_EQ(QGDC_InitModel(kSession, request(), 0), 0);
    EXPECT_EQ(takeLog(), "") << "no model UI id is taken, nothing is opened";
    DWORD more = 5;
    EXPECT_EQ(QGDC_GetNextModel(kSession, request(), &more), 0);
    EXPECT_EQ(more, 5u);
}

TEST_F(Chain, AFirstModelAgainReplacesTheChainAndTheIdStack)
{
    script().ok = {{0, 3}};
    openFirst();
    DWORD more = 0;
    WORD depth = 0;
    ASSERT_EQ(QGDC_OnNextModel(kSession, &more, &depth), 1);
    ASSERT_EQ(QGDC_InitModel(kSession, request(), 0), 1);
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 2);
    takeLog();
    EXPECT_EQ(openFirst(), "init(m=1) newid initmodel#3 logique#3=1 rules#3 ref#3 choix#3 acc#3");
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 1);
    EXPECT_EQ(currentDepth(), 0) << "the old chain's nodes are gone (the address sanitizer sees no leak)";
}

TEST_F(Chain, AFailingStartLeavesNoModelUi)
{
    script().initStatus = 1;
    EXPECT_EQ(QGDC_InitModelHwnd(kSession, request(), 1, nullptr), 0);
    EXPECT_EQ(takeLog(), "init(m=1)");
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 0);
}

TEST_F(Chain, AParentWindowStartsTheLogicWithIt)
{
    EXPECT_EQ(QGDC_InitModelHwnd(kSession, request(), 1, reinterpret_cast<HWND>(0x1234)), 1);
    EXPECT_EQ(takeLog(), "inithwnd(m=1) newid initmodel#1 logique#1=1 rules#1 ref#1 choix#1 acc#1");
}

TEST_F(Chain, AModelUiThatRefusesStopsTheOpening)
{
    script().uiAnswer = 0;
    EXPECT_EQ(QGDC_InitModelHwnd(kSession, request(), 1, nullptr), 0);
    EXPECT_EQ(takeLog(), "init(m=1) newid initmodel#1");
    EXPECT_EQ(modlnk::application()->UiDepth(kSession), 1) << "the pushed id stays until the model is ended";
}

// Models without user input are passed over in a loop: a chain deeper than any stack
// would carry as a recursion runs to its end, and is freed without recursion too.
TEST_F(Chain, AVeryDeepChainWithoutUserRunsToItsEnd)
{
    constexpr int kModels = 300000;
    script().ok.assign(kModels, {0, 1});
    script().ok.push_back({0, 0});
    script().next.assign(kModels, {0, 0});
    openFirst(0);
    EXPECT_EQ(currentDepth(), kModels % 65536) << "the last model is current";
    EXPECT_EQ(QGDC_EndModel(kSession, 1), 1);
}
