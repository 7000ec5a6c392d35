#include "langset_fixture.h"

namespace langset_test {
namespace {

class TranslateTest : public LangsetTest {
protected:
    void SetUp() override {
        LangsetTest::SetUp();
        writeFile(AlsWriter()
                      .signature()
                      .list({{1024, 0, u"Generic"}, {0x0409, 0, u"English (United States)"}})
                      .block(NLS_TAG_MENU, 1, 200, 0x0409,
                             {{0, 0, u"&File"}, {1001, 1, u"&New"}, {2, 3, u"&Advanced"}, {1, 0, u"&Edit"},
                              {3, 1, u"&Paste"}, {1030, 0, u"&Help"}})
                      .block(NLS_TAG_DIALOG, 1, 300, 0x0409, {{0, 0, u"Settings"}, {312, 0, u"Help"}})
                      .block(NLS_TAG_STRINGS, 1, 150, 0x0409,
                             {{100, 0, u"Sample"}, {102, 0, u"File $0 not found in $1"}, {111, 0, u"Price: 5$ or $x, $"}})
                      .bytes());
        ASSERT_EQ(NlsEnableTranslation(), 2);
    }
};

std::string itemText(HMENU menu, UINT position) {
    char text[64] = "";
    GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST_F(TranslateTest, MenuItemsAndPopupsTakeTheirTexts) {
    HMENU menu = LoadMenu(sampleModule(), MAKEINTRESOURCE(200));
    ASSERT_TRUE(menu);
    HMENU file = GetSubMenu(menu, 0);
    ASSERT_TRUE(NlsTranslateMenuInst(0x0409, sampleModule(), 200, menu));
    EXPECT_EQ(itemText(menu, 0), "&File");
    EXPECT_EQ(GetSubMenu(menu, 0), file) << "the pop-up keeps its sub-menu";
    EXPECT_EQ(itemText(menu, 1), "&Edit");
    EXPECT_EQ(itemText(menu, 2), "&Help");
    EXPECT_EQ(itemText(file, 0), "&New");
    EXPECT_EQ(itemText(file, 2), "&Ouvrir") << "no stored text: kept";
    HMENU advanced = GetSubMenu(GetSubMenu(GetSubMenu(file, 3), 0), 0);
    ASSERT_TRUE(advanced);
    EXPECT_EQ(itemText(GetSubMenu(GetSubMenu(file, 3), 0), 0), "&Advanced") << "the third deeper pop-up";
    EXPECT_EQ(itemText(GetSubMenu(menu, 1), 1), "&Paste");
    DestroyMenu(menu);
}

TEST_F(TranslateTest, MenuItemIdsTellPopupsAndSeparators) {
    HMENU menu = LoadMenu(sampleModule(), MAKEINTRESOURCE(200));
    EXPECT_EQ(GetMenuItemID(menu, 0), UINT(-1)) << "a pop-up";
    EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 1), 0u) << "a separator";
    EXPECT_EQ(GetMenuItemID(menu, 2), 1030u);
    DestroyMenu(menu);
}

TEST_F(TranslateTest, MenuOfAMaximisedChildSkipsItsLeadingPopupAndButtons) {
    HMENU menu = LoadMenu(sampleModule(), MAKEINTRESOURCE(200));
    HMENU childSystem = CreatePopupMenu();
    AppendMenu(childSystem, MF_STRING, 0xF060, "Fermer");
    InsertMenu(menu, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(childSystem), "");
    AppendMenu(menu, MF_STRING, 0xF020, "_");
    AppendMenu(menu, MF_STRING, 0xF120, "o");
    AppendMenu(menu, MF_STRING, 0xF060, "x");
    ASSERT_TRUE(NlsTranslateMenuInst(0x0409, sampleModule(), 200, menu));
    EXPECT_EQ(itemText(menu, 0), "");
    EXPECT_EQ(itemText(menu, 1), "&File");
    EXPECT_EQ(itemText(menu, 2), "&Edit");
    EXPECT_EQ(itemText(menu, 3), "&Help");
    EXPECT_EQ(itemText(menu, 6), "x");
    DestroyMenu(menu);

    // A bar with fewer items than the resource's level 0 is left as it is.
    HMENU small = CreateMenu();
    AppendMenu(small, MF_STRING, 1030, "&Aide");
    ASSERT_TRUE(NlsTranslateMenuInst(0x0409, sampleModule(), 200, small));
    EXPECT_EQ(itemText(small, 0), "&Aide");
    DestroyMenu(small);
}

TEST_F(TranslateTest, GenericLanguageLeavesEverythingAlone) {
    HMENU menu = LoadMenu(sampleModule(), MAKEINTRESOURCE(200));
    EXPECT_TRUE(NlsTranslateMenuInst(1024, sampleModule(), 200, menu));
    EXPECT_EQ(itemText(menu, 0), "&Fichier");
    DestroyMenu(menu);
    char caption[32] = "x";
    EXPECT_TRUE(NlsLoadTranslatedDialogTitleInst(1024, sampleModule(), 300, caption, sizeof caption));
    EXPECT_STREQ(caption, "");
    char text[32];
    EXPECT_EQ(NlsLoadTranslatedStringInst(1024, sampleModule(), 130, text, sizeof text), 8);
    EXPECT_STREQ(text, "Hors lot");

    // The generic identifier counts as generic until a language is chosen.
    NlsSetGenericLanguage(0x0409);
    EXPECT_EQ(NlsLoadTranslatedStringInst(0x0409, sampleModule(), 100, text, sizeof text), 7);
    EXPECT_STREQ(text, "Exemple");
    ASSERT_TRUE(NlsSetDefaultLanguage(1024));
    EXPECT_EQ(NlsLoadTranslatedStringInst(0x0409, sampleModule(), 100, text, sizeof text), 6);
    EXPECT_STREQ(text, "Sample");
}

TEST_F(TranslateTest, CaptionsAndStrings) {
    char caption[6] = "";
    EXPECT_TRUE(NlsLoadTranslatedDialogTitleInst(0x0409, sampleModule(), 300, caption, sizeof caption));
    EXPECT_STREQ(caption, "Setti") << "cut to the buffer";
    EXPECT_FALSE(NlsLoadTranslatedDialogTitleInst(0x0409, sampleModule(), 302, caption, sizeof caption)) << "no caption entry";

    char text[64];
    EXPECT_EQ(NlsLoadTranslatedStringInst(0x0409, sampleModule(), 100, text, sizeof text), 6);
    EXPECT_STREQ(text, "Sample");
    EXPECT_EQ(NlsLoadTranslatedStringInst(0x0409, sampleModule(), 112, text, sizeof text), 5);
    EXPECT_STREQ(text, "Ligne") << "in the set, not stored: the resource's text";
    EXPECT_EQ(NlsLoadTranslatedStringInst(0x0409, sampleModule(), 130, text, sizeof text), 0);
    EXPECT_STREQ(text, "Hors lot") << "outside every set: untranslated text, result 0";
    EXPECT_EQ(NlsLoadTranslatedStringParamInst(0x0409, sampleModule(), 130, text, sizeof text, nullptr), 0);
    EXPECT_STREQ(text, "");
    text[0] = '#';
    EXPECT_EQ(NlsLoadTranslatedStringInst(0x0409, sampleModule(), 100, text, 0), 0);
    EXPECT_EQ(text[0], '#') << "a size of 0 writes nothing";
}

// A parameter block: a 16-bit count, then the addresses at once, without padding.
std::vector<uint8_t> parameterBlock(const std::vector<const char*>& texts) {
    std::vector<uint8_t> block(2 + texts.size() * sizeof(const char*));
    const uint16_t count = uint16_t(texts.size());
    std::memcpy(block.data(), &count, 2);
    for (size_t i = 0; i < texts.size(); ++i) std::memcpy(block.data() + 2 + i * sizeof(const char*), &texts[i], sizeof(const char*));
    return block;
}

TEST_F(TranslateTest, ParametersReplaceDollarDigits) {
    const auto two = parameterBlock({"a.txt", "/data"});
    const auto one = parameterBlock({"a.txt"});
    const auto ten = parameterBlock({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    struct Case {
        DWORD language;
        UINT id;
        const void* parameters;
        int size;
        const char* expected;
    };
    const Case cases[] = {
        {0x0409, 102, two.data(), 64, "File a.txt not found in /data"},
        {0x0409, 102, one.data(), 64, "File a.txt not found in "},  // $1 beyond the count: nothing
        {0x0409, 102, nullptr, 64, "File  not found in "},
        {0x0409, 102, two.data(), 12, "File a.txt "},  // cut inside a parameter
        {0x0409, 102, two.data(), 8, "File a."},
        {0x0409, 111, two.data(), 64, "Price: 5$ or $x, $"},  // a dollar without a digit stays
        {1024, 110, ten.data(), 64, "0123456789"},
        {1024, 110, ten.data(), 5, "0123"},  // a buffer of 5 gets 4 characters
        {1024, 102, two.data(), 1, ""},
    };
    for (const Case& c : cases) {
        char text[80];
        std::memset(text, '#', sizeof text);
        EXPECT_EQ(NlsLoadTranslatedStringParamInst(c.language, sampleModule(), c.id, text, c.size, c.parameters),
                  int(std::strlen(c.expected)))
            << c.expected;
        EXPECT_STREQ(text, c.expected);
        EXPECT_EQ(text[c.size], '#') << "nothing past the buffer: " << c.expected;
    }
}

TEST_F(TranslateTest, MessageBoxTakesString100AsDefaultCaption) {
    const auto two = parameterBlock({"a.txt", "/data"});
    shownMessages().clear();
    NlsMessageBoxParamInst(0x0409, nullptr, sampleModule(), 102, 0, MB_OK, two.data());
    NlsMessageBoxParamInst(1024, nullptr, sampleModule(), 102, 0x10000, MB_OK, two.data());
    NlsMessageBoxParamInst(1024, nullptr, sampleModule(), 120, 112, MB_OK, nullptr);
    EXPECT_EQ(shownMessages(), (std::vector<std::string>{"Sample: File a.txt not found in /data",
                                                        "Exemple: Fichier a.txt introuvable dans /data", "Ligne: Fin"}));
}

TEST_F(TranslateTest, DialogWindowTakesItsTexts) {
    HWND dialog = CreateDialogParam(sampleModule(), MAKEINTRESOURCE(300), nullptr, nullptr, 0);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(NlsTranslateDialogInst(0x0409, sampleModule(), 300, dialog));
    char text[32];
    GetWindowText(dialog, text, sizeof text);
    EXPECT_STREQ(text, "Settings");
    GetWindowText(GetDlgItem(dialog, 312), text, sizeof text);
    EXPECT_STREQ(text, "Help");
    GetWindowText(GetDlgItem(dialog, 1), text, sizeof text);
    EXPECT_STREQ(text, "OK");
    DestroyWindow(dialog);
}

TEST_F(TranslateTest, CacheKeepsSixteenBlocksAndAStoreDropsItsCopy) {
    auto& slots = langset::state().cache;
    HGLOBAL first = langset::GetCachedBlock(NLS_TAG_STRINGS, 0x0409, sampleModule(), 150);
    ASSERT_TRUE(first);
    EXPECT_EQ(langset::GetCachedBlock(NLS_TAG_STRINGS, 0x0409, sampleModule(), 150), first) << "a hit";
    EXPECT_EQ(slots[0].score, 31) << "16, worn by one, plus 16";
    for (WORD id = 1; id < 16; ++id) langset::GetCachedBlock(NLS_TAG_DIALOG, 0x0409, sampleModule(), id);
    EXPECT_EQ(slots[15].resourceId, 15);
    // Slots 1..15 wear down to different scores; the 17th block takes the first weakest.
    langset::GetCachedBlock(NLS_TAG_DIALOG, 0x0409, sampleModule(), 99);
    EXPECT_EQ(slots[0].block, first) << "the block used twice stays";
    int found = 0;
    for (const auto& slot : slots) found += slot.resourceId == 99;
    EXPECT_EQ(found, 1);

    char text[32];
    NlsLoadTranslatedStringInst(0x0409, sampleModule(), 100, text, sizeof text);
    EXPECT_STREQ(text, "Sample");
    ASSERT_TRUE(store(blockOf(NLS_TAG_STRINGS, 150, 0x0409, {{100, 0, u"Example"}})));
    NlsLoadTranslatedStringInst(0x0409, sampleModule(), 100, text, sizeof text);
    EXPECT_STREQ(text, "Example") << "the stored text shows at once";
}

TEST(LangsetScan, CommandLineLanguageOption) {
    struct Case {
        const char* line;
        int result;
        DWORD language;
    };
    const Case cases[] = {
        {"busplan -l40C", 1, 0x040C},      {"busplan,-L0409 x", 1, 0x0409}, {"busplan", 0, 1024},
        {"-L", 0, 1024},                   {"a -x -L407", 1, 0x0407},       {"busplan -Lzz", 1, 0},
        {"busplan --L409", 0, 1024},
    };
    for (const Case& c : cases) {
        DWORD language = 7;
        EXPECT_EQ(NlsScanForTranslation(c.line, &language), c.result) << c.line;
        EXPECT_EQ(language, c.language) << c.line;
    }
    EXPECT_EQ(NlsScanForTranslation(nullptr, nullptr), 0);
    EXPECT_EQ(NlsScanForTranslation("x -L40C", nullptr), 1);
}

TEST(LangsetPaths, ExtensionsAreReplacedOnlyInTheFileName) {
    EXPECT_EQ(langset::withExtension("c:\\prog\\busplan.exe", ".als"), "c:\\prog\\busplan.als");
    EXPECT_EQ(langset::withExtension("/opt/v1.2/busplan", ".als"), "/opt/v1.2/busplan.als");
    EXPECT_EQ(langset::withExtension("c:\\v1.2\\prog.als", ".~~~"), "c:\\v1.2\\prog.~~~");
    EXPECT_EQ(langset::withExtension("a.b", ".~~~"), "a.~~~");
    EXPECT_EQ(langset::withExtension(std::string(400, 'x') + ".als", ".~~~"), std::string(400, 'x') + ".~~~");
}

} // namespace
} // namespace langset_test
