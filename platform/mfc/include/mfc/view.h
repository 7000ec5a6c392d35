// Views: the windows that show a document inside a frame and print it; the scrolling
// view with its mapping modes, and the form view made from a dialog template.
#pragma once

#include "mfc/frame.h"

class CDC;
class CPreviewView;
struct CPrintPreviewState;

// One print job: its pages and the page being printed. The job's printer DC and output
// file come from the print dialog (DoPreparePrinting).
class CPrintDialog;

class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();

    void SetMinPage(UINT nMinPage) { m_nMinPage = nMinPage; }
    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The pages the user asked for; all of them unless bPageNumbers.
    UINT GetFromPage() const { return m_bPageNumbers ? m_nFromPage : m_nMinPage; }
    UINT GetToPage() const { return m_bPageNumbers ? m_nToPage : m_nMaxPage; }

    BOOL m_bDirect;           // printed without the print dialog
    BOOL m_bPreview;
    BOOL m_bContinuePrinting;  // OnPrepareDC clears it to end the job
    UINT m_nCurPage;
    UINT m_nNumPreviewPages;
    CString m_strPageDesc;
    LPVOID m_lpUserData;
    CRect m_rectDraw;          // the page, in logical units, for OnPrint

    // What the print dialog answers: the printer DC (owned by the job), the pages asked
    // for and the PDF file the pages go to.
    HDC m_hPrinterDC;
    BOOL m_bPageNumbers;
    UINT m_nFromPage;
    UINT m_nToPage;
    CString m_strOutput;
    // The print dialog DoPreparePrinting shows (its flags and pages are set first); its
    // choice is copied into the members above.
    CPrintDialog* m_pPD;

private:
    UINT m_nMinPage;
    UINT m_nMaxPage;
};

class CSplitterWnd;

class CView : public CWnd {
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnInitialUpdate();
    // Invalidates the whole view.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);
    // Printing: one page unless the job knows its page count.
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL);
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    // The print dialog (or, for a direct print, the default printer): FALSE cancels.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The end of a print preview: OnEndPrinting, the frame and this view given back.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;
    // A pane of a splitter without a bar of its own uses the splitter's shared bar of its
    // column (SB_HORZ) or row (SB_VERT).
    CScrollBar* GetScrollBarCtrl(int nBar) const override;

    CDocument* m_pDocument;

    // The print loop of ID_FILE_PRINT and ID_FILE_PRINT_DIRECT.
    afx_msg void OnFilePrint();
    // ID_FILE_PRINT_PREVIEW: the pages shown in the main frame until the preview is closed.
    afx_msg void OnFilePrintPreview();
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CRuntimeClass* pPreviewViewClass,
                        CPrintPreviewState* pState);
    // The splitter the window is a pane of; NULL for none, or unless bAnyState while a
    // window it lies in is minimised.
    static CSplitterWnd* GetParentSplitter(const CWnd* pWnd, BOOL bAnyState);
    // ID_WINDOW_SPLIT: the keyboard split of the parent splitter.
    afx_msg BOOL OnSplitCmd(UINT nID);
    afx_msg void OnUpdateSplitCmd(CCmdUI* pCmdUI);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

    friend class CDocument;
};

// A view larger than its window: scroll bars over a total size in logical units of a
// mapping mode, or scaled to fit the window (SetScaleToFitSize).
// The mapping mode of a scroll view scaled to fit its window.
#define MM_SCALETOFIT (-1)

class CScrollView : public CView {
    DECLARE_DYNAMIC(CScrollView)
public:
    static const SIZE sizeDefault;

    CScrollView();

    // Page and line steps default to a tenth and a hundredth of the total.
    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault,
                        const SIZE& sizeLine = sizeDefault);
    void SetScaleToFitSize(SIZE sizeTotal);
    void ScrollToPosition(POINT pt);
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    CSize GetTotalSize() const { return m_totalLog; }
    void GetDeviceScrollSizes(int& nMapMode, SIZE& sizeTotal, SIZE& sizePage, SIZE& sizeLine) const;
    void FillOutsideRect(CDC* pDC, CBrush* pBrush);
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);
    virtual BOOL OnScrollBy(CSize sizeScroll, BOOL bDoScroll = TRUE);

    int m_nMapMode;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;
    BOOL m_bCenter;
    BOOL m_bInsideUpdate;

protected:
    void UpdateBars();
    void scrollToDevicePosition(POINT ptDev);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

    DECLARE_MESSAGE_MAP()
};

// A view made from a child dialog template: its controls scroll with the view and the
// data exchange of a dialog works on them.
class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = NULL) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCTSTR m_lpszTemplateName;
    CCreateContext* m_pCreateContext;  // during Create only
    HWND m_hWndFocus;  // the control that had the focus when the view was left

protected:
    explicit CFormView(LPCTSTR lpszTemplateName);
    explicit CFormView(UINT nIDTemplate);

    // The control that has the focus is kept when the view is left; TRUE when one was.
    BOOL SaveFocusControl();

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnSetFocus(CWnd* pOldWnd);

    DECLARE_MESSAGE_MAP()
};
