// Re-running a stored model result over the recording choice guide: the calls each re-run
// makes, what it answers, and what becomes of the request object.
#include "cnavi/model_result.h"

#include "cnavi/configur.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/requete.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const std::initializer_list<const char*> kGuideCalls = {"BeginConsult", "EndConsult", "InitModelHwnd", "GetNextModel",
                                                        "GetResultat", "ExitModel"};

gdcrec::Shape chain(int models)
{
    gdcrec::Shape shape;
    for (int i = 0; i < models; ++i) shape.models.push_back({SHORT(i)});
    return shape;
}

class ModelResultTest : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        ::WritePrivateProfileString("CNAVI", "PATH", "C:\\CAT", "CATX.INI");
        ::WritePrivateProfileString("CNAVI", "RESSOURCE", "GENERAL", "CATX.INI");
        settingsFile = at("CNAVI.INI");
        write(settingsFile, "[PARAM]\nTASK=CNAVI\n");
        settings.SetIniFile(settingsFile.c_str());
    }
    // A request object holding `models` product models and a model block marked "OLD".
    void holdModels(int models)
    {
        short counts[CRequete::kListCount] = {};
        counts[CATX_MODELS] = short(models);
        CatxModelBlock block{};
        std::strcpy(block.catCode, "OLD");
        const void* lists[CRequete::kListCount] = {};
        request.SetData(counts, &block, lists);
    }
    std::string blockCode() const
    {
        const CatxModelBlock& block = *request.GetModelBlock();
        return std::string(block.catCode, strnlen(block.catCode, sizeof block.catCode));
    }

    NavigatorResources resources;
    std::string settingsFile;
    CConfigur settings;
    CRequete request;
};

TEST_F(ModelResultTest, AnUpdateStepsThroughTheWholeChain)
{
    struct Case {
        const char* what;
        int stored;  // models the request object holds
        gdcrec::Shape shape;
        int answer;
        const char* walk;
    };
    gdcrec::Shape refused = chain(1);
    refused.models[0].initFails = true;
    // A chain of three walked to its end, whatever the request object held.
    const char* const threeSteps =
        "BeginConsult(C:\\CAT|C:\\CAT\\GENERAL|CNAVI) InitModelHwnd(7,1) GetNextModel(1) GetNextModel(1) "
        "GetNextModel(0) GetResultat(1) ExitModel(0) EndConsult(7)";
    const Case cases[] = {
        {"three models", 3, chain(3), 1, threeSteps},
        {"a request object without models", 0, chain(1), 1,
         "BeginConsult(C:\\CAT|C:\\CAT\\GENERAL|CNAVI) InitModelHwnd(7,1) GetNextModel(0) GetResultat(1) ExitModel(0) "
         "EndConsult(7)"},
        {"a chain longer than the stored one", 1, chain(3), 1, threeSteps},
        {"a chain of three for a request object without models", 0, chain(3), 1, threeSteps},
        {"a model that does not open", 1, refused, 0,
         "BeginConsult(C:\\CAT|C:\\CAT\\GENERAL|CNAVI) InitModelHwnd(7,1) EndConsult(7)"},
    };
    for (const Case& c : cases) {
        holdModels(c.stored);
        gdcrec::Recording recording(c.shape);
        EXPECT_EQ(UpdateModelResult(2, "ASI", "ABC", "REF-1", settingsFile.c_str(), &request, 5), c.answer) << c.what;
        EXPECT_EQ(recording.only(kGuideCalls), c.walk) << c.what;
        // Taken back from the record only when the chain ran to its end (a request object
        // with models gave the record its own block).
        EXPECT_EQ(blockCode() == "OLD", c.answer == 0 || c.stored > 0) << c.what;
    }
}

TEST_F(ModelResultTest, AGuideThatNeverEndsItsChainStopsWhereARecordsModelsEnd)
{
    // A record counts its models in 16 bits: a chain still going after 65,535 steps is a
    // guide that never reports its last model, and the request object stays as it was.
    holdModels(1);
    gdcrec::Recording recording(chain(0xFFFF + 2));
    EXPECT_EQ(UpdateModelResult(2, "ASI", "ABC", "REF-1", settingsFile.c_str(), &request, 5), 0);
    const std::string walk = recording.only(kGuideCalls);
    size_t steps = 0;
    for (size_t at = walk.find("GetNextModel(1)"); at != std::string::npos; at = walk.find("GetNextModel(1)", at + 1))
        ++steps;
    EXPECT_EQ(steps, 0xFFFFu);
    EXPECT_EQ(walk.find("GetResultat"), std::string::npos) << "no result taken";
    EXPECT_EQ(blockCode(), "OLD");
}

TEST_F(ModelResultTest, AModificationRunsTheModelDialog)
{
    struct Case {
        const char* what;
        int button;
        int answer;
    };
    const Case cases[] = {{"confirmed", IDOK, 1}, {"cancelled", IDCANCEL, 2}};
    for (const Case& c : cases) {
        holdModels(0);
        gdcrec::Recording recording(chain(1));
        DialogDriver driver({DialogDriver::press(c.button)});
        EXPECT_EQ(ModifyModelResult(2, "ASI", "ABC", "REF-1", nullptr, &request, &settings), c.answer) << c.what;
        EXPECT_EQ(blockCode() == "OLD", c.answer == 2) << c.what;
        const std::string calls = recording.only({"BeginConsult", "EndConsult"});
        EXPECT_EQ(calls, "BeginConsult(C:\\CAT|C:\\CAT\\GENERAL|CNAVI) EndConsult(7)") << c.what;
        EXPECT_EQ(driver.overrun(), 0) << c.what;
    }
}

TEST_F(ModelResultTest, AGuideThatDoesNotOpenRunsNothing)
{
    // Without a recording the calls reach the real choice guide, which finds no catalogue
    // in a folder that does not exist (and says so in a message box).
    ::WritePrivateProfileString("CNAVI", "PATH", at("no_catalogue").c_str(), "CATX.INI");
    static int boxes = 0;
    boxes = 0;
    MessageBoxHook previous = win32SetMessageBoxHook([](HWND, LPCSTR, LPCSTR, UINT) { return ++boxes, IDOK; });
    holdModels(0);
    EXPECT_EQ(UpdateModelResult(2, "ASI", "ABC", "REF-1", settingsFile.c_str(), &request, 5), 0);
    DialogDriver driver({});
    EXPECT_EQ(ModifyModelResult(2, "ASI", "ABC", "REF-1", nullptr, &request, &settings), 2);
    EXPECT_EQ(driver.overrun(), 0) << "no model dialog opened";
    EXPECT_EQ(boxes, 2);
    EXPECT_EQ(blockCode(), "OLD");
    win32SetMessageBoxHook(previous);
}

TEST_F(ModelResultTest, TheResultBuilderReachesTheReRunsThroughTheHierarchyConsultation)
{
    holdModels(1);
    gdcrec::Recording recording(chain(1));
    const cnavi::HierarchyConsultation update{nullptr, nullptr, settingsFile.c_str(), 5, 2, "ASI", "ABC", "REF-1",
                                              &request};
    EXPECT_EQ(cnavi::ConsultResultHierarchy(update), 1);
    EXPECT_EQ(recording.only({"InitModelHwnd", "GetResultat"}), "InitModelHwnd(7,1) GetResultat(1)");

    DialogDriver driver({DialogDriver::press(IDCANCEL)});
    const cnavi::HierarchyConsultation modify{nullptr, &settings, nullptr, 0, 2, "ASI", "ABC", "REF-1", &request};
    EXPECT_EQ(cnavi::ConsultResultHierarchy(modify), 2);
    EXPECT_EQ(driver.overrun(), 0);
}

} // namespace
