// Component 2: the accessory groups, two groups per row of 185 x 130 pixels with a check
// box per accessory, and the current references in the next cell when it fits.
#pragma once

#include <memory>
#include <vector>

#include "list_lines.h"
#include "model_reading.h"
#include "ui_part.h"

namespace modgui {

class CAccessoryCheck : public CButton {
public:
    CAccessoryCheck(CModelUi& ui, BYTE letter, HWND notify) : m_ui(ui), m_letter(letter), m_notify(notify) {}
    BYTE Letter() const { return m_letter; }

protected:
    afx_msg void OnClicked();
    DECLARE_MESSAGE_MAP()

private:
    CModelUi& m_ui;
    BYTE m_letter;
    HWND m_notify;
};

class CReferencesComponent : public CUiPart {
public:
    CReferencesComponent(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, UINT firstId);
    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool enable) override;
    CRect Bounds() const override { return m_rect; }

private:
    void layOut();

    CModelUi& m_ui;
    CRect m_rect;
    bool m_enabled = true;
    std::vector<std::unique_ptr<CButton>> m_groups;
    std::vector<size_t> m_groupOf;  // the group box of each check box
    std::vector<std::unique_ptr<CAccessoryCheck>> m_checks;
    CListBox m_references;
    ListLines m_lines;
};

} // namespace modgui
