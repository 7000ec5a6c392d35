// The controls of one characteristic: a drop-down list of its values, or an edit for a
// free-entry value. Each handles its own notifications by reflection, so it works in any
// caller's dialog, and reports user input to its model UI.
#pragma once

#include <afxwin.h>

#include <string>
#include <utility>
#include <vector>

namespace modgui {

class CModelUi;

class CCaractCombo : public CComboBox {
public:
    CCaractCombo(CModelUi& ui, DWORD caractId, HWND notify) : m_ui(ui), m_caractId(caractId), m_notify(notify) {}
    // Lists an empty first line (it withdraws the choice), then the values the model
    // offers. The model's value is selected when the characteristic was chosen, or, with
    // showDefault, also when the model only shows it.
    void Fill(bool showDefault);

protected:
    afx_msg void OnSelChange();
    DECLARE_MESSAGE_MAP()

private:
    CModelUi& m_ui;
    DWORD m_caractId;
    HWND m_notify;
    // The labels of the values (they never change), and what the list shows: its codes
    // and the selected line, so that an unchanged list is not filled again.
    std::vector<std::pair<BYTE, std::string>> m_labels;
    std::vector<BYTE> m_shownCodes;
    int m_shownSelection = -2;
    bool m_userSelected = false;
};

class CCaractEdit : public CEdit {
public:
    CCaractEdit(CModelUi& ui, DWORD caractId, HWND notify) : m_ui(ui), m_caractId(caractId), m_notify(notify) {}
    // Shows the characteristic's free value (nothing when none is set), unless the user
    // is typing in it.
    void Fill();

protected:
    afx_msg void OnKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    CModelUi& m_ui;
    DWORD m_caractId;
    HWND m_notify;
    CString m_shown;
};

} // namespace modgui
