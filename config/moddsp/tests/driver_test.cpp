// The catalogue-access driver over the sample catalogue, with a scripted dialog opener:
// each dialog plays its part of the script (OK through CATXIMA_Ok, step by step through
// CATXIMA_Vpd, cancel, or the driver ended from inside), nested as the real dialogs nest.
#include "chain_fixture.h"

#include <deque>

using namespace moddsp_test;

namespace {

struct Script {
    DWORD handle = 0;
    std::deque<std::string> actions;
    std::string log;  // "number:mode" of each dialog, and what its actions answered
};

Script* script = nullptr;

LONG scriptedDialog(DWORD hSession, DWORD number, HWND parent, WORD mode)
{
    Script& s = *script;
    s.log += std::to_string(number) + ":" + std::to_string(mode) + " ";
    // The user's own cursor while a dialog runs.
    if (GetCursor() != nullptr && GetCursor() == LoadCursor(nullptr, IDC_WAIT)) s.log += "waiting ";
    while (!s.actions.empty()) {
        const std::string action = s.actions.front();
        s.actions.pop_front();
        if (action == "ok") {
            const LONG closes = CATXIMA_Ok(hSession, parent);
            s.log += "ok" + std::to_string(closes) + " ";
            if (closes) return 0;
        } else if (action == "vpd") {
            s.log += "vpd" + std::to_string(CATXIMA_Vpd(hSession, 1)) + " ";
        } else if (action == "end") {
            s.log += "end" + std::to_string(QMAD_EndMod(hSession)) + " ";
            return 1;
        } else {
            break;
        }
    }
    s.log += "cancel ";
    return 1;
}

class Driver : public SampleChain {
protected:
    void SetUp() override
    {
        SampleChain::SetUp();
        builder.acc("", 'F', 1).acc("F", 'R', 1);
        s.handle = session;
        script = &s;
        QMAD_SetDialogOpener(scriptedDialog);
    }
    void TearDown() override
    {
        QMAD_SetDialogOpener(nullptr);
        script = nullptr;
        SampleChain::TearDown();
    }
    LONG run(std::deque<std::string> actions)
    {
        s.actions = std::move(actions);
        ExtModelState st = state();
        st.symboles = symbols.data();
        st.nbSymboles = WORD(symbols.size());
        return QMAD_InitMod(session, nullptr, &st);
    }
    int resultModels()
    {
        ExtModelResult* r = nullptr;
        if (QMAD_GetCurModRes(session, &r) != 0 || !r) return -1;
        return r->nbModels;
    }

    Script s;
    std::vector<ExtSymbolCode> symbols;
};

} // namespace

TEST_F(Driver, NestedDialogsConfigureTheWholeChain)
{
    EXPECT_EQ(run({"vpd", "ok", "ok", "ok"}), 0);
    // Each sub-model's dialog opens from inside the OK of its parent's.
    EXPECT_EQ(s.log, "1:2 vpd0 2:2 3:2 ok1 ok1 ok1 ");
    EXPECT_EQ(QMAD_GetErr(session), 0);
    EXPECT_EQ(resultModels(), 3);
    EXPECT_NE(GetCursor(), LoadCursor(nullptr, IDC_WAIT)) << "the wait cursor ends with the chain";
    // The chain is complete: a further OK or step finds no model.
    EXPECT_EQ(CATXIMA_Ok(session, nullptr), 0);
    EXPECT_EQ(QMAD_GetErr(session), -5);
    EXPECT_EQ(CATXIMA_Vpd(session, 1), 1);
    EXPECT_EQ(QMAD_GetErr(session), -5);
    EXPECT_EQ(QMAD_EndMod(session), 1);
    EXPECT_EQ(QMAD_GetErr(session), -2) << "no driver any more";
    EXPECT_EQ(QMODEXT_End(session), 3) << "the chain was ended";
}

TEST_F(Driver, AChainEndedBehindTheDriverLeavesItNoResult)
{
    EXPECT_EQ(run({"ok", "ok", "ok"}), 0);
    EXPECT_EQ(QMODEXT_End(session), 0);
    ExtModelResult* r = reinterpret_cast<ExtModelResult*>(0x10);
    EXPECT_EQ(QMAD_GetCurModRes(session, &r), -1);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(QMAD_GetErr(session), -7);
}

TEST_F(Driver, AnAbandonedSubModelLeavesItsParentsDialogOpen)
{
    EXPECT_EQ(run({"ok", "cancel", "ok", "ok", "ok"}), 0);
    EXPECT_EQ(s.log, "1:2 2:2 cancel ok0 3:2 4:2 ok1 ok1 ok1 ");
    EXPECT_EQ(resultModels(), 3);
}

TEST_F(Driver, AnAbandonedGrandChildGoesBackOneLevel)
{
    EXPECT_EQ(run({"ok", "ok", "cancel", "ok", "ok", "ok"}), 0);
    EXPECT_EQ(s.log, "1:2 2:2 3:2 cancel ok0 4:2 ok1 ok1 ok1 ");
    EXPECT_EQ(resultModels(), 3);
}

TEST_F(Driver, AnAbandonedFirstModelEndsTheChainWithoutResult)
{
    EXPECT_EQ(run({"cancel"}), 1);
    ExtModelResult* r = reinterpret_cast<ExtModelResult*>(0x10);
    EXPECT_EQ(QMAD_GetCurModRes(session, &r), -1);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(QMAD_GetErr(session), -7) << "the chain ran and left no result";
    EXPECT_EQ(QMODEXT_End(session), 3) << "the chain was ended";
    EXPECT_EQ(run({}), -2) << "the driver stays until it is ended";
}

TEST_F(Driver, TheErrorsOfADriverWhoseChainNeverStarted)
{
    builder.header.modelId = 999;
    const LONG status = run({});
    EXPECT_NE(status, 0) << "the catalogue's own status";
    EXPECT_NE(status, -1);
    EXPECT_NE(status, -2);
    EXPECT_EQ(s.log, "");
    ExtModelResult* r = nullptr;
    EXPECT_EQ(QMAD_GetCurModRes(session, &r), -1);
    EXPECT_EQ(QMAD_GetErr(session), -2);
    EXPECT_EQ(CATXIMA_Ok(session, nullptr), 0);
    EXPECT_EQ(QMAD_GetErr(session), -2);
    EXPECT_EQ(CATXIMA_Vpd(session, 1), 1);
    EXPECT_EQ(QMAD_EndMod(session), 1);
    EXPECT_EQ(QMAD_EndMod(session), 0);
    EXPECT_EQ(QMAD_InitMod(session, nullptr, nullptr), -1) << "no state";
    EXPECT_EQ(QMAD_GetErr(session), 0);
}

TEST_F(Driver, ADriverEndedFromInsideItsDialogIsDeletedWhenTheDialogReturns)
{
    EXPECT_EQ(run({"ok", "end"}), 1);
    EXPECT_EQ(s.log, "1:2 2:2 end1 ok0 cancel ");
    EXPECT_EQ(QMAD_GetErr(session), -2);
    EXPECT_EQ(QMODEXT_End(session), 3);
}

TEST_F(Driver, ModelsWithoutDialogAreValidatedInPlaceAndTheSymbolPhaseFollows)
{
    builder.header.modelId = 1;
    symbols = {{"SYM"}};
    // The master: its first accessory has no dialog, the second has one; then the master's
    // symbol model, whose accessory has none.
    EXPECT_EQ(run({"ok", "ok", "ok"}), 0);
    EXPECT_EQ(s.log, "1:2 2:2 ok1 ok1 3:2 ok1 ");
    EXPECT_EQ(resultModels(), 5);
}
