// Loads any bytes as a document, walks every node the DOM shows (names, types, texts,
// attributes), runs a few XPath queries, reads the xml property and saves the document
// to a scratch file, which must load again.
#include "xmldom/dom.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include "busplan/scratch_folder.h"

namespace {

BSTR wide(const char* ascii)
{
    std::u16string text(ascii, ascii + std::char_traits<char>::length(ascii));
    return SysAllocString(text.c_str());
}

VARIANT pathVariant(const std::string& path)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = wide(path.c_str());
    return v;
}

void visit(IXMLDOMNode* node)
{
    BSTR text = nullptr;
    node->get_nodeName(&text);
    SysFreeString(text);
    node->get_text(&text);
    SysFreeString(text);
    VARIANT value;
    node->get_nodeValue(&value);
    VariantClear(&value);
    IXMLDOMElement* element = nullptr;
    if (node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element)) == S_OK) {
        BSTR name = wide("id");
        element->getAttribute(name, &value);
        VariantClear(&value);
        SysFreeString(name);
        element->Release();
    }
}

// Depth-first over the shown tree with the DOM's own navigation, bounded by the document.
void walk(IXMLDOMDocument* document)
{
    IXMLDOMNode* node = nullptr;
    document->get_firstChild(&node);
    int steps = 0;
    while (node != nullptr && ++steps < 200000) {
        visit(node);
        IXMLDOMNode* next = nullptr;
        if (node->get_firstChild(&next) != S_OK) {
            IXMLDOMNode* at = node;
            at->AddRef();
            while (at != nullptr && at->get_nextSibling(&next) != S_OK) {
                IXMLDOMNode* parent = nullptr;
                at->get_parentNode(&parent);
                at->Release();
                at = parent;
                DOMNodeType type;
                if (at != nullptr && at->get_nodeType(&type) == S_OK && type == NODE_DOCUMENT) {
                    at->Release();
                    at = nullptr;
                }
            }
            if (at != nullptr) at->Release();
        }
        node->Release();
        node = next;
    }
    if (node != nullptr) node->Release();
}

void query(IXMLDOMDocument* document, const char* xpath)
{
    BSTR q = wide(xpath);
    IXMLDOMNodeList* list = nullptr;
    if (document->selectNodes(q, &list) == S_OK) {
        IXMLDOMNode* item = nullptr;
        for (int i = 0; i < 50 && list->nextNode(&item) == S_OK; ++i) {
            visit(item);
            item->Release();
        }
        list->Release();
    }
    SysFreeString(q);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool initialised = (CoInitialize(nullptr), true);
    (void)initialised;
    static const busplan::ScratchFolder folder("xmldom_fuzz_");
    static const std::string scratch = folder.file("input.xml");

    IXMLDOMDocument* document = nullptr;
    if (CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                         reinterpret_cast<void**>(&document)) != S_OK)
        std::abort();
    if (FILE* f = std::fopen(scratch.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    VARIANT path = pathVariant(scratch);
    VARIANT_BOOL loaded = VARIANT_FALSE;
    document->load(path, &loaded);
    if (loaded == VARIANT_TRUE) {
        walk(document);
        query(document, "//*");
        query(document, "//@*");
        query(document, "/*/*[1]/text()");
        query(document, "//*[contains(., 'a')]");
        BSTR xml = nullptr;
        document->get_xml(&xml);
        SysFreeString(xml);
        if (document->save(path) == S_OK) {
            document->load(path, &loaded);
            if (loaded != VARIANT_TRUE) std::abort();  // what was saved must load again
        }
    } else {
        IXMLDOMParseError* error = nullptr;
        document->get_parseError(&error);
        BSTR reason = nullptr;
        error->get_reason(&reason);
        SysFreeString(reason);
        error->Release();
    }
    VariantClear(&path);
    document->Release();
    return 0;
}
