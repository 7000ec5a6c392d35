// Configuration files, the registry of configurations, the table of paths and the current
// display and print choices.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/utilities.h"
#include "network/configuration.h"

namespace {

namespace fs = std::filesystem;

// An application whose profile and configurations folder belong to this test alone.
class ConfigurationRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        free(const_cast<char*>(app.m_pszProfileName));
        app.m_pszProfileName = strdup(("reg_" + name + ".ini").c_str());
        char windows[MAX_PATH] = {};
        GetWindowsDirectory(windows, MAX_PATH);
        profile = fs::path(windows) / app.m_pszProfileName;
        folder = fs::path(windows) / ("configs_" + name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::remove(profile);
    }
    void TearDown() override {
        CConfiguration::ExitConfigs();
        fs::remove_all(folder);
        fs::remove(profile);
    }
    void write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }
    void useFolder() { app.WriteProfileString("Pathnames", "Configs", folder.string().c_str()); }
    static CString path(SHORT id) {
        CString out;
        EXPECT_TRUE(CConfiguration::GetPath(id, out)) << id;
        return out;
    }

    CWinApp app{"ConfigurationRegistryTest"};
    fs::path profile;
    fs::path folder;
};

TEST_F(ConfigurationRegistryTest, ConfigurationFileLines) {
    std::string longLine(511, 'x');
    write("en.amc",
          "# English\n"
          "CODE=EN\n"
          "Tache =ignored\n"
          "tache=TASK_EN\n"
          "Help=first.hlp\n"
          "Help=\n"
          "LIBELLE=\"English\"\n"
          "CHNG=Restart for %s=now\n"
          "FontSize=14pt\n"
          "Screen=Screen Face\n"
          "unknown=value\n"
          "lone line\n" +
              longLine + "InfoGenLangue=EN\n");
    CConfiguration configuration((folder / "en.amc").c_str());
    EXPECT_STREQ(configuration.m_strCode, "EN");
    EXPECT_STREQ(configuration.m_strTache, "TASK_EN");
    EXPECT_STREQ(configuration.m_strAide, "first.hlp");  // a key with nothing after "=" changes nothing
    EXPECT_STREQ(configuration.m_strLibelle, "English");
    EXPECT_STREQ(configuration.m_strMessageChangement, "Restart for %s");
    EXPECT_EQ(configuration.m_nHauteurPolice, 14);
    EXPECT_EQ(configuration.m_nCharSet, 0);
    EXPECT_STREQ(configuration.m_strPoliceEcran, "Screen Face");
    EXPECT_STREQ(configuration.m_strInfoGenLangue, "EN");  // the rest of a long line is a line of its own

    CConfiguration missing((folder / "absent.amc").c_str());
    EXPECT_TRUE(missing.m_strCode.IsEmpty());
}

TEST_F(ConfigurationRegistryTest, RegistryFromTheFolderElseTheDefaultConfiguration) {
    app.WriteProfileString("Default_Config", "FontSize", "9");
    CConfiguration::InitConfigs("amc");  // no folder named: the default configuration
    CStringArray codes, labels;
    ASSERT_EQ(CConfiguration::GetListeConfigs(codes, labels), 1);
    EXPECT_STREQ(codes[0], ".ini");
    EXPECT_STREQ(labels[0], app.m_pszProfileName);
    CConfiguration* fallback = CConfiguration::GetConfig(".ini");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->m_nHauteurPolice, 9);
    EXPECT_EQ(fallback->m_nCharSet, 1);
    EXPECT_STREQ(fallback->m_strPoliceImprimante, "Arial");
    CString none;
    EXPECT_FALSE(CConfiguration::GetPath(1, none));

    write("en.amc", "CODE=EN\nLIBELLE=English\n");
    write("fr.amc", "CODE=FR\nLIBELLE=Francais\n");
    write("notes.txt", "CODE=TXT\n");
    // A listed file that cannot be opened is skipped.
    fs::create_symlink(folder / "nowhere", folder / "broken.amc");
    useFolder();
    CConfiguration::InitConfigs(nullptr);  // the pattern given before stays
    ASSERT_EQ(CConfiguration::GetListeConfigs(codes, labels), 2);
    EXPECT_NE(CConfiguration::GetConfig("EN"), nullptr);
    EXPECT_STREQ(CConfiguration::GetConfig("FR")->GetLibelle(), "Francais");
    EXPECT_EQ(CConfiguration::GetConfig("fr"), nullptr);  // codes compare with regard to case
    EXPECT_EQ(CConfiguration::GetConfig(""), nullptr);
    EXPECT_STREQ(path(1), folder.string().c_str());
}

TEST_F(ConfigurationRegistryTest, LoadingFillsThePathsAndTheChoice) {
    char windows[MAX_PATH] = {};
    GetWindowsDirectory(windows, MAX_PATH);
    // The task folder is read at most 99 characters long: a short one of its own.
    char shortFolder[] = "/tmp/cfgtaskXXXXXX";
    ASSERT_NE(mkdtemp(shortFolder), nullptr);
    fs::path task = shortFolder;
    std::ofstream(task / "present.bib") << "x";
    WritePrivateProfileString("TASK_EN", "PATH", task.string().c_str(), "CATX.INI");
    write("en.amc",
          "CODE=EN\nTache=TASK_EN\nBibSymboles=present.bib\nFamilleModele=absent.fam\n"
          "FamilleModeleAlt=alt.fam\nResource=res_en.so\nInfoGen=/abs/info.ini\nInfoGenLangue=EN\nCharSet=238\n");
    write("fr.amc", "CODE=FR\nTache=NO_TASK\nBibSymboles=x.bib\nBibSymbolesAlt=alt.bib\n");
    useFolder();
    app.WriteProfileString("Pathnames", "Grammaire", "/grammars");
    app.WriteProfileString("Pathnames", "Affaires", "projects");
    CConfiguration::InitConfigs("amc");
    CString program = path(0);
    ASSERT_FALSE(program.IsEmpty());

    CString out = "x";
    EXPECT_FALSE(CConfiguration::GetPath(-1, out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_FALSE(CConfiguration::LoadConfig("XX"));
    EXPECT_FALSE(CConfiguration::LoadConfig(nullptr));  // nothing stored

    CConfiguration::WriteSettingString(1, "EN");
    ASSERT_TRUE(CConfiguration::LoadConfig(nullptr));
    EXPECT_EQ(CConfiguration::GetConfigActive(), CConfiguration::GetConfig("EN"));
    EXPECT_EQ(CConfiguration::GetCharSet(), 238);
    EXPECT_FALSE(CConfiguration::GetPath(14, out));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_STREQ(path(11), "/grammars");
    CString expected;
    CombinePath(program, "projects", expected);
    EXPECT_STREQ(path(2), expected);
    EXPECT_STREQ(path(4), "/abs/info.ini");
    CombinePath(task.string().c_str() + CString("\\"), "present.bib", expected);
    EXPECT_STREQ(path(6), expected);
    CombinePath(program, "alt.fam", expected);
    EXPECT_STREQ(path(8), expected);  // absent from the task folder: the alternative
    CombinePath(program, "res_en.so", expected);
    EXPECT_STREQ(path(10), expected);
    CString text;
    CConfiguration::GetTache(text);
    EXPECT_STREQ(text, "TASK_EN");
    CConfiguration::GetCodeLangue(text);
    EXPECT_STREQ(text, "EN");

    // Without a print choice the print code is the display code.
    CConfiguration::GetCodeConfigImpression(text);
    EXPECT_STREQ(text, "EN");
    ASSERT_TRUE(CConfiguration::LoadConfigImpression("FR"));
    CConfiguration::GetCodeConfigImpression(text);
    EXPECT_STREQ(text, "FR");
    CConfiguration::GetCodeConfig(text);
    EXPECT_STREQ(text, "EN");

    // A task without a folder: the symbol library is sought at the root, then the
    // alternative against the program folder is taken whether it exists or not.
    ASSERT_TRUE(CConfiguration::LoadConfig("FR"));
    CombinePath(program, "alt.bib", expected);
    EXPECT_STREQ(path(6), expected);
    EXPECT_EQ(CConfiguration::GetCheminTache("NO_TASK"), "");

    CConfiguration::ExitConfigs();
    EXPECT_FALSE(CConfiguration::GetPath(0, out));
    EXPECT_EQ(CConfiguration::GetConfigActive(), nullptr);
    std::remove((std::string(windows) + "/CATX.INI").c_str());
    fs::remove_all(task);
}

TEST_F(ConfigurationRegistryTest, TaskFoldersAreReadWholeUpToTheLengthOfAPath) {
    // A catalogue folder of 200 characters is read whole (the symbol library is found in
    // it); a value longer than a path may be gives no folder rather than a cut one.
    char windows[MAX_PATH] = {};
    GetWindowsDirectory(windows, MAX_PATH);
    ASSERT_LT(folder.string().size(), 150u) << "the test's folder is too deep";
    const std::string deep = folder.string() + "/" + std::string(200 - folder.string().size() - 1, 't');
    ASSERT_EQ(deep.size(), 200u);
    fs::create_directories(deep);
    std::ofstream(fs::path(deep) / "present.bib") << "x";
    const std::string tooLong = folder.string() + "/" + std::string(MAX_PATH - folder.string().size() - 1, 'u');
    ASSERT_EQ(tooLong.size(), size_t(MAX_PATH));
    WritePrivateProfileString("TASK_DEEP", "PATH", deep.c_str(), "CATX.INI");
    WritePrivateProfileString("TASK_LONG", "PATH", tooLong.c_str(), "CATX.INI");
    EXPECT_EQ(std::string(CConfiguration::GetCheminTache("TASK_DEEP")), deep);
    EXPECT_EQ(CConfiguration::GetCheminTache("TASK_LONG"), "");
    write("en.amc", "CODE=EN\nTache=TASK_DEEP\nBibSymboles=present.bib\nBibSymbolesAlt=alt.bib\n");
    useFolder();
    CConfiguration::InitConfigs("amc");
    ASSERT_TRUE(CConfiguration::LoadConfig("EN"));
    CString expected;
    CombinePath(CString(deep.c_str()) + "\\", "present.bib", expected);
    EXPECT_STREQ(path(6), expected);
    WritePrivateProfileString("TASK_DEEP", nullptr, nullptr, "CATX.INI");
    WritePrivateProfileString("TASK_LONG", nullptr, nullptr, "CATX.INI");
}

TEST_F(ConfigurationRegistryTest, TextsComeFromTheConfigurationsResourceLibrary) {
    write("en.amc", "CODE=EN\nResource=libnetwork_test_english.so\nTITLE=From the file\n");
    write("fr.amc", "CODE=FR\nResource=libbpres.so\n");
    // Resource libraries are taken from the program's folder only.
    write("xx.amc", "CODE=XX\nResource=sub/libnetwork_test_english.so\nTITLE=Kept\nOK=Yes\n");
    write("yy.amc", "CODE=YY\nResource=/tmp/libnetwork_test_english.so\nTITLE=Kept\n");
    useFolder();
    CConfiguration::InitConfigs("amc");
    struct Case {
        const char* code;
        const char* title;
        const char* ok;
        const char* first;    // the text list's first text
        const char* fourth;
        const char* columns;
    } cases[] = {
        {"EN", "Languages", "OK", "Quantity", "Maker", "Quantity\tPart number\tDescription\tMaker"},
        {"FR", "Configuration", "OK", "Quantit\xe9", "Constructeur",
         "Quantit\xe9\tR\xe9" "f\xe9rence\tD\xe9signation\tConstructeur"},  // resource texts are ANSI
        {"XX", "Kept", "Yes", nullptr, nullptr, ""},
        {"YY", "Kept", "", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        CConfiguration* configuration = CConfiguration::GetConfig(c.code);
        ASSERT_NE(configuration, nullptr) << c.code;
        CString title, check, ok, cancel, display, print, caption, columns;
        configuration->GetTextesDialogue(title, check, ok, cancel, display, print);
        EXPECT_STREQ(title, c.title) << c.code;
        EXPECT_STREQ(ok, c.ok) << c.code;
        LONG value = -1;
        configuration->GetLibellesReferences(caption, columns, value);
        EXPECT_STREQ(columns, c.columns) << c.code;
        EXPECT_EQ(value, 0);
        const CStringArray& list = configuration->GetListeLibelles().m_saLibelles;
        if (!c.first) {
            EXPECT_EQ(list.GetSize(), 0) << c.code;
            continue;
        }
        ASSERT_EQ(list.GetSize(), 4) << c.code;
        EXPECT_STREQ(list[0], c.first) << c.code;
        EXPECT_STREQ(list[3], c.fourth) << c.code;
    }
    CString first, second, message;
    CConfiguration::GetConfig("EN")->GetLibellesListe(first, second, 0);
    EXPECT_STREQ(first, "Parts list");
    EXPECT_STREQ(second, "Bill of material");
    ASSERT_TRUE(CConfiguration::LoadConfig("EN"));
    EXPECT_FALSE(CConfiguration::GetConfig("EN")->GetMessageChangement(message));
    EXPECT_TRUE(CConfiguration::GetConfig("FR")->GetMessageChangement(message));
    EXPECT_STREQ(message, "Relancez le programme pour utiliser \xab %s \xbb.");
}

TEST_F(ConfigurationRegistryTest, TitleBlockLabelsAndModelFamilies) {
    fs::path attributes = folder / "attributes.ini";
    std::ofstream(attributes) << "[TRADUCTION]\n_NUM=No.\n_CHAN=Site\n_CLI=Customer\n_SCHEM=Drawing\n_LIB=Title\n";
    CConfiguration configuration;
    configuration.AddInfo("AttributsFondPlan", attributes.string().c_str(), nullptr);  // absolute: as it stands
    CString num, nom = "kept", chan, cli, schem, lib, fol = "before";
    EXPECT_FALSE(configuration.GetLibellesCartouche(num, nom, chan, cli, schem, lib, fol));  // no "_FOL"
    EXPECT_STREQ(num, "No.");
    EXPECT_STREQ(nom, "kept");
    EXPECT_STREQ(lib, "Title");
    EXPECT_STREQ(fol, "before");
    std::ofstream(attributes, std::ios::app) << "_FOL=Sheet\n";
    EXPECT_TRUE(configuration.GetLibellesCartouche(num, nom, chan, cli, schem, lib, fol));
    EXPECT_STREQ(fol, "Sheet");
    EXPECT_STREQ(nom, "kept");
    std::ofstream(attributes) << "[TRADUCTION]\n_NUM=No.\n_CHAN=Site\n_CLI=\n_SCHEM=Drawing\n_LIB=Title\n_FOL=Sheet\n";
    EXPECT_FALSE(configuration.GetLibellesCartouche(num, nom, chan, cli, schem, lib, fol));

    // No path 8 yet, then a family file that cannot be read: the output stays, and the
    // next call tries again.
    CString family = "unchanged";
    CConfiguration::GetFamilleModele(nullptr, family);
    EXPECT_STREQ(family, "unchanged");
    write("en.amc", "CODE=EN\nFamilleModeleAlt=" + (folder / "absent.fam").string() + "\n");
    useFolder();
    CConfiguration::InitConfigs("amc");
    ASSERT_TRUE(CConfiguration::LoadConfig("EN"));
    CConfiguration::GetFamilleModele(nullptr, family);
    EXPECT_STREQ(family, "unchanged");
}

}  // namespace
