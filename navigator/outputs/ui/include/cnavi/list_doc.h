// The list of the documents attached to the product (or products) a navigator window
// shows: section headings, data sheets grouped by kind, one line for the drawings, pictures
// in folders, special entries and a line that opens the product itself. Opening a line
// starts the program that suits its document; the context menu copies a document's file
// elsewhere; a document dragged out of the list onto its owner asks the owner to save it.
#pragma once

#include "cnavi/document_sections.h"

#include <widgetry/list_hier.h>

class CMMNode;

namespace cnavi {

// The frame drawn around the dragged list while a document is dragged over the host.
class CDragOutline : public CWnd {
public:
    CDragOutline() = default;
    using CWnd::Create;
    // A visible owner-drawn child of the host, id 100, placed on top.
    BOOL Create(CWnd* host);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CListDoc : public CListHier, private DocumentLineSink {
public:
    CListDoc();
    ~CListDoc() override;
    using CListHier::Init;

    // Initialises the list, adds its pictures, keeps the settings file; answers
    // PARAM/HIDE_PDF_LABEL (default 0).
    int Init(LPCSTR settingsFile);
    // The node whose documents are shown (it stays the caller's), and the reference whose
    // data sheet is looked for in the PDF folder.
    void SetNode(CMMNode* node, LPCSTR reference);
    void SetNodes(const CPtrArray& nodes, LPCSTR reference);
    // The window that receives command 1027 when a document is dropped outside the list.
    void SetDragHost(CWnd* host) { m_pDragHost = host; }
    // Rebuilds the lines from the nodes' documents.
    void Refresh();
    // The lines of documents already collected (labels, files, types in parallel) and
    // whether node 0 opened a section: the refresh after its collection.
    void ShowDocuments(const CStringArray& labels, const CStringArray& files, const CWordArray& types,
                       bool nodeZeroOpenedSection);
    // Lays out one section at `parent`; its entries are written back reordered.
    void BuildSection(int parent, CStringArray& labels, CStringArray& files, CWordArray& types, int first);
    // Empties the list and its documents and shows string 67 as its only line.
    void ShowPlaceholder();
    // The first document file holding ".BMP", or empty.
    CString GetFirstPicture() const;
    // Opens the selected line: its document, the drawing viewer, or the product itself.
    void OpenDocument();
    // Starts the program that suits a document file (see document_launch.h).
    void LaunchFile(LPCSTR name);
    // Copies the selected line's document to a place the user chooses.
    void SaveDocumentAs();

    const CStringArray& GetLabels() const { return m_arrLabels; }
    const CStringArray& GetFiles() const { return m_arrFiles; }
    const CWordArray& GetTypes() const { return m_arrTypes; }
    const CString& GetSettingsFile() const { return m_strSettingsFile; }
    BOOL AreDocumentsShown() const { return m_bDocumentsShown; }
    BOOL HasModelLine() const { return m_bHasModel; }

protected:
    // The item data of the selected line, -1 when none is selected.
    LONG SelectedData() const;
    bool IsEntryIndex(LONG data) const { return data >= 0 && data < m_arrFiles.GetSize(); }
    // The entry a line's document is saved from: its own, or for the drawings line the first
    // drawing; -1 for lines without a document.
    int SavableEntry(LONG data) const;
    // Collects the documents of the nodes into the arrays; whether node 0 opened a section.
    bool CollectDocuments();
    void OpenDrawings();
    void OpenProductOfView();
    // How the sections are laid out: the hide-PDF-labels flag, the lines the list shows.
    SectionOptions SectionLayout() const;

    int AddLine(LPCSTR text, UINT flags, int parent, int image, int openImage, DWORD data) override;
    void SetLineData(int line, DWORD data) override;

    afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnLButtonUp(UINT flags, CPoint point);
    afx_msg void OnOpenCommand();
    afx_msg void OnSaveAsCommand();
    DECLARE_MESSAGE_MAP()

    CString m_strReference;
    CString m_strSettingsFile;
    CStringArray m_arrLabels;
    CStringArray m_arrFiles;
    CWordArray m_arrTypes;
    CPtrArray m_arrNodes;
    CDragOutline* m_pDragFrame = nullptr;
    CWnd* m_pDragHost = nullptr;
    int m_bDocumentsShown = 0;
    int m_bDocDragging = 0;  // the base list has its own m_bDragging
    int m_bHidePdfLabels = 0;
    int m_bHasModel = 0;
    CPoint m_ptDragStart;
};

} // namespace cnavi
