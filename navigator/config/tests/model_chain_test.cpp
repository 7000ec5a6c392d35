// The model dialogs of a chain over the recording choice guide: for each chain shape and
// each way the user goes through it, the exact calls the choice guide receives and the
// codes the dialogs end with.
#include <gtest/gtest.h>

#include "cnavi/config/model_dialog.h"
#include "cnavi/config/model_step_dialog.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "navres_config_ids.h"
#include "qryset/qryset.h"

using cnavi::CModelDialog;
using cnavi::CModelStepDialog;
using Step = DialogDriver::Step;

namespace {

constexpr BLBXSESSION kSession = 7;

const Step ok = DialogDriver::press(IDOK);
const Step cancel = DialogDriver::press(IDCANCEL);

class ModelChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        QREQ_InitRequete(&request);
        QREQ_SetModelInfo(request, "ASI", "ABC", 15, 2);
        CModelDialog::Chain() = {};
        CModelStepDialog::Chain() = {};
    }
    void TearDown() override { QREQ_FreeRequete(&request); }

    NavigatorResources resources;
    Requete* request = nullptr;
};

// The calls that tell the walk of a chain: models opened and ended, moves, results.
const std::initializer_list<const char*> kWalk = {"InitModelHwnd", "OnNextModel", "OnPrevModel", "GetResultat",
                                                  "EndModel", "UpdateQteNomFonc"};

gdcrec::Shape chain(std::initializer_list<SHORT> depths)
{
    gdcrec::Shape shape;
    for (SHORT d : depths) shape.models.push_back({d});
    return shape;
}

struct ChainCase {
    const char* name;
    gdcrec::Shape shape;
    std::deque<Step> steps;
    INT_PTR end;
    const char* walk;
};

} // namespace

TEST_F(ModelChain, TheModelDialogWalksEachShapeAsTheUserAnswers)
{
    gdcrec::Shape refusedOnce = chain({0});
    refusedOnce.models[0].nextFailures = 1;
    const ChainCase cases[] = {
        {"one model: OK computes the result and closes", chain({0}), {ok}, IDOK,
         "InitModelHwnd(7,1) OnNextModel(0,0) GetResultat(1) EndModel(1)"},
        {"three models: each OK opens the next, the last closes them all", chain({0, 1, 2}), {ok, ok, ok}, IDOK,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(1,2) InitModelHwnd(7,0) "
         "OnNextModel(0,2) GetResultat(1) EndModel(0) EndModel(0) EndModel(1)"},
        {"a sub-model and its sibling open one after the other over the first", chain({0, 1, 1}), {ok, ok, ok},
         IDOK,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(1,1) EndModel(0) "
         "InitModelHwnd(7,0) OnNextModel(0,1) GetResultat(1) EndModel(0) EndModel(1)"},
        {"Cancel on the second model goes back to the first, which stays open", chain({0, 1}),
         {ok, cancel, ok, ok}, IDOK,
         "InitModelHwnd(7,1) OnNextModel(1,1) InitModelHwnd(7,0) OnPrevModel(0) EndModel(0) "
         "OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(0,1) GetResultat(1) EndModel(0) EndModel(1)"},
        {"Cancel on the first model", chain({0, 1}), {cancel}, IDCANCEL,
         "InitModelHwnd(7,1) OnPrevModel(0) EndModel(1)"},
        {"a refused model keeps the dialog open until the user corrects it", refusedOnce, {ok, ok}, IDOK,
         "InitModelHwnd(7,1) OnNextModel(fail) OnNextModel(0,0) GetResultat(1) EndModel(1)"},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        CModelDialog::Chain() = {};
        gdcrec::Recording recording(c.shape);
        DialogDriver driver(c.steps);
        CModelDialog dialog("C:\\CAT", kSession, request, 1, nullptr);
        EXPECT_EQ(dialog.DoModal(), c.end);
        EXPECT_EQ(recording.only(kWalk), c.walk);
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0);
    }
}

TEST_F(ModelChain, TheModelDialogBuildsItsComponentsInItsMarkerControls)
{
    gdcrec::Recording recording(chain({0}));
    DialogDriver driver({ok});
    CModelDialog dialog("C:\\CAT", kSession, request, 1, nullptr);
    dialog.DoModal();
    // Each call's kind and first id, in order, between the model's opening and its build.
    std::string kinds;
    for (const std::string& call : recording.calls()) {
        if (call.rfind("CreateComposant(", 0) == 0) kinds += call.substr(0, call.find(',', call.find(',') + 1)) + ") ";
        else if (call == "InitModelHwnd(7,1)" || call == "SetDialogModel()" || call == "BuildDialogModel()") kinds += call + " ";
    }
    EXPECT_EQ(kinds, "InitModelHwnd(7,1) SetDialogModel() CreateComposant(8,1001) CreateComposant(9,1001) "
                     "CreateComposant(10,1001) BuildDialogModel() ");
}

TEST_F(ModelChain, AModelDialogWhoseModelDoesNotOpenStillCancels)
{
    gdcrec::Shape shape = chain({0});
    shape.models[0].initFails = true;
    gdcrec::Recording recording(shape);
    DialogDriver driver({cancel});
    CModelDialog dialog("C:\\CAT", kSession, request, 1, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(recording.only({"InitModelHwnd", "SetDialogModel", "CreateComposant", "OnPrevModel", "EndModel"}),
              "InitModelHwnd(7,1) OnPrevModel(0) EndModel(1)");
}

TEST_F(ModelChain, RunModelChainReportsHowTheStepsEnded)
{
    gdcrec::Shape refusedLast = chain({0, 1});
    refusedLast.models[1].quantityRefusals = 1;
    gdcrec::Shape failing = chain({0, 1});
    failing.nextFailsAlways = true;
    const struct {
        const char* name;
        gdcrec::Shape shape;
        std::deque<Step> steps;
        DWORD end;
        const char* walk;
    } cases[] = {
        {"no further model: the result at once", chain({0}), {}, 0, "OnNextModel(0,0) GetResultat(1)"},
        {"the choice guide fails", failing, {}, 1046, "OnNextModel(fail)"},
        {"two steps with OK", chain({0, 1, 2}), {ok, ok}, 1047,
         "OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(1,2) InitModelHwnd(7,0) OnNextModel(0,2) "
         "UpdateQteNomFonc(accepted) GetResultat(1) EndModel(0) EndModel(0)"},
        {"Cancel on the second step closes every step", chain({0, 1, 2}), {ok, cancel}, 1046,
         "OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(1,2) InitModelHwnd(7,0) OnPrevModel(1) EndModel(0) "
         "OnPrevModel(0) EndModel(0)"},
        {"a refused quantity on the last step keeps it open", refusedLast, {ok, ok}, 1047,
         "OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(0,1) UpdateQteNomFonc(refused) OnNextModel(0,1) "
         "UpdateQteNomFonc(accepted) GetResultat(1) EndModel(0)"},
        {"a sibling step: the runner opens the same depth again", chain({0, 1, 1}), {ok, ok}, 1047,
         "OnNextModel(1,1) InitModelHwnd(7,0) OnNextModel(1,1) EndModel(0) InitModelHwnd(7,0) OnNextModel(0,1) "
         "UpdateQteNomFonc(accepted) GetResultat(1) EndModel(0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CModelStepDialog::Chain() = {};
        gdcrec::Recording recording(c.shape);
        DialogDriver driver(c.steps);
        DWORD end = 99;
        EXPECT_EQ(cnavi::RunModelChain(kSession, request, end, nullptr), 1);
        EXPECT_EQ(end, c.end);
        EXPECT_EQ(recording.only(kWalk), c.walk);
        EXPECT_EQ(driver.remaining(), 0u);
        EXPECT_EQ(driver.overrun(), 0);
    }
}

TEST_F(ModelChain, AStepPutsTheRequestInDiscoveryModeAndLaysOutSevenCharacteristicsOn156Pixels)
{
    gdcrec::Shape shape = chain({0, 1});
    shape.models[1].caracts = 7;
    gdcrec::Recording recording(shape);
    DialogDriver driver({ok});
    DWORD end = 0;
    cnavi::RunModelChain(kSession, request, end, nullptr);
    EXPECT_EQ(CModelStepDialog::CaractAreaHeight(7), 156);
    EXPECT_EQ(recording.only({"CreateCaractInRect", "EnableCaractInRect", "CreateComposant"}),
              "CreateCaractInRect(10,10,587,166,0,7,1005,3) EnableCaractInRect(0,1) "
              "CreateComposant(2,1001,10,166,587,322) CreateComposant(8,1001,"
                  + recording.only({"CreateComposant(8"}).substr(std::string("CreateComposant(8,1001,").size()));
    char* catalogue = nullptr;
    char* model = nullptr;
    WORD number = 0, mode = 0;
    ASSERT_TRUE(QREQ_GetModelInfo(request, &catalogue, &model, &number, &mode));
    EXPECT_STREQ(catalogue, "ASI");
    EXPECT_STREQ(model, "ABC");
    EXPECT_EQ(number, 15);
    EXPECT_EQ(mode, 3);
}

TEST_F(ModelChain, ResetRemovesTheChoicesOfTheStep)
{
    gdcrec::Recording recording(chain({0, 1}));
    DialogDriver driver({DialogDriver::press(IDC_STEP_RESET), ok});
    DWORD end = 0;
    cnavi::RunModelChain(kSession, request, end, nullptr);
    EXPECT_EQ(recording.only({"OnResetChoice", "GetResultat"}), "OnResetChoice() GetResultat(1)");
}
