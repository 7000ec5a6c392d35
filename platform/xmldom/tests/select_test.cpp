// XPath selections, elements by tag name, and cursor-style navigation.
#include "dom_test_support.h"

using namespace domtest;

namespace {

const char* const productXml =
    "<productStructure type='std'>"
    "<productHeader><externalHierarchy><hierarchy name='h1' techCode='1'/><hierarchy name='h2' techCode='2'/>"
    "</externalHierarchy><modelInfo version='3'/></productHeader>"
    "<productModelsList><productModel id='m1'><hierarchy name='inner'/></productModel><productModel id='m2'/>"
    "</productModelsList></productStructure>";

class Select : public ::testing::Test {
protected:
    void SetUp() override
    {
        createDocument(document);
        loadXml(document.get(), productXml);
    }
    std::string names(IXMLDOMNodeList* list)
    {
        std::string joined;
        LONG length = 0;
        EXPECT_EQ(list->get_length(&length), S_OK);
        for (LONG i = 0; i < length; ++i) {
            Ptr<IXMLDOMNode> node;
            EXPECT_EQ(list->get_item(i, node.out()), S_OK);
            Ptr<IXMLDOMElement> element;
            Bstr value;
            std::string id = nameOf(node.get());
            if (node->QueryInterface(IID_IXMLDOMElement, element.outVoid()) == S_OK) {
                VARIANT v;
                if (element->getAttribute(Bstr(u"name"), &v) == S_OK) id += "=" + Bstr(v.bstrVal).utf8();
                VariantClear(&v);
            }
            joined += (joined.empty() ? "" : ",") + id;
        }
        return joined;
    }
    std::string select(const char* xpath)
    {
        Ptr<IXMLDOMNodeList> list;
        EXPECT_EQ(document->selectNodes(Bstr(std::string(xpath)), list.out()), S_OK) << xpath;
        return list ? names(list.get()) : "";
    }
    ComScope com;
    Ptr<IXMLDOMDocument> document;
};

} // namespace

TEST_F(Select, SelectsNodesInDocumentOrder)
{
    struct Case { const char* xpath; const char* found; };
    const Case cases[] = {
        {"//hierarchy", "hierarchy=h1,hierarchy=h2,hierarchy=inner"},
        {"/productStructure/productHeader/externalHierarchy/hierarchy[@techCode='2']", "hierarchy=h2"},
        {"//productModel[last()]", "productModel"},
        {"//@techCode", "techCode,techCode"},
        {"/", "#document"},
        {"//nothing", ""},
        {"count(//hierarchy) > 2 and false()", nullptr},  // not a node-set
    };
    for (const Case& c : cases) {
        Ptr<IXMLDOMNodeList> list;
        const HRESULT hr = document->selectNodes(Bstr(std::string(c.xpath)), list.out());
        if (c.found == nullptr) {
            EXPECT_EQ(hr, E_FAIL) << c.xpath;
            continue;
        }
        ASSERT_EQ(hr, S_OK) << c.xpath;
        EXPECT_EQ(names(list.get()), c.found) << c.xpath;
    }
    Ptr<IXMLDOMNodeList> list;
    EXPECT_EQ(document->selectNodes(Bstr(u"//[broken"), list.out()), E_FAIL);
}

TEST_F(Select, SelectsFromTheNodeAsked)
{
    Ptr<IXMLDOMNode> header, found;
    ASSERT_EQ(document->selectSingleNode(Bstr(u"/productStructure/productHeader"), header.out()), S_OK);
    ASSERT_EQ(header->selectSingleNode(Bstr(u"externalHierarchy/hierarchy"), found.out()), S_OK);
    EXPECT_EQ(xmlOf(found.get()), "<hierarchy name=\"h1\" techCode=\"1\"/>");
    EXPECT_EQ(header->selectSingleNode(Bstr(u"productModel"), found.out()), S_FALSE);
    EXPECT_EQ(found.get(), nullptr);

    // The same node is the same object, however it was reached.
    Ptr<IXMLDOMNode> again, child;
    ASSERT_EQ(document->selectSingleNode(Bstr(u"//hierarchy"), again.out()), S_OK);
    Ptr<IXMLDOMNode> list;
    ASSERT_EQ(header->get_firstChild(child.out()), S_OK);
    ASSERT_EQ(child->get_firstChild(list.out()), S_OK);
    EXPECT_EQ(list.get(), again.get());
}

TEST_F(Select, ElementsByTagNameCountsDescendantsAtAnyDepth)
{
    Ptr<IXMLDOMNodeList> all, below, every;
    ASSERT_EQ(document->getElementsByTagName(Bstr(u"hierarchy"), all.out()), S_OK);
    EXPECT_EQ(names(all.get()), "hierarchy=h1,hierarchy=h2,hierarchy=inner");
    Ptr<IXMLDOMNode> models;
    ASSERT_EQ(document->selectSingleNode(Bstr(u"//productModelsList"), models.out()), S_OK);
    Ptr<IXMLDOMElement> element;
    ASSERT_EQ(models->QueryInterface(IID_IXMLDOMElement, element.outVoid()), S_OK);
    ASSERT_EQ(element->getElementsByTagName(Bstr(u"hierarchy"), below.out()), S_OK);
    EXPECT_EQ(names(below.get()), "hierarchy=inner");
    ASSERT_EQ(element->getElementsByTagName(Bstr(u"*"), every.out()), S_OK);
    LONG length = 0;
    every->get_length(&length);
    EXPECT_EQ(length, 3);
    Ptr<IXMLDOMNode> beyond;
    EXPECT_EQ(every->get_item(3, beyond.out()), S_FALSE);
    EXPECT_EQ(every->get_item(-1, beyond.out()), S_FALSE);
}

TEST_F(Select, NavigationStopsAtTheEnds)
{
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);
    Ptr<IXMLDOMNode> last, past, first, before, parent, docParent;
    ASSERT_EQ(root->get_lastChild(last.out()), S_OK);
    EXPECT_EQ(nameOf(last.get()), "productModelsList");
    EXPECT_EQ(last->get_nextSibling(past.out()), S_FALSE);
    EXPECT_EQ(past.get(), nullptr);
    ASSERT_EQ(root->get_firstChild(first.out()), S_OK);
    EXPECT_EQ(first->get_previousSibling(before.out()), S_FALSE);
    ASSERT_EQ(root->get_parentNode(parent.out()), S_OK);
    EXPECT_EQ(nameOf(parent.get()), "#document");
    EXPECT_EQ(parent->get_parentNode(docParent.out()), S_FALSE);
    Ptr<IXMLDOMNode> empty;
    ASSERT_EQ(document->selectSingleNode(Bstr(u"//modelInfo"), empty.out()), S_OK);
    Ptr<IXMLDOMNode> none;
    EXPECT_EQ(empty->get_firstChild(none.out()), S_FALSE);
    VARIANT_BOOL has = VARIANT_TRUE;
    EXPECT_EQ(empty->hasChildNodes(&has), S_FALSE);
    EXPECT_EQ(has, VARIANT_FALSE);
}

TEST_F(Select, AttributesReadAsTextOrNull)
{
    Ptr<IXMLDOMNode> node;
    ASSERT_EQ(document->selectSingleNode(Bstr(u"//modelInfo"), node.out()), S_OK);
    Ptr<IXMLDOMElement> element;
    ASSERT_EQ(node->QueryInterface(IID_IXMLDOMElement, element.outVoid()), S_OK);
    VARIANT value;
    ASSERT_EQ(element->getAttribute(Bstr(u"version"), &value), S_OK);
    EXPECT_EQ(value.vt, VT_BSTR);
    EXPECT_EQ(Bstr(value.bstrVal).utf8(), "3");
    VariantClear(&value);
    EXPECT_EQ(element->getAttribute(Bstr(u"absent"), &value), S_FALSE);
    EXPECT_EQ(value.vt, VT_NULL);
    Bstr tag;
    ASSERT_EQ(element->get_tagName(tag.out()), S_OK);
    EXPECT_EQ(tag.utf8(), "modelInfo");
    EXPECT_EQ(element->setAttribute(Bstr(u"bad name"), intVariant(1)), E_FAIL);
    ASSERT_EQ(element->setAttribute(Bstr(u"count"), intVariant(-42)), S_OK);
    EXPECT_EQ(element->removeAttribute(Bstr(u"version")), S_OK);
    EXPECT_EQ(xmlOf(node.get()), "<modelInfo count=\"-42\"/>");
}
