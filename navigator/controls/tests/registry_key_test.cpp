// The registry reader over a registry file in the suite's Windows directory: default
// values of keys below a subkey, the 128 bytes it reads, and the comparison's flag.
#include "cnavi/registry_key.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override {
        char windows[MAX_PATH];
        ASSERT_GT(GetWindowsDirectory(windows, sizeof windows), 0u);
        std::ofstream(win32HostPath(windows) + "/" + win32RegistryFileName, std::ios::binary)
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Bom\\Program]\n"
               "@=C:\\Bom\\bom.exe\n"
               "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Bom\\Long]\n"
               "@="
            << std::string(127, 'x') << "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Bom\\TooLong]\n@=" << std::string(128, 'y')
            << "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Maker\\Bom\\Named]\n"
               "Path=not the default value\n";
    }
    void TearDown() override {
        char windows[MAX_PATH];
        GetWindowsDirectory(windows, sizeof windows);
        std::remove((win32HostPath(windows) + "/" + win32RegistryFileName).c_str());
    }

    cnavi::CRegistryKey machine{HKEY_LOCAL_MACHINE};
};

TEST_F(RegistryKeyTest, ValuesBelowASubkeyReadWithin128Bytes) {
    struct Case {
        const char* subKey;
        const char* valueKey;
        SHORT exists;
        const char* text;  // what ReadValue leaves in the string
    };
    const Case cases[] = {
        {"SOFTWARE\\Maker", "Bom\\Program", 1, "C:\\Bom\\bom.exe"},
        {"SOFTWARE\\Maker\\Bom", "Program", 1, "C:\\Bom\\bom.exe"},
        {"software\\maker", "BOM\\PROGRAM", 1, "C:\\Bom\\bom.exe"},
        {"SOFTWARE\\Maker\\Bom", "Long", 1, nullptr},
        {"SOFTWARE\\Maker\\Bom", "TooLong", 0, "unchanged"},
        {"SOFTWARE\\Maker\\Bom", "Named", 1, ""},  // a key's default value is "" until set
        {"SOFTWARE\\Maker\\Bom", "Missing", 0, "unchanged"},
        {"SOFTWARE\\Other", "Program", 0, "unchanged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.subKey) + " / " + c.valueKey);
        EXPECT_EQ(machine.ValueExists(c.subKey, c.valueKey), c.exists);
        CString value = "unchanged";
        EXPECT_EQ(machine.ReadValue(c.subKey, c.valueKey, value), c.exists);
        EXPECT_STREQ(value, c.text ? c.text : std::string(127, 'x').c_str());
    }
    EXPECT_EQ(cnavi::CRegistryKey(HKEY_CURRENT_USER).ValueExists("SOFTWARE\\Maker", "Bom\\Program"), 0)
        << "another root";
}

TEST_F(RegistryKeyTest, ValueEqualsClearsItsFlagWhenTheValueDiffers) {
    struct Case {
        const char* valueKey;
        const char* expected;
        SHORT read;
        BOOL equal;
    };
    const Case cases[] = {
        {"Program", "C:\\Bom\\bom.exe", 1, TRUE},
        {"Program", "C:\\BOM\\BOM.EXE", 1, FALSE},  // letter case counts
        {"Program", "C:\\Bom", 1, FALSE},
        {"Missing", "C:\\Bom\\bom.exe", 0, TRUE},  // set on entry, left when nothing was read
    };
    for (const Case& c : cases) {
        BOOL equal = 5;
        EXPECT_EQ(machine.ValueEquals("SOFTWARE\\Maker\\Bom", c.valueKey, c.expected, equal), c.read) << c.expected;
        EXPECT_EQ(equal, c.equal) << c.valueKey << " " << c.expected;
    }
}

} // namespace
