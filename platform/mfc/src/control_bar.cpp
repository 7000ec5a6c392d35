// CControlBar: the bar's place in its frame's layout, its idle update and delayed
// showing, its painting and fly-by help.
#include <cstdlib>

#include "afxext.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar()
    : m_bAutoDelete(FALSE), m_cxLeftBorder(6), m_cxRightBorder(6), m_cyTopBorder(2), m_cyBottomBorder(2),
      m_cxDefaultGap(2), m_nMRUWidth(32767), m_dwStyle(0), m_dwDockStyle(0), m_nCount(0), m_pData(NULL),
      m_nHitFlyby(-1), m_nStateFlags(0), m_pDockSite(NULL)
{
}

CControlBar::~CControlBar()
{
    DestroyWindow();
    std::free(m_pData);
}

BOOL CControlBar::AllocElements(int nElements, int cbElement)
{
    if (nElements < 0 || cbElement <= 0) return FALSE;
    void* data = NULL;
    if (nElements > 0) {
        data = std::calloc(size_t(nElements), size_t(cbElement));
        if (data == NULL) return FALSE;
    }
    std::free(m_pData);
    m_pData = data;
    m_nCount = nElements;
    return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    if (m_dwStyle == dwStyle) return;
    m_dwStyle = dwStyle;
    if (m_hWnd != NULL) Invalidate();
}

BOOL CControlBar::IsVisible() const
{
    if ((m_nStateFlags & delayHide) != 0) return FALSE;
    return (m_nStateFlags & delayShow) != 0 || (GetStyle() & WS_VISIBLE) != 0;
}

void CControlBar::DelayShow(BOOL bShow)
{
    m_nStateFlags &= ~UINT(delayHide | delayShow);
    BOOL visible = (GetStyle() & WS_VISIBLE) != 0;
    if (bShow && !visible) m_nStateFlags |= delayShow;
    if (!bShow && visible) m_nStateFlags |= delayHide;
}

CFrameWnd* CControlBar::GetDockingFrame() const
{
    return m_pDockSite != NULL ? m_pDockSite : GetParentFrame();
}

// The CBRS_ bits are the bar's, not the window's: each bar's Create keeps them in
// m_dwStyle and gives the window its own low-word styles.
BOOL CControlBar::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1) return -1;
    CWnd* parent = GetParent();
    if (parent != NULL && parent->IsFrameWnd()) {
        m_pDockSite = reinterpret_cast<CFrameWnd*>(parent);
        // A bar added to a frame that is already laid out takes its place at the frame's
        // next layout, which the frame does when it is next idle.
        m_pDockSite->DelayRecalcLayout();
    }
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_nHitFlyby >= 0) KillTimer(flybyTimer);
    m_nHitFlyby = -1;
    CWnd::OnDestroy();
}

void CControlBar::PostNcDestroy()
{
    if (m_bAutoDelete) delete this;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size;
    size.cx = bStretch && bHorz ? 32767 : 0;
    size.cy = bStretch && !bHorz ? 32767 : 0;
    return size;
}

CSize CControlBar::CalcDynamicLayout(int, DWORD nMode)
{
    return CalcFixedLayout(TRUE, (nMode & 0x2) != 0 || (m_dwStyle & CBRS_ORIENT_HORZ) != 0);
}

void CControlBar::CalcInsideRect(CRect& rect, BOOL) const
{
    rect.left += m_cxLeftBorder;
    rect.top += m_cyTopBorder;
    rect.right -= m_cxRightBorder;
    rect.bottom -= m_cyBottomBorder;
}

// The bar takes its width or height from the side it is aligned to; a bar that is hidden
// or not aligned takes nothing.
LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    AFX_SIZEPARENTPARAMS* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    DWORD align = m_dwStyle & CBRS_ALIGN_ANY;
    if (layout == NULL || align == 0 || (GetStyle() & WS_VISIBLE) == 0) return 0;
    BOOL bHorz = (align & CBRS_ORIENT_HORZ) != 0;
    CSize size = CalcFixedLayout(layout->bStretch, bHorz);
    CRect rect = layout->rect;
    CSize available = rect.Size();
    if (bHorz) {
        size.cy = std::min<int>(size.cy, std::max<int>(available.cy, 0));
        if (!layout->bStretch || size.cx < available.cx) rect.right = rect.left + std::min<int>(size.cx, available.cx);
        if (align == CBRS_ALIGN_TOP || (align & CBRS_ALIGN_TOP) != 0) {
            rect.bottom = rect.top + size.cy;
            layout->rect.top += size.cy;
        } else {
            rect.top = rect.bottom - size.cy;
            layout->rect.bottom -= size.cy;
        }
        layout->sizeTotal.cy += size.cy;
        layout->sizeTotal.cx = std::max<LONG>(layout->sizeTotal.cx, size.cx);
    } else {
        size.cx = std::min<int>(size.cx, std::max<int>(available.cx, 0));
        if (!layout->bStretch || size.cy < available.cy) rect.bottom = rect.top + std::min<int>(size.cy, available.cy);
        if ((align & CBRS_ALIGN_LEFT) != 0) {
            rect.right = rect.left + size.cx;
            layout->rect.left += size.cx;
        } else {
            rect.left = rect.right - size.cx;
            layout->rect.right -= size.cx;
        }
        layout->sizeTotal.cx += size.cx;
        layout->sizeTotal.cy = std::max<LONG>(layout->sizeTotal.cy, size.cy);
    }
    CRect now;
    GetWindowRect(&now);
    CWnd* parent = GetParent();
    if (parent != NULL) parent->ScreenToClient(&now);
    if (now != rect) MoveWindow(&rect, TRUE);
    return 0;
}

// A delayed show or hide is done first (and the frame laid out again); then a visible
// bar updates its items through its owner frame's routing.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if ((m_nStateFlags & (delayHide | delayShow)) != 0) {
        ShowWindow((m_nStateFlags & delayShow) != 0 ? SW_SHOWNA : SW_HIDE);
        m_nStateFlags &= ~UINT(delayHide | delayShow);
        if (CFrameWnd* frame = GetDockingFrame()) frame->RecalcLayout();
    }
    if ((GetStyle() & WS_VISIBLE) == 0) return 0;
    CWnd* owner = GetOwner();
    CFrameWnd* target = owner != NULL && owner->IsFrameWnd() ? reinterpret_cast<CFrameWnd*>(owner) : GetParentFrame();
    if (target != NULL) OnUpdateCmdUI(target, BOOL(wParam));
    return 0;
}

void CControlBar::OnPaint()
{
    CPaintDC dc(this);
    DoPaint(&dc);
}

void CControlBar::DoPaint(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    DrawBorders(pDC, rect);
}

// An etched line on each side named by CBRS_BORDER_*: shadow outside, highlight inside.
void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    DWORD borders = m_dwStyle & CBRS_BORDER_ANY;
    if (borders == 0) return;
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    if ((borders & CBRS_BORDER_TOP) != 0) {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, shadow);
        pDC->FillSolidRect(rect.left, rect.top + 1, rect.Width(), 1, light);
    }
    if ((borders & CBRS_BORDER_BOTTOM) != 0) {
        pDC->FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 1, shadow);
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, light);
    }
    if ((borders & CBRS_BORDER_LEFT) != 0) {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), shadow);
        pDC->FillSolidRect(rect.left + 1, rect.top, 1, rect.Height(), light);
    }
    if ((borders & CBRS_BORDER_RIGHT) != 0) {
        pDC->FillSolidRect(rect.right - 2, rect.top, 1, rect.Height(), shadow);
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), light);
    }
}

int CControlBar::OnToolHitTest(CPoint, TOOLINFO*) const { return -1; }

// Fly-by help: the prompt of the item under the mouse goes to the owner's status line;
// a timer notices when the mouse has left the bar and brings the idle prompt back.
void CControlBar::setFlyby(int nHit)
{
    if (nHit == m_nHitFlyby) return;
    m_nHitFlyby = nHit;
    CWnd* owner = GetOwner();
    if (nHit >= 0) {
        if (owner != NULL) owner->SendMessage(WM_SETMESSAGESTRING, WPARAM(nHit));
        SetTimer(flybyTimer, flybyCheckMs, NULL);
    } else {
        if (owner != NULL) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        KillTimer(flybyTimer);
    }
}

BOOL CControlBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE && (m_dwStyle & CBRS_FLYBY) != 0 && m_hWnd != NULL &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        CPoint point(short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam)));
        ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
        // A button held down keeps the capture; its prompt stays.
        if (::GetCapture() == NULL) setFlyby(OnToolHitTest(point, NULL));
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CControlBar::OnTimer(UINT nIDEvent)
{
    if (nIDEvent != flybyTimer) {
        CWnd::OnTimer(nIDEvent);
        return;
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(cursor) || !IsWindowVisible()) setFlyby(-1);
}

BOOL CControlBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    HWND control = reinterpret_cast<HWND>(lParam);
    if (control != NULL && ReflectLastMsg(control)) return TRUE;
    CWnd* owner = GetOwner();
    if (owner == NULL) return CWnd::OnCommand(wParam, lParam);
    owner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CControlBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != NULL && ReflectLastMsg(header->hwndFrom, pResult)) return TRUE;
    CWnd* owner = GetOwner();
    if (owner == NULL) return CWnd::OnNotify(wParam, lParam, pResult);
    LRESULT result = owner->SendMessage(WM_NOTIFY, wParam, lParam);
    if (pResult != NULL) *pResult = result;
    return TRUE;
}
