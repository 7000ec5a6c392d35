// The navigator's sample installation: its settings open the sample market, the task
// "CNAVI" reaches the trade data of the article base TF, and its caption file titles the
// additional catalogue's level lists.
#include "cnavi/configur.h"
#include "core_fixture.h"
#include "sample_installation.h"

#include <catx/catx_exports.h>
#include <xtra/caption_table.h>

#include <cstring>

namespace {

class SampleInstallation : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        std::string error;
        ASSERT_TRUE(installNavigatorSamples(at("install"), windowsFolder(), error)) << error;
    }
};

TEST_F(SampleInstallation, TheSettingsOpenTheSampleMarket)
{
    CConfigur settings;
    EXPECT_STREQ(settings.GetTask(), "CNAVI");
    ASSERT_EQ(settings.LoadBases(), 1);
    EXPECT_TRUE(boxes().empty()) << (boxes().empty() ? "" : boxes()[0].text);
    ASSERT_EQ(settings.GetBaseCount(), 1);
    EXPECT_STREQ(settings.GetBaseNames()[0], "Documentation AS-Interface");
    EXPECT_STREQ(settings.GetBrandCodes()[0], "AS");
    char path[512] = {};
    ::GetPrivateProfileString("CABLES", "PATH", "", path, sizeof path, "CNAVI.INI");
    CFile table;
    EXPECT_TRUE(table.Open(path, CFile::modeRead)) << "the standard table " << path;
}

TEST_F(SampleInstallation, TheTaskReachesTheTradeDataOfItsReferences)
{
    ASSERT_EQ(CATX_CtrlOpenTask("CNAVI"), 0);
    ASSERT_EQ(CATX_CtrlActivDbms(1000), 0);
    LONG price = 0;
    WORD labour = 0, unit = 0;
    EXPECT_EQ(CATX_ArtGetRefThreeData("ASI", "TF", "ASI", "ZD-4I", 0, 80, 10, &price, &labour, &unit), 0);
    EXPECT_EQ(price, 4890);
    EXPECT_EQ(labour, 10);
    EXPECT_EQ(unit, 1);
    char text[64] = {}, ean[64] = {};
    EXPECT_EQ(CATX_ArtGetRefTwoData("ASI", "TF", "ASI", "ZC-FLAT-YE-100", 153, 152, text, ean), 0);
    EXPECT_STREQ(text, "Vendu par 100 m");
    EXPECT_STREQ(ean, "2071830600100");
    WORD kind = 0, batch = 0;
    EXPECT_EQ(CATX_ArtGetRefOneData("ASI", "TF", "ASI", "ZT-M12-1", 150, &kind), 0);
    EXPECT_EQ(kind, 3) << "a reference not shown";
    EXPECT_EQ(CATX_ArtGetRefOneData("ASI", "TF", "ASI", "ZC-FLAT-YE-100", 20, &batch), 0);
    EXPECT_EQ(batch, 100);
    CATX_CtrlDesactivDbms();
    CATX_CtrlCloseTask();
}

// The three-list forms of the additional catalogue take the titles of their level lists
// from the task's caption file alone: without them the lists stand untitled. The file gives
// the catalogue's dialogs, English in the library, the installation's French, in the
// Windows-1252 letters the dialogs show.
TEST_F(SampleInstallation, TheCaptionFileTitlesTheAdditionalCataloguesListsAndDialogsInFrench)
{
    char folder[MAX_PATH] = {}, name[MAX_PATH] = {};
    ::GetPrivateProfileString("CNAVI", "PATH", "", folder, sizeof folder, "CATX.INI");
    ::GetPrivateProfileString("CNAVI", "RESSOURCE", "", name, sizeof name, "CATX.INI");
    const std::string file = std::string(folder) + "\\" + name;
    CFileConfig captions(file.c_str(), "XTRA");
    const struct {
        const char* key;
        const char* title;
    } lists[] = {{"IDS_STRING57", "R\xE9pertoire"},
                 {"IDS_STRING22", "Fabricant"},
                 {"IDS_STRING39", "Groupe"},
                 {"CREF_TITLE", "S\xE9lection de r\xE9"
                                "f\xE9rences"},
                 {"GREF_TITLE", "Gestion des r\xE9"
                                "f\xE9rences"},
                 {"EXPORT_TITLE", "Export du catalogue"}};
    for (const auto& list : lists) {
        CString text;
        EXPECT_TRUE(captions.GetText(list.key, text)) << list.key << " in " << file;
        EXPECT_STREQ(text, list.title) << list.key;
    }
}

} // namespace
