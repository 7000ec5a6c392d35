// Loading documents: encodings, white space, the declaration, parse errors.
#include "dom_test_support.h"

using namespace domtest;

namespace {

class Load : public ::testing::Test {
protected:
    void SetUp() override { createDocument(document); }
    std::string rootText()
    {
        Ptr<IXMLDOMElement> root;
        EXPECT_EQ(document->get_documentElement(root.out()), S_OK);
        return root ? textOf(root.get()) : std::string();
    }
    ComScope com;
    Ptr<IXMLDOMDocument> document;
};

struct Failure {
    LONG code = 0, line = 0, column = 0;
    std::string reason;
};

Failure failureOf(IXMLDOMDocument* document)
{
    Ptr<IXMLDOMParseError> error;
    EXPECT_EQ(document->get_parseError(error.out()), S_OK);
    Failure f;
    error->get_errorCode(&f.code);
    error->get_line(&f.line);
    error->get_linepos(&f.column);
    Bstr reason;
    error->get_reason(reason.out());
    f.reason = reason.utf8();
    return f;
}

} // namespace

TEST_F(Load, ReadsFilesInTheirEncodings)
{
    const std::string e = "\xC3\xA9", euro = "\xE2\x82\xAC";
    struct Case { const char* what; std::string bytes; std::string text; };
    const Case cases[] = {
        {"UTF-8 without declaration", "<a>caf" + e + " " + euro + "</a>", "caf" + e + " " + euro},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF<a>caf" + e + "</a>", "caf" + e},
        {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?><a>caf\xE9</a>", "caf" + e},
        {"Windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>caf\xE9 \x80</a>", "caf" + e + " " + euro},
        {"UTF-16 little-endian", std::string("\xFF\xFE<\0a\0>\0\xE9\0<\0/\0a\0>\0", 18), e},
    };
    const std::string path = scratchFolder() + "/in.xml";
    for (const Case& c : cases) {
        writeBytes(path, c.bytes);
        ASSERT_TRUE(loadFile(document.get(), path)) << c.what << ": " << failureOf(document.get()).reason;
        EXPECT_EQ(rootText(), c.text) << c.what;
    }
}

TEST_F(Load, FindsFilesByWindowsPathsAndFileUrls)
{
    const std::string folder = scratchFolder();
    writeBytes(folder + "/Bom.XML", "<a>1</a>");
    std::string windowsPath = "C:" + folder + "\\bom.xml";
    for (char& c : windowsPath) if (c == '/') c = '\\';
    EXPECT_TRUE(loadFile(document.get(), windowsPath)) << windowsPath;
    EXPECT_TRUE(loadFile(document.get(), "file://" + folder + "/Bom.XML"));
}

TEST_F(Load, LoadXmlIgnoresTheDeclaredEncodingOfUnicodeText)
{
    loadXml(document.get(), "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE2\x82\xAC</a>");
    EXPECT_EQ(rootText(), "\xE2\x82\xAC");
    Ptr<IXMLDOMNode> declaration;
    ASSERT_EQ(document->get_firstChild(declaration.out()), S_OK);
    EXPECT_EQ(nameOf(declaration.get()), "xml") << "the declaration is an instruction of the document";
    DOMNodeType type;
    declaration->get_nodeType(&type);
    EXPECT_EQ(type, NODE_PROCESSING_INSTRUCTION);
    EXPECT_EQ(xmlOf(document.get()), "<?xml version='1.0'?>\r\n<a>\xE2\x82\xAC</a>\r\n");
}

TEST_F(Load, DropsWhiteSpaceOnlyTextUnlessAskedToKeepIt)
{
    const std::string xml = "<r>\n  <a> x  y </a>\n  <b xml:space=\"preserve\">  <c/>  </b>\n  <d><![CDATA[  z  ]]></d>\n</r>";
    loadXml(document.get(), xml);
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
    Ptr<IXMLDOMNode> first;
    ASSERT_EQ(root->get_firstChild(first.out()), S_OK);
    EXPECT_EQ(nameOf(first.get()), "a") << "the indentation is gone";
    EXPECT_EQ(textOf(first.get()), "x y") << "text is trimmed and its runs of space joined";
    EXPECT_EQ(xmlOf(root.get()),
              "<r><a> x  y </a><b xml:space=\"preserve\">  <c/>  </b><d><![CDATA[  z  ]]></d></r>");
    EXPECT_EQ(textOf(root.get()), "x y      z  ") << "preserved and CDATA text is given as it stands";

    ASSERT_EQ(document->put_preserveWhiteSpace(VARIANT_TRUE), S_OK);
    loadXml(document.get(), xml);
    root.reset();
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
    ASSERT_EQ(root->get_firstChild(first.out()), S_OK);
    EXPECT_EQ(nameOf(first.get()), "#text");
    EXPECT_EQ(xmlOf(document.get()), xml + "\r\n");
}

TEST_F(Load, ReportsWhyAndWhereParsingFailed)
{
    struct Case { const char* xml; LONG line; const char* reasonPart; };
    const Case cases[] = {
        {"<a>\n<b>\n</a>", 3, "mismatch"},
        {"<a>&undefined;</a>", 1, "undefined"},
        {"<a x='1' x='2'/>", 1, "redefined"},
        {"<a/><b/>", 1, "Extra content"},
        {"", 0, "empty"},
        {"just text", 1, "Start tag expected"},
    };
    for (const Case& c : cases) {
        VARIANT_BOOL ok = VARIANT_TRUE;
        EXPECT_EQ(document->loadXML(Bstr(std::string(c.xml)), &ok), S_FALSE) << c.xml;
        EXPECT_EQ(ok, VARIANT_FALSE);
        const Failure f = failureOf(document.get());
        EXPECT_EQ(f.code, E_FAIL) << c.xml;
        EXPECT_EQ(f.line, c.line) << c.xml;
        EXPECT_NE(f.reason.find(c.reasonPart), std::string::npos) << c.xml << ": " << f.reason;
        Ptr<IXMLDOMElement> root;
        EXPECT_EQ(document->get_documentElement(root.out()), S_FALSE) << "a failed load leaves the document empty";
    }
    loadXml(document.get(), "<ok/>");
    EXPECT_EQ(failureOf(document.get()).code, 0) << "a good load clears the error";
}

TEST_F(Load, AMissingFileIsAnObjectNotFound)
{
    EXPECT_FALSE(loadFile(document.get(), scratchFolder() + "/absent.xml"));
    EXPECT_EQ(failureOf(document.get()).code, LONG(0x800C0006));
    EXPECT_FALSE(loadFile(document.get(), scratchFolder()));  // a folder is no document
    VARIANT number = intVariant(3);
    VARIANT_BOOL ok;
    EXPECT_EQ(document->load(number, &ok), E_INVALIDARG);
}

TEST_F(Load, KeepsAttributeAndChildOrder)
{
    loadXml(document.get(), "<r z='1' a='2' m='3'><c3/><c1/><c2/></r>");
    Ptr<IXMLDOMNodeList> attributes, children;
    ASSERT_EQ(document->selectNodes(Bstr(u"/r/@*"), attributes.out()), S_OK);
    ASSERT_EQ(document->selectNodes(Bstr(u"/r/*"), children.out()), S_OK);
    std::string order;
    Ptr<IXMLDOMNode> node;
    while (attributes->nextNode(node.out()) == S_OK) order += nameOf(node.get());
    while (children->nextNode(node.out()) == S_OK) order += nameOf(node.get());
    EXPECT_EQ(order, "zamc3c1c2");
}
