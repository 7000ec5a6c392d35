// The main program's road through the exports, end to end on the sample installation: its
// call sequence with a scripted navigator window that chooses a model of the sample
// catalogue, then the navigator result file it takes back, checked field by field.
#include "cnavi/cnavi_exports.h"
#include "cnavi/consult_catx.h"
#include "cnavi/list_result.h"
#include "cnavi/result.h"
#include "archive_bytes.h"
#include "canned_model_logic.h"
#include "core_fixture.h"
#include "sample_installation.h"
#include "scripted_window.h"

#include <cstring>

namespace {

// The window's user opens the catalogue ASI's model 2 and validates it (the model logic is
// a stand-in: the real one needs a display).
void chooseSampleModel(CConfigur& settings)
{
    CTaskCATX task;
    ASSERT_GE(task.Open(settings.GetTask(), CTaskCATX::kDatabase, WORD(settings.GetQtyVisMode()),
                        WORD(settings.GetCatxModeInterface())),
              0);
    CConsultCATX consult;
    ASSERT_EQ(consult.GetModRes(nullptr, "ASI", 2, FALSE), 0);
    auto* result = new CResultCATX("ASI", 2);
    consult.CopyTo(*result->GetRequete());
    result->SetTitle("Digital slave");
    settings.GetListResult()->Add(result);
    settings.SetEndCode(0);
    task.Close();
}

using MainRoad = CoreTest;

TEST_F(MainRoad, TheMainProgramChoosesAProductAndTakesItsResultFileBack)
{
    // The session numbers from the first: in a process of its own.
    InAProcessOfItsOwn([&] {
        std::string error;
        ASSERT_TRUE(installNavigatorSamples(at("install"), windowsFolder(), error)) << error;
        ScriptedWindow::Registration scripted;
        ScriptedWindow::script().whileOpen = chooseSampleModel;
        ScriptedWindow::script().endCode = 0;  // the window ends with the state word of a choice made
        cannedlogic::CannedModelLogic logic;
        static const char standardAttributes[2 * 68] = {};

        EXPECT_EQ(CNAVIM_Close(1), -4) << "no previous session";
        const LONG session = CNAVIM_Open();
        ASSERT_EQ(session, 1);
        EXPECT_EQ(CNAVIM_SetTask(session, "CNAVI"), 1);
        EXPECT_EQ(CNAVIM_SetUseFctLabel(session, 1), 1);
        EXPECT_EQ(CNAVIM_SetQtyVis(session, 1371), 1);
        EXPECT_EQ(CNAVIM_SetUseValidation(session, 1), 1);
        EXPECT_EQ(CNAVIM_EraseCurrentConsultationList(session), -1) << "PARAM/RESULT names no file yet";
        EXPECT_EQ(CNAVIM_SetUseStandard(session, 1), 1);
        EXPECT_EQ(CNAVIM_SetStdAttr(session, ULONG_PTR(standardAttributes), 2), 1);
        EXPECT_EQ(CNAVIM_SetContext(session, "Network 1", 1), 1);
        EXPECT_EQ(CNAVIM_Configure(session, nullptr, nullptr, nullptr), 0) << "the window's end code";
        EXPECT_EQ(ScriptedWindow::script().configureMode, 1u);
        EXPECT_TRUE(boxes().empty()) << (boxes().empty() ? "" : boxes()[0].text);

        char context[256] = {};
        EXPECT_EQ(CNAVIM_GetContext(session, context), 1);
        EXPECT_STREQ(context, "Network 1,1");
        EXPECT_EQ(CNAVIM_GetNbConfiguration(session), 1);
        const std::string file = at("choice.res");
        ASSERT_EQ(CNAVIM_GetResFile(session, file.c_str()), 1);
        char written[256] = {};
        EXPECT_EQ(CNAVIM_GetInterfaceFile(session, written), 1);
        EXPECT_EQ(std::string(written), file);

        // The file field by field: its header, the entry's header, and the request it carries
        // (the seven counts, then the model block with the catalogue code at byte 8).
        const std::string bytes = read(file);
        const std::string header = le16(1) + le32(1) + le32(0) + "\x02" "FN" + "\x0D" "Digital slave" +
                                   std::string(1, '\0') + "\x06" " CST.1";
        ASSERT_GT(bytes.size(), header.size() + 4 + 114);
        EXPECT_EQ(bytes.substr(0, header.size()), header);
        const size_t payload = header.size() + 4;
        EXPECT_EQ(bytes.substr(header.size(), 4), le32(long(bytes.size() - payload))) << "the payload runs to the end";
        EXPECT_EQ(bytes.substr(payload, 6), le16(0) + le16(0) + le16(1)) << "no hierarchy, no variables, one model";
        EXPECT_EQ(bytes.substr(payload + 14 + 8, 4), std::string("ASI\0", 4));

        CListResult back;
        ASSERT_EQ(back.LoadResFile(file.c_str()), 1);
        ASSERT_EQ(back.GetCount(), 1);
        const CResult* result = back.GetAt(0);
        EXPECT_STREQ(result->GetTitle(), "Digital slave");
        const CRequete& request = *result->GetRequete();
        EXPECT_EQ(std::string(request.GetModelBlock()->catCode, 3), "ASI");
        ASSERT_EQ(request.GetNbModels(), 1);
        EXPECT_EQ(request.GetModel(0)->internalId, 2);
        EXPECT_STREQ(request.GetModel(0)->name, "Module");
        ASSERT_GE(request.GetNbPartModels(), 1);
        EXPECT_STREQ(request.GetPartModel(0)->code, "ZD-4I");
        EXPECT_EQ(CNAVIM_Close(session), 1);
    });
}

} // namespace
