// Character data (texts, CDATA sections, comments), processing instructions and the
// plain node object.
#include "node_kinds.h"

#include "dom_nodes.h"
#include "text_convert.h"

namespace xmldom {

namespace {

const IID* const instructionOffers[] = {&IID_IXMLDOMProcessingInstruction};

// The length of UTF-8 text in UTF-16 units, as the DOM counts.
LONG utf16Length(const std::string& utf8)
{
    LONG length = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) != 0x80) ++length;
        if (c >= 0xF0) ++length;  // a surrogate pair
    }
    return length;
}

} // namespace

template <class Interface>
HRESULT CharacterDataObject<Interface>::get_data(BSTR* data)
{
    return answerText(contentOf(this->node()), data);
}

template <class Interface>
HRESULT CharacterDataObject<Interface>::put_data(BSTR data)
{
    xmlNodeSetContent(this->node(), BAD_CAST utf8FromBstr(data).c_str());
    return S_OK;
}

template <class Interface>
HRESULT CharacterDataObject<Interface>::get_length(LONG* length)
{
    if (length == nullptr) return E_INVALIDARG;
    *length = utf16Length(contentOf(this->node()));
    return S_OK;
}

template class CharacterDataObject<IXMLDOMText>;
template class CharacterDataObject<IXMLDOMCDATASection>;
template class CharacterDataObject<IXMLDOMComment>;

ProcessingInstructionObject::ProcessingInstructionObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node)
    : NodeObject<IXMLDOMProcessingInstruction>(owner, tree, node, instructionOffers) {}

HRESULT ProcessingInstructionObject::get_target(BSTR* target)
{
    return answerText(domNameOf(node()), target);
}

HRESULT ProcessingInstructionObject::get_data(BSTR* data)
{
    return answerText(contentOf(node()), data);
}

HRESULT ProcessingInstructionObject::put_data(BSTR data)
{
    xmlNodeSetContent(node(), BAD_CAST utf8FromBstr(data).c_str());
    return S_OK;
}

PlainNodeObject::PlainNodeObject(DocumentObject* owner, DocumentTree* tree, xmlNodePtr node)
    : NodeObject<IXMLDOMNode>(owner, tree, node, {}) {}

} // namespace xmldom
