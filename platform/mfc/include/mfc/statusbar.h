// Status bars: a row of panes named by string ids (indicators) whose texts come from
// their update handlers, and a message pane (the first separator) that shows the frame's
// prompts. CStatusBar shows them through the common controls' status bar; COldStatusBar,
// the classic bar, paints them itself (DoPaint).
#pragma once

#include "mfc/control_bar.h"

// Pane styles.
#define SBPS_NORMAL 0x0000
#define SBPS_NOBORDERS SBT_NOBORDERS
#define SBPS_POPOUT SBT_POPOUT
#define SBPS_OWNERDRAW SBT_OWNERDRAW
#define SBPS_DISABLED 0x04000000
#define SBPS_STRETCH 0x08000000

struct AFX_STATUSPANE {
    UINT nID;
    UINT nStyle;
    int cxText;  // width of the text area
    CString strText;
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar();
    ~CStatusBar() override;

    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id, as wide as the id's string in the bar's font; an ID_SEPARATOR
    // pane is a quarter of the screen wide, the first one stretched and without border.
    // FALSE when a string cannot be loaded (the panes before it are set).
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneText(int nIndex, CString& rString) const;
    CString GetPaneText(int nIndex) const;
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    AFX_STATUSPANE* _GetPanePtr(int nIndex) const { return static_cast<AFX_STATUSPANE*>(m_pData) + nIndex; }

protected:
    // The panes' rectangles in the client area: from the left, a gap between them, a
    // stretched pane taking what the others leave.
    void calcPaneRects(CRect* rects) const;
    // Shows the panes' layout and texts (the control's parts, or a repaint).
    virtual void showPanes();
    virtual void showPaneText(int nIndex);
    HFONT barFont() const;
    // A bar in a frame that can be sized keeps room at its right end for the size grip.
    void keepRoomForGrip(CWnd* pParentWnd);
    BOOL allocPanes(int nCount);
    void freePanes();

    int m_cxSizeBox;  // room kept at the right for the size grip

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    HFONT m_hFont;
};

class COldStatusBar : public CStatusBar {
    DECLARE_DYNAMIC(COldStatusBar)
public:
    COldStatusBar();
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    void DoPaint(CDC* pDC) override;

protected:
    void showPanes() override;
    void showPaneText(int nIndex) override;
    // The size grip's square at the right end; empty without a grip.
    CRect gripRect() const;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetParts(WPARAM nEdges, LPARAM pEdges);
    afx_msg LRESULT OnGetPaneText(WPARAM nIndex, LPARAM pText);
    afx_msg LRESULT OnGetPaneTextLength(WPARAM nIndex, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The text a pane shows, null for a pane out of range or disabled.
    const CString* shownText(WPARAM nIndex) const;
};

namespace mfc {
// The library's own text of an indicator or of the idle prompt ("CAP", "NUM", "SCRL",
// "Ready", ...), for programs whose resources lack them; NULL for other ids.
LPCTSTR standardBarText(UINT nID);
} // namespace mfc
