// The MDI main frame with palettes.
#include "widgetry/bao_mdi.h"

IMPLEMENT_DYNAMIC(CBaoMDIFrameWnd, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CBaoMDIFrameWnd, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

CBaoMDIFrameWnd::CBaoMDIFrameWnd()
    : m_pPaletteManager(new CPaletteManager), m_nPaletteCorner(5), m_bArrangePalettes(TRUE)
{
}

CBaoMDIFrameWnd::~CBaoMDIFrameWnd() { delete m_pPaletteManager; }

// The frame's own routing, then the kinds of child frame, then the palette manager. A
// query for a handler (pHandlerInfo) only goes the frame's own way: it must not open a
// frame or toggle a palette.
BOOL CBaoMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    if (pHandlerInfo != NULL) return FALSE;
    if (CBaoMDIChildWnd::OnChildFrameCmdMsg(nID, nCode, pExtra)) return TRUE;
    return m_pPaletteManager->OnCmdMsg(nID, nCode, nCode == int(CN_UPDATE_COMMAND_UI) ? static_cast<CCmdUI*>(pExtra) : NULL);
}

void CBaoMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    CMDIFrameWnd::RecalcLayout(bNotify);
    if (m_bArrangePalettes && m_pPaletteManager != nullptr)
        m_pPaletteManager->PositionnerPalettes(this, m_nPaletteCorner, TRUE);
}

void CBaoMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    BOOL maximised = FALSE;
    CMDIChildWnd* active = MDIGetActive(&maximised);
    if (active != NULL && (active->GetStyle() & FWS_ADDTOTITLE) != 0) {
        CMDIFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        return;
    }
    if ((GetStyle() & FWS_ADDTOTITLE) == 0) return;
    CDocument* document = GetActiveDocument();
    if (document == NULL && active != NULL) document = active->GetActiveDocument();
    if (!bAddToTitle || active == NULL || document == NULL) {
        UpdateFrameTitleForDocument(NULL);
        return;
    }
    if (!maximised) {
        UpdateFrameTitleForDocument(document->GetTitle());
        return;
    }
    char buffer[257] = {};
    ::GetWindowText(m_hWnd, buffer, 256);
    CString copy = buffer, text = buffer;
    int dash = text.Find('-');
    if (dash >= 0) text = text.Left(dash > 0 && text[dash - 1] == ' ' ? dash - 1 : dash);
    text += " - ";
    text += document->GetTitle();
    if (text != copy) SetWindowText(text);
}

int CBaoMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    m_bAutoMenuEnable = FALSE;
    return 0;
}

void CBaoMDIFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CMDIFrameWnd::OnActivate(nState, pWndOther, bMinimized);
    m_pPaletteManager->ActiverPalettes(nState != WA_INACTIVE);
}

CPaletteToolBar* CBaoMDIFrameWnd::GetToolBar(BOOL bTop) const
{
    return bTop ? m_pPaletteManager->GetBarreOutils() : m_pPaletteManager->GetBarreOutilsEnBas();
}

void CBaoMDIFrameWnd::PositionnerMenuPalettes(HMENU hMenu, int nPosition, UINT nFirstID)
{
    m_pPaletteManager->PositionnerMenuPalettes(hMenu, nPosition, nFirstID);
}

void CBaoMDIFrameWnd::SetInfoPalette(int nPalette, BOOL bOn)
{
    if (CPaletteToolBar* palette = GetPalette(nPalette)) palette->SetToolTips(bOn);
}

void CBaoMDIFrameWnd::SetInfoOutils(BOOL bOn)
{
    for (CPaletteToolBar* bar : {GetToolBar(TRUE), GetToolBar(FALSE)})
        if (bar != nullptr) bar->SetToolTips(bOn);
}
