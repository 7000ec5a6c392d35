// Puts NodeCore behind one DOM interface: NodeObject<IXMLDOMElement> is an element
// object, and so on. Every method forwards to NodeCore, so the template stays thin.
// `Offers` lists the interface identifiers the object answers to beyond IUnknown,
// IDispatch and IXMLDOMNode.
#pragma once

#include "dispatch_stubs.h"
#include "node_core.h"

#include <span>

namespace xmldom {

// The interfaces every node object answers to, plus `extra`.
bool offersInterface(REFIID riid, std::span<const IID* const> extra);

template <class Interface>
class NodeObject : public DispatchStubs<Interface>, public NodeCore {
public:
    NodeObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node,
               std::span<const IID* const> offers)
        : NodeCore(owner, tree, node), offers_(offers) {}

    IXMLDOMNode* asNode() override { return this; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (object == nullptr) return E_POINTER;
        // The layer's own question (see coreOf): answered without a reference.
        if (IsEqualIID(riid, kCoreIdentity)) {
            *object = static_cast<NodeCore*>(this);
            return S_OK;
        }
        *object = nullptr;
        if (!offersInterface(riid, offers_)) return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        addRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return addRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return release(); }

    HRESULT STDMETHODCALLTYPE get_nodeName(BSTR* name) override { return nodeName(name); }
    HRESULT STDMETHODCALLTYPE get_nodeValue(VARIANT* value) override { return nodeValue(value); }
    HRESULT STDMETHODCALLTYPE put_nodeValue(VARIANT value) override { return setNodeValue(value); }
    HRESULT STDMETHODCALLTYPE get_nodeType(DOMNodeType* type) override { return nodeType(type); }
    HRESULT STDMETHODCALLTYPE get_parentNode(IXMLDOMNode** parent) override { return parentNode(parent); }
    HRESULT STDMETHODCALLTYPE get_childNodes(IXMLDOMNodeList** children) override { return childNodes(children); }
    HRESULT STDMETHODCALLTYPE get_firstChild(IXMLDOMNode** child) override { return firstChild(child); }
    HRESULT STDMETHODCALLTYPE get_lastChild(IXMLDOMNode** child) override { return lastChild(child); }
    HRESULT STDMETHODCALLTYPE get_previousSibling(IXMLDOMNode** s) override { return previousSibling(s); }
    HRESULT STDMETHODCALLTYPE get_nextSibling(IXMLDOMNode** s) override { return nextSibling(s); }
    HRESULT STDMETHODCALLTYPE insertBefore(IXMLDOMNode* newChild, VARIANT refChild, IXMLDOMNode** inserted) override
    {
        return NodeCore::insertBefore(newChild, refChild, inserted);
    }
    HRESULT STDMETHODCALLTYPE replaceChild(IXMLDOMNode* newChild, IXMLDOMNode* oldChild, IXMLDOMNode** replaced) override
    {
        return NodeCore::replaceChild(newChild, oldChild, replaced);
    }
    HRESULT STDMETHODCALLTYPE removeChild(IXMLDOMNode* child, IXMLDOMNode** removed) override
    {
        return NodeCore::removeChild(child, removed);
    }
    HRESULT STDMETHODCALLTYPE appendChild(IXMLDOMNode* newChild, IXMLDOMNode** appended) override
    {
        return NodeCore::appendChild(newChild, appended);
    }
    HRESULT STDMETHODCALLTYPE hasChildNodes(VARIANT_BOOL* has) override { return NodeCore::hasChildNodes(has); }
    HRESULT STDMETHODCALLTYPE get_ownerDocument(IXMLDOMDocument** document) override { return ownerDocument(document); }
    HRESULT STDMETHODCALLTYPE get_text(BSTR* value) override { return text(value); }
    HRESULT STDMETHODCALLTYPE put_text(BSTR value) override { return setText(value); }
    HRESULT STDMETHODCALLTYPE get_xml(BSTR* value) override { return xml(value); }
    HRESULT STDMETHODCALLTYPE transformNode(IXMLDOMNode* stylesheet, BSTR* output) override
    {
        return NodeCore::transformNode(stylesheet, output);
    }
    HRESULT STDMETHODCALLTYPE selectNodes(BSTR query, IXMLDOMNodeList** nodes) override
    {
        return NodeCore::selectNodes(query, nodes);
    }
    HRESULT STDMETHODCALLTYPE selectSingleNode(BSTR query, IXMLDOMNode** found) override
    {
        return NodeCore::selectSingleNode(query, found);
    }
    HRESULT STDMETHODCALLTYPE transformNodeToObject(IXMLDOMNode* stylesheet, VARIANT outputObject) override
    {
        return NodeCore::transformNodeToObject(stylesheet, outputObject);
    }

private:
    std::span<const IID* const> offers_;  // a static list of the concrete class
};

} // namespace xmldom
