// A characteristic area (see caract_area.h).
#include "caract_area.h"

#include <algorithm>

#include "graph_row.h"
#include "model_ui.h"

namespace modgui {

namespace {

constexpr int kLabelHeight = 16;
constexpr int kControlHeight = 22;
constexpr int kDropHeight = 200;
constexpr int kMinCellHeight = 40;

} // namespace

CCaractArea::CCaractArea(CModelUi& ui, CWnd* window, const CRect& rect, HWND notify,
                         const std::vector<CaractView>& caracts, UINT firstId, int columns)
    : m_ui(ui), m_rect(rect), m_columns(std::max(columns, 1))
{
    ControlIds ids(firstId);
    m_cells.reserve(caracts.size());
    for (const CaractView& c : caracts) {
        Cell cell;
        cell.caractId = c.id;
        cell.label = std::make_unique<CStatic>();
        cell.label->Create(c.name.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(0, 0, 1, 1), window, ids.take());
        if (c.freeEntry()) {
            cell.edit = std::make_unique<CCaractEdit>(ui, c.id, notify);
            createSunken(*cell.edit, "EDIT", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, window, ids.take());
        } else {
            cell.combo = std::make_unique<CCaractCombo>(ui, c.id, notify);
            cell.combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST, CRect(0, 0, 1, 1),
                               window, ids.take());
        }
        m_cells.push_back(std::move(cell));
    }
    layOut();
    Refresh();
}

CCaractArea::CCaractArea(CModelUi& ui, const CRect& rect, DWORD firstGraph, DWORD graphCount)
    : m_ui(ui), m_rect(rect), m_firstGraph(firstGraph), m_graphCount(graphCount)
{
    layOut();
}

void CCaractArea::layOut()
{
    if (m_graphCount > 0) {
        const int rowHeight = m_rect.Height() / int(m_graphCount);
        for (DWORD i = 0; i < m_graphCount; ++i)
            if (CGraphRow* row = m_ui.Graph(m_firstGraph + i))
                row->Move(CRect(m_rect.left, m_rect.top + int(i) * rowHeight, m_rect.right,
                                m_rect.top + int(i + 1) * rowHeight));
        return;
    }
    if (m_cells.empty()) return;
    const int rows = int((m_cells.size() + size_t(m_columns) - 1) / size_t(m_columns));
    const int cellWidth = m_rect.Width() / m_columns;
    const int cellHeight = std::max(m_rect.Height() / rows, kMinCellHeight);
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const int x = m_rect.left + int(i % size_t(m_columns)) * cellWidth + 4;
        const int y = m_rect.top + int(i / size_t(m_columns)) * cellHeight + 2;
        const int width = std::max(cellWidth - 8, 1);
        Cell& cell = m_cells[i];
        if (cell.label->GetSafeHwnd()) cell.label->MoveWindow(x, y, width, kLabelHeight);
        if (cell.combo && cell.combo->GetSafeHwnd()) cell.combo->MoveWindow(x, y + kLabelHeight, width, kDropHeight);
        if (cell.edit && cell.edit->GetSafeHwnd()) cell.edit->MoveWindow(x, y + kLabelHeight, width, kControlHeight);
    }
}

void CCaractArea::Refresh()
{
    for (Cell& cell : m_cells) {
        if (cell.combo && cell.combo->GetSafeHwnd()) cell.combo->Fill(m_showDefault);
        if (cell.edit && cell.edit->GetSafeHwnd()) cell.edit->Fill();
    }
}

void CCaractArea::Move(const CRect& rect)
{
    m_rect = rect;
    layOut();
}

void CCaractArea::Enable(bool enable)
{
    for (DWORD i = 0; i < m_graphCount; ++i)
        if (CGraphRow* row = m_ui.Graph(m_firstGraph + i)) row->Enable(enable);
    for (Cell& cell : m_cells) {
        if (cell.combo && cell.combo->GetSafeHwnd()) cell.combo->EnableWindow(enable);
        if (cell.edit && cell.edit->GetSafeHwnd()) cell.edit->EnableWindow(enable);
    }
}

void CCaractArea::Show(bool show)
{
    const int how = show ? SW_SHOW : SW_HIDE;
    for (Cell& cell : m_cells) {
        if (cell.label->GetSafeHwnd()) cell.label->ShowWindow(how);
        if (cell.combo && cell.combo->GetSafeHwnd()) cell.combo->ShowWindow(how);
        if (cell.edit && cell.edit->GetSafeHwnd()) cell.edit->ShowWindow(how);
    }
}

bool CCaractArea::AllChosen() const
{
    auto chosen = [&](DWORD caractId) { return m_ui.IsChosen(caractId); };
    for (const Cell& cell : m_cells)
        if (cell.combo && !chosen(cell.caractId)) return false;
    for (DWORD i = 0; i < m_graphCount; ++i)
        if (CGraphRow* row = m_ui.Graph(m_firstGraph + i); row && !chosen(row->CaractId())) return false;
    return true;
}

} // namespace modgui
