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
    const DWORD session = m_ui.Session();
    if (m_labels.empty()) m_labels = readValueLabels(session, m_caractId);
    WORD count = 0;
    ModcorValueState* states = nullptr;
    if ((MODCOR_GetValCaract(session, m_caractId, &count, &states) & 0xFFFF) != 0 || !states) count = 0;
    std::vector<BYTE> codes;
    BYTE chosen = 0;
    for (WORD i = 0; i < count; ++i) {
        if (states[i].state != 2 && states[i].state != 3) continue;
        codes.push_back(states[i].code);
        if (states[i].state == 3) chosen = states[i].code;
    }
    int selected = -1;
    if (chosen != 0 && (showDefault || m_ui.IsChosen(m_caractId)))
        for (size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == chosen) selected = int(i) + 1;
    // The user's selection is the one thing that changes the list behind our back.
    if (codes == m_shownCodes && selected == m_shownSelection && !m_userSelected) return;
    m_userSelected = false;
    ResetContent();
    SetItemData(AddString(""), 0);
    for (BYTE code : codes) {
        const char* label = "";
        for (const auto& [c, text] : m_labels)
            if (c == code) label = text.c_str();
        SetItemData(AddString(label), code);
    }
    SetCurSel(selected);
    m_shownCodes = std::move(codes);
    m_shownSelection = selected;
}

void CCaractCombo::OnSelChange()
{
    m_userSelected = true;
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
