// Reading the registry from its file in the Windows directory: opening keys, the default
// and named values, sizes, and the errors of missing keys, values and closed handles.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

namespace {

class RegistryRead : public testing::Test {
protected:
    void SetUp() override
    {
        char windows[MAX_PATH];
        ASSERT_GT(GetWindowsDirectory(windows, sizeof windows), 0u);
        std::ofstream(std::string(win32HostPath(windows)) + "/" + win32RegistryFileName, std::ios::binary)
            << "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Varnholt\\Busplan]\n"
               "IdVersion=4.2.1\n"
               "@=The planner\n"
               "Empty=\n"
               "[HKEY_CURRENT_USER\\Software\\Maker\\Tools\\Deep]\n"
               "Path=C:\\Tools\\caf\xE9\n"
               "[HKEY_CURRENT_USER\\Software\\Other]\n"
               "; a comment is no value\n";
    }
    void TearDown() override
    {
        for (HKEY key : opened) RegCloseKey(key);
    }

    // Opens a key that the test closes at its end.
    LSTATUS open(HKEY root, const char* path, HKEY& key, REGSAM access = KEY_READ)
    {
        const LSTATUS status = RegOpenKeyEx(root, path, 0, access, &key);
        if (status == ERROR_SUCCESS) opened.push_back(key);
        return status;
    }

    std::vector<HKEY> opened;
};

TEST_F(RegistryRead, KeysOpenWhenTheFileHasThemOrAKeyBelowThem)
{
    struct Case {
        HKEY root;
        const char* path;
        LSTATUS expected;
    } const cases[] = {
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", ERROR_SUCCESS},
        {HKEY_LOCAL_MACHINE, "software\\VARNHOLT\\busplan", ERROR_SUCCESS}, // names ignore case
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt", ERROR_SUCCESS},          // a key with a subkey only
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan\\", ERROR_SUCCESS},
        {HKEY_LOCAL_MACHINE, "", ERROR_SUCCESS},
        {HKEY_LOCAL_MACHINE, nullptr, ERROR_SUCCESS},
        {HKEY_CURRENT_USER, "Software\\Other", ERROR_SUCCESS},             // a section without values
        {HKEY_CURRENT_USER, "SOFTWARE\\Varnholt\\Busplan", ERROR_FILE_NOT_FOUND}, // another root
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Bus", ERROR_FILE_NOT_FOUND},    // a prefix of a name
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Missing", ERROR_FILE_NOT_FOUND},
        {HKEY_CLASSES_ROOT, "SOFTWARE", ERROR_FILE_NOT_FOUND},
        {HKEY_LOCAL_MACHINE, "\\SOFTWARE", ERROR_BAD_PATHNAME},
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\\\Varnholt", ERROR_BAD_PATHNAME},
    };
    for (const Case& c : cases) {
        HKEY key = HKEY(1);
        EXPECT_EQ(open(c.root, c.path, key), c.expected) << (c.path ? c.path : "(null)");
        if (c.expected != ERROR_SUCCESS) {
            EXPECT_EQ(key, nullptr) << "a failed open leaves no handle";
        }
    }
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);

    // A subkey of an opened key; the key opened again by an empty name.
    HKEY software, busplan, again;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE", software), ERROR_SUCCESS);
    ASSERT_EQ(open(software, "Varnholt\\Busplan", busplan), ERROR_SUCCESS);
    ASSERT_EQ(open(busplan, "", again), ERROR_SUCCESS);
    EXPECT_NE(again, busplan);
    char text[32];
    DWORD size = sizeof text;
    EXPECT_EQ(RegQueryValueEx(again, "IdVersion", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "4.2.1");
}

TEST_F(RegistryRead, ValuesComeWithTheirTypeAndSize)
{
    HKEY key;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", key, KEY_ALL_ACCESS), ERROR_SUCCESS);
    struct Case {
        const char* name;
        LSTATUS status;
        const char* text;
    } const cases[] = {
        {"IdVersion", ERROR_SUCCESS, "4.2.1"},
        {"idversion", ERROR_SUCCESS, "4.2.1"},
        {"Empty", ERROR_SUCCESS, ""},
        {nullptr, ERROR_SUCCESS, "The planner"}, // the default value
        {"", ERROR_SUCCESS, "The planner"},
        {"Missing", ERROR_FILE_NOT_FOUND, nullptr},
    };
    for (const Case& c : cases) {
        const char* label = c.name ? c.name : "(null)";
        char text[64];
        std::memset(text, 'x', sizeof text);
        DWORD type = 99, size = sizeof text;
        EXPECT_EQ(RegQueryValueEx(key, c.name, nullptr, &type, reinterpret_cast<LPBYTE>(text), &size), c.status) << label;
        if (!c.text) continue;
        EXPECT_EQ(type, DWORD(REG_SZ)) << label;
        EXPECT_EQ(size, std::strlen(c.text) + 1) << label << ": the size counts the NUL";
        EXPECT_STREQ(text, c.text) << label;
        // Only the size: data null.
        size = 0;
        EXPECT_EQ(RegQueryValueEx(key, c.name, nullptr, nullptr, nullptr, &size), ERROR_SUCCESS) << label;
        EXPECT_EQ(size, std::strlen(c.text) + 1) << label;
    }
    EXPECT_EQ(RegQueryValueEx(key, "IdVersion", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS)
        << "a query for nothing but presence";
}

TEST_F(RegistryRead, ABufferTooSmallGetsMoreDataAndTheSizeNeeded)
{
    HKEY key;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", key), ERROR_SUCCESS);
    for (DWORD given : {0u, 1u, 5u}) { // "4.2.1" needs 6 bytes
        char text[8] = "unused";
        DWORD size = given;
        EXPECT_EQ(RegQueryValueEx(key, "IdVersion", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size),
                  ERROR_MORE_DATA)
            << given;
        EXPECT_EQ(size, 6u) << given;
    }
    char exact[6];
    DWORD size = sizeof exact;
    EXPECT_EQ(RegQueryValueEx(key, "IdVersion", nullptr, nullptr, reinterpret_cast<LPBYTE>(exact), &size), ERROR_SUCCESS);
    EXPECT_STREQ(exact, "4.2.1");

    // RegQueryValue counts in a LONG the same way.
    char text[4];
    LONG length = sizeof text;
    EXPECT_EQ(RegQueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", text, &length), ERROR_MORE_DATA);
    EXPECT_EQ(length, 12);
    length = -5;
    EXPECT_EQ(RegQueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", text, &length), ERROR_MORE_DATA);
    EXPECT_EQ(length, 12);
}

TEST_F(RegistryRead, RegQueryValueReadsTheDefaultValueOfASubkey)
{
    struct Case {
        HKEY root;
        const char* subKey;
        LSTATUS status;
        const char* text;
    } const cases[] = {
        {HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", ERROR_SUCCESS, "The planner"},
        {HKEY_CURRENT_USER, "Software\\Maker\\Tools\\Deep", ERROR_SUCCESS, ""}, // never set: empty
        {HKEY_CURRENT_USER, "Software\\Maker", ERROR_SUCCESS, ""},
        {HKEY_CURRENT_USER, "Software\\Absent", ERROR_FILE_NOT_FOUND, nullptr},
        {HKEY_LOCAL_MACHINE, "\\SOFTWARE", ERROR_BAD_PATHNAME, nullptr},
        {HKEY_LOCAL_MACHINE, nullptr, ERROR_SUCCESS, ""}, // the root's own
    };
    for (const Case& c : cases) {
        const char* label = c.subKey ? c.subKey : "(null)";
        char text[64] = "unchanged";
        LONG size = sizeof text;
        EXPECT_EQ(RegQueryValue(c.root, c.subKey, text, &size), c.status) << label;
        if (!c.text) continue;
        EXPECT_STREQ(text, c.text) << label;
        EXPECT_EQ(size, LONG(std::strlen(c.text) + 1)) << label;
        size = 0;
        EXPECT_EQ(RegQueryValue(c.root, c.subKey, nullptr, &size), ERROR_SUCCESS) << label;
        EXPECT_EQ(size, LONG(std::strlen(c.text) + 1)) << label;
    }
}

TEST_F(RegistryRead, TextKeepsItsCodePage)
{
    HKEY key;
    ASSERT_EQ(open(HKEY_CURRENT_USER, "Software\\Maker\\Tools\\Deep", key), ERROR_SUCCESS);
    char text[64];
    DWORD size = sizeof text;
    ASSERT_EQ(RegQueryValueEx(key, "Path", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "C:\\Tools\\caf\xE9");
}

TEST_F(RegistryRead, ClosedAndUnknownHandlesAreRefused)
{
    HKEY key;
    ASSERT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", 0, KEY_READ, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
    char text[16];
    DWORD size = sizeof text;
    LONG length = sizeof text;
    HKEY sub;
    for (HKEY bad : {key, HKEY(nullptr), HKEY(0x1234), HKEY(UINT_PTR(0x80000004))}) {
        EXPECT_EQ(RegQueryValueEx(bad, "IdVersion", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValue(bad, nullptr, text, &length), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegOpenKeyEx(bad, "x", 0, KEY_READ, &sub), ERROR_INVALID_HANDLE);
    }
    // A new key does not take the closed one's place: its old handle stays refused.
    HKEY next;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", next), ERROR_SUCCESS);
    EXPECT_NE(next, key);
    EXPECT_EQ(RegQueryValueEx(key, "IdVersion", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    // Predefined keys close without harm and stay usable.
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", text, &length), ERROR_SUCCESS);
}

TEST_F(RegistryRead, QueriesCheckTheirArgumentsAndAccess)
{
    HKEY key, noQuery;
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", key), ERROR_SUCCESS);
    char text[16];
    DWORD size = sizeof text, reserved = 0;
    EXPECT_EQ(RegQueryValueEx(key, "IdVersion", &reserved, nullptr, reinterpret_cast<LPBYTE>(text), &size),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueEx(key, "IdVersion", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValue(key, nullptr, text, nullptr), ERROR_INVALID_PARAMETER);
    ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Varnholt\\Busplan", noQuery, KEY_SET_VALUE), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(noQuery, "IdVersion", nullptr, nullptr, reinterpret_cast<LPBYTE>(text), &size),
              ERROR_ACCESS_DENIED);
}

TEST_F(RegistryRead, AMissingFileHasOnlyTheRoots)
{
    char windows[MAX_PATH];
    GetWindowsDirectory(windows, sizeof windows);
    std::remove((std::string(win32HostPath(windows)) + "/" + win32RegistryFileName).c_str());
    HKEY key;
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE", key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, nullptr, key), ERROR_SUCCESS);
    char text[4];
    LONG size = sizeof text;
    EXPECT_EQ(RegQueryValue(HKEY_CURRENT_USER, nullptr, text, &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, "");
}

} // namespace
