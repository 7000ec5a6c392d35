// The topology sample libraries: what the callers' tests rely on (symbol names, the
// "NOMFON" placement of each symbol with its quarter turn and style, the number of
// "TYPFAM" attributes, the name repeated by the second library) survives a file round trip.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "sample_library.h"
#include "symlib/symlib.h"

namespace {

struct ExpectedSymbol {
    const char* name;
    POINT nomfon;
    BYTE turns;
    DWORD alignment;   // style bits 12 and 13
    int typfam;        // number of "TYPFAM" attributes
};

int countAttributes(WORD library, DWORD symbol, const char* type) {
    int count = 0;
    for (DWORD a = BG_AttGetNxt(library, symbol, 0); a; a = BG_AttGetNxt(library, symbol, a)) {
        char name[8] = "";
        if (BG_AttGetDef(library, a, name, nullptr, nullptr, nullptr) == 0 && std::string(name) == type) ++count;
    }
    return count;
}

// A library written by `write` into a file of this test and read back; 0 on failure.
template <class Write> WORD roundTrip(Write write, const char* fileName) {
    std::remove(fileName);
    if (!write(fileName)) return 0;
    WORD library = BG_BibFicRst(fileName, 0, nullptr);
    std::remove(fileName);
    return library;
}

TEST(TopologySampleTest, SymbolsCarryTheirPlacementAndPartNumberAttributes) {
    WORD library = roundTrip(symlib_samples::writeTopologyLibrary, "topology_sample_test.bib");
    ASSERT_NE(library, 0);
    const ExpectedSymbol expected[] = {
        {"ASDEF", {-800, 700}, 0, 0x0000, 1},     {"TMAITRE", {1700, -1000}, 1, 0x1000, 2},
        {"TESCL", {250, -1150}, 2, 0x2000, 0},    {"TALIM", {-1450, -1000}, 3, 0x1000, 1},
        {"TREPET", {-1000, 800}, 0, 0x0000, 1},
    };
    DWORD symbol = 0;
    for (const ExpectedSymbol& e : expected) {
        SCOPED_TRACE(e.name);
        symbol = BG_SymGetNxt(library, symbol);
        ASSERT_NE(symbol, 0u);
        char name[8] = "";
        ASSERT_EQ(BG_SymGetDef(library, symbol, name, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
        EXPECT_STREQ(name, e.name);
        DWORD nomfon = BG_AttLocate(library, symbol, "NOMFON");
        ASSERT_NE(nomfon, 0u);
        ASSERT_NE(nomfon, DWORD(-1));
        POINT at{};
        DWORD style = 0xFFFFFFFF;
        BYTE turns = 0xFF;
        ASSERT_EQ(BG_AttPosGetDef(library, nomfon, nullptr, nullptr, &at, nullptr, &style, &turns, nullptr), 0u);
        EXPECT_EQ(at.x, e.nomfon.x);
        EXPECT_EQ(at.y, e.nomfon.y);
        EXPECT_EQ(turns, e.turns);
        EXPECT_EQ(style & 0x3000, e.alignment);
        EXPECT_EQ(countAttributes(library, symbol, "TYPFAM"), e.typfam);
    }
    EXPECT_EQ(BG_SymGetNxt(library, symbol), 0u);
    BYTE maximum = 0;
    EXPECT_EQ(BG_AttTypGetStr(library, "TYPFAM", &maximum), 0u);
    EXPECT_EQ(maximum, 20);
    EXPECT_EQ(BG_BibDelete(&library), 0u);
}

TEST(TopologySampleTest, SecondLibraryRepeatsTheSlaveName) {
    WORD first = symlib_samples::buildTopologyLibrary();
    WORD second = roundTrip(symlib_samples::writeTopologyExtraLibrary, "topology_extra_sample_test.bib");
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    for (WORD library : {first, second}) {
        DWORD slave = BG_SymLocate(library, "TESCL", nullptr, nullptr, nullptr);
        EXPECT_NE(slave, 0u);
        EXPECT_NE(slave, DWORD(-1));
    }
    DWORD own = BG_SymLocate(second, "TBORNE", nullptr, nullptr, nullptr);
    EXPECT_NE(own, 0u);
    EXPECT_NE(own, DWORD(-1));
    EXPECT_EQ(BG_BibDelete(&first), 0u);
    EXPECT_EQ(BG_BibDelete(&second), 0u);
}

} // namespace
