// The hierarchy list's tip: a disabled pop-up over a cut item text showing all of it.
#include "widgetry/list_hier.h"

BEGIN_MESSAGE_MAP(CListHierTip, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CListHierTip::Create(CWnd* pList)
{
    LPCTSTR windowClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL);
    return CreateEx(0, windowClass, "", WS_POPUP | WS_DISABLED, 0, 0, 0, 0, pList ? pList->m_hWnd : NULL, NULL, NULL);
}

void CListHierTip::Show(LPCTSTR lpszText, const RECT& rcScreen, COLORREF crBack, COLORREF crText, HFONT hFont)
{
    m_strText = lpszText ? lpszText : "";
    m_crBack = crBack;
    m_crText = crText;
    m_hFont = hFont;
    if (!m_hWnd) return;
    Invalidate();
    if (m_strText.IsEmpty()) return;
    SetWindowPos(NULL, rcScreen.left, rcScreen.top, rcScreen.right - rcScreen.left + 1, rcScreen.bottom - rcScreen.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNA);
}

void CListHierTip::Hide()
{
    if (m_hWnd) ShowWindow(SW_HIDE);
}

void CListHierTip::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush brush(m_crBack);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(&client);
    dc.SelectObject(oldBrush);
    HGDIOBJ oldFont = m_hFont ? ::SelectObject(dc.m_hDC, m_hFont) : NULL;
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crText);
    dc.TextOut(2, 1, m_strText);
    if (oldFont) ::SelectObject(dc.m_hDC, oldFont);
}
