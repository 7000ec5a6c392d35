// A parent window that answers the grid window's registered messages from a table of
// cells and records every message it receives, in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "widgetry/data_grid_wnd.h"
#include "widgetry_fixture.h"

namespace widgetrytest {

struct ParentCell {
    DWORD flags = 0;
    std::string text;
    std::vector<std::string> entries;
    int index = -1;
};

class RecordingParent : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const char* name = message == GridSelChangeMessage()    ? "SelChange"
                         : message == GridCellInfoMessage()     ? "CellInfo"
                         : message == GridCellChangeMessage()   ? "CellChange"
                         : message == GridGetEnumCellMessage()  ? "GetEnumCell"
                                                                : nullptr;
        if (!name) return CWnd::WindowProc(message, wParam, lParam);
        auto* m = reinterpret_cast<GRIDCELLMSG*>(lParam);
        std::string entry = std::string(name) + " " + std::to_string(m->wRow) + "," + std::to_string(m->wCol);
        if (message == GridCellChangeMessage())
            entry += " \"" + std::string(m->szText) + "\" " + std::to_string(int(m->dwParam2));
        if (message == GridGetEnumCellMessage()) entry += " #" + std::to_string(int(m->dwParam2));
        log.push_back(entry);
        lastControl = UINT(wParam);
        if (!answer) return 0;
        ParentCell& cell = cells[GridPos(m->wRow, m->wCol)];
        if (message == GridSelChangeMessage()) {
            m->dwParam1 = cell.flags;
            m->dwParam2 = DWORD(cell.entries.size());
            m->dwParam3 = DWORD(cell.index);
        } else if (message == GridCellInfoMessage()) {
            lstrcpyn(m->szText, cell.text.c_str(), 512);
        } else if (message == GridGetEnumCellMessage()) {
            size_t i = m->dwParam2;
            if (i < cell.entries.size()) lstrcpyn(m->szText, cell.entries[i].c_str(), 512);
        } else if (refuse) {
            m->dwParam3 = 1;
        } else {
            cell.text = m->szText;
            cell.index = int(m->dwParam2);
        }
        return 0;
    }
    std::vector<std::string> Since(size_t from) const { return std::vector<std::string>(log.begin() + long(from), log.end()); }
    // Only the messages whose text starts with `kind`.
    std::vector<std::string> Only(const char* kind, size_t from = 0) const
    {
        std::vector<std::string> out;
        for (size_t i = from; i < log.size(); ++i)
            if (log[i].rfind(kind, 0) == 0) out.push_back(log[i]);
        return out;
    }

    std::map<DWORD, ParentCell> cells;
    std::vector<std::string> log;
    bool answer = true;
    bool refuse = false;
    UINT lastControl = 0;
};

template <typename Grid>
struct GridWndTestBase : WidgetryTest {
    RecordingParent parent;
    Grid grid;
    CWnd* after = nullptr;  // a tab stop after the grid
    void make(int rows, int cols, BOOL editBar = FALSE)
    {
        ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "Page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400),
                                    NULL, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 410, 310), &parent, 77, TRUE, TRUE,
                                editBar));
        after = new CWnd;
        after->Create("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 320, 200, 340), &parent, 78);
        grid.SetRowCount(rows);
        grid.SetColCount(cols);
        grid.m_pView->m_nSetColWidth = 60;
        grid.m_pView->m_nSetRowHeight = 20;
        grid.m_pView->RecalcDefaultSizes(nullptr, FALSE);
        grid.m_pView->RecalcWidthsAndLayout();
        win32PumpMessages();
    }
    void TearDown() override
    {
        if (parent.m_hWnd) parent.DestroyWindow();
        delete after;
        WidgetryTest::TearDown();
    }
    CGridControlEditor& editor() { return *grid.Editor(); }
    CString editorText()
    {
        CString t;
        editor().GetWindowText(t);
        return t;
    }
    void press(UINT key)
    {
        win32KeyPress(key);
        win32PumpMessages();
    }
    void type(const char* text)
    {
        win32TypeText(text);
        win32PumpMessages();
    }
    void focusGrid()
    {
        grid.m_pView->SetFocus();
        win32PumpMessages();
    }
};

} // namespace widgetrytest
