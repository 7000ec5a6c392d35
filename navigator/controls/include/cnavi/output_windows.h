// The output windows the navigator's main window and its views embed or open: the result
// grid, the part-number grid and the tools menu, and the upward calls the result grid and
// the drawing viewer make into the window above them. The window and the outputs are
// built side by side and meet only through these interfaces and the table of services
// (output_services.h): the outputs register their factories when they load.
#pragma once

#include <afxwin.h>
#include <afxcoll.h>

class CConfigur;
class CMMNode;
class CRefUtl;

namespace cnavi {

class CGestResult;

// What the result grid asks of the window and view it lives in.
class ResultGridHost {
public:
    virtual ~ResultGridHost() = default;
    // A double-click or Enter on a result row: re-open the current row's result.
    virtual void ModifyResult() = 0;
    // Recount the totals; the text (may be null) goes to the status bar's first pane.
    virtual void UpdateStatusTotals(LPCSTR text) = 0;
    // The grid refilled: the result commands go back to their state without selection.
    virtual void ResetResultCommands() = 0;
    // A result typed into the grid joined the list at `index`: record it where the session
    // keeps its chosen results.
    virtual void RecordResult(int index) = 0;
    // A text for the status bar (the number of results found, for one).
    virtual void SetStatusText(LPCSTR text) = 0;
    // The current total text that the printed list ends with.
    virtual CString GetTotalText() const = 0;
};

// The main view's grid of the session's result list (child id 513).
class ResultGrid {
public:
    virtual ~ResultGrid() = default;
    // Creates the grid window over the parent; nonzero when it exists. `host` may be null.
    virtual BOOL Create(CConfigur* settings, CWnd* parent, UINT id, BOOL userReferences, BOOL delays,
                        ResultGridHost* host) = 0;
    // The grid's window (null before Create).
    virtual CWnd* GetWnd() = 0;
    // Rebuilds every row from the result list.
    virtual void Remplir() = 0;
    // Nonzero when the rows still show the list with this expanded flag.
    virtual BOOL IsUpToDate(BOOL expanded) const = 0;
    // Copies the selected results to the clipboard; `keep` 0 also removes them.
    virtual void CopyRows(BOOL keep) = 0;
    virtual void Paste() = 0;
    // 1 when printed.
    virtual int Print() = 0;
    // The refine flag: every reference line of a result shown.
    virtual void SetExpanded(BOOL expanded) = 0;
    virtual BOOL IsExpanded() const = 0;
    // The number of results after the import, 0 when nothing was read.
    virtual int ImportText(LPCSTR path) = 0;
    // 1 when the file was written.
    virtual int ExportText(LPCSTR path) = 0;
    virtual int ExportXml(LPCSTR path) = 0;
    virtual int TransformXml(LPCSTR xmlPath, LPCSTR styleSheetPath, LPCSTR outputPath) = 0;
    // Appends the empty row in which a quantity and a part number are typed.
    virtual void AddEntryRow() = 0;
    virtual void DeleteRows() = 0;
    // Re-opens the current row's result through the host.
    virtual void EditCurrentResult() = 0;
    // Shows and takes references as EAN codes; the caller refills.
    virtual void SetShowEan(BOOL ean) = 0;
    virtual void SetGestResult(CGestResult* builder) = 0;
    virtual void SetRefUtl(CRefUtl* table) = 0;
    // The current row (0 is the title row), -1 without window.
    virtual int GetCurrentRow() const = 0;
};

// What a row of the part-number grid holds.
enum ReferenceRowKind : int { ReferenceRowNone = 0, ReferenceRowPartNumber = 1, ReferenceRowCodeEntry = 2 };

// The main view's grid of the part numbers found for a text (child id 1045).
class ReferenceGrid {
public:
    virtual ~ReferenceGrid() = default;
    virtual BOOL Create(CConfigur* settings, BOOL prices, BOOL delays, CWnd* parent, UINT id) = 0;
    // The window the status text of a search (the number found) goes to; none by default.
    virtual void SetHost(ResultGridHost* host) { (void)host; }
    virtual CWnd* GetWnd() = 0;
    // Looks the text up; the number of rows found (0 when none).
    virtual WORD Search(LPCSTR text, BOOL ean, BOOL available) = 0;
    // Shows what a product code holds: labels and their kind flags, under the brand index.
    virtual void FillFromCode(const CStringArray& labels, const CWordArray& kinds, int brandIndex) = 0;
    // The code text of a row (1-based), its kind and its brand index; empty, 0 and -1
    // for a row that does not exist.
    virtual CString GetRowCode(int row) const = 0;
    virtual int GetRowKind(int row) const = 0;
    virtual int GetRowBrandIndex(int row) const = 0;
    // The current row (0 is the title row), -1 without window.
    virtual int GetCurrentRow() const = 0;
};

// The user tools and list-file programs hung into a popup of the window's menu.
class ToolsMenu {
public:
    virtual ~ToolsMenu() = default;
    // A further program named by the window's own menu entries; its command id.
    virtual UINT AddExtraTool(LPCSTR command, LPCSTR arguments) = 0;
    // 1 when the command was one of the menu's.
    virtual BOOL RunTool(UINT id) = 0;
    // Runs the tools editor and rebuilds the menu.
    virtual void EditTools() = 0;
    // The position of the popup in the window's menu bar.
    virtual int GetMenuPosition() const = 0;
    virtual void SetMenuPosition(int position) = 0;
    // The main view's result grid, whose text export, current row and results the tools'
    // macros take ($L, $R, $Q); without it those macros are removed.
    virtual void SetResultGrid(ResultGrid*) {}
};

// What the tools menu is built with: its first command id, the settings, the window's menu,
// the popup's position in it and the window.
struct ToolsMenuCall {
    UINT firstId;
    CConfigur* settings;
    CMenu* menu;
    int position;
    CWnd* window;
};

// What the drawing viewer hands back for each entry chosen: the base codes and the text
// after the entry's second ':'.
class DrawingViewerHost {
public:
    virtual ~DrawingViewerHost() = default;
    virtual void AddComposedEntry(LPCSTR baseCodes, LPCSTR entry) = 0;
};

// A product's documents and drawings shown over the owner.
struct DrawingViewerCall {
    CWnd* owner;
    LPCSTR baseCode;
    LPCSTR settingsFile;
    CStringArray* labels;
    CStringArray* files;
    CWordArray* types;
    BOOL flag;
    LPCSTR nodeLabel;
    CMMNode* node;
    DrawingViewerHost* host;
};

} // namespace cnavi
