// The families of the standard catalogue that carry an attribute, asked through a catalogue
// task over the sample standard catalogue, built here under the code the navigator asks for.
#include "cnavi/nav_utils.h"
#include "nav_test_folder.h"

#include <catx/catx_exports.h>
#include <sample_catalogues.h>

#include <filesystem>
#include <regex>

using namespace cnavi;

namespace {

class StandardFamilies : public NavFolderTest {
protected:
    void SetUp() override
    {
        // The sample data with its standard catalogue coded STD.
        const std::filesystem::path data = scratch.path() / "data";
        std::filesystem::copy(BLOBEX_SAMPLE_DATA, data, std::filesystem::copy_options::recursive);
        const std::string ini = read((data / "installation.ini").string());
        write((data / "installation.ini").string(), std::regex_replace(ini, std::regex("P0=NRM"), "P0=STD"));
        const std::string install = at("install");
        std::filesystem::create_directories(install);
        std::string error;
        ASSERT_TRUE(blobexsamples::buildSampleCatalogues({data.string(), BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                         install, error))
            << error;
        write(install + "/catx.res", "[CATX]\nTITLE_CONNECT=Connect\n");
        char windows[4096];
        ::GetWindowsDirectory(windows, sizeof windows);
        write(std::string(windows) + "/CATX.INI", "[TEST]\nPATH=" + install + "\nRESSOURCE=catx.res\n");
        ASSERT_EQ(CATX_CtrlOpenTask("TEST"), 0);
        ASSERT_EQ(CATX_CtrlActivDbms(1000), 0);
        ASSERT_EQ(CATX_CatConnectInt(nullptr, 1140, "", 202, (install + "/norm").c_str(), 1120, 0), 0);
    }
    void TearDown() override
    {
        CATX_CtrlDesactivDbms();
        CATX_CtrlCloseTask();
    }
};

TEST_F(StandardFamilies, OneEntryPerFamilyThatUsesTheAttribute)
{
    CStringArray families;
    families.Add("stale");
    EXPECT_EQ(FindStdFamiliesWithAttribute("CURRENT", families), 2);
    ASSERT_EQ(families.GetSize(), 2);
    EXPECT_STREQ(families[0], "MASTER") << "in the catalogue's order";
    EXPECT_STREQ(families[1], "SLAVE");
    EXPECT_EQ(FindStdFamiliesWithAttribute("PROTECT", families), 1);
    EXPECT_EQ(FindStdFamiliesWithAttribute("current", families), 0) << "names compare exactly";
    EXPECT_EQ(FindStdFamiliesWithAttribute("NONE", families), 0);
}

} // namespace
