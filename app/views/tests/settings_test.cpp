// The program's settings in its profile and the two quotation programs' configuration.
#include "views_fixture.h"

#include "views/asi_app.h"

namespace {

class SettingsTest : public viewstest::ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        app = std::make_unique<CAsiApp>();
        // A profile of the test's own in its Windows folder.
        std::string name = std::string("settings_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
        std::free(const_cast<char*>(app->m_pszProfileName));
        app->m_pszProfileName = ::strdup(name.c_str());
        profile = windows + "/" + name;
        std::filesystem::remove(profile);
    }
    void TearDown() override {
        app.reset();
        std::filesystem::remove(profile);
        ViewsTest::TearDown();
    }
    void set(const char* section, const char* key, const char* value) { app->WriteProfileString(section, key, value); }

    std::unique_ptr<CAsiApp> app;
    std::string profile;
};

TEST(SettingsWithoutApplication, EveryGetterAnswersNoValue) {
    ASSERT_EQ(AfxGetApp(), nullptr);
    CString text = "kept?", folder = "kept?", program, command;
    EXPECT_EQ(CAsiApp::GetIniPathname("InfoCat", text), 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(CAsiApp::GetTailleIcone(), -1);
    EXPECT_EQ(CAsiApp::GetNbMaxEsclaves(), -1);
    EXPECT_EQ(CAsiApp::IsConnexCnavi(), -1);
    EXPECT_TRUE(CAsiApp::GetNomModeIntegre().IsEmpty());
    EXPECT_EQ(CAsiApp::PreparerLiaisonKevquotation(), -1);
    EXPECT_EQ(CAsiApp::PreparerLiaisonSwiftquote(), -1);
    EXPECT_EQ(CAsiApp::IsKevquotationInstalle(), -1);
    EXPECT_EQ(CAsiApp::GetCommandeKevquotation(folder, program, command), -1);
    EXPECT_EQ(CAsiApp::GetCommandeSwiftquote(folder, program, command), -1);
    EXPECT_EQ(CAsiApp::GetSwiftquoteInstallDir("ASISWQV6.ini", folder), -1);
    EXPECT_EQ(CAsiApp::GetDelaiSwiftquote(), -1);
    EXPECT_EQ(CAsiApp::GetSwiftquoteMode(), 0);
    EXPECT_TRUE(CAsiApp::GetFichierInterfaceKevquotation().IsEmpty());
    EXPECT_TRUE(CAsiApp::GetFichierListeSwiftquote().IsEmpty());
}

TEST_F(SettingsTest, NumbersWithTheirDefaults) {
    struct Case {
        const char *section, *key, *value;
        int (*getter)();
        int expected;
    } cases[] = {
        {"ASI_SETTING", "TailleIcone", nullptr, CAsiApp::GetTailleIcone, 64},
        {"ASI_SETTING", "TailleIcone", "32", CAsiApp::GetTailleIcone, 32},
        {"ASI_SETTING", "NbMaxEsclaves", nullptr, CAsiApp::GetNbMaxEsclaves, 31},
        {"ASI_SETTING", "NbMaxEsclaves", "62", CAsiApp::GetNbMaxEsclaves, 62},
        {"ASI_SETTING", "ConnexCnavi", nullptr, CAsiApp::IsConnexCnavi, 0},
        {"ASI_SETTING", "ConnexCnavi", "0", CAsiApp::IsConnexCnavi, 0},
        {"ASI_SETTING", "ConnexCnavi", "3", CAsiApp::IsConnexCnavi, 1},
        {"TIMEOUT", "DT", nullptr, CAsiApp::GetDelaiSwiftquote, 50},
        {"TIMEOUT", "DT", "0", CAsiApp::GetDelaiSwiftquote, -1},
        {"TIMEOUT", "DT", "-4", CAsiApp::GetDelaiSwiftquote, -1},
        {"TIMEOUT", "DT", "12", CAsiApp::GetDelaiSwiftquote, 12},
        {"Swiftquote", "SQMODE", nullptr, CAsiApp::GetSwiftquoteMode, 0},
        {"Swiftquote", "SQMODE", "0", CAsiApp::GetSwiftquoteMode, 1},
        {"Swiftquote", "SQMODE", "oui", CAsiApp::GetSwiftquoteMode, 1},
    };
    for (const Case& c : cases) {
        set(c.section, c.key, c.value);
        EXPECT_EQ(c.getter(), c.expected) << c.key << " " << (c.value ? c.value : "(unset)");
    }
}

TEST_F(SettingsTest, PathsJoinedToTheBaseFolderUnlessAbsolute) {
    const std::string base = configuration.base;
    const std::string above = "C:\\Busplan";
    struct Case {
        const char* value;
        std::string expected;
    } cases[] = {
        {nullptr, base},
        {"InfoCat.ini", base + "\\InfoCat.ini"},
        {".\\regles\\InfoCat.ini", base + "\\regles\\InfoCat.ini"},
        {"..\\InfoCat.ini", above + "\\InfoCat.ini"},
        {"C:\\Regles\\InfoCat.ini", "C:\\Regles\\InfoCat.ini"},
        {"\\Regles\\InfoCat.ini", "\\Regles\\InfoCat.ini"},
        {"/regles/InfoCat.ini", "/regles/InfoCat.ini"},
    };
    for (const Case& c : cases) {
        set("Pathnames", "InfoCat", c.value);
        CString full;
        EXPECT_EQ(CAsiApp::GetIniPathname("InfoCat", full), 1);
        EXPECT_EQ(std::string(full), c.expected) << (c.value ? c.value : "(unset)");
        set("Kevquotation", "FIC_INTERFACE", c.value);
        if (c.value) {
            EXPECT_EQ(std::string(CAsiApp::GetFichierInterfaceKevquotation()), c.expected) << c.value;
        }
    }
    set("Pathnames", "Configs", "listes");
    EXPECT_EQ(std::string(CAsiApp::GetFichierListeKevquotation()), base + "\\listes\\KevQuot.lst");
    EXPECT_EQ(std::string(CAsiApp::GetFichierListeSwiftquote()), base + "\\listes\\1.lst");
}

TEST_F(SettingsTest, FirstQuotationProgramsCommandLine) {
    const std::string install = path("kev");
    CString folder, program, command;
    // No ini of the program: no install folder.
    set("Kevquotation", "NOM_INI", path("absent.ini").c_str());
    EXPECT_EQ(CAsiApp::GetCommandeKevquotation(folder, program, command), -1);
    EXPECT_EQ(CAsiApp::IsKevquotationInstalle(), 0);

    // A bare name is looked for in the Windows folder.
    write(windows + "/KevQuot.ini", "[Repertoires]\nExe=" + install + "\n");
    set("Kevquotation", "NOM_INI", nullptr);
    set("Kevquotation", "FIC_INTERFACE", "echange.ini");
    struct Case {
        const char* format;
        std::string parameters;
    } cases[] = {
        {nullptr, "/Q " + configuration.base + "\\echange.ini"},
        {"/Q %s", "/Q " + configuration.base + "\\echange.ini"},
        // Only the first "%s" is the path; "%%" gives "%"; anything else stays as written.
        {"%d /F=%s %s 100%% %x", "%d /F=" + configuration.base + "\\echange.ini %s 100% %x"},
        {"{KEV}", "{KEV}"},
    };
    for (const Case& c : cases) {
        set("Kevquotation", "PARAM_PROG", c.format);
        EXPECT_EQ(CAsiApp::GetCommandeKevquotation(folder, program, command), 0);
        EXPECT_EQ(std::string(folder), install);
        EXPECT_EQ(std::string(program), install + "\\dealmgr.exe");
        EXPECT_EQ(std::string(command), install + "\\dealmgr.exe " + c.parameters) << (c.format ? c.format : "(unset)");
    }
    EXPECT_EQ(CAsiApp::IsKevquotationInstalle(), 1);
    std::filesystem::remove(windows + "/KevQuot.ini");
}

TEST_F(SettingsTest, SecondQuotationProgramsInstallFolderAndCommandLine) {
    CString folder, program, command;
    EXPECT_EQ(CAsiApp::IsSwiftquoteInstalle(), 0);
    // Without an install folder the command line is still made, from an empty folder.
    EXPECT_EQ(CAsiApp::GetCommandeSwiftquote(folder, program, command), 0);
    EXPECT_EQ(std::string(command), "Sq6.exe {KEV}");

    const std::string ini = path("sq.ini"), install = path("sq");
    write(ini, "[PARMS]\nINSTALLDIR=" + install + "\n[Autre]\nDossier=" + install + "2\n");
    set("Swiftquote", "NOM_INI", ini.c_str());
    EXPECT_EQ(CAsiApp::IsSwiftquoteInstalle(), 1);
    EXPECT_EQ(CAsiApp::GetCommandeSwiftquote(folder, program, command), 0);
    EXPECT_EQ(std::string(command), install + "\\Sq6.exe {KEV}");
    set("Swiftquote", "NOM_SECTION_PARAM", "Autre");
    set("Swiftquote", "CHEMIN_EXE_SQ", "Dossier");
    set("Swiftquote", "PARAM_PROG", "-f %s");
    set("Swiftquote", "FIC_INTERFACE", "C:\\sq\\kev.ini");
    EXPECT_EQ(CAsiApp::GetCommandeSwiftquote(folder, program, command), 0);
    EXPECT_EQ(std::string(command), install + "2\\Sq6.exe -f C:\\sq\\kev.ini");
    // An empty key name finds nothing.
    set("Swiftquote", "CHEMIN_EXE_SQ", "");
    EXPECT_EQ(CAsiApp::GetSwiftquoteInstallDir(ini.c_str(), folder), -1);
    EXPECT_EQ(CAsiApp::IsSwiftquoteInstalle(), 0);
}

TEST_F(SettingsTest, ExchangeFilesWrittenAtStartUp) {
    const std::string kev = path("kev.ini"), sq = path("sq_echange.ini");
    set("Pathnames", "Configs", "listes");
    set("Kevquotation", "FIC_INTERFACE", kev.c_str());
    EXPECT_EQ(CAsiApp::PreparerLiaisonKevquotation(), 0);
    CString value;
    char text[256] = "";
    ::GetPrivateProfileString("INTERFACE", "DATA", "", text, sizeof text, kev.c_str());
    EXPECT_EQ(std::string(text), configuration.base + "\\listes");
    ::GetPrivateProfileString("INTERFACE", "LST_FILE", "", text, sizeof text, kev.c_str());
    EXPECT_STREQ(text, "KevQuot.lst");
    ::GetPrivateProfileString("INTERFACE", "LEVEL", "absent", text, sizeof text, kev.c_str());
    EXPECT_STREQ(text, "absent");

    // The second program's list file is unknown until its exchange file names one.
    EXPECT_EQ(CAsiApp::GetFichierListeInterfaceSwiftquote(value), 0);
    set("Swiftquote", "FIC_INTERFACE", sq.c_str());
    set("Swiftquote", "data", "D:\\Sq\\Projets");
    EXPECT_EQ(CAsiApp::GetFichierListeInterfaceSwiftquote(value), 0);
    EXPECT_EQ(CAsiApp::PreparerLiaisonSwiftquote(), 0);
    const std::pair<const char*, const char*> keys[] = {
        {"DATA", "D:\\Sq\\Projets"}, {"LST_FILE", "1.lst"}, {"LEVEL", "1"}, {"TACHE", "BUSPLAN"}};
    for (const auto& [key, expected] : keys) {
        ::GetPrivateProfileString("INTERFACE", key, "", text, sizeof text, sq.c_str());
        EXPECT_STREQ(text, expected) << key;
    }
    EXPECT_EQ(CAsiApp::GetFichierListeInterfaceSwiftquote(value), 1);
    EXPECT_EQ(std::string(value), "1.lst");
    EXPECT_EQ(CAsiApp::GetSwiftquoteDataDir(value), 1);
    EXPECT_EQ(std::string(value), "D:\\Sq\\Projets");
    EXPECT_EQ(CAsiApp::GetFichierBom(value), 0);
    set("EXPORT", "FILE_BOM", "nomenclature.xml");
    EXPECT_EQ(CAsiApp::GetFichierBom(value), 1);
    EXPECT_EQ(std::string(value), "nomenclature.xml");
}

}  // namespace
