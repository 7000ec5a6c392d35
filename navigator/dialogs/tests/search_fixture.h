// The fixture of the search and context dialogs' tests: the sample catalogues built and
// connected in the test's own catalogue task "NAVTEST", a settings file CNAVIREF.INI in
// the test's Windows folder naming that task, the brands XX (no catalogue) and ASI (the
// sample maker catalogue, whose code has three letters: the settings file cannot name it,
// since brand codes are cut to two, so the list is set directly), the satellite library,
// and a recording navigator window registered for the settings' session.
#pragma once

#include <catx/catx_exports.h>
#include <sample_catalogues.h>

#include "cnavi/configur.h"
#include "cnavi/consult_catx.h"
#include "cnavi/program_start.h"
#include "dialog_driver.h"
#include "nav_test_folder.h"
#include "recording_navigator.h"

#include <gtest/gtest.h>

#include <string>

class SearchDialogTest : public NavFolderTest {
protected:
    static constexpr WORD kSession = 5;

    void SetUp() override
    {
        ASSERT_NE(satellite.handle(), nullptr);
        cnavi::SetNavigatorResources(satellite.handle());
        install = at("install");
        std::string error;
        ASSERT_TRUE(blobexsamples::buildSampleCatalogues({BLOBEX_SAMPLE_DATA, BLOBEX_SCHEMA_DIR, BLOBEX_ARTICLE_SCHEMA},
                                                         install, error))
            << error;
        char windows[4096] = {};
        ::GetWindowsDirectory(windows, sizeof windows);
        windowsFolder = windows;
        write(install + "/catx.res", "[CATX]\nTITLE_CONNECT=Connect\n");
        write(windowsFolder + "/CATX.INI", "[NAVTEST]\nPATH=" + install + "\nRESSOURCE=catx.res\n");
        writeSettings("");
        ASSERT_EQ(task.Open("NAVTEST", CTaskCATX::kDatabase, 1371, 1280), 0);
        ASSERT_EQ(CATX_CatConnectInt(nullptr, 1140, "", 102, (install + "/asi").c_str(), 1120, 0), 0);
        settings.SetIniFile("CNAVIREF.INI");
        settings.SetSessionNumber(kSession);
        useSampleBrands(settings);
    }
    static void useSampleBrands(CConfigur& target)
    {
        CStringArray& brands = target.GetBrandCodes();
        brands.RemoveAll();
        brands.Add("XX");
        brands.Add("ASI");
    }
    void TearDown() override
    {
        task.Close();
        cnavi::SetNavigatorResources(nullptr);
    }

    // The settings file: the task and the two brands, then `more` sections.
    void writeSettings(const std::string& more, const std::string& brands = "XX,AS")
    {
        write(settingsPath(), "[PARAM]\nTASK=NAVTEST\n[BRANDS]\nCODES=" + brands + "\n" + more);
    }
    std::string settingsPath() const { return windowsFolder + "/CNAVIREF.INI"; }
    int setting(const char* section, const char* key) const
    {
        return int(::GetPrivateProfileInt(section, key, -12345, settingsPath().c_str()));
    }
    std::string settingText(const char* section, const char* key) const
    {
        char text[512] = {};
        ::GetPrivateProfileString(section, key, "", text, sizeof text, settingsPath().c_str());
        return text;
    }

    NavigatorResources satellite;
    std::string install, windowsFolder;
    CTaskCATX task;
    CConfigur settings;
    navtest::CallLog calls;
    navtest::RecordingNavigatorWindow navigator{calls};
    navtest::SessionWindowScope session{kSession, &navigator};
};
