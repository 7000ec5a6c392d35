// Components 7 and 13 (see quantity_component.h).
#include "quantity_component.h"

#include <cerrno>
#include <cstdlib>

#include "model_ui.h"
#include "modgui_ids.h"
#include "module_text.h"

namespace modgui {

CQuantityComponent::CQuantityComponent(CModelUi& ui, bool oneLine, CWnd* window, const CRect& rect, UINT firstId)
    : m_ui(ui), m_oneLine(oneLine), m_rect(rect)
{
    ControlIds ids(firstId);
    readQuantity(ui.Session(), m_view);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const CRect none(0, 0, 1, 1);
    if (!oneLine) m_frame.Create(moduleText(IDS_QUANTITY_TITLE), child | BS_GROUPBOX, none, window, ids.take());
    m_quantityLabel.Create(moduleText(IDS_QUANTITY_LABEL), child | SS_LEFT, none, window, ids.take());
    createSunken(m_quantity, "EDIT", child | WS_TABSTOP | ES_NUMBER, window, ids.take());
    // The arrows keep the width they are made with when they move beside the field.
    m_spin.Create(child | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                  CRect(0, 0, GetSystemMetrics(SM_CXVSCROLL), 1), window, ids.take());
    m_spin.SetBuddy(&m_quantity);
    m_spin.SetRange32(int(m_view.qte.minimum),
                      m_view.qte.maximum < m_view.qte.minimum ? 0x7FFFFFFF : int(m_view.qte.maximum));
    m_nameLabel.Create(moduleText(IDS_NAME_LABEL), child | SS_LEFT, none, window, ids.take());
    createSunken(m_name, "EDIT", child | WS_TABSTOP | ES_AUTOHSCROLL, window, ids.take());
    layOut();
    Refresh();
}

void CQuantityComponent::layOut()
{
    const int x = m_rect.left, y = m_rect.top, w = m_rect.Width();
    if (m_oneLine) {
        const int half = w / 2;
        m_quantityLabel.MoveWindow(x, y + 4, half / 2, 16);
        m_quantity.MoveWindow(x + half / 2, y, half / 2 - 20, 22);
        m_nameLabel.MoveWindow(x + half, y + 4, half / 2, 16);
        m_name.MoveWindow(x + half + half / 2, y, half / 2 - 4, 22);
    } else {
        m_frame.MoveWindow(x, y, w, m_rect.Height());
        m_quantityLabel.MoveWindow(x + 10, y + 18, w - 20, 16);
        m_quantity.MoveWindow(x + 10, y + 34, w / 2, 22);
        m_nameLabel.MoveWindow(x + 10, y + 60, w - 20, 16);
        m_name.MoveWindow(x + 10, y + 76, w - 20, 22);
    }
    // Attaching the buddy writes the arrows' position into the field: what the field showed
    // (the model's quantity, or what the user typed) is kept.
    CString shown;
    m_quantity.GetWindowText(shown);
    m_spin.SetBuddy(&m_quantity);
    m_quantity.SetWindowText(shown);
    const int quantity = m_view.showsQuantity() ? SW_SHOW : SW_HIDE;
    const int name = m_view.showsName() ? SW_SHOW : SW_HIDE;
    m_quantityLabel.ShowWindow(quantity);
    m_quantity.ShowWindow(quantity);
    m_spin.ShowWindow(m_view.quantityEditable() ? SW_SHOW : SW_HIDE);
    m_nameLabel.ShowWindow(name);
    m_name.ShowWindow(name);
}

void CQuantityComponent::Refresh()
{
    readQuantity(m_ui.Session(), m_view);
    m_quantity.EnableWindow(m_view.quantityEditable());
    m_name.EnableWindow(m_view.nameEditable());
    m_name.LimitText(UINT(kFunctionalNameMax));
    if (::GetFocus() != m_quantity.GetSafeHwnd()) ShowQuantity(DWORD(m_view.qte.quantity));
    if (::GetFocus() != m_name.GetSafeHwnd()) m_name.SetWindowText(m_view.functionalName.c_str());
}

void CQuantityComponent::ShowQuantity(DWORD quantity)
{
    // The arrows count on from the quantity shown; the field shows it exactly, even out of
    // the arrows' range.
    m_spin.SendMessage(UDM_SETPOS32, 0, LPARAM(LONG(quantity)));
    CString text;
    text.Format("%lu", static_cast<unsigned long>(quantity));
    m_quantity.SetWindowText(text);
}

void CQuantityComponent::Move(const CRect& rect)
{
    m_rect = rect;
    layOut();
}

void CQuantityComponent::Enable(bool enable)
{
    m_quantity.EnableWindow(enable && m_view.quantityEditable());
    m_name.EnableWindow(enable && m_view.nameEditable());
    m_spin.EnableWindow(enable);
}

bool CQuantityComponent::Validate()
{
    readQuantity(m_ui.Session(), m_view);
    HWND owner = m_quantity.GetParent() ? m_quantity.GetParent()->GetSafeHwnd() : nullptr;
    if (m_view.quantityEditable() && m_quantity.GetSafeHwnd()) {
        CString text;
        m_quantity.GetWindowText(text);
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(text, &end, 10);
        const bool whole = !text.IsEmpty() && end && *end == '\0' && errno == 0;
        if (!whole || !m_view.allows(value)) {
            CString message;
            if (m_view.qte.maximum < m_view.qte.minimum)
                message.Format(moduleText(IDS_QUANTITY_MINIMUM), long(m_view.qte.minimum));
            else
                message.Format(moduleText(IDS_QUANTITY_RANGE), long(m_view.qte.minimum), long(m_view.qte.maximum));
            ::MessageBox(owner, message, moduleText(IDS_QUANTITY_TITLE), MB_OK | MB_ICONEXCLAMATION);
            m_quantity.SetFocus();
            return false;
        }
        MODCOR_ModifQte(m_ui.Session(), LONG(value));
    }
    if (m_view.nameEditable() && m_name.GetSafeHwnd()) {
        CString text;
        m_name.GetWindowText(text);
        if (size_t(text.GetLength()) > kFunctionalNameMax) {
            CString message;
            message.Format(moduleText(IDS_NAME_TOO_LONG), int(kFunctionalNameMax));
            ::MessageBox(owner, message, moduleText(IDS_NAME_LABEL), MB_OK | MB_ICONEXCLAMATION);
            m_name.SetFocus();
            return false;
        }
        MODCOR_ModifNomFonc(m_ui.Session(), text);
    }
    return true;
}

} // namespace modgui
