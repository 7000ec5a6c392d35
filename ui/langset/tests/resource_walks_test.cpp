#include "langset_fixture.h"

namespace langset_test {
namespace {

using langset::Block;

struct Expected {
    uint16_t id, level;
    std::u16string text;
};

void expectEntries(const Block& block, const std::vector<Expected>& expected, const char* what) {
    ASSERT_EQ(block.entries.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(block.entries[i].id, expected[i].id) << what << " entry " << i;
        EXPECT_EQ(block.entries[i].level, expected[i].level) << what << " entry " << i;
        EXPECT_EQ(std::u16string(block.entries[i].text, langset::entryTextLength(block.entries[i])), expected[i].text)
            << what << " entry " << i;
    }
}

TEST_F(LangsetTest, MenuWalkNumbersPopupsByPositionOnTheBarAndInOrderBelow) {
    Block menu = take(langset::BuildMenuBlock(1024, 1024, sampleModule(), 200));
    EXPECT_EQ(menu.header.tag, NLS_TAG_MENU);
    EXPECT_EQ(menu.header.instance, 1);
    EXPECT_EQ(menu.header.resourceId, 200);
    expectEntries(menu,
                  {
                      {0, 0, u"&Fichier"},
                      {1001, 1, u"&Nouveau"},  // the separator after it has no entry
                      {1002, 1, u"&Ouvrir"},
                      {0, 1, u"&Exporter"},  // deeper pop-ups count 0, 1, 2... over the whole menu
                      {1, 2, u"&Format"},
                      {2, 3, u"&Avanc\u00e9"},
                      {1010, 4, u"&Texte"},
                      {1011, 2, u"&PDF"},
                      {1, 0, u"&Edition"},
                      {1020, 1, u"&Copier"},
                      {3, 1, u"&Coller"},
                      {1021, 2, u"&Sp\u00e9cial"},
                      {1030, 0, u"&Aide"},  // a command on the bar
                  },
                  "menu 200");
}

TEST_F(LangsetTest, DialogWalkTakesCaptionAndTitledControls) {
    expectEntries(take(langset::BuildDialogBlock(1024, 1024, sampleModule(), 300)),
                  {{0, 0, u"R\u00e9glages"}, {312, 0, u"Aide"}, {1, 0, u"OK"}},
                  "dialog 300: the static of id -1, the edit and the icon have no entry");
    Block noFont = take(langset::BuildDialogBlock(1024, 1024, sampleModule(), 301));
    ASSERT_EQ(noFont.entries.size(), 2u) << "no set-font fields to skip";
    EXPECT_EQ(langset::entryTextLength(noFont.entries[0]), 255u) << "a caption of 300 characters keeps 255";
    EXPECT_EQ(std::u16string(noFont.entries[0].text, 8), u"L\u00e9gende0");
    EXPECT_EQ(noFont.entries[1].id, 320);
    EXPECT_TRUE(take(langset::BuildDialogBlock(1024, 1024, sampleModule(), 302)).entries.empty()) << "an extended template";
    EXPECT_TRUE(take(langset::BuildDialogBlock(1024, 1024, sampleModule(), 999)).entries.empty()) << "no such dialog";
    Block stranger = take(langset::BuildDialogBlock(1024, 1024, GetModuleHandle(nullptr), 300));
    EXPECT_EQ(stranger.header.instance, NLS_NO_INSTANCE);
    EXPECT_TRUE(stranger.entries.empty());
}

TEST_F(LangsetTest, StringSetsTakeTheCataloguedIntervalsWithTheirGaps) {
    ASSERT_EQ(NlsEnableTranslation(), 2);
    ASSERT_EQ(langset::state().stringSets.size(), 2u) << "Langset's own set and the sample's";
    expectEntries(take(langset::BuildStringSetBlock(1024, 1024, sampleModule(), 150)),
                  {{100, 0, u"Exemple"},
                   {102, 0, u"Fichier $0 introuvable dans $1"},
                   {110, 0, u"$0$1$2$3$4$5$6$7$8$9"},
                   {111, 0, u"Prix: 5$ ou $x, $"},
                   {112, 0, u"Ligne"},
                   {120, 0, u"Fin"}},
                  "set 150");
    EXPECT_TRUE(take(langset::BuildStringSetBlock(1024, 1024, sampleModule(), 151)).entries.empty());
}

struct Catalogue {
    const char* name;
    std::vector<uint16_t> words;
    size_t dialogs, menus, sets, intervals;
    const char* message;  // null when none is shown
};

TEST_F(LangsetTest, CatalogueWalkStopsAtItsEndAndAtEachLimit) {
    std::vector<uint16_t> manyDialogs, manyMenus, manySets, manyIntervals{0x5203, 9};
    for (int i = 0; i < 257; ++i) manyDialogs.insert(manyDialogs.end(), {0x5201, uint16_t(i)});
    for (int i = 0; i < 33; ++i) manyMenus.insert(manyMenus.end(), {0x5202, uint16_t(i)});
    for (int i = 0; i < 33; ++i) manySets.insert(manySets.end(), {0x5203, uint16_t(i), 0xFFFF, 0xFFFF});
    for (int i = 0; i < 17; ++i) manyIntervals.insert(manyIntervals.end(), {uint16_t(i), uint16_t(i)});
    const Catalogue cases[] = {
        {"ends with 0xFFFF", {0x5201, 1, 0xFFFF, 0x5201, 2}, 1, 0, 0, 0, nullptr},
        {"cut inside a dialog", {0x5201, 1, 0x5201}, 1, 0, 0, 0, nullptr},
        {"cut inside a set", {0x5203, 7, 1, 5, 9}, 0, 0, 1, 1, nullptr},
        {"set up to 0xFFFF", {0x5203, 7, 0xFFF0, 0xFFFE, 0xFFFF, 0xFFFF, 0x5202, 3}, 0, 1, 1, 1, nullptr},
        {"257 dialogs", manyDialogs, 256, 0, 0, 0, "NLS Capacit\xE9 maximale atteinte pour les boites de dialogue"},
        {"33 menus", manyMenus, 0, 32, 0, 0, "NLS Capacit\xE9 maximale atteinte pour les menus"},
        {"33 sets", manySets, 0, 0, 32, 0, "NLS Capacit\xE9 maximale atteinte pour les lots de cha\xEEnes"},
        {"17 intervals", manyIntervals, 0, 0, 0, 0, "NLS Trop d'intervalles pour un bloc de messages"},
    };
    for (const Catalogue& c : cases) {
        langset::State& s = langset::state();
        s.dialogs.clear(), s.menus.clear(), s.stringSets.clear();
        shownMessages().clear();
        bool limitHit = false;
        langset::walkCatalogue(sampleModule(), reinterpret_cast<const uint8_t*>(c.words.data()), c.words.size() * 2, limitHit);
        EXPECT_EQ(s.dialogs.size(), c.dialogs) << c.name;
        EXPECT_EQ(s.menus.size(), c.menus) << c.name;
        EXPECT_EQ(s.stringSets.size(), c.sets) << c.name;
        if (c.sets && !s.stringSets.empty()) {
            EXPECT_EQ(s.stringSets[0].intervals.size(), c.intervals) << c.name;
        }
        EXPECT_EQ(limitHit, c.message != nullptr) << c.name;
        if (c.message) {
            ASSERT_EQ(shownMessages().size(), 1u) << c.name;
            EXPECT_EQ(shownMessages()[0], std::string("Erreur: ") + c.message);
        }
    }
}

TEST_F(LangsetTest, TemplateWalksStayInsideCutResources) {
    HRSRC found = FindResource(sampleModule(), MAKEINTRESOURCE(200), RT_MENU);
    const DWORD size = SizeofResource(sampleModule(), found);
    const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(sampleModule(), found)));
    size_t previous = 0;
    for (DWORD cut = 0; cut <= size; ++cut) {
        std::vector<uint8_t> copy(data, data + cut);  // exactly `cut` bytes: ASan sees any overrun
        Block block = langset::newBlock(NLS_TAG_MENU, 1, 200, 1024);
        langset::walkMenuTemplate(copy.data(), copy.size(), block);
        EXPECT_GE(block.entries.size(), previous) << "a longer piece never gives fewer entries";
        previous = block.entries.size();
    }
    EXPECT_EQ(previous, 13u);
    found = FindResource(sampleModule(), MAKEINTRESOURCE(300), RT_DIALOG);
    const DWORD dialogSize = SizeofResource(sampleModule(), found);
    data = static_cast<const uint8_t*>(LockResource(LoadResource(sampleModule(), found)));
    for (DWORD cut = 0; cut <= dialogSize; ++cut) {
        std::vector<uint8_t> copy(data, data + cut);
        Block block = langset::newBlock(NLS_TAG_DIALOG, 1, 300, 1024);
        langset::walkDialogTemplate(copy.data(), copy.size(), block);
        EXPECT_LE(block.entries.size(), 3u);
    }
}

} // namespace
} // namespace langset_test
