// The node objects beyond the document: elements, attributes, character data (texts,
// CDATA sections, comments), processing instructions, and the plain node (document types).
#pragma once

#include "node_object.h"

namespace xmldom {

class ElementObject final : public NodeObject<IXMLDOMElement> {
public:
    ElementObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node);
    HRESULT STDMETHODCALLTYPE get_tagName(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE getAttribute(BSTR name, VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE setAttribute(BSTR name, VARIANT value) override;
    HRESULT STDMETHODCALLTYPE removeAttribute(BSTR name) override;
    HRESULT STDMETHODCALLTYPE getElementsByTagName(BSTR name, IXMLDOMNodeList** nodes) override;
};

class AttributeObject final : public NodeObject<IXMLDOMAttribute> {
public:
    AttributeObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node);
    HRESULT STDMETHODCALLTYPE get_name(BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_value(VARIANT* value) override;
    HRESULT STDMETHODCALLTYPE put_value(VARIANT value) override;
};

// Texts, CDATA sections and comments share their data methods.
template <class Interface>
class CharacterDataObject final : public NodeObject<Interface> {
public:
    CharacterDataObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node,
                        std::span<const IID* const> offers)
        : NodeObject<Interface>(owner, tree, node, offers) {}
    HRESULT STDMETHODCALLTYPE get_data(BSTR* data) override;
    HRESULT STDMETHODCALLTYPE put_data(BSTR data) override;
    HRESULT STDMETHODCALLTYPE get_length(LONG* length) override;
};

class ProcessingInstructionObject final : public NodeObject<IXMLDOMProcessingInstruction> {
public:
    ProcessingInstructionObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node);
    HRESULT STDMETHODCALLTYPE get_target(BSTR* target) override;
    HRESULT STDMETHODCALLTYPE get_data(BSTR* data) override;
    HRESULT STDMETHODCALLTYPE put_data(BSTR data) override;
};

class PlainNodeObject final : public NodeObject<IXMLDOMNode> {
public:
    PlainNodeObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node);
};

// The text of a VARIANT given as an attribute or node value (strings, integers,
// booleans); false for other types.
bool textOfVariant(const VARIANT& value, std::string& utf8);

} // namespace xmldom
