// Node lists (see node_list.h).
#include "node_list.h"

#include "document_object.h"
#include "dispatch_stubs.h"
#include "dom_nodes.h"

namespace xmldom {

namespace {

class NodeListObject final : public SimpleObject<IXMLDOMNodeList> {
public:
    NodeListObject(DocumentObject* owner, DocumentTree* tree, std::vector<xmlNodePtr> nodes)
        : SimpleObject(IID_IXMLDOMNodeList), owner_(owner), tree_(tree), nodes_(std::move(nodes))
    {
        owner_->AddRef();
        tree_->addRef();
        tree_->listOpened();
    }
    ~NodeListObject() override
    {
        tree_->listClosed();
        tree_->release();
        owner_->Release();
    }

    HRESULT STDMETHODCALLTYPE get_item(LONG index, IXMLDOMNode** node) override
    {
        if (node == nullptr) return E_INVALIDARG;
        *node = nullptr;
        if (index < 0 || size_t(index) >= nodes_.size()) return S_FALSE;
        *node = objectFor(owner_, tree_, nodes_[index]);
        return *node != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_length(LONG* length) override
    {
        if (length == nullptr) return E_INVALIDARG;
        *length = LONG(nodes_.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE nextNode(IXMLDOMNode** node) override
    {
        if (node == nullptr) return E_INVALIDARG;
        const HRESULT hr = get_item(LONG(next_), node);
        if (hr == S_OK) ++next_;
        return hr;
    }
    HRESULT STDMETHODCALLTYPE reset() override
    {
        next_ = 0;
        return S_OK;
    }

private:
    DocumentObject* owner_;
    DocumentTree* tree_;
    std::vector<xmlNodePtr> nodes_;
    size_t next_ = 0;
};

} // namespace

IXMLDOMNodeList* nodeListObject(DocumentObject* owner, DocumentTree* tree, std::vector<xmlNodePtr> nodes)
{
    return new NodeListObject(owner, tree, std::move(nodes));
}

std::vector<xmlNodePtr> elementsByTagName(xmlNodePtr root, const std::string& name)
{
    std::vector<xmlNodePtr> found;
    const bool every = name == "*";
    for (xmlNodePtr n = root->children; n != nullptr && n != root;) {
        if (n->type == XML_ELEMENT_NODE) {
            if (every || qualifiedName(n) == name) found.push_back(n);
            if (n->children != nullptr) {
                n = n->children;
                continue;
            }
        }
        while (n != root && n->next == nullptr) n = n->parent;
        if (n != root) n = n->next;
    }
    return found;
}

} // namespace xmldom
