// The zoomable drawing view. All arithmetic on extents runs in 64 bits or double: a work
// rectangle may span most of the 32-bit range.
#include "cnavi/zoom_view.h"
#include "cnavi/program_start.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace cnavi {

IMPLEMENT_DYNCREATE(CMyView, CView)

BEGIN_MESSAGE_MAP(CMyView, CView)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

const int maxZoomLevel = 3;
const int lineStepPixels = 20;

int truncated(double value)
{
    if (value >= double(INT_MAX)) return INT_MAX;
    if (value <= double(INT_MIN)) return INT_MIN;
    return int(value);
}

} // namespace

CMyView::CMyView()
    : m_bFitMode(1), m_bIntegralScale(1), m_windowOrigin(0, 0), m_windowExtent(0, 0),
      m_viewportOrigin(0, 0), m_viewportExtent(0, 0), m_nHistoryCount(0), m_history{},
      m_workRect(0, 0, 0, 0), m_nZoomLevel(0), m_hZoomCursor(nullptr), m_drawRect(0, 0, 0, 0)
{
}

void CMyView::SetWorkRect(const CRect& rect)
{
    m_workRect = rect;
    if (m_workRect.top < m_workRect.bottom) std::swap(m_workRect.top, m_workRect.bottom);
}

int CMyView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CView::OnCreate(lpcs) == -1) return -1;
    HINSTANCE resources = NavigatorResources();
    if (resources != nullptr) m_hZoomCursor = ::LoadCursor(resources, "BAOZOOM");
    return 0;
}

BOOL CMyView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTHSCROLL || nHitTest == HTVSCROLL) return CView::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(m_hZoomCursor);
    return TRUE;
}

void CMyView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    pDC->SetMapMode(MM_ISOTROPIC);
    if (m_windowExtent.cx == 0 || m_windowExtent.cy == 0) return;
    if (pDC->IsPrinting()) {
        pDC->SetWindowOrg(m_workRect.left, m_workRect.top);
        pDC->SetWindowExt(m_workRect.Width(), m_workRect.bottom - m_workRect.top);
        pDC->SetViewportOrg(0, 0);
        pDC->SetViewportExt(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        return;
    }
    pDC->SetWindowOrg(m_windowOrigin);
    pDC->SetWindowExt(m_windowExtent);
    pDC->SetViewportOrg(m_viewportOrigin);
    pDC->SetViewportExt(m_viewportExtent);
}

void CMyView::OnPaint()
{
    CPaintDC dc(this);
    CRect area = dc.m_ps.rcPaint;
    area.InflateRect(2, 2);
    dc.SetBkColor(::GetSysColor(COLOR_WINDOW));
    dc.ExtTextOut(0, 0, ETO_OPAQUE, area, "", 0, nullptr);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

void CMyView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting()) return;
    if (auto* paint = dynamic_cast<CPaintDC*>(pDC)) m_drawRect = paint->m_ps.rcPaint;
    else GetClientRect(&m_drawRect);
}

BOOL CMyView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CMyView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CRect area = pInfo->m_rectDraw;
    pDC->LPtoDP(&area);
    m_drawRect = area;
    OnDraw(pDC);
}

void CMyView::ResetHistory()
{
    m_history[0] = ViewSlot{0, 0, 0, 0};
    m_nHistoryCount = 0;
    m_bFitMode = 1;
}

double CMyView::MarginDivisor(double size)
{
    double divisor = 10;
    while (size * (1 + 1 / divisor) > double(INT_MAX) && 2 * divisor < double(INT_MAX)) divisor *= 2;
    return divisor;
}

int CMyView::ZoomAll()
{
    const double w = double(m_workRect.right) - m_workRect.left;
    const double h = double(m_workRect.top) - m_workRect.bottom;
    const double g = MarginDivisor(std::max(std::fabs(w), std::fabs(h)));
    m_windowOrigin = CPoint(truncated(m_workRect.left - w / (2 * g)), truncated(m_workRect.top + h / (2 * g)));
    const double grownHeight = h * (1 + 1 / g);
    m_windowExtent = CSize(truncated(w * (1 + 1 / g)), truncated(h > 0 ? -grownHeight : grownHeight));
    ResetHistory();
    if (GetSafeHwnd() != nullptr) ShowScrollBar(SB_BOTH, FALSE);
    return 1;
}

CSize CMyView::GetAspectSize(const CRect& client) const
{
    const double height = double(m_workRect.top) - m_workRect.bottom;
    const double a = height == 0 ? 1.0 : std::fabs((double(m_workRect.right) - m_workRect.left) / height);
    if (a == 0) return CSize(0, client.Height());
    if (client.Height() * a >= client.Width())
        return CSize(client.Width(), truncated(client.Width() / a + 0.5));
    return CSize(truncated(client.Height() * a + 0.5), client.Height());
}

void CMyView::OnInitialUpdate()
{
    ResetHistory();
    CRect client;
    GetClientRect(&client);
    const CSize size = GetAspectSize(client);
    const double w = double(m_workRect.right) - m_workRect.left;
    const double h = double(m_workRect.top) - m_workRect.bottom;
    const double m = MarginDivisor(std::max(std::fabs(w), std::fabs(h)));
    if (size.cx > 0 && size.cy > 0) {
        double ex = 0, ey = 0;
        if (std::fabs(w) >= std::fabs(h)) {
            ex = w * (1 + 1 / m);
            ey = std::fabs(ex) * size.cy / size.cx;
        } else {
            ey = std::fabs(h) * (1 + 1 / m);
            ex = ey * size.cx / size.cy * (w < 0 ? -1 : 1);
        }
        m_windowOrigin = CPoint(truncated(m_workRect.left - w / (2 * m)), truncated(m_workRect.top + h / (2 * m)));
        m_windowExtent = CSize(truncated(ex), truncated(h > 0 ? -ey : ey));
    }
    OnUpdate(nullptr, 0, nullptr);
}

BOOL CMyView::ShowView(int x, int y, int cx, int cy)
{
    CRect client;
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0) return FALSE;
    ShowScrollBar(SB_BOTH, TRUE);
    GetClientRect(&client);
    if (client.Width() <= 0 || client.Height() <= 0) return FALSE;
    const float r = float(client.Width()) / float(client.Height());
    const double W = std::fabs(double(m_workRect.right) - m_workRect.left);
    const double H = std::fabs(double(m_workRect.top) - m_workRect.bottom);
    double ex = cx, ey = cy;
    if (-ey * r < ex) {
        if (H >= std::fabs(ex / r)) ey = std::trunc(-ex / r);
        else ex = std::trunc(-ey * r);
    } else {
        if (W >= std::fabs(ey * r)) ex = std::trunc(-ey * r);
        else ey = std::trunc(-ex / r);
    }
    double ox = x, oy = y;
    if (ox + ex > m_workRect.right) ox = m_workRect.right - ex;
    if (oy + ey < m_workRect.bottom) oy = m_workRect.bottom - ey;
    if (ox < m_workRect.left) ox = m_workRect.left;
    if (oy > m_workRect.top) oy = m_workRect.top;
    const long long vx = m_viewportExtent.cx, vy = m_viewportExtent.cy;
    if (m_bIntegralScale && vx > 0 && vy > 0) {
        // The height follows the width at the client's aspect; both are then rounded to
        // whole multiples of the client size, or down when rounding up passes an edge.
        const long long width = truncated(ex);
        const long long height = truncated(std::fabs(ex) * double(vy) / double(vx) + 0.5);
        long long cxRounded = (width + vx / 2) / vx * vx;
        long long cyRounded = -((height + vy / 2) / vy * vy);
        if (ox + cxRounded > m_workRect.right || oy + cyRounded < m_workRect.bottom) {
            cxRounded = width / vx * vx;
            cyRounded = -(height / vy * vy);
        }
        if (cxRounded != 0 && cyRounded != 0) {
            ex = double(cxRounded);
            ey = double(cyRounded);
        }
    }
    if (truncated(ex) == 0 || truncated(ey) == 0) return FALSE;
    m_windowOrigin = CPoint(truncated(ox), truncated(oy));
    m_windowExtent = CSize(truncated(ex), truncated(ey));
    UpdateScrollBars();
    m_bFitMode = 0;
    return TRUE;
}

void CMyView::UpdateScrollBars()
{
    const long long hRange = (long long)(m_workRect.right) - m_workRect.left - m_windowExtent.cx;
    const long long vRange = (long long)(m_workRect.top) - m_workRect.bottom + m_windowExtent.cy;
    SetScrollRange(SB_HORZ, 0, int(std::clamp<long long>(hRange, 0, INT_MAX)), FALSE);
    SetScrollRange(SB_VERT, 0, int(std::clamp<long long>(vRange, 0, INT_MAX)), FALSE);
    SetScrollPos(SB_HORZ, int(std::clamp<long long>((long long)(m_windowOrigin.x) - m_workRect.left, 0, INT_MAX)));
    SetScrollPos(SB_VERT, int(std::clamp<long long>((long long)(m_workRect.top) - m_windowOrigin.y, 0, INT_MAX)));
}

int CMyView::SetView(int x, int y, int cx, int cy)
{
    if (m_nHistoryCount >= 4) {
        for (int i = 1; i < 4; ++i) m_history[i] = m_history[i + 1];
        m_nHistoryCount = 3;
    }
    ++m_nHistoryCount;
    m_history[m_nHistoryCount] = ViewSlot{x, y, cx, cy};
    ShowView(x, y, cx, cy);
    return 1;
}

int CMyView::ZoomPrevious()
{
    if (m_nHistoryCount == 0) return 1;
    const int count = m_nHistoryCount;
    const ViewSlot& previous = m_history[count - 1];
    if (previous.cx == 0) ZoomAll();
    else ShowView(previous.x, previous.y, previous.cx, previous.cy);
    m_nHistoryCount = count - 1;
    Invalidate();
    return 1;
}

int CMyView::ApplyView(int x, int y, int cx, int cy)
{
    m_windowOrigin = CPoint(x, y);
    m_windowExtent = CSize(cx, cy);
    UpdateScrollBars();
    ShowScrollBar(SB_BOTH, TRUE);
    return 1;
}

void CMyView::PixelsToLogical(int pixels, int& logical)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint ends[2] = {CPoint(0, 0), CPoint(pixels, 0)};
    dc.DPtoLP(ends, 2);
    logical = std::abs(ends[1].x - ends[0].x);
}

void CMyView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    const double scaleX = m_viewportExtent.cx == 0 ? 1.0 : double(m_windowExtent.cx) / m_viewportExtent.cx;
    const double scaleY = m_viewportExtent.cy == 0 ? 1.0 : double(m_windowExtent.cy) / m_viewportExtent.cy;
    m_viewportOrigin = CPoint(0, 0);
    m_viewportExtent = CSize(cx, cy);
    if (m_bFitMode || cx <= 0 || cy <= 0) return;
    double ex = cx * scaleX, ey = cy * scaleY;
    const double W = double(m_workRect.right) - m_workRect.left;
    const double H = double(m_workRect.top) - m_workRect.bottom;
    double ox = m_windowOrigin.x, oy = m_windowOrigin.y;
    if (ox + ex > m_workRect.right) {
        while (std::fabs(ex) > std::fabs(W) && std::trunc(ex) != 0) {
            ex = std::trunc(ex * 2 / 3);
            ey = std::trunc(ey * 2 / 3);
        }
        ox = m_workRect.right - ex;
    }
    if (oy + ey < m_workRect.bottom) {
        while (std::fabs(ey) > std::fabs(H) && std::trunc(ey) != 0) {
            ex = std::trunc(ex * 2 / 3);
            ey = std::trunc(ey * 2 / 3);
        }
        oy = m_workRect.bottom - ey;
    }
    if (m_bIntegralScale) {
        const double roundedX = std::trunc(ex / cx) * cx, roundedY = std::trunc(ey / cy) * cy;
        if (roundedX != 0 && roundedY != 0) {
            ex = roundedX;
            ey = roundedY;
        }
    }
    if (truncated(ex) == 0 || truncated(ey) == 0) return;
    m_windowOrigin = CPoint(truncated(ox), truncated(oy));
    m_windowExtent = CSize(truncated(ex), truncated(ey));
    UpdateScrollBars();
}

void CMyView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CView::OnLButtonUp(nFlags, point);
    if (m_nZoomLevel >= maxZoomLevel) return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(&point, 1);
    ++m_nZoomLevel;
    const double f = std::pow(0.5, m_nZoomLevel);
    const long long hw = (long long)(f * std::fabs(double(m_workRect.right) - m_workRect.left) / 2);
    const long long hh = (long long)(f * std::fabs(double(m_workRect.bottom) - m_workRect.top) / 2);
    long long x0 = point.x - hw, x1 = point.x + hw, y0 = point.y - hh, y1 = point.y + hh;
    if (y1 > m_workRect.top) {
        const long long excess = y1 - m_workRect.top;
        y0 -= excess;
        y1 -= excess;
    }
    if (y0 < m_workRect.bottom) {
        const long long shortfall = m_workRect.bottom - y0;
        y0 += shortfall;
        y1 += shortfall;
    }
    const long long low = std::min(m_workRect.left, m_workRect.right);
    const long long high = std::max(m_workRect.left, m_workRect.right);
    if (x0 < low) {
        const long long shortfall = low - x0;
        x0 += shortfall;
        x1 += shortfall;
    }
    if (x1 > high) {
        const long long excess = x1 - high;
        x0 -= excess;
        x1 -= excess;
    }
    SetView(truncated(double(x0)), truncated(double(y1)), truncated(double(x1 - x0)), truncated(-double(y1 - y0)));
    Invalidate();
}

void CMyView::OnRButtonUp(UINT nFlags, CPoint point)
{
    CView::OnRButtonUp(nFlags, point);
    if (m_nZoomLevel <= 0) return;
    --m_nZoomLevel;
    ZoomPrevious();
    Invalidate();
}

namespace {

// The scroll message and code a navigation key sends; message 0 for other keys.
struct KeyScroll {
    UINT message;
    UINT code;
};

KeyScroll keyScroll(UINT key, bool control)
{
    switch (key) {
    case VK_PRIOR: return control ? KeyScroll{WM_HSCROLL, SB_PAGELEFT} : KeyScroll{WM_VSCROLL, SB_PAGEUP};
    case VK_NEXT: return control ? KeyScroll{WM_HSCROLL, SB_PAGERIGHT} : KeyScroll{WM_VSCROLL, SB_PAGEDOWN};
    case VK_END: return KeyScroll{control ? UINT(WM_VSCROLL) : UINT(WM_HSCROLL), SB_BOTTOM};
    case VK_HOME: return KeyScroll{control ? UINT(WM_VSCROLL) : UINT(WM_HSCROLL), SB_TOP};
    case VK_LEFT: return KeyScroll{WM_HSCROLL, SB_LINELEFT};
    case VK_RIGHT: return KeyScroll{WM_HSCROLL, SB_LINERIGHT};
    case VK_UP: return KeyScroll{WM_VSCROLL, SB_LINEUP};
    case VK_DOWN: return KeyScroll{WM_VSCROLL, SB_LINEDOWN};
    default: return KeyScroll{0, 0};
    }
}

} // namespace

void CMyView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const KeyScroll scroll = keyScroll(nChar, ::GetKeyState(VK_CONTROL) < 0);
    if (!m_bFitMode && scroll.message != 0) SendMessage(scroll.message, MAKEWPARAM(scroll.code, 0), 0);
    CView::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CMyView::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const KeyScroll scroll = keyScroll(nChar, ::GetKeyState(VK_CONTROL) < 0);
    if (!m_bFitMode && scroll.message != 0) SendMessage(scroll.message, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    CView::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CMyView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Scroll(true, nSBCode, nPos);
    CView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CMyView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Scroll(false, nSBCode, nPos);
    CView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CMyView::Scroll(bool horizontal, UINT code, UINT thumb)
{
    if (code == SB_ENDSCROLL) {
        ApplyView(m_windowOrigin.x, m_windowOrigin.y, m_windowExtent.cx, m_windowExtent.cy);
        return;
    }
    CRect client;
    GetClientRect(&client);
    const long long pixels = horizontal ? client.Width() : client.Height();
    const long long extent = std::llabs(horizontal ? m_windowExtent.cx : m_windowExtent.cy);
    if (pixels <= 0 || extent == 0) return;
    // The logical length of a number of pixels on this axis, and back.
    auto toLogical = [&](long long px) { return px * extent / pixels; };
    auto toPixels = [&](long long logical) { return logical * pixels / extent; };
    long long linePixels = lineStepPixels;
    long long pageLogical = 2 * extent / 3;
    const long long unitsPerPixel = client.Width() > 0 ? std::llabs(m_windowExtent.cx) / client.Width() : 0;
    if (m_bIntegralScale && unitsPerPixel > 0) {
        linePixels = std::max(unitsPerPixel, linePixels / unitsPerPixel * unitsPerPixel);
        const long long unit = std::max(1LL, toLogical(unitsPerPixel));
        pageLogical = std::max(unit, pageLogical / unit * unit);
    }
    const long long range = horizontal ? (long long)(m_workRect.right) - m_workRect.left - extent
                                       : (long long)(m_workRect.top) - m_workRect.bottom - extent;
    const long long position = horizontal ? (long long)(m_windowOrigin.x) - m_workRect.left
                                          : (long long)(m_workRect.top) - m_windowOrigin.y;
    long long moved = position;
    switch (code) {
    case SB_LINELEFT: moved = position - toLogical(linePixels); break;
    case SB_LINERIGHT: moved = position + toLogical(linePixels); break;
    case SB_PAGELEFT: moved = position - pageLogical; break;
    case SB_PAGERIGHT: moved = position + pageLogical; break;
    case SB_THUMBPOSITION: moved = position + toLogical(toPixels((long long)(thumb) - position)); break;
    default: return;
    }
    moved = std::clamp(moved, 0LL, std::max(0LL, range));
    if (moved == position) return;
    const int scrolled = int(toPixels(moved - position));
    if (horizontal) {
        ScrollWindow(-scrolled, 0);
        m_windowOrigin.x = int(m_workRect.left + moved);
    } else {
        ScrollWindow(0, -scrolled);
        m_windowOrigin.y = int(m_workRect.top - moved);
    }
    SetScrollPos(horizontal ? SB_HORZ : SB_VERT, int(moved));
    UpdateWindow();
}

} // namespace cnavi
