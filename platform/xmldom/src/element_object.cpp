// Elements and attributes: tag names, attribute values, elements by tag name.
#include "node_kinds.h"

#include "document_object.h"
#include "dom_nodes.h"
#include "node_list.h"
#include "text_convert.h"

#include <cstdio>

namespace xmldom {

namespace {

const IID* const elementOffers[] = {&IID_IXMLDOMElement};
const IID* const attributeOffers[] = {&IID_IXMLDOMAttribute};

// The attribute of `element` whose qualified name is `name`.
xmlAttrPtr attributeNamed(xmlNodePtr element, std::string_view name)
{
    for (xmlAttrPtr a = element->properties; a != nullptr; a = a->next)
        if (hasQualifiedName(reinterpret_cast<xmlNodePtr>(a), name)) return a;
    return nullptr;
}

} // namespace

bool textOfVariant(const VARIANT& value, std::string& utf8)
{
    char number[32];
    switch (value.vt) {
    case VT_BSTR: utf8FromBstrInto(value.bstrVal, utf8); return true;
    case VT_I2: std::snprintf(number, sizeof number, "%d", value.iVal); break;
    case VT_I4:
    case VT_INT: std::snprintf(number, sizeof number, "%ld", long(value.lVal)); break;
    case VT_UI1: std::snprintf(number, sizeof number, "%u", unsigned(value.bVal)); break;
    case VT_UI2: std::snprintf(number, sizeof number, "%u", unsigned(value.uiVal)); break;
    case VT_UI4:
    case VT_UINT: std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(value.ulVal)); break;
    case VT_BOOL: utf8 = value.boolVal != VARIANT_FALSE ? "true" : "false"; return true;
    default: return false;
    }
    utf8 = number;
    return true;
}

ElementObject::ElementObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node)
    : NodeObject<IXMLDOMElement>(owner, tree, node, elementOffers) {}

HRESULT ElementObject::get_tagName(BSTR* name)
{
    return answerText(qualifiedName(node()), name);
}

HRESULT ElementObject::getAttribute(BSTR name, VARIANT* value)
{
    if (value == nullptr) return E_INVALIDARG;
    VariantInit(value);
    xmlAttrPtr attribute = attributeNamed(node(), utf8FromBstr(name));
    if (attribute == nullptr) {
        value->vt = VT_NULL;  // absent: null, and S_FALSE
        return S_FALSE;
    }
    value->vt = VT_BSTR;
    return answerText(contentOf(reinterpret_cast<xmlNodePtr>(attribute)), &value->bstrVal);
}

HRESULT ElementObject::setAttribute(BSTR name, VARIANT value)
{
    std::string& attributeName = owner()->scratch(0);
    std::string& text = owner()->scratch(1);
    utf8FromBstrInto(name, attributeName);
    if (!textOfVariant(value, text)) return E_INVALIDARG;
    if (xmlAttrPtr existing = attributeNamed(node(), attributeName)) {
        ArenaScope scope(tree()->arena());
        return setAttributeValue(reinterpret_cast<xmlNodePtr>(existing), text) ? S_OK : E_OUTOFMEMORY;
    }
    if (!isName(attributeName)) return E_FAIL;
    // The name into the document's dictionary outside the arena (see madeElement).
    xmlDictPtr dict = node()->doc != nullptr ? node()->doc->dict : nullptr;
    if (dict != nullptr && xmlDictLookup(dict, BAD_CAST attributeName.c_str(), -1) == nullptr) return E_OUTOFMEMORY;
    ArenaScope scope(tree()->arena());
    // A new attribute goes after the existing ones, so attributes keep the order they were set in.
    // (xmlNewProp takes the value as plain text.)
    return xmlNewProp(node(), BAD_CAST attributeName.c_str(), BAD_CAST text.c_str()) != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT ElementObject::removeAttribute(BSTR name)
{
    xmlAttrPtr attribute = attributeNamed(node(), utf8FromBstr(name));
    if (attribute == nullptr) return S_FALSE;
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(attribute));
    tree()->detached(reinterpret_cast<xmlNodePtr>(attribute));
    return S_OK;
}

HRESULT ElementObject::getElementsByTagName(BSTR name, IXMLDOMNodeList** nodes)
{
    if (nodes == nullptr) return E_INVALIDARG;
    *nodes = nodeListObject(owner(), tree(), elementsByTagName(node(), utf8FromBstr(name)));
    return S_OK;
}

AttributeObject::AttributeObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node)
    : NodeObject<IXMLDOMAttribute>(owner, tree, node, attributeOffers) {}

HRESULT AttributeObject::get_name(BSTR* name)
{
    return answerText(qualifiedName(node()), name);
}

HRESULT AttributeObject::get_value(VARIANT* value)
{
    return nodeValue(value);
}

HRESULT AttributeObject::put_value(VARIANT value)
{
    return setNodeValue(value);
}

} // namespace xmldom
