// Property sheets: a window of tabs over pages (child dialogs from templates) with the
// OK, Cancel, Apply and Help buttons, modal (DoModal), modeless or as a child of another
// window (Create). Pages are made when first shown and hear of their activation, of
// Apply, OK and Cancel through the PSN_ notifications (OnSetActive, OnKillActive,
// OnApply and OnOK, OnReset and OnCancel, OnQueryCancel); the sheet answers the PSM_
// messages.
#pragma once

#include <commctrl.h>

#include "afxcoll.h"
#include "mfc/common_ctrls.h"
#include "mfc/dialog.h"

#ifndef PSM_SETCURSEL
// Sheet flags (PROPSHEETHEADER::dwFlags) and page flags (PROPSHEETPAGE::dwFlags).
#define PSH_DEFAULT 0x00000000
#define PSH_PROPTITLE 0x00000001
#define PSH_USEHICON 0x00000002
#define PSH_PROPSHEETPAGE 0x00000008
#define PSH_HASHELP 0x00000200
#define PSH_MODELESS 0x00000400
#define PSH_NOAPPLYNOW 0x00000080
#define PSP_DEFAULT 0x00000000
#define PSP_DLGINDIRECT 0x00000001
#define PSP_USEHICON 0x00000002
#define PSP_USETITLE 0x00000008
#define PSP_HASHELP 0x00000020

// Notifications to a page (NMHDR::code, from the sheet).
#define PSN_FIRST (0U - 200U)
#define PSN_SETACTIVE (PSN_FIRST - 0)
#define PSN_KILLACTIVE (PSN_FIRST - 1)
#define PSN_APPLY (PSN_FIRST - 2)
#define PSN_RESET (PSN_FIRST - 3)
#define PSN_HELP (PSN_FIRST - 5)
#define PSN_QUERYCANCEL (PSN_FIRST - 9)
#define PSNRET_NOERROR 0
#define PSNRET_INVALID 1
#define PSNRET_INVALID_NOCHANGEPAGE 2

// Messages to the sheet.
#define PSM_SETCURSEL (WM_USER + 101)
#define PSM_REMOVEPAGE (WM_USER + 102)
#define PSM_ADDPAGE (WM_USER + 103)
#define PSM_CHANGED (WM_USER + 104)
#define PSM_RESTARTWINDOWS (WM_USER + 105)
#define PSM_REBOOTSYSTEM (WM_USER + 106)
#define PSM_CANCELTOCLOSE (WM_USER + 107)
#define PSM_QUERYSIBLINGS (WM_USER + 108)
#define PSM_UNCHANGED (WM_USER + 109)
#define PSM_APPLY (WM_USER + 110)
#define PSM_SETTITLE (WM_USER + 111)
#define PSM_PRESSBUTTON (WM_USER + 113)
#define PSM_GETCURRENTPAGEHWND (WM_USER + 118)
#define PSM_GETTABCONTROL (WM_USER + 116)
#define PSBTN_BACK 0
#define PSBTN_NEXT 1
#define PSBTN_FINISH 2
#define PSBTN_OK 3
#define PSBTN_APPLYNOW 4
#define PSBTN_CANCEL 5
#define PSBTN_HELP 6
#endif

#ifndef ID_APPLY_NOW
#define ID_APPLY_NOW 0x3021
#endif
#ifndef IDHELP
#define IDHELP 9
#endif

class CPropertySheet;

// What a page was built from (the documented fields the library reads).
struct AFX_PROPSHEETPAGE {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    LPCTSTR pszTemplate;
    HICON hIcon;
    LPCTSTR pszTitle;
    LPARAM lParam;
};

struct AFX_PROPSHEETHEADER {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    HICON hIcon;
    LPCTSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
};

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);

    // Marks the page changed (the sheet's Apply button comes on) or not.
    void SetModified(BOOL bChanged = TRUE);
    // Sends PSM_QUERYSIBLINGS through the sheet: the first page's non-zero answer.
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam);
    // OK becomes "Close" and Cancel is greyed.
    void CancelToClose();

    // Becoming the current page: TRUE lets it (the controls are filled again after the
    // first time).
    virtual BOOL OnSetActive();
    // Leaving it: FALSE keeps it (its fields failed their checks).
    virtual BOOL OnKillActive();
    // Apply or OK: commits the page (OnOK); FALSE keeps the sheet open on it.
    virtual BOOL OnApply();
    // Cancel: the page drops its changes (OnCancel).
    virtual void OnReset();
    // Cancel pressed: FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    void OnOK() override;
    void OnCancel() override;

    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    AFX_PROPSHEETPAGE m_psp;
    CString m_strCaption;
    BOOL m_bFirstSetActive;
    BOOL m_bModified;

protected:
    CPropertySheet* sheet() const;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    ~CPropertySheet() override;
    void Construct(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    void Construct(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage);
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CTabCtrl* GetTabControl() const;
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);

    // Modal: the sheet over its parent (disabled meanwhile) until OK or Cancel; IDOK or
    // IDCANCEL, -1 when it could not be made.
    virtual INT_PTR DoModal();
    // Modeless (a popup, shown at once) or, with WS_CHILD in dwStyle, a child of pParentWnd
    // without buttons. (DWORD)-1 takes the popup style of a modeless sheet.
    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd = NULL, DWORD dwStyle = (DWORD)-1, DWORD dwExStyle = 0);
    // Called once the tabs, buttons and first page are in place.
    virtual BOOL OnInitDialog();

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    AFX_PROPSHEETHEADER m_psh;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    BOOL m_bModeless;

protected:
    afx_msg LRESULT HandleInitDialog(WPARAM, LPARAM);
    afx_msg void OnClose();
    afx_msg void OnOkButton();
    afx_msg void OnCancelButton();
    afx_msg void OnApplyButton();
    afx_msg LRESULT OnSetCurSel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPressButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUnchanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCancelToClose(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnQuerySiblings(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnApplyMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetTitle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTabControl(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetCurrentPage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    BOOL createWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle);
    void buildSheet();
    void layOut(CSize pageSize);
    BOOL activate(int nPage);
    LRESULT notifyPage(CPropertyPage* pPage, UINT code);
    BOOL applyPages();
    void pressOk();
    void pressCancel();
    void finish(int nResult);
    void setApplyEnabled();

    CPtrArray m_pages;
    CTabCtrl m_tab;
    int m_nActive;
    int m_nLeaving = -1;  // the page left for a tab click, until the new one shows
    CRect m_rectPage;  // where pages go, in the sheet's client coordinates
    CPtrArray m_changed;
};
