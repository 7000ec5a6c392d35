// The parameter store: types, values, bounds, associations, handles, and its file form.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cadxchg_fixture.h"
#include "settingsdb/settingsdb.h"

using namespace cadxchg_testing;

namespace {

class Store {
public:
    Store() : handle(SDB_Create()) {}
    ~Store() {
        if (handle) SDB_Free(&handle);
    }
    WORD handle;
};

// A store with a type of each kind, values with labels and an association.
void fill(WORD s) {
    const double lower = 0, upper = 20;
    ASSERT_EQ(SDB_TypeDefine(s, "WIDTH", SDB_KIND_REAL), 0);
    ASSERT_EQ(SDB_TypeSetBounds(s, "WIDTH", 2, &lower, &upper), 0);
    ASSERT_EQ(SDB_TypeSetLabel(s, "WIDTH", "Epaisseur \"trait\"\n2"), 0);
    ASSERT_EQ(SDB_TypeDefine(s, "NAME", SDB_KIND_TEXT), 0);
    ASSERT_EQ(SDB_TypeDefine(s, "FROM", SDB_KIND_INTEGER), 0);
    ASSERT_EQ(SDB_TypeDefine(s, "TO", SDB_KIND_INTEGER), 0);
    const double thick = 1.0;
    const int32_t values[] = {INT32_MIN, INT32_MAX, 0};
    ASSERT_NE(SDB_ValueCreate(s, "WIDTH", "\xE9pais", &thick), 0u);
    ASSERT_NE(SDB_ValueCreate(s, "NAME", "CALQUE1", "Calque \xE0 part"), 0u);
    ASSERT_NE(SDB_ValueCreate(s, "FROM", "low", &values[0]), 0u);
    ASSERT_NE(SDB_ValueCreate(s, "FROM", "high", &values[1]), 0u);
    ASSERT_NE(SDB_ValueCreate(s, "TO", "zero", &values[2]), 0u);
    char label[] = "libell\xE9";
    ASSERT_EQ(SDB_ValueLabel(s, 2, "FROM", "high", 0, label), 0);
    ASSERT_EQ(SDB_AssocDefine(s, "FROM_TO", "FROM", "TO"), 0);
    ASSERT_EQ(SDB_AssocCreate(s, "FROM_TO", SDB_ValueFind(s, "FROM", "high"), SDB_ValueFind(s, "TO", "zero")), 0);
}

TEST(SettingsStore, ValuesKeepTheirKindAndBounds) {
    Store s;
    fill(s.handle);
    double d = 0;
    DWORD width = SDB_ValueFind(s.handle, "WIDTH", "\xE9pais");
    const double tooBig = 20.5, edge = 20.0, nan = std::nan("");
    EXPECT_LT(SDB_ValueSet(s.handle, width, 0, &tooBig), 0);
    EXPECT_LT(SDB_ValueSet(s.handle, width, 0, &nan), 0);
    EXPECT_EQ(SDB_ValueSet(s.handle, width, 0, &edge), 0);
    char name[SDB_NAME_MAX];
    ASSERT_EQ(SDB_ValueGet(s.handle, width, name, &d), 0);
    EXPECT_EQ(d, 20.0);
    EXPECT_STREQ(name, "\xE9pais");
    EXPECT_EQ(SDB_TypeDefine(s.handle, "WIDTH", SDB_KIND_REAL), 0) << "an existing type is accepted";
    EXPECT_NE(SDB_TypeDefine(s.handle, "WIDTH", SDB_KIND_TEXT), 0) << "but not as another kind";
    EXPECT_EQ(SDB_ValueCreate(s.handle, "WIDTH", "\xE9pais", &d), 0u) << "a value name is unique in its type";
    std::string longText(SDB_TEXT_MAX, 'x');
    EXPECT_EQ(SDB_ValueCreate(s.handle, "NAME", "LONG", longText.c_str()), 0u);
    EXPECT_EQ(SDB_ValueCreate(s.handle, std::string(SDB_NAME_MAX, 'n').c_str(), "x", &d), 0u);
}

TEST(SettingsStore, AssociationsLinkOneValueEach) {
    Store s;
    fill(s.handle);
    WORD assoc = 0, origin = 0, destination = 0;
    ASSERT_EQ(SDB_AssocFind(s.handle, "FROM_TO", 0, &assoc, &origin, &destination), 0);
    int kind = -1;
    ASSERT_EQ(SDB_TypeInfo(s.handle, assoc, &kind, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kind, SDB_KIND_ASSOC);
    DWORD high = SDB_ValueFind(s.handle, "FROM", "high"), low = SDB_ValueFind(s.handle, "FROM", "low");
    EXPECT_EQ(SDB_AssocGet(s.handle, high, assoc, 0, 0), SDB_ValueFind(s.handle, "TO", "zero"));
    EXPECT_EQ(SDB_AssocGet(s.handle, low, assoc, 0, 0), 0u);
    EXPECT_NE(SDB_AssocSet(s.handle, assoc, SDB_ValueFind(s.handle, "TO", "zero"), high), 0) << "wrong way round";
    // Deleting a value drops its links.
    ASSERT_EQ(SDB_ValueDelete(s.handle, SDB_ValueFind(s.handle, "TO", "zero")), 0);
    EXPECT_EQ(SDB_AssocGet(s.handle, high, assoc, 0, 0), 0u);
    EXPECT_EQ(SDB_AssocRemove(s.handle, assoc, low), 0) << "removing nothing is fine";
}

TEST(SettingsStore, DeletedValuesAreSkippedAndHandlesDoNotComeBack) {
    Store s;
    fill(s.handle);
    WORD from = 0;
    ASSERT_EQ(SDB_TypeFind(s.handle, "FROM", 0, 0, &from), 0);
    DWORD first = SDB_ValueNext(s.handle, from, 0, 0);
    ASSERT_EQ(SDB_ValueDelete(s.handle, first), 0);
    DWORD next = SDB_ValueNext(s.handle, from, 0, 0);
    EXPECT_EQ(next, SDB_ValueFind(s.handle, "FROM", "high"));
    EXPECT_EQ(SDB_ValueNext(s.handle, from, HIWORD(next), 0), 0u);
    WORD freed = s.handle;
    ASSERT_EQ(SDB_Free(&s.handle), 0);
    EXPECT_EQ(s.handle, 0);
    Store other;
    EXPECT_NE(other.handle, freed);
    EXPECT_NE(SDB_TypeDefine(freed, "X", SDB_KIND_INTEGER), 0);
    EXPECT_NE(SDB_Free(&freed), 0);
}

// Writes a store to a file and reads it into a fresh one.
std::string roundTrip(WORD from, WORD to, const std::string& path) {
    HFILE out = _lcreat(path.c_str(), 0);
    EXPECT_EQ(SDB_Write(from, out, 1), 0);
    _lclose(out);
    HFILE in = _lopen(path.c_str(), OF_READ);
    EXPECT_EQ(SDB_Read(to, in), 0);
    _lclose(in);
    return readText(path);
}

TEST(SettingsStore, AStoreReadsBackFromItsFileWithEverything) {
    ScratchFolder folder;
    Store a, b;
    fill(a.handle);
    std::string text = roundTrip(a.handle, b.handle, folder.file("p.par"));
    EXPECT_NE(text.find("value \"\xC3\xA9pais\" 1"), std::string::npos) << "readable UTF-8:\n" << text;
    EXPECT_EQ(roundTrip(b.handle, a.handle, folder.file("q.par")), text) << "the same store writes the same file";
    char label[SDB_LABEL_MAX];
    WORD width = 0;
    ASSERT_EQ(SDB_TypeFind(b.handle, "WIDTH", 0, 0, &width), 0);
    ASSERT_EQ(SDB_TypeInfo(b.handle, width, nullptr, nullptr, nullptr, label), 0);
    EXPECT_STREQ(label, "Epaisseur \"trait\"\n2");
    const double over = 21;
    EXPECT_LT(SDB_ValueSet(b.handle, SDB_ValueFind(b.handle, "WIDTH", "\xE9pais"), 0, &over), 0) << "bounds kept";
    int32_t v = 0;
    ASSERT_EQ(SDB_ValueGet(b.handle, SDB_ValueFind(b.handle, "FROM", "low"), nullptr, &v), 0);
    EXPECT_EQ(v, INT32_MIN);
    char text2[SDB_TEXT_MAX];
    ASSERT_EQ(SDB_ValueGet(b.handle, SDB_ValueFind(b.handle, "NAME", "CALQUE1"), nullptr, text2), 0);
    EXPECT_STREQ(text2, "Calque \xE0 part");
    ASSERT_EQ(SDB_ValueLabel(b.handle, 1, nullptr, nullptr, SDB_ValueFind(b.handle, "FROM", "high"), label), 0);
    EXPECT_STREQ(label, "libell\xE9");
    WORD assoc = 0;
    ASSERT_EQ(SDB_AssocFind(b.handle, "FROM_TO", 0, &assoc, nullptr, nullptr), 0);
    EXPECT_EQ(SDB_AssocGet(b.handle, SDB_ValueFind(b.handle, "FROM", "high"), assoc, 0, 0),
              SDB_ValueFind(b.handle, "TO", "zero"));
}

TEST(SettingsStore, ADamagedFileChangesNothing) {
    ScratchFolder folder;
    const char* damaged[] = {
        "",
        "settingsdb 2\n",
        "type \"A\" 10 \"\" - -\n",
        "settingsdb 1\ntype \"A\" 11 \"\" - -\n",
        "settingsdb 1\ntype \"A\" 10 \"unclosed - -\n",
        "settingsdb 1\ntype \"A\" 10 \"\" - -\nvalue \"v\" 99999999999 \"\"\n",
        "settingsdb 1\ntype \"A\" 20 \"\" - -\nvalue \"v\" nan \"\"\n",
        "settingsdb 1\ntype \"A\" 30 \"\" - -\nvalue \"v\" 12 \"\"\n",
        "settingsdb 1\nvalue \"v\" 1 \"\"\n",
        "settingsdb 1\ntype \"A\" 10 \"\" - -\ntype \"A\" 10 \"\" - -\n",
        "settingsdb 1\ntype \"A\" 10 \"\" - -\nvalue \"v\" 1 \"\"\nvalue \"v\" 2 \"\"\n",
        "settingsdb 1\nassoc \"X\" \"A\" \"B\" \"\"\n",
        "settingsdb 1\ntype \"A\" 10 \"\" - -\nassoc \"X\" \"A\" \"A\" \"\"\nlink \"nope\" \"nope\"\n",
        "settingsdb 1\ntype \"A\" 10 \"\" - -\nvalue \"v\" 1 \"\"\nassoc \"X\" \"A\" \"A\" \"\"\nlink \"v\" \"v\"\nlink \"v\" \"v\"\n",
        "settingsdb 1\ntype \"A\" 10 \"bad \\q escape\" - -\n",
        "settingsdb 1\nlink \"a\" \"b\"\n",
        "settingsdb 1\ntype \"W\" 20 \"\" 0 20\nvalue \"v\" 20.5 \"\"\n",
    };
    for (const char* text : damaged) {
        Store s;
        ASSERT_EQ(SDB_TypeDefine(s.handle, "KEEP", SDB_KIND_INTEGER), 0);
        std::ofstream(folder.file("bad.par"), std::ios::binary) << text;
        HFILE in = _lopen(folder.file("bad.par").c_str(), OF_READ);
        EXPECT_NE(SDB_Read(s.handle, in), 0) << text;
        _lclose(in);
        WORD keep = 0;
        EXPECT_EQ(SDB_TypeFind(s.handle, "KEEP", 0, 0, &keep), 0) << text;
    }
}

} // namespace
