// The XML cursor (see catx/xml_dom.h): each operation is one or two calls of the DOM,
// with the texts converted for the call and every reference released after it.
#include "catx/xml_dom.h"

#include "xml_text.h"

using catx::AnsiBstr;
using catx::ansiOf;

namespace {

// A VARIANT cleared when it goes.
struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    ~Variant() { VariantClear(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
};

template <class I> void release(I*& object)
{
    if (object) object->Release();
    object = nullptr;
}

} // namespace

CXmlDom::CXmlDom() : m_pDocument(nullptr), m_pCurrent(nullptr) {}

CXmlDom::~CXmlDom()
{
    releaseHeld();
    release(m_pCurrent);
    release(m_pDocument);
}

void CXmlDom::releaseHeld()
{
    while (m_heldCount > 0) release(m_held[--m_heldCount]);
}

BOOL CXmlDom::Create()
{
    if (m_pDocument) return FALSE;
    IXMLDOMDocument* document = nullptr;
    if (FAILED(CoCreateInstance(CLSID_DOMDocument, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument,
                                reinterpret_cast<void**>(&document))) ||
        !document)
        return FALSE;
    IXMLDOMNode* node = nullptr;
    if (FAILED(document->QueryInterface(IID_IXMLDOMNode, reinterpret_cast<void**>(&node))) || !node) {
        document->Release();
        return FALSE;
    }
    m_pDocument = document;
    m_pCurrent = node;
    return TRUE;
}

VARIANT_BOOL CXmlDom::LoadFile(LPCSTR path)
{
    if (!Create()) return VARIANT_FALSE;
    Variant source;
    source.vt = VT_BSTR;
    source.bstrVal = AnsiBstr(path).Release();
    VARIANT_BOOL loaded = VARIANT_FALSE;
    m_pDocument->load(source, &loaded);
    GoRoot();
    return loaded;
}

VARIANT_BOOL CXmlDom::LoadXml(LPCSTR text) { return LoadXml(AnsiBstr(text ? text : "")); }

VARIANT_BOOL CXmlDom::LoadXml(BSTR text)
{
    if (!m_pDocument) return VARIANT_FALSE;
    VARIANT_BOOL parsed = VARIANT_FALSE;
    m_pDocument->loadXML(text, &parsed);
    return parsed;
}

void CXmlDom::Save(LPCSTR path)
{
    if (!m_pDocument || !path) return;
    Variant destination;
    destination.vt = VT_BSTR;
    destination.bstrVal = AnsiBstr(path).Release();
    m_pDocument->save(destination);
}

void CXmlDom::GetXml(BSTR& text)
{
    text = nullptr;
    if (m_pDocument) m_pDocument->get_xml(&text);
}

IXMLDOMNode* CXmlDom::createElement(LPCSTR name)
{
    if (!m_pDocument || !name) return nullptr;
    Variant type;
    type.vt = VT_I4;
    type.lVal = NODE_ELEMENT;
    IXMLDOMNode* node = nullptr;
    // No namespace: a null string reads as the empty one.
    if (FAILED(m_pDocument->createNode(type, AnsiBstr(name), nullptr, &node))) release(node);
    return node;
}

// Appends to the current node (an empty reference inserts last); the cursor stays.
void CXmlDom::appendToCurrent(IXMLDOMNode* node)
{
    if (!node) return;
    if (m_pCurrent) {
        Variant nowhere;
        IXMLDOMNode* inserted = nullptr;
        m_pCurrent->insertBefore(node, nowhere, &inserted);
        release(inserted);
    }
    node->Release();
}

// Inserts into the current node's parent just before the current node; the cursor stays.
void CXmlDom::insertBeforeCurrent(IXMLDOMNode* node)
{
    if (!node) return;
    IXMLDOMNode* parent = nullptr;
    if (m_pCurrent && m_pCurrent->get_parentNode(&parent) == S_OK && parent) {
        Variant before;
        before.vt = VT_DISPATCH;
        if (SUCCEEDED(m_pCurrent->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&before.pdispVal)))) {
            IXMLDOMNode* inserted = nullptr;
            parent->insertBefore(node, before, &inserted);
            release(inserted);
        } else {
            before.vt = VT_EMPTY;
        }
    }
    release(parent);
    node->Release();
}

void CXmlDom::AddRootElement(LPCSTR name)
{
    IXMLDOMNode* element = createElement(name);
    if (!element || !m_pDocument) return release(element);
    IXMLDOMNode* appended = nullptr;
    if (m_pDocument->appendChild(element, &appended) == S_OK && appended) moveTo(appended);
    else release(appended);
    element->Release();
}

void CXmlDom::AddElement(LPCSTR name) { appendToCurrent(createElement(name)); }

void CXmlDom::AppendElement(LPCSTR name)
{
    IXMLDOMNode* element = createElement(name);
    if (!element) return;
    IXMLDOMNode* inserted = nullptr;
    if (m_pCurrent) {
        Variant nowhere;
        m_pCurrent->insertBefore(element, nowhere, &inserted);
    }
    if (inserted) {
        // The node left stays held: GoParent then finds its object instead of making one.
        if (m_pCurrent && m_heldCount < kHeldDepth) {
            m_held[m_heldCount++] = m_pCurrent;
            m_pCurrent = nullptr;
        }
        moveTo(inserted);
    }
    element->Release();
}
void CXmlDom::InsertElementBefore(LPCSTR name) { insertBeforeCurrent(createElement(name)); }

namespace {

template <class I> IXMLDOMNode* asNode(I* created)
{
    IXMLDOMNode* node = nullptr;
    if (created) {
        created->QueryInterface(IID_IXMLDOMNode, reinterpret_cast<void**>(&node));
        created->Release();
    }
    return node;
}

IXMLDOMNode* comment(IXMLDOMDocument* d, LPCSTR text)
{
    IXMLDOMComment* c = nullptr;
    if (d && text) d->createComment(AnsiBstr(text), &c);
    return asNode(c);
}

IXMLDOMNode* cdata(IXMLDOMDocument* d, LPCSTR text)
{
    IXMLDOMCDATASection* c = nullptr;
    if (d && text) d->createCDATASection(AnsiBstr(text), &c);
    return asNode(c);
}

IXMLDOMNode* textNode(IXMLDOMDocument* d, LPCSTR text)
{
    IXMLDOMText* t = nullptr;
    if (d && text) d->createTextNode(AnsiBstr(text), &t);
    return asNode(t);
}

} // namespace

void CXmlDom::AddComment(LPCSTR text) { appendToCurrent(comment(m_pDocument, text)); }
void CXmlDom::AddCData(LPCSTR text) { appendToCurrent(cdata(m_pDocument, text)); }
void CXmlDom::InsertCommentBefore(LPCSTR text) { insertBeforeCurrent(comment(m_pDocument, text)); }
void CXmlDom::InsertCDataBefore(LPCSTR text) { insertBeforeCurrent(cdata(m_pDocument, text)); }
void CXmlDom::InsertTextBefore(LPCSTR text) { insertBeforeCurrent(textNode(m_pDocument, text)); }

// Inserted with an empty reference, then appended again: the instruction stands as the
// document's last child at that moment (callers add it before the root element).
void CXmlDom::addInstruction(LPCSTR target, LPCSTR data)
{
    if (!m_pDocument) return;
    IXMLDOMProcessingInstruction* created = nullptr;
    m_pDocument->createProcessingInstruction(AnsiBstr(target), AnsiBstr(data ? data : ""), &created);
    IXMLDOMNode* instruction = asNode(created);
    if (!instruction) return;
    Variant nowhere;
    IXMLDOMNode* done = nullptr;
    m_pDocument->insertBefore(instruction, nowhere, &done);
    release(done);
    m_pDocument->appendChild(instruction, &done);
    release(done);
    instruction->Release();
}

void CXmlDom::AddXmlInstruction(LPCSTR data) { addInstruction("xml", data); }
void CXmlDom::AddStylesheetInstruction(LPCSTR data) { addInstruction("xsl-stylesheet", data); }

void CXmlDom::moveTo(IXMLDOMNode* node)
{
    if (!node) return;
    release(m_pCurrent);
    m_pCurrent = node;
}

#define CURSOR_MOVE(name, property)                                                                      \
    void CXmlDom::name()                                                                                 \
    {                                                                                                    \
        IXMLDOMNode* node = nullptr;                                                                     \
        if (m_pCurrent && m_pCurrent->property(&node) == S_OK) moveTo(node);                            \
        else release(node);                                                                              \
    }
CURSOR_MOVE(GoFirstChild, get_firstChild)
CURSOR_MOVE(GoLastChild, get_lastChild)
CURSOR_MOVE(GoNextSibling, get_nextSibling)
CURSOR_MOVE(GoPrevSibling, get_previousSibling)
#undef CURSOR_MOVE

void CXmlDom::GoParent()
{
    IXMLDOMNode* node = nullptr;
    if (m_pCurrent && m_pCurrent->get_parentNode(&node) == S_OK) moveTo(node);
    else release(node);
    // Back on the node AppendElement left: the cursor's own reference is enough now.
    if (m_heldCount > 0 && m_held[m_heldCount - 1] == m_pCurrent) release(m_held[--m_heldCount]);
}

void CXmlDom::GoRoot()
{
    IXMLDOMElement* root = nullptr;
    if (!m_pDocument || m_pDocument->get_documentElement(&root) != S_OK || !root) return release(root);
    IXMLDOMNode* node = nullptr;
    root->QueryInterface(IID_IXMLDOMNode, reinterpret_cast<void**>(&node));
    root->Release();
    moveTo(node);
}

namespace {

// The text of an element's attribute; empty when it has none.
CString attributeOf(IXMLDOMElement* element, LPCSTR name)
{
    Variant value;
    if (element->getAttribute(AnsiBstr(name), &value) == S_OK && value.vt == VT_BSTR) return ansiOf(value.bstrVal);
    return CString();
}

IXMLDOMElement* asElement(IXMLDOMNode* node)
{
    IXMLDOMElement* element = nullptr;
    if (node && FAILED(node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(&element))))
        element = nullptr;
    return element;
}

} // namespace

BOOL CXmlDom::FindElement(LPCSTR tagName, LPCSTR attributeName, LPCSTR attributeValue)
{
    if (!tagName || !attributeName || !attributeValue) return FALSE;
    GoRoot();
    IXMLDOMElement* root = asElement(m_pCurrent);
    if (!root) return FALSE;
    IXMLDOMNodeList* list = nullptr;
    BOOL found = FALSE;
    LONG length = 0;
    if (root->getElementsByTagName(AnsiBstr(tagName), &list) == S_OK && list && list->get_length(&length) == S_OK)
        for (LONG i = 0; i < length && !found; ++i) {
            IXMLDOMNode* node = nullptr;
            list->get_item(i, &node);
            IXMLDOMElement* element = asElement(node);
            if (element && attributeOf(element, attributeName) == attributeValue) {
                moveTo(node);
                node = nullptr;
                found = TRUE;
            }
            release(element);
            release(node);
        }
    release(list);
    root->Release();
    return found;
}

void CXmlDom::RemoveCurrent()
{
    IXMLDOMNode* parent = nullptr;
    if (!m_pCurrent || m_pCurrent->get_parentNode(&parent) != S_OK || !parent) return release(parent);
    IXMLDOMNode* removed = nullptr;
    parent->removeChild(m_pCurrent, &removed);
    release(removed);
    moveTo(parent);
}

void CXmlDom::SetText(LPCSTR text)
{
    if (m_pCurrent && text) m_pCurrent->put_text(AnsiBstr(text));
}

void CXmlDom::SetAttribute(LPCSTR name, LPCSTR value)
{
    IXMLDOMElement* element = asElement(m_pCurrent);
    if (!element) return;
    // The value is only read during the call: the VARIANT borrows the text's string.
    const AnsiBstr text(value ? value : "");
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = text;
    element->setAttribute(AnsiBstr(name), v);
    element->Release();
}

void CXmlDom::SetAttribute(const CString& name, const CString& value) { SetAttribute(LPCSTR(name), LPCSTR(value)); }

CString CXmlDom::GetText()
{
    BSTR text = nullptr;
    if (m_pCurrent) m_pCurrent->get_text(&text);
    const CString result = ansiOf(text);
    SysFreeString(text);
    return result;
}

CString CXmlDom::GetAttribute(LPCSTR name)
{
    IXMLDOMElement* element = asElement(m_pCurrent);
    if (!element) return CString();
    const CString value = attributeOf(element, name);
    element->Release();
    return value;
}

CString CXmlDom::GetTagName()
{
    IXMLDOMElement* element = asElement(m_pCurrent);
    if (!element) return CString();
    BSTR name = nullptr;
    element->get_tagName(&name);
    element->Release();
    const CString result = ansiOf(name);
    SysFreeString(name);
    return result;
}

LONG CXmlDom::CountElements(LPCSTR tagName)
{
    IXMLDOMElement* element = asElement(m_pCurrent);
    if (!element) return 0;
    IXMLDOMNodeList* list = nullptr;
    LONG length = 0;
    if (element->getElementsByTagName(AnsiBstr(tagName), &list) != S_OK || !list || list->get_length(&length) != S_OK)
        length = 0;
    release(list);
    element->Release();
    return length;
}
