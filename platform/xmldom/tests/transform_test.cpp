// Style sheets applied through libxslt: to text and into another document, and what a
// style sheet may not do.
#include "dom_test_support.h"

using namespace domtest;

namespace {

const char* const bomXml =
    "<?xml version='1.0' encoding='ISO-8859-1'?><billOfMaterial><productGroupsList>"
    "<productGroup><product productId='P0' functionalName='K1'/></productGroup>"
    "<productGroup><product productId='P1' functionalName='K\xC3\xA9'/></productGroup>"
    "</productGroupsList></billOfMaterial>";

std::string sheet(const std::string& body, const std::string& output = "<xsl:output method='xml'/>")
{
    return "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'"
           " xmlns:exsl='http://exslt.org/common' extension-element-prefixes='exsl'>"
           + output + body + "</xsl:stylesheet>";
}

class Transform : public ::testing::Test {
protected:
    void SetUp() override
    {
        createDocument(source);
        createDocument(style);
        loadXml(source.get(), bomXml);
    }
    ComScope com;
    Ptr<IXMLDOMDocument> source, style;
};

} // namespace

TEST_F(Transform, GivesUnicodeTextWithItsDeclaration)
{
    loadXml(style.get(), sheet("<xsl:template match='/'><list><xsl:for-each select='//product'>"
                               "<item id='{@productId}'><xsl:value-of select='@functionalName'/></item>"
                               "</xsl:for-each></list></xsl:template>",
                               "<xsl:output method='xml' encoding='ISO-8859-1'/>"));
    Bstr output;
    ASSERT_EQ(source->transformNode(style.get(), output.out()), S_OK);
    EXPECT_EQ(output.utf8(),
              "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<list><item id=\"P0\">K1</item><item id=\"P1\">K\xC3\xA9</item></list>\n");

    // From the root element, the declaration of the source is no node to the style sheet.
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(source->get_documentElement(root.out()), S_OK);
    loadXml(style.get(), sheet("<xsl:template match='/'><n><xsl:value-of select='count(/node())'/></n></xsl:template>"));
    ASSERT_EQ(source->transformNode(style.get(), output.out()), S_OK);
    EXPECT_NE(output.utf8().find("<n>1</n>"), std::string::npos) << output.utf8();
    ASSERT_EQ(root->transformNode(style.get(), output.out()), S_OK);
    EXPECT_NE(output.utf8().find("<n>1</n>"), std::string::npos) << output.utf8();
    EXPECT_EQ(xmlOf(source.get()).compare(0, 21, "<?xml version='1.0'?>"), 0) << "the declaration is back";
}

TEST_F(Transform, TextOutputHasNoDeclaration)
{
    loadXml(style.get(), sheet("<xsl:template match='/'>n=<xsl:value-of select='count(//product)'/></xsl:template>",
                               "<xsl:output method='text'/>"));
    Bstr output;
    ASSERT_EQ(source->transformNode(style.get(), output.out()), S_OK);
    EXPECT_EQ(output.utf8(), "n=2");
}

TEST_F(Transform, IntoAnotherDocument)
{
    loadXml(style.get(), sheet("<xsl:template match='/'><ids><xsl:for-each select='//product'>"
                               "<id><xsl:value-of select='@productId'/></id></xsl:for-each></ids></xsl:template>"));
    Ptr<IXMLDOMDocument> result;
    createDocument(result);
    ASSERT_EQ(source->transformNodeToObject(style.get(), objectVariant(result.get())), S_OK);
    EXPECT_EQ(xmlOf(result.get()), "<ids><id>P0</id><id>P1</id></ids>\r\n");
    VARIANT notADocument = stringVariant("x");
    EXPECT_EQ(source->transformNodeToObject(style.get(), notADocument), E_INVALIDARG);
    VariantClear(&notADocument);
}

TEST_F(Transform, AStyleSheetThatIsNoneFails)
{
    loadXml(style.get(), "<notXsl/>");
    Bstr output;
    EXPECT_EQ(source->transformNode(style.get(), output.out()), E_FAIL);
    EXPECT_EQ(source->transformNode(nullptr, output.out()), E_INVALIDARG);
}

TEST_F(Transform, MayNotWriteFilesNorReachTheNetwork)
{
    const std::string folder = scratchFolder();
    loadXml(style.get(), sheet("<xsl:template match='/'><exsl:document href='" + folder
                               + "/written.xml'><x/></exsl:document><done/></xsl:template>"));
    Bstr output;
    source->transformNode(style.get(), output.out());
    EXPECT_EQ(readBytes(folder + "/written.xml"), "");

    loadXml(style.get(), sheet("<xsl:template match='/'><r><xsl:copy-of select=\"document('http://127.0.0.1:9/x.xml')\"/>"
                               "</r></xsl:template>"));
    source->transformNode(style.get(), output.out());
    EXPECT_EQ(output.utf8().find("<r>") == std::string::npos || output.utf8().find("<r/>") != std::string::npos, true)
        << output.utf8();

    // Local files are read as the DOM reads them.
    writeBytes(folder + "/other.xml", "<other>local</other>");
    loadXml(style.get(), sheet("<xsl:template match='/'><r><xsl:value-of select=\"document('file://" + folder
                               + "/other.xml')\"/></r></xsl:template>"));
    ASSERT_EQ(source->transformNode(style.get(), output.out()), S_OK);
    EXPECT_NE(output.utf8().find("<r>local</r>"), std::string::npos) << output.utf8();
}
