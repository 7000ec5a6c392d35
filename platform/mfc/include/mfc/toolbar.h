// Tool bars: CToolBar over the common controls' toolbar, and COldToolBar, the classic
// bar that draws its buttons itself from one image strip (the base of bars that lay out
// and paint their buttons their own way).
#pragma once

#include "mfc/control_bar.h"

// Button styles: the toolbar's button style in the low word, its state in the high word
// (TBBS_DISABLED stands for the enabled state being clear).
#define TBBS_BUTTON 0x00000000L
#define TBBS_SEPARATOR 0x00000001L
#define TBBS_CHECKBOX 0x00000002L
#define TBBS_GROUP 0x00000004L
#define TBBS_CHECKGROUP (TBBS_GROUP | TBBS_CHECKBOX)
#define TBBS_CHECKED 0x00010000L
#define TBBS_PRESSED 0x00020000L
#define TBBS_DISABLED 0x00040000L
#define TBBS_HIDDEN 0x00080000L
#define TBBS_INDETERMINATE 0x00100000L
#define TBBS_WRAPPED 0x00200000L

// The toolbar resource (type 241) that LoadToolBar reads: version 1, image width and
// height, item count, then the items' commands (0 for a separator).
#define RT_TOOLBAR MAKEINTRESOURCE(241)

class CToolBar : public CControlBar {
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar();
    ~CToolBar() override;

    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    // Button and image sizes (the button at least the image plus 7 by 6).
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);
    // The buttons of a toolbar resource and the bitmap of the same name.
    BOOL LoadToolBar(LPCTSTR lpszResourceName);
    BOOL LoadToolBar(UINT nIDResource) { return LoadToolBar(MAKEINTRESOURCE(nIDResource)); }
    // The image strip, in the current button colours.
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    BOOL SetBitmap(HBITMAP hbmImageWell);
    // One button per command (0: a separator), images in order; a NULL array makes that
    // many empty separators to be filled with SetButtonInfo.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    // A separator's iImage is its width: a separator with a command holds the child
    // control of that id.
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    int OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

    HBITMAP m_hbmImageWell;  // the strip given to the control (ours to delete)
    HRSRC m_hRsrcImageWell;
    HINSTANCE m_hInstImageWell;
    CSize m_sizeButton;
    CSize m_sizeImage;

protected:
    BOOL getButton(int nIndex, TBBUTTON& button) const;
    void setButton(int nIndex, const TBBUTTON& button);

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

// One entry of the classic bar's button table.
struct AFX_OLDTBBUTTON {
    UINT nID;
    UINT nStyle;
    int iImage;  // a separator's width
};

class COldToolBar : public CControlBar {
    DECLARE_DYNAMIC(COldToolBar)
public:
    COldToolBar();
    ~COldToolBar() override;

    using CWnd::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    void SetHeight(int cyHeight);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
    // Takes the strip (deleted with the bar).
    BOOL SetBitmap(HBITMAP hbmImageWell);
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);

    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The rectangle of one item and the button under a client point (separators never),
    // or -1: one row from the inside rectangle's left. Virtual, so that a bar laying its
    // buttons out its own way is pressed, tracked, invalidated and painted by its layout.
    virtual void GetItemRect(int nIndex, LPRECT lpRect) const;
    virtual int HitTest(CPoint point);
    UINT GetButtonStyle(int nIndex) const;
    void SetButtonStyle(int nIndex, UINT nStyle);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
    int OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void DoPaint(CDC* pDC) override;

    // Drawing of one button at (x, y) of the DC, between PrepareDrawButton and
    // EndDrawButton (which select the image strip into the drawing DC).
    struct DrawState {
        HGDIOBJ hbmOld;
    };
    BOOL PrepareDrawButton(DrawState& ds);
    void EndDrawButton(DrawState& ds);
    BOOL DrawButton(CDC* pDC, int x, int y, int iImage, UINT nStyle);
    void InvalidateButton(int nIndex);
    void UpdateButton(int nIndex);

    AFX_OLDTBBUTTON* _GetButtonPtr(int nIndex) const { return static_cast<AFX_OLDTBBUTTON*>(m_pData) + nIndex; }

    HBITMAP m_hbmImageWell;
    HINSTANCE m_hInstImageWell;
    HRSRC m_hRsrcImageWell;
    int m_iButtonCapture;  // the button being pressed, or -1
    CSize m_sizeButton;    // 24 by 22 by default
    CSize m_sizeImage;     // 16 by 15 by default

protected:
    HDC m_hdcImage;  // memory DC the strip is selected into while drawing

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCancelMode();
    afx_msg void OnSysColorChange();
    DECLARE_MESSAGE_MAP()
};
