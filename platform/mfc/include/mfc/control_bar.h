// Control bars: windows along a frame's edges (tool bars, status bars, dialog bars) that
// take their part of the frame's client area when the frame lays itself out
// (WM_SIZEPARENT), update their items from the frame's command routing at idle time, and
// show the prompt of the item under the mouse in the frame's status bar (fly-by help).
#pragma once

#include <commctrl.h>

#include "mfc/frame.h"

// Bar styles (CControlBar::m_dwStyle; the low word of the style given to Create).
#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_BORDER_3D 0x0080L
#define CBRS_FLOAT_MULTI 0x0040L
#define CBRS_FLYBY 0x0020L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_HIDE_INPLACE 0x0008L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_SIZE_FIXED 0x0002L
#define CBRS_FLOATING 0x0001L
#define CBRS_ORIENT_HORZ (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_ORIENT_ANY (CBRS_ORIENT_HORZ | CBRS_ORIENT_VERT)
#define CBRS_ALL 0xFFFFL
#define CBRS_NOALIGN 0x00000000L
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)

// Ids of the standard bars and of the View menu commands that show and hide them.
#define AFX_IDW_CONTROLBAR_FIRST 0xE800
#define AFX_IDW_CONTROLBAR_LAST 0xE8FF
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_DIALOGBAR 0xE805
#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801
#define ID_SEPARATOR 0
#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705

class CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar)
public:
    CControlBar();
    ~CControlBar() override;

    int GetCount() const { return m_nCount; }
    DWORD GetBarStyle() { return m_dwStyle; }
    void SetBarStyle(DWORD dwStyle);
    // Docking is not offered: the style is kept so that a frame can ask for it.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }
    BOOL IsFloating() const { return FALSE; }
    BOOL IsVisible() const;
    // Hides or shows the bar at the next idle time (the frame lays itself out then).
    void DelayShow(BOOL bShow);
    CFrameWnd* GetDockingFrame() const;

    // The size the bar wants along its frame's edge: the whole length when stretched,
    // its own height (or width when vertical) across it.
    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual CSize CalcDynamicLayout(int nLength, DWORD nMode);
    // Updates the bar's items through pTarget's routing (the frame at idle time).
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;
    // The client area less the borders.
    virtual void CalcInsideRect(CRect& rect, BOOL bHorz) const;
    // Paints the bar: the borders; derived bars add their items.
    virtual void DoPaint(CDC* pDC);
    virtual void DrawBorders(CDC* pDC, CRect& rect);
    // The command of the item under a client point, or -1 (for fly-by help).
    virtual int OnToolHitTest(CPoint point, TOOLINFO* pTI) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;
    // Commands and notifications of the bar's controls go on to its owner (the frame),
    // after the control had its chance to handle them itself.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL m_bAutoDelete;
    int m_cxLeftBorder, m_cxRightBorder;
    int m_cyTopBorder, m_cyBottomBorder;
    int m_cxDefaultGap;
    UINT m_nMRUWidth;
    DWORD m_dwStyle;      // CBRS_ styles
    DWORD m_dwDockStyle;  // kept from EnableDocking

protected:
    // The bar's item table: nElements records of cbElement bytes, zeroed.
    BOOL AllocElements(int nElements, int cbElement);
    // The id the fly-by help shows, -1 for none; the check timer's id.
    enum { flybyTimer = 0xE000, flybyCheckMs = 200 };
    void setFlyby(int nHit);

    int m_nCount;
    void* m_pData;
    int m_nHitFlyby;
    enum { delayHide = 1, delayShow = 2 };
    UINT m_nStateFlags;
    CFrameWnd* m_pDockSite;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnTimer(UINT nIDEvent);
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// A dialog template's controls as a bar; its buttons and other controls are enabled and
// disabled from the frame's update handlers like tool-bar buttons.
class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    // Keys in the bar: the owner frames' accelerators first, then the dialog's navigation
    // and mnemonics (a letter alone or with Alt presses the button it underlines).
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSize m_sizeDefault;  // the template's size in pixels

protected:
    afx_msg LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Loads a bitmap resource holding a colour table, with the four standard button colours
// among its first 16 entries (black, dark grey, light grey, white) replaced by the current
// button-text, shadow, face and highlight colours. NULL when the resource is not a
// bitmap that can be read.
HBITMAP AFXAPI AfxLoadSysColorBitmap(HINSTANCE hInst, HRSRC hRsrc, BOOL bMono = FALSE);
