// The services of the navigator's outputs that the dialogs use: the document list of a
// product, the search of a part number in its model guide and the report of a result
// group. The outputs are built after the dialogs, so they fill this table when they load;
// until then the dialogs act as when nothing is found: the document list stays empty, the
// guide takes no reference and the report shows nothing.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;
class CListResult;
class CMMNode;
class CResultData;

namespace cnavi {

// The list of the documents of the product a window shows, on a list box of a form.
class DocumentList {
public:
    virtual ~DocumentList() = default;
    // Takes over the list box `id` of the form; nonzero when it did.
    virtual BOOL Attach(CWnd* form, UINT id) = 0;
    // Loads the list's images and reads its settings; the hide-PDF-labels value.
    virtual int Init(LPCSTR settingsFile) = 0;
    // The node (or nodes, which stay the caller's) whose documents are listed.
    virtual void SetNode(CMMNode* node, LPCSTR reference) = 0;
    virtual void SetNodes(const CPtrArray& nodes, LPCSTR reference) = 0;
    // Rebuilds the lines from the nodes' documents.
    virtual void Refresh() = 0;
    // The window a document is dragged over; it receives command 1027 on a drop.
    virtual void SetDragWnd(CWnd* window) = 0;
    // The owner's command 1027: saves the chosen document elsewhere.
    virtual void OnSaveAs() = 0;
    // The documents listed and the file name (upper case, no folder) of one of them.
    virtual int GetDocumentCount() const = 0;
    virtual CString GetDocumentFile(int index) const = 0;
};

struct OutputServices {
    DocumentList* (*createDocumentList)() = nullptr;
    // Finds the head and body choices of the model guide that yield the part number;
    // `taken` nonzero when the guide took the reference.
    int (*findGuidePair)(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results,
                         CConfigur& settings, LPCSTR partNumber, int& taken) = nullptr;
    // Runs the report dialog of the results (and of the assistant data when given) modally.
    INT_PTR (*runReportDialog)(CConfigur& settings, CWnd* parent, CListResult* results, CResultData* data,
                               BOOL assistant) = nullptr;
};

// The services registered so far (the outputs set their members when they load and put
// null back when they unload).
OutputServices& RegisteredOutputServices();

// The calls the dialogs make: the registered service, else the default. The default list
// attaches nothing and lists nothing; never null.
DocumentList* CreateDocumentList();
int FindGuidePair(CWnd* parent, LPCSTR catalogue, LPCSTR guideFile, CListResult* results, CConfigur& settings,
                  LPCSTR partNumber, int& taken);
INT_PTR RunReportDialog(CConfigur& settings, CWnd* parent, CListResult* results, CResultData* data, BOOL assistant);

} // namespace cnavi
