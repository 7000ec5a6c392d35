// Components that show the model's state: 8 the coherence lamp (red: no valid
// combination; yellow: characteristics unchosen; green: complete), and 10 the result panel
// (current references and the number of valid combinations).
#pragma once

#include "list_lines.h"
#include "ui_part.h"

namespace modgui {

class CCoherenceLamp : public CStatic {
public:
    enum class Colour { Red, Yellow, Green };
    void SetColour(Colour colour);

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    Colour m_colour = Colour::Yellow;
};

class CLampComponent : public CUiPart {
public:
    CLampComponent(CModelUi& ui, CWnd* window, const CRect& rect, UINT firstId);
    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool) override {}
    CRect Bounds() const override { return m_rect; }

private:
    CModelUi& m_ui;
    CRect m_rect;
    CCoherenceLamp m_lamp;
};

class CResultComponent : public CUiPart {
public:
    CResultComponent(CModelUi& ui, CWnd* window, const CRect& rect, UINT firstId);
    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool) override {}
    CRect Bounds() const override { return m_rect; }

private:
    CModelUi& m_ui;
    CRect m_rect;
    CListBox m_references;
    ListLines m_lines;
    CStatic m_count;
};

} // namespace modgui
