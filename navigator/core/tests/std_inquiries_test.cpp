// The standard-table inquiries on the sample installation: the table ASI_SLAVES of CNAVI.INI
// (the navigator data's sample table) and the sample standard catalogue under the code STD.
#include "inquiry_fixture.h"

namespace {

// A record's bytes as the caller receives them.
template <class Record> std::string bytesOf(const Record& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}
// A text in a field of `size` bytes, zero-filled.
std::string field(const std::string& text, size_t size) { return text + std::string(size - text.size(), '\0'); }
std::string word(WORD value) { return std::string{char(value & 0xFF), char(value >> 8)}; }

CnaviCriterion criterion(const char* name, const char* value)
{
    CnaviCriterion c = {};
    std::strncpy(c.name, name, sizeof c.name - 1);
    std::strncpy(c.value, value, sizeof c.value - 1);
    return c;
}

using StdInquiries = InquiryTest;

TEST_F(StdInquiries, TablesAndAttributesOfTheSettingsFile)
{
    CnaviTableRecord table;
    std::memset(&table, 0x55, sizeof table);
    EXPECT_EQ(CNAVIM_InqTbStdInfo(session, "ASI_SLAVES", &table), 1);
    EXPECT_EQ(bytesOf(table), field("ASI_SLAVES", 20) + field("Esclaves AS-i", 60));
    EXPECT_EQ(CNAVIM_InqTbStdInfo(session, "CABLES", &table), 1);
    EXPECT_EQ(bytesOf(table), field("CABLES", 20) + field("", 60)) << "a table without NAME";
    EXPECT_EQ(CNAVIM_InqTbStdInfo(session, "COLOUR", &table), -1) << "a section without PATH is no table";

    EXPECT_EQ(CNAVIM_InqTbStdAttr(session, "ASI_SLAVES", nullptr), 6);
    CnaviAttrRecord records[6];
    for (CnaviAttrRecord& r : records) r.form = 0x7777;
    ASSERT_EQ(CNAVIM_InqTbStdAttr(session, "ASI_SLAVES", records), 6);
    EXPECT_EQ(bytesOf(records[2]), field("INPUTS", 20) + word(1) + field("Entr\xE9" "es", 60) + field("", 10) + word(3));
    EXPECT_EQ(bytesOf(records[4]), field("CURRENT", 20) + word(0x7777) + field("Consommation", 60) +
                                       field("mA", 10) + word(2))
        << "FORME LIST leaves the caller's form";
    EXPECT_EQ(bytesOf(records[5]), field("PROTECTION", 20) + word(1) + field("PROTECTION", 60) + field("", 10) + word(3))
        << "no LIBELLE: the name";
    EXPECT_EQ(records[0].form, 0x7777);
    EXPECT_EQ(records[3].form, 2) << "EDIT";
}

TEST_F(StdInquiries, AttributeInformationFromTheStandardCatalogue)
{
    CnaviAttrRecord record;
    std::memset(&record, 0x55, sizeof record);
    EXPECT_EQ(CNAVIM_InqTbStdAttrInfo(session, "CURRENT", &record), 1);
    EXPECT_EQ(bytesOf(record), field("CURRENT", 20) + word(0) + field("Consommation", 60) + field("Courant p", 10) +
                                   word(2))
        << "FORME LIST gives form 0; the unit is the catalogue's";
    EXPECT_EQ(CNAVIM_InqTbStdAttrInfo(session, "PROTECTION", &record), -2) << "the catalogue has no attribute PROTECTION";

    CnaviAttrRecord two[2] = {};
    std::strcpy(two[0].name, "INPUTS");
    std::strcpy(two[0].label, "kept");
    std::strcpy(two[1].name, "OUTPUTS");
    EXPECT_EQ(CNAVIM_InqTbStdMultiAttrInfo(session, 2, two), 1);
    EXPECT_STREQ(two[0].label, "Entr\xE9" "es");
    EXPECT_EQ(two[0].form, 1);
    EXPECT_EQ(two[1].form, 2);
    EXPECT_EQ(two[1].way, 3);
    std::strcpy(two[1].name, "PROTECTION");
    EXPECT_EQ(CNAVIM_InqTbStdMultiAttrInfo(session, 2, two), -2);
}

TEST_F(StdInquiries, ValuesOfAColumnAndOfAStandardAttribute)
{
    struct Case { const char* attribute; WORD max; LONG answer; WORD count; std::vector<std::string> values; };
    const Case columns[] = {
        {"TYPE", 10, 1, 3, {"ANALOGUE", "Analogique", "DIGITAL", "Num\xE9rique", "RULE", "RULE"}},
        {"CURRENT", 2, 1, 8, {"30", "30", "40", "40"}},   // a maximum below the count
        {"NOSUCH", 10, 1, 0, {}},
    };
    for (const Case& c : columns) {
        std::vector<CnaviValueEntry> values(10);
        WORD count = 999;
        EXPECT_EQ(CNAVIM_InqTbAttrVal(session, "ASI_SLAVES", c.attribute, c.max, &count, values.data()), c.answer) << c.attribute;
        EXPECT_EQ(count, c.count) << c.attribute;
        for (size_t i = 0; i + 1 < c.values.size(); i += 2)
            EXPECT_EQ(bytesOf(values[i / 2]), field(c.values[i], 32) + field(c.values[i + 1], 32)) << c.attribute << " " << i / 2;
        EXPECT_EQ(values[c.values.size() / 2].value[0], '\0') << c.attribute << ": nothing past the maximum";
    }
    WORD count = 999;
    EXPECT_EQ(CNAVIM_InqTbAttrVal(session, "COLOUR", "TYPE", 10, &count, nullptr), 0) << "no table";

    CnaviValueEntry standard[4] = {};
    EXPECT_EQ(CNAVIM_InqTbStdAttrVal(session, 0, "PROTECTION", 4, &count, standard), 1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(bytesOf(standard[0]) + bytesOf(standard[1]),
              field("IP67", 32) + field("\xC9tanche poussi\xE8re, immersion", 32) + field("IP20", 32) + field("IP20", 32));
    count = 0;
    EXPECT_EQ(CNAVIM_InqTbStdAttrVal(session, 0, "PROTECTION", 1, &count, standard), -2);
    EXPECT_EQ(count, 2) << "the count is set";
    EXPECT_EQ(CNAVIM_InqTbStdAttrVal(session, 0, "TYPE", 4, &count, standard), -1) << "not in the catalogue";
}

TEST_F(StdInquiries, RequestsEntryPointsAndTheirStandardAttributes)
{
    CReqTbStd* handle = nullptr;
    ASSERT_EQ(CNAVIM_OpenReqTbStd(session, &handle), 1);
    ASSERT_NE(handle, nullptr);
    CnaviEntryText texts[8] = {};
    StdEntryRecord entries[10] = {};
    WORD count = 99;
    EXPECT_EQ(CNAVIM_InqTbStdReqResult(session, handle, 8, &count, texts), -1) << "no request yet";
    EXPECT_EQ(count, 0);
    count = 99;
    EXPECT_EQ(CNAVIM_GetAttrTbStdReqResult(session, handle, "ASI-2", 10, &count, entries), -1);
    EXPECT_EQ(count, 0);

    const CnaviCriterion digital = criterion("TYPE", "DIGITAL");
    ASSERT_EQ(CNAVIM_SetTbStdReq(session, handle, "ASI_SLAVES", 1, &digital), 1);
    EXPECT_EQ(CNAVIM_InqTbStdReqResult(session, handle, 8, &count, texts), 1);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(bytesOf(texts[0]) + bytesOf(texts[3]), field("ASI-2", 60) + field("ASI-290", 60));
    EXPECT_EQ(CNAVIM_InqTbStdReqResult(session, handle, 3, &count, texts), -2);
    EXPECT_EQ(count, 4);

    // ASI-2's rows: inputs 4 and 4, outputs 4 and 0, currents 45.5 and 30, protections
    // IP67*IP65 (a list, its values as the table splits them) and IP67. TYPE has no
    // standard code.
    EXPECT_EQ(CNAVIM_GetAttrTbStdReqResult(session, handle, "ASI-2", 10, &count, entries), 1);
    ASSERT_EQ(count, 7);
    std::string all;
    for (int i = 0; i < count; ++i) all += bytesOf(entries[i]);
    EXPECT_EQ(all, field("INPUTS", 20) + field("4", 32) + field("OUTPUTS", 20) + field("4", 32) + field("OUTPUTS", 20) +
                       field("0", 32) + field("CURRENT", 20) + field("45.5", 32) + field("CURRENT", 20) + field("30", 32) +
                       field("PROTECT", 20) + field("IP65", 32) + field("PROTECT", 20) + field("IP67", 32));
    EXPECT_EQ(CNAVIM_GetAttrTbStdReqResult(session, handle, "ASI-2", 6, &count, entries), -2);
    EXPECT_EQ(count, 7);

    // A second request replaces the first's criteria.
    const CnaviCriterion analogue[2] = {criterion("TYPE", "ANALOGUE"), criterion("INPUTS", "4")};
    ASSERT_EQ(CNAVIM_SetTbStdReq(session, handle, "ASI_SLAVES", 2, analogue), 1);
    EXPECT_EQ(CNAVIM_InqTbStdReqResult(session, handle, 8, &count, texts), 1);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(texts[0].text, "ASI-212");
    EXPECT_EQ(CNAVIM_GetAttrTbStdReqResult(session, handle, "ASI-212", 10, &count, entries), 1);
    ASSERT_GE(count, 1);
    EXPECT_EQ(bytesOf(entries[0]), field("INPUTS", 20) + field("4", 32)) << "a criterion gives its own value";

    EXPECT_EQ(CNAVIM_SetTbStdReq(session, handle, "COLOUR", 1, &digital), -1);
    EXPECT_EQ(CNAVIM_InqTbStdReqResult(session, handle, 8, &count, texts), 1) << "the previous result stays";
    EXPECT_EQ(count, 1);
    EXPECT_EQ(CNAVIM_CloseReqTbStd(session, handle), 1);
    EXPECT_EQ(CNAVIM_CloseReqTbStd(session, nullptr), 1);
}

} // namespace
