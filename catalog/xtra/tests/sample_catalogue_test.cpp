// The sample installation's additional catalogue, opened with its article base and
// caption file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "sample_catalogues.h"
#include "xtra/add_catalogue.h"

using namespace xtratest;

TEST(SampleCatalogue, OpensWithItsArticleBaseAndCaptions)
{
    TempFolder folder;
    std::string error;
    ASSERT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                     folder.path(), error))
        << error;
    const std::string database = folder.path() + "/useradd";
    CAddCatalogue catalogue;
    catalogue.SetNumber(777);
    ASSERT_TRUE(catalogue.SetResource((database + "/captions.txt").c_str()));
    const std::vector<BYTE> request = openRequest("USR", "SMP", database, folder.path() + "/");
    const std::vector<BYTE> block = articleBlock(database + "/art");
    ASSERT_EQ(catalogue.Open(request.data(), 1, block.data(), "r", 0), 0);
    EXPECT_EQ(std::string(catalogue.GetTitle()), "Pi\xE8" "ces AS-i de l'utilisateur");
    EXPECT_EQ(catalogue.GetIdentity().m_nMajor, 1);
    CString caption;
    EXPECT_TRUE(catalogue.GetCaption("GHIER_TITLE", caption, 0));
    EXPECT_EQ(std::string(caption), "R\xE9pertoire");

    BYTE located[116] = {};
    std::memcpy(located + 2, "FP", 2);
    std::memcpy(located + 38, "FP-SL-4I", 8);
    WORD depth = 0;
    char names[3][32] = {};
    ASSERT_EQ(catalogue.LocatePart(located, 3, &depth, names[0]), 0);
    EXPECT_EQ(depth, 3);
    EXPECT_STREQ(names[2], "Esclaves");

    ASSERT_TRUE(catalogue.BuildStandardFormat());
    bool money = false, time = false;
    for (int i = 0; i < catalogue.GetFormatFields().GetSize(); ++i) {
        const CFormatField* field = catalogue.GetFormatField(i);
        money |= field->m_strName == "Prix" && field->m_nConversion == xtra::convertMoney;
        time |= field->m_strName == "Temps de montage" && field->m_nConversion == xtra::convertTime;
    }
    EXPECT_TRUE(money);
    EXPECT_TRUE(time);
    EXPECT_EQ(catalogue.Close(), 0);
}
