// What every DOM node object is underneath its interfaces: one libxml2 node, the tree it
// belongs to, the document object that made it, and a COM reference count. The methods
// of IXMLDOMNode are written once here; node_object.h puts them behind each interface.
#pragma once

#include "document_tree.h"
#include "xmldom/dom.h"

#include <string>

namespace xmldom {

class DocumentObject;

class NodeCore {
public:
    NodeCore(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node);
    virtual ~NodeCore();
    NodeCore(const NodeCore&) = delete;
    NodeCore& operator=(const NodeCore&) = delete;

    virtual IXMLDOMNode* asNode() = 0;

    xmlNodePtr node() const { return node_; }
    DocumentTree* tree() const { return tree_; }
    DocumentObject* owner() const { return owner_; }

    ULONG addRef() { return ++refs_; }
    ULONG release();

    HRESULT nodeName(BSTR* name);
    HRESULT nodeValue(VARIANT* value);
    HRESULT setNodeValue(const VARIANT& value);
    HRESULT nodeType(DOMNodeType* type);
    HRESULT parentNode(IXMLDOMNode** parent);
    HRESULT childNodes(IXMLDOMNodeList** children);
    HRESULT firstChild(IXMLDOMNode** child);
    HRESULT lastChild(IXMLDOMNode** child);
    HRESULT previousSibling(IXMLDOMNode** sibling);
    HRESULT nextSibling(IXMLDOMNode** sibling);
    HRESULT insertBefore(IXMLDOMNode* newChild, const VARIANT& refChild, IXMLDOMNode** inserted);
    HRESULT replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** replaced);
    HRESULT removeChild(IXMLDOMNode* child, IXMLDOMNode** removed);
    HRESULT appendChild(IXMLDOMNode* newChild, IXMLDOMNode** appended);
    HRESULT hasChildNodes(VARIANT_BOOL* has);
    HRESULT ownerDocument(IXMLDOMDocument** document);
    HRESULT text(BSTR* text);
    HRESULT setText(BSTR text);
    // Links `newChild` before `ref` (null: at the end) after the DOM's checks.
    HRESULT insertChild(NodeCore* newChild, xmlNodePtr ref, xmlNodePtr replacing);
    HRESULT xml(BSTR* xml);
    HRESULT transformNode(IXMLDOMNode* stylesheet, BSTR* output);
    HRESULT selectNodes(BSTR query, IXMLDOMNodeList** nodes);
    HRESULT selectSingleNode(BSTR query, IXMLDOMNode** node);
    HRESULT transformNodeToObject(IXMLDOMNode* stylesheet, const VARIANT& outputObject);

protected:
    // The document object moves to a new tree when it loads.
    void rebind(DocumentTree* tree, xmlNodePtr node);
    HRESULT answerNode(xmlNodePtr node, IXMLDOMNode** out);
    // The document object is its own owner (without a reference to itself).
    void becomeOwner(DocumentObject* self);

    ULONG refs_ = 1;

private:
    DocumentObject* owner_;
    DocumentTree* tree_;
    xmlNodePtr node_;
};

// The object behind any interface pointer that this layer handed out, or null for a
// pointer of someone else's making. Asked through QueryInterface with an identifier that
// only the layer's node objects know, which they answer with their NodeCore and no
// reference: a virtual call instead of a cross-cast through the type information.
extern const IID kCoreIdentity;
NodeCore* coreOf(IUnknown* object);

// The node object for `node` of `tree` (made on first use), with one reference for the
// caller; null for nodes the DOM does not show.
IXMLDOMNode* objectFor(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node);

} // namespace xmldom
