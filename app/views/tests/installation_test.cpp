// The sample installation laid beside the program by the build, and a Windows folder laid
// from its templates: every path the profile and the configurations name is there.
#include <gtest/gtest.h>

#include <windows.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "symlib/symlib.h"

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
                if (key == pathKey) {
                    EXPECT_TRUE(fs::exists(resolved(value))) << entry.path() << ": " << line;
                }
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
    // The navigator's settings name the task and the folders of its catalogues, its drawing
    // folder the product drawing of its market.
    EXPECT_EQ(sectionOf(windows / "CNAVI.INI", "PARAM").at("TASK"), tasks.at("CNAVI"));
    std::string drawings = sectionOf(windows / "CNAVI.INI", "PATH")["DXF"];
    std::replace(drawings.begin(), drawings.end(), '\\', '/');
    const fs::path drawing = fs::path(drawings) / "maitre_ab.dxf";
    EXPECT_TRUE(fs::is_regular_file(drawing) && fs::file_size(drawing) > 0) << drawing;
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

// Each placed symbol gets its own visible attributes only when the library carries them
// mandatory and shown; the background plans carry their title-block fields so and the
// bounds of the sheet's usable zone.
TEST_F(Installation, TheSymbolLibrariesCarryTheirAttributesMandatoryAndShown)
{
    const struct {
        const char* file;
        std::vector<std::string> symbols;
    } libraries[] = {{"symboles/topologie.bib", {"ASDEF", "TMAITRE", "TESCL", "TALIM", "TREPET"}},
                     {"plans/fonds.bib", {"A3", "A4"}}};
    for (const auto& l : libraries) {
        const std::string path = std::string(INSTALLATION) + "/" + l.file;
        WORD library = BG_BibFicRst(path.c_str(), 0, nullptr);
        ASSERT_NE(library, 0) << path;
        std::vector<std::string> symbols;
        for (DWORD symbol = 0; (symbol = BG_SymGetNxt(library, symbol)) != 0;) {
            char name[16] = {};
            WORD graphic = 0;
            BG_SymGetDef(library, symbol, name, nullptr, &graphic, nullptr, nullptr, nullptr);
            symbols.push_back(name);
            EXPECT_NE(graphic, 0) << name;
            int fields = 0;
            for (DWORD attribute = 0; (attribute = BG_AttGetNxt(library, symbol, attribute)) != 0;) {
                char type[16] = {};
                BYTE bits = 0;
                DWORD style = 0;
                ASSERT_EQ(BG_AttGetDef(library, attribute, type, nullptr, &bits, &style), 0u) << name;
                const std::string typeName(type);
                const bool zone =
                    typeName == "UTOP" || typeName == "UBOTTOM" || typeName == "ULEFT" || typeName == "URIGHT";
                if (!zone) {
                    EXPECT_EQ(bits & (2 | 4 | 8), 2 | 4 | 8) << l.file << " " << name << " " << typeName;
                }
                fields += zone ? 0 : 1;
            }
            EXPECT_GT(fields, 0) << l.file << " " << name;
        }
        EXPECT_EQ(symbols, l.symbols) << path;
        BG_BibDelete(&library);
    }
}
