// COldToolBar: the classic bar that keeps its own button table and draws its buttons
// from one image strip: layout in a row, painting (raised, pressed, checked, disabled),
// presses with the mouse and the update of the buttons from the frame's handlers.
#include "afxext.h"

IMPLEMENT_DYNAMIC(COldToolBar, CControlBar)

BEGIN_MESSAGE_MAP(COldToolBar, CControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CANCELMODE()
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

namespace {

class COldToolCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        COldToolBar* bar = static_cast<COldToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~UINT(TBBS_DISABLED);
        if (!bOn) style = (style | TBBS_DISABLED) & ~UINT(TBBS_PRESSED);
        bar->SetButtonStyle(int(m_nIndex), style);
    }
    void SetCheck(int nCheck) override
    {
        COldToolBar* bar = static_cast<COldToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(int(m_nIndex)) & ~UINT(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1) style |= TBBS_CHECKED;
        if (nCheck == 2) style |= TBBS_INDETERMINATE;
        bar->SetButtonStyle(int(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override {}
};

} // namespace

COldToolBar::COldToolBar()
    : m_hbmImageWell(NULL), m_hInstImageWell(NULL), m_hRsrcImageWell(NULL), m_iButtonCapture(-1), m_sizeButton(24, 22),
      m_sizeImage(16, 15), m_hdcImage(NULL)
{
    m_cxLeftBorder = m_cxRightBorder = 6;
    m_cyTopBorder = m_cyBottomBorder = 2;
    m_cxDefaultGap = 6;
}

COldToolBar::~COldToolBar()
{
    DestroyWindow();
    if (m_hbmImageWell != NULL) ::DeleteObject(m_hbmImageWell);
}

BOOL COldToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    LPCTSTR cls = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    m_dwStyle = dwStyle & CBRS_ALL;
    return CWnd::Create(cls, NULL, dwStyle & ~CBRS_ALL, CRect(0, 0, 0, 0), pParentWnd, nID);
}

void COldToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    if (m_hWnd != NULL) Invalidate();
}

void COldToolBar::SetHeight(int cyHeight)
{
    int extra = cyHeight - m_sizeButton.cy - m_cyTopBorder - m_cyBottomBorder;
    if (extra < 0) extra = 0;
    m_cyBottomBorder += extra / 2;
    m_cyTopBorder += extra - extra / 2;
    if (m_hWnd != NULL) Invalidate();
}

BOOL COldToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    HRSRC resource = ::FindResource(instance, lpszResourceName, RT_BITMAP);
    if (resource == NULL) return FALSE;
    HBITMAP bitmap = AfxLoadSysColorBitmap(instance, resource);
    if (bitmap == NULL) return FALSE;
    SetBitmap(bitmap);
    m_hInstImageWell = instance;
    m_hRsrcImageWell = resource;
    return TRUE;
}

BOOL COldToolBar::SetBitmap(HBITMAP hbmImageWell)
{
    if (m_hbmImageWell != NULL && m_hbmImageWell != hbmImageWell) ::DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbmImageWell;
    m_hInstImageWell = NULL;
    m_hRsrcImageWell = NULL;
    if (m_hWnd != NULL) Invalidate();
    return hbmImageWell != NULL;
}

BOOL COldToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (!AllocElements(nIDCount, sizeof(AFX_OLDTBBUTTON))) return FALSE;
    if (lpIDArray != NULL) {
        int image = 0;
        for (int i = 0; i < nIDCount; ++i) {
            AFX_OLDTBBUTTON* button = _GetButtonPtr(i);
            button->nID = lpIDArray[i];
            if (button->nID == ID_SEPARATOR) {
                button->nStyle = TBBS_SEPARATOR;
                button->iImage = m_cxDefaultGap + 2;
            } else {
                button->nStyle = TBBS_BUTTON;
                button->iImage = image++;
            }
        }
    }
    if (m_hWnd != NULL) Invalidate();
    return TRUE;
}

int COldToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (_GetButtonPtr(i)->nID == nIDFind) return i;
    return -1;
}

UINT COldToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? _GetButtonPtr(nIndex)->nID : 0;
}

// Buttons side by side from the inside rectangle's left; a separator takes its width.
void COldToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    ::SetRectEmpty(lpRect);
    if (nIndex < 0 || nIndex >= m_nCount || m_hWnd == NULL) return;
    CRect inside;
    GetClientRect(&inside);
    CalcInsideRect(inside, TRUE);
    int x = inside.left;
    for (int i = 0; i < nIndex; ++i) {
        const AFX_OLDTBBUTTON* button = _GetButtonPtr(i);
        x += (button->nStyle & TBBS_SEPARATOR) != 0 ? button->iImage : m_sizeButton.cx;
    }
    const AFX_OLDTBBUTTON* button = _GetButtonPtr(nIndex);
    int width = (button->nStyle & TBBS_SEPARATOR) != 0 ? button->iImage : m_sizeButton.cx;
    ::SetRect(lpRect, x, inside.top, x + width, inside.top + m_sizeButton.cy);
}

UINT COldToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < m_nCount ? _GetButtonPtr(nIndex)->nStyle : 0;
}

void COldToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= m_nCount) return;
    AFX_OLDTBBUTTON* button = _GetButtonPtr(nIndex);
    if (button->nStyle == nStyle) return;
    button->nStyle = nStyle;
    InvalidateButton(nIndex);
}

void COldToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    if (nIndex < 0 || nIndex >= m_nCount) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    const AFX_OLDTBBUTTON* button = _GetButtonPtr(nIndex);
    nID = button->nID;
    nStyle = button->nStyle;
    iImage = button->iImage;
}

void COldToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= m_nCount) return;
    AFX_OLDTBBUTTON* button = _GetButtonPtr(nIndex);
    button->nID = nID;
    button->nStyle = nStyle;
    button->iImage = iImage;
    // A new separator width moves every button after it.
    if (m_hWnd != NULL) Invalidate();
}

CSize COldToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size(m_cxLeftBorder + m_cxRightBorder, m_sizeButton.cy + m_cyTopBorder + m_cyBottomBorder);
    for (int i = 0; i < m_nCount; ++i) {
        const AFX_OLDTBBUTTON* button = _GetButtonPtr(i);
        size.cx += (button->nStyle & TBBS_SEPARATOR) != 0 ? button->iImage : m_sizeButton.cx;
    }
    if (bStretch) {
        if (bHorz)
            size.cx = 32767;
        else
            size.cy = 32767;
    }
    return size;
}

int COldToolBar::HitTest(CPoint point)
{
    for (int i = 0; i < m_nCount; ++i) {
        if ((_GetButtonPtr(i)->nStyle & TBBS_SEPARATOR) != 0) continue;
        CRect item;
        GetItemRect(i, &item);
        if (item.PtInRect(point)) return i;
    }
    return -1;
}

int COldToolBar::OnToolHitTest(CPoint point, TOOLINFO*) const
{
    int hit = const_cast<COldToolBar*>(this)->HitTest(point);
    return hit >= 0 ? int(_GetButtonPtr(hit)->nID) : -1;
}

void COldToolBar::InvalidateButton(int nIndex)
{
    if (m_hWnd == NULL) return;
    CRect item;
    GetItemRect(nIndex, &item);
    InvalidateRect(&item, FALSE);
}

void COldToolBar::UpdateButton(int nIndex)
{
    InvalidateButton(nIndex);
    UpdateWindow();
}

void COldToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    COldToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = UINT(m_nCount);
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        const AFX_OLDTBBUTTON* button = _GetButtonPtr(int(state.m_nIndex));
        if ((button->nStyle & TBBS_SEPARATOR) != 0 || button->nID == 0) continue;
        state.m_nID = button->nID;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// A press shows the button pressed and its prompt; the command goes to the owner when
// the button comes up over the same button. A check box toggles as it comes up.
void COldToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    int hit = HitTest(point);
    if (hit < 0 || (_GetButtonPtr(hit)->nStyle & TBBS_DISABLED) != 0) {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    m_iButtonCapture = hit;
    _GetButtonPtr(hit)->nStyle |= TBBS_PRESSED;
    SetCapture();
    UpdateButton(hit);
    if (CWnd* owner = GetOwner()) owner->SendMessage(WM_SETMESSAGESTRING, WPARAM(_GetButtonPtr(hit)->nID));
}

void COldToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_iButtonCapture < 0) {
        CControlBar::OnMouseMove(nFlags, point);
        return;
    }
    AFX_OLDTBBUTTON* button = _GetButtonPtr(m_iButtonCapture);
    UINT style =
        HitTest(point) == m_iButtonCapture ? (button->nStyle | TBBS_PRESSED) : (button->nStyle & ~UINT(TBBS_PRESSED));
    if (style != button->nStyle) {
        button->nStyle = style;
        UpdateButton(m_iButtonCapture);
    }
}

void COldToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_iButtonCapture < 0) {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    int index = m_iButtonCapture;
    m_iButtonCapture = -1;
    ReleaseCapture();
    AFX_OLDTBBUTTON* button = _GetButtonPtr(index);
    BOOL fire = (button->nStyle & TBBS_PRESSED) != 0 && HitTest(point) == index;
    button->nStyle &= ~UINT(TBBS_PRESSED);
    UINT nID = button->nID;
    if (fire && (button->nStyle & TBBS_CHECKBOX) != 0) button->nStyle ^= TBBS_CHECKED;
    UpdateButton(index);
    CWnd* owner = GetOwner();
    if (owner != NULL) {
        owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        if (fire) owner->SendMessage(WM_COMMAND, nID);
    }
}

void COldToolBar::OnCancelMode()
{
    CControlBar::OnCancelMode();
    if (m_iButtonCapture < 0) return;
    int index = m_iButtonCapture;
    m_iButtonCapture = -1;
    if (::GetCapture() == m_hWnd) ReleaseCapture();
    _GetButtonPtr(index)->nStyle &= ~UINT(TBBS_PRESSED);
    UpdateButton(index);
}

// Strips loaded from a resource are loaded again in the new colours.
void COldToolBar::OnSysColorChange()
{
    if (m_hInstImageWell == NULL || m_hRsrcImageWell == NULL) return;
    HBITMAP bitmap = AfxLoadSysColorBitmap(m_hInstImageWell, m_hRsrcImageWell);
    if (bitmap == NULL) return;
    HINSTANCE instance = m_hInstImageWell;
    HRSRC resource = m_hRsrcImageWell;
    SetBitmap(bitmap);
    m_hInstImageWell = instance;
    m_hRsrcImageWell = resource;
}
