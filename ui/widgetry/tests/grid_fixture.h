// What the grid tests share: a parent pop-up holding a grid view whose texts are "r,c",
// recording what the engine tells it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "widgetry/grid_view.h"
#include "widgetry_fixture.h"

namespace widgetrytest {

class RecordingGridView : public CGridView {
public:
    void GetCellText(UINT row, UINT col, CString& text) override
    {
        auto it = texts.find(GridPos(row, col));
        if (it != texts.end()) text = it->second.c_str();
        else text.Format("%u,%u", row, col);
    }
    void OnCellTextChanged(UINT row, UINT col, CString text) override
    {
        changes.push_back(std::to_string(row) + "," + std::to_string(col) + "=" + (LPCTSTR)text);
        texts[GridPos(row, col)] = (LPCTSTR)text;
    }
    void OnCurrentCellChanged(UINT row, UINT col) override { moves.push_back(GridPos(row, col)); }
    void OnSelectionChanged(CWordArray& rows) override
    {
        selections.emplace_back();
        for (int i = 0; i < rows.GetSize(); ++i) selections.back().push_back(rows[i]);
    }
    std::vector<WORD> Selected() const
    {
        std::vector<WORD> v;
        for (int i = 0; i < m_selectedRows.GetSize(); ++i) v.push_back(m_selectedRows[i]);
        return v;
    }
    std::map<DWORD, std::string> texts;
    std::vector<std::string> changes;
    std::vector<DWORD> moves;
    std::vector<std::vector<WORD>> selections;
};

struct GridTest : WidgetryTest {
    CWnd parent;
    RecordingGridView* view = nullptr;
    // A grid of `rows` x `cols` with one title row and column, sizes fixed so that the
    // geometry does not hang on the font.
    void makeGrid(int rows, int cols, CRect area = CRect(0, 0, 400, 300), int colWidth = 50, int rowHeight = 20)
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Grille", WS_POPUP | WS_VISIBLE, area, NULL, 0));
        view = new RecordingGridView;
        view->m_nSetColWidth = colWidth;
        view->m_nSetRowHeight = rowHeight;
        ASSERT_TRUE(view->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, area.Width(), area.Height()), &parent,
                                 AFX_IDW_PANE_FIRST, NULL));
        view->SetRowCount(rows);
        view->SetColumnCount(cols);
        view->SetFixedRows(1);
        view->SetFixedColumns(1);
        view->OnInitialUpdate();
        win32PumpMessages();
    }
    void TearDown() override
    {
        if (parent.m_hWnd) parent.DestroyWindow();
        WidgetryTest::TearDown();
    }
    // A click at the centre (or at an offset from the top-left) of a cell.
    void clickCell(UINT row, UINT col, UINT keys = 0)
    {
        CRect r = view->GetCellRect(GridPos(row, col), nullptr);
        for (UINT k : {UINT(VK_CONTROL), UINT(VK_SHIFT)})
            if (keys & (k == VK_CONTROL ? MK_CONTROL : MK_SHIFT)) win32KeyDown(k);
        win32AdvanceClock(1000);  // never a double click
        clickAt(*view, centre(r));
        for (UINT k : {UINT(VK_CONTROL), UINT(VK_SHIFT)})
            if (keys & (k == VK_CONTROL ? MK_CONTROL : MK_SHIFT)) win32KeyUp(k);
        win32PumpMessages();
    }
    void press(UINT key)
    {
        win32KeyPress(key);
        win32PumpMessages();
    }
};

} // namespace widgetrytest
