// A document view holding several page views, one shown at a time behind a strip of tabs
// it draws itself. It creates its pages; the hand-over between pages goes through the
// documents' update notification with the hints below, and the parent frame's active view
// follows the page shown.
#pragma once

#include "afxwin.h"

#include "widgetry/tab_strip.h"

#define TABVIEW_HINT_SWITCHTO 0x0A00
#define TABVIEW_HINT_SWITCHFROM 0x0A01

class CTabView : public CView {
    DECLARE_DYNAMIC(CTabView)
public:
    CTabView();
    ~CTabView() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC* pDC) override;

    // New virtual operations, in this order.
    virtual CView* AddPage(CRuntimeClass* pViewClass, CDocument* pDoc, LPCTSTR lpszLabel, BOOL bBorder, BOOL bShow,
                           int nMinLength);
    virtual void SelectPage(int nIndex);
    virtual CView* CreatePageView(CRuntimeClass* pViewClass, CDocument* pDoc, CWnd* pParent, BOOL bBorder, BOOL bShow);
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
    BOOL OnSysCommandKey(UINT nCode, LPARAM lParam);

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nPages = 0;
    CTabStrip* m_pStrip;
    CView* m_pCurrentView = NULL;
    BOOL m_bThreeD = TRUE;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    // The tab control's queries about the strip (the count, a tab's label and rectangle), so
    // that what finds a tab by its label in a tab control (the tests' script player) finds
    // these tabs too.
    afx_msg LRESULT OnGetTabCount(WPARAM, LPARAM);
    afx_msg LRESULT OnGetTab(WPARAM nIndex, LPARAM pItem);
    afx_msg LRESULT OnGetTabRect(WPARAM nIndex, LPARAM pRect);
    DECLARE_MESSAGE_MAP()

private:
    void Activate(CView* pView);
};
