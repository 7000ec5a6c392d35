// The ECAD characteristics file: golden files from hand-written ecad.ini fixtures and
// article data of a fake source, the statuses of a run, the entry grammar, and the
// formatting of values by table.
#include "catx/ecad.h"

#include "ecad_fixture.h"
#include "ecad_values.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace catx_test;

namespace {

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string dataFile(const std::string& name) { return fileBytes(std::string(BUSPLAN_TEST_DATA_DIR "/ecad/") + name); }

class EcadRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = std::filesystem::current_path().string() + "/ecad_XXXXXX";
        folder = mkdtemp(pattern.data());
        catalogues.sections = {{"ASI", {1, "ASI"}}, {"HID", {0, ""}}, {"CH", {1, "C01"}}};
        catalogues.bases = {{"ART", 7}};
        articles.bases[7] = sampleArticleBase();
        output = folder + "/out.ecd";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string ini(const std::string& fixture)
    {
        const std::string path = folder + "/ecad.ini";
        std::ofstream(path, std::ios::binary) << dataFile(fixture);
        return path;
    }
    int run(const std::string& iniPath, const std::vector<EcadReference>& records, WORD append = 0)
    {
        CEcadWriter writer(output.c_str(), iniPath.c_str(), catalogues, &articles);
        return writer.Run(WORD(records.size()), records.empty() ? nullptr : records.data(), append);
    }
    std::vector<EcadReference> fullRecords() const
    {
        return {ecadReference("ASI", "REF-0001", 3, "Esclave num\xE9rique", "Maker", "INT-1"),
                ecadReference("HID", "REF-HIDDEN", 1, "hidden"),
                ecadReference("ASI", "", 1, "no reference"),
                ecadReference("ASI", "REF-0002", 0, "Sans donn\xE9" "e", "Maker", "INT-2"),
                ecadReference("CH", "REF-CH1", 2)};
    }

    std::string folder, output;
    FakeCatalogues catalogues;
    FakeArticles articles;
};

TEST_F(EcadRun, EveryKindOfAttributeAndContactLine)
{
    ASSERT_EQ(run(ini("full.ini"), fullRecords()), ECAD_OK);
    EXPECT_EQ(fileBytes(output), dataFile("full.ecd"));
    EXPECT_EQ(catalogues.opened, (std::vector<std::string>{"ASI/ART", "ASI/XYZ"})) << "CONST is never opened";
    EXPECT_EQ(articles.closed, std::vector<LONG>{7}) << "the base opened last is closed";
}

TEST_F(EcadRun, HeaderWithVnsOnlyAndAContactEntryEndingAtZero)
{
    ASSERT_EQ(run(ini("vns_only.ini"), {ecadReference("ASI", "REF-0001")}), ECAD_OK);
    EXPECT_EQ(fileBytes(output), dataFile("vns_only.ecd"));
}

TEST_F(EcadRun, AppendingWritesNoHeader)
{
    const std::string before = "KD,3HVNS,3H1.0;\r\n";
    std::ofstream(output, std::ios::binary) << before;
    ASSERT_EQ(run(ini("full.ini"), fullRecords(), 1), ECAD_OK);
    EXPECT_EQ(fileBytes(output), before + dataFile("full_parts.ecd"));
}

TEST_F(EcadRun, NothingAcceptedLeavesTheHeaderOnly)
{
    ASSERT_EQ(run(ini("vns_only.ini"), {ecadReference("HID", "R"), ecadReference("ZZZ", "R")}), ECAD_OK);
    EXPECT_EQ(fileBytes(output), dataFile("vns_only.ecd").substr(0, dataFile("vns_only.ecd").find("NO,")));
}

TEST_F(EcadRun, StatusesLeaveThePreviousFileAsItWas)
{
    const std::string iniPath = ini("full.ini");
    const std::string previous = "previous contents\r\n";
    std::ofstream(output, std::ios::binary) << previous;
    const std::vector<EcadReference> one = {ecadReference("ASI", "REF-0001")};

    EXPECT_EQ(run(iniPath, {}), ECAD_ERR_NO_RECORD);
    {
        CEcadWriter writer(output.c_str(), iniPath.c_str(), catalogues, &articles);
        EXPECT_EQ(writer.Run(3, nullptr, 0), ECAD_ERR_NO_RECORD) << "no records";
    }
    EXPECT_EQ(run(folder + "/missing.ini", one), ECAD_ERR_NO_INI);
    EXPECT_EQ(run("", one), ECAD_ERR_NO_INI);
    catalogues.sections["ASI"] = {ECAD_ERR_NO_CATALOGUES, ""};
    EXPECT_EQ(run(iniPath, one), ECAD_ERR_NO_CATALOGUES);
    catalogues.sections["ASI"] = {1, "ASI"};
    EXPECT_EQ(fileBytes(output), previous);

    const std::string kept = output;
    output = "";
    EXPECT_EQ(run(iniPath, one), ECAD_ERR_CREATE) << "empty name";
    output = folder + "/no/such/folder.ecd";
    EXPECT_EQ(run(iniPath, one), ECAD_ERR_CREATE);
    output = folder + "/missing.ecd";
    EXPECT_EQ(run(iniPath, one, 1), ECAD_ERR_APPEND);
    EXPECT_FALSE(std::filesystem::exists(output));
    output = kept;
    EXPECT_EQ(fileBytes(output), previous);
}

TEST_F(EcadRun, FailedWriteIsReportedAndKeepsThePreviousFile)
{
    const std::string iniPath = ini("full.ini");
    const std::string previous(100, 'p');
    std::ofstream(output, std::ios::binary) << previous;
    // Files may grow to 64 bytes only: the header already passes that.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit;
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small = {64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const int status = run(iniPath, fullRecords());
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_EQ(status, ECAD_ERR_WRITE);
    EXPECT_EQ(fileBytes(output), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 2)
        << "no scratch file is left beside the output";
}

TEST(EcadSection, EntryGrammar)
{
    struct Case {
        const char* value;
        BOOL contact;
        bool accepted;
        WORD kind;
    };
    const Case cases[] = {
        {"CONST,400V,", FALSE, true, ECAD_KIND_CONST},
        {"CONST,400V", FALSE, false, 0},
        {"ART,12,DATA,", FALSE, true, ECAD_KIND_DATA},
        {"ART,12,UNIT,", FALSE, true, ECAD_KIND_UNIT},
        {"ART,12,REF,", FALSE, true, ECAD_KIND_REF},
        {"ART,12,LIB,", FALSE, true, ECAD_KIND_LIB},
        {"ART,12,FAB,", FALSE, true, ECAD_KIND_FAB},
        {"ART,12,QTE,", FALSE, true, ECAD_KIND_QTE},
        {"ART,12,INTERN,", FALSE, true, ECAD_KIND_INTERN},
        {"ART,12,INDIR,COLORS,", FALSE, true, ECAD_KIND_INDIR},
        {"ART,12,data,", FALSE, true, ECAD_KIND_OTHER},
        {"ART,12,INDIR,COLORS", FALSE, false, 0},
        {"ART,12,DATA", FALSE, false, 0},
        {"ART,12", FALSE, false, 0},
        {"ART", FALSE, false, 0},
        {"ABCDEFGHI,1,DATA,", FALSE, true, ECAD_KIND_DATA},
        {"ABCDEFGHIJ,1,DATA,", FALSE, false, 0},
        {"CONST,0123456789012345678901234567890123456789012345678,", FALSE, true, ECAD_KIND_CONST},
        {"CONST,01234567890123456789012345678901234567890123456789,", FALSE, false, 0},
        {"ART,1,INDIR,01234567890123456789012345678,", FALSE, true, ECAD_KIND_INDIR},
        {"ART,1,INDIR,012345678901234567890123456789,", FALSE, false, 0},
        {"ART,50,1,60,70,", TRUE, true, ECAD_KIND_CONTACT},
        {"ART,50,1,60,0,", TRUE, false, 0},
        {"ART,50,0,60,70,", TRUE, false, 0},
        {"ART,50,1,60,70", TRUE, false, 0},
    };
    for (const Case& c : cases) {
        CEcadSection section;
        section.m_names.Add("ASI");
        EXPECT_EQ(bool(section.AddLine("MM001", c.value, c.contact)), c.accepted) << c.value;
        CEcadItem item;
        EXPECT_EQ(bool(section.FindItem("MM001", item)), c.accepted) << c.value;
        if (c.accepted) {
            EXPECT_EQ(item.GetKind(), c.kind) << c.value;
        }
    }

    CEcadSection section;
    section.m_names.Add("ASI");
    ASSERT_TRUE(section.AddLine("MM000", "ART,7,INDIR,COLORS,", FALSE));
    ASSERT_TRUE(section.AddLine("MM001", "CONST,x,", FALSE));
    ASSERT_TRUE(section.AddLine("MM002", "ART,65540,DATA,", FALSE));
    ASSERT_TRUE(section.AddLine("K1", "SYM,50,1,60,70,", TRUE));
    EXPECT_EQ(strings(section.m_names), (std::vector<std::string>{"ASI", "ART", "CONST", "SYM"}));
    CEcadItem item;
    ASSERT_TRUE(section.FindItem("MM000", item));
    CString text;
    item.GetIndirect(text);
    EXPECT_EQ(text, "COLORS");
    ASSERT_TRUE(section.FindItem("MM002", item));
    EXPECT_EQ(item.GetNumber(), 4) << "a 16-bit number";
    ASSERT_TRUE(section.FindItem("K1", item));
    WORD t, x, k, e;
    item.GetContact(t, x, k, e);
    EXPECT_EQ(std::vector<WORD>({t, x, k, e}), std::vector<WORD>({50, 1, 60, 70}));
    EXPECT_FALSE(section.FindItem("MM003", item));
}

TEST(EcadValues, FormattedByDecimalsDataTypeAndKey)
{
    using catx::ecad::formatValue;
    struct Case {
        const char* text;
        int decimals;
        WORD dataType;
        int key;
        const char* expected;
    };
    const Case cases[] = {
        {"12.5", 2, 1, 29, "1250"},
        {"12.5", 2, 1, 30, "12"},
        {"12.567", 2, 1, 29, "1256"},
        {"12", 3, 1, 31, "12000"},
        {"1500", 0, 110, 13, "150.000E-02"},
        {"12345", 0, 1, 13, "123.450E+02"},
        {"5", 0, 1, 20, "500.000E-02"},
        {"99", 0, 1, 45, " 99.000E-00"},
        {"-1500", 0, 110, 14, "-150.000E-02"},
        {"0", 0, 1, 26, "000.000E+00"},
        {"0", 0, 1, 37, "0000000.00E+00"},
        {"1", 0, 1, 37, "1000000.00E-06"},
        {"123456789", 0, 1, 37, "1234567.89E+02"},
        {"1500", 0, 111, 37, "1500000.00E-05"},
        {"0", 0, 1, 40, "0.00"},
        {"1500", 0, 110, 41, "1.50"},
        {"2.125", 3, 1, 46, "2.13"},
        {"-2.5", 1, 1, 52, "-25"},
        {"20241130", 0, 168, 5, "2024-11-30"},
        {"241130", 0, 168, 5, ""},
        {"abc", 0, 1, 13, "000.000E+00"},
        {"7.25", 1, 1, 7, "7"},
        {"V", 0, 1, 7, "V"},
        {"99999999999999999999999999999999", 3, 110, 13, "999.999E+09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(formatValue(c.text, c.decimals, c.dataType, c.key)), c.expected)
            << c.text << " decimals " << c.decimals << " type " << c.dataType << " key " << c.key;
}

TEST(EcadValues, ContactGroupsBreakAtOtherFamiliesAndMarksWithoutDash)
{
    using namespace catx::ecad;
    const std::vector<EcadContact> table = {{"NO", "13-14"}, {"PASSF", "21-22"}, {"XX", "1-2"}, {"NO", "5-6"},
                                            {"NF", "7"},     {"NO", "9-10"},     {"", "3-4"},   {"PUI2", "1-2"},
                                            {"PUI3", "3-4"}};
    std::vector<std::string> lines;
    for (const ContactLine& line : contactLines(table))
        lines.push_back(std::string(line.name) + ":" + std::string(line.elements));
    EXPECT_EQ(lines, (std::vector<std::string>{"AUX:2,3,2HNO,3H13,3H14,3,2HNC,3H21,3H22", "AUX:1,3,2HNO,2H5,2H6",
                                               "AUX:1,3,2HNO,2H9,3H10", "MAIN:2,3,2HNO,2H1,2H2,3,2HNO,2H3,2H4"}));

    // Kinds for K and K + 2 only: two entries, the second kind empty.
    const std::vector<DataValue> values = {{60, "NO"}, {62, "NF"}, {50, "13-14"}, {51, "21-22"}, {60, "NF"}};
    const std::vector<EcadContact> built = contactTable(values, 50, 60, 63);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].kind, "NO") << "the first value of a number counts";
    EXPECT_EQ(built[1].kind, "");
    EXPECT_EQ(built[1].terminal, "21-22");
    EXPECT_EQ(contactLines(built).size(), 1u);
    const std::vector<DataValue> longText = {{60, std::string(40, 'K')}, {50, "1-2"}};
    EXPECT_EQ(contactTable(longText, 50, 60, 61)[0].kind.size(), 31u);
}

} // namespace
