// Changing the tree: insertBefore, appendChild, replaceChild, removeChild, with the
// DOM's checks. A node may only move within its own document's tree; a node that
// leaves the tree stays usable for as long as the caller holds it.
#include "node_core.h"

#include "document_object.h"
#include "dom_nodes.h"

namespace xmldom {

namespace {

// The child node a VARIANT names: null for an empty, null or null-object reference.
bool referenceOf(const VARIANT& ref, NodeCore*& core)
{
    core = nullptr;
    switch (ref.vt) {
    case VT_EMPTY:
    case VT_NULL: return true;
    case VT_DISPATCH:
    case VT_UNKNOWN:
        if (ref.punkVal == nullptr) return true;
        core = coreOf(ref.punkVal);
        return core != nullptr;
    default: return false;
    }
}

bool isAncestorOrSelf(xmlNodePtr candidate, xmlNodePtr node)
{
    for (xmlNodePtr n = node; n != nullptr; n = n->parent)
        if (n == candidate) return true;
    return false;
}

// The DOM's hierarchy rules: who may stand where.
bool mayHold(xmlNodePtr parent, xmlNodePtr child, xmlNodePtr replacing)
{
    if (!canHoldChildren(parent)) return false;
    switch (child->type) {
    case XML_ELEMENT_NODE:
        if (parent->type == XML_DOCUMENT_NODE) {
            xmlNodePtr root = xmlDocGetRootElement(reinterpret_cast<xmlDocPtr>(parent));
            return root == nullptr || root == child || root == replacing;
        }
        return true;
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
        return parent->type == XML_ELEMENT_NODE;
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        return true;
    default:
        return false;  // documents, attributes and document types go nowhere
    }
}

} // namespace

HRESULT NodeCore::insertChild(NodeCore* newChild, xmlNodePtr ref, xmlNodePtr replacing)
{
    xmlNodePtr node = newChild->node();
    if (newChild->tree() != tree_) return E_INVALIDARG;  // a node of another document
    if (!mayHold(node_, node, replacing) || isAncestorOrSelf(node, node_)) return E_FAIL;
    if (ref == node) return S_OK;
    if (node->parent != nullptr) unlinkKeepingNamespaces(node);
    linkBefore(node_, node, ref);
    tree_->attached(node);
    return S_OK;
}

HRESULT NodeCore::insertBefore(IXMLDOMNode* newChild, const VARIANT& refChild, IXMLDOMNode** inserted)
{
    if (inserted != nullptr) *inserted = nullptr;
    NodeCore* child = coreOf(newChild);
    NodeCore* ref = nullptr;
    if (child == nullptr || !referenceOf(refChild, ref)) return E_INVALIDARG;
    if (ref != nullptr && (ref->tree() != tree_ || ref->node()->parent != node_ || !isShown(ref->node())))
        return E_INVALIDARG;  // the reference must be one of this node's children
    const HRESULT hr = insertChild(child, ref != nullptr ? ref->node() : nullptr, nullptr);
    if (hr == S_OK && inserted != nullptr) {
        newChild->AddRef();
        *inserted = newChild;
    }
    return hr;
}

HRESULT NodeCore::appendChild(IXMLDOMNode* newChild, IXMLDOMNode** appended)
{
    VARIANT atEnd;
    VariantInit(&atEnd);
    return insertBefore(newChild, atEnd, appended);
}

HRESULT NodeCore::removeChild(IXMLDOMNode* child, IXMLDOMNode** removed)
{
    if (removed != nullptr) *removed = nullptr;
    NodeCore* core = coreOf(child);
    if (core == nullptr || core->tree() != tree_ || core->node()->parent != node_
        || core->node()->type == XML_ATTRIBUTE_NODE)
        return E_INVALIDARG;
    unlinkKeepingNamespaces(core->node());
    tree_->detached(core->node());  // kept: the caller's object stands for it
    if (removed != nullptr) {
        child->AddRef();
        *removed = child;
    }
    return S_OK;
}

HRESULT NodeCore::replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** replaced)
{
    if (replaced != nullptr) *replaced = nullptr;
    NodeCore* fresh = coreOf(newChild);
    NodeCore* old = coreOf(oldChild);
    if (fresh == nullptr || old == nullptr || old->tree() != tree_ || old->node()->parent != node_
        || old->node()->type == XML_ATTRIBUTE_NODE)
        return E_INVALIDARG;
    if (fresh == old) {
        if (replaced != nullptr) {
            oldChild->AddRef();
            *replaced = oldChild;
        }
        return S_OK;
    }
    const HRESULT hr = insertChild(fresh, old->node(), old->node());
    if (hr != S_OK) return hr;
    return removeChild(oldChild, replaced);
}

} // namespace xmldom
