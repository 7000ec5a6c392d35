// The cross-reference grid: lines cut into fields, the texts and heights of its rows, the
// reference of the current row, Enter and double clicks told to the parent as "CellChange"
// without text, and the stored table written, read again, and read as missing when damaged.
#include "cnavi/grille_cross_ref.h"

#include "cnavi/configur.h"

#include <busplan/scratch_folder.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace cnavi;

namespace {

std::vector<std::string> fieldsOf(const char* line)
{
    CStringArray fields;
    SplitCrossRefLine(line, fields);
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < fields.GetSize(); ++i) out.emplace_back(LPCSTR(fields[i]));
    return out;
}

TEST(SplitCrossRefLine, RunsOfTabsGiveNoEmptyFieldButALeadingTabDoes)
{
    struct Case { const char* line; std::vector<std::string> fields; };
    const Case cases[] = {
        {"", {"", "", "", "", ""}},
        {"MAKER\tX100\tAB12", {"MAKER", "X100", "AB12", "", ""}},
        {"MAKER\t\tX100\tAB12\tRelay\tRelais", {"MAKER", "X100", "AB12", "Relay", "Relais"}},
        {"\tX100\tAB12", {"", "X100", "AB12", "", ""}},
        {"\t\tX100", {"", "X100", "", "", ""}},
        {"A\tB\tC\tD\tE\tF", {"A", "B", "C", "D", "E", "F"}},
        {"A\t", {"A", "", "", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(fieldsOf(c.line), c.fields) << c.line;
}

// A parent that records the grid's "CellChange" reports: row, column and text.
class CellParent : public CWnd {
public:
    struct Report { int row, col; std::string text; bool operator==(const Report&) const = default; };
    std::vector<Report> reports;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == GridCellChangeMessage()) {
            const auto* cell = reinterpret_cast<const GRIDCELLMSG*>(lParam);
            reports.push_back({cell->wRow, cell->wCol, cell->szText});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class GrilleCrossRefTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "Cross", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 40, 500, 400), &parent, 1009, FALSE, TRUE,
                                FALSE));
        grid.SetColCount(3);
    }
    void TearDown() override
    {
        if (grid.GetSafeHwnd()) grid.DestroyWindow();
        if (parent.GetSafeHwnd()) parent.DestroyWindow();
    }
    // Shows the lines in the grid.
    void fill(std::initializer_list<const char*> texts)
    {
        CStringArray out;
        for (const char* t : texts) out.Add(t);
        grid.Remplir(out);
    }
    std::string cell(UINT row, UINT col)
    {
        CString text;
        grid.GetCellText(row, col, text);
        return LPCSTR(text);
    }

    CWinApp app{"Navigateur"};
    CellParent parent;
    CGrilleCrossRef grid;
};

TEST_F(GrilleCrossRefTest, EachLineIsARowOfTwoTwoLineCells)
{
    fill({"MAKER\tX100\tAB12 - 34\tRelay\tRelais", "\tY200\tCD56", "Z\tZ300\tEF78"});
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(cell(1, 1), "X100 ( MAKER )\n => Relay\n");
    EXPECT_EQ(cell(1, 2), "AB12 - 34\n => Relais\n");
    // A leading TAB: nothing between the brackets; three fields: nothing after " => ".
    EXPECT_EQ(cell(2, 1), "Y200 (  )\n => \n");
    EXPECT_EQ(cell(2, 2), "CD56\n => \n");
    ASSERT_EQ(grid.GetReferences().GetSize(), 3);
    EXPECT_EQ(grid.GetReferences()[2], "EF78");

    CDC screen;
    screen.CreateCompatibleDC(nullptr);
    const int height = screen.GetTextExtent("MAKER", 5).cy;
    EXPECT_EQ(grid.GetRowHeight(1), 2 * height + 2);

    DWORD flags = 0, count = 0, index = 0;
    grid.OnSelChange(1, 2, &flags, &count, &index);
    EXPECT_EQ(flags, CGrilleCrossRef::kActionKind);
}

TEST_F(GrilleCrossRefTest, ALineLongerThanTheOldWorkBufferIsShownWhole)
{
    const std::string reference(1500, 'R');
    fill({("M\tX\t" + reference + "\tD3\tD4").c_str()});
    EXPECT_EQ(cell(1, 2), reference + "\n => D4\n");
    EXPECT_EQ(cell(1, 1), "X ( M )\n => D3\n");
}

TEST_F(GrilleCrossRefTest, TheSelectedReferenceLosesItsBlanksAndDashes)
{
    fill({"M\tX100\tAB 12-34", "M\tX200\t - "});
    CString reference;
    grid.SetCurrentCell(1, 2, FALSE);
    EXPECT_EQ(grid.GetSelectedRef(reference), 1);
    EXPECT_EQ(reference, "AB1234");
    grid.SetCurrentCell(2, 1, FALSE);
    EXPECT_EQ(grid.GetSelectedRef(reference), 0) << "only blanks and a dash";

    grid.Remplir(CStringArray());
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetReferences().GetSize(), 0);
    EXPECT_EQ(grid.GetSelectedRef(reference), 0);
}

TEST_F(GrilleCrossRefTest, EnterAndDoubleClicksReachTheParentAsCellChangeWithoutText)
{
    fill({"M\tX100\tAB12", "M\tX200\tCD34"});
    grid.SetCurrentCell(2, 1, FALSE);
    win32KeyPress(VK_RETURN);
    win32PumpMessages();
    CRect cellRect;
    grid.GetCellRect(1, 2, &cellRect);
    grid.m_pView->ClientToScreen(&cellRect);
    const CPoint centre = cellRect.CenterPoint();
    win32MouseClick(Win32MouseButton::Left, centre.x, centre.y);
    win32MouseClick(Win32MouseButton::Left, centre.x, centre.y);
    win32PumpMessages();
    const std::vector<CellParent::Report> expected = {{2, 1, ""}, {1, 2, ""}};
    EXPECT_EQ(parent.reports, expected);
    CString reference;
    EXPECT_EQ(grid.GetSelectedRef(reference), 1);
    EXPECT_EQ(reference, "AB12");
}

class CrossRefStore : public GrilleCrossRefTest {
protected:
    std::string path(const char* name) const { return folder.file(name); }
    void write(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

    busplan::ScratchFolder folder{"crossref_"};
};

TEST_F(CrossRefStore, TheTableWrittenIsReadAgainAndADamagedOneReadsAsMissing)
{
    write(path("a.txt"), "// comment\n\nMAKER\tX100\tAB12\tRelay\tRelais\nMAKER\tX101\tAB13\n");
    CStringArray files;
    files.Add(path("a.txt").c_str());
    ASSERT_EQ(grid.ImportFiles(files), 1);
    ASSERT_EQ(grid.SaveData(path("crossref.bin").c_str()), 1);

    CGrilleCrossRef again;
    EXPECT_EQ(again.LoadData(path("crossref.bin").c_str()), 1);
    CStringArray found;
    EXPECT_EQ(again.Search("x10", found), 1);
    EXPECT_EQ(found.GetSize(), 2);
    // Data already held is kept: a second load reads nothing.
    EXPECT_EQ(again.LoadData(path("missing.bin").c_str()), 1);

    struct Case { const char* name; std::string bytes; };
    const Case damaged[] = {
        {"empty", ""},
        {"cut", std::string("\x01\x00\x05", 3)},
        {"huge count", std::string("\xFF\xFF\xFF\xFF\xFF\xFF", 6)},
    };
    for (const Case& c : damaged) {
        write(path("bad.bin"), c.bytes);
        CGrilleCrossRef fresh;
        EXPECT_EQ(fresh.LoadData(path("bad.bin").c_str()), 0) << c.name;
        EXPECT_FALSE(fresh.HasData()) << c.name;
    }
    CGrilleCrossRef none;
    EXPECT_EQ(none.LoadData(path("absent.bin").c_str()), 0);
    EXPECT_EQ(none.SaveData(path("no/such/folder/crossref.bin").c_str()), 0);
}

TEST_F(GrilleCrossRefTest, NoBrandIsFoundWithoutSettingsOrTask)
{
    EXPECT_EQ(grid.FindBrand(), 0);
    CConfigur settings;
    grid.SetSettings(&settings);
    EXPECT_EQ(grid.FindBrand(), 0);
}

} // namespace
