// The catalogue task and the model consultations against the catalogue access library on
// the sample catalogue ASI, with the canned stand-in for the model logic.
#include "cnavi/consult_catx.h"

#include "archive_bytes.h"
#include "canned_model_logic.h"
#include "cnavi/list_file_version.h"
#include "cnavi/list_result.h"

#include <busplan/scratch_folder.h>
#include <catx/catx_exports.h>
#include <catx/catx_settings_exports.h>
#include <sample_catalogues.h>

#include <afxwin.h>

#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

class ConsultCatx : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string install = (folder_.path() / "install").string();
        std::string error;
        ASSERT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                         install, error))
            << error;
        std::ofstream(install + "/catx.res") << "[CATX]\nTITLE_CONNECT=Connect\n";
        char windows[4096];
        ::GetWindowsDirectory(windows, sizeof windows);
        std::ofstream(std::string(windows) + "/CATX.INI") << "[NAVTEST]\nPATH=" << install << "\nRESSOURCE=catx.res\n";
        ASSERT_EQ(task_.Open("NAVTEST", CTaskCATX::kDatabase, 1371, 1280), 0);
        ASSERT_EQ(CATX_CatConnectInt(nullptr, 1140, "", 102, (install + "/asi").c_str(), 1120, 0), 0);
    }
    void TearDown() override { task_.Close(); }
    static WORD moduleVisibility()
    {
        WORD visibility = 0;
        CATX_CstrInqModVis(&visibility);
        return visibility;
    }

    busplan::ScratchFolder folder_{"cnavi_consult_"};
    CTaskCATX task_;
    cannedlogic::CannedModelLogic logic_;
};

TEST_F(ConsultCatx, ASecondTaskThatDidNotOpenLeavesTheOpenOneAlone)
{
    CTaskCATX second;
    EXPECT_EQ(second.Open("NAVTEST", CTaskCATX::kDatabase, 1371, 1280), -100) << "the process has its task";
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(second.Close(), 0);
    WORD connected = 0;
    EXPECT_GE(CATX_CatInqNbConnect(&connected), 0) << "the work goes on in the open task";
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(task_.IsOpen());
}

TEST_F(ConsultCatx, AModelResultFillsTheRequestAndPutsTheVisibilityBack)
{
    CATX_CstrSetModVis(1272);
    CConsultCATX consult;
    EXPECT_EQ(consult.GetModRes(nullptr, "ASI", 2, TRUE), 0);
    EXPECT_EQ(moduleVisibility(), 1272);
    const CRequete& request = consult.GetRequest();
    ASSERT_EQ(request.GetNbModels(), 1);
    ASSERT_EQ(request.GetNbPartModels(), 1);
    EXPECT_EQ(request.GetNbCaracts(), 1);
    EXPECT_STREQ(request.GetPartModel(0)->code, "ZD-4I");
    EXPECT_STREQ(request.GetModel(0)->name, "Module");
    EXPECT_STREQ(request.GetModelBlock()->catCode, "ASI");
    UINT listBytes = 0;
    for (int list = 0; list < CRequete::kListCount; ++list)
        listBytes += UINT(request.GetListCount(list) * CRequete::kElementSize[list]);
    EXPECT_EQ(request.GetSerialSize(), 114u + listBytes);

    CRequete copy;
    consult.CopyTo(copy);
    EXPECT_TRUE(copy.IsSameConfiguration(request));
    EXPECT_EQ(consult.RepeatModRes(), 0);
    EXPECT_EQ(consult.GetRequest().GetNbPartModels(), 1);
    EXPECT_EQ(consult.UpdateModRes(nullptr, FALSE), 0);
    EXPECT_EQ(moduleVisibility(), 1272);
    EXPECT_STREQ(consult.GetRequest().GetPartModel(0)->code, "ZD-4I");

    CConsultCATX frozen(TRUE);
    EXPECT_EQ(frozen.RepeatModRes(), 0);
    EXPECT_EQ(frozen.GetRequest().GetNbModels(), 0) << "no refresh asked";
}

TEST_F(ConsultCatx, AStandardModelResultAnswersZeroWhenFound)
{
    CATX_CstrSetModVis(1272);
    CConsultCATX consult;
    const short answer = consult.GetStdModRes(nullptr, "ASI", 2, nullptr, 0, FALSE, TRUE);
    EXPECT_GE(answer, 0);
    EXPECT_NE(answer, 300) << "300 is given as 0";
    EXPECT_EQ(moduleVisibility(), 1272);
    EXPECT_TRUE(consult.GetRequest().IsStandard());
    EXPECT_EQ(consult.GetRequest().GetNbPartModels(), 1);
}

TEST_F(ConsultCatx, APartNumberIsFoundInItsCatalogue)
{
    CConsultCATX consult;
    const struct Case {
        const char* filter;
        const char* part;
        int found;
        const char* filterAfter;
    } cases[] = {
        {"", "ZD-4I", 1, "ASI"},
        {"AS", "ZD-4I", 1, "ASI"},
        {"XY", "ZD-4I", 0, "XY"},
        {"", "QQ-NONE", 0, ""},
        {"", "ZD-4I-LONGER-THAN-17", 0, ""},
    };
    for (const Case& c : cases) {
        CString filter = c.filter;
        WORD model = 0;
        EXPECT_EQ(consult.FindRefCatalogue(filter, c.part, model), c.found) << c.part << " in " << c.filter;
        EXPECT_STREQ(filter, c.filterAfter);
        if (c.found) {
            EXPECT_EQ(model, 2);
        }
    }
}

TEST_F(ConsultCatx, APartNumberSearchTakesTheModelWithTheQuantity)
{
    CATX_CstrSetModVis(1272);
    CConsultCATX consult;
    EXPECT_EQ(consult.SearchRefRes("ASI", "ZD-4I", 3, FALSE, FALSE, nullptr, 0), 0);
    EXPECT_EQ(moduleVisibility(), 1272);
    const CRequete& request = consult.GetRequest();
    ASSERT_EQ(request.GetNbPartModels(), 1);
    EXPECT_EQ(request.GetPartModel(0)->globalQuantity, 3) << "visibility flag 0: the quantity asked";
    EXPECT_EQ(request.GetModel(0)->quantity, 6) << "the model's quantity times the quantity";

    EXPECT_EQ(consult.SearchRefRes("ASI", "ZD-4I", 3, TRUE, FALSE, nullptr, 0), 0);
    EXPECT_EQ(consult.GetRequest().GetPartModel(0)->globalQuantity, 2) << "visibility flag 1: the catalogue's";

    // No catalogue of three characters holds the filter: nothing was searched, and the
    // answer says so rather than the 0 of a part found.
    EXPECT_EQ(consult.SearchRefRes("ASIX", "ZD-4I", 3, FALSE, FALSE, nullptr, 0), 304);
    EXPECT_EQ(moduleVisibility(), 1272);
}

TEST_F(ConsultCatx, TheRequestAsksTheArticleCatalogueForItsLines)
{
    CConsultCATX consult;
    ASSERT_EQ(consult.GetModRes(nullptr, "ASI", 2, TRUE), 0);
    CRequete& request = consult.GetRequest();
    request.LoadRefData();
    ASSERT_EQ(request.GetRefLists().GetCount(), 1) << "one line per part model";
    LONG value = -1;
    WORD a = 0, b = 0;
    ASSERT_TRUE(request.GetRefData(0, value, a, b));
    EXPECT_NE(b, 0) << "the second word is never 0";
    EXPECT_FALSE(request.GetRefTextA(0).IsEmpty()) << "text A is never empty";

    CStringArray linesA, linesB;
    CWordArray kinds;
    request.BuildDisplayLists(linesA, linesB, kinds, FALSE, FALSE, TRUE);
    ASSERT_GE(linesA.GetSize(), 1);
    EXPECT_STREQ(linesA[0], "Module");
    EXPECT_STREQ(linesB[0], "ZD-4I");
    EXPECT_EQ(kinds[0], 0);
}

// A consulted model as a result, through the result file and a version-2 list file.
TEST_F(ConsultCatx, AConsultedResultTravelsThroughBothFiles)
{
    CConsultCATX consult;
    ASSERT_EQ(consult.GetModRes(nullptr, "ASI", 2, TRUE), 0);
    CListResult list;
    auto* result = new CResultCATX("ASI", 2);
    consult.CopyTo(*result->GetRequest());
    result->SetTitle("Consulted");
    list.Add(result);
    const std::string request = storedBytes([&](CArchive& ar) { result->GetRequest()->Serialize(ar); });

    const std::string path = (folder_.path() / "consulted.res").string();
    ASSERT_EQ(list.SaveResFile(path.c_str()), 1);
    CListResult back;
    ASSERT_EQ(back.LoadResFile(path.c_str()), 1);
    ASSERT_EQ(back.GetCount(), 1);
    EXPECT_STREQ(back.GetAt(0)->GetTitle(), "Consulted");
    EXPECT_EQ(storedBytes([&](CArchive& ar) { back.GetAt(0)->GetRequest()->Serialize(ar); }), request);

    const WORD saved = ListFileVersion;
    ListFileVersion = 2;
    const std::string listBytes = storedBytes([&](CArchive& ar) { list.Serialize(ar); });
    CListResult fromList;
    EXPECT_EQ(loadBytes(listBytes, [&](CArchive& ar) { fromList.Serialize(ar); }), CArchiveException::none);
    ListFileVersion = saved;
    ASSERT_EQ(fromList.GetCount(), 1);
    EXPECT_EQ(fromList.GetAt(0)->GetModelNumber(), 2);
    EXPECT_EQ(storedBytes([&](CArchive& ar) { fromList.GetAt(0)->GetRequest()->Serialize(ar); }), request);
}

} // namespace
