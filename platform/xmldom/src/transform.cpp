// transformNode and transformNodeToObject through libxslt. Style sheets and the
// documents they read are parsed as the DOM parses (no network, no external entities);
// a transformation may read local files but never writes files, makes folders or
// reaches the network.
#include "node_core.h"

#include "document_object.h"
#include "document_parser.h"
#include "dom_nodes.h"
#include "serializer.h"
#include "text_convert.h"

#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <mutex>

namespace xmldom {

namespace {

xmlDocPtr loadForTransformation(const xmlChar* uri, xmlDictPtr names, int, void*, xsltLoadType)
{
    ParseSettings settings;
    settings.preserveWhiteSpace = true;  // the style sheet decides what white space to strip
    settings.keepDeclaration = false;
    settings.names = names;
    return parseXmlFile(reinterpret_cast<const char*>(uri), settings).doc;
}

void ignoreTransformError(void*, const char*, ...) {}

xsltSecurityPrefsPtr transformationRights()
{
    static xsltSecurityPrefsPtr rights = [] {
        prepareLibxml();
        xsltSetLoaderFunc(loadForTransformation);
        xsltSetGenericErrorFunc(nullptr, ignoreTransformError);
        xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, xsltSecurityForbid);
        xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, xsltSecurityForbid);
        return prefs;
    }();
    return rights;
}

// The XML declaration is a node of the DOM, not of the data: a transformation must not
// see it. It is taken out for the run and put back where it stood.
class DeclarationAside {
public:
    explicit DeclarationAside(xmlDocPtr doc) : doc_(doc)
    {
        for (xmlNodePtr n = doc->children; n != nullptr; n = n->next)
            if (n->type == XML_PI_NODE && xmlStrEqual(n->name, BAD_CAST "xml")) {
                declaration_ = n;
                next_ = n->next;
                xmlUnlinkNode(n);
                break;
            }
    }
    ~DeclarationAside()
    {
        if (declaration_ != nullptr) linkBefore(reinterpret_cast<xmlNodePtr>(doc_), declaration_, next_);
    }
    // Keeps the declaration out for good: the caller frees it.
    xmlNodePtr take()
    {
        xmlNodePtr taken = declaration_;
        declaration_ = nullptr;
        return taken;
    }
    DeclarationAside(const DeclarationAside&) = delete;
    DeclarationAside& operator=(const DeclarationAside&) = delete;

private:
    xmlDocPtr doc_;
    xmlNodePtr declaration_ = nullptr;
    xmlNodePtr next_ = nullptr;
};

// A document holding a copy of `node` (a whole document or an element as its root).
xmlDocPtr documentCopyOf(xmlNodePtr node)
{
    if (node->type == XML_DOCUMENT_NODE) return xmlCopyDoc(reinterpret_cast<xmlDocPtr>(node), 1);
    if (node->type != XML_ELEMENT_NODE) return nullptr;
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    if (doc == nullptr) return nullptr;
    xmlNodePtr root = xmlDocCopyNode(node, doc, 1);
    if (root == nullptr) {
        xmlFreeDoc(doc);
        return nullptr;
    }
    xmlDocSetRootElement(doc, root);
    if (node->doc != nullptr && node->doc->URL != nullptr) doc->URL = xmlStrdup(node->doc->URL);
    return doc;
}

// Runs a transformation: the result document and the compiled style sheet (which the
// caller frees), or null.
xmlDocPtr transformed(xmlNodePtr source, IXMLDOMNode* stylesheet, xsltStylesheetPtr& style)
{
    style = nullptr;
    NodeCore* sheet = coreOf(stylesheet);
    if (sheet == nullptr) return nullptr;
    xsltSecurityPrefsPtr rights = transformationRights();
    ExternalEntitiesRefused refused;
    xmlDocPtr sheetDoc = documentCopyOf(sheet->node());  // libxslt keeps the document it compiles
    if (sheetDoc == nullptr) return nullptr;
    if (xmlNodePtr declaration = DeclarationAside(sheetDoc).take()) xmlFreeNode(declaration);
    style = xsltParseStylesheetDoc(sheetDoc);
    if (style == nullptr) {
        xmlFreeDoc(sheetDoc);
        return nullptr;
    }
    xmlDocPtr input = source->type == XML_DOCUMENT_NODE ? reinterpret_cast<xmlDocPtr>(source) : documentCopyOf(source);
    if (input == nullptr) return nullptr;
    xmlDocPtr result = nullptr;
    DeclarationAside declaration(input);
    if (xsltTransformContextPtr context = xsltNewTransformContext(style, input)) {
        xsltSetCtxtSecurityPrefs(rights, context);
        result = xsltApplyStylesheetUser(style, input, nullptr, nullptr, nullptr, context);
        xsltFreeTransformContext(context);
    }
    if (input != reinterpret_cast<xmlDocPtr>(source)) {
        if (xmlNodePtr taken = declaration.take()) xmlFreeNode(taken);
        xmlFreeDoc(input);
    }
    return result;
}

} // namespace

HRESULT NodeCore::transformNode(IXMLDOMNode* stylesheet, BSTR* output)
{
    if (output == nullptr || stylesheet == nullptr) return E_INVALIDARG;
    *output = nullptr;
    xsltStylesheetPtr style = nullptr;
    xmlDocPtr result = transformed(node_, stylesheet, style);
    HRESULT hr = E_FAIL;
    if (result != nullptr) {
        std::string text;
        if (xmlOutputBufferPtr out = outputToString(text)) {
            xsltSaveResultTo(out, result, style);
            xmlOutputBufferClose(out);
            // The text is Unicode whatever the style sheet's output encoding, and says so.
            if (text.compare(0, 6, "<?xml ") == 0) {
                const size_t end = text.find("?>");
                if (end != std::string::npos)
                    text.replace(6, end - 6, withDeclaredEncoding(text.substr(6, end - 6), "UTF-16"));
            }
            hr = answerText(text, output);
        }
        xmlFreeDoc(result);
    }
    if (style != nullptr) xsltFreeStylesheet(style);
    return hr;
}

HRESULT NodeCore::transformNodeToObject(IXMLDOMNode* stylesheet, const VARIANT& outputObject)
{
    if (stylesheet == nullptr || (outputObject.vt != VT_DISPATCH && outputObject.vt != VT_UNKNOWN)) return E_INVALIDARG;
    auto* target = dynamic_cast<DocumentObject*>(coreOf(outputObject.punkVal));
    if (target == nullptr) return E_INVALIDARG;  // only documents of this layer receive results
    xsltStylesheetPtr style = nullptr;
    xmlDocPtr result = transformed(node_, stylesheet, style);
    if (style != nullptr) xsltFreeStylesheet(style);
    if (result == nullptr) return E_FAIL;
    target->replaceTree(result);
    return S_OK;
}

} // namespace xmldom
