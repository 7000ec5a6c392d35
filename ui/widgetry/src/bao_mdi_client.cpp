// The MDI client's background.
#include "widgetry/bao_mdi.h"
#include "widgetry/widgetry_state.h"

IMPLEMENT_DYNAMIC(CBaoMdi, CWnd)

BEGIN_MESSAGE_MAP(CBaoMdi, CWnd)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
const COLORREF kGrey = RGB(128, 128, 128);
// Halves taken towards minus infinity.
int floorHalf(int n) { return n >= 0 ? n / 2 : -((-n + 1) / 2); }
} // namespace

CBaoMdi::~CBaoMdi() { m_bmpBackground.DeleteObject(); }

void CBaoMdi::SetBitmap(LPCTSTR lpszResourceName)
{
    m_bmpBackground.DeleteObject();
    if (!m_bmpBackground.LoadBitmap(lpszResourceName)) {
        HINSTANCE previous = widgetry::SwitchWidgetryResources(NULL);
        m_bmpBackground.LoadBitmap(lpszResourceName);
        widgetry::SwitchWidgetryResources(previous);
    }
    if (m_hWnd != NULL) InvalidateRect(NULL, TRUE);
}

BOOL CBaoMdi::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CBrush grey(kGrey);
    pDC->SetBrushOrg(0, 0);
    CBrush* old = pDC->SelectObject(&grey);
    pDC->PatBlt(client.left, client.top, client.Width(), client.Height(), PATCOPY);
    pDC->SelectObject(old);
    if (m_bmpBackground.m_hObject == NULL) return TRUE;
    BITMAP info;
    m_bmpBackground.GetBitmap(&info);
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC)) return TRUE;
    CBitmap* oldBitmap = memory.SelectObject(&m_bmpBackground);
    COLORREF oldBack = pDC->SetBkColor(kGrey);
    pDC->BitBlt(floorHalf(client.Width() - info.bmWidth), floorHalf(client.Height() - info.bmHeight), info.bmWidth,
                info.bmHeight, &memory, 0, 0, SRCCOPY);
    pDC->SetBkColor(oldBack);
    memory.SelectObject(oldBitmap);
    return TRUE;
}

void CBaoMdi::OnSize(UINT, int cx, int cy)
{
    Default();
    if (m_cxLast == 0 && m_cyLast == 0) {
        m_cxLast = cx;
        m_cyLast = cy;
        return;
    }
    if (cx == m_cxLast && cy == m_cyLast) return;
    m_cxLast = cx;
    m_cyLast = cy;
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_ALLCHILDREN);
}
