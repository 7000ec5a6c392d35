// The MDI frame bases: the main frame that owns the palette manager and ties the palettes
// to its activation, layout and command routing; the child frame with the client's kinds of
// child frame (each with its view class, fixed title and window-menu entry); and the MDI
// client window's grey background with a bitmap in its centre.
#pragma once

#include "afxwin.h"

#include "widgetry/palette_manager.h"

class CBaoMDIFrameWnd : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CBaoMDIFrameWnd)
public:
    CBaoMDIFrameWnd();
    ~CBaoMDIFrameWnd() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void RecalcLayout(BOOL bNotify = TRUE) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    CPaletteManager* GetPaletteManager() const { return m_pPaletteManager; }
    CPaletteToolBar* GetPalette(int nPalette) const { return m_pPaletteManager->GetPalette(nPalette); }
    // Nonzero: the tool bar at the top; zero: the bottom one.
    CPaletteToolBar* GetToolBar(BOOL bTop) const;
    void PositionnerMenuPalettes(HMENU hMenu, int nPosition, UINT nFirstID);
    void SetInfoPalette(int nPalette, BOOL bOn);
    void SetInfoOutils(BOOL bOn);

    CPaletteManager* m_pPaletteManager;
    int m_nPaletteCorner;      // arrangement mode (1 to 8) of every layout
    BOOL m_bArrangePalettes;   // arrange the visible palettes on every layout

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    DECLARE_MESSAGE_MAP()
};

class CBaoMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CBaoMDIChildWnd)
public:
    CBaoMDIChildWnd() = default;
    ~CBaoMDIChildWnd() override;

    // Registers a kind of child frame: string nID gives its menu text and, after a line
    // feed, its title (without one: the text less its "&" marks).
    static BOOL RegisterChildFrame(UINT nID, CRuntimeClass* pViewClass);
    static void SetWindowMenuPos(int nPosition);
    HMENU SetSharedMenu(HMENU hMenu);
    static BOOL IsChildFrameOpen(UINT nID);
    // A new frame of kind nID on the active document.
    static BOOL OpenChildFrame(UINT nID);
    // The main frame's routing of the kinds' commands and their update requests.
    static BOOL OnChildFrameCmdMsg(UINT nID, int nCode, void* pExtra);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = NULL, CCreateContext* pContext = NULL) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()
};

// The MDI client's background: grey, with a bitmap drawn once in its centre. Attach it to
// the client window with SubclassWindow.
class CBaoMdi : public CWnd {
    DECLARE_DYNAMIC(CBaoMdi)
public:
    CBaoMdi() = default;
    ~CBaoMdi() override;

    void SetBitmap(UINT nIDResource) { SetBitmap(MAKEINTRESOURCE(nIDResource)); }
    void SetBitmap(LPCTSTR lpszResourceName);

    CBitmap m_bmpBackground;
    int m_cxLast = 0, m_cyLast = 0;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};
