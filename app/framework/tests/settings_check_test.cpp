// The start's check of its settings: the Windows folder and the settings file, each fault
// named with the file and what was expected of it, before anything is read from them.
#include "settings_check.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The Windows folder the check sees, for one case; the process's own comes back after.
class WindowsFolder {
public:
    explicit WindowsFolder(const std::string& folder) : saved_(std::getenv("BUSPLAN_WINDIR") ? std::getenv("BUSPLAN_WINDIR") : "") {
        ::setenv("BUSPLAN_WINDIR", folder.c_str(), 1);
    }
    ~WindowsFolder() { ::setenv("BUSPLAN_WINDIR", saved_.c_str(), 1); }

private:
    std::string saved_;
};

void writeBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(SettingsCheckTest, EachFaultNamesTheFileAndWhatWasExpected) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(::testing::TempDir()) / "settings_check";
    fs::remove_all(base);
    fs::create_directories(base);
    const std::string good = "[Settings]\r\nLocalizationConfig=FR\r\n[Pathnames]\r\nConfigs=C:/install/configs\r\n";
    struct Case {
        const char* what;
        std::function<void(const fs::path& windows)> lay;
        std::string expected;  // a part of the message, empty when the settings are sound
    };
    const Case cases[] = {
        {"sound settings", [&](const fs::path& w) { fs::create_directories(w); writeBytes((w / "busplan.ini").string(), good); }, ""},
        {"a file in the folder's place", [](const fs::path& w) { writeBytes(w.string(), "x"); }, "is a file, not a folder"},
        {"no settings file", [](const fs::path& w) { fs::create_directories(w); }, "busplan.ini\" was not found"},
        {"a folder in the file's place", [](const fs::path& w) { fs::create_directories(w / "busplan.ini"); }, "is a folder"},
        {"an empty settings file", [](const fs::path& w) { fs::create_directories(w); writeBytes((w / "busplan.ini").string(), ""); }, "is empty"},
        {"garbage", [](const fs::path& w) {
             fs::create_directories(w);
             writeBytes((w / "busplan.ini").string(), std::string("\x01\x02[\xFF=\n\0\0garbage", 16));
         }, "is damaged"},
        {"settings without the configurations' folder", [](const fs::path& w) {
             fs::create_directories(w);
             writeBytes((w / "busplan.ini").string(), "[Settings]\nLocalizationConfig=FR\n");
         }, "is damaged"},
        {"2 MB of garbage, never read", [](const fs::path& w) {
             fs::create_directories(w);
             writeBytes((w / "busplan.ini").string(), std::string(2 * 1024 * 1024, 'g'));
         }, "too large"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const fs::path windows = base / ("w" + std::to_string(++n));
        c.lay(windows);
        WindowsFolder folder(windows.string());
        const std::string problem = framework::ProblemeReglages("busplan.ini");
        if (c.expected.empty()) {
            EXPECT_EQ(problem, "") << c.what;
            continue;
        }
        EXPECT_NE(problem.find(c.expected), std::string::npos) << c.what << ": " << problem;
        EXPECT_NE(problem.find("w" + std::to_string(n)), std::string::npos) << c.what << " names the place: " << problem;
        EXPECT_NE(problem.find("busplan.ini"), std::string::npos) << c.what << ": " << problem;
    }
    fs::remove_all(base);
}

TEST(SettingsCheckTest, ALongNameIsCutForItsMessage) {
    EXPECT_EQ(framework::NomPourMessage("busplan.ini"), "busplan.ini");
    const std::string cut = framework::NomPourMessage(std::string(20000, 'n'));
    EXPECT_LT(cut.size(), 300u);
    EXPECT_EQ(cut.substr(cut.size() - 3), "...");
}

} // namespace
