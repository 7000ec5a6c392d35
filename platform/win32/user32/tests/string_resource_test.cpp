// LoadString over the strings of the program itself and of a library loaded at run time.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../../kernel32/tests/sample_library/sample_ids.h"
#include "program_ids.h"

namespace {

std::string load(HINSTANCE module, UINT id, int size = 256) {
    char buffer[256];
    int count = LoadString(module, id, buffer, size);
    EXPECT_EQ(size_t(count), std::strlen(buffer)) << "id " << id;
    return std::string(buffer, size_t(count));
}

} // namespace

TEST(LoadString, ReadsTheProgramsOwnStringsInWindows1252) {
    struct Case { UINT id; std::string text; };
    const Case cases[] = {
        {IDS_PLAIN, "Fichier introuvable"},
        {IDS_ESCAPES, std::string("a\"b\"c\\d\te\nfAA?1") + '\x01' + "2"},
        {IDS_CODE_PAGE, "\x80 \x9C \xE9 \x9F \x99"},
        {IDS_JOINED, "Busplan : titre"},
        {IDS_HIGHEST, "le dernier"},
        {7, "un autre bloc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(load(nullptr, c.id), c.text) << "id " << c.id;
        EXPECT_EQ(load(GetModuleHandle(nullptr), c.id), c.text) << "id " << c.id;
    }
}

TEST(LoadString, CutsToTheBufferAndAnswersZeroForWhatIsMissing) {
    HINSTANCE program = GetModuleHandle(nullptr);
    struct Case { UINT id; int size; int result; std::string text; };
    const Case cases[] = {
        {IDS_PLAIN, 20, 19, "Fichier introuvable"},
        {IDS_PLAIN, 19, 18, "Fichier introuvabl"},
        {IDS_PLAIN, 2, 1, "F"},
        {IDS_PLAIN, 1, 0, ""},
        {IDS_EMPTY, 10, 0, ""},
        {999, 10, 0, ""},
        {IDS_PLAIN + 0x10000, 10, 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(program, c.id, buffer, c.size), c.result) << "id " << c.id << " size " << c.size;
        EXPECT_EQ(std::string(buffer), c.text) << "id " << c.id << " size " << c.size;
        EXPECT_EQ(buffer[c.size], 'x') << "wrote past size " << c.size;
    }

    char untouched[4] = "abc";
    EXPECT_EQ(LoadString(program, IDS_PLAIN, untouched, 0), 0) << "no read-only pointer form";
    EXPECT_STREQ(untouched, "abc");
    EXPECT_EQ(LoadString(program, IDS_PLAIN, nullptr, 10), 0);
    EXPECT_EQ(LoadString(reinterpret_cast<HINSTANCE>(0x7FFF0000), IDS_PLAIN, untouched, 4), 0);
}

TEST(LoadString, ReadsALoadedLibrarysOwnTableUntilItIsFreed) {
    HMODULE sample = LoadLibrary("W32SAMPLE.DLL");
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(load(sample, IDS_SAMPLE_GREETING), "Bonjour depuis l'\xE9" "chantillon");
    EXPECT_EQ(load(sample, IDS_SAMPLE_ACCENTS), "\x80\xE9");
    EXPECT_EQ(load(sample, IDS_PLAIN), "") << "the program's ids are not the library's";
    EXPECT_EQ(load(nullptr, IDS_SAMPLE_GREETING), "");
    ASSERT_TRUE(FreeLibrary(sample));
    EXPECT_EQ(load(sample, IDS_SAMPLE_GREETING), "");
}

TEST(LoadString, ReadsALibraryOfResourcesOnly) {
    HMODULE satellite = LoadLibrary("W32SATELLITE.DLL");
    ASSERT_NE(satellite, nullptr);
    EXPECT_EQ(load(satellite, IDS_SAMPLE_GREETING), "Bonjour du satellite");
    EXPECT_EQ(LoadLibrary("w32satellite"), satellite);
    EXPECT_TRUE(FreeLibrary(satellite));
    EXPECT_EQ(load(satellite, IDS_SAMPLE_GREETING), "Bonjour du satellite") << "one reference is left";
    EXPECT_TRUE(FreeLibrary(satellite));
    EXPECT_EQ(load(satellite, IDS_SAMPLE_GREETING), "");
    EXPECT_EQ(GetModuleHandle("w32satellite"), nullptr);
}
