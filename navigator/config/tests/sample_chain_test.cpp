// The model dialog chain on the real stack (the sample catalogue, the choice guide, the
// model logic and its model UIs), driven through the input driver as a person would: a
// value chosen on the rule slave (model 15), OK into its accessory's sub-model, Cancel
// back, OK through the accessory chain 16 and 17 to the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "blobex_fixture.h"
#include "cnavi/config/model_dialog.h"
#include "dialog_driver.h"
#include "model_ui_input.h"
#include "modlnk/modlnk.h"
#include "qryset/qryset.h"

namespace {

class SampleChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ASSERT_EQ(QGDC_BeginConsult(&session, install.path().c_str(), "", "TEST"), 1);
        blobextest::ConnectBlock block;
        block.catalogue(1, install.folder("asi"));
        ASSERT_EQ(blobextest::connect(session, block), 0);
        QREQ_InitRequete(&request);
        QREQ_SetModelInfo(request, "ASI", "", 15, 2);
        proposeAccessoryChain();
    }
    void TearDown() override
    {
        QREQ_FreeRequete(&request);
        if (session != 0) QGDC_EndConsult(&session);
    }
    // The rule slave with its accessory F proposed, and R of its supply.
    void proposeAccessoryChain()
    {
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
        ASSERT_TRUE(QREQ_SetStructCATX(request, counts, &block, &none, &noVars, &models, &noCaracts, &accList,
                                       &noRefs, &noSeventh));
    }
    std::string models() const
    {
        std::string s;
        for (WORD i = 0; i < request->structCATX.counts[CATX_MODELS]; ++i) {
            const CatxModelEntry& m = request->structCATX.models[i];
            s += "[" + std::string(m.internalHierarchy, strnlen(m.internalHierarchy, 10)) + "] " +
                 std::to_string(m.internalId) + "\n";
        }
        return s;
    }

    NavigatorResources resources;
    blobextest::SampleInstallation install;
    BLBXSESSION session = 0;
    Requete* request = nullptr;
};

} // namespace

TEST_F(SampleChain, AValueChosenOkIntoTheSubModelCancelBackAndOkToTheEnd)
{
    const std::string captures = ::testing::TempDir();
    std::string seen;
    auto noteAndOk = [&](HWND d) {
        seen += WindowTextOf(d) + "|";
        ClickButton(d, IDOK);
    };
    DialogDriver driver({
        [&](HWND d) {
            seen += WindowTextOf(d) + "|";
            const auto combos = VisibleChildren(d, "ComboBox");
            ASSERT_FALSE(combos.empty());
            ::SetFocus(combos[0]);
            win32KeyPress(VK_END);
        },
        [&](HWND d) {
            seen += ChosenLine(VisibleChildren(d, "ComboBox")[0]) + "|";
            EXPECT_TRUE(win32CaptureWindow(d, (captures + "cnavi_model_dialog_15.png").c_str()));
            ClickButton(d, IDOK);
        },
        [&](HWND d) {
            seen += WindowTextOf(d) + "|";
            EXPECT_TRUE(win32CaptureWindow(d, (captures + "cnavi_model_dialog_16.png").c_str()));
            ClickButton(d, IDCANCEL);
        },
        noteAndOk,
        noteAndOk,
        noteAndOk,
    });
    cnavi::CModelDialog dialog(install.folder("asi").c_str(), session, request, 1, nullptr);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(driver.remaining(), 0u);
    EXPECT_EQ(driver.overrun(), 0);
    EXPECT_EQ(seen, "Esclave \xE0 r\xE8gles|A/B|ZP-30-4A|Esclave \xE0 r\xE8gles|ZP-30-4A|ZR-REP|");
    EXPECT_EQ(models(), "[] 15\n[F] 16\n[FR] 17\n");
    EXPECT_GT(request->structCATX.counts[CATX_REFS], 0) << "the references of the configured chain";
    for (const char* name : {"cnavi_model_dialog_15.png", "cnavi_model_dialog_16.png"})
        EXPECT_GT(std::filesystem::file_size(captures + name), 100u) << name;
}
