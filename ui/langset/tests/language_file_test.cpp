#include "langset_fixture.h"

namespace langset_test {
namespace {

using langset::Block;

const std::vector<AlsWriter::Record> frenchAndGerman = {
    {1024, 0, u"Generic"}, {0x0407, 0, u"German (Germany)"}, {0x040C, 0, u"French (France)"}};

TEST_F(LangsetTest, EnablingCreatesTheFileWithTheGenericListOnly) {
    EXPECT_EQ(NlsEnableTranslation(), 2) << "Langset and the sample module";
    const std::string expected = AlsWriter().signature().list({{1024, 0, u"Generic"}}).bytes();
    EXPECT_EQ(expected.size(), 48u) << "14 bytes of signature, a list block of 34";
    EXPECT_EQ(readFile(), expected);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(folderNames(), std::vector<std::string>{"prog.als"}) << "no file left aside";
}

TEST_F(LangsetTest, StoredBlocksSortByTagResourceAndLanguageAndReplaceInPlace) {
    writeFile(AlsWriter().signature().list(frenchAndGerman).bytes());
    ASSERT_TRUE(NlsEnableTranslation());
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"Settings FR"}})));
    ASSERT_TRUE(store(blockOf(NLS_TAG_STRINGS, 150, 0x0407, {{100, 0, u"Beispiel"}})));
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x0407, {{0, 0, u"Einstellungen"}})));
    ASSERT_TRUE(store(blockOf(NLS_TAG_MENU, 200, 0x040C, {{1001, 1, u"&New"}})));
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"Settings"}, {312, 0, u"Help"}})));
    const std::string expected = AlsWriter()
                                     .signature()
                                     .list(frenchAndGerman)
                                     .block(NLS_TAG_MENU, 1, 200, 0x040C, {{1001, 1, u"&New"}})
                                     .block(NLS_TAG_DIALOG, 1, 300, 0x0407, {{0, 0, u"Einstellungen"}})
                                     .block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"Settings"}, {312, 0, u"Help"}})
                                     .block(NLS_TAG_STRINGS, 1, 150, 0x0407, {{100, 0, u"Beispiel"}})
                                     .bytes();
    EXPECT_EQ(readFile(), expected);
    EXPECT_EQ(langset::state().index.size(), 5u) << "indexed again after the store";
    EXPECT_EQ(folderNames(), std::vector<std::string>{"prog.als"});
}

TEST_F(LangsetTest, BlocksOfAnotherInstanceOrAnUnknownTagAreRefused) {
    writeFile(AlsWriter().signature().list(frenchAndGerman).bytes());
    ASSERT_TRUE(NlsEnableTranslation());
    const std::string before = readFile();
    EXPECT_FALSE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"x"}}, 2))) << "no module at position 2";
    EXPECT_FALSE(store(blockOf(0x7B05, 300, 0x040C, {{0, 0, u"x"}})));
    EXPECT_EQ(readFile(), before);
}

TEST_F(LangsetTest, AFailedReplacementLeavesTheFile) {
    writeFile(AlsWriter().signature().list(frenchAndGerman).bytes());
    ASSERT_TRUE(NlsEnableTranslation());
    // A block of a dialog the module does not have: the next rebuild drops it.
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 999, 0x040C, {{0, 0, u"gone"}})));
    const std::string before = readFile();
    {
        // Files may not grow past 16 bytes: the new file cannot be written.
        FileSizeLimit limit(16);
        EXPECT_FALSE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"x"}})));
        EXPECT_EQ(langset::RebuildLanguageFile(), 0);
    }
    EXPECT_EQ(readFile(), before);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"prog.als"}) << "nothing left aside";
}

// A rebuild that changes nothing, as at every start of a program whose resources stay,
// leaves the file itself alone: not written again, so its time does not move.
TEST_F(LangsetTest, ARebuildThatChangesNothingLeavesTheFileUnwritten) {
    writeFile(AlsWriter().signature().list(frenchAndGerman).bytes());
    ASSERT_TRUE(NlsEnableTranslation());
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"Settings"}})));
    // The first rebuild merges the dialog's other entries in; the next has nothing to do.
    ASSERT_EQ(langset::RebuildLanguageFile(), 1);
    const std::string before = readFile();
    const size_t indexed = langset::state().index.size();
    const auto old = std::filesystem::last_write_time(alsPath) - std::chrono::hours(1);
    std::filesystem::last_write_time(alsPath, old);
    EXPECT_EQ(langset::RebuildLanguageFile(), 1);
    EXPECT_EQ(readFile(), before);
    EXPECT_EQ(std::filesystem::last_write_time(alsPath), old) << "written again";
    EXPECT_EQ(langset::state().index.size(), indexed);
}

// What lies at the names the file was once written aside under (".~~~", ".TMP") belongs to
// someone else: a link there is not followed, a file there is not taken over, and the
// language file stays a file of its own, whether created, stored into or rebuilt.
TEST_F(LangsetTest, ReplacementsLeaveALinkOrAFileAtTheOldAsideNamesAlone) {
    const std::string other = root + "/other.txt";
    std::ofstream(other, std::ios::binary) << "someone else's";
    std::filesystem::create_symlink(other, root + "/prog.~~~");
    std::ofstream(root + "/prog.als.TMP", std::ios::binary) << "unrelated";
    auto read = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto expectLeftAlone = [&](const char* step) {
        EXPECT_FALSE(std::filesystem::is_symlink(alsPath)) << step << ": the language file became a link";
        EXPECT_TRUE(std::filesystem::is_symlink(root + "/prog.~~~")) << step;
        EXPECT_EQ(read(other), "someone else's") << step;
        EXPECT_EQ(read(root + "/prog.als.TMP"), "unrelated") << step;
        EXPECT_EQ(folderNames(), (std::vector<std::string>{"other.txt", "prog.als", "prog.als.TMP", "prog.~~~"}))
            << step << ": nothing left aside";
    };
    ASSERT_EQ(NlsEnableTranslation(), 2);
    expectLeftAlone("created and rebuilt");
    EXPECT_EQ(readFile(), AlsWriter().signature().list({{1024, 0, u"Generic"}}).bytes());
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"Settings"}})));
    expectLeftAlone("stored");
    EXPECT_EQ(readFile(), AlsWriter()
                              .signature()
                              .list({{1024, 0, u"Generic"}})
                              .block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"Settings"}})
                              .bytes());
}

// Enabling twice reads the same catalogues and registering a module twice keeps its one
// position: a program that enables again and again never fills the catalogue's tables.
TEST_F(LangsetTest, EnablingAgainOrRegisteringAModuleAgainChangesNothing) {
    ASSERT_EQ(NlsEnableTranslation(), 2);
    langset::State& s = langset::state();
    const size_t dialogs = s.dialogs.size(), menus = s.menus.size(), sets = s.stringSets.size();
    ASSERT_GT(menus, 0u);
    const std::string file = readFile();
    for (int again = 0; again < 20; ++again) {
        EXPECT_TRUE(NlsAddResourceInstance(sampleModule())) << "a registered module is accepted";
        ASSERT_EQ(NlsEnableTranslation(), 2) << "enable " << again + 2 << ": the module is registered once";
    }
    EXPECT_EQ(s.dialogs.size(), dialogs);
    EXPECT_EQ(s.menus.size(), menus);
    EXPECT_EQ(s.stringSets.size(), sets);
    EXPECT_EQ(langset::FindInstanceIndex(sampleModule()), 1);
    EXPECT_EQ(NlsGetDefaultResourceInstance(), sampleModule());
    EXPECT_EQ(readFile(), file);
    EXPECT_TRUE(shownMessages().empty()) << shownMessages().front();
}

// Of several stored blocks of one resource, the first in the wanted language is merged;
// without one, the last in the fallback language.
TEST_F(LangsetTest, MergeTakesTheFirstBlockInTheLanguageElseTheLastInTheFallback) {
    writeFile(AlsWriter()
                  .signature()
                  .list(frenchAndGerman)
                  .block(NLS_TAG_DIALOG, 1, 300, 0x0407, {{0, 0, u"German 1"}})
                  .block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"French 1"}})
                  .block(NLS_TAG_DIALOG, 1, 300, 0x0407, {{0, 0, u"German 2"}})
                  .block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"French 2"}})
                  .block(NLS_TAG_DIALOG, 1, 301, 0x040C, {{0, 0, u"Another dialog"}})
                  .bytes());
    ASSERT_EQ(langset::IndexLanguageFile(), 1);
    struct Case {
        WORD language, fallback;
        std::u16string caption;
    };
    const Case cases[] = {
        {0x040C, 0x0407, u"French 1"},
        {0x0407, 0x040C, u"German 1"},
        {0x0409, 0x0407, u"German 2"},
        {0x0409, 0x040C, u"French 2"},
        {0x0409, 0x0410, u"R\u00e9glages"},
    };
    for (const Case& c : cases) {
        Block block = take(langset::BuildDialogBlock(c.language, c.fallback, sampleModule(), 300));
        ASSERT_FALSE(block.entries.empty());
        EXPECT_EQ(text(block.entries[0]), c.caption) << std::hex << c.language << " " << c.fallback;
    }
    Block marked = take(langset::BuildDialogMarkBlock(0x040C, sampleModule(), 300));
    ASSERT_FALSE(marked.entries.empty());
    EXPECT_EQ(text(marked.entries[0]), u"") << "translated in the first French block";
}

TEST_F(LangsetTest, LanguagesAreAddedInOrderAndRemovedWithTheirBlocks) {
    ASSERT_TRUE(NlsEnableTranslation());
    EXPECT_TRUE(NlsAddLanguage(nullptr, 0x040C));
    EXPECT_TRUE(NlsAddLanguage(nullptr, 0x0407));
    EXPECT_FALSE(NlsAddLanguage(nullptr, 0x0407)) << "already there";
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"Settings"}})));
    ASSERT_TRUE(store(blockOf(NLS_TAG_MENU, 200, 0x040C, {{1001, 1, u"&New"}})));
    ASSERT_TRUE(store(blockOf(NLS_TAG_DIALOG, 300, 0x0407, {{0, 0, u"Einstellungen"}})));
    EXPECT_TRUE(NlsRemoveLanguage(nullptr, 0x040C));
    EXPECT_FALSE(NlsRemoveLanguage(nullptr, 0x040C));
    EXPECT_EQ(readFile(), AlsWriter()
                              .signature()
                              .list({{1024, 0, u"Generic"}, {0x0407, 0, u"German (Germany)"}})
                              .block(NLS_TAG_DIALOG, 1, 300, 0x0407, {{0, 0, u"Einstellungen"}})
                              .bytes());

    // Refused: the generic entry's place, identifiers up to 1024, the generic identifier.
    EXPECT_FALSE(NlsRemoveLanguage(nullptr, 1024));
    for (DWORD refused : {DWORD(0), DWORD(9), DWORD(1024), DWORD(0x1040C)}) EXPECT_FALSE(NlsAddLanguage(nullptr, refused)) << refused;
    NlsSetGenericLanguage(0x040C);
    EXPECT_FALSE(NlsAddLanguage(nullptr, 0x040C));
    NlsSetGenericLanguage(0);

    // Nine entries at most: the generic one and eight languages.
    const DWORD more[] = {0x0409, 0x0410, 0x0413, 0x0416, 0x041D, 0x0406, 0x040B};
    for (DWORD language : more) EXPECT_TRUE(NlsAddLanguage(nullptr, language)) << std::hex << language;
    EXPECT_FALSE(NlsAddLanguage(nullptr, 0x0C0C)) << "a 10th language";
}

TEST_F(LangsetTest, AddLanguageWithAPathWorksOnThatFileAndRestoresThePath) {
    ASSERT_TRUE(NlsEnableTranslation());
    const std::string other = root + "/Other.ALS";
    EXPECT_TRUE(NlsAddLanguage(other.c_str(), 0x0409));
    EXPECT_EQ(langset::state().path, langset::lowerCased(alsPath.c_str()));
    DWORD language = 1024;
    EXPECT_FALSE(NlsGetLanguage(1024, &language, nullptr, 0)) << "the current file still has Generic only";
    std::ifstream in(root + "/other.als", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, AlsWriter().signature().list({{1024, 0, u"Generic"}, {0x0409, 0, u"English (United States)"}}).bytes())
        << "the path is kept lower-cased";
}

TEST_F(LangsetTest, EnumerationWalksTheListAndEndsEvenWhenItHoldsTheGenericIdentifier) {
    writeFile(AlsWriter().signature().list(frenchAndGerman).bytes());
    NlsSetGenericLanguage(0x040C);
    std::vector<DWORD> seen;
    char name[8];
    DWORD language = 1024;
    for (int guard = 0; guard < 20 && NlsGetLanguage(language, &language, name, sizeof name); ++guard) seen.push_back(language);
    EXPECT_EQ(seen, (std::vector<DWORD>{0x0407})) << "the generic identifier's entry is not enumerated";
    language = 0x0407;
    EXPECT_FALSE(NlsGetLanguage(0x0407, &language, name, sizeof name));

    language = 1;
    EXPECT_TRUE(NlsGetLanguage(0, &language, name, sizeof name));
    EXPECT_EQ(language, 0x040Cu);
    EXPECT_STREQ(name, "French ") << "the system name, cut to the buffer";
    NlsSetGenericLanguage(0);
    EXPECT_TRUE(NlsGetLanguage(0, &language, name, 0));
    EXPECT_EQ(language, 1024u);
    language = 1024;
    name[0] = '#';
    EXPECT_TRUE(NlsGetLanguage(1024, &language, name, 0));
    EXPECT_EQ(name[0], '#') << "a size of 0 writes nothing";
}

TEST_F(LangsetTest, ALongListIsReadWhole) {
    std::vector<AlsWriter::Record> twelve{{1024, 0, u"Generic"}};
    for (uint16_t i = 0; i < 11; ++i) twelve.push_back({uint16_t(0x0401 + i), 0, u"L"});
    writeFile(AlsWriter().signature().list(twelve).bytes());
    Block list = take(langset::ReadLanguageList());
    EXPECT_EQ(list.entries.size(), 12u);
    EXPECT_FALSE(NlsAddLanguage(nullptr, 0x0C0C)) << "full already";
    DWORD language = 1024;
    int steps = 0;
    while (NlsGetLanguage(language, &language, nullptr, 0) && steps < 100) ++steps;
    EXPECT_EQ(steps, 11);
}

TEST_F(LangsetTest, SetDefaultLanguageTakesListedLanguagesOnly) {
    writeFile(AlsWriter().signature().list(frenchAndGerman).bytes());
    EXPECT_TRUE(NlsSetDefaultLanguage(0x0407));
    EXPECT_EQ(NlsGetDefaultLanguage(), 0x0407);
    EXPECT_FALSE(NlsSetDefaultLanguage(0x0409));
    EXPECT_EQ(NlsGetDefaultLanguage(), 0x0407) << "nothing changes";
    EXPECT_TRUE(NlsSetDefaultLanguage(1024));
    EXPECT_EQ(NlsGetDefaultLanguage(), 1024);
}

struct Damage {
    const char* name;
    std::string bytes;
    const char* message;
};

TEST_F(LangsetTest, DamagedFilesAreReportedAndLeftAsTheyAre) {
    const std::string list = AlsWriter().signature().list(frenchAndGerman).bytes();
    const Damage cases[] = {
        {"bad signature", AlsWriter().signature("32-ALX").list(frenchAndGerman).bytes(), "(1)"},
        {"unknown tag", list + AlsWriter().header(0x7B05, 1, 300, 0x040C, 0, 0).bytes(), "(2)"},
        {"length past the end", list + AlsWriter().header(NLS_TAG_DIALOG, 1, 300, 0x040C, 1, 400).record(0, 0, u"x").bytes(), "(2)"},
        {"record without terminator",
         list + AlsWriter().header(NLS_TAG_DIALOG, 1, 300, 0x040C, 1, 8).record(0, 0, u"ab", false).bytes(), "(2)"},
        {"count above the records", list + AlsWriter().header(NLS_TAG_DIALOG, 1, 300, 0x040C, 2, 8).record(0, 0, u"a").bytes(), "(2)"},
        {"length above the records", list + AlsWriter().header(NLS_TAG_DIALOG, 1, 300, 0x040C, 1, 10).record(0, 0, u"a").bytes() + "xx", "(2)"},
        {"header cut short", list + std::string("\x03\x7B\x01\x00", 4), "(2)"},
    };
    for (const Damage& c : cases) {
        writeFile(c.bytes);
        shownMessages().clear();
        EXPECT_EQ(NlsEnableTranslation(), 2) << c.name;
        ASSERT_EQ(shownMessages().size(), 1u) << c.name;
        EXPECT_NE(shownMessages()[0].find(std::string("Erreur: NLS Fichier de traduction (.als) endommag\xE9. ") + c.message),
                  std::string::npos)
            << c.name << ": " << shownMessages()[0];
        EXPECT_TRUE(langset::state().index.empty()) << c.name;
        EXPECT_EQ(readFile(), c.bytes) << c.name << ": the file keeps its translations";
        EXPECT_FALSE(store(blockOf(NLS_TAG_DIALOG, 300, 0x040C, {{0, 0, u"x"}}))) << c.name;
        EXPECT_EQ(readFile(), c.bytes) << c.name;
        langset::state().dialogs.clear();
        langset::state().menus.clear();
        langset::state().stringSets.clear();
    }
}

TEST_F(LangsetTest, LargeFilesAndLargeBlocksAreKeptWhole) {
    AlsWriter file;
    file.signature().list(frenchAndGerman);
    for (uint16_t id = 0; id < 3000; ++id) file.block(NLS_TAG_STRINGS, 1, id, 0x040C, {{1, 0, u"x"}});
    writeFile(file.bytes());
    ASSERT_EQ(langset::IndexLanguageFile(), 1);
    EXPECT_EQ(langset::state().index.size(), 3001u) << "the index grows past 2560 blocks";

    // A body of more than 65535 bytes: 200 texts of 255 characters.
    std::vector<AlsWriter::Record> records;
    for (uint16_t id = 0; id < 200; ++id) records.push_back({id, 0, std::u16string(255, char16_t(u'à' + id % 20))});
    ASSERT_TRUE(store(blockOf(NLS_TAG_STRINGS, 5000, 0x040C, records)));
    AlsWriter expected;
    expected.signature().list(frenchAndGerman);
    for (uint16_t id = 0; id < 3000; ++id) expected.block(NLS_TAG_STRINGS, 1, id, 0x040C, {{1, 0, u"x"}});
    expected.block(NLS_TAG_STRINGS, 1, 5000, 0x040C, records);
    EXPECT_EQ(readFile(), expected.bytes());
}

TEST_F(LangsetTest, AnInstanceIndexBeyondTheRegisteredNamesNoModule) {
    writeFile(AlsWriter()
                  .signature()
                  .list(frenchAndGerman)
                  .block(NLS_TAG_DIALOG, 200, 300, 0x040C, {{0, 0, u"Lost"}})
                  .bytes());
    ASSERT_EQ(langset::IndexLanguageFile(), 1);
    ASSERT_EQ(langset::state().index.size(), 2u);
    EXPECT_EQ(langset::state().index[1].module, nullptr);
    Block block = take(langset::BuildDialogBlock(0x040C, 1024, sampleModule(), 300));
    ASSERT_FALSE(block.entries.empty());
    EXPECT_EQ(text(block.entries[0]), u"R\u00e9glages") << "not merged into the sample's dialog";
}

TEST_F(LangsetTest, RebuildDropsRemovedControlsAndAddsNewOnes) {
    // As stored by an older resource: controls 399 and 310 have no text any more, and 312
    // and 1 are new since.
    writeFile(AlsWriter()
                  .signature()
                  .list(frenchAndGerman)
                  .block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"Settings"}, {399, 0, u"Gone"}, {310, 0, u"Name"}})
                  .block(NLS_TAG_DIALOG, 1, 777, 0x040C, {{0, 0, u"No longer catalogued"}})
                  .bytes());
    ASSERT_EQ(NlsEnableTranslation(), 2);
    EXPECT_TRUE(shownMessages().empty());
    EXPECT_EQ(readFile(), AlsWriter()
                              .signature()
                              .list(frenchAndGerman)
                              .block(NLS_TAG_DIALOG, 1, 300, 0x040C,
                                     {{0, 0, u"Settings"}, {312, 0, u"Aide"}, {1, 0, u"OK"}})
                              .bytes());
}

// The rebuild writes blocks as storing them one after the other would, whatever order the
// file held them in: by tag, resource and language, one block of each.
TEST_F(LangsetTest, RebuildOrdersTheBlocksOfAnyFileOrderAndKeepsOneOfEach) {
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {0, 1, 2, 2}, {2, 0, 1, 2, 0}};
    std::vector<std::string> rebuilt;
    for (const std::vector<int>& order : orders) {
        AlsWriter file;
        file.signature().list(frenchAndGerman);
        for (int which : order) {
            if (which == 0) file.block(NLS_TAG_MENU, 1, 200, 0x040C, {{1001, 1, u"&New"}});
            if (which == 1) file.block(NLS_TAG_DIALOG, 1, 300, 0x0407, {{0, 0, u"Einstellungen"}});
            if (which == 2) file.block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"Settings"}});
        }
        writeFile(file.bytes());
        ASSERT_EQ(NlsEnableTranslation(), 2);
        const langset::BlockIndex& index = langset::state().index;
        ASSERT_EQ(index.size(), 4u) << "the list and one block of each";
        EXPECT_EQ(index[1].tag, NLS_TAG_MENU);
        EXPECT_EQ(index[2].tag, NLS_TAG_DIALOG);
        EXPECT_EQ(index[2].language, 0x0407);
        EXPECT_EQ(index[3].language, 0x040C);
        rebuilt.push_back(readFile());
    }
    for (size_t i = 1; i < rebuilt.size(); ++i) EXPECT_EQ(rebuilt[i], rebuilt[0]) << "order " << i;
}

TEST_F(LangsetTest, AModuleAtAnotherPositionDoesNotFindItsTranslations) {
    writeFile(AlsWriter()
                  .signature()
                  .list(frenchAndGerman)
                  .block(NLS_TAG_DIALOG, 2, 300, 0x040C, {{0, 0, u"Settings"}})
                  .bytes());
    ASSERT_EQ(langset::IndexLanguageFile(), 1);
    Block block = take(langset::BuildDialogBlock(0x040C, 1024, sampleModule(), 300));
    EXPECT_EQ(text(block.entries[0]), u"R\u00e9glages");
}

TEST_F(LangsetTest, MarkBlocksEmptyTheTranslatedEntries) {
    writeFile(AlsWriter()
                  .signature()
                  .list(frenchAndGerman)
                  .block(NLS_TAG_DIALOG, 1, 300, 0x040C, {{0, 0, u"Settings"}, {312, 0, u"Aide"}})
                  .bytes());
    ASSERT_EQ(langset::IndexLanguageFile(), 1);
    Block marked = take(langset::BuildDialogMarkBlock(0x040C, sampleModule(), 300));
    ASSERT_EQ(marked.entries.size(), 3u);
    EXPECT_EQ(text(marked.entries[0]), u"") << "translated";
    EXPECT_EQ(text(marked.entries[1]), u"Aide") << "stored equal to the resource: untranslated";
    EXPECT_EQ(text(marked.entries[2]), u"OK") << "not stored: untranslated";
}

} // namespace
} // namespace langset_test
