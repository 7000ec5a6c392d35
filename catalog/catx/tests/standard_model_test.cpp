// The maker module of a standard equipment through STANDARD.INI: the reader by table,
// then the export on the sample catalogues.
#include "connected_fixture.h"

#include "catx/catx_standard_model.h"
#include "file_aside.h"
#include "standard_ini.h"

#include <cstring>

namespace {

using namespace catx_test;

TEST(StandardIni, EquipmentByTable)
{
    const struct {
        const char* what;
        std::string text;
        const char* name;
        const char* code;
        bool moduleGiven;
        long module;
    } cases[] = {
        {"code cut to three, blank removed", "[PUMP]\nCAT=ABCD \nMOD=12\n", "PUMP", "ABC", true, 12},
        {"trailing blank of a short code", "[PUMP]\nCAT=AB \nMOD=3\n", "PUMP", "AB", true, 3},
        {"names compare exactly", "[PUMP]\nCAT=ABC\nMOD=12\n", "pump", "", false, 0},
        {"MOD before CAT", "[PUMP]\nMOD=7\nCAT=XY\n", "PUMP", "XY", true, 7},
        {"carriage returns and no last line feed", "[A]\r\nCAT=K1\r\nMOD=4", "A", "K1", true, 4},
        {"another section ends it", "[A]\nCAT=K1\n[B]\nMOD=4\n", "A", "K1", false, 0},
        {"the later section", "[B]\nCAT=Q\nMOD=1\n[A]\nCAT=K2\nMOD=5\n", "A", "K2", true, 5},
        {"a header without its bracket leaves", "[A]\nCAT=K1\n[A\nMOD=9\n", "A", "K1", false, 0},
        {"keys have no blanks", "[A]\nCAT =K1\n MOD=3\nMOD=8\n", "A", "", true, 8},
        {"lines without equals", "[A]\nCAT\nnothing\nMOD=2\nCAT=Z\n", "A", "Z", true, 2},
        {"a number past a word is kept as read", "[A]\nCAT=K\nMOD=70000\n", "A", "K", true, 70000},
        {"a line cut to 511 bytes", "[A]\nCAT=K\nMOD=" + std::string(507, '9') + "\n", "A", "K", true, 0x7FFFFFFFL},
        {"no section", "CAT=K\nMOD=1\n", "A", "", false, 0},
    };
    for (const auto& c : cases) {
        const catx::StandardEquipment found = catx::findStandardEquipment(c.text, c.name);
        EXPECT_EQ(found.code, c.code) << c.what;
        EXPECT_EQ(found.moduleGiven, c.moduleGiven) << c.what;
        if (c.moduleGiven) {
            EXPECT_EQ(found.module, c.module) << c.what;
        }
    }
    // Cut at 511 bytes: the digits beyond are not read.
    const std::string cut = "[A]\nCAT=K\nMOD=" + std::string(505, ' ') + "12345\n";
    EXPECT_EQ(catx::findStandardEquipment(cut, "A").module, 12) << "507 + 4 bytes kept: MOD= and 505 blanks and 12";
}

class StandardModel : public ConnectedFixture {};

TEST_F(StandardModel, TheMakerModuleOfAnEquipment)
{
    catx::writeWholeFile((install.path() + "/STANDARD.INI").c_str(),
                         "[SLAVE]\r\nCAT=ASI\r\nMOD=2\r\n[CHAPTER]\r\nCAT=C1\r\nMOD=2\r\n[BIG]\r\nCAT=ASI\r\nMOD=70001\r\n"
                         "[ZERO]\r\nCAT=ASI\r\nMOD=0\r\n");
    CatxEquipmentRecord record;
    memset(&record, 0x55, sizeof record);
    ASSERT_EQ(CATX_StdGetModFromEpm("SLAVE", &record), 0);
    EXPECT_EQ(std::string(record.catalogue, 4), std::string("ASI\0", 4)) << "the first four bytes cleared";
    EXPECT_STREQ(record.chapter, "") << "a catalogue, not a chapter";
    EXPECT_EQ(record.module, 2);

    EXPECT_EQ(CATX_StdGetModFromEpm("CHAPTER", &record), -317) << "the chapter holds no module 2";
    EXPECT_STREQ(record.catalogue, "ASI");
    EXPECT_STREQ(record.chapter, "C1");
    EXPECT_EQ(record.module, 2);
    EXPECT_EQ(CATX_StdGetModFromEpm("BIG", &record), -317) << "never a wrapped module number";
    EXPECT_EQ(record.module, 0);
    EXPECT_EQ(CATX_StdGetModFromEpm("ZERO", &record), -317);
    EXPECT_EQ(CATX_StdGetModFromEpm("NONE", &record), -317);
    EXPECT_EQ(record.catalogue[0], 0);
    EXPECT_EQ(CATX_StdGetModFromEpm("SLAVE", nullptr), 300);
    std::remove((install.path() + "/STANDARD.INI").c_str());
    EXPECT_EQ(CATX_StdGetModFromEpm("SLAVE", &record), -317) << "no file";
}

} // namespace
