// Small window helpers of the configurator's dialogs (see dialog_places.h).
#include "dialog_places.h"

#include <algorithm>

namespace cnavi {

CRect ClientRectOfChild(const CWnd& dialog, const CWnd& child)
{
    CRect r;
    child.GetWindowRect(&r);
    dialog.ScreenToClient(&r);
    return r;
}

CRect QuadrupleRect(int a, int b, int c, int d, CSize dialog)
{
    if (a < c && b < d && c <= dialog.cx && d <= dialog.cy) return CRect(a, b, c, d);
    return CRect(a, b, a + c, b + d);
}

int FontLineHeight(HFONT font)
{
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font != nullptr ? HGDIOBJ(font) : ::GetStockObject(SYSTEM_FONT));
    TEXTMETRIC metrics{};
    ::GetTextMetrics(dc, &metrics);
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    return int(metrics.tmHeight + metrics.tmExternalLeading);
}

int WrappedTextHeight(CWnd& control, int width)
{
    CString text;
    control.GetWindowText(text);
    if (text.IsEmpty() || width <= 0) return 0;
    CClientDC dc(&control);
    CFont* font = control.GetFont();
    CFont* old = font != nullptr ? dc.SelectObject(font) : nullptr;
    CRect r(0, 0, width, 0);
    dc.DrawText(text, &r, DT_CALCRECT | DT_WORDBREAK | DT_LEFT);
    if (old != nullptr) dc.SelectObject(old);
    return r.Height();
}

void FitClientToChildren(CWnd& window, int margin)
{
    CRect client;
    window.GetClientRect(&client);
    CSize need(client.Width(), client.Height());
    for (CWnd* child = window.GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
        if (!child->IsWindowVisible()) continue;
        const CRect r = ClientRectOfChild(window, *child);
        need.cx = std::max(need.cx, int(r.right) + margin);
        need.cy = std::max(need.cy, int(r.bottom) + margin);
    }
    if (need == CSize(client.Width(), client.Height())) return;
    CRect outer;
    window.GetWindowRect(&outer);
    window.SetWindowPos(nullptr, 0, 0, outer.Width() + need.cx - client.Width(), outer.Height() + need.cy - client.Height(),
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int RowsFor(int count, int perRow)
{
    if (count <= 0 || perRow <= 0) return 0;
    return count / perRow + (count % perRow != 0 ? 1 : 0);
}

WaitCursor::WaitCursor() : m_previous(::SetCursor(::LoadCursor(nullptr, IDC_WAIT))) {}

WaitCursor::~WaitCursor() { ::SetCursor(m_previous); }

} // namespace cnavi
