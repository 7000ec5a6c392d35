// A dialog showing several child dialogs (pages) one at a time behind a strip of tabs it
// draws itself. Pages are told when they are left and entered with the registered messages
// "tabdlg_SwitchFrom" and "tabdlg_SwitchTo"; the user switches with the mouse or with Alt
// and a label's mnemonic.
#pragma once

#include "afxwin.h"

#include "widgetry/tab_strip.h"

class CTabDialog : public CDialog {
    DECLARE_DYNAMIC(CTabDialog)
public:
    CTabDialog();
    CTabDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd);
    CTabDialog(UINT nIDTemplate, CWnd* pParentWnd);
    ~CTabDialog() override;

    int DoModal() override;

    // New virtual operations, in this order.
    virtual CWnd* AddPage(CWnd* pPage, LPCTSTR lpszLabel, BOOL bPlace, BOOL bSelect, int nMinLength);
    virtual void SelectPage(int nIndex);
    virtual CWnd* PlacePage(CWnd* pPage, CWnd* pParent, BOOL bPlace, BOOL bSelect);
    virtual void CreateTabFonts();
    virtual void DeleteTabFonts();

    void EnablePage(int nIndex, BOOL bEnable);
    void SetPageFrame(BOOL bFrame);
    void SetThreeDLook(BOOL bThreeD);
    void SetMargin(int nPixels);
    void SetTabHeight(int nPixels);
    int GetTabHeight() const { return m_pStrip->m_nTabHeight; }
    void SetPageLabel(int nIndex, LPCTSTR lpszLabel);
    void SetOrientation(int nOrientation);
    UINT GetTextFormat() const { return m_pStrip ? m_pStrip->m_nTextFormat : 0; }
    UINT SetTextFormat(UINT nFormat);
    void LayoutPages();
    // For a derived dialog's system-command handling: Alt and a mnemonic. 1 when a page
    // was selected.
    BOOL OnSysCommandKey(UINT nCode, LPARAM lParam);

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPages = 0;
    CTabStrip* m_pStrip;
    CWnd* m_pCurrentPage = NULL;
    BOOL m_bThreeD = TRUE;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnMenuChar(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
