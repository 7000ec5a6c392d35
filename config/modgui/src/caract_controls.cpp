// The controls of one characteristic (see caract_controls.h).
#include "caract_controls.h"

#include <cstdlib>

#include "model_ui.h"

namespace modgui {

BEGIN_MESSAGE_MAP(CCaractCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

void CCaractCombo::Fill(bool showDefault)
{
    ResetContent();
    SetItemData(AddString(""), 0);
    int selected = -1;
    const bool shown = showDefault || m_ui.IsChosen(m_caractId);
    for (const ValueView& v : readValues(m_ui.Session(), m_caractId)) {
        if (!v.offered()) continue;
        const int line = AddString(v.label.c_str());
        SetItemData(line, v.code);
        if (v.state == 3 && shown) selected = line;
    }
    SetCurSel(selected);
}

void CCaractCombo::OnSelChange()
{
    const int line = GetCurSel();
    if (line < 0) return;
    m_ui.UserChoosesValue(m_caractId, BYTE(GetItemData(line)), m_notify);
}

BEGIN_MESSAGE_MAP(CCaractEdit, CEdit)
    ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

void CCaractEdit::Fill()
{
    if (::GetFocus() == m_hWnd) return;
    ModcorFreeValue value{};
    CString text;
    if ((MODCOR_GetValDefCaract(m_ui.Session(), m_caractId, &value) & 0xFFFF) == 0 && value.isSet)
        text.Format("%g", double(value.value));
    m_shown = text;
    SetWindowText(text);
}

void CCaractEdit::OnKillFocus()
{
    CString text;
    GetWindowText(text);
    if (text == m_shown) return;
    char* end = nullptr;
    const float value = std::strtof(text, &end);
    if (text.IsEmpty() || end == nullptr || *end != '\0') {
        // Not a number: the model's value comes back.
        MessageBeep(MB_ICONHAND);
        m_ui.RefreshAll();
        return;
    }
    m_shown = text;
    m_ui.UserSetsFreeValue(m_caractId, value, m_notify);
}

} // namespace modgui
