// Model names: the file's bytes, the entries refused, the names of choices and the ini
// section.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fake_network.h"
#include "framework/names_registry.h"
#include "document_fixture.h"

namespace {

using frameworktest::CChoixEssai;

std::string scratchFile(const char* name) { return testing::TempDir() + name; }

void writeFile(const std::string& path, const std::vector<BYTE>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(InfoModele, GoldenBytes) {
    CInfoModele table;
    table.SetAt(7, "K20");
    table.SetAt(7, "K2");   // replaces
    auto bytes = frameworktest::archiveBytes([&](CArchive& ar) { table.Serialize(ar); });
    EXPECT_EQ(bytes, (std::vector<BYTE>{1, 0, 7, 0, 3, 0, 'K', '2', 0}));
}

TEST(InfoModele, AFileIsReadOrRefusedWhole) {
    struct Case { const char* what; std::vector<BYTE> bytes; bool accepted; };
    const Case cases[] = {
        {"two entries", {2, 0, 1, 0, 2, 0, 'A', 0, 0xFF, 0xFF, 1, 0, 0}, true},
        {"no entry", {0, 0}, true},
        {"length 0", {1, 0, 1, 0, 0, 0}, false},
        {"past the file", {1, 0, 1, 0, 9, 0, 'A', 'B', 0}, false},
        {"without its zero", {1, 0, 1, 0, 2, 0, 'A', 'B'}, false},
        {"count past the entries", {3, 0, 1, 0, 2, 0, 'A', 0}, false},
        {"empty file", {}, false},
    };
    for (const Case& c : cases) {
        std::string path = scratchFile("modeles.bin");
        writeFile(path, c.bytes);
        CInfoModele* table = CInfoModele::Charger(path.c_str());
        EXPECT_EQ(table != nullptr, c.accepted) << c.what;
        if (table && c.bytes.size() > 2) {
            CString name;
            EXPECT_TRUE(table->Lookup(1, name));
            EXPECT_STREQ(name, "A");
            EXPECT_TRUE(table->Lookup(0xFFFF, name));
            EXPECT_STREQ(name, "");
        }
        delete table;
    }
    EXPECT_EQ(CInfoModele::Charger(scratchFile("absent.bin").c_str()), nullptr);
}

TEST(InfoModele, ModelNamesOfChoices) {
    CInfoModele table;
    table.SetAt(12, "AS-i 12");
    CChoixEssai known(12), unknown(13), additional(12, TRUE);
    struct Case { const CChoixCatalogue* choice; const char* expected; };
    const Case cases[] = {{&known, "AS-i 12"}, {&unknown, "ACC"}, {&additional, "ACC"}, {nullptr, ""}};
    for (const Case& c : cases) {
        CString out = "stale";
        table.GetNomModele(c.choice, out);
        EXPECT_STREQ(out, c.expected);
    }
}

TEST(InfoModele, SectionKeysAreDecimalIdentifiers) {
    std::string path = scratchFile("modeles.ini");
    std::ofstream(path) << "[MODELES]\n3=Maitre\n0040=Esclave\nx=Sans nombre\n"
                        << "70000=" << std::string(100, 'L') << "\n";
    CInfoModele table;
    EXPECT_TRUE(table.ChargerSection(path.c_str(), "MODELES"));
    CString name;
    ASSERT_TRUE(table.Lookup(3, name));
    EXPECT_STREQ(name, "Maitre");
    ASSERT_TRUE(table.Lookup(40, name));
    EXPECT_STREQ(name, "Esclave");
    ASSERT_TRUE(table.Lookup(0, name));
    EXPECT_STREQ(name, "Sans nombre");
    ASSERT_TRUE(table.Lookup(WORD(70000), name));
    EXPECT_EQ(name.GetLength(), 80) << "values keep 80 characters";
}

}  // namespace
