// COM essentials: BSTR layout, VARIANT ownership, initialisation, object creation and
// interface identity.
#include "dom_test_support.h"

#include <cstring>

using namespace domtest;

TEST(Bstr, KeepsAByteCountBeforeTheCharactersAndAZeroAfter)
{
    BSTR text = SysAllocString(u"Bus\u00e9");
    ASSERT_NE(text, nullptr);
    DWORD prefix;
    std::memcpy(&prefix, reinterpret_cast<char*>(text) - sizeof prefix, sizeof prefix);
    EXPECT_EQ(prefix, 8u);
    EXPECT_EQ(SysStringLen(text), 4u);
    EXPECT_EQ(SysStringByteLen(text), 8u);
    EXPECT_EQ(text[4], 0);
    SysFreeString(text);

    BSTR embedded = SysAllocStringLen(u"a\0b", 3);  // a BSTR may hold zeros
    EXPECT_EQ(SysStringLen(embedded), 3u);
    SysFreeString(embedded);

    BSTR odd = SysAllocStringByteLen("abc", 3);
    EXPECT_EQ(SysStringByteLen(odd), 3u);
    EXPECT_EQ(SysStringLen(odd), 1u);
    SysFreeString(odd);
}

TEST(Bstr, NullIsTheEmptyString)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    SysFreeString(nullptr);
    BSTR blank = SysAllocStringLen(nullptr, 2);
    EXPECT_EQ(SysStringLen(blank), 2u);
    EXPECT_EQ(blank[0], 0);
    SysFreeString(blank);
}

TEST(Variant, ClearFreesWhatTheValueOwns)
{
    ComScope com;
    Ptr<IXMLDOMDocument> document;
    createDocument(document);
    document->AddRef();
    VARIANT object = objectVariant(document.get());
    EXPECT_EQ(VariantClear(&object), S_OK);
    EXPECT_EQ(object.vt, VT_EMPTY);
    EXPECT_EQ(document->AddRef(), 2u) << "the reference the VARIANT held was released";
    document->Release();

    VARIANT text = stringVariant("abc");
    VARIANT copy;
    VariantInit(&copy);
    EXPECT_EQ(VariantCopy(&copy, &text), S_OK);
    EXPECT_NE(copy.bstrVal, text.bstrVal);
    EXPECT_EQ(SysStringLen(copy.bstrVal), 3u);
    VariantClear(&text);
    VariantClear(&copy);
    EXPECT_EQ(VariantClear(nullptr), E_INVALIDARG);
}

TEST(CoCreateInstance, AnswersAsComDoes)
{
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, &object),
              CO_E_NOTINITIALIZED);
    EXPECT_EQ(object, nullptr);

    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();

    const CLSID unknown = {0x12345678, 0x1234, 0x1234, {1, 2, 3, 4, 5, 6, 7, 8}};
    EXPECT_EQ(CoCreateInstance(unknown, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown, &object),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMElement, &object),
              E_NOINTERFACE);
    EXPECT_EQ(object, nullptr);
    Ptr<IUnknown> outer;
    EXPECT_EQ(CoCreateInstance(CLSID_DOMDocument, reinterpret_cast<IUnknown*>(&object), CLSCTX_INPROC_SERVER,
                               IID_IUnknown, outer.outVoid()),
              CLASS_E_NOAGGREGATION);
    CoUninitialize();
}

TEST(QueryInterface, GivesOneIdentityAndCountsReferences)
{
    ComScope com;
    Ptr<IXMLDOMDocument> document;
    createDocument(document);

    Ptr<IUnknown> viaDocument, viaNode;
    Ptr<IXMLDOMNode> node;
    Ptr<IDispatch> dispatch;
    ASSERT_EQ(document->QueryInterface(IID_IXMLDOMNode, node.outVoid()), S_OK);
    ASSERT_EQ(document->QueryInterface(IID_IDispatch, dispatch.outVoid()), S_OK);
    ASSERT_EQ(document->QueryInterface(IID_IUnknown, viaDocument.outVoid()), S_OK);
    ASSERT_EQ(node->QueryInterface(IID_IUnknown, viaNode.outVoid()), S_OK);
    EXPECT_EQ(viaDocument.get(), viaNode.get());
    UINT typeInfos = 7;
    EXPECT_EQ(dispatch->GetTypeInfoCount(&typeInfos), S_OK);
    EXPECT_EQ(typeInfos, 0u);

    Ptr<IXMLDOMElement> notAnElement;
    EXPECT_EQ(document->QueryInterface(IID_IXMLDOMElement, notAnElement.outVoid()), E_NOINTERFACE);
    EXPECT_EQ(document->QueryInterface(IID_IXMLDOMNode, nullptr), E_POINTER);

    // Five references now: the document's own and the four taken above.
    EXPECT_EQ(document->AddRef(), 6u);
    EXPECT_EQ(document->Release(), 5u);
}

TEST(QueryInterface, NodesAnswerTheirOwnInterfacesOnly)
{
    ComScope com;
    Ptr<IXMLDOMDocument> document;
    createDocument(document);
    loadXml(document.get(), "<a x='1'>t<![CDATA[c]]><!--n--><?p d?></a>");
    Ptr<IXMLDOMElement> root;
    ASSERT_EQ(document->get_documentElement(root.out()), S_OK);

    struct Case { const char* xpath; const IID* yes; const IID* no; };
    const Case cases[] = {
        {"/a", &IID_IXMLDOMElement, &IID_IXMLDOMText},
        {"/a/@x", &IID_IXMLDOMAttribute, &IID_IXMLDOMElement},
        {"/a/text()", &IID_IXMLDOMText, &IID_IXMLDOMComment},
        {"/a/text()[2]", &IID_IXMLDOMCDATASection, &IID_IXMLDOMComment},
        {"/a/comment()", &IID_IXMLDOMComment, &IID_IXMLDOMText},
        {"/a/processing-instruction()", &IID_IXMLDOMProcessingInstruction, &IID_IXMLDOMCharacterData},
    };
    for (const Case& c : cases) {
        Ptr<IXMLDOMNode> node;
        ASSERT_EQ(document->selectSingleNode(Bstr(std::string(c.xpath)), node.out()), S_OK) << c.xpath;
        Ptr<IUnknown> answer;
        EXPECT_EQ(node->QueryInterface(*c.yes, answer.outVoid()), S_OK) << c.xpath;
        EXPECT_EQ(node->QueryInterface(*c.no, answer.outVoid()), E_NOINTERFACE) << c.xpath;
        EXPECT_EQ(node->QueryInterface(IID_IDispatch, answer.outVoid()), S_OK) << c.xpath;
    }
}

TEST(QueryInterface, CountsReachZeroWhateverTheReleaseOrder)
{
    ComScope com;
    for (int documentFirst = 0; documentFirst < 2; ++documentFirst) {
        IXMLDOMDocument* document = nullptr;
        ASSERT_EQ(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                   reinterpret_cast<void**>(&document)),
                  S_OK);
        loadXml(document, "<a><b/></a>");
        IXMLDOMElement* root = nullptr;
        ASSERT_EQ(document->get_documentElement(&root), S_OK);
        IXMLDOMNode* child = nullptr;
        ASSERT_EQ(root->get_firstChild(&child), S_OK);
        EXPECT_EQ(root->Release(), 0u);
        if (documentFirst) {
            EXPECT_EQ(document->Release(), 1u) << "the child still holds the document";
            EXPECT_EQ(child->Release(), 0u);
        } else {
            EXPECT_EQ(child->Release(), 0u);
            EXPECT_EQ(document->Release(), 0u);
        }
    }
}
