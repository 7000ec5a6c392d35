// A characteristic area: per characteristic of a range a label and its control, laid out
// in columns of cells; or, for a picture area, one picture row per characteristic, the
// rows adopted by the model UI's graphic list.
#pragma once

#include <memory>
#include <vector>

#include "caract_controls.h"
#include "model_reading.h"
#include "ui_part.h"

namespace modgui {

class CCaractArea : public CUiPart {
public:
    CCaractArea(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify, const std::vector<CaractView>& caracts,
                UINT firstId, int columns);
    // A picture area: its rows are the model UI's graphics first to first + count - 1.
    CCaractArea(CModelUi& ui, const CRect& rect, DWORD firstGraph, DWORD graphCount);

    void Refresh() override;
    void Move(const CRect& rect) override;
    void Enable(bool enable) override;
    CRect Bounds() const override { return m_rect; }
    void SetShowDefault(bool show) { m_showDefault = show; }
    // True when every list characteristic of the area has a chosen value.
    bool AllChosen() const;
    void Show(bool show);

private:
    struct Cell {
        DWORD caractId = 0;
        std::unique_ptr<CStatic> label;
        std::unique_ptr<CCaractCombo> combo;
        std::unique_ptr<CCaractEdit> edit;
    };
    void layOut();

    CModelUi& m_ui;
    CRect m_rect;
    int m_columns = 1;
    std::vector<Cell> m_cells;
    DWORD m_firstGraph = 0, m_graphCount = 0;
    bool m_showDefault = false;
};

} // namespace modgui
