// Components 8 and 10 (see state_components.h).
#include "state_components.h"

#include "model_ui.h"
#include "modgui_ids.h"
#include "module_text.h"

namespace modgui {

BEGIN_MESSAGE_MAP(CCoherenceLamp, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CCoherenceLamp::SetColour(Colour colour)
{
    m_colour = colour;
    static const UINT names[] = {IDS_LAMP_RED, IDS_LAMP_YELLOW, IDS_LAMP_GREEN};
    SetWindowText(moduleText(names[int(colour)]));
    Invalidate();
}

void CCoherenceLamp::OnPaint()
{
    CPaintDC dc(this);
    CRect r;
    GetClientRect(r);
    dc.FillSolidRect(r, GetSysColor(COLOR_BTNFACE));
    const COLORREF fill = m_colour == Colour::Red      ? RGB(255, 0, 0)
                          : m_colour == Colour::Yellow ? RGB(255, 255, 0)
                                                       : RGB(0, 192, 0);
    CBrush brush(fill);
    CBrush* old = dc.SelectObject(&brush);
    const int side = r.Width() < r.Height() ? r.Width() : r.Height();
    dc.Ellipse(r.left + 1, r.top + 1, r.left + side - 1, r.top + side - 1);
    dc.SelectObject(old);
}

CLampComponent::CLampComponent(CModelUi& ui, CWnd* window, const CRect& rect, UINT firstId) : m_ui(ui), m_rect(rect)
{
    m_lamp.Create("", WS_CHILD | WS_VISIBLE, rect, window, firstId);
    Refresh();
}

void CLampComponent::Refresh()
{
    if (!m_lamp.GetSafeHwnd()) return;
    using Colour = CCoherenceLamp::Colour;
    if (validCombiCount(m_ui.Session()) == 0) return m_lamp.SetColour(Colour::Red);
    for (const CaractView& c : readCaracts(m_ui.Session()))
        if (!c.freeEntry() && !m_ui.IsChosen(c.id)) return m_lamp.SetColour(Colour::Yellow);
    m_lamp.SetColour(Colour::Green);
}

void CLampComponent::Move(const CRect& rect)
{
    m_rect = rect;
    if (m_lamp.GetSafeHwnd()) m_lamp.MoveWindow(rect);
}

CResultComponent::CResultComponent(CModelUi& ui, CWnd* window, const CRect& rect, UINT firstId) : m_ui(ui), m_rect(rect)
{
    ControlIds ids(firstId);
    createSunken(m_references, "LISTBOX", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT, window,
                 ids.take());
    m_count.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 1, 1), window, ids.take());
    Move(rect);
    Refresh();
}

void CResultComponent::Refresh()
{
    m_lines.Show(m_references, referenceLines(m_ui.Session()));
    if (m_count.GetSafeHwnd()) {
        CString text;
        text.Format(moduleText(IDS_VALID_COMBIS), unsigned(validCombiCount(m_ui.Session())));
        m_count.SetWindowText(text);
    }
}

void CResultComponent::Move(const CRect& rect)
{
    m_rect = rect;
    if (m_references.GetSafeHwnd()) m_references.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() - 20);
    if (m_count.GetSafeHwnd()) m_count.MoveWindow(rect.left, rect.bottom - 18, rect.Width(), 16);
}

} // namespace modgui
