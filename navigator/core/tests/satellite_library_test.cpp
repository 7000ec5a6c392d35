// The satellite resource library: the name a settings value gives, the French library by
// default, the reload rules, two sessions sharing one library, and the English library in
// place of a missing one.
#include "cnavi/cnavi_app.h"
#include "cnavi/cnavi_exports.h"
#include "cnavi/program_start.h"
#include "core_fixture.h"
#include "navres_controls_ids.h"

#include <filesystem>

namespace {

TEST(SatelliteLibraryName, OnlyLettersAndDigitsChooseALibrary)
{
    struct Case {
        const char* setting;
        const char* library;
    };
    const Case cases[] = {
        {"QCRFRANCE", "QCRFRA32.DLL"}, {"QCRCFR", "QCRCFR32.DLL"}, {"navres", "navres32.DLL"},
        {"AB1", "AB132.DLL"},
        // A name that could reach outside the program's folder or is no name at all.
        {"../lib", "Navres32.DLL"}, {"a/b", "Navres32.DLL"}, {"QC FR", "Navres32.DLL"}, {"", "Navres32.DLL"},
        {"QC\\X", "Navres32.DLL"}, {"\xC9T\xC9", "Navres32.DLL"}, {"ABCDEF/..", "ABCDEF32.DLL"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CCnaviApp::SatelliteLibraryName(c.setting), c.library) << "setting \"" << c.setting << '"';
}

using SatelliteLibrary = CoreTest;

std::string loadedName()
{
    char name[260] = {};
    CNAVI_GetResourceName(name);
    return name;
}

TEST_F(SatelliteLibrary, WithoutASettingTheFrenchLibraryIsLoaded)
{
    writeSettings("DEFAULT.INI", "[PARAM]\nNAME=Catalogue\n");
    const LONG session = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(session, "default"), 1);
    EXPECT_TRUE(boxes().empty()) << (boxes().empty() ? "" : boxes()[0].text);
    EXPECT_EQ(loadedName(), "QCRCFR32.DLL");
    char text[64] = {};
    ::LoadString(cnavi::NavigatorResources(), IDS_NAV_MODE_FUNCTION, text, sizeof text);
    EXPECT_STREQ(text, "Par fonction");
    CNAVIM_Close(session);
}

TEST_F(SatelliteLibrary, AMissingLibraryIsReportedAndTheEnglishOneTakesItsPlace)
{
    writeSettings("GERMAN.INI", "[PARAM]\nRESOURCE=QCRCDE\n");
    const LONG session = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(session, "german"), 1);
    ASSERT_EQ(boxes().size(), 1u);
    const std::string& text = boxes()[0].text;
    EXPECT_EQ(text.rfind("Probl\xE8me de ressource => /", 0), 0u) << text;
    EXPECT_NE(text.find("QCRCDE32.DLL\n Erreur => "), std::string::npos) << "the full path and the error: " << text;
    EXPECT_EQ(loadedName(), "Navres32.DLL");
    EXPECT_NE(cnavi::NavigatorResources(), nullptr) << "the navigator's texts come from it";
    CNAVIM_Close(session);
}

TEST_F(SatelliteLibrary, TheLoadedLibraryStaysWhenAskedForAgain)
{
    CCnaviApp* app = cnaviApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->LoadResourceLibrary("NAVRES32.DLL"), 1);
    EXPECT_EQ(app->LoadResourceLibrary("NAVRES32.DLL"), 0);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(loadedName(), "NAVRES32.DLL");
}

TEST_F(SatelliteLibrary, SeveralSessionsKeepTheFirstLibrary)
{
    writeSettings("ENGLISH.INI", "[PARAM]\nRESOURCE=NAVRES\n");
    writeSettings("OTHER.INI", "[PARAM]\nRESOURCE=QCRCFR\n");
    const LONG first = CNAVIM_Open();
    const LONG second = CNAVIM_Open();
    ASSERT_EQ(CNAVIM_SetTask(first, "ENGLISH.INI"), 1);
    ASSERT_EQ(CNAVIM_SetTask(second, "other"), 1);
    EXPECT_TRUE(boxes().empty()) << "the other library was not even tried";
    EXPECT_EQ(loadedName(), "NAVRES32.DLL");
    CNAVIM_Close(second);
    ASSERT_EQ(CNAVIM_SetTask(first, "other"), 1) << "one session left: it may change the library";
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(loadedName(), "QCRCFR32.DLL");
    CNAVIM_Close(first);
}

} // namespace
