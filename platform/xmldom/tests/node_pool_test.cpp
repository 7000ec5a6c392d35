// Nodes made through the DOM live in their document's pool: edits that free and make nodes
// over and over, nodes held past their document, documents made and released in turn (the
// pool's blocks and chunks reused), libxml2 used directly beside the DOM, and XPath and
// style sheets reading a built document.
#include "dom_test_support.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

using namespace domtest;

namespace {

class NodePools : public ::testing::Test {
protected:
    ComScope com;
};

// A document of `count` items, each edited the way writers and editors do: an attribute set
// and set again, a content set twice (the first freed), a text longer than the pool's blocks.
// Gives the text expected of it.
std::string buildItems(IXMLDOMDocument* document, int count)
{
    Ptr<IXMLDOMNode> root;
    newElement(document, "items", root);
    appendTo(document, root.get());
    const std::string longText(300, 'L');
    std::string expected = "<items>";
    for (int i = 0; i < count; ++i) {
        Ptr<IXMLDOMNode> item;
        newElement(document, "item", item);
        appendTo(root.get(), item.get());
        const std::string n = std::to_string(i);
        setAttribute(item.get(), "id", "first");
        setAttribute(item.get(), "kind", i % 2 ? "odd" : "even");
        setAttribute(item.get(), "id", "P" + n);
        EXPECT_EQ(item->put_text(Bstr(std::string("dropped"))), S_OK);
        EXPECT_EQ(item->put_text(Bstr((i % 3 == 0 ? longText : "t") + n)), S_OK);
        expected += "<item id=\"P" + n + "\" kind=\"" + (i % 2 ? "odd" : "even") + "\">" +
                    (i % 3 == 0 ? longText : "t") + n + "</item>";
    }
    return expected + "</items>\r\n";
}

} // namespace

TEST_F(NodePools, EditedNodesReadBackAndHeldNodesOutliveTheirDocument)
{
    Ptr<IXMLDOMNode> held;
    {
        Ptr<IXMLDOMDocument> document;
        createDocument(document);
        const std::string expected = buildItems(document.get(), 3000);
        EXPECT_EQ(xmlOf(document.get()), expected);
        // One item taken out and held; the document then goes first.
        Ptr<IXMLDOMElement> root;
        ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
        Ptr<IXMLDOMNode> first;
        ASSERT_EQ(root->get_firstChild(first.out()), S_OK);
        ASSERT_EQ(root->removeChild(first.get(), held.out()), S_OK);
    }
    EXPECT_EQ(xmlOf(held.get()), "<item id=\"P0\" kind=\"even\">" + std::string(300, 'L') + "0</item>");
    setAttribute(held.get(), "kind", "kept");
    EXPECT_EQ(xmlOf(held.get()), "<item id=\"P0\" kind=\"kept\">" + std::string(300, 'L') + "0</item>");
}

TEST_F(NodePools, DocumentsMadeAndReleasedInTurnReadTheSame)
{
    std::string first;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        Ptr<IXMLDOMDocument> document;
        createDocument(document);
        const std::string expected = buildItems(document.get(), 1500 + 500 * (round % 2));
        EXPECT_EQ(xmlOf(document.get()), expected);
    }
}

TEST_F(NodePools, Libxml2UsedDirectlyBesideTheDom)
{
    Ptr<IXMLDOMDocument> document;
    createDocument(document);
    const std::string expected = buildItems(document.get(), 200);
    // The DOM's text parsed, edited and freed by libxml2 itself while the DOM document lives.
    const std::string text = xmlOf(document.get());
    xmlDocPtr direct = xmlReadMemory(text.data(), int(text.size()), nullptr, nullptr, XML_PARSE_NONET);
    ASSERT_NE(direct, nullptr);
    xmlNodePtr root = xmlDocGetRootElement(direct);
    for (xmlNodePtr item = root->children; item != nullptr; item = item->next) {
        xmlSetProp(item, BAD_CAST "id", BAD_CAST "changed");
        xmlNodeSetContent(item, BAD_CAST "content");
        xmlNodeAddContent(item, BAD_CAST " grown");
    }
    xmlChar* content = xmlNodeGetContent(root->children);
    EXPECT_STREQ(reinterpret_cast<const char*>(content), "content grown");
    xmlFree(content);
    xmlFreeDoc(direct);
    // The DOM document, edited again, is whole.
    Ptr<IXMLDOMElement> domRoot;
    ASSERT_EQ(document->get_documentElement(domRoot.out()), S_OK);
    Ptr<IXMLDOMNode> extra;
    newElement(document.get(), "extra", extra);
    appendTo(domRoot.get(), extra.get());
    std::string withExtra = expected;
    withExtra.insert(withExtra.size() - std::string("</items>\r\n").size(), "<extra/>");
    EXPECT_EQ(xmlOf(document.get()), withExtra);
}

TEST_F(NodePools, XPathAndStyleSheetsReadABuiltDocument)
{
    Ptr<IXMLDOMDocument> document, style;
    createDocument(document);
    createDocument(style);
    buildItems(document.get(), 50);
    Ptr<IXMLDOMNode> found;
    ASSERT_EQ(document->selectSingleNode(Bstr(std::string("//item[@id='P7']")), found.out()), S_OK);
    EXPECT_EQ(textOf(found.get()), "t7");
    loadXml(style.get(), "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                         "<xsl:output method='text'/><xsl:template match='/'>"
                         "<xsl:value-of select='count(//item[@kind=\"odd\"])'/>:"
                         "<xsl:value-of select='//item[last()]/@id'/></xsl:template></xsl:stylesheet>");
    Ptr<IXMLDOMNode> styleNode;
    ASSERT_EQ(style->QueryInterface(IID_IXMLDOMNode, styleNode.outVoid()), S_OK);
    Bstr output;
    ASSERT_EQ(document->transformNode(styleNode.get(), output.out()), S_OK);
    EXPECT_EQ(output.utf8(), "25:P49");
}

// The layer writes elements, attributes, texts, CDATA sections and comments itself, in one
// buffer; libxml2's writer must find nothing to change in what it wrote: each document's
// text, parsed by libxml2 and written again by its own writer, comes back byte for byte.
TEST_F(NodePools, WrittenTextIsWhatLibxml2WritesOfTheSameTree)
{
    const char* const documents[] = {
        "<a x='1&amp;2' y='&quot;q&quot; &lt;&gt;' z='t&#9;n&#10;r&#13;'>t&lt;&gt;&amp;&#13;\t\"'</a>",
        "<r><![CDATA[a]]]]><![CDATA[>b]]><![CDATA[]]><e/></r>",
        "<r><!--c--><?pi data?><b>\xC3\xA9 \xC3\xBC \xE4\xB8\xAD</b><c a='\xC3\xA9'/></r>",
        "<p:r xmlns:p='urn:p' xmlns='urn:d'><p:c p:a='1' b='2'><d/></p:c><e xmlns=''/></p:r>",
        "<!DOCTYPE r [<!ENTITY e 'v'>]><r>&e;x<q/></r>",
        "<r xml:space='preserve'>  <b> </b>\n</r>",
        "<!--first--><r>a<b>c</b>d<!----><s/>e</r><?after?>",
    };
    for (const char* source : documents) {
        SCOPED_TRACE(source);
        Ptr<IXMLDOMDocument> document;
        createDocument(document);
        ASSERT_EQ(document->put_preserveWhiteSpace(VARIANT_TRUE), S_OK);
        loadXml(document.get(), source);
        // Sections holding "]]>" (cut in two where it stands) and a text holding it.
        Ptr<IXMLDOMElement> root;
        ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
        Ptr<IXMLDOMCDATASection> section;
        ASSERT_EQ(document->createCDATASection(Bstr(std::string("x]]>y]]>")), section.out()), S_OK);
        appendTo(root.get(), section.get());
        Ptr<IXMLDOMText> text;
        ASSERT_EQ(document->createTextNode(Bstr(std::string("t]]>\r")), text.out()), S_OK);
        appendTo(root.get(), text.get());
        const std::string written = xmlOf(document.get());
        xmlDocPtr again = xmlReadMemory(written.data(), int(written.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        ASSERT_NE(again, nullptr) << written;
        std::string rewritten;
        xmlBufferPtr buffer = xmlBufferCreate();
        for (xmlNodePtr n = again->children; n != nullptr; n = n->next) {
            xmlBufferEmpty(buffer);
            xmlNodeDump(buffer, again, n, 0, 0);
            rewritten.append(reinterpret_cast<const char*>(xmlBufferContent(buffer)), size_t(xmlBufferLength(buffer)));
            rewritten += "\r\n";
        }
        xmlBufferFree(buffer);
        xmlFreeDoc(again);
        EXPECT_EQ(written, rewritten);
    }
}
