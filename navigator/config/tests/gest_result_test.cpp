// The result builder by kind, with the validation dialog, the script assistant and the
// hierarchy consultation registered as fakes, and the template model dialog and the choice
// guide's silent walk over the recording choice guide.
#include <gtest/gtest.h>

#include <windows.h>

#include "cnavi/config/gest_result.h"
#include "cnavi/configur.h"
#include "cnavi/list_result.h"
#include "cnavi/navigator_parts.h"
#include "cnavi/result.h"
#include "dialog_driver.h"
#include "gdc_recorder.h"
#include "nav_test_folder.h"
#include "navres_config_ids.h"

using cnavi::CGestResult;

namespace {

struct Seen {
    int validations = 0;
    DWORD mode = 0;
    int shown = 0;
    int hierarchies = 0;
    std::string hierarchy;
    int experts = 0;
};
Seen& seen()
{
    static Seen s;
    return s;
}
INT_PTR answerValidation = IDOK;
int answerHierarchy = 1;
int expertEnd = 4;

INT_PTR fakeValidation(const cnavi::ValidationDialogCall& call)
{
    ++seen().validations;
    seen().mode = call.mode;
    seen().shown = call.results != nullptr ? call.results->GetCount() : -1;
    return answerValidation;
}
int fakeHierarchy(const cnavi::HierarchyConsultation& call)
{
    ++seen().hierarchies;
    seen().hierarchy = std::string(call.label) + "|" + std::to_string(call.modelNumber) + "|" + call.catalogueCode +
                       "|" + (call.settingsFile != nullptr ? call.settingsFile : "window") + "|" +
                       std::to_string(call.quantity);
    return answerHierarchy;
}
int fakeExpert(BLBXSESSION, cnavi::CAssistantContext&, Requete*, LPCSTR script, CWnd*, int& end)
{
    ++seen().experts;
    seen().hierarchy = script;
    end = expertEnd;
    return 1;
}

class ResultBuilder : public NavFolderTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(resources.handle(), nullptr);
        seen() = {};
        answerValidation = IDOK;
        answerHierarchy = 1;
        expertEnd = 4;
        saved = cnavi::RegisteredParts();
        savedExpert = cnavi::RegisteredExpertDialog();
        cnavi::RegisteredParts().runValidationDialog = fakeValidation;
        cnavi::RegisteredParts().consultResultHierarchy = fakeHierarchy;
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        windowsFolder = windows;
        write(windowsFolder + "/CNAVITST.INI", "[PARAM]\nTASK=NAVTEST\n[PATH]\nGDC_TEMPLATE=" + scratch.path().string() +
                                                   "\nGDC_SCRIPT=" + scratch.path().string() + "\n");
        settings.SetIniFile("CNAVITST.INI");
    }
    void TearDown() override
    {
        cnavi::RegisteredParts() = saved;
        cnavi::RegisteredExpertDialog() = savedExpert;  // the library's own, registered when it loaded
    }

    NavigatorResources resources;
    cnavi::NavigatorParts saved;
    cnavi::ExpertDialogRunner savedExpert = nullptr;
    std::string windowsFolder;
    CConfigur settings;
};

} // namespace

TEST_F(ResultBuilder, ThePlainAndReferenceKindsAndTheValidationDialog)
{
    CGestResult builder(&settings, nullptr);
    CResult plain;
    int changed = 7;
    EXPECT_EQ(builder.ModifyResult(nullptr, &plain, changed, nullptr, 0, ""), 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(builder.UpdateResult(&plain, nullptr, 0, ""), 0);

    for (const INT_PTR answer : {IDOK, IDCANCEL}) {
        answerValidation = answer;
        CResultReference reference(2, "ZD-4I", "ASI");
        EXPECT_EQ(builder.ModifyResult(nullptr, &reference, changed, nullptr, 0, ""), 1);
        EXPECT_EQ(changed, answer == IDOK ? 1 : 0);
        EXPECT_EQ(seen().mode, 3u);
        EXPECT_EQ(seen().shown, 1);
        EXPECT_EQ(reference.GetKind(), CResult::kindReference) << "the result outlives the dialog's list";
    }
    CResultReference reference(2, "ZD-4I", "ASI");
    EXPECT_EQ(builder.UpdateResult(&reference, nullptr, 0, ""), 1);
    EXPECT_EQ(reference.GetUpdateFlag(), 1);
}

TEST_F(ResultBuilder, ACatalogueResultWithALabelAsksTheHierarchy)
{
    CGestResult builder(&settings, nullptr);
    for (const int answer : {1, 0}) {
        answerHierarchy = answer;
        CResultCATX model("ASI", 2);
        model.SetLabel("ZD-4I");
        int changed = 7;
        EXPECT_EQ(builder.ModifyResult(nullptr, &model, changed, nullptr, 0, "text"), 1);
        EXPECT_EQ(changed, answer);
        EXPECT_EQ(model.GetUpdateFlag(), answer);
        EXPECT_EQ(seen().hierarchy, "ZD-4I|2|ASI|window|0");
    }
    answerHierarchy = 1;
    CResultCATX pattern("ASI", 2);
    pattern.SetLabel("ZD-*");
    pattern.SetResultQuantity(3);
    EXPECT_EQ(builder.UpdateResult(&pattern, nullptr, 0, "text"), 1);
    EXPECT_EQ(pattern.GetUpdateFlag(), 1);
    EXPECT_EQ(seen().hierarchy, "ZD-*|2|ASI|CNAVITST.INI|3");
}

TEST_F(ResultBuilder, AConfiguredProductReopensItsTemplateDialogWithEmptyPathsWithoutACatalogueEntry)
{
    write(windowsFolder + "/CATX.INI", "[OTHER]\nPATH=C:\\OTHER\n");
    CGestResult builder(&settings, nullptr);
    CResultProd product("ABC", 15);
    product.SetTemplate("model.ini");
    gdcrec::Recording recording({});
    DialogDriver driver({DialogDriver::press(ID_ASSISTANT_NEXT)});
    int changed = 7;
    EXPECT_EQ(builder.ModifyResult(nullptr, &product, changed, nullptr, 0, ""), 1);
    EXPECT_EQ(changed, 0) << "completed, but nothing to order";
    EXPECT_EQ(product.GetUpdateFlag(), 1);
    EXPECT_EQ(recording.only({"BeginConsult", "InitModelHwnd", "EndModel", "EndConsult"}),
              "BeginConsult(||NAVTEST) InitModelHwnd(7,1) EndModel(1) EndConsult(7)");
    EXPECT_STREQ(builder.GetContext().GetTemplateFolder(), (scratch.path().string() + "\\").c_str());
}

TEST_F(ResultBuilder, AConfiguredProductIsReevaluatedThroughItsWholeChain)
{
    write(windowsFolder + "/CATX.INI", "[NAVTEST]\nPATH=C:\\CAT\nRESSOURCE=catx.res\n");
    CGestResult builder(&settings, nullptr);
    CResultProd product("ABC", 15);
    gdcrec::Shape chain;
    chain.models = {{0}, {1}, {2}};
    gdcrec::Recording recording(chain);
    EXPECT_EQ(builder.UpdateResult(&product, nullptr, 0, ""), 1);
    EXPECT_EQ(product.GetUpdateFlag(), 1);
    EXPECT_EQ(recording.only({"BeginConsult", "InitModelHwnd", "GetNextModel", "GetResultat", "ExitModel",
                              "EndConsult"}),
              "BeginConsult(C:\\CAT|C:\\CAT\\catx.res|NAVTEST) InitModelHwnd(7,1) GetNextModel(1) GetNextModel(1) "
              "GetNextModel(0) GetResultat(1) ExitModel(0) EndConsult(7)");
}

TEST_F(ResultBuilder, ANewScriptResultNeedsTheRegisteredAssistantAndAPlainScriptName)
{
    CGestResult builder(&settings, nullptr);
    gdcrec::Recording recording({});
    CResultScript script;
    script.SetTemplate("motor.scx");
    int changed = 7;
    // The library registers the expert assistant when it loads; this test stands in its own.
    const cnavi::ExpertDialogRunner registered = cnavi::RegisteredExpertDialog();
    EXPECT_NE(registered, nullptr);
    cnavi::RegisteredExpertDialog() = nullptr;
    EXPECT_EQ(builder.ModifyResult(nullptr, &script, changed, nullptr, 0, ""), 0) << "no assistant registered";
    cnavi::RegisteredExpertDialog() = fakeExpert;
    EXPECT_EQ(builder.ModifyResult(nullptr, &script, changed, nullptr, 0, ""), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(script.GetUpdateFlag(), 1);
    EXPECT_EQ(seen().hierarchy, scratch.path().string() + "\\motor.scx");
    CResultScript outside;
    outside.SetTemplate("..\\motor.scx");
    EXPECT_EQ(builder.ModifyResult(nullptr, &outside, changed, nullptr, 0, ""), 0) << "a folder part: no script";
    EXPECT_EQ(seen().experts, 1);
    cnavi::RegisteredExpertDialog() = registered;
}

TEST_F(ResultBuilder, TheCoreReachesTheBuilderThroughItsRegistration)
{
    std::unique_ptr<cnavi::ResultBuilder> builder(cnavi::CreateResultBuilder(settings));
    ASSERT_NE(builder, nullptr);
    CResult plain;
    int confirmed = 7;
    EXPECT_EQ(builder->ModifyResult(nullptr, &plain, confirmed), 1);
    EXPECT_EQ(confirmed, 0);
}
