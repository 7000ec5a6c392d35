// The result inquiries on sessions filled through the main program's road on the sample
// installation: each inquiry's table of cases with its codes, then the dimensions, channels
// and terminal marks read from the sample's drawing base "CAD".
#include "inquiry_fixture.h"

namespace {

// Model "H" with three characteristics (one filed under "h"), accessories A and B, the
// sub-model "HA" that letter A opens, and four part lines: two commercial references of the
// drawing base with batch quantities 2 and 4, a note line and a part of the sub-model.
RequestShape moduleWithAccessories()
{
    RequestShape shape;
    shape.model("H", 2, "Module").model("HA", 7, "Bracket");
    shape.caract("H", "Inputs", "4").caract("H", "Voltage", "30").caract("h", "Colour", "Yellow").caract("HA", "Size", "S");
    shape.accessory("H", "AB", {1330, 1331});
    shape.part("H", "ZD-4I", "Compact slave", 2, 2).part("H", "ZD-4O", "Output slave", 8, 4);
    shape.part("H", "NOTE", "Mounting note", 1, 1, 1311).part("HA", "ZT-M12-1", "Tap", 1, 1, 1313);
    return shape;
}

using ResultInquiries = InquiryTest;

TEST_F(ResultInquiries, NoResultAnswersMinusOneAndAnUnknownSessionMinusFour)
{
    LONG year = 0;
    char code[8] = "x";
    EXPECT_EQ(CNAVIM_ResInfo(session, &year, nullptr, nullptr, code), -1);
    EXPECT_EQ(CNAVIM_ResMod(session, -1, nullptr, nullptr), -1);
    EXPECT_STREQ(code, "x") << "nothing is written";
    EXPECT_EQ(CNAVIM_ResInfo(session + 50, &year, nullptr, nullptr, code), -4);
    EXPECT_EQ(CNAVI_ResInfo(&year, nullptr, nullptr, code), -4) << "session 0 is not open";
}

TEST_F(ResultInquiries, IdentityModelsAndCharacteristics)
{
    RequestShape later = moduleWithAccessories();
    later.year = 2024;
    choose({moduleWithAccessories(), later});

    LONG year = 0, month = 0, day = 0;
    char code[8] = {};
    EXPECT_EQ(CNAVIM_ResInfo(session, &year, &month, &day, code), 0);
    EXPECT_EQ(year, 2024) << "the plain form reads the last result";
    EXPECT_EQ(CNAVIM_ResInfoWithIndex(session, 0, &year, &month, &day, code), 0);
    EXPECT_EQ(year, 2021);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 15);
    EXPECT_STREQ(code, "AS") << "the catalogue code cut to two characters";
    EXPECT_EQ(CNAVIM_ResInfoWithIndex(session, 2, &year, &month, &day, code), -1);
    EXPECT_EQ(CNAVIM_ResInfoWithIndex(session, -2, &year, &month, &day, code), -1);

    struct ModCase { LONG modelNo; LONG answer; const char* hierarchy; const char* name; };
    const ModCase mods[] = {{-1, 2, "", ""}, {0, 2, "H", "Module"}, {1, 2, "HA", "Bracket"}, {2, -2, "", ""}, {-3, -2, "", ""}};
    for (const ModCase& c : mods) {
        char hierarchy[16] = {}, name[40] = {};
        EXPECT_EQ(CNAVIM_ResMod(session, c.modelNo, hierarchy, name), c.answer) << "model " << c.modelNo;
        EXPECT_STREQ(hierarchy, c.hierarchy) << "model " << c.modelNo;
        EXPECT_STREQ(name, c.name) << "model " << c.modelNo;
    }

    struct CharCase { const char* hierarchy; LONG number; LONG answer; const char* name; const char* value; };
    const CharCase chars[] = {
        {"H", -1, 3, "", ""},           {"H", 0, 3, "Inputs", "4"},  {"H", 2, 3, "Colour", "Yellow"},
        {"H", 3, -2, "", ""},           {"HA", 0, 1, "Size", "S"},   {"h", 0, -3, "", ""},
        {"Z", -1, -3, "", ""},          {"H", -2, -2, "", ""},
    };
    for (const CharCase& c : chars) {
        char name[40] = {}, value[40] = {};
        EXPECT_EQ(CNAVIM_ResChar(session, c.hierarchy, c.number, name, value), c.answer)
            << c.hierarchy << " " << c.number;
        EXPECT_STREQ(name, c.name) << c.hierarchy << " " << c.number;
        EXPECT_STREQ(value, c.value) << c.hierarchy << " " << c.number;
    }
    EXPECT_EQ(CNAVIM_ResChar(session, nullptr, -1, nullptr, nullptr), -3) << "a null hierarchy names no model";
}

TEST_F(ResultInquiries, AccessoriesByModelIdAndPosition)
{
    RequestShape shape = moduleWithAccessories();
    shape.model("X", 9, "Bare");
    choose({shape});
    struct Case { const char* modelId; LONG pos; LONG answer; const char* name; WORD proposed; };
    const Case cases[] = {
        {"2", -1, 2, "-", 9},        // the letters of the model's accessory
        {"2", 0, 2, "Bracket", 1},   // letter A opens the sub-model HA, proposed
        {"2", 1, 2, "", 0},          // letter B opens no model: an empty name
        {"2", 2, 2, "-", 9},         // past the letters
        {"2", 3, 2, "-", 9},         // as many as the models: still checked against the letters
        {"2", 4, -2, "-", 9},        // above the number of models
        {"2", -2, -2, "-", 9},
        {"8", 0, -3, "-", 9},        // no model has this id
        {"9", 0, -1, "-", 9},        // the model has no accessory
    };
    for (const Case& c : cases) {
        char name[40] = "-";
        WORD proposed = 9;
        EXPECT_EQ(CNAVIM_ResAcc(session, c.modelId, c.pos, name, &proposed), c.answer) << c.modelId << " " << c.pos;
        EXPECT_STREQ(name, c.name) << c.modelId << " " << c.pos;
        EXPECT_EQ(proposed, c.proposed) << c.modelId << " " << c.pos;
    }
}

TEST_F(ResultInquiries, PartNumberLinesByHierarchyOrCommercialLines)
{
    choose({moduleWithAccessories()});
    struct Case { const char* hierarchy; LONG line; LONG answer; const char* code; LONG quantity; LONG second; };
    const Case cases[] = {
        {"H", 0, 3, "ZD-4I", 2, 2},      // line 0 of "H": its batch quantity replaces the count
        {"H", 2, 3, "NOTE", 1, 1},
        {"H", 3, 3, "", -1, 3},          // out of range: the count, also in `second`
        {"HA", -1, 1, "", -1, 1},
        {"h", 0, 0, "", -1, 0},          // hierarchies compare in their exact case
        {nullptr, -1, 2, "", -1, -1},    // commercial lines only (1311 and 1313 left out)
        {nullptr, 1, 2, "ZD-4O", 8, 4},
        {nullptr, 2, -2, "", -1, -1},
        {nullptr, -2, -2, "", -1, -1},
    };
    for (const Case& c : cases) {
        char code[32] = {}, text[80] = {};
        LONG quantity = -1, second = -1;
        const char* shown = c.hierarchy ? c.hierarchy : "(null)";
        EXPECT_EQ(CNAVIM_ResPnb(session, c.hierarchy, c.line, code, text, &quantity, &second), c.answer)
            << shown << " " << c.line;
        EXPECT_STREQ(code, c.code) << shown << " " << c.line;
        EXPECT_EQ(quantity, c.quantity) << shown << " " << c.line;
        EXPECT_EQ(second, c.second) << shown << " " << c.line;
    }
    char text[80] = {};
    EXPECT_EQ(CNAVI_ResPnbWithIndex(0, nullptr, 0, nullptr, text, nullptr, nullptr), -4);
    EXPECT_EQ(CNAVIM_ResPnbWithIndex(session, 0, nullptr, 0, nullptr, text, nullptr, nullptr), 2);
    EXPECT_STREQ(text, "Compact slave");
}

TEST_F(ResultInquiries, DimensionsOverSeveralParts)
{
    // Two parts of the drawing base (X 40 and 30 adding up, Z 40 and 30 not), batches 2 and
    // 4; two power supplies whose Y (65535) adds up past 16 bits; a first part of batch 0.
    RequestShape twoSlaves = moduleWithAccessories();
    RequestShape supplies;
    supplies.model("P", 17, "Supply").part("P", "ZP-30-4A", "Supply", 1, 1).part("P", "ZP-30-4A", "Supply", 1, 1);
    RequestShape noBatch;
    noBatch.model("N", 5, "Slave").part("N", "ZD-4I", "", 1, 0).part("N", "ZD-4O", "", 1, 0);
    RequestShape unknownPart;
    unknownPart.model("U", 5, "Slave").part("U", "ZC-FLAT-YE-100", "", 1, 1).part("U", "ZD-4O", "", 1, 1);
    choose({twoSlaves, supplies, noBatch, unknownPart});

    struct Case { LONG index; const char* key; LONG number; LONG answer; LONG value; };
    const Case cases[] = {
        {0, "DIM_X", 0, 2, 100},       // 40 x (2/2) + 30 x (4/2)
        {0, "dim_x", -1, 1, -7},       // one value, any case
        {0, "DIM_Z", 0, 2, 40},        // not adding up: the larger
        {0, "DIM_Y", 0, 2, 70},
        {0, "DIM_X", 1, -2, -7},
        {0, "DIM_PNB_X", -1, 2, -7},   // the number of commercial parts
        {0, "DIM_PNB_X", 1, 2, 30},
        {0, "DIM_PNBF_X", 0, 2, 1},
        {0, "DIM_PNBF_Z", 1, 2, 0},
        {0, "DIM_PNB_X", 2, -1, -7},
        {0, "DIM_W", 0, -2, -7},
        {1, "DIM_Y", 0, 2, 131070},    // kept in 32 bits
        {2, "DIM_X", 0, 2, 70},        // batch 0 counts as one
        {3, "DIM_X", 0, 2, 30},        // a part the base does not hold is skipped
    };
    for (const Case& c : cases) {
        LONG value = -7;
        EXPECT_EQ(CNAVIM_ResInfoNumWithIndex(session, c.index, c.key, c.number, &value), c.answer)
            << c.index << " " << c.key << " " << c.number;
        EXPECT_EQ(value, c.value) << c.index << " " << c.key << " " << c.number;
    }
}

TEST_F(ResultInquiries, ChannelsAndTerminalMarks)
{
    RequestShape master;
    master.model("M", 1, "Master").part("M", "ZM-2100-PB", "Master", 1, 1);
    choose({moduleWithAccessories(), master});
    struct Case { LONG index; const char* key; LONG number; LONG answer; const char* text; };
    const Case cases[] = {
        {0, "CHANNEL", -1, 4, "-"},                 // TRNO of ZD-4I; NO, NF, PASSF of ZD-4O
        {0, "CHANNEL", 0, 2, "AUX@NO15-16"},        // TRNO's class, ZD-4I's marks 15 and 16
        {0, "CHANNEL", 1, 3, "AUX@NO13-14-23"},
        {0, "CHANNEL", 2, 3, "AUX@NF13-14-23"},
        {0, "CHANNEL", 3, 3, "AUX@NF@13-14-23"},    // some classes end with "@", as tabled
        {0, "_CHANNEL", 1, 3, "NO@13-14-23"},
        {0, "channel", 0, -2, "-"},
        {0, "CHANNEL", -2, -1, "-"},
        {1, "CHANNEL", 0, 2, "COIL@TH@A1-A2"},
        {1, "CHANNEL", 1, 2, "MAIN@NO@A1-A2"},
    };
    for (const Case& c : cases) {
        char text[80] = "-";
        EXPECT_EQ(CNAVIM_ResInfoStrWithIndex(session, c.index, c.key, c.number, text), c.answer)
            << c.index << " " << c.key << " " << c.number;
        EXPECT_STREQ(text, c.text) << c.index << " " << c.key << " " << c.number;
    }
}

} // namespace
