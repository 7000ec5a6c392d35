// The exchange format: the standard format by columns and data types, data type widths,
// value conversions, trimming, and format files.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "xtra/add_catalogue.h"
#include "xtra/format_field.h"

using namespace xtratest;

namespace {

class Format : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = folder.sub("db");
        articles = folder.sub("art");
        ASSERT_TRUE(createCatalogue(database));
        ASSERT_TRUE(createArticleBase(articles));
        catalogue.SetNumber(4711);
    }
    void open(bool withArticles)
    {
        const std::vector<BYTE> request = openRequest("USR", "FMT", database, folder.path() + "/");
        const std::vector<BYTE> block = articleBlock(articles);
        ASSERT_EQ(catalogue.Open(request.data(), withArticles ? 1 : 0, block.data(), "x", 0), 0);
    }
    std::vector<std::string> names()
    {
        std::vector<std::string> result;
        for (int i = 0; i < catalogue.GetFormatFields().GetSize(); ++i)
            result.push_back(std::string(catalogue.GetFormatField(i)->m_strName));
        return result;
    }

    TempFolder folder;
    std::string database, articles;
    CAddCatalogue catalogue;
};

TEST_F(Format, AllColumnsHiddenAndNoDataTypes)
{
    open(false);
    for (WORD column : {400, 401, 402, 403, 405, 410, 411, 412, 413, 414}) ASSERT_TRUE(catalogue.SetColumnVis(421, column));
    ASSERT_TRUE(catalogue.BuildStandardFormat()) << "no article catalogue: no data types";
    EXPECT_EQ(names(), (std::vector<std::string>{"Filter", "Manufacturer name", "Group name", "Directory name",
                                                  "Part No.", "Description"}));
    const struct {
        WORD level, kind, maxLength, conversion;
    } expected[] = {{0, 10, 0, 10}, {1, 1, 31, 0}, {2, 2, 31, 0}, {3, 0, 31, 0}, {4, 3, 17, 0}, {4, 3, 59, 0}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const CFormatField* field = catalogue.GetFormatField(i);
        EXPECT_EQ(field->m_nPosition, i);
        EXPECT_EQ(field->m_nLevel, expected[i].level);
        EXPECT_EQ(field->m_nKind, expected[i].kind);
        EXPECT_EQ(field->m_nMaxLength, expected[i].maxLength);
        EXPECT_EQ(field->m_nConversion, expected[i].conversion);
        EXPECT_EQ(field->m_nClass, 13);
        EXPECT_EQ(field->m_nFileLength, 0);
    }
    EXPECT_EQ(std::string(catalogue.GetSeparator()), "@");
    EXPECT_EQ(catalogue.GetLayoutKind(), 0);
    EXPECT_EQ(std::string(catalogue.GetImportDefault(0)), "?????");
    EXPECT_EQ(std::string(catalogue.GetImportDefault(1)), "?????000");
    EXPECT_EQ(std::string(catalogue.GetImportDefault(2)), "");
    EXPECT_EQ(std::string(catalogue.GetImportDefault(4)), "?????000");
}

TEST_F(Format, AllColumnsShownWithDataTypesBelow100)
{
    open(true);
    ASSERT_TRUE(catalogue.BuildStandardFormat());
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Filter", "Manufacturer name", "Manufacturer code", "Manufacturer prefix",
                                        "Country", "Group name", "Group code", "Group prefix", "Voltage",
                                        "Directory name", "Directory prefix", "Part No.", "Description",
                                        "Minimum quantity", "Maximum quantity", "No incrementation", "Batch quantity",
                                        "Quantity unit", "Price", "Current", "Labour"}));
    const int count = int(catalogue.GetFormatFields().GetSize());
    for (int i = 0; i < count; ++i) EXPECT_EQ(catalogue.GetFormatField(i)->m_nPosition, i);
    const CFormatField* country = catalogue.GetFormatField(4);
    EXPECT_EQ(country->m_nClass, 11);
    EXPECT_EQ(country->m_nKind, 1);
    EXPECT_EQ(country->m_nMaxLength, 2) << "value type 30";
    EXPECT_EQ(country->m_nDataId, 300);
    EXPECT_EQ(catalogue.GetFormatField(8)->m_nMaxLength, 5) << "value type 2";
    const CFormatField* price = catalogue.GetFormatField(18);
    EXPECT_EQ(price->m_nConversion, 1) << "data id 5: money";
    EXPECT_EQ(price->m_nMaxLength, 12);
    EXPECT_EQ(catalogue.GetFormatField(19)->m_nConversion, 0);
    EXPECT_EQ(catalogue.GetFormatField(20)->m_nConversion, 2) << "data id 85: time";
    EXPECT_EQ(catalogue.GetFormatField(13)->m_nMaxLength, 4);
}

TEST(FormatValues, DataTypeWidths)
{
    const std::pair<WORD, WORD> cases[] = {{0, 5},   {3, 5},   {4, 10},  {5, 6},   {8, 6},  {9, 10},
                                           {15, 11}, {18, 11}, {19, 10}, {21, 11}, {25, 6}, {26, 1},
                                           {29, 10}, {30, 2},  {45, 32}, {46, 10}, {99, 10}, {65535, 10}};
    for (const auto& [type, width] : cases) EXPECT_EQ(CAddCatalogue::GetDataTypeWidth(type), width) << type;
}

TEST(FormatValues, TrimValue)
{
    const struct {
        const char* text;
        int n;
        const char* result;
    } cases[] = {{"AB   ", 10, "AB"}, {"ABCDEF", 3, "ABC"}, {"    ", 4, ""}, {"A B ", 3, "A B"},
                 {"AB", 0, ""},       {"AB", -1, ""},      {"\tA\t", 9, "\tA\t"}};
    for (const auto& c : cases) {
        char buffer[32];
        std::strcpy(buffer, c.text);
        EXPECT_EQ(CAddCatalogue::TrimValue(buffer, c.n), int(std::strlen(c.result))) << c.text;
        EXPECT_STREQ(buffer, c.result) << c.text;
    }
    EXPECT_EQ(std::string(CAddCatalogue::TrimmedValue("AB   ", 10)), "AB");
}

TEST(FormatValues, MoneyAndTimeConversions)
{
    const struct {
        WORD conversion, subFormat;
        const char* text;
        const char* value;
    } cases[] = {
        {1, 0, "1234", "12.34"},     {1, 0, "5", "0.05"},        {1, 0, "-1234", "-12.34"},
        {1, 0, "-5", "-0.05"},       {1, 0, "abc", "0.00"},      {1, 0, "2147483647", "21474836.47"},
        {1, 1, "12.05", "12.05"},    {1, 1, "12.5", "12.50"},    {1, 1, "12", "12.00"},
        {1, 1, "-0.5", "-0.50"},     {1, 1, "12.567", "12.56"},  {1, 2, "12,5", "12.50"},
        {1, 2, "12.5", "12.00"},     {1, 3, "12", "12.00"},      {1, 3, "-7", "-7.00"},
        {1, 4, "12", "0"},           {2, 0, "230", "230"},       {2, 0, "-15", "-15"},
        {2, 0, "70000", "70000"},    {2, 1, "2.30", "230"},      {2, 1, "2", "200"},
        {2, 1, "2.5", "250"},        {2, 1, "2.05", "205"},      {2, 2, "2,5", "250"},
        {2, 3, "3", "300"},          {2, 3, "400", "40000"},     {2, 9, "3", "0"},
        {0, 0, "  text ", "  text "}, {10, 0, "ABC", "ABC"},
    };
    for (const auto& c : cases) {
        CFormatField field;
        field.m_nConversion = c.conversion;
        field.m_nSubFormat = c.subFormat;
        EXPECT_TRUE(CAddCatalogue::ConvertFieldValue(field, c.text));
        EXPECT_EQ(std::string(field.m_strValue), c.value) << c.conversion << "/" << c.subFormat << " " << c.text;
    }
}

TEST_F(Format, FormatFiles)
{
    open(true);
    const std::string path = folder.path() + "/format.fma";
    ASSERT_TRUE(catalogue.BuildStandardFormat());
    // Written by hand as the format dialog writes it, with CR LF line ends.
    writeFile(path, "VERSION=200\r\n"
                    "TYPE=1  \r\n"
                    "SEP=;         \r\n"
                    "STRUCT=40 \r\n"
                    "Filter                          @005@003@ABC @\r\n"
                    "Manufacturer name               @010@020@000@\r\n"
                    "Manufacturer code               @000@000@000@\r\n");
    ASSERT_TRUE(catalogue.ReadFormatFile(path.c_str()));
    EXPECT_EQ(catalogue.GetLayoutKind(), 1);
    EXPECT_EQ(std::string(catalogue.GetSeparator()), ";");
    EXPECT_EQ(catalogue.GetRecordLength(), 40);
    EXPECT_EQ(catalogue.GetFormatField(0)->m_nPosition, 5);
    EXPECT_EQ(catalogue.GetFormatField(0)->m_nFileLength, 3);
    EXPECT_EQ(std::string(catalogue.GetFormatField(0)->m_strFilter), "ABC ");
    EXPECT_EQ(catalogue.GetFormatField(1)->m_nPosition, 10);
    EXPECT_EQ(catalogue.GetFormatField(1)->m_nFileLength, 20);
    EXPECT_EQ(catalogue.GetFormatField(2)->m_nPosition, 0);
    EXPECT_EQ(catalogue.GetFormatField(3)->m_nPosition, 3) << "fields without a line keep the standard";

    // The money field's sub-format, LF line ends, and lines shorter than their positions.
    ASSERT_TRUE(catalogue.BuildStandardFormat());
    std::string lines = "VERSION=100\nTYPE=0\nSEP=@\nSTRUCT=0\n";
    for (int i = 0; i < 18; ++i) lines += "x\n";
    lines += "Price                           @019@000@002@\n";
    writeFile(path, lines);
    ASSERT_TRUE(catalogue.ReadFormatFile(path.c_str()));
    EXPECT_EQ(catalogue.GetFormatField(18)->m_nSubFormat, 2);
    EXPECT_EQ(catalogue.GetFormatField(18)->m_nPosition, 19);
    EXPECT_EQ(catalogue.GetFormatField(1)->m_nPosition, 0) << "a short line reads as zeros";
    EXPECT_EQ(std::string(catalogue.GetFormatField(0)->m_strFilter), "");

    const std::pair<const char*, const char*> refused[] = {
        {"type 3", "VERSION=200\nTYPE=3\nSEP=@\nSTRUCT=0\n"},
        {"version 300", "VERSION=300\nTYPE=0\nSEP=@\nSTRUCT=0\n"},
        {"header cut", "VERSION=200\nTYPE=0\n"},
        {"empty", ""},
    };
    for (const auto& [name, content] : refused) {
        writeFile(path, content);
        EXPECT_FALSE(catalogue.ReadFormatFile(path.c_str())) << name;
    }
    EXPECT_FALSE(catalogue.ReadFormatFile((folder.path() + "/missing.fma").c_str()));
}

} // namespace
