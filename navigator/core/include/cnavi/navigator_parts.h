// The parts of the navigator that later libraries build (the navigator window, its dialogs,
// the hierarchy consultation of a result, the result builder and the motor-starter run
// loop), as the core calls them. Each is a factory that its library registers when it
// loads; the core never links upward. With none registered, the core's defaults answer:
// the window ends at once with the settings' state word, the validation dialog with
// IDCANCEL, the information dialog shows nothing, the progress and waiting dialogs do
// nothing, the hierarchy consultation answers 0 and leaves the request, there is no
// result builder and the motor-starter run delivers no result.
#pragma once

#include <afxwin.h>

class CConfigur;
class CListResult;
class CMMBase;
class CMMNode;
class CRequete;
class CResult;

namespace cnavi {

// The session's main navigator window (dialog resource 102).
class NavigatorWindow {
public:
    virtual ~NavigatorWindow() = default;
    // Runs the window modally; the value the user ends it with.
    virtual INT_PTR RunModal() = 0;
    // Creates the window modeless without parent; nonzero when the window exists.
    virtual BOOL CreateModeless() = 0;
    // The window's handle while it lives; null before and after.
    virtual HWND GetHandle() const = 0;
    // The window's class-library object (null when it has none).
    virtual CWnd* GetWnd() = 0;
};

// The modeless progress dialog: closes when the object is deleted.
class ProgressDialog {
public:
    virtual ~ProgressDialog() = default;
    virtual void SetMessage(LPCSTR text) = 0;
    // The dialog's caption; a dialog that keeps its own may ignore it.
    virtual void SetCaption(LPCSTR) {}
    virtual void SetRange(int range, COLORREF barColour, COLORREF textColour) = 0;
    virtual void SetPos(int position) = 0;
};

// The modeless waiting dialog: closes when the object is deleted.
class WaitingDialog {
public:
    virtual ~WaitingDialog() = default;
};

// What the validation tab dialog is shown over.
struct ValidationDialogCall {
    CConfigur* settings;
    CListResult* results;  // the results shown, one page each
    CWnd* parent;
    DWORD mode;
    LPCSTR title;
    CListResult* output;   // receives the validated results on OK
    BOOL information;      // the dialog's information state
};

// The hierarchy consultation of a result: with the parent window and the settings, or
// with the settings-file name and the quantity.
struct HierarchyConsultation {
    CWnd* parent;
    CConfigur* settings;
    LPCSTR settingsFile;
    DWORD quantity;
    WORD modelNumber;
    LPCSTR text;
    LPCSTR catalogueCode;
    LPCSTR label;
    CRequete* request;
};

// The result builder: results made from a part number and re-opened for editing.
class ResultBuilder {
public:
    virtual ~ResultBuilder() = default;
    // A new result of `quantity` for the part number in the brand's catalogue, or null.
    virtual CResult* CreateFromReference(int quantity, LPCSTR partNumber, LPCSTR brandCode) = 0;
    // Opens the result for editing; nonzero when it ran, `confirmed` 1 when the user ended
    // the editing with OK.
    virtual int ModifyResult(CWnd* parent, CResult* result, int& confirmed) = 0;
};

struct NavigatorParts {
    NavigatorWindow* (*createNavigatorWindow)(CConfigur& settings, CWnd* parent) = nullptr;
    // IDOK or IDCANCEL.
    INT_PTR (*runValidationDialog)(const ValidationDialogCall& call) = nullptr;
    // The information dialog of a node, modal, over the settings file.
    void (*showNodeInformation)(LPCSTR settingsFile, CMMNode& node) = nullptr;
    ProgressDialog* (*createProgressDialog)(CWnd* parent) = nullptr;
    WaitingDialog* (*createWaitingDialog)(CWnd* parent) = nullptr;
    // 1 when it filled the request.
    int (*consultResultHierarchy)(const HierarchyConsultation& call) = nullptr;
    ResultBuilder* (*createResultBuilder)(CConfigur& settings) = nullptr;
    // 1 when the assistant delivered results into the list.
    int (*runDPMAssistant)(CWnd* parent, LPCSTR task, LPCSTR script, CListResult& results, CMMBase* base,
                           CConfigur& settings) = nullptr;
};

// The factories registered so far: a library sets its own members when it loads (and puts
// null back when it unloads).
NavigatorParts& RegisteredParts();

// The calls the core makes: the registered factory, else the default.
NavigatorWindow* CreateNavigatorWindow(CConfigur& settings, CWnd* parent);
INT_PTR RunValidationDialog(const ValidationDialogCall& call);
void ShowNodeInformation(LPCSTR settingsFile, CMMNode& node);
ProgressDialog* CreateProgressDialog(CWnd* parent);
WaitingDialog* CreateWaitingDialog(CWnd* parent);
int ConsultResultHierarchy(const HierarchyConsultation& call);
// Null when no builder is registered.
ResultBuilder* CreateResultBuilder(CConfigur& settings);
int RunDPMAssistant(CWnd* parent, LPCSTR task, LPCSTR script, CListResult& results, CMMBase* base,
                    CConfigur& settings);

} // namespace cnavi
