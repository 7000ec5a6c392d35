// A cursor over an XML DOM document: one document and one current node. Every XML text
// CATX builds or parses is made with it: elements are added below or beside the current
// node, the cursor moves to children, siblings, the parent or the root, texts and
// attributes are set and read, and the document is written out as text or to a file.
//
// Texts cross this interface as ANSI strings (Windows-1252) and are converted to the
// DOM's UTF-16 strings for each call. Only Create, LoadFile, LoadXml, FindElement and
// CountElements report anything: an operation the DOM refuses leaves the document as it
// was. The caller's thread has initialised COM.
#pragma once

#include <afx.h>

#include "xmldom/dom.h"

class CXmlDom {
public:
    CXmlDom();
    virtual ~CXmlDom();
    CXmlDom(const CXmlDom&) = delete;
    CXmlDom& operator=(const CXmlDom&) = delete;

    // Creates the document; the cursor is then the document itself. Once per object.
    BOOL Create();
    // Creates the document and loads the file; the cursor goes to the root element.
    // 0 when the document cannot be created, else the DOM's answer (-1 loaded, 0 not).
    VARIANT_BOOL LoadFile(LPCSTR path);
    // Parses the text into the created document: -1 parsed, 0 not (the document is then empty).
    VARIANT_BOOL LoadXml(LPCSTR text);
    VARIANT_BOOL LoadXml(BSTR text);
    void Save(LPCSTR path);
    // The whole document as text, in a BSTR that the caller frees with SysFreeString.
    void GetXml(BSTR& text);

    void AddRootElement(LPCSTR name);
    void AddElement(LPCSTR name);
    // Appends a child element to the current node and makes it current (the node object
    // made for it stays the cursor's: no second one is looked up). The node left is held
    // until GoParent comes back to it, so that its object is found again, not made anew.
    void AppendElement(LPCSTR name);
    void InsertElementBefore(LPCSTR name);
    void AddComment(LPCSTR text);
    void AddCData(LPCSTR text);
    void InsertCommentBefore(LPCSTR text);
    void InsertCDataBefore(LPCSTR text);
    void InsertTextBefore(LPCSTR text);
    void AddXmlInstruction(LPCSTR data);
    void AddStylesheetInstruction(LPCSTR data);

    void GoFirstChild();
    void GoLastChild();
    void GoNextSibling();
    void GoPrevSibling();
    void GoParent();
    void GoRoot();
    // The first descendant of the root element with that tag whose attribute has that value.
    BOOL FindElement(LPCSTR tagName, LPCSTR attributeName, LPCSTR attributeValue);
    // Removes the current node; its parent becomes current.
    void RemoveCurrent();

    void SetText(LPCSTR text);
    void SetAttribute(LPCSTR name, LPCSTR value);
    void SetAttribute(const CString& name, const CString& value);
    CString GetText();
    CString GetAttribute(LPCSTR name);
    CString GetTagName();
    // Elements with that tag below the current element, at any depth.
    LONG CountElements(LPCSTR tagName);

protected:
    // Releases the nodes AppendElement left held (before the document goes).
    void releaseHeld();

    IXMLDOMDocument* m_pDocument;
    IXMLDOMNode* m_pCurrent;

private:
    // Makes `node` current (taking over its reference) when there is one.
    void moveTo(IXMLDOMNode* node);
    IXMLDOMNode* createElement(LPCSTR name);
    void appendToCurrent(IXMLDOMNode* node);
    void insertBeforeCurrent(IXMLDOMNode* node);
    void addInstruction(LPCSTR target, LPCSTR data);

    // The elements AppendElement stepped down from, innermost last; deeper nesting than
    // this holds no more.
    static constexpr int kHeldDepth = 32;
    IXMLDOMNode* m_held[kHeldDepth] = {};
    int m_heldCount = 0;
};
