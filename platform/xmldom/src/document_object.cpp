// The DOM document: making nodes, loading, saving, and the document's settings.
#include "document_object.h"

#include "document_parser.h"
#include "dom_nodes.h"
#include "replacement_file.h"
#include "node_list.h"
#include "serializer.h"
#include "text_convert.h"

#include <cerrno>

namespace xmldom {

namespace {

const IID* const documentOffers[] = {&IID_IXMLDOMDocument};

// A document built node by node keeps its names in a dictionary, as a parsed one does:
// each element and attribute name is then held once instead of copied into every node.
xmlDocPtr emptyDocument()
{
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (doc != nullptr && (doc->dict = xmlDictCreate()) == nullptr) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    return doc;
}

} // namespace

bool isName(const std::string& name)
{
    // Names of ASCII letters, digits and "_:.-" not starting with a digit, "." or "-" are
    // decided here; anything else goes to libxml2's full rule.
    if (name.empty()) return false;
    bool ascii = true;
    for (size_t i = 0; i < name.size() && ascii; ++i) {
        const char c = name[i];
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
        ascii = start || (i > 0 && ((c >= '0' && c <= '9') || c == '.' || c == '-'));
    }
    return ascii || xmlValidateName(BAD_CAST name.c_str(), 0) == 0;
}

namespace {

// The path a VARIANT names (a string, or a reference to one).
bool pathOf(const VARIANT& value, std::string& utf8)
{
    if (value.vt == VT_BSTR) utf8 = utf8FromBstr(value.bstrVal);
    else if (value.vt == (VT_BSTR | VT_BYREF) && value.byref != nullptr)
        utf8 = utf8FromBstr(*static_cast<BSTR*>(value.byref));
    else return false;
    return true;
}

// A node type given to createNode as a number or by its name.
bool nodeTypeOf(const VARIANT& type, DOMNodeType& out)
{
    switch (type.vt) {
    case VT_I2: out = DOMNodeType(type.iVal); return true;
    case VT_I4:
    case VT_INT: out = DOMNodeType(type.lVal); return true;
    case VT_UI1: out = DOMNodeType(type.bVal); return true;
    case VT_UI2: out = DOMNodeType(type.uiVal); return true;
    case VT_UI4:
    case VT_UINT: out = DOMNodeType(type.ulVal); return true;
    case VT_BSTR: {
        static const struct { const char* name; DOMNodeType type; } names[] = {
            {"element", NODE_ELEMENT}, {"attribute", NODE_ATTRIBUTE}, {"text", NODE_TEXT},
            {"cdatasection", NODE_CDATA_SECTION}, {"processinginstruction", NODE_PROCESSING_INSTRUCTION},
            {"comment", NODE_COMMENT}};
        const std::string name = utf8FromBstr(type.bstrVal);
        for (const auto& entry : names)
            if (name == entry.name) {
                out = entry.type;
                return true;
            }
        return false;
    }
    default: return false;
    }
}

// An element made in the tree's arena. Its name goes into the document's dictionary first,
// outside the arena, so that the dictionary (which a document may share) holds no arena memory.
xmlNodePtr madeElement(DocumentTree* tree, const char* name)
{
    xmlDocPtr doc = tree->doc();
    const xmlChar* interned = doc->dict != nullptr ? xmlDictLookup(doc->dict, BAD_CAST name, -1) : nullptr;
    if (doc->dict != nullptr && interned == nullptr) return nullptr;
    ArenaScope scope(tree->arena());
    if (doc->dict == nullptr) return xmlNewDocNode(doc, nullptr, BAD_CAST name, nullptr);
    // The dictionary's own copy of the name, taken as it is (no second lookup).
    return xmlNewDocNodeEatName(doc, nullptr, const_cast<xmlChar*>(interned), nullptr);
}

const IID& iidOf(IXMLDOMNode**) { return IID_IXMLDOMNode; }
const IID& iidOf(IXMLDOMElement**) { return IID_IXMLDOMElement; }
const IID& iidOf(IXMLDOMText**) { return IID_IXMLDOMText; }
const IID& iidOf(IXMLDOMComment**) { return IID_IXMLDOMComment; }
const IID& iidOf(IXMLDOMCDATASection**) { return IID_IXMLDOMCDATASection; }
const IID& iidOf(IXMLDOMProcessingInstruction**) { return IID_IXMLDOMProcessingInstruction; }

// Hands out a node just made for the document (not yet in its tree) as `Interface`.
template <class Interface>
HRESULT answerNew(DocumentObject* document, xmlNodePtr made, Interface** out)
{
    if (made == nullptr) return E_OUTOFMEMORY;
    IXMLDOMNode* object = objectFor(document, document->tree(), made);
    document->tree()->detached(made);  // kept while the object stands for it
    if (object == nullptr) return E_FAIL;
    const HRESULT hr = object->QueryInterface(iidOf(out), reinterpret_cast<void**>(out));
    object->Release();
    return hr;
}

// A setting's getter: the flag as a VARIANT_BOOL, E_INVALIDARG without a place for it.
HRESULT flagOut(bool flag, VARIANT_BOOL* out)
{
    if (out == nullptr) return E_INVALIDARG;
    *out = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

} // namespace

DocumentObject::DocumentObject(DocumentTree* tree)
    : NodeObject<IXMLDOMDocument>(nullptr, tree, reinterpret_cast<xmlNodePtr>(tree->doc()), documentOffers)
{
    becomeOwner(this);
}

IXMLDOMDocument* DocumentObject::create()
{
    installArenaAllocator();
    xmlDocPtr doc = emptyDocument();
    if (doc == nullptr) return nullptr;
    auto* tree = new DocumentTree(doc);
    auto* document = new DocumentObject(tree);
    tree->release();  // the document object holds it now
    return document;
}

void DocumentObject::replaceTree(xmlDocPtr doc)
{
    auto* tree = new DocumentTree(doc);
    rebind(tree, reinterpret_cast<xmlNodePtr>(doc));
    tree->release();
}

HRESULT DocumentObject::get_documentElement(IXMLDOMElement** element)
{
    if (element == nullptr) return E_INVALIDARG;
    *element = nullptr;
    xmlNodePtr root = xmlDocGetRootElement(tree()->doc());
    if (root == nullptr) return S_FALSE;
    IXMLDOMNode* node = objectFor(this, tree(), root);
    if (node == nullptr) return E_OUTOFMEMORY;
    const HRESULT hr = node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(element));
    node->Release();
    return hr;
}

HRESULT DocumentObject::createElement(BSTR tagName, IXMLDOMElement** element)
{
    if (element == nullptr) return E_INVALIDARG;
    *element = nullptr;
    std::string& name = scratch(0);
    utf8FromBstrInto(tagName, name);
    if (!isName(name)) return E_FAIL;
    return answerNew(this, madeElement(tree(), name.c_str()), element);
}

HRESULT DocumentObject::createTextNode(BSTR data, IXMLDOMText** text)
{
    if (text == nullptr) return E_INVALIDARG;
    *text = nullptr;
    std::string& content = scratch(0);
    utf8FromBstrInto(data, content);
    xmlNodePtr made;
    {
        ArenaScope scope(tree()->arena());
        made = xmlNewDocTextLen(tree()->doc(), BAD_CAST content.data(), int(content.size()));
    }
    return answerNew(this, made, text);
}

HRESULT DocumentObject::createComment(BSTR data, IXMLDOMComment** comment)
{
    if (comment == nullptr) return E_INVALIDARG;
    *comment = nullptr;
    std::string& content = scratch(0);
    utf8FromBstrInto(data, content);
    xmlNodePtr made;
    {
        ArenaScope scope(tree()->arena());
        made = xmlNewDocComment(tree()->doc(), BAD_CAST content.c_str());
    }
    return answerNew(this, made, comment);
}

HRESULT DocumentObject::createCDATASection(BSTR data, IXMLDOMCDATASection** cdata)
{
    if (cdata == nullptr) return E_INVALIDARG;
    *cdata = nullptr;
    std::string& content = scratch(0);
    utf8FromBstrInto(data, content);
    xmlNodePtr made;
    {
        ArenaScope scope(tree()->arena());
        made = xmlNewCDataBlock(tree()->doc(), BAD_CAST content.data(), int(content.size()));
    }
    return answerNew(this, made, cdata);
}

HRESULT DocumentObject::createProcessingInstruction(BSTR target, BSTR data,
                                                    IXMLDOMProcessingInstruction** instruction)
{
    if (instruction == nullptr) return E_INVALIDARG;
    *instruction = nullptr;
    const std::string name = utf8FromBstr(target);
    if (!isName(name)) return E_FAIL;
    const std::string content = utf8FromBstr(data);
    return answerNew(this, xmlNewDocPI(tree()->doc(), BAD_CAST name.c_str(), BAD_CAST content.c_str()), instruction);
}

HRESULT DocumentObject::getElementsByTagName(BSTR tagName, IXMLDOMNodeList** nodes)
{
    if (nodes == nullptr) return E_INVALIDARG;
    *nodes = nodeListObject(this, tree(), elementsByTagName(node(), utf8FromBstr(tagName)));
    return S_OK;
}

HRESULT DocumentObject::createNode(VARIANT type, BSTR name, BSTR namespaceURI, IXMLDOMNode** node)
{
    if (node == nullptr) return E_INVALIDARG;
    *node = nullptr;
    DOMNodeType kind;
    if (!nodeTypeOf(type, kind)) return E_INVALIDARG;
    std::string& text = scratch(0);
    std::string& uri = scratch(1);
    utf8FromBstrInto(name, text);
    utf8FromBstrInto(namespaceURI, uri);
    xmlDocPtr doc = tree()->doc();
    switch (kind) {
    case NODE_ELEMENT: {
        if (!isName(text)) return E_FAIL;
        const size_t colon = text.find(':');
        const char* local = colon == std::string::npos || uri.empty() ? text.c_str() : text.c_str() + colon + 1;
        xmlNodePtr element = madeElement(tree(), local);
        if (element != nullptr && !uri.empty()) {
            const std::string prefix = colon == std::string::npos ? std::string() : text.substr(0, colon);
            const xmlChar* prefixName = prefix.empty() ? nullptr : BAD_CAST prefix.c_str();
            xmlSetNs(element, xmlNewNs(element, BAD_CAST uri.c_str(), prefixName));
        }
        return answerNew(this, element, node);
    }
    case NODE_ATTRIBUTE:
        if (!isName(text)) return E_FAIL;
        return answerNew(this, reinterpret_cast<xmlNodePtr>(xmlNewDocProp(doc, BAD_CAST text.c_str(), nullptr)), node);
    case NODE_TEXT: return answerNew(this, xmlNewDocText(doc, BAD_CAST ""), node);
    case NODE_CDATA_SECTION: return answerNew(this, xmlNewCDataBlock(doc, BAD_CAST "", 0), node);
    case NODE_COMMENT: return answerNew(this, xmlNewDocComment(doc, BAD_CAST ""), node);
    case NODE_PROCESSING_INSTRUCTION:
        if (!isName(text)) return E_FAIL;
        return answerNew(this, xmlNewDocPI(doc, BAD_CAST text.c_str(), nullptr), node);
    default: return E_INVALIDARG;
    }
}

HRESULT DocumentObject::get_parseError(IXMLDOMParseError** error)
{
    if (error == nullptr) return E_INVALIDARG;
    *error = parseErrorObject(lastFailure_);
    return *error != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT DocumentObject::finishLoad(ParseOutcome outcome, VARIANT_BOOL* isSuccessful)
{
    const bool loaded = outcome.doc != nullptr;
    // A failed load leaves the document empty.
    xmlDocPtr doc = loaded ? outcome.doc : emptyDocument();
    if (doc == nullptr) return E_OUTOFMEMORY;
    replaceTree(doc);
    lastFailure_ = loaded ? ParseFailure() : outcome.failure;
    if (isSuccessful != nullptr) *isSuccessful = loaded ? VARIANT_TRUE : VARIANT_FALSE;
    return loaded ? S_OK : S_FALSE;
}

HRESULT DocumentObject::load(VARIANT source, VARIANT_BOOL* isSuccessful)
{
    if (isSuccessful != nullptr) *isSuccessful = VARIANT_FALSE;
    std::string location;
    if (!pathOf(source, location)) return E_INVALIDARG;
    return finishLoad(parseXmlFile(location, {preserveWhiteSpace_}), isSuccessful);
}

HRESULT DocumentObject::loadXML(BSTR xml, VARIANT_BOOL* isSuccessful)
{
    if (isSuccessful != nullptr) *isSuccessful = VARIANT_FALSE;
    return finishLoad(parseXmlText(utf8FromBstr(xml), {preserveWhiteSpace_}), isSuccessful);
}

HRESULT DocumentObject::save(VARIANT destination)
{
    if (destination.vt == VT_DISPATCH || destination.vt == VT_UNKNOWN) {
        // Saving into another document gives it a copy of this one.
        auto* target = dynamic_cast<DocumentObject*>(coreOf(destination.punkVal));
        if (target == nullptr) return E_INVALIDARG;
        xmlDocPtr copy = xmlCopyDoc(tree()->doc(), 1);
        if (copy == nullptr) return E_OUTOFMEMORY;
        target->replaceTree(copy);
        return S_OK;
    }
    std::string location;
    if (!pathOf(destination, location)) return E_INVALIDARG;
    const std::string path = hostPathOf(location);
    if (path.empty()) return E_ACCESSDENIED;  // files only, never the network
    xmlDocPtr doc = tree()->doc();
    if (!canSaveEncoding(doc)) return E_FAIL;
    errno = 0;
    // Written aside and renamed over the file, so a reader never sees half a document.
    kernel32::ReplacementFile file(path);
    if (!file.ok() || !writeSavedDocument(doc, file.descriptor()) || !file.commit())
        return errno == EACCES || errno == EPERM || errno == EROFS ? E_ACCESSDENIED : E_FAIL;
    return S_OK;
}

HRESULT DocumentObject::get_async(VARIANT_BOOL* isAsync)
{
    return flagOut(async_, isAsync);
}

HRESULT DocumentObject::put_async(VARIANT_BOOL isAsync)
{
    async_ = isAsync != VARIANT_FALSE;
    return S_OK;
}

HRESULT DocumentObject::get_validateOnParse(VARIANT_BOOL* validate)
{
    return flagOut(validateOnParse_, validate);
}

HRESULT DocumentObject::put_validateOnParse(VARIANT_BOOL validate)
{
    validateOnParse_ = validate != VARIANT_FALSE;
    return S_OK;
}

HRESULT DocumentObject::get_resolveExternals(VARIANT_BOOL* resolve)
{
    return flagOut(resolveExternals_, resolve);
}

HRESULT DocumentObject::put_resolveExternals(VARIANT_BOOL resolve)
{
    resolveExternals_ = resolve != VARIANT_FALSE;
    return S_OK;
}

HRESULT DocumentObject::get_preserveWhiteSpace(VARIANT_BOOL* preserve)
{
    return flagOut(preserveWhiteSpace_, preserve);
}

HRESULT DocumentObject::put_preserveWhiteSpace(VARIANT_BOOL preserve)
{
    preserveWhiteSpace_ = preserve != VARIANT_FALSE;
    return S_OK;
}

} // namespace xmldom
