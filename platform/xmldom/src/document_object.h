// The DOM document object: the node that owns a tree, makes nodes, loads, saves and
// reports parse errors.
#pragma once

#include "node_object.h"
#include "parse_failure.h"

namespace xmldom {

class DocumentObject final : public NodeObject<IXMLDOMDocument> {
public:
    // A new empty document with one reference; null when memory runs out.
    static IXMLDOMDocument* create();

    bool preserveWhiteSpace() const { return preserveWhiteSpace_; }
    // Strings the node methods convert their arguments into, kept with their room between
    // calls: building a document converts a name or a text at every call. Two, since a
    // call converts at most a name and a text; no method calls another that uses them.
    std::string& scratch(size_t which) { return scratch_[which]; }
    // Gives the document a new tree (after a load or a transformation into it).
    void replaceTree(xmlDocPtr doc);

    HRESULT STDMETHODCALLTYPE get_documentElement(IXMLDOMElement** element) override;
    HRESULT STDMETHODCALLTYPE createElement(BSTR tagName, IXMLDOMElement** element) override;
    HRESULT STDMETHODCALLTYPE createTextNode(BSTR data, IXMLDOMText** text) override;
    HRESULT STDMETHODCALLTYPE createComment(BSTR data, IXMLDOMComment** comment) override;
    HRESULT STDMETHODCALLTYPE createCDATASection(BSTR data, IXMLDOMCDATASection** cdata) override;
    HRESULT STDMETHODCALLTYPE createProcessingInstruction(BSTR target, BSTR data,
                                                          IXMLDOMProcessingInstruction** instruction) override;
    HRESULT STDMETHODCALLTYPE getElementsByTagName(BSTR tagName, IXMLDOMNodeList** nodes) override;
    HRESULT STDMETHODCALLTYPE createNode(VARIANT type, BSTR name, BSTR namespaceURI, IXMLDOMNode** node) override;
    HRESULT STDMETHODCALLTYPE get_parseError(IXMLDOMParseError** error) override;
    HRESULT STDMETHODCALLTYPE get_async(VARIANT_BOOL* isAsync) override;
    HRESULT STDMETHODCALLTYPE put_async(VARIANT_BOOL isAsync) override;
    HRESULT STDMETHODCALLTYPE load(VARIANT source, VARIANT_BOOL* isSuccessful) override;
    HRESULT STDMETHODCALLTYPE loadXML(BSTR xml, VARIANT_BOOL* isSuccessful) override;
    HRESULT STDMETHODCALLTYPE save(VARIANT destination) override;
    HRESULT STDMETHODCALLTYPE get_validateOnParse(VARIANT_BOOL* validate) override;
    HRESULT STDMETHODCALLTYPE put_validateOnParse(VARIANT_BOOL validate) override;
    HRESULT STDMETHODCALLTYPE get_resolveExternals(VARIANT_BOOL* resolve) override;
    HRESULT STDMETHODCALLTYPE put_resolveExternals(VARIANT_BOOL resolve) override;
    HRESULT STDMETHODCALLTYPE get_preserveWhiteSpace(VARIANT_BOOL* preserve) override;
    HRESULT STDMETHODCALLTYPE put_preserveWhiteSpace(VARIANT_BOOL preserve) override;

private:
    explicit DocumentObject(DocumentTree* tree);
    HRESULT finishLoad(ParseOutcome outcome, VARIANT_BOOL* isSuccessful);

    ParseFailure lastFailure_;
    std::string scratch_[2];
    bool async_ = true;
    bool validateOnParse_ = true;
    bool resolveExternals_ = false;
    bool preserveWhiteSpace_ = false;
};

} // namespace xmldom
