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

class CConfigur;

namespace cnavi {

class CAboutDialog;
class CMainFrame;
class CMenuCmdTable;
class ToolsMenu;

class CCatalogueDialog : public CDialog, public INavigatorPlaces {
public:
    static constexpr UINT kTemplateId = 102;
    static constexpr UINT kIconId = 148;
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
    void UpdateStatusTotals(LPCSTR text);
    // Enables 40279 (a), 40276 (b) and 40277 (c) on the toolbar.
    void SetToolbarControls(BOOL a, BOOL b, BOOL c);
    // The context panel closed: the context attributes are no longer in force.
    void ClearContextAttributes();
    // Publishes the result at `index` (-1 the last) of the result list to other programs.
    void SendResultToClient(int index);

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

private:
    void RestrictModes();
    void BuildIniMenus();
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
};

} // namespace cnavi
