// The version reader over libraries whose version resources hold the cases: every string
// under 040904E4, strings under 04090000 only, no "LegalTrademarks"; through Lit and
// through the parse of a block.
#include "infoform/info_version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Seen {
    std::string fileVersion, productVersion, flags, type, os, subtype, language;
    std::vector<std::string> values;
    bool operator==(const Seen&) const = default;
};

Seen seen(CInfoVersion& info)
{
    Seen s;
    CString text;
    info.GetVersionFichier(text);
    s.fileVersion = text;
    info.GetVersionProduit(text);
    s.productVersion = text;
    info.GetAttributs(text);
    s.flags = text;
    info.GetType(text);
    s.type = text;
    info.GetSysteme(text);
    s.os = text;
    info.GetSousType(text);
    s.subtype = text;
    info.GetLangue(text);
    s.language = text;
    for (int i = 0; i < 8; ++i) {
        info.GetValeur(i, text);
        if (!text.IsEmpty()) s.values.push_back(std::string(text));
    }
    return s;
}

class VersionReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* path : {VERSION_LIBRARY_ENGLISH, VERSION_LIBRARY_NEUTRAL_CODEPAGE, VERSION_LIBRARY_NO_TRADEMARKS}) {
            HMODULE module = LoadLibrary(path);
            ASSERT_NE(module, nullptr) << path;
            modules.push_back(module);
        }
    }
    void TearDown() override
    {
        for (HMODULE module : modules) FreeLibrary(module);
    }
    std::vector<HMODULE> modules;
};

const Seen english = {"3.12.0.65535", "3.1.2.0", "Debug PreRel Patched    ", "App", "NT-Win32", " ",
                      "English (United States)",
                      {"Automatismes R\xE9unis", "Bus planner", "3.12", "BUSPLAN", "\xA9 2026", "None", "Busplan", "3.1"}};
const Seen neutral = {"1.0.0.1", "1.0.0.0", "      Unknown", "Driver", "DOS-Win16", "Printer drv", "French (France)",
                      {"Neutral", "Printer", "Print"}};
const Seen noTrademarks = {"0.0.0.0", "65535.65535.65535.65535", "   Private Info Special ", "Font", "Unknown", "", "",
                           {"Glyphs", "0", "GLY", "none", "Glyph set", "9"}};

TEST_F(VersionReader, ReadsEachCaseThroughLit)
{
    struct Case {
        const char* path;
        const Seen& expected;
    } cases[] = {
        {VERSION_LIBRARY_ENGLISH, english},
        {VERSION_LIBRARY_NEUTRAL_CODEPAGE, neutral},
        {VERSION_LIBRARY_NO_TRADEMARKS, noTrademarks},
    };
    // One reader for all: a font of an unnamed subtype after a driver keeps no old text.
    CInfoVersion info;
    for (const Case& c : cases) {
        EXPECT_TRUE(info.SetFichier(c.path));
        EXPECT_EQ(seen(info), c.expected) << c.path;
    }
    CString product;
    info.GetValeur(4, product);
    EXPECT_STREQ(product, "Glyph set") << "an empty description and no trademarks move the product name up";
}

TEST_F(VersionReader, PositionsFollowTheStringsFound)
{
    CInfoVersion info(VERSION_LIBRARY_NO_TRADEMARKS);
    EXPECT_TRUE(info.Lit());
    CString text;
    info.GetValeur(5, text);
    EXPECT_STREQ(text, "9");
    info.GetValeur(-1, text);
    EXPECT_STREQ(text, "");
    info.GetValeur(6, text);
    EXPECT_STREQ(text, "") << "past the end";
}

TEST_F(VersionReader, AFileWithoutInformationGivesEmptyTexts)
{
    CInfoVersion info(VERSION_LIBRARY_ENGLISH);
    CString text;
    info.GetType(text);
    EXPECT_STREQ(text, "App");
    info.SetFichier("/no/such/library.so");
    EXPECT_FALSE(info.Lit());
    EXPECT_EQ(seen(info), Seen{});
    CInfoVersion never;
    EXPECT_EQ(seen(never), Seen{});
}

TEST_F(VersionReader, ParsesABlockAsTheSystemHandsItOver)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(VERSION_LIBRARY_NEUTRAL_CODEPAGE, &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(GetFileVersionInfo(VERSION_LIBRARY_NEUTRAL_CODEPAGE, handle, size, block.data()));
    CInfoVersion info("/no/such/library.so");
    info.Analyse(block.data());
    CString text;
    info.GetVersionFichier(text); // the first query reads the (missing) file, emptying all
    EXPECT_STREQ(text, "");
    info.Analyse(block.data());
    info.GetSousType(text);
    EXPECT_STREQ(text, "Printer drv") << "read once: the parse stands";
    info.GetLangue(text);
    EXPECT_STREQ(text, "French (France)");

    // Damaged information (its length covers the whole buffer) reads as none.
    const std::vector<BYTE> junk(0x20000, 0xFF);
    info.Analyse(junk.data());
    EXPECT_EQ(seen(info), Seen{});
}

} // namespace
