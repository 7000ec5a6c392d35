// The status bar with a bitmap pane.
#include "widgetry/bao_status_bar.h"

#include <memory>

IMPLEMENT_DYNAMIC(CBaoStatusBar, COldStatusBar)

BEGIN_MESSAGE_MAP(CBaoStatusBar, COldStatusBar)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CBaoStatusBar::CBaoStatusBar() : m_nBitmapPane(0) {}

CBaoStatusBar::~CBaoStatusBar() { m_bmpPane.DeleteObject(); }

BOOL CBaoStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0) return FALSE;
    m_nBitmapPane = nIDCount;
    std::unique_ptr<UINT[]> ids(new UINT[size_t(nIDCount) + 1]);
    for (int i = 0; i < nIDCount; ++i) ids[i] = lpIDArray != NULL ? lpIDArray[i] : ID_SEPARATOR;
    ids[nIDCount] = 0;
    BOOL result = COldStatusBar::SetIndicators(ids.get(), nIDCount + 1);
    // Until a bitmap comes the pane takes no room, so the indicators end at the bar's
    // right end (a separator's quarter of the screen would leave a gap there).
    if (result && m_bmpPane.m_hObject == NULL) SetPaneInfo(m_nBitmapPane, 0, SBPS_NOBORDERS, 0);
    UpdateBitmapPane();
    return result;
}

BOOL CBaoStatusBar::SetBitmap(LPCTSTR lpszResourceName)
{
    HINSTANCE instance = AfxFindResourceHandle(lpszResourceName, RT_BITMAP);
    HRSRC resource = ::FindResource(instance, lpszResourceName, RT_BITMAP);
    if (resource == NULL) return FALSE;
    HBITMAP bitmap = AfxLoadSysColorBitmap(instance, resource);
    if (bitmap == NULL) return FALSE;
    m_bmpPane.DeleteObject();
    m_bmpPane.Attach(bitmap);
    UpdateBitmapPane();
    return TRUE;
}

void CBaoStatusBar::UpdateBitmapPane()
{
    if (m_nBitmapPane == 0 || m_bmpPane.m_hObject == NULL || m_nBitmapPane >= m_nCount) return;
    BITMAP info;
    m_bmpPane.GetBitmap(&info);
    SetPaneInfo(m_nBitmapPane, 0, SBPS_NOBORDERS, info.bmWidth);
    if (m_hWnd == NULL) return;
    CRect pane;
    GetItemRect(m_nBitmapPane, &pane);
    InvalidateRect(&pane, FALSE);
}

void CBaoStatusBar::DoPaint(CDC* pDC)
{
    bool withPane = m_nBitmapPane != 0 && m_nBitmapPane < m_nCount;
    CRect pane;
    if (withPane) {
        GetItemRect(m_nBitmapPane, &pane);
        pDC->ExcludeClipRect(&pane);
    }
    COldStatusBar::DoPaint(pDC);
    if (!withPane || m_bmpPane.m_hObject == NULL) return;
    CRgn clip;
    clip.CreateRectRgnIndirect(&pane);
    pDC->SelectClipRgn(&clip);
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC)) return;
    CBitmap* old = memory.SelectObject(&m_bmpPane);
    BITMAP info;
    m_bmpPane.GetBitmap(&info);
    pDC->BitBlt(pane.left, pane.top, std::min<int>(info.bmWidth, pane.Width()), std::min<int>(info.bmHeight, pane.Height()),
                &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}

// The prompt is the text before the first line feed.
LRESULT CBaoStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    CString text = lParam != 0 ? reinterpret_cast<LPCTSTR>(lParam) : "";
    int feed = text.Find('\n');
    if (feed >= 0) text = text.Left(feed);
    if (m_nCount == 0) return -1;
    return SetPaneText(0, text, TRUE) ? 0 : -1;
}
