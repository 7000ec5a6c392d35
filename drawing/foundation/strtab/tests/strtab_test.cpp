// String tables as their callers see them: atoms and reference counts, growth and
// compaction of the blocks, the stored image, its readers on bad input, verification.
#include <gtest/gtest.h>

// Texts of the library's own strings arrive in Windows-1252, as the system keeps them.

#include <cstring>
#include <string>
#include <vector>

#include "foundation/byte_io.h"
#include "foundation_testing.h"
#include "memguard/memguard.h"
#include "strtab/strtab.h"

using namespace foundation_testing;

namespace {

// Every test runs with its own Windows directory and records the warning boxes.
class StringTable : public ::testing::Test {
protected:
    ScratchWindowsDir windir;
    MessageBoxRecorder boxes;
    int table = ST_CreStrTab();
    void TearDown() override {
        if (table) ST_FreeStrTab(table);
    }
    std::string get(int t, int atom) {
        char buffer[300] = "";
        ST_GetStrTab(t, atom, sizeof buffer, buffer);
        return buffer;
    }
    std::vector<uint8_t> image(int t) {
        HGLOBAL block = ST_WriteMemStrTab(t);
        std::vector<uint8_t> bytes(_MEM_Size(block, MEM_HERE));
        std::memcpy(bytes.data(), _MEM_Lock(block, MEM_HERE), bytes.size());
        _MEM_Unlock(block, MEM_HERE);
        _MEM_Free(block, MEM_HERE);
        return bytes;
    }
    int readImage(const std::vector<uint8_t>& bytes) {
        HGLOBAL block = _MEM_Alloc(GMEM_MOVEABLE, DWORD(bytes.size()), MEM_HERE);
        if (!bytes.empty()) std::memcpy(_MEM_Lock(block, MEM_HERE), bytes.data(), bytes.size());
        _MEM_Unlock(block, MEM_HERE);
        int t = ST_ReadMemStrTab(block);
        _MEM_Free(block, MEM_HERE);
        return t;
    }
    // The live atoms of a table, in reading order, with their texts and counts.
    std::vector<std::string> contents(int t) {
        std::vector<std::string> all;
        ST_ReadInitStrTab(t);
        while (int atom = ST_ReadNextStrTab(t)) {
            char buffer[300];
            int count = ST_GetStrTab(t, atom, sizeof buffer, buffer);
            all.push_back(std::to_string(atom) + ":" + buffer + "x" + std::to_string(count));
        }
        return all;
    }
};

TEST_F(StringTable, CountsReferencesAndReusesTheAtomOfAFreedString) {
    ASSERT_NE(table, 0);
    int a = ST_AddStrTab(table, "a");
    EXPECT_EQ(a, 5);
    EXPECT_EQ(ST_AddStrTab(table, "a"), a);
    int b = ST_AddStrTab(table, "B");
    EXPECT_EQ(ST_FindStrTab(table, "b"), 0) << "comparison is case-sensitive";
    EXPECT_EQ(ST_FindStrTab(table, "B"), b);
    EXPECT_EQ(ST_GetStrTab(table, a, 10, nullptr), 2);
    EXPECT_EQ(ST_ModStrTab(table, a, -1), 1);
    EXPECT_EQ(get(table, a), "a");
    EXPECT_EQ(ST_ModStrTab(table, a, -1), 1);
    EXPECT_EQ(ST_GetStrTab(table, a, 10, nullptr), 0) << "freed";
    EXPECT_EQ(ST_ModStrTab(table, a, 1), 0) << "a freed atom is invalid";
    EXPECT_EQ(ST_AddStrTab(table, "c"), a) << "the lowest free slot is reused";
    EXPECT_EQ(ST_ReadInitStrTab(table), 2);
}

TEST_F(StringTable, AnswersNothingForAtomsOutsideTheTable) {
    ST_AddStrTab(table, "x");
    for (int atom : {0, 1, 4, 6, 1000, -3}) {
        EXPECT_EQ(ST_GetStrTab(table, atom, 10, nullptr), 0) << atom;
        EXPECT_EQ(ST_LenStrTab(table, atom), 0) << atom;
        EXPECT_EQ(ST_ModStrTab(table, atom, 1), 0) << atom;
    }
    EXPECT_TRUE(MessageBoxRecorder::boxes().empty());
}

TEST_F(StringTable, CopiesAtMostTheBufferLessOne) {
    int atom = ST_AddStrTab(table, "abcdef");
    char buffer[8] = "zzzzzzz";
    EXPECT_EQ(ST_GetStrTab(table, atom, 3, buffer), 1);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(ST_LenStrTab(table, atom), 6);
}

TEST_F(StringTable, TheSixteenthStringGrowsTheIndexByTwentyWords) {
    for (int i = 0; i < 15; ++i) ST_AddStrTab(table, ("s" + std::to_string(i)).c_str());
    EXPECT_EQ(ST_SizeFileStrTab(table), 2 * 20 + 200 + 8);
    EXPECT_EQ(ST_AddStrTab(table, "last"), 20);
    EXPECT_EQ(ST_SizeFileStrTab(table), 2 * 40 + 200 + 8);
}

TEST_F(StringTable, CompactsDeadTextInsteadOfGrowingWhenThatMakesRoom) {
    const std::string forty(40, 'k');
    int atoms[4];
    for (int i = 0; i < 4; ++i) atoms[i] = ST_AddStrTab(table, (forty + char('0' + i)).c_str());
    for (int i = 0; i < 3; ++i) ST_ModStrTab(table, atoms[i], -1);
    int added = ST_AddStrTab(table, std::string(30, 'n').c_str());
    EXPECT_EQ(added, atoms[0]);
    EXPECT_EQ(ST_SizeFileStrTab(table), 2 * 20 + 200 + 8) << "compacted, not grown";
    EXPECT_EQ(get(table, atoms[3]), forty + '3');
    EXPECT_EQ(get(table, added), std::string(30, 'n'));
    EXPECT_EQ(ST_VerifyStrTab(table), 1);
    // Without dead text the block grows by its grain.
    for (int i = 0; i < 3; ++i) ST_AddStrTab(table, (forty + char('a' + i)).c_str());
    EXPECT_EQ(ST_SizeFileStrTab(table), 2 * 20 + 400 + 8);
    EXPECT_EQ(ST_VerifyStrTab(table), 1);
}

TEST_F(StringTable, CompactsToTheExactLiveSize) {
    int a = ST_AddStrTab(table, "alpha");
    int b = ST_AddStrTab(table, "beta");
    ST_AddStrTab(table, "gamma");
    ST_ModStrTab(table, b, -1);
    // 2 strings: 2 x 2 count bytes + (6 + 6) text bytes + 6 header; 8 slot words.
    EXPECT_EQ(ST_CompactStrTab(table), 2 * 2 + 12 + 6 + 2 * 8);
    EXPECT_EQ(get(table, a), "alpha");
    EXPECT_EQ(ST_VerifyStrTab(table), 1);
    EXPECT_EQ(ST_AddStrTab(table, "delta"), b);
    EXPECT_NE(ST_AddStrTab(table, "epsilon"), 0) << "a compacted table still grows";
    EXPECT_EQ(ST_VerifyStrTab(table), 1);
}

TEST_F(StringTable, ImageIsLittleEndianBlocksAsTheyAre) {
    ST_AddStrTab(table, "ab");
    std::vector<uint8_t> bytes = image(table);
    ASSERT_EQ(bytes.size(), 8u + 40 + 200);
    const uint8_t header[] = {'S', 'T', 'R', 0, 40, 0, 200, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), header, sizeof header), 0);
    using foundation::loadU16;
    const uint8_t* index = bytes.data() + 8;
    EXPECT_EQ(loadU16(index + 0), 6);   // slot end
    EXPECT_EQ(loadU16(index + 2), 20);  // slot capacity
    EXPECT_EQ(loadU16(index + 4), 1);   // strings
    EXPECT_EQ(loadU16(index + 8), foundation::kStoredHandle) << "the text block's handle is this process's";
    EXPECT_EQ(loadU16(index + 10), 6);  // slot 5: offset of the entry
    const uint8_t* text = index + 40;
    const uint8_t entries[] = {11, 0, 200, 0, 3, 0, 1, 0, 'a', 'b', 0};
    EXPECT_EQ(std::memcmp(text, entries, sizeof entries), 0);
    EXPECT_EQ(ST_SizeFileStrTab(table), int(bytes.size()));
}

// A table read from an image and written again gives the image it came from, while both
// tables live (their text blocks have handles of their own).
TEST_F(StringTable, AnImageReadBackIsWrittenAgainByteForByte) {
    for (const char* s : {"Ma\xeetre", "Esclave", "Alimentation"}) ST_AddStrTab(table, s);
    const std::vector<uint8_t> first = image(table);
    const int copy = readImage(first);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(image(copy), first);
    ST_FreeStrTab(copy);
}

TEST_F(StringTable, SurvivesAFileRoundTripWithItsFreeSlots) {
    for (const char* s : {"un", "deux", "trois", "quatre"}) ST_AddStrTab(table, s);
    ST_AddStrTab(table, "deux");
    ST_ModStrTab(table, ST_FindStrTab(table, "trois"), -1);
    std::string path = (windir.path() / "table.bin").string();
    HFILE file = _lcreat(path.c_str(), 0);
    _lwrite(file, "pre", 3);
    EXPECT_EQ(ST_WriteFileStrTab(table, file), ST_SizeFileStrTab(table));
    _lclose(file);
    file = _lopen(path.c_str(), OF_READ);
    _llseek(file, 3, FILE_BEGIN);
    int copy = ST_ReadFileStrTab(file);
    _lclose(file);
    ASSERT_NE(copy, 0);
    EXPECT_EQ(contents(copy), contents(table));
    EXPECT_EQ(contents(copy), (std::vector<std::string>{"5:unx1", "6:deuxx2", "8:quatrex1"}));
    EXPECT_EQ(ST_AddStrTab(copy, "cinq"), 7) << "the free slot travelled with the image";
    ST_FreeStrTab(copy);

    int duplicate = ST_DuplicateStrTab(table);
    EXPECT_EQ(contents(duplicate), contents(table));
    EXPECT_EQ(ST_FreeStrTab(duplicate), 200 + 40);
}

TEST_F(StringTable, ReadersRefuseBadImagesWithAWarning) {
    ST_AddStrTab(table, "valeur");
    const std::vector<uint8_t> good = image(table);
    auto patched = [&](size_t at, std::vector<uint8_t> bytes) {
        std::vector<uint8_t> copy = good;
        std::copy(bytes.begin(), bytes.end(), copy.begin() + long(at));
        return copy;
    };
    struct Case { const char* what; std::vector<uint8_t> bytes; };
    const Case cases[] = {
        {"wrong mark", patched(0, {'S', 'T', 'X', 0})},
        {"mark without its NUL", patched(0, {'S', 'T', 'R', 'X'})},
        {"empty block", {}},
        {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 8)},
        {"truncated text", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"index sizes past the block", patched(4, {0xFE, 0xFF})},
        {"odd index size", patched(4, {39, 0})},
        {"slot end past capacity", patched(8, {21, 0})},
        {"slot end before the first slot", patched(8, {2, 0})},
        {"text end past capacity", patched(48, {201, 0})},
        {"capacity past the block", patched(50, {0x10, 0x27})},
    };
    for (const Case& c : cases) {
        MessageBoxRecorder::boxes().clear();
        EXPECT_EQ(readImage(c.bytes), 0) << c.what;
        ASSERT_EQ(MessageBoxRecorder::boxes().size(), 1u) << c.what;
        EXPECT_EQ(MessageBoxRecorder::boxes()[0].text, "Table de cha\xEEnes incoh\xE9rente.") << c.what;
    }
    int copy = readImage(good);
    EXPECT_NE(copy, 0);
    ST_FreeStrTab(copy);
}

TEST_F(StringTable, ReadsDamagedEntriesWithoutLeavingItsBlocks) {
    ST_AddStrTab(table, "abc");
    std::vector<uint8_t> bytes = image(table);
    uint8_t* text = bytes.data() + 8 + 40;
    // Entry without its NUL, reaching the end of the used text; then a slot pointing
    // into the middle of it.
    text[6 + 2 + 3] = 'd';
    foundation::storeU16(bytes.data() + 8 + 12, 7);
    foundation::storeU16(bytes.data() + 8, 7);
    int damaged = readImage(bytes);
    ASSERT_NE(damaged, 0);
    EXPECT_EQ(ST_LenStrTab(damaged, 5), 0);
    EXPECT_EQ(ST_GetStrTab(damaged, 6, 10, nullptr), 0);
    EXPECT_EQ(ST_ReadNextStrTab(damaged), 0);
    MessageBoxRecorder::boxes().clear();
    EXPECT_EQ(ST_VerifyStrTab(damaged), 0);
    ASSERT_EQ(MessageBoxRecorder::boxes().size(), 1u);
    EXPECT_EQ(MessageBoxRecorder::boxes()[0].text, "Erreur interne \n\nFichier : St015 ligne : 85");
    ST_FreeStrTab(damaged);
}

TEST_F(StringTable, VerificationNamesTheFirstFailingCheck) {
    ST_AddStrTab(table, "abc");
    ST_AddStrTab(table, "de");
    const std::vector<uint8_t> good = image(table);
    struct Case { size_t at; WORD value; int check; };
    const Case cases[] = {
        {8 + 40 + 6, 0, 77},      // a live entry with no reference
        {8 + 4, 3, 97},           // string count
        {8 + 40 + 4, 9, 106},     // live text size
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        foundation::storeU16(bytes.data() + c.at, c.value);
        int t = readImage(bytes);
        ASSERT_NE(t, 0);
        MessageBoxRecorder::boxes().clear();
        EXPECT_EQ(ST_VerifyStrTab(t), 0) << c.check;
        ASSERT_EQ(MessageBoxRecorder::boxes().size(), 1u);
        EXPECT_EQ(MessageBoxRecorder::boxes()[0].text,
                  "Erreur interne \n\nFichier : St015 ligne : " + std::to_string(c.check));
        EXPECT_EQ(MessageBoxRecorder::boxes()[0].caption, "Erreur interne de la table de cha\xEEnes");
        ST_FreeStrTab(t);
    }
    EXPECT_EQ(ST_VerifyStrTab(table), 1);
}

TEST_F(StringTable, MovesTheLastAtomIntoTheFirstFreeSlot) {
    int a = ST_AddStrTab(table, "a");
    ST_AddStrTab(table, "b");
    int c = ST_AddStrTab(table, "c");
    ST_ModStrTab(table, a, -1);
    WORD first = 0, second = 0;
    EXPECT_EQ(ST_MoveAtomStrTab(table, &first, &second), 0);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, c);
    EXPECT_EQ(get(table, a), "c");
    EXPECT_EQ(ST_GetStrTab(table, c, 0, nullptr), 0);
    EXPECT_EQ(ST_VerifyStrTab(table), 1);
    EXPECT_EQ(ST_MoveAtomStrTab(table, &first, &second), 1) << "nothing left to move";
}

TEST_F(StringTable, OperationsOnAnUnknownTableFailWithTheWarning) {
    EXPECT_EQ(ST_AddStrTab(999, "x"), 0);
    ASSERT_EQ(MessageBoxRecorder::boxes().size(), 1u);
    EXPECT_EQ(MessageBoxRecorder::boxes()[0].caption, "Table de cha\xEEnes");
    EXPECT_EQ(ST_FindStrTab(999, "x"), 0);
    EXPECT_EQ(ST_ReadNextStrTab(0), 0);
}

TEST(StringTableExports, BindByOrdinalAsByName) {
    LoadedLibrary strtab("libstrtab.so");
    const char* const names[] = {
        "ST_CreStrTab", "ST_AddStrTab", "ST_GetStrTab", "ST_FindStrTab", "ST_LenStrTab", "ST_ModStrTab",
        "ST_ReadInitStrTab", "ST_ReadNextStrTab", "ST_FreeStrTab", "ST_CompactStrTab", "ST_WriteFileStrTab",
        "ST_ReadFileStrTab", "ST_SizeFileStrTab", "ST_MoveAtomStrTab", "ST_VerifyStrTab",
        "ST_DuplicateStrTab", "ST_WriteMemStrTab", "ST_ReadMemStrTab"};
    for (WORD ordinal = 3; ordinal <= 20; ++ordinal) {
        const char* name = names[ordinal - 3];
        FARPROC byName = strtab.bind<FARPROC>(name);
        EXPECT_TRUE(byName) << name;
        EXPECT_EQ(strtab.bind<FARPROC>(ordinal), byName) << name;
    }
}

} // namespace
