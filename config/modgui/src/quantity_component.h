// Components 7 (a panel) and 13 (one line): the quantity with an up-down control and the
// functional name, each shown as the model's visibility code says.
#pragma once

#include "model_reading.h"
#include "ui_part.h"

namespace modgui {

class CQuantityComponent : public CUiPart {
public:
    CQuantityComponent(CModelUi& ui, bool oneLine, CWnd* window, const CRect& rect, UINT firstId);
    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool enable) override;
    CRect Bounds() const override { return m_rect; }
    // Checks the shown, editable fields and applies them: false after telling the user and
    // putting the focus on the field.
    bool Validate();
    void ShowQuantity(DWORD quantity);

private:
    void layOut();

    CModelUi& m_ui;
    bool m_oneLine;
    CRect m_rect;
    QuantityView m_view;
    CButton m_frame;
    CStatic m_quantityLabel, m_nameLabel;
    CEdit m_quantity, m_name;
    CSpinButtonCtrl m_spin;
};

// The functional name's place holds 8 bytes, its terminator included.
constexpr size_t kFunctionalNameMax = 7;

} // namespace modgui
