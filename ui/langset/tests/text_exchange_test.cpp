#include "langset_fixture.h"

namespace langset_test {
namespace {

TEST(LangsetEscapes, EightCharactersTravelAsBackslashPairs) {
    struct Case {
        const char* plain;
        const char* escaped;
    };
    const Case cases[] = {
        {"Ligne 1\nLigne 2", "Ligne 1\\nLigne 2"},
        {"\a\b\t\n\v\f\r\\", "\\a\\b\\t\\n\\v\\f\\r\\\\"},
        {"C:\\temp", "C:\\\\temp"},
        {"\xE9t\xE9", "\xE9t\xE9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        EXPECT_STREQ(strAsciiToEscape(out, c.plain), c.escaped);
        EXPECT_STREQ(strEscapeToAscii(out, c.escaped), c.plain);
    }
    char out[16];
    EXPECT_STREQ(strEscapeToAscii(out, "\\x\\"), "\\x\\") << "other pairs and a last backslash stay";
    EXPECT_STREQ(strAsciiToEscape(out, nullptr), "");
    EXPECT_EQ(strEscapeToAscii(nullptr, "x"), nullptr);
}

class ExchangeTest : public LangsetTest {
protected:
    void SetUp() override {
        LangsetTest::SetUp();
        writeFile(AlsWriter()
                      .signature()
                      .list({{1024, 0, u"Generic"}, {0x0409, 0, u"English (United States)"}})
                      .block(NLS_TAG_DIALOG, 1, 300, 0x0409, {{0, 0, u"Settings"}, {312, 0, u"Aide"}})
                      .block(NLS_TAG_STRINGS, 1, 150, 0x0409, {{100, 0, u"Sample"}, {102, 0, u"Line 1\nLine 2"}})
                      .bytes());
        ASSERT_EQ(NlsEnableTranslation(), 2);
        tlt = root + "/texts.tlt";
    }
    std::string value(unsigned section, unsigned key) const {
        char text[600];
        GetPrivateProfileString(std::to_string(section).c_str(), std::to_string(key).c_str(), "<none>", text, sizeof text,
                                tlt.c_str());
        return text;
    }
    void writeTlt(const std::string& text) { std::ofstream(tlt, std::ios::binary) << text; }
    std::string tlt;
};

constexpr unsigned dialog300 = 65536 + 300, set150 = 65536 + 150, menu200 = 65536 + 200;

TEST_F(ExchangeTest, ExportingAllWritesEveryEntryAndStoresNothing) {
    const std::string before = readFile();
    ASSERT_TRUE(langset::ExportImportAll(true, 1024, 0x0409, tlt.c_str()));
    EXPECT_EQ(readFile(), before) << "an export writes the text file only";
    EXPECT_EQ(value(dialog300, 0), "Settings");
    EXPECT_EQ(value(dialog300, 1), "OK") << "untranslated: the fallback text";
    EXPECT_EQ(value(set150, 102), "Line 1\\nLine 2") << "a line break travels escaped";
    EXPECT_EQ(value(menu200, 1 * 65536 + 1001), "&Nouveau") << "key: level x 65536 + id";
    EXPECT_EQ(value(menu200, 3 * 65536 + 2), "&Avanc\xE9");
    EXPECT_EQ(value(121, 100), "Traduction de l'application") << "Langset's own set, instance 0";
}

TEST_F(ExchangeTest, ExportingUntranslatedWritesOnlyThose) {
    writeTlt("[old]\nkey=1\n");
    ASSERT_TRUE(langset::ExportImportUntranslated(true, 1024, 0x0409, tlt.c_str()));
    EXPECT_EQ(value(0, 0).substr(0, 0), "");
    char sections[64] = "";
    GetPrivateProfileString("old", "key", "<none>", sections, sizeof sections, tlt.c_str());
    EXPECT_STREQ(sections, "<none>") << "the file was emptied first";
    EXPECT_EQ(value(dialog300, 0), "<none>") << "translated";
    EXPECT_EQ(value(dialog300, 312), "Aide") << "stored as the resource has it: untranslated";
    EXPECT_EQ(value(dialog300, 1), "OK");
    EXPECT_EQ(value(set150, 100), "<none>");
    EXPECT_EQ(value(set150, 110), "$0$1$2$3$4$5$6$7$8$9");
}

TEST_F(ExchangeTest, ImportingTakesTheFilesValuesUnEscapedAndStoresThem) {
    std::string longText;
    for (int i = 0; i < 120; ++i) longText += "a\\n";  // 360 characters escaped, 240 plain
    writeTlt("[" + std::to_string(dialog300) + "]\n0=R\\tglages\n312=Help\n999=nothing\n[" + std::to_string(set150) +
             "]\n112=" + longText + "\n");
    ASSERT_TRUE(langset::ExportImportAll(false, 1024, 0x0409, tlt.c_str()));
    langset::Block dialog = take(langset::BuildDialogBlock(0x0409, 0x0409, sampleModule(), 300));
    ASSERT_EQ(dialog.entries.size(), 3u);
    EXPECT_EQ(text(dialog.entries[0]), u"R\tglages");
    EXPECT_EQ(text(dialog.entries[1]), u"Help");
    EXPECT_EQ(text(dialog.entries[2]), u"OK") << "no value: the fallback text is stored";
    langset::Block set = take(langset::BuildStringSetBlock(0x0409, 0x0409, sampleModule(), 150));
    const auto line = std::find_if(set.entries.begin(), set.entries.end(), [](const NlsEntry& e) { return e.id == 112; });
    ASSERT_NE(line, set.entries.end());
    std::u16string expected;
    for (int i = 0; i < 120; ++i) expected += u"a\n";
    EXPECT_EQ(text(*line), expected) << "a value longer than 255 characters escaped is read whole";
}

TEST_F(ExchangeTest, ImportingUntranslatedKeepsTranslatedEntries) {
    writeTlt("[" + std::to_string(dialog300) + "]\n0=Other caption\n312=Help\n1=Okay\n");
    ASSERT_TRUE(langset::ExportImportUntranslated(false, 1024, 0x0409, tlt.c_str()));
    langset::Block dialog = take(langset::BuildDialogBlock(0x0409, 0x0409, sampleModule(), 300));
    ASSERT_EQ(dialog.entries.size(), 3u);
    EXPECT_EQ(text(dialog.entries[0]), u"Settings") << "already translated";
    EXPECT_EQ(text(dialog.entries[1]), u"Help");
    EXPECT_EQ(text(dialog.entries[2]), u"Okay");
}

} // namespace
} // namespace langset_test
