// The navigator window's frame: the child frame between toolbar and status bar that splits
// its area into the hierarchy view (left), the main view (top right) and below it the
// description and information views. It keeps the panes' proportions in the settings
// file, switches to the part-number and reduced layouts, relays mode and selection changes
// to every pane, owns the user's result list as a file (new, open, save, save as, text
// import, text and XML export) and starts the bill-of-materials program.
#pragma once

#include <afxwin.h>

#include "cnavi/navi_splitter_wnd.h"
#include "cnavi/pane_links.h"

class CConfigur;

namespace cnavi {

class CInfoView;
class CDescView;

class CMainFrame : public CFrameWnd, public INavigatorFrame {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // The session's settings, set by the navigator window before the frame is created.
    CConfigur* m_pConfigur;
    // 1 x 2: the hierarchy view, then m_wndGridSplit.
    CNaviSplitterWnd m_wndMainSplit;
    // 2 x 1 in m_wndMainSplit's column 1: the main view, then m_wndDescSplit.
    CNaviSplitterWnd m_wndGridSplit;
    // 1 x 2 in m_wndGridSplit's row 1: the description view, the information view.
    CSplitterWnd m_wndDescSplit;
    // The bill-of-materials program started last, or null.
    HANDLE m_hBomProcess;
    // Width of the hierarchy column, height of the main view's row (and that height kept
    // while the part-number layout shows), width of the description pane: fractions of the
    // frame's client size.
    float m_fMainSplit;
    float m_fGridSplit;
    float m_fSavedGridSplit;
    float m_fDescSplit;
    // The navigation mode last relayed (-1 before the first).
    DWORD m_nMode;

    // The panes (null while their splitter has no window).
    CConfigur* GetSettings() override { return m_pConfigur; }
    CHierView* GetHierView() override;
    CMainView* GetMainView() override;
    CDescView* GetDescView();
    CInfoView* GetInfoView();

    // The result-list commands of the navigator window; 1 done, 0 not done.
    int NewList();
    int OpenList();
    int SaveList();
    int SaveListAs();
    int ImportText();
    int ExportText();
    int ExportXml();
    // Prints the result grid.
    void PrintResults();

    // Bill of materials: starts the program without export or handshake; or exports the
    // list, starts (start 1) or wakes (start 0) the program and waits for its answer.
    void StartBomProgram();
    void RunBom(int start);

    // Pane proportions: read from the settings and applied; the reduced layout of a
    // configure call with a model text (entered once, never left).
    void LoadPanes();
    void EnterReducedLayout();
    void EnterPartNumberLayout();
    void LeavePartNumberLayout();
    // Places the panes from the fractions; keeps the fractions from the panes.
    void RecalcPanes();
    void SavePanes();
    // After the parameters dialog: the panes' minimum sizes from the new icon size.
    void RenewPaneMinimums();

    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;

protected:
    // The save question of New and Open: TRUE to go on (No, or Yes and the list saved).
    BOOL askToSaveList();
    // The result grid refilled from the list, the hierarchy view in result mode.
    void refillResults();
    // The export commands: a save dialog, then the main view's writer.
    int exportResults(LPCSTR defaultName, LPCSTR extension, UINT filterString, LPCSTR filterTail,
                      int (CMainView::*write)(LPCSTR));

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSetMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBrandChange(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

} // namespace cnavi
