// The palette and the mouse: never activated, moved by its caption, closed by its close
// box, resized from its border with the size snapping to whole buttons, scrolled in grid
// mode; the controls of its slots follow it.
#include <algorithm>

#include "widgetry/palette_toolbar.h"
#include "widgetry/widgetry_state.h"

namespace {
constexpr int kCloseArea = 15;
// A resize whose snapping cannot satisfy the tracking limits stops after this many steps.
constexpr int kSnapSteps = 64;

CSize frameSize() { return CSize(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME)); }
} // namespace

int CPaletteToolBar::OnMouseActivate(CWnd*, UINT, UINT)
{
    CWnd* parent = GetParent();
    if (parent != NULL && ::GetActiveWindow() != parent->m_hWnd) parent->SetActiveWindow();
    return MA_NOACTIVATE;
}

BOOL CPaletteToolBar::OnNcActivate(BOOL bActive) { return !bActive; }

void CPaletteToolBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Invalidate();
    for (int i = 0; i < m_nCount; ++i) {
        UINT nID = _GetButtonPtr(i)->nID;
        HWND child = nID != 0 ? ::GetDlgItem(m_hWnd, int(nID)) : NULL;
        if (child == NULL) continue;
        CRect item;
        GetItemRect(i, &item);
        ::SetWindowPos(child, NULL, item.left, item.top, item.Width(), item.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (CWnd* parent = GetParent()) parent->SetActiveWindow();
}

void CPaletteToolBar::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CSize frame = frameSize();
    lpMMI->ptMinTrackSize.x = m_sizeButton.cx + m_cxLeftBorder + m_cxRightBorder + 1;
    lpMMI->ptMinTrackSize.y = m_sizeButton.cy + m_cyTopBorder + m_cyBottomBorder + 1;
    lpMMI->ptMaxTrackSize.x = ::GetSystemMetrics(SM_CXSCREEN) + 2 * frame.cx;
    lpMMI->ptMaxTrackSize.y = ::GetSystemMetrics(SM_CYSCREEN) + 2 * frame.cy;
}

// The borders are the palette's own: the answer is the client area, with the edge armed.
UINT CPaletteToolBar::OnNcHitTest(CPoint point)
{
    UINT hit = CWnd::OnNcHitTest(point);
    HCURSOR* cursor = widgetry::PaletteCursor();
    UINT* edge = widgetry::ResizeEdge();
    *cursor = reinterpret_cast<HCURSOR>(::GetClassLongPtr(m_hWnd, GCLP_HCURSOR));
    if (hit < HTLEFT || hit > HTBOTTOMRIGHT) {
        *edge = 0;
        return hit;
    }
    *edge = UINT(hit);
    CRect window;
    GetWindowRect(&window);
    LPCTSTR shape;
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        shape = IDC_SIZEWE;
        break;
    case HTTOP:
    case HTBOTTOM:
        shape = IDC_SIZENS;
        break;
    default: {
        bool left = hit == HTTOPLEFT || hit == HTBOTTOMLEFT;
        bool top = hit == HTTOPLEFT || hit == HTTOPRIGHT;
        if (left ? point.x < window.left : point.x >= window.right) return hit;
        bool alongSide = top ? point.y > window.top + 5 : point.y < window.bottom - 5;
        if (alongSide) {
            shape = IDC_SIZEWE;
            *edge = left ? HTLEFT : HTRIGHT;
        } else {
            shape = IDC_SIZENS;
            *edge = top ? HTTOP : HTBOTTOM;
        }
    }
    }
    *cursor = ::LoadCursor(NULL, shape);
    return HTCLIENT;
}

BOOL CPaletteToolBar::OnSetCursor(CWnd*, UINT, UINT)
{
    if (HCURSOR cursor = *widgetry::PaletteCursor()) ::SetCursor(cursor);
    return TRUE;
}

void CPaletteToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bButtonDown = TRUE;
    if (*widgetry::PromptShown()) StopTipTimer();
    if (m_bCaption && point.y <= m_cyTopBorder && m_bFloating && *widgetry::ResizeEdge() == 0) {
        if (m_bCloseBox && point.x < kCloseArea) {
            m_bClosePressed = m_bCloseShownPressed = TRUE;
            CClientDC dc(this);
            DrawCloseBox(&dc, TRUE);
            SetCapture();
            return;
        }
        m_ptDragOffset = point;
        m_bMoving = TRUE;
        ClientToScreen(&point);
        if (m_bThickFrame) m_ptDragOffset += frameSize();
        DrawMoveFrame(point);
        m_ptDragLast = point;
        SetCapture();
        return;
    }
    if (*widgetry::ResizeEdge() != 0 && m_nCount > 0) {
        m_bResizing = TRUE;
        GetWindowRect(widgetry::ResizeRect());
        DrawResizeFrame(*widgetry::ResizeRect(), TRUE);
        SetCapture();
        return;
    }
    COldToolBar::OnLButtonDown(nFlags, point);
    CString text;
    if (m_iButtonCapture >= 0) GetButtonText(m_iButtonCapture, text);
    if (CWnd* parent = GetParent()) parent->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(LPCTSTR(text)));
}

void CPaletteToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bMoving) {
        ClientToScreen(&point);
        DrawMoveFrame(m_ptDragLast);
        DrawMoveFrame(point);
        m_ptDragLast = point;
        return;
    }
    if (m_bClosePressed) {
        BOOL inside = CRect(0, 0, kCloseArea, kCloseArea).PtInRect(point);
        if (inside != m_bCloseShownPressed) {
            m_bCloseShownPressed = inside;
            CClientDC dc(this);
            DrawCloseBox(&dc, inside);
        }
        return;
    }
    if (m_bResizing) {
        ClientToScreen(&point);
        trackResize(point);
        return;
    }
    UINT timer = *widgetry::TipTimer();
    if (!m_bButtonDown && (timer == 0 || *widgetry::WndTipTimer() != m_hWnd)) StartTipTimer(m_hWnd);
    COldToolBar::OnMouseMove(nFlags, point);
}

void CPaletteToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    bool child = (GetStyle() & WS_CHILD) != 0 && GetParent() != NULL;
    CRect parent;
    if (child) GetParent()->GetWindowRect(&parent);
    if (m_bMoving) {
        m_bMoving = FALSE;
        ReleaseCapture();
        DrawMoveFrame(m_ptDragLast);
        CPoint place = screen - m_ptDragOffset;
        if (child) {
            place -= CSize(parent.left + 1, parent.top + 1);
            ShowWindow(SW_SHOWNOACTIVATE);
        }
        SetWindowPos(NULL, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else if (m_bClosePressed) {
        m_bClosePressed = FALSE;
        ReleaseCapture();
        if (m_bCloseShownPressed) {
            m_bCloseShownPressed = FALSE;
            StopTipTimer();
            ShowWindow(SW_HIDE);
            WORD command = *widgetry::CloseCommand();
            if (command != 0 && GetParent() != NULL) GetParent()->SendMessage(WM_COMMAND, command, 0);
        }
    } else if (m_bResizing) {
        *widgetry::ResizeEdge() = 0;
        m_bResizing = FALSE;
        ReleaseCapture();
        CRect rect = *widgetry::ResizeRect();
        DrawResizeFrame(rect, TRUE);
        ReviseScroll();
        if (child) rect.OffsetRect(-(parent.left + 1), -(parent.top + 1));
        if (rect.right <= 1) rect.OffsetRect(-rect.left, 0);
        if (rect.bottom <= 1) rect.OffsetRect(0, -rect.top);
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    m_bButtonDown = FALSE;
    COldToolBar::OnLButtonUp(nFlags, point);
}

// The window size that whole buttons fill for a candidate window width or height.
CSize CPaletteToolBar::snapWindow(int nLength, BOOL bHorz) const
{
    CSize frame = frameSize();
    int extraWidth = m_cxLeftBorder + m_cxRightBorder + 2 * frame.cx;
    int scroll = m_bGrid && !allFit() ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    int extraHeight = m_cyTopBorder + m_cyBottomBorder + 2 * frame.cy + scroll;
    CSize content = SnapSize(std::max(0, nLength - (bHorz ? extraWidth : extraHeight)), bHorz);
    return CSize(content.cx + extraWidth, content.cy + extraHeight);
}

// One mouse step of a resize to screen point `point`.
void CPaletteToolBar::trackResize(CPoint point)
{
    MINMAXINFO limits{};
    OnGetMinMaxInfo(&limits);
    CSize minimum(limits.ptMinTrackSize), maximum(limits.ptMaxTrackSize);
    CRect old = *widgetry::ResizeRect();
    int newLeft = std::clamp<int>(point.x, old.left - maximum.cx, old.right - minimum.cx);
    int newRight = std::clamp<int>(point.x, old.left + minimum.cx, old.right + maximum.cx);
    int newTop = std::clamp<int>(point.y, old.top - maximum.cy, old.bottom - minimum.cy);
    int newBottom = std::clamp<int>(point.y, old.top + minimum.cy, old.bottom + maximum.cy);
    UINT edge = *widgetry::ResizeEdge();
    bool horizontal;
    int candidate;
    switch (edge) {
    case HTLEFT: horizontal = true; candidate = old.right - newLeft; break;
    case HTRIGHT: horizontal = true; candidate = newRight - old.left; break;
    case HTTOP: horizontal = false; candidate = old.bottom - newTop; break;
    case HTBOTTOM: horizontal = false; candidate = newBottom - old.top; break;
    default: {
        bool left = edge == HTTOPLEFT || edge == HTBOTTOMLEFT, top = edge == HTTOPLEFT || edge == HTTOPRIGHT;
        int width = left ? old.right - newLeft : newRight - old.left;
        int height = top ? old.bottom - newTop : newBottom - old.top;
        horizontal = width >= height;
        candidate = horizontal ? width : height;
    }
    }
    // Snap, then move the candidate by whole buttons until the size meets the limits; a
    // size that can never meet them keeps the last size that did (or the current one).
    int step = horizontal ? m_sizeButton.cx : m_sizeButton.cy;
    CSize kept = old.Size(), previous(-1, -1);
    for (int n = 0; n < kSnapSteps; ++n) {
        CSize size = snapWindow(candidate, horizontal);
        int change = 0;
        if (size.cy < minimum.cy) change = horizontal ? -1 : +1;
        else if (size.cy > maximum.cy) change = horizontal ? +1 : -1;
        else if (size.cx < minimum.cx) change = horizontal ? +1 : -1;
        else if (size.cx > maximum.cx) change = horizontal ? -1 : +1;
        if (change == 0) {
            kept = size;
            break;
        }
        if (size == previous) break;
        previous = size;
        candidate += change * step;
    }
    CRect rect = old;
    bool left = edge == HTLEFT || edge == HTTOPLEFT || edge == HTBOTTOMLEFT;
    bool top = edge == HTTOP || edge == HTTOPLEFT || edge == HTTOPRIGHT;
    if (left) rect.left = rect.right - kept.cx;
    else rect.right = rect.left + kept.cx;
    if (top) rect.top = rect.bottom - kept.cy;
    else rect.bottom = rect.top + kept.cy;
    if (rect == old) return;
    DrawResizeFrame(old, TRUE);
    DrawResizeFrame(rect, TRUE);
    *widgetry::ResizeRect() = rect;
}

void CPaletteToolBar::ReviseScroll()
{
    if (!m_bGrid || m_hWnd == NULL) return;
    if (!allFit()) {
        int last = (m_nCount - 1) / std::max(1, m_nRows) - m_nColumns + 1;
        ShowScrollBar(SB_HORZ, TRUE);
        SetScrollRange(SB_HORZ, 0, last, FALSE);
        while (m_nScrollPos > 0 && m_nScrollPos > last) --m_nScrollPos;
        SetScrollPos(SB_HORZ, m_nScrollPos, TRUE);
    } else {
        ShowScrollBar(SB_HORZ, FALSE);
        m_nScrollPos = 0;
    }
}

void CPaletteToolBar::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int low = 0, high = 0;
    GetScrollRange(SB_HORZ, &low, &high);
    int position = m_nScrollPos;
    switch (nSBCode) {
    case SB_LINELEFT:
    case SB_PAGELEFT:
        if (position > low) --position;
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        if (position < high) ++position;
        break;
    case SB_THUMBPOSITION:
        position = int(nPos);
        break;
    default:
        break;
    }
    if (position != m_nScrollPos) {
        m_nScrollPos = position;
        SetScrollPos(SB_HORZ, position, TRUE);
        Invalidate();
    }
    CWnd::OnHScroll(nSBCode, nPos, pScrollBar);
}
