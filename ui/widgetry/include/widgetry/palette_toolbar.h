// The palette toolbar: a bar of bitmap buttons that is either a floating tool palette (a
// small pop-up owned by the frame with its own caption, close box and resizable border,
// its buttons flowing in rows or kept in a scrolled grid) or a tool bar docked at the top
// or bottom of the frame. Its mouse handling never takes the activation from the frame, and
// it shows a status prompt and a tooltip for the button under a resting cursor.
#pragma once

#include "afxext.h"

#include <vector>

class CPaletteToolBar : public COldToolBar {
public:
    explicit CPaletteToolBar(BOOL bAutoDelete = TRUE);
    ~CPaletteToolBar() override;

    // Floating palette or docked bar; dwStyle is a window-style request for a palette
    // (WS_POPUP, WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_BORDER, WS_HSCROLL) and a bar
    // style for a docked bar (0x8200: at the bottom). Nonzero on success.
    BOOL Create(CWnd* pParentWnd, BOOL bFloating, DWORD dwStyle);
    // The caption the palette draws; a made palette's window text too, by which the user's
    // tools (and the program's scripts) know the window.
    void SetCaption(LPCTSTR lpszCaption) {
        m_strCaption = lpszCaption;
        if (m_hWnd != NULL) SetWindowText(m_strCaption);
    }
    CString GetCaption() const { return m_strCaption; }

    // Reserves nIDCount slots (lpIDArray NULL) or makes them from the ids.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void ResetButtons() { m_nCount = 0; }
    int GetButtonCount() const { return m_nCount; }
    int AddSeparator();
    // The bitmap resource as the next image and a button of the command; -1 when the
    // resource is not found.
    int AddButton(LPCTSTR lpszResourceName, UINT nID);
    int AddButton(UINT nIDResource, UINT nID) { return AddButton(MAKEINTRESOURCE(nIDResource), nID); }
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL EnableButton(int nIndex, BOOL bEnable);
    BOOL CheckButton(int nIndex, BOOL bCheck);
    void SetColumns(int nColumns);
    void SetLayout(int nRows, int nColumns);
    int GetColumns() const;
    void SetSizes(int cxButton, int cyButton, int cxImage, int cyImage, int nColumns);
    void SetCloseBox(BOOL bCloseBox) { m_bCloseBox = bCloseBox; }
    void SetToolTips(BOOL bToolTips) { m_bToolTips = bToolTips; }

    // Virtual operations, in this order.
    void GetItemRect(int nIndex, LPRECT lpRect) const override;
    int HitTest(CPoint point) override;
    virtual int AddBitmap(CBitmap* pBitmap, int nImage);
    virtual int AddBitmapResource(LPCTSTR lpszResourceName, int nImage);
    virtual BOOL SwapImages(int nFirst, int nSecond);
    virtual BOOL DeleteImage(int nImage);
    virtual void GetButtonText(int nIndex, CString& rString);
    virtual void MoveTo(int x, int y);

    void DoPaint(CDC* pDC) override;

    // Sizes that whole buttons fill, for a candidate content width (bHorz) or height.
    CSize SnapSize(int nLength, BOOL bHorz) const;
    // The grid's scroll bar after a resize.
    void ReviseScroll();
    // Lays a floating palette out and sizes its window.
    void LayoutPalette();

    // The shared tooltip timer and close command of the current client.
    static void SetCloseCommand(WORD nID);
    static void StartTipTimer(HWND hWnd);
    static void StopTipTimer();
    void OnTipTimer();
    void DrawMoveFrame(CPoint point);
    static void DrawResizeFrame(const RECT& rect, BOOL bThick);
    void DrawCloseBox(CDC* pDC, BOOL bPressed);

    BOOL m_bFloating = FALSE;
    BOOL m_bRowOrder = TRUE;
    BOOL m_bGrid = FALSE;
    int m_nScrollPos = 0;
    int m_nButtons = 0;
    BOOL m_bButtonDown = FALSE;
    BOOL m_bToolTips = TRUE;
    CString m_strCaption;
    BOOL m_bThickFrame = FALSE;
    BOOL m_bCloseBox = FALSE;
    BOOL m_bCaption = FALSE;
    BOOL m_bResizing = FALSE;
    BOOL m_bMoving = FALSE;
    BOOL m_bClosePressed = FALSE;
    BOOL m_bCloseShownPressed = FALSE;
    CPoint m_ptDragOffset;
    CPoint m_ptDragLast;
    int m_nColumns = 3;
    int m_nRows = 4;
    CWnd* m_pOwner = nullptr;

protected:
    afx_msg void OnSysColorChange() {}
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnNcActivate(BOOL bActive);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg UINT OnNcHitTest(CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    // Room in the button table; grows when more buttons are added than were reserved.
    BOOL reserve(int nCount);
    int appendEntry(UINT nID, UINT nStyle, int iImage);
    // The widest control slot, at least the button width.
    int firstColumnWidth() const;
    // Flow placement from (x0, y0) within a row limit: each item's rectangle, and the
    // extent of the rows; separators advance by their width less `sepShrink`.
    struct Flow {
        std::vector<CRect> items;
        int right = 0, bottom = 0;
    };
    Flow flow(int x0, int y0, int limit, int sepShrink) const;
    void gridCell(int nIndex, const CRect& inside, LPRECT lpRect) const;
    // Every item's rectangle by the layout walk, in one pass.
    std::vector<CRect> itemRects() const;
    bool allFit() const { return m_nCount <= m_nColumns * m_nRows; }
    void trackResize(CPoint point);
    CSize snapWindow(int nLength, BOOL bHorz) const;
    int m_nSlots = 0;  // entries allocated in the button table
};
