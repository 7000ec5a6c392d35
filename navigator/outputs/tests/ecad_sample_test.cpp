// The ECAD export on the catalogue library itself and the sample catalogue ASI: the search of
// two part-number entries written by the library's ECAD writer, compared byte for byte with a
// file written by hand (every reference found once, in the catalogue's order, none doubled or
// missing), and the same export appended to a file that exists.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

#include "cnavi/ecad_export.h"
#include "cnavi/liste_chaines.h"
#include "cnavi/ref_utl.h"
#include "sample_market.h"

namespace {

class EcadSampleCatalogue : public SampleMarket {
protected:
    void SetUp() override
    {
        SampleMarket::SetUp();
        connectCatalogue(task);
        // The writer's settings are the task's: ecad.ini in the catalogue folder of CATX.INI.
        std::filesystem::copy_file(data("sample_ecad.ini"), at("install/ecad.ini"));
        ASSERT_TRUE(::WritePrivateProfileString("BRANDS", "ASI", "Sample brand", settings.GetIniFile()));
        ASSERT_EQ(userReferences.Load(data("user_references.txt").c_str()), 1);
    }
    void TearDown() override
    {
        task.Close();
        SampleMarket::TearDown();
    }
    static std::string data(const char* name) { return std::string(BUSPLAN_TEST_DATA_DIR) + "/ecad/" + name; }
    // The search the dialog makes of its part-number text for the market's catalogue.
    cnavi::EcadSearch search(const char* partNumbers)
    {
        cnavi::EcadSearch s;
        s.catalogueCode = "ASI";
        cnavi::GetBrandName(s.brand, s.catalogueCode, settings.GetIniFile());
        cnavi::CListeChaines patterns;
        patterns.Parse(partNumbers);
        for (INT_PTR i = 0; i < patterns.GetCount(); ++i) s.patterns.push_back(patterns.GetAt(i));
        s.userReferences = &userReferences;
        return s;
    }

    CTaskCATX task;
    CRefUtl userReferences;
};

} // namespace

TEST_F(EcadSampleCatalogue, TheSearchWritesEveryReferenceFoundOnceAsTheFileWrittenByHand)
{
    const std::string path = at("search.vgr");
    const cnavi::EcadOutcome outcome = cnavi::ExportSearch(cnavi::CatalogueLibrary(), path.c_str(), search("ZD-4*;ZP-30-4A"));
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.exported, 5);
    EXPECT_EQ(read(path), read(data("sample_search.vgr")));
}

TEST_F(EcadSampleCatalogue, ALaterExportOfTheSameFileStartsItAgain)
{
    const std::string path = at("search.vgr");
    write(path, "an earlier export\r\n");
    const cnavi::EcadOutcome outcome = cnavi::ExportSearch(cnavi::CatalogueLibrary(), path.c_str(), search("ZD-4*;ZP-30-4A"));
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(read(path), read(data("sample_search.vgr"))) << "created by the first write, appended after";
}

TEST_F(EcadSampleCatalogue, PartNumbersTheCatalogueDoesNotKnowWriteNothing)
{
    const std::string path = at("none.vgr");
    const cnavi::EcadOutcome outcome = cnavi::ExportSearch(cnavi::CatalogueLibrary(), path.c_str(), search("QQ-NONE*"));
    EXPECT_FALSE(outcome.failed) << "nothing found is no failure";
    EXPECT_EQ(outcome.exported, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}
