// A row of pictures for one characteristic: one owner-drawn button per graphic value
// showing the bitmap its picture file holds (a square), else its text (as wide as the
// text needs, centred). The chosen value is drawn pushed in over the dithered face, an
// impossible one disabled. A click chooses the value; a double click chooses
// it and tells the notify window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graph_values.h"
#include "ui_part.h"

namespace modgui {

class CPictureButton : public CButton {
public:
    CPictureButton(CModelUi& ui, DWORD caractId, BYTE code, HWND notify, std::string text, HBITMAP bitmap);
    ~CPictureButton() override;
    void SetChosen(bool chosen);
    bool Chosen() const { return m_chosen; }
    BYTE Code() const { return m_code; }
    void DrawItem(LPDRAWITEMSTRUCT draw) override;
    // The width the button needs at `height`: a picture's square, or its label's width.
    int WidthFor(int height);
    static constexpr int kLabelMargin = 8;

protected:
    afx_msg void OnClicked();
    afx_msg void OnDoubleClicked();
    DECLARE_MESSAGE_MAP()

private:
    CModelUi& m_ui;
    DWORD m_caractId;
    BYTE m_code;
    HWND m_notify;
    std::string m_text;
    HBITMAP m_bitmap;
    bool m_chosen = false;
};

class CGraphRow : public CUiPart {
public:
    CGraphRow(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, DWORD caractId, UINT firstId);
    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool enable) override;
    // The row's rectangle, and the buttons that reach past it.
    CRect Bounds() const override;
    DWORD CaractId() const { return m_caractId; }
    // Shows the first possible value pressed when nothing is chosen (shown only).
    void SetShowDefault(bool show) { m_showDefault = show; }
    size_t ButtonCount() const { return m_buttons.size(); }
    CPictureButton* Button(size_t i) const { return i < m_buttons.size() ? m_buttons[i].get() : nullptr; }

private:
    CModelUi& m_ui;
    CRect m_rect;
    DWORD m_caractId;
    bool m_enabled = true;
    bool m_showDefault = false;
    std::vector<std::unique_ptr<CPictureButton>> m_buttons;
};

} // namespace modgui
