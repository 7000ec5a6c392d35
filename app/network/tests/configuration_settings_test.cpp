// Settings by identifier, the background-plan format, fonts over the active
// configuration's defaults and the clipboard formats.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "network/catalogue_task.h"
#include "network/configuration.h"

namespace {

// Makes a configuration the active one for the fonts (the configurations' loading does it
// in the program) and puts the previous one back.
class ActiveConfiguration : public CConfiguration {
public:
    ActiveConfiguration() : m_pPrevious(s_pActive) { s_pActive = this; }
    ~ActiveConfiguration() override { s_pActive = m_pPrevious; }

private:
    CConfiguration* m_pPrevious;
};

// An application object whose profile is a file of this test alone.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("cfg_") + info->name() + ".ini";
        free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = strdup(name.c_str());
        char folder[MAX_PATH] = {};
        GetWindowsDirectory(folder, MAX_PATH);
        profilePath = std::string(folder) + "/" + name;
        std::remove(profilePath.c_str());
    }
    void TearDown() override {
        CConfiguration::ExitConfigs();
        std::remove(profilePath.c_str());
    }
    void setting(LPCTSTR key, LPCTSTR value) { app.WriteProfileString("Settings", key, value); }

    CWinApp app{"ConfigurationTest"};
    std::string profilePath;
};

TEST_F(ConfigurationTest, IntegerSettingsReadStoredValuesAndMinusOneAsNotStored) {
    setting("DockOnRight", "1");
    setting("MagHeight", "-75");
    setting("AlwaysAskConfig", "-1");
    setting("CatModeTestAll", "0");
    struct Case {
        WORD id;
        LONG fallback;
        LONG expected;
        BOOL found;
    } cases[] = {
        {0x1000, 0, 1, TRUE},       // stored
        {0x1010, -60, -75, TRUE},   // negative values other than -1 are values
        {3, 7, 7, FALSE},           // -1 stored reads as not stored
        {0x7012, 5, 0, TRUE},       // 0 stored is a value
        {0x1001, 1, 1, FALSE},      // not stored: the caller's default
        {0x4001, 26, 26, FALSE},    // no key at all
        {0x4006, 30, 30, FALSE},
        {0x0007, 9, 9, FALSE},      // not in the table
        {1, 5, 0, TRUE},            // a string identifier reads as found with 0
        {0x1100, 5, 0, TRUE},
    };
    for (const Case& c : cases) {
        LONG value = 99;
        EXPECT_EQ(CConfiguration::ReadSetting(c.id, &value), c.found) << c.id;
        EXPECT_EQ(value, c.found ? c.expected : 0) << c.id;
        EXPECT_EQ(CConfiguration::GetSettingInt(c.id, c.fallback), c.expected) << c.id;
    }
    EXPECT_FALSE(CConfiguration::GetSettingBool(3, FALSE));
    EXPECT_TRUE(CConfiguration::GetSettingBool(3, TRUE));
    EXPECT_FALSE(CConfiguration::GetSettingBool(1, TRUE));
    setting("LocalizationConfig", "EN");
    EXPECT_EQ(CConfiguration::GetSettingInt(1, 5), 0);
    EXPECT_EQ(CConfiguration::GetSettingInt(0x4001, 26), 26);
}

TEST_F(ConfigurationTest, WritesGoOnlyToKeysOfTheirKind) {
    EXPECT_TRUE(CConfiguration::WriteSettingInt(0x4008, 15));
    EXPECT_EQ(CConfiguration::GetSettingInt(0x4008, 0), 15);
    EXPECT_EQ(app.GetProfileInt("Settings", "Frequence d'enregistrement", 0), 15u);
    EXPECT_TRUE(CConfiguration::WriteSettingString(2, "FR"));
    CString text;
    EXPECT_TRUE(CConfiguration::ReadSettingString(2, text));
    EXPECT_STREQ(text, "FR");
    EXPECT_FALSE(CConfiguration::ReadSettingString(1, text));  // not stored
    EXPECT_TRUE(text.IsEmpty());

    // The wrong kind, or no key, writes nothing.
    EXPECT_FALSE(CConfiguration::WriteSettingInt(1, 4));
    EXPECT_FALSE(CConfiguration::WriteSettingString(3, "x"));
    EXPECT_FALSE(CConfiguration::WriteSettingInt(0x4001, 4));
    EXPECT_FALSE(CConfiguration::ReadSettingString(3, text));
    EXPECT_TRUE(app.GetProfileString("Settings", "LocalizationConfig", "").IsEmpty());

    LPCTSTR stringKey = "x";
    LPCTSTR intKey = "x";
    CConfiguration::GetCleSetting(0x400A, &stringKey, &intKey);
    EXPECT_EQ(stringKey, nullptr);
    EXPECT_STREQ(intKey, "NlsCodeLangue");
    CConfiguration::GetCleSetting(0x4003, &stringKey, &intKey);
    EXPECT_EQ(stringKey, nullptr);
    EXPECT_EQ(intKey, nullptr);
}

TEST_F(ConfigurationTest, CatalogueInterfaceComesFromTheTaskIni) {
    const char* task = "cfgtask";
    std::string ini = std::string(task) + ".ini";
    struct Case {
        const char* text;  // null: key missing
        BOOL found;
        LONG value;
    } cases[] = {
        {nullptr, FALSE, 0}, {"", FALSE, 0}, {"STD_NEWLOG", TRUE, 1},
        {"std_NewLog", TRUE, 1}, {"STD_NEWLOG2", TRUE, 0}, {"other", TRUE, 0},
    };
    ASSERT_TRUE(CTacheCatalogue::SetNomTache(nullptr));
    WritePrivateProfileString("Param", "catx_interface", "STD_NEWLOG", ini.c_str());
    LONG value = 5;
    EXPECT_FALSE(CConfiguration::ReadSetting(0x200, &value));  // no task name
    EXPECT_EQ(value, 0);
    ASSERT_TRUE(CTacheCatalogue::SetNomTache(task));
    for (const Case& c : cases) {
        WritePrivateProfileString("Param", "catx_interface", c.text, ini.c_str());
        value = 5;
        EXPECT_EQ(CConfiguration::ReadSetting(0x200, &value), c.found) << (c.text ? c.text : "(missing)");
        EXPECT_EQ(value, c.value) << (c.text ? c.text : "(missing)");
    }
    CTacheCatalogue::SetNomTache(nullptr);
    char folder[MAX_PATH] = {};
    GetWindowsDirectory(folder, MAX_PATH);
    std::remove((std::string(folder) + "/" + ini).c_str());
}

TEST_F(ConfigurationTest, BackgroundPlanFormat) {
    LONG id = -5;
    SHORT format = -5;
    LONG orientation = -5;
    EXPECT_FALSE(CConfiguration::GetFormatFondPlan(nullptr, &id, &format, &orientation));
    EXPECT_EQ(id, -5);

    // "ID" present, "Format" missing: the id is set, the result is false.
    app.WriteProfileString("FondPlan", "ID", "4123abc");
    EXPECT_FALSE(CConfiguration::GetFormatFondPlan(nullptr, &id, &format, &orientation));
    EXPECT_EQ(id, 4123);
    EXPECT_EQ(format, -5);

    EXPECT_TRUE(CConfiguration::SetFormatFondPlan(nullptr, -2147483647 - 1, 32767, 7));
    EXPECT_STREQ(app.GetProfileString("FondPlan", "ID", ""), "-2147483648");
    EXPECT_EQ(app.GetProfileInt("FondPlan", "Orientation", -1), 1u);
    EXPECT_TRUE(CConfiguration::GetFormatFondPlan(nullptr, &id, &format, &orientation));
    EXPECT_EQ(id, -2147483647 - 1);
    EXPECT_EQ(format, 32767);
    EXPECT_EQ(orientation, 1);

    // A negative format written reads back as missing; another section stands alone.
    EXPECT_TRUE(CConfiguration::SetFormatFondPlan("Plan2", 7, -3, 0));
    EXPECT_FALSE(CConfiguration::GetFormatFondPlan("Plan2", &id, &format, &orientation));
    EXPECT_EQ(id, 7);
    app.WriteProfileInt("Plan2", "Format", 4);
    EXPECT_TRUE(CConfiguration::GetFormatFondPlan("Plan2", &id, &format, &orientation));
    EXPECT_EQ(format, 4);
    EXPECT_EQ(orientation, 0);
}

TEST_F(ConfigurationTest, FontsTakeTheActiveConfigurationsDefaultsAndCharacterSet) {
    LOGFONT font = {};
    EXPECT_FALSE(CConfiguration::GetLogFont(nullptr, &font, TRUE));
    EXPECT_FALSE(CConfiguration::GetLogFont("Default", nullptr, TRUE));

    // No active configuration: height 12, the system faces, character set 0.
    app.WriteProfileInt("ScreenFont_Refs", "charset", 2);
    ASSERT_TRUE(CConfiguration::GetLogFont("Refs", &font, TRUE));
    EXPECT_EQ(font.lfHeight, 12);
    EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(font.lfCharSet, 0);
    ASSERT_TRUE(CConfiguration::GetLogFont("Refs", &font, FALSE));
    EXPECT_STREQ(font.lfFaceName, "Arial");

    {
        // A configuration without "FontSize" gives height 0, not 12; its faces are the
        // defaults and its character set wins over the section's.
        ActiveConfiguration config;
        config.m_strPoliceEcran = "Screen Face";
        config.m_strPoliceImprimante = "Printer Face";
        config.m_nCharSet = 238;
        ASSERT_TRUE(CConfiguration::GetLogFont("Refs", &font, TRUE));
        EXPECT_EQ(font.lfHeight, 0);
        EXPECT_STREQ(font.lfFaceName, "Screen Face");
        EXPECT_EQ(font.lfCharSet, 238);
        ASSERT_TRUE(CConfiguration::GetLogFont("Magasin", &font, FALSE));
        EXPECT_STREQ(font.lfFaceName, "Printer Face");

        // The profile's own keys stand over the configuration's defaults.
        app.WriteProfileInt("PrintFont_Magasin", "height", -20);
        app.WriteProfileString("PrintFont_Magasin", "faceName", "Own Face");
        config.m_strPoliceImprimante.Empty();
        ASSERT_TRUE(CConfiguration::GetLogFont("Magasin", &font, FALSE));
        EXPECT_EQ(font.lfHeight, -20);
        EXPECT_STREQ(font.lfFaceName, "Own Face");
        app.WriteProfileString("PrintFont_Magasin", "faceName", nullptr);
        ASSERT_TRUE(CConfiguration::GetLogFont("Magasin", &font, FALSE));
        EXPECT_STREQ(font.lfFaceName, "Arial");  // an empty configured face gives none

        config.m_nHauteurPolice = -3;
        ASSERT_TRUE(CConfiguration::GetLogFont("Refs", &font, TRUE));
        EXPECT_EQ(font.lfHeight, 12);
        EXPECT_EQ(CConfiguration::GetCharSet(), 238);
        config.m_nCharSet = 300;  // a character set is a byte
        ASSERT_TRUE(CConfiguration::GetLogFont("Refs", &font, TRUE));
        EXPECT_EQ(font.lfCharSet, 44);
    }
    EXPECT_EQ(CConfiguration::GetCharSet(), 0);
}

TEST_F(ConfigurationTest, SharedDefaultFontLivesUntilExit) {
    CFont* font = CConfiguration::GetDefaultFont();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(CConfiguration::GetDefaultFont(), font);
    LOGFONT described = {};
    ASSERT_NE(font->GetLogFont(&described), 0);
    EXPECT_STREQ(described.lfFaceName, "MS Sans Serif");
    CConfiguration::ExitConfigs();
    CFont* again = CConfiguration::GetDefaultFont();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetLogFont(&described) != 0, true);
}

TEST_F(ConfigurationTest, ClipboardFormats) {
    EXPECT_EQ(CConfiguration::GetClipboardFormat(3), 0u);
    EXPECT_EQ(CConfiguration::GetClipboardFormat(-1), 0u);
    EXPECT_EQ(CConfiguration::GetClipboardFormat(-32768), 0u);
    const char* names[] = {"#Données Basic Dezorodo", "#Données Sketch Dezorodo", "#Données implantables"};
    UINT formats[3];
    for (SHORT i = 0; i < 3; ++i) {
        formats[i] = CConfiguration::GetClipboardFormat(i);
        EXPECT_NE(formats[i], 0u);
        EXPECT_EQ(formats[i], RegisterClipboardFormat(names[i])) << names[i];
    }
    EXPECT_NE(formats[0], formats[1]);
    EXPECT_NE(formats[1], formats[2]);
    CConfiguration::ExitConfigs();
    EXPECT_EQ(CConfiguration::GetClipboardFormat(2), formats[2]);
}

}  // namespace
