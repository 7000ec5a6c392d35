// How the documents of a product become the lines of its document list: the section
// headings, the priority order of the document types, the groups of data sheets, the one
// drawings line, the picture folders and the special entries. The lines go to a sink, so
// that the list, its tests and its measurements share the one walk.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include <vector>

namespace cnavi {

// Item data of lines that stand for no document entry.
enum : DWORD { kInertLine = 9999, kDrawingsLine = 9998, kProductLine = 9997 };

// The document type that opens a section.
constexpr WORD kSectionType = 8;

// Insertion flags of the lines (the hierarchy list's: last child, expanded).
enum : UINT { kLineLast = 2, kLineExpanded = 16, kLineLastExpanded = 18 };

// Picture ids of the lines (the list adds them under these ids).
enum : int {
    kImagePdf = 131, kImageDrawings = 117, kImageFolder = 7, kImageOpenFolder = 6, kImagePicture = 124,
    kImageSpecial60 = 520, kImageSpecial61 = 521, kImageSpecial62 = 522, kImageSpecial41 = 109, kImageProduct = 104,
};

struct DocumentEntry {
    CString label;
    CString file;  // upper case, no folder; empty for headings
    WORD type = 0;
};

class DocumentLineSink {
public:
    // Adds a line under `parent` (-1: the root); the new line's id, -1 when it was refused.
    virtual int AddLine(LPCSTR text, UINT flags, int parent, int image, int openImage, DWORD data) = 0;
    virtual void SetLineData(int line, DWORD data) = 0;

protected:
    ~DocumentLineSink() = default;
};

struct SectionOptions {
    BOOL hidePdfLabels = FALSE;
    // Lines the list shows (its height over the line height, less one).
    int visibleLines = 0;
    // The texts of document types (strings 20 to 62) and of the drawings line.
    CString (*typeName)(UINT id) = nullptr;
};

// The priority of a document type inside a section (lower first; unlisted types 0).
int DocumentTypePriority(WORD type);

// Reorders entries [first, end) by type priority (stable), pictures last, and adds their
// lines under `parent`; `first` is the index of the section's first entry in `entries`,
// which is what every line's item data refers to.
void BuildDocumentSection(DocumentLineSink& sink, int parent, std::vector<DocumentEntry>& entries, int first,
                          int end, const SectionOptions& options);

// Steps of a refresh after the nodes' documents are collected: the closing heading (unless
// node 0 opened a section), the turn to the first heading, the sections built at the root.
// Answers whether the last section holds an entry with a file (a document was shown).
bool BuildDocumentSections(DocumentLineSink& sink, std::vector<DocumentEntry>& entries, bool nodeZeroOpenedSection,
                           const SectionOptions& options);

} // namespace cnavi
