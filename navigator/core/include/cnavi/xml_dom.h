// The navigator's XML cursor: one DOM document and a current node on which every operation
// works. Writers build a document top-down (root, child element, step onto it, text and
// attributes, back to the parent) and save it; the product XML of a request and the bill of
// materials are written through it.
//
// It is the catalogue library's cursor under the navigator's names and rules, kept in
// namespace cnavi so that neither class's members bind to the other's:
// - `Create` initialises COM on the thread (undone when the cursor goes) and may be called
//   again: the old document is dropped and a new one made;
// - `SetText` puts a line feed after the text (the DOM's `text` reads it back trimmed);
// - `AddXmlDeclaration` puts the declaration first in the document, wherever the root is;
// - a move to a node that does not exist leaves the cursor where it was.
// Texts cross as Windows-1252 and have no length limit. The document and the current node
// are released when the cursor is destroyed.
#pragma once

#include <afx.h>

#include <catx/xml_dom.h>

namespace cnavi {

class CXmlDom : private ::CXmlDom {
public:
    CXmlDom() = default;
    ~CXmlDom() override;

    // Makes a new, empty document; the cursor is the document itself. 0 when it cannot be made.
    BOOL Create();
    // Create, then load the file; the cursor goes to the root element. 0 when the document
    // cannot be made, else 1 (a file that does not load leaves the document empty).
    BOOL LoadFile(LPCSTR path);
    // Create, then parse the text: the DOM's status (S_OK parsed, S_FALSE not, an error when
    // the document cannot be made).
    HRESULT LoadXml(LPCSTR text);
    // The DOM's status of the save (written aside and renamed by the DOM).
    HRESULT Save(LPCSTR path);

    // The processing instruction "xml" with `data`, first in the document.
    void AddXmlDeclaration(LPCSTR data);
    // The processing instruction "xsl-stylesheet" with `data`, last in the document.
    void AddStylesheet(LPCSTR data);
    // The root element, appended to the document; it becomes the current node.
    void CreateRoot(LPCSTR name) { AddRootElement(name); }

    using ::CXmlDom::AddElement;
    using ::CXmlDom::AppendElement;
    using ::CXmlDom::InsertElementBefore;
    using ::CXmlDom::AddComment;
    using ::CXmlDom::AddCData;
    using ::CXmlDom::InsertCommentBefore;
    using ::CXmlDom::InsertCDataBefore;
    using ::CXmlDom::InsertTextBefore;
    using ::CXmlDom::SetAttribute;
    using ::CXmlDom::CountElements;
    using ::CXmlDom::GoFirstChild;
    using ::CXmlDom::GoLastChild;
    using ::CXmlDom::GoNextSibling;
    using ::CXmlDom::GoParent;
    using ::CXmlDom::GoRoot;
    using ::CXmlDom::RemoveCurrent;
    void GoPreviousSibling() { GoPrevSibling(); }

    // The current node's content becomes the text and a line feed; nothing for a null text.
    void SetText(LPCSTR text);
    void GetText(CString& text) { text = ::CXmlDom::GetText(); }
    // Empty when the current node is no element or lacks the attribute.
    void GetAttribute(LPCSTR name, CString& value) { value = ::CXmlDom::GetAttribute(name); }
    void GetTagName(CString& name) { name = ::CXmlDom::GetTagName(); }

private:
    void dropDocument();

    int m_comInitialised = 0;
};

} // namespace cnavi
