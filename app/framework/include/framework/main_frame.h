// The framework's main window: the monitor frame with a status bar, a tool-bar combo box,
// a translated menu and the "Apmin" action names. The AS-i main frame derives from it.
#pragma once

#include "afxwin.h"
#include "widgetry/bao_status_bar.h"

#include "framework/monitor_document.h"

class CMainFrame : public CBaoMDIFrameWndMoniteur {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Its own names, then the drawing documents', then the monitor's; else null, traced
    // unless the name begins with an underscore.
    FARPROC GetAction(LPCSTR lpszNom) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;
    void GetMessageString(UINT nID, CString& rMessage) const override;

    virtual BOOL SelectionnerCombo(LONG nValeur, BOOL bAfficher);
    virtual BOOL CreerCombo();
    // The same text twice changes and repaints nothing.
    virtual void SetMessageBarre(LONG nInutilise, LPCTSTR lpszTexte);
    virtual BOOL CreerFenetre(LPCTSTR lpszClasse, LPCTSTR lpszTitre, DWORD dwStyle, const RECT& rect, CWnd* pParent,
                              LPCTSTR lpszMenu, DWORD dwExStyle, CCreateContext* pContexte);
    virtual void SetTextePanneau(int nPanneau, LPCTSTR lpszTexte);
    virtual BOOL SetIndicateurs();
    virtual void RemplirCombo();
    virtual void ChoixCombo(int nIndex);
    virtual BOOL CreerBarreEtat();

    void SetNumeroPage(int n);
    CBaoStatusBar* GetBarreEtat() const { return m_pBarreEtat; }
    CComboBox& GetCombo() { return m_combo; }

    CBaoStatusBar* m_pBarreEtat;
    CString m_strMessage;
    CComboBox m_combo;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSelChangeCombo();
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()
};

namespace framework {
// The main frame's own names (the "Apmin" table).
const NameTable& MainFrameNames();
// The drawing documents' names, asked after the main frame's own: their library registers
// its resolver at start (null: none).
void SetDrawingDocumentResolver(MonitorResolver resolver);
} // namespace framework
