// The services of the navigator's outputs that the dialogs and the main window use: the
// document list of a product, the search of a part number in its model guide, the report
// of a result group, the result and part-number grids, the tools menu, the drawing viewer,
// the ECAD export and the range assistant. The outputs are built after the dialogs, so
// they fill this table when they load; until then the callers act as when nothing is
// found: the document list stays empty, the guide takes no reference, the report shows
// nothing, the result grid lists a line per result, the part-number grid shows a code's
// contents and finds nothing, the tools menu holds nothing and the dialogs answer Cancel.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

#include "cnavi/output_windows.h"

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
    // Empties the list, documents too, and shows its one line of no product chosen.
    virtual void ShowPlaceholder() = 0;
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
    ResultGrid* (*createResultGrid)() = nullptr;
    ReferenceGrid* (*createReferenceGrid)() = nullptr;
    ToolsMenu* (*createToolsMenu)(const ToolsMenuCall& call) = nullptr;
    // Runs the document and drawing viewer modally; IDOK or IDCANCEL.
    INT_PTR (*runDrawingViewer)(const DrawingViewerCall& call) = nullptr;
    // Runs the ECAD export dialog modally (the settings' second configure text, the
    // settings, the parent, the settings-file name); IDOK or IDCANCEL.
    INT_PTR (*runEcadExportDialog)(LPCSTR configureText, CConfigur& settings, CWnd* parent,
                                   LPCSTR settingsFile) = nullptr;
    // Runs the range guide of a node (task name, script path); its answer is the
    // activation code.
    int (*runRangeAssistant)(CWnd* window, LPCSTR task, LPCSTR script, CListResult* results,
                             CConfigur& settings) = nullptr;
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
// The grids and the menu are never null: without a registration the least stand-ins.
ResultGrid* CreateResultGrid();
ReferenceGrid* CreateReferenceGrid();
ToolsMenu* CreateToolsMenu(const ToolsMenuCall& call);
INT_PTR RunDrawingViewer(const DrawingViewerCall& call);
INT_PTR RunEcadExportDialog(LPCSTR configureText, CConfigur& settings, CWnd* parent, LPCSTR settingsFile);
// 0 (nothing chosen) without the outputs.
int RunRangeAssistant(CWnd* window, LPCSTR task, LPCSTR script, CListResult* results, CConfigur& settings);

} // namespace cnavi
