// Print preview: the view that shows a printing view's pages on the screen in place of
// the frame's panes, the DC that maps the printer's page onto the screen, and the state
// the frame keeps while the preview lasts.
#pragma once

#include "afxcoll.h"
#include "mfc/dialog.h"
#include "mfc/view.h"

// The preview's tool bar and its commands.
#define AFX_IDD_PREVIEW_TOOLBAR 30723
// Its keys (Page Down, Page Up, Escape), in force while the preview lasts.
#define AFX_IDR_PREVIEW_ACCEL 30997
#define AFX_IDW_PREVIEW_BAR 0xE805
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_NUMPAGE 0xE301
#define AFX_ID_PREVIEW_NEXT 0xE302
#define AFX_ID_PREVIEW_PREV 0xE303
#define AFX_ID_PREVIEW_PRINT 0xE304
#define AFX_ID_PREVIEW_ZOOMIN 0xE305
#define AFX_ID_PREVIEW_ZOOMOUT 0xE306
// "&One Page" and "&Two Page" for the page-count button; the page description shown in
// the status bar ("Page %u\nPages %u-%u\n").
#define AFX_IDS_ONEPAGE 0xF041
#define AFX_IDS_TWOPAGE 0xF042
#define AFX_IDS_PREVIEWPAGEDESC 0xF044
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF

class CPreviewView;
class CDialogBar;

// What the frame gives up while a preview is shown, to be given back at its end.
struct CPrintPreviewState {
    CPrintPreviewState();

    UINT nIDMainPane;  // the pane the preview takes the place of
    HMENU hMenu;       // the frame's menu
    DWORD dwStates;    // not used: the hidden bars are listed instead
    CView* pViewActiveOld;
    BOOL (*lpfnCloseProc)(CFrameWnd* pFrameWnd);  // ends the preview when the frame closes
    HACCEL hAccelTable;
    CDWordArray hiddenBars;  // ids of the bars hidden for the preview
};

// A DC whose attributes are the printer's and whose output goes to the screen, scaled by
// a ratio of screen to printer pixels and moved to where the page is shown. The view
// sets its mapping through the CDC members; the screen's mapping follows the printer's.
class CPreviewDC : public CDC {
    DECLARE_DYNAMIC(CPreviewDC)
public:
    CPreviewDC();

    void SetAttribDC(HDC hDC) override;
    void SetOutputDC(HDC hDC) override;

    // Screen pixels per printer pixel, as a ratio.
    void SetScaleRatio(int nNumerator, int nDenominator);
    // Where the page's top-left corner is, in device units of the output DC.
    void SetTopLeftOffset(CSize topLeft);
    // Output is kept inside the printer's page.
    void ClipToPage();
    // A point of the printer's device in output device units.
    CPoint PrinterDPtoScreenDP(CPoint point) const;

    int SaveDC() override;
    BOOL RestoreDC(int nSavedDC) override;
    int SetMapMode(int nMapMode) override;
    CPoint SetViewportOrg(int x, int y) override;
    CPoint OffsetViewportOrg(int nWidth, int nHeight) override;
    CSize SetViewportExt(int cx, int cy) override;
    CSize SetWindowExt(int cx, int cy) override;

protected:
    // The output DC's mapping made from the printer DC's and the ratio and offset.
    void MirrorMappingMode();

    int m_nScaleNum;
    int m_nScaleDen;
    CSize m_sizeTopLeft;
};

class CPreviewView : public CScrollView {
    DECLARE_DYNCREATE(CPreviewView)
public:
    CPreviewView();
    ~CPreviewView() override;

    // Prepares the printing view's job for the preview (OnPreparePrinting,
    // OnBeginPrinting); FALSE when it refuses.
    BOOL SetPrintView(CView* pPrintView);
    void SetCurrentPage(UINT nPage, BOOL bClearRatios);
    virtual void OnDisplayPageNumber(UINT nPage, UINT nPagesDisplayed);
    void OnDraw(CDC* pDC) override;
    // Zoomed out the scroll bar counts pages, so the view's origin does not follow it.
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // Alt and a letter in the preview is the letter of its bar's button.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    enum { ZOOM_OUT = 0, ZOOM_MIDDLE = 1, ZOOM_IN = 2 };
    UINT GetZoomState() const { return m_nZoomState; }
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    UINT GetPagesShown() const { return m_nPages; }
    // The page shown at slot nSlot (0 or 1), in client coordinates; empty when none.
    CRect GetPageRect(UINT nSlot) const;

    CView* m_pPrintView;
    CView* m_pOrigView;
    CPrintInfo* m_pPreviewInfo;
    CPreviewDC* m_pPreviewDC;
    CDC m_dcPrint;
    CPrintPreviewState* m_pPreviewState;
    CDialogBar* m_pToolBar;

    afx_msg void OnPreviewClose();
    afx_msg void OnNextPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNumPageChange();
    afx_msg void OnZoomIn();
    afx_msg void OnZoomOut();
    afx_msg void OnPreviewPrint();

protected:
    // Where each shown page goes and how large, for the zoom state and the client size.
    void PositionPages();
    void SetZoomState(UINT nNewState, CPoint ptFocus);
    BOOL CanShow(UINT nPage) const;
    // Zoomed out: the vertical bar's range is the document's pages, its position the page
    // shown first; hidden when the page count is not known.
    void ShowPageScrollBar();
    // Where the pages are drawn from: the scroll position when zoomed in, else the origin.
    CPoint ScrollOffset() const;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnUpdateNextPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePrevPage(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNumPageChange(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomIn(CCmdUI* pCmdUI);
    afx_msg void OnUpdateZoomOut(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    UINT m_nPages;         // pages shown: 1 or 2
    UINT m_nZoomOutPages;  // pages shown when zoomed out
    UINT m_nMaxPages;
    UINT m_nZoomState;
    UINT m_nCurrentPage;
    int m_nScaleNum;  // screen pixels per printer pixel
    int m_nScaleDen;
    CRect m_rectPage[2];  // in scrolled coordinates
};
