// selectNodes and selectSingleNode: XPath 1.0 queries from a node, with the prefixes
// declared around it, within an operation budget so that no query runs away.
#include "node_core.h"

#include "document_object.h"
#include "dom_nodes.h"
#include "node_list.h"
#include "text_convert.h"

#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <vector>

namespace xmldom {

namespace {

constexpr unsigned long xpathOperationLimit = 20'000'000;

void ignoreXPathError(void*, xmlErrorPtr) {}

// The shown nodes a query selects, in document order; false when the query is not a
// valid expression giving nodes.
bool selectedNodes(xmlNodePtr context, const std::string& query, std::vector<xmlNodePtr>& found)
{
    xmlXPathContextPtr xpath = xmlXPathNewContext(context->doc);
    if (xpath == nullptr) return false;
    xpath->node = context;
    xpath->opLimit = xpathOperationLimit;
    xpath->error = ignoreXPathError;
    if (context->type == XML_ELEMENT_NODE) {
        if (xmlNsPtr* spaces = xmlGetNsList(context->doc, context)) {
            for (xmlNsPtr* ns = spaces; *ns != nullptr; ++ns)
                if ((*ns)->prefix != nullptr) xmlXPathRegisterNs(xpath, (*ns)->prefix, (*ns)->href);
            xmlFree(spaces);
        }
    }
    xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST query.c_str(), xpath);
    const bool nodes = result != nullptr && result->type == XPATH_NODESET;
    if (nodes && result->nodesetval != nullptr) {
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
            xmlNodePtr n = result->nodesetval->nodeTab[i];
            if (n->type != XML_NAMESPACE_DECL && isShown(n)) found.push_back(n);
        }
    }
    xmlXPathFreeObject(result);
    xmlXPathFreeContext(xpath);
    return nodes;
}

} // namespace

HRESULT NodeCore::selectNodes(BSTR query, IXMLDOMNodeList** nodes)
{
    if (nodes == nullptr) return E_INVALIDARG;
    *nodes = nullptr;
    std::vector<xmlNodePtr> found;
    if (!selectedNodes(node_, utf8FromBstr(query), found)) return E_FAIL;
    *nodes = nodeListObject(owner_, tree_, std::move(found));
    return S_OK;
}

HRESULT NodeCore::selectSingleNode(BSTR query, IXMLDOMNode** node)
{
    if (node == nullptr) return E_INVALIDARG;
    *node = nullptr;
    std::vector<xmlNodePtr> found;
    if (!selectedNodes(node_, utf8FromBstr(query), found)) return E_FAIL;
    if (found.empty()) return S_FALSE;
    return answerNode(found.front(), node);
}

} // namespace xmldom
