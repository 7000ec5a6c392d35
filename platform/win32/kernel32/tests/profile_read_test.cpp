#include <windows.h>

#include "kernel_test_folder.h"

namespace {

using namespace std::string_literals;

class ProfileReading : public KernelFolderTest {
protected:
    void SetUp() override {
        KernelFolderTest::SetUp();
        file = at("settings.ini");
        writeText(file,
                  "; settings of the test\r\n"
                  "[MSGERR]\r\n"
                  "ACTIF = VRAI \r\n"
                  "Quoted=\"  spaced  \"\r\n"
                  "Single='x'\r\n"
                  "Half=\"open\r\n"
                  "Empty=\r\n"
                  "Accent=\xE9t\xE9\r\n"
                  "bare word\r\n"
                  "; comment=not a key\r\n"
                  "\r\n"
                  "  [ Numbers ]  \r\n"
                  "N1=42\r\n"
                  "N2=-17\r\n"
                  "N3=12abc\r\n"
                  "N4=abc\r\n"
                  "N5=+8\r\n"
                  "N6=\"7\"\r\n"
                  "N7=\r\n"
                  "[msgerr]\r\n"
                  "ACTIF=shadowed\r\n");
    }

    std::string get(const char* section, const char* key, const char* fallback = "dflt") {
        char buffer[256];
        GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file.c_str());
        return buffer;
    }

    static std::string list(const char* buffer, DWORD length) { return std::string(buffer, length); }

    std::string file;
};

TEST_F(ProfileReading, ValuesAsWindowsReadsThem) {
    struct Case { const char* section; const char* key; const char* fallback; std::string expected; };
    const Case cases[] = {
        {"MSGERR", "ACTIF", "", "VRAI"},              // blanks around trimmed
        {"msgerr", "actif", "", "VRAI"},              // case-insensitive; first section wins
        {"MSGERR", "Quoted", "", "  spaced  "},       // one pair of quotes removed, blanks inside kept
        {"MSGERR", "Single", "", "x"},
        {"MSGERR", "Half", "", "\"open"},
        {"MSGERR", "Empty", "dflt", ""},              // present but empty: not the default
        {"MSGERR", "ACCENT", "", "\xE9t\xE9"},        // bytes kept
        {"MSGERR", "BARE WORD", "dflt", ""},
        {"MSGERR", "; comment", "dflt", "dflt"},
        {"MSGERR", "missing", "FAUX", "FAUX"},
        {"MSGERR", "missing", "trailing  \t", "trailing"},  // default loses trailing blanks
        {"MSGERR", "missing", nullptr, ""},
        {"Numbers", "N1", "", "42"},                  // header with blanks inside and around
        {"nowhere", "N1", "d", "d"},
    };
    for (const Case& c : cases) EXPECT_EQ(get(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;

    struct IntCase { const char* key; UINT expected; };
    const IntCase ints[] = {{"N1", 42}, {"N2", UINT(-17)}, {"N3", 12}, {"N4", 0}, {"N5", 8}, {"N6", 7}, {"N7", 99}, {"N8", 99}};
    for (const IntCase& c : ints)
        EXPECT_EQ(GetPrivateProfileInt("numbers", c.key, 99, file.c_str()), c.expected) << c.key;
}

TEST_F(ProfileReading, ListsAreNulSeparatedAndDoubleNulEnded) {
    char buffer[256];
    DWORD n = GetPrivateProfileString(nullptr, nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(list(buffer, n + 1), "MSGERR\0Numbers\0\0"s);
    n = GetPrivateProfileSectionNames(buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(list(buffer, n + 1), "MSGERR\0Numbers\0\0"s);
    n = GetPrivateProfileString("numbers", nullptr, "", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(list(buffer, n + 1), "N1\0N2\0N3\0N4\0N5\0N6\0N7\0\0"s);
    n = GetPrivateProfileSection("MsgErr", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(list(buffer, n + 1), "ACTIF=VRAI\0Quoted=\"  spaced  \"\0Single='x'\0Half=\"open\0Empty=\0"
                                   "Accent=\xE9t\xE9\0bare word\0\0"s);
    n = GetPrivateProfileString("nowhere", nullptr, "dflt", buffer, sizeof buffer, file.c_str());
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(list(buffer, 2), "\0\0"s);
}

TEST_F(ProfileReading, TruncationResults) {
    struct Case { const char* section; const char* key; DWORD size; DWORD result; std::string content; };
    const Case cases[] = {
        {"MSGERR", "ACTIF", 5, 4, "VRAI\0"s},          // fits exactly
        {"MSGERR", "ACTIF", 4, 3, "VRA\0"s},           // value cut: size - 1
        {"MSGERR", "ACTIF", 1, 0, "\0"s},
        {"MSGERR", "missing", 3, 2, "dd\0"s},          // the default is cut the same way
        {nullptr, nullptr, 10, 8, "MSGERR\0N\0\0"s}, // list cut: size - 2, two NULs
        {nullptr, nullptr, 16, 15, "MSGERR\0Numbers\0\0"s},
        {nullptr, nullptr, 15, 13, "MSGERR\0Number\0\0"s},
        {"Numbers", nullptr, 2, 0, "\0\0"s},
        {"Numbers", nullptr, 1, 0, "\0"s},
    };
    for (const Case& c : cases) {
        std::string buffer(c.size + 4, '#');
        const DWORD result =
            GetPrivateProfileString(c.section, c.key, "dddd", buffer.data(), c.size, file.c_str());
        EXPECT_EQ(result, c.result) << (c.key ? c.key : "(list)") << " size " << c.size;
        EXPECT_EQ(buffer.substr(0, c.size), c.content) << (c.key ? c.key : "(list)") << " size " << c.size;
        EXPECT_EQ(buffer.substr(c.size), "####") << "nothing written past the buffer";
    }
    std::string section(12, '#');
    EXPECT_EQ(GetPrivateProfileSection("numbers", section.data(), 10, file.c_str()), 8u);
    EXPECT_EQ(section, "N1=42\0N2\0\0##"s);
    EXPECT_EQ(GetPrivateProfileString("MSGERR", "ACTIF", "", nullptr, 0, file.c_str()), 0u);
}

TEST_F(ProfileReading, MissingOrOddFilesReadAsEmpty) {
    char buffer[32];
    SetLastError(0);
    EXPECT_EQ(GetPrivateProfileString("S", "K", "def", buffer, sizeof buffer, at("none.ini").c_str()), 3u);
    EXPECT_STREQ(buffer, "def");
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetPrivateProfileInt("S", "K", 5, at("none.ini").c_str()), 5u);
    EXPECT_EQ(GetPrivateProfileSectionNames(buffer, sizeof buffer, at("none.ini").c_str()), 0u);

    std::filesystem::create_directories(at("folder.ini"));
    EXPECT_EQ(GetPrivateProfileString("S", "K", "def", buffer, sizeof buffer, at("folder.ini").c_str()), 3u);

    const std::string odd = at("odd.ini");
    writeText(odd, "\xEF\xBB\xBF[A]\nk=1\n[B\nk=2\n]x=3\n=4\nk\0ey=5\n[A]\nz=6"s);
    EXPECT_EQ(GetPrivateProfileInt("A", "k", 0, odd.c_str()), 1u) << "byte-order mark skipped";
    EXPECT_EQ(GetPrivateProfileInt("B", "k", 0, odd.c_str()), 2u) << "header without closing bracket";
    EXPECT_EQ(GetPrivateProfileInt("B", "]x", 0, odd.c_str()), 3u);
    EXPECT_EQ(GetPrivateProfileInt("A", "z", 0, odd.c_str()), 0u) << "a repeated section is shadowed";
}

TEST_F(ProfileReading, BareNamesLiveInTheWindowsDirectory) {
    writeText(windir + "/VORANTE.INI", "[MSGERR]\nACTIF=VRAI\n");
    char buffer[20];
    GetPrivateProfileString("MSGERR", "ACTIF", "FAUX", buffer, 20, "vorante.ini");
    EXPECT_STREQ(buffer, "VRAI");
    GetPrivateProfileString("MSGERR", "ACTIF", "FAUX", buffer, 20, "C:\\WINDOWS\\VORANTE.INI");
    EXPECT_STREQ(buffer, "FAUX") << "a path with a folder is taken as written";

    writeText(windir + "/win.ini", "[Sketch]\nARCS=POLY\n");
    GetProfileString("sketch", "arcs", "", buffer, 20);
    EXPECT_STREQ(buffer, "POLY");
    EXPECT_EQ(GetProfileInt("Sketch", "none", 3), 3u);
}

TEST_F(ProfileReading, SeesChangesMadeBehindItsBack) {
    EXPECT_EQ(get("MSGERR", "ACTIF"), "VRAI");
    writeText(file, "[MSGERR]\nACTIF=FAUX, longer\n");
    EXPECT_EQ(get("MSGERR", "ACTIF"), "FAUX, longer");
    std::filesystem::remove(file);
    EXPECT_EQ(get("MSGERR", "ACTIF"), "dflt");
}

} // namespace
