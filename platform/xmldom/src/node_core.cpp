// The node methods every DOM node shares: identity and lifetime, names and values,
// neighbours, and the text property.
#include "node_core.h"

#include "document_object.h"
#include "dom_nodes.h"
#include "node_kinds.h"
#include "node_list.h"
#include "serializer.h"
#include "text_convert.h"

namespace xmldom {

bool offersInterface(REFIID riid, std::span<const IID* const> extra)
{
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IXMLDOMNode))
        return true;
    for (const IID* iid : extra)
        if (IsEqualIID(riid, *iid)) return true;
    return false;
}

NodeCore::NodeCore(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node)
    : owner_(owner), tree_(tree), node_(node)
{
    // Node objects keep their document object alive; the document itself does not.
    if (owner_ != nullptr) owner_->AddRef();
    tree_->addRef();
    tree_->registerObject(node_, this);
}

NodeCore::~NodeCore()
{
    tree_->unregisterObject(node_);
    tree_->release();
    if (owner_ != nullptr && static_cast<NodeCore*>(owner_) != this) owner_->Release();
}

ULONG NodeCore::release()
{
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
}

void NodeCore::rebind(DocumentTree* tree, xmlNodePtr node)
{
    tree_->unregisterObject(node_);
    tree_->release();
    tree_ = tree;
    node_ = node;
    tree_->addRef();
    tree_->registerObject(node_, this);
}

void NodeCore::becomeOwner(DocumentObject* self)
{
    owner_ = self;
}

// Not a published identifier: a fixed random one that no other object answers to.
const IID kCoreIdentity = {0x5b1f3c2e, 0x84d7, 0x4a61, {0x9e, 0x2b, 0x37, 0xc4, 0x0d, 0x6a, 0xf1, 0x58}};

NodeCore* coreOf(IUnknown* object)
{
    void* core = nullptr;
    if (object == nullptr || object->QueryInterface(kCoreIdentity, &core) != S_OK) return nullptr;
    return static_cast<NodeCore*>(core);
}

namespace {

const IID* const textOffers[] = {&IID_IXMLDOMCharacterData, &IID_IXMLDOMText};
const IID* const cdataOffers[] = {&IID_IXMLDOMCharacterData, &IID_IXMLDOMText, &IID_IXMLDOMCDATASection};
const IID* const commentOffers[] = {&IID_IXMLDOMCharacterData, &IID_IXMLDOMComment};

} // namespace

IXMLDOMNode* objectFor(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node)
{
    if (node == nullptr || !isShown(node)) return nullptr;
    if (NodeCore* existing = tree->objectOf(node)) {
        existing->addRef();
        return existing->asNode();
    }
    if (node->type == XML_DOCUMENT_NODE) return nullptr;  // only the document object stands for it
    NodeCore* made = nullptr;
    switch (node->type) {
    case XML_ELEMENT_NODE: made = new ElementObject(owner, tree, node); break;
    case XML_ATTRIBUTE_NODE: made = new AttributeObject(owner, tree, node); break;
    case XML_TEXT_NODE: made = new CharacterDataObject<IXMLDOMText>(owner, tree, node, textOffers); break;
    case XML_CDATA_SECTION_NODE:
        made = new CharacterDataObject<IXMLDOMCDATASection>(owner, tree, node, cdataOffers);
        break;
    case XML_COMMENT_NODE: made = new CharacterDataObject<IXMLDOMComment>(owner, tree, node, commentOffers); break;
    case XML_PI_NODE: made = new ProcessingInstructionObject(owner, tree, node); break;
    default: made = new PlainNodeObject(owner, tree, node); break;
    }
    return made->asNode();
}

HRESULT NodeCore::answerNode(xmlNodePtr node, IXMLDOMNode** out)
{
    if (out == nullptr) return E_INVALIDARG;
    *out = nullptr;
    if (node == nullptr) return S_FALSE;
    if (node->type == XML_DOCUMENT_NODE && node != reinterpret_cast<xmlNodePtr>(owner_->tree()->doc()))
        return S_FALSE;  // the document of a tree replaced by a load
    *out = objectFor(owner_, tree_, node);
    return *out != nullptr ? S_OK : S_FALSE;
}

HRESULT NodeCore::nodeName(BSTR* name)
{
    return answerText(domNameOf(node_), name);
}

HRESULT NodeCore::nodeValue(VARIANT* value)
{
    if (value == nullptr) return E_INVALIDARG;
    VariantInit(value);
    switch (node_->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
    case XML_ATTRIBUTE_NODE:
        value->vt = VT_BSTR;
        return answerText(contentOf(node_), &value->bstrVal);
    default:
        value->vt = VT_NULL;
        return S_FALSE;
    }
}

// The value of a node that has one of its own (character data, instructions, attributes).
static HRESULT setOwnValue(xmlNodePtr node, const std::string& text)
{
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE:
        xmlNodeSetContent(node, BAD_CAST text.c_str());
        return S_OK;
    case XML_ATTRIBUTE_NODE:
        return setAttributeValue(node, text) ? S_OK : E_OUTOFMEMORY;
    default:
        return E_FAIL;
    }
}

HRESULT NodeCore::setNodeValue(const VARIANT& value)
{
    std::string text;
    if (!textOfVariant(value, text)) return E_INVALIDARG;
    return setOwnValue(node_, text);
}

HRESULT NodeCore::nodeType(DOMNodeType* type)
{
    if (type == nullptr) return E_INVALIDARG;
    *type = domTypeOf(node_);
    return S_OK;
}

HRESULT NodeCore::parentNode(IXMLDOMNode** parent)
{
    return answerNode(shownParent(node_), parent);
}

HRESULT NodeCore::childNodes(IXMLDOMNodeList** children)
{
    if (children == nullptr) return E_INVALIDARG;
    std::vector<xmlNodePtr> nodes;
    for (xmlNodePtr c = shownFirstChild(node_); c != nullptr; c = shownNext(c)) nodes.push_back(c);
    *children = nodeListObject(owner_, tree_, std::move(nodes));
    return S_OK;
}

HRESULT NodeCore::firstChild(IXMLDOMNode** child)
{
    return answerNode(shownFirstChild(node_), child);
}

HRESULT NodeCore::lastChild(IXMLDOMNode** child)
{
    return answerNode(shownLastChild(node_), child);
}

HRESULT NodeCore::previousSibling(IXMLDOMNode** sibling)
{
    return answerNode(shownPrevious(node_), sibling);
}

HRESULT NodeCore::nextSibling(IXMLDOMNode** sibling)
{
    return answerNode(shownNext(node_), sibling);
}

HRESULT NodeCore::hasChildNodes(VARIANT_BOOL* has)
{
    if (has == nullptr) return E_INVALIDARG;
    const bool any = shownFirstChild(node_) != nullptr;
    *has = any ? VARIANT_TRUE : VARIANT_FALSE;
    return any ? S_OK : S_FALSE;
}

HRESULT NodeCore::ownerDocument(IXMLDOMDocument** document)
{
    if (document == nullptr) return E_INVALIDARG;
    *document = nullptr;
    if (node_->type == XML_DOCUMENT_NODE) return S_FALSE;  // a document has no owner
    owner_->AddRef();
    *document = owner_;
    return S_OK;
}

HRESULT NodeCore::text(BSTR* value)
{
    return answerText(domTextOf(node_, owner_->preserveWhiteSpace()), value);
}

HRESULT NodeCore::xml(BSTR* value)
{
    return answerText(xmlPropertyOf(node_), value);
}

HRESULT NodeCore::setText(BSTR value)
{
    std::string& text = owner_->scratch(0);
    utf8FromBstrInto(value, text);
    ArenaScope scope(tree_->arena());
    switch (node_->type) {
    case XML_ELEMENT_NODE: {
        // The whole content becomes this one text.
        while (xmlNodePtr child = node_->children) {
            unlinkKeepingNamespaces(child);
            tree_->detached(child);
        }
        if (!text.empty()) {
            xmlNodePtr made = xmlNewDocTextLen(tree_->doc(), BAD_CAST text.data(), int(text.size()));
            if (made == nullptr) return E_OUTOFMEMORY;
            xmlAddChild(node_, made);
        }
        return S_OK;
    }
    default:
        return setOwnValue(node_, text);
    }
}

} // namespace xmldom
