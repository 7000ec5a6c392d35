// The drawing viewer: a modal dialog that shows a product's drawings in their metafile form
// (the DXF form is only copied), lists them in folders, and for drawings marked "n&" shows
// the nomenclature grid, from which references are checked and handed back to the owner's
// result list when the dialog closes. A toolbar zooms, copies, prints, saves and closes.
#pragma once

#include "cnavi/grid_print.h"
#include "cnavi/list_box_edit.h"
#include "cnavi/output_windows.h"

#include <afxext.h>
#include <widgetry/data_grid_wnd.h>
#include <widgetry/list_hier.h>

class CMMNode;

namespace cnavi {

class CCtrlWmf;

// The grid of a drawing's references: name, connector, reference and check mark.
class CNomenclatureGrid : public CDataGridWnd {
public:
    enum : UINT { kNameColumn = 1, kConnectorColumn = 2, kReferenceColumn = 3, kCheckColumn = 4 };

    CNomenclatureGrid();
    ~CNomenclatureGrid() override;

    BOOL Create(UINT id, CWnd* parent);
    // Sets the title printed above the grid and prints it; the print's page count.
    int SetPrintTitle(LPCSTR title);
    CImpressionGrille& GetPrintView() { return m_print; }
    CString GetText(UINT row, UINT col);

    void DrawCellText(CDC* pDC, UINT row, UINT col, RECT* pRect, LPCTSTR lpszText) override;
    BOOL OnCellChange(UINT row, UINT col, LPCTSTR lpszText, int index) override;
    void OnSelChange(UINT row, UINT col, DWORD* pFlags, DWORD* pCount, DWORD* pIndex) override;

private:
    CImpressionGrille m_print;
    CObArray m_elements;  // the print view owns them once handed over
};

// The panel that shows the description of the one drawing's product.
class CDescriptionPanel : public CButton {
public:
    BOOL Create(const RECT& rect, CWnd* parent);
    CListBoxEdit& GetList() { return m_list; }
    void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    CListBoxEdit m_list;
};

class CDrawingViewer : public CDialog {
public:
    // `owner` is the dialog's parent and the window checked references go back through.
    explicit CDrawingViewer(CWnd* owner);
    ~CDrawingViewer() override;

    void SetOwnerWindow(CWnd* window) { m_pOwnerWindow = window; }
    void SetSettingsFile(LPCSTR path) { m_strSettingsFile = path != nullptr ? path : ""; }
    void SetDocuments(CStringArray* labels, CStringArray* files, CWordArray* types);
    void SetTitle(LPCSTR title) { m_strTitle = title != nullptr ? title : ""; }
    void SetNode(CMMNode* node) { m_pNode = node; }
    void SetModelText(LPCSTR text) { m_strModelText = text != nullptr ? text : ""; }
    // Where checked references go when the dialog closes; none leaves the checks off.
    void SetHost(DrawingViewerHost* host) { m_pHost = host; }

    BOOL OnInitDialog() override;
    void ShowSelectedDrawing();
    void ShowNomenclature(LPCSTR fileName);
    void CheckReference();
    void UncheckReference();
    void CloseAndApply();
    void SaveDrawingAs();
    void Print();

    CCtrlWmf* GetPicture() const { return m_pPicture; }
    CListHier& GetDrawingsList() { return m_drawings; }
    CNomenclatureGrid& GetGrid() { return m_grid; }
    CDescriptionPanel& GetPanel() { return m_panel; }
    CToolBar& GetToolBar() { return m_toolBar; }
    const CStringArray& GetChecked() const { return m_checked; }
    const CStringArray& GetReferences() const { return m_references; }
    const CString& GetKey() const { return m_strKey; }

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnClose();
    afx_msg void OnCloseCommand();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnCheck();
    afx_msg void OnUncheck();
    afx_msg void OnCopy();
    afx_msg void OnPrint();
    afx_msg void OnSaveAs();
    afx_msg void OnSelectionChange();
    afx_msg LRESULT OnGridCellChange(WPARAM id, LPARAM cell);
    DECLARE_MESSAGE_MAP()

    // The document index of the selected line, -1 for none or a folder.
    int SelectedDocument() const;
    // The name of the nearest non-empty name cell at or above a row.
    CString RowName(UINT row);
    CString CheckedEntry(UINT row);
    int FindChecked(const CString& entry) const;
    // The grid's current row when it shows a reference, else 0.
    UINT CurrentRow();
    void EnableViewCommands(BOOL enable);
    void FillDrawingsList();
    void LayOut(int width, int height);
    CString Setting(LPCSTR section, LPCSTR key, LPCSTR fallback) const;

    CCtrlWmf* m_pPicture;
    CListHier m_drawings;
    CDescriptionPanel m_panel;
    CStringArray* m_pLabels = nullptr;
    CStringArray* m_pFiles = nullptr;
    CWordArray* m_pTypes = nullptr;
    CString m_strTitle;
    CString m_strSettingsFile;
    CToolBar m_toolBar;
    CNomenclatureGrid m_grid;
    CStringArray m_references;
    CString m_strModelText;
    CString m_strKey;
    CStringArray m_checked;
    int m_bSingleDrawing = 0;
    CMMNode* m_pNode = nullptr;
    CWnd* m_pOwner;
    int m_nSelection = -1;
    int m_bNomenclature = 0;
    WORD m_nLastWidth = 0;
    WORD m_nLastHeight = 0;
    CWnd* m_pOwnerWindow = nullptr;
    DrawingViewerHost* m_pHost = nullptr;
    BOOL m_bInitialised = FALSE;
    BOOL m_bPictureShown = FALSE;  // its window was made: the window deletes the control
};

} // namespace cnavi
