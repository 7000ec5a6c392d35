// The palettes' tooltip window.
#include "widgetry/tool_tip_wnd.h"

#include "widgetry/system_charset.h"

BEGIN_MESSAGE_MAP(CToolTipWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace widgetry {
HFONT createTipFont()
{
    return ::CreateFont(-11, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, SystemCharset(), OUT_DEFAULT_PRECIS, 18,
                        DEFAULT_QUALITY, 0x20, "Arial");
}
} // namespace widgetry

CToolTipWnd::~CToolTipWnd() { DestroyWindow(); }

BOOL CToolTipWnd::Create(CWnd* pParentWnd, COLORREF crBack)
{
    m_crBack = crBack;
    static CString windowClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CreateEx(0, windowClass, "", WS_POPUP | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                    pParentWnd != NULL ? pParentWnd->GetSafeHwnd() : NULL, NULL, NULL);
}

void CToolTipWnd::Show(int x, int y, LPCTSTR lpszText)
{
    m_strText = lpszText != NULL ? lpszText : "";
    int feed = m_strText.Find('\n');
    if (feed >= 0) m_strText = m_strText.Mid(feed + 1);
    if (m_strText.IsEmpty() || m_hWnd == NULL) return;
    HDC measure = ::CreateCompatibleDC(NULL);
    HFONT font = widgetry::createTipFont();
    HGDIOBJ old = ::SelectObject(measure, font);
    SIZE text{0, 0};
    ::GetTextExtentPoint32(measure, m_strText, m_strText.GetLength(), &text);
    ::SelectObject(measure, old);
    ::DeleteObject(font);
    ::DeleteDC(measure);
    int screenWidth = ::GetSystemMetrics(SM_CXSCREEN), screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    int w = text.cx, h = text.cy;
    if (w + x + 2 >= screenWidth) {
        x = x + 15 - w;
        if (w + x + 4 >= screenWidth) x = screenWidth - w - 5;
    }
    if (h + y + 21 >= screenHeight) y = y - 23 - h;
    SetWindowPos(NULL, x - 2, y + 17, w + 4, h + 4, SWP_NOACTIVATE | SWP_NOZORDER);
    Invalidate();
    ShowWindow(SW_SHOWNOACTIVATE);
    UpdateWindow();
}

void CToolTipWnd::Hide()
{
    if (m_hWnd != NULL) ShowWindow(SW_HIDE);
}

void CToolTipWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush back(m_crBack);
    CBrush* oldBrush = dc.SelectObject(&back);
    dc.Rectangle(&client);
    dc.SelectObject(oldBrush);
    HFONT font = widgetry::createTipFont();
    HGDIOBJ oldFont = ::SelectObject(dc.m_hDC, font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(2, 2, m_strText);
    ::SelectObject(dc.m_hDC, oldFont);
    ::DeleteObject(font);
}
