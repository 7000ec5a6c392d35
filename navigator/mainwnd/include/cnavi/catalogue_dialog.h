// The top-level window of a navigator session: the toolbar, a status bar and the child
// frame with its splitters and views. The session's consultation routine creates it through
// the core's window factory and runs it modally or creates it modeless; everything it reads
// at start and writes at the end goes through the session's settings and settings file.
// The commands of its menus and toolbar arrive here and are mostly passed to the frame, the
// hierarchy view or the main view. It is also the navigator window the dialogs beneath it
// ask (hierarchy places, totals, context, references, mode texts).
#pragma once

#include <afxwin.h>
#include <afxext.h>

#include "cnavi/catalogue_toolbar.h"
#include "cnavi/navigator_places.h"
#include "cnavi/output_windows.h"
#include "cnavi/pane_links.h"

class CConfigur;

namespace cnavi {

class CAboutDialog;
class CMainFrame;
class CMenuCmdTable;
class ToolsMenu;

class CHierView;
class CMainView;

class CCatalogueDialog : public CDialog,
                         public INavigatorPlaces,
                         public INavigatorWindowLink,
                         public ResultGridHost {
public:
    static constexpr UINT kTemplateId = 102;
    static constexpr UINT kIconId = 148;
    // PARAM/NAME when the settings give none: the window's title and the navigator's name.
    static constexpr const char* kDefaultName = "Catalogue Electronique";
    static constexpr UINT kStatusBarId = 59393;
    // The smallest size the user can give the window.
    static constexpr int kMinWidth = 700;
    static constexpr int kMinHeight = 480;
    static constexpr int kStatusBarHeight = 22;

    CCatalogueDialog(CConfigur* settings, CWnd* parent);
    ~CCatalogueDialog() override;

    // Start-up settings, once from OnInitDialog.
    void ApplySettings();
    // Switches the window and then the hierarchy view to the mode.
    void SetMode(int mode);
    // Recounts the results and shows the totals; the text (may be null) goes to pane 0.
    void UpdateStatusTotals(LPCSTR text) override;
    // Enables 40279 (a), 40276 (b) and 40277 (c) on the toolbar.
    void SetToolbarControls(BOOL a, BOOL b, BOOL c) override;
    // The context panel closed: the context attributes are no longer in force.
    void ClearContextAttributes();
    // Publishes the result at `index` (-1 the last) of the result list to other programs.
    void SendResultToClient(int index) override;

    CMainFrame* GetFrame() const { return m_pFrame; }
    CCatalogueToolBar& GetToolBar() { return m_toolBar; }
    CStatusBar& GetStatusBar() { return m_statusBar; }
    CConfigur* GetSettings() const { return m_pSettings; }
    int GetMode() const { return m_mode; }
    WORD GetSessionNumber() const { return m_session; }
    BOOL IsPictureView() const { return m_pictureView; }
    BOOL IsRefine() const { return m_refineFlag; }
    BOOL IsContextSet() const { return m_contextSet; }
    // The total text last written to the price pane.
    const CString& GetLastPriceText() const { return m_lastPriceText; }
    ToolsMenu* GetToolsMenu() const { return m_pToolsMenu; }
    CMenuCmdTable* GetMenuCommands() const { return m_pMenuCommands; }

    // The navigator window the dialogs beneath it ask.
    void ShowHierarchyPlace(LPCSTR name, WORD number) override;
    void UpdateStatusTotals() override { UpdateStatusTotals(nullptr); }
    void ClearContext() override { ClearContextAttributes(); }
    BOOL AddReference(LPCSTR brandCode, LPCSTR partNumber, int kind, BOOL modify, int index) override;
    int GetNavigationModes(CStringArray& texts, CDWordArray& modes) override;
    CWnd* GetMainWindow() override { return this; }

    // What the panes ask of the window above them.
    void EnableResultCommands(BOOL enable) override;
    void EnableCommand(UINT id, BOOL enable) override;
    void Exit() override { OnExit(); }
    void SetSearchText(LPCSTR text) override;
    void SetPartNumberText(LPCSTR text) override;
    void ClearSearchText() override;
    void AddSearchHistory(LPCSTR text) override;
    void AddPartNumberHistory() override;

    // What the result grid asks, through the main view.
    void ModifyResult() override;
    void ResetResultCommands() override;
    void RecordResult(int index) override;
    void SetStatusText(LPCSTR text) override;
    CString GetTotalText() const override { return m_lastPriceText; }

    // The frame's panes (null while the frame or the pane is missing).
    CHierView* GetHierView() const;
    CMainView* GetMainView() const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg int OnCreate(LPCREATESTRUCT createStruct);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnActivate(UINT state, CWnd* other, BOOL minimized);
    afx_msg void OnPaint();
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info);
    afx_msg void OnExit();
    afx_msg LRESULT OnSetMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStdTableNotify(WPARAM wParam, LPARAM lParam);
    afx_msg void OnContextAttributes();
    afx_msg void OnLaunchBom();
    DECLARE_MESSAGE_MAP()

    // Commands of the message map.
    afx_msg void OnNewList();
    afx_msg void OnOpenList();
    afx_msg void OnSaveList();
    afx_msg void OnSaveListAs();
    afx_msg void OnImportText();
    afx_msg void OnExportText();
    afx_msg void OnExportXml();
    afx_msg void OnPrintList();
    afx_msg void OnPrintSetup();
    afx_msg void OnEcadExport();
    afx_msg void OnAbout();
    afx_msg void OnEditTools();
    afx_msg void OnParameters();
    afx_msg void OnReport();
    afx_msg void OnModeCommand(UINT id);
    afx_msg void OnSearch();
    afx_msg void OnGoUp();
    afx_msg void OnToggleDetail();
    afx_msg void OnPictureView();
    afx_msg void OnRefine();
    afx_msg void OnEanMode();
    afx_msg void OnAddFavourite();
    afx_msg void OnNewFavourite();
    afx_msg void OnDeleteFavourite();
    afx_msg void OnRenameFavourite();
    afx_msg void OnCut();
    afx_msg void OnRemoveResults();
    afx_msg void OnCopy();
    afx_msg void OnPaste();
    afx_msg void OnModifyResult();
    afx_msg void OnSearchComboEndOk();
    afx_msg void OnAlwaysOnTop();

private:
    void RestrictModes();
    void BuildIniMenus();
    // The start settings' steps.
    BOOL ReloadResultList();
    void PruneMenus();
    void ApplyStartMode(BOOL listReloaded);
    BOOL KeepConfiguredMarket();
    void PlaceWindow();
    // Status bar, toolbar and frame over a client of cx by cy.
    void LayOut(int cx, int cy);
    // The result grid of the main view (null without).
    ResultGrid* GetResultGrid() const;
    // Whether the toolbar button at `position` shows its grey picture.
    static BOOL IsGreyButton(int position);
    CMenu* GetWindowMenu() const;
    void ShowModeInMenu(BOOL detail);
    BOOL IsModeless() const;
    BOOL IsConfigureCall() const;
    // The close announcement of a modeless window to other programs.
    void BroadcastClose();

    CMainFrame* m_pFrame = nullptr;
    CCatalogueToolBar m_toolBar;
    CString m_lastPriceText;
    CStatusBar m_statusBar;
    CAboutDialog* m_pWelcome = nullptr;
    CAboutDialog* m_pAbout = nullptr;
    CConfigur* m_pSettings = nullptr;
    ToolsMenu* m_pToolsMenu = nullptr;
    CMenuCmdTable* m_pMenuCommands = nullptr;
    int m_mode = 0;
    WORD m_session = 0;
    BOOL m_pictureView = FALSE;
    BOOL m_refineFlag = FALSE;
    int m_labourOn = 0;
    BOOL m_contextSet = FALSE;
    double m_labourPrice = 0.0;
    HGDIOBJ m_fontHandle = nullptr;
    HICON m_icon = nullptr;
    HICON m_smallIcon = nullptr;
};

} // namespace cnavi
