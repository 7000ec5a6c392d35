// The column choice dialog on column files: the grid's rows and fields, the column a click
// chooses (drawn red), OK's answer, and files that give no columns.
#include "cnavi/column_choice_dialog.h"


#include <busplan/scratch_folder.h>

#include "memory_canvas.h"
#include "satellite_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

using Rows = std::vector<std::vector<std::string>>;

class ColumnChoice : public SatelliteFixture {
protected:
    std::string write(const std::string& text)
    {
        const std::string path = (scratch.path() / "liste.txt").string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    busplan::ScratchFolder scratch{"columntest_"};
};

// Runs the dialog modally; `during` sees it started, then OK is pressed.
class DrivenChoice : public CColumnChoiceDialog {
public:
    DrivenChoice(const std::string& path, CWnd* parent, std::function<void(DrivenChoice&)> during)
        : CColumnChoiceDialog(path.c_str(), parent), during_(during)
    {
    }
protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CColumnChoiceDialog::OnInitDialog();
        during_(*this);
        GetDlgItem(IDOK)->SetFocus();
        win32KeyPress(VK_RETURN);
        return result;
    }

private:
    std::function<void(DrivenChoice&)> during_;
};

Rows cellsOf(CColumnGrid& grid)
{
    Rows rows;
    for (UINT row = 1; row < grid.GetRowCount(); ++row) {
        std::vector<std::string> fields;
        for (UINT col = 1; col < grid.GetColCount(); ++col) {
            CString text;
            grid.GetCellText(row, col, text);
            fields.emplace_back(LPCSTR(text));
        }
        rows.push_back(fields);
    }
    return rows;
}

TEST_F(ColumnChoice, FilesAgainstTheGridTheyFill)
{
    std::string fifty;
    for (int i = 1; i <= 50; ++i) fifty += "R" + std::to_string(i) + ";x\n";
    struct Case { const char* name; std::string text; Rows rows; std::string title2; };
    const Case cases[] = {
        {"three separators", "\n  \nA;B@C\tD\n\nE;F\n", {{"A", "B", "C", "D"}, {"E", "F", "", ""}, {"", "", "", ""}}, "Column 2"},
        {"more fields than the first line", "A;B\nC;D;E;F\n", {{"A", "B"}, {"C", "D"}, {"", ""}}, "Column 2"},
        {"a long line stays one row", "A;B\n" + std::string(1500, 'L') + ";Z\nC;D\n",
         {{"A", "B"}, {std::string(1500, 'L'), "Z"}, {"C", "D"}, {"", ""}}, "Column 2"},
        {"one field", "REF1\nREF2\n", {{"REF1"}, {"REF2"}, {""}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows;
        CString title;
        DrivenChoice dialog(write(c.text), &owner, [&](DrivenChoice& d) {
            rows = cellsOf(d.m_grid);
            if (d.m_grid.GetColCount() > 2) d.m_grid.GetCellText(0, 2, title);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(std::string(LPCSTR(title)), c.title2);
        EXPECT_EQ(dialog.m_nColumn, 1) << "without a click, column 1";
    }

    size_t shown = 0;
    std::string last;
    DrivenChoice many(write(fifty), &owner, [&](DrivenChoice& d) {
        const Rows rows = cellsOf(d.m_grid);
        shown = rows.size();
        last = rows.size() >= 2 ? rows[rows.size() - 2][0] : "";
    });
    many.DoModal();
    EXPECT_EQ(shown, 20u) << "19 lines and the empty row";
    EXPECT_EQ(last, "R19");
}

TEST_F(ColumnChoice, AMissingFileLeavesTheGridEmptyAndOkAnswersOne)
{
    WORD columns = 99;
    DrivenChoice dialog((scratch.path() / "absent.txt").string(), &owner,
                        [&](DrivenChoice& d) { columns = d.m_grid.GetColCount(); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(dialog.m_nColumn, 1);
}

TEST_F(ColumnChoice, AClickChoosesTheColumnDrawnRed)
{
    bool markedRed = false, plainRed = true;
    DrivenChoice dialog(write("A;B;C\nD;E;F\n"), &owner, [&](DrivenChoice& d) {
        d.ShowWindow(SW_SHOW);  // a modal dialog shows itself after its initialisation
        d.UpdateWindow();
        CRect cell;
        d.m_grid.GetCellRect(2, 3, &cell);
        CPoint point = cell.CenterPoint();
        d.m_grid.m_pView->ClientToScreen(&point);
        win32MouseClick(Win32MouseButton::Left, point.x, point.y);
        win32PumpMessages();

        // The chosen column's text in the marking colour, another's in the grid's own.
        auto hasRedInk = [&](UINT col) {
            MemoryCanvas canvas(60, 20, RGB(255, 255, 255));
            canvas.dc.SetTextColor(RGB(0, 0, 0));
            canvas.dc.SetBkMode(TRANSPARENT);
            CRect text(0, 0, 60, 20);
            d.m_grid.DrawCellText(&canvas.dc, 1, col, &text, "WWW");
            return canvas.holds(RGB(255, 0, 0), text);
        };
        markedRed = hasRedInk(3);
        plainRed = hasRedInk(1);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nColumn, 3);
    EXPECT_TRUE(markedRed);
    EXPECT_FALSE(plainRed);
}

} // namespace
