// The sample installation laid beside the program by the build, and a Windows folder laid
// from its templates: every path the profile and the configurations name is there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Section = std::map<std::string, std::string>;

// The keys of one section of an ini file, as written (the installation writes no blanks
// around "=" and no duplicate keys).
Section sectionOf(const fs::path& file, const std::string& name)
{
    Section keys;
    std::ifstream in(file);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            inside = line == "[" + name + "]";
            continue;
        }
        const size_t equals = line.find('=');
        if (inside && equals != std::string::npos) keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// Where the program finds a path of its profile or configuration: one with a drive is
// taken as it stands (drive C: is the root), any other joins the program's folder.
fs::path resolved(const std::string& value)
{
    const fs::path program = fs::path(BUSPLAN_PROGRAM).parent_path();
    if (value.size() > 2 && value[1] == ':') return fs::path(value.substr(2));
    std::string relative = value;
    for (char& c : relative)
        if (c == '\\') c = '/';
    return program / relative;
}

int layWindows(const fs::path& windows)
{
    const std::string command = std::string("'") + INSTALL_SCRIPT + "' '" + INSTALLATION + "' '" + windows.string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Installation : public ::testing::Test {
protected:
    void SetUp() override
    {
        windows = fs::path(testing::TempDir()) /
                  (std::string("installation_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(windows);
        ASSERT_EQ(layWindows(windows), 0);
    }
    void TearDown() override { fs::remove_all(windows); }

    fs::path windows;
};

} // namespace

TEST_F(Installation, EveryPathOfTheProfileNamesAnExistingFile)
{
    const Section paths = sectionOf(windows / "busplan.ini", "Pathnames");
    for (const char* key : {"Configs", "Grammaire", "InfoCat", "InfoCatAdd", "Preference", "Affaires", "ExportRefs"})
        EXPECT_EQ(paths.count(key), 1u) << key;
    for (const auto& [key, value] : paths) {
        const fs::path path = resolved(value);
        // The options write the Preference file at their first OK: its folder is there.
        EXPECT_TRUE(fs::exists(key == "Preference" ? path.parent_path() : path)) << key << "=" << value;
        EXPECT_EQ(value.find("@"), std::string::npos) << key << " keeps a mark";
    }
}

TEST_F(Installation, EveryPathOfEachConfigurationNamesAnExistingFile)
{
    const fs::path configs = resolved(sectionOf(windows / "busplan.ini", "Pathnames").at("Configs"));
    const std::string code = sectionOf(windows / "busplan.ini", "Settings").at("LocalizationConfig");
    int found = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(configs)) {
        if (entry.path().extension() != ".amc") continue;
        ++found;
        // A configuration file is lines of "key=value" without a section.
        std::ifstream in(entry.path());
        std::string line, fileCode;
        while (std::getline(in, line)) {
            const size_t equals = line.find('=');
            if (equals == std::string::npos) continue;
            const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
            if (key == "CODE") fileCode = value;
            for (const char* pathKey : {"Resource", "InfoGen", "FondPlan", "BibSymboles", "BibSymbolesAlt",
                                        "IndexSymboles", "Splash", "Help", "FamilleModele", "AttributsFondPlan"})
                if (key == pathKey) EXPECT_TRUE(fs::exists(resolved(value))) << entry.path() << ": " << line;
        }
        EXPECT_EQ(fileCode, code) << entry.path();
    }
    EXPECT_EQ(found, 1);
    // The resource library is code: it must be the program's own, in the program's folder.
    EXPECT_TRUE(fs::exists(fs::path(BUSPLAN_PROGRAM).parent_path() / "libbpres.so"));
}

TEST_F(Installation, EveryCatalogueTaskOfTheCatalogueInformationHasItsConnectedCatalogues)
{
    const Section tasks = sectionOf(windows / "infocat.ini", "TACHE");
    ASSERT_EQ(tasks.size(), 3u);
    for (const auto& [use, task] : tasks) {
        const Section catx = sectionOf(windows / "CATX.INI", task);
        ASSERT_EQ(catx.count("PATH"), 1u) << use << "=" << task;
        const Section registry = sectionOf(fs::path(catx.at("PATH")) / "BLBX.INI", "GEN");
        EXPECT_EQ(registry.at("CSTR_1"), "ASI") << task;
        EXPECT_EQ(registry.at("ADD_1"), "USR") << task;
    }
    // The navigator's settings name the task and the folders of its catalogues.
    EXPECT_EQ(sectionOf(windows / "CNAVI.INI", "PARAM").at("TASK"), tasks.at("CNAVI"));
}

TEST_F(Installation, ALaterLayingKeepsTheUsersFolder)
{
    std::ofstream(windows / "busplan.ini", std::ios::app) << "[Recent File List]\nFile1=C:/projet.asi\n";
    std::ofstream(windows / "Preference") << "user";
    ASSERT_EQ(layWindows(windows), 0);
    EXPECT_EQ(sectionOf(windows / "busplan.ini", "Recent File List").at("File1"), "C:/projet.asi");
    std::ifstream preference(windows / "Preference");
    std::string kept;
    preference >> kept;
    EXPECT_EQ(kept, "user");
}
