// The zoomable drawing view: shows a work rectangle of logical units (y growing upward) in
// an isotropic mapping; left clicks zoom in around the point (three levels), right clicks
// step back, scroll bars and keys move the shown part, printing maps the whole work
// rectangle onto the page. A derived view sets the work rectangle and draws after calling
// this class's OnDraw, which records the device rectangle to draw.
#pragma once

#include <afxwin.h>

namespace cnavi {

class CMyView : public CView {
    DECLARE_DYNCREATE(CMyView)
public:
    CMyView();

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // Shows the requested view (origin, extent with a negative y) fitted to the client's
    // aspect, clamped into the work rectangle, and remembers it; 1.
    virtual int SetView(int x, int y, int cx, int cy);
    // Back to the view remembered before the current one; 1.
    virtual int ZoomPrevious();
    // Sets origin and extent as given, with scroll ranges and positions; 1.
    virtual int ApplyView(int x, int y, int cx, int cy);
    // The whole work rectangle with a margin; 1.
    virtual int ZoomAll();
    // The logical width of a horizontal run of pixels in the current mapping.
    virtual void PixelsToLogical(int pixels, int& logical);

    CRect GetWorkRect() const { return m_workRect; }
    // A rectangle given with its top below its bottom is stored with the two swapped, so
    // the view's rules (all written for y growing upward) hold for it.
    void SetWorkRect(const CRect& rect);
    CPoint GetWindowOrigin() const { return m_windowOrigin; }
    CSize GetWindowExtent() const { return m_windowExtent; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    int GetHistoryCount() const { return m_nHistoryCount; }
    BOOL IsFitMode() const { return m_bFitMode; }
    void SetIntegralScale(BOOL on) { m_bIntegralScale = on; }
    CRect GetDrawRect() const { return m_drawRect; }

protected:
    struct ViewSlot {
        int x, y, cx, cy;
    };

    int m_bFitMode;
    int m_bIntegralScale;
    CPoint m_windowOrigin;
    CSize m_windowExtent;
    CPoint m_viewportOrigin;
    CSize m_viewportExtent;
    int m_nHistoryCount;
    ViewSlot m_history[5];
    CRect m_workRect;
    int m_nZoomLevel;
    HCURSOR m_hZoomCursor;
    CRect m_drawRect;

    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    // SetView without the history: aspect, clamps, integral scale, origin and extent,
    // scroll bars. FALSE (nothing changed) when the client or viewport has no area.
    BOOL ShowView(int x, int y, int cx, int cy);
    void UpdateScrollBars();
    void ResetHistory();
    // The largest size of the work rectangle's aspect inside the client area.
    CSize GetAspectSize(const CRect& client) const;
    // The margin divisor: 10, doubled while the enlarged size overflows 32 bits.
    static double MarginDivisor(double size);
    // One scroll step along an axis: the new origin coordinate for a line or page code,
    // or the old one when the code does not move.
    void Scroll(bool horizontal, UINT code, UINT thumb);
};

} // namespace cnavi
