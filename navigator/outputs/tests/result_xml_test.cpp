// The bill of materials: both header forms byte for byte, the settings' attributes, one
// productGroup per result, the file checked by xmllint against bom.xsd and bom.dtd, and the
// transformation against xsltproc on the same files.
#include "result_grid_fixture.h"
#include "run_tool.h"

#include "cnavi/xml_dom.h"

#include <filesystem>

namespace {

const std::string kSamples = CNAVI_BOM_SAMPLES;
const std::string kDocumentTypeHeader = "<?xml version='1.0' ?><!DOCTYPE billOfMaterial SYSTEM 'bom.dtd'>";
const std::string kStandaloneHeader = "<?xml version='1.0' standalone='no' ?>";

class ResultXml : public ResultGridTest {
protected:
    void threeResults()
    {
        addResult({{"ZD-4I", 3, 1234, 10, "D1", "", "Digital slave"}});
        addResult({{"A", 1, 0, 1, "D2", "", "One \xE9t\xE9 & <two>"}, {"B", 2, 100, 1, "x", "", "Two"}}, 0, "XX");
        addResult({{"ZP-30", 1, 0, 1, "", "", "Power"}});
    }
};

TEST_F(ResultXml, HeaderFormsReplaceTheCommentByteForByte)
{
    struct Case {
        const char* setting;
        const std::string& header;
    };
    const Case cases[] = {
        {"required", kDocumentTypeHeader},
        {"REQUIRED", kDocumentTypeHeader},
        {"Required", kStandaloneHeader},
        {"", kStandaloneHeader},
    };
    EXPECT_EQ(kDocumentTypeHeader.size(), 64u);
    EXPECT_EQ(kStandaloneHeader.size(), 38u);
    threeResults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        settingsFile("", std::string("[XML]\r\nXMLDTD=") + c.setting + "\r\n");
        renewGrid();
        create();
        const std::string path = at("bom.xml");
        ASSERT_EQ(grid.ExportXml(path.c_str()), 1);
        const std::string bytes = read(path);
        EXPECT_EQ(bytes.substr(0, c.header.size()), c.header);
        EXPECT_EQ(bytes.substr(c.header.size(), 18), "\r\n<billOfMaterial>");
        EXPECT_EQ(bytes.find("commentaire"), std::string::npos);
        EXPECT_EQ(std::filesystem::directory_iterator(scratch.path())->path().filename().string().find(".tmp"),
                  std::string::npos);
    }
}

TEST_F(ResultXml, VersionInfoAndOneGroupPerResult)
{
    settingsFile("", "[XML]\r\nORGANISATION=An organisation of 25 ch\r\nVERSION=2.1\r\nSOURCESOFTWARE=Busplan\r\n");
    threeResults();
    create();
    const std::string path = at("bom.xml");
    ASSERT_EQ(grid.ExportXml(path.c_str()), 1);
    cnavi::CXmlDom dom;
    ASSERT_TRUE(dom.LoadFile(path.c_str()));
    dom.GoFirstChild();
    CString text;
    dom.GetTagName(text);
    EXPECT_STREQ(text, "versionInfo");
    dom.GetAttribute("organisation", text);
    EXPECT_STREQ(text, "An organisation of ");
    dom.GetAttribute("version", text);
    EXPECT_STREQ(text, "2.1");
    dom.GetAttribute("sourceSoftware", text);
    EXPECT_STREQ(text, "Busplan");
    dom.GetAttribute("date", text);
    EXPECT_STREQ(text, CTime::GetCurrentTime().Format("%c").Left(8));
    EXPECT_EQ(text.GetLength(), 8);
    dom.GoNextSibling();
    EXPECT_EQ(dom.CountElements("productGroup"), 3);
    const std::string bytes = read(path);
    for (const char* id : {"productId=\"P0\"", "productId=\"P1\"", "productId=\"P2\""})
        EXPECT_NE(bytes.find(id), std::string::npos) << id;
}

// The whole file, byte for byte, against the one kept beside the tests (the date, which
// changes, given as "DATE"): the element order, the empty elements, the escaped texts and
// attributes, the CDATA sections, the line ends after the top-level nodes.
TEST_F(ResultXml, TheWholeDocumentIsWrittenAsKept)
{
    settingsFile("", "[XML]\r\nORGANISATION=Org & <co>\r\nVERSION=2.1\r\nSOURCESOFTWARE=Busplan\r\n");
    threeResults();
    create();
    const std::string path = at("bom.xml");
    ASSERT_EQ(grid.ExportXml(path.c_str()), 1);
    std::string bytes = read(path);
    const size_t date = bytes.find(" date=\"");
    ASSERT_NE(date, std::string::npos);
    bytes.replace(date + 7, 8, "DATE");
    EXPECT_EQ(bytes, read(std::string(BUSPLAN_TEST_DATA_DIR) + "/bom_three_results.xml"));
}

TEST_F(ResultXml, BothFormsValidateAgainstTheSchemaAndTheDocumentType)
{
    threeResults();
    for (const char* setting : {"required", "no"}) {
        SCOPED_TRACE(setting);
        settingsFile("", std::string("[XML]\r\nXMLDTD=") + setting + "\r\nORGANISATION=Org\r\n");
        renewGrid();
        create();
        const std::string path = at("bom.xml");
        ASSERT_EQ(grid.ExportXml(path.c_str()), 1);
        EXPECT_EQ(runTool({"xmllint", "--noout", "--nonet", "--schema", kSamples + "/bom.xsd", path}, at("lint.txt")), 0)
            << read(at("lint.txt"));
    }
    std::filesystem::copy_file(kSamples + "/bom.dtd", at("bom.dtd"));
    settingsFile("", "[XML]\r\nXMLDTD=required\r\n");
    renewGrid();
    create();
    ASSERT_EQ(grid.ExportXml(at("bom.xml").c_str()), 1);
    EXPECT_EQ(runTool({"xmllint", "--noout", "--nonet", "--valid", at("bom.xml")}, at("lint.txt")), 0)
        << read(at("lint.txt"));
}

TEST_F(ResultXml, AnEmptyListWritesNoFile)
{
    create();
    EXPECT_EQ(grid.ExportXml(at("bom.xml").c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(at("bom.xml")));
}

TEST_F(ResultXml, TransformationMatchesXsltproc)
{
    threeResults();
    create();
    const std::string xml = at("bom.xml");
    ASSERT_EQ(grid.ExportXml(xml.c_str()), 1);
    // A text output (no declaration) and an XML output (its declaration dropped).
    write(at("copy.xsl"), "<?xml version='1.0'?><xsl:stylesheet version='1.0' "
                          "xmlns:xsl='http://www.w3.org/1999/XSL/Transform'><xsl:output method='xml' "
                          "encoding='ISO-8859-1'/><xsl:template match='/'><parts><xsl:for-each "
                          "select='//partNumberItem'><part><xsl:value-of select='normalize-space(partDescription)'/>"
                          "</part></xsl:for-each></parts></xsl:template></xsl:stylesheet>");
    struct Case {
        std::string sheet;
        bool declaration;
    };
    const Case cases[] = {{kSamples + "/bom_text.xsl", false}, {at("copy.xsl"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const std::string output = at("bom.out");
        ASSERT_EQ(grid.TransformXml(xml.c_str(), c.sheet.c_str(), output.c_str()), 1);
        ASSERT_EQ(runTool({"xsltproc", "--nonet", c.sheet, xml}, at("expected.out")), 0);
        std::string expected = read(at("expected.out"));
        if (c.declaration) {
            ASSERT_EQ(expected.compare(0, 5, "<?xml"), 0);
            expected.erase(0, expected.find("?>") + 2);
        }
        EXPECT_EQ(read(output), expected);
        EXPECT_NE(read(output).find("\xE9t\xE9"), std::string::npos);
    }
}

TEST_F(ResultXml, ATransformationThatCannotRunWritesNothing)
{
    threeResults();
    create();
    const std::string xml = at("bom.xml");
    ASSERT_EQ(grid.ExportXml(xml.c_str()), 1);
    write(at("broken.xsl"), "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>");
    write(at("notxsl.xsl"), "<plain/>");
    write(at("broken.xml"), "<billOfMaterial>");
    const std::string sheet = kSamples + "/bom_text.xsl";
    struct Case {
        std::string xml, sheet;
    };
    const Case cases[] = {
        {at("absent.xml"), sheet}, {at("broken.xml"), sheet}, {xml, at("absent.xsl")}, {xml, at("broken.xsl")},
        {xml, at("notxsl.xsl")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml + " " + c.sheet);
        const std::string output = at("bom.out");
        EXPECT_EQ(grid.TransformXml(c.xml.c_str(), c.sheet.c_str(), output.c_str()), 0);
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

} // namespace
