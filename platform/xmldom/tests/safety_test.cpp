// Outside documents cannot reach the network or other files, expand without bound, or
// exhaust the reader; writers leave no half-written file.
#include "dom_test_support.h"

#include <chrono>
#include <filesystem>

using namespace domtest;

namespace {

class Safety : public ::testing::Test {
protected:
    void SetUp() override { createDocument(document); }
    bool parses(const std::string& xml)
    {
        VARIANT_BOOL ok = VARIANT_FALSE;
        document->loadXML(Bstr(xml), &ok);
        return ok == VARIANT_TRUE;
    }
    std::string reason()
    {
        Ptr<IXMLDOMParseError> error;
        document->get_parseError(error.out());
        Bstr text;
        error->get_reason(text.out());
        return text.utf8();
    }
    ComScope com;
    Ptr<IXMLDOMDocument> document;
};

} // namespace

TEST_F(Safety, ABillionLaughsDoesNotExpand)
{
    std::string xml = "<!DOCTYPE lolz [<!ENTITY lol0 'lollollollollollollollollollol'>";
    for (int i = 1; i < 10; ++i)
        xml += "<!ENTITY lol" + std::to_string(i) + " '" + std::string() + [&] {
            std::string refs;
            for (int k = 0; k < 10; ++k) refs += "&lol" + std::to_string(i - 1) + ";";
            return refs;
        }() + "'>";
    xml += "]><lolz>&lol9;</lolz>";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(parses(xml));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(reason().empty());
}

TEST_F(Safety, SmallInternalEntitiesStillWork)
{
    ASSERT_TRUE(parses("<!DOCTYPE a [<!ENTITY nbsp '&#160;'>]><a>x&nbsp;y</a>"));
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
    EXPECT_EQ(textOf(root.get()), "x\xC2\xA0y");
}

TEST_F(Safety, NoExternalEntityOrDocumentTypeIsLoaded)
{
    const std::string folder = scratchFolder();
    writeBytes(folder + "/secret.txt", "SECRET");
    writeBytes(folder + "/bom.dtd", "<!ENTITY leak 'SECRET'>");

    const std::string external = "<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + folder + "/secret.txt'>]><a>&e;</a>";
    ASSERT_TRUE(parses(external)) << "the reference stays unresolved";
    EXPECT_EQ(xmlOf(document.get()).find("SECRET"), std::string::npos);

    const std::string parameter = "<!DOCTYPE a [<!ENTITY % p SYSTEM 'file://" + folder + "/bom.dtd'> %p;]><a>&leak;</a>";
    EXPECT_FALSE(parses(parameter)) << "the declarations it would bring are not read";
    EXPECT_NE(reason().find("leak"), std::string::npos) << reason();

    // A document type on a file that is never read: the document still loads.
    writeBytes(folder + "/bom.xml", "<?xml version='1.0' ?><!DOCTYPE billOfMaterial SYSTEM 'bom.dtd'>\r\n<billOfMaterial/>");
    EXPECT_TRUE(loadFile(document.get(), folder + "/bom.xml"));

    const std::string network = "<!DOCTYPE a [<!ENTITY n SYSTEM 'http://127.0.0.1:9/x'>]><a>&n;</a>";
    ASSERT_TRUE(parses(network));
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
    EXPECT_EQ(textOf(root.get()), "");

    EXPECT_FALSE(loadFile(document.get(), "http://127.0.0.1:9/doc.xml"));
    Ptr<IXMLDOMParseError> error;
    document->get_parseError(error.out());
    LONG code = 0;
    error->get_errorCode(&code);
    EXPECT_EQ(code, E_ACCESSDENIED);
}

TEST_F(Safety, RefusesDocumentsNestedTooDeep)
{
    auto nested = [](int depth) {
        std::string xml;
        for (int i = 0; i < depth; ++i) xml += "<e>";
        for (int i = 0; i < depth; ++i) xml += "</e>";
        return xml;
    };
    EXPECT_TRUE(parses(nested(200)));
    EXPECT_FALSE(parses(nested(201)));
    EXPECT_NE(reason().find("deeper than 200"), std::string::npos) << reason();
    EXPECT_FALSE(parses(nested(100000)));
}

TEST_F(Safety, RefusesDocumentsOverTheSizeLimit)
{
    const std::string path = scratchFolder() + "/big.xml";
    writeBytes(path, "<a>");
    std::filesystem::resize_file(path, (64u << 20) + 1);  // sparse: nothing is written
    EXPECT_FALSE(loadFile(document.get(), path));
    EXPECT_NE(reason().find("larger than the 64 MB"), std::string::npos) << reason();
}
