// The list grid on a market base of its own: icons by type and news mark, brand names from
// the nodes' brand masks, type texts, the highlight kept in column 1 on captured pixels, and
// the node grids' menu with rows in place of cells.
#include "cnavi/grille_liste.h"

#include "cnavi/navigator_resources.h"

#include "memory_canvas.h"
#include "node_grid_fixture.h"
#include "window_capture.h"

using cnavi::CGrilleListe;

namespace {

class GrilleListe : public MarketGridTest {
protected:
    void TearDown() override
    {
        if (grid.GetSafeHwnd()) grid.DestroyWindow();
        MarketGridTest::TearDown();
    }
    bool create()
    {
        if (!grid.Create(&settings, &view, CGrilleListe::kControlId)) return false;
        grid.MoveWindow(0, 0, 600, 300);
        grid.ShowWindow(SW_SHOW);
        return true;
    }

    CGrilleListe grid;
};

TEST_F(GrilleListe, TitlesBrandsAndTypesOfEachRow)
{
    ASSERT_TRUE(create());
    CString text;
    const char* titles[] = {"Label", "Brands", "Type"};
    for (UINT col = 1; col <= 3; ++col) {
        grid.GetCellText(0, col, text);
        EXPECT_EQ(text, titles[col - 1]) << col;
    }
    struct Case { const char* code; const char* brands; const char* type; };
    const Case cases[] = {
        {"G_TOP", "Krona / Pavo", "Level"},  // bits 0 and 2
        {"M_PV", "Pavo", ""},                 // type 5: no type text
        {"M_KR", "Krona", "Product"},
        {"M_AA", "Alpha", "Accessory"},
    };
    for (const Case& c : cases) {
        const CMMNode* node = baseNode(c.code);
        EXPECT_EQ(grid.BrandNames(*node), c.brands) << c.code;
        EXPECT_EQ(CGrilleListe::TypeText(node->GetType()), c.type) << c.code;
    }
    for (WORD type : {5, 6, 7, 9, 108}) EXPECT_EQ(CGrilleListe::TypeText(type), "") << type;
    grid.SetItems(&nodes, 0);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetCurrentItem(), nodes[0]);
    grid.SelectRow(2);
    EXPECT_EQ(grid.GetCurrentItem(), nodes[2]);
    grid.SetItems(nullptr, 0);
    EXPECT_EQ(grid.GetRowCount(), 1);
    EXPECT_EQ(grid.GetCurrentItem(), nullptr);
}

TEST_F(GrilleListe, IconsFollowTheTypeAndTheNewsMark)
{
    ASSERT_TRUE(create());
    struct Case { WORD type; WORD flags; int bitmap; };
    const Case cases[] = {
        {1, 0, 104}, {8, 0, 104}, {2, 0, 106}, {102, 0, 106}, {101, 2, 105}, {103, 0, 107}, {104, 0, 110},
        {5, 0, 131}, {5, 2, 177}, {4, 2, 177}, {9, 0, -1}, {108, 0, -1},
    };
    for (const Case& c : cases) {
        const CMMNode* made = node("N", c.type, c.flags);
        const int icon = grid.IconOfNode(*made);
        if (c.bitmap < 0) {
            EXPECT_EQ(icon, -1) << c.type;
            continue;
        }
        ASSERT_GE(icon, 0) << c.type;
        // The image index of the bitmap: compare with a list holding that bitmap alone.
        CImgList single;
        single.Create(15, 15, TRUE, 1, 1);
        ASSERT_GE(cnavi::AddNavigatorBitmap(single, UINT(c.bitmap), RGB(255, 255, 255)), 0);
        MemoryCanvas expected(15, 15, RGB(255, 255, 255));
        CRect cell(0, 0, 200, 20);
        MemoryCanvas row(200, 20, RGB(255, 255, 255));
        single.Draw(0, expected.dc.GetSafeHdc(), 0, 0, 1);
        nodes.RemoveAll();
        nodes.Add(const_cast<CMMNode*>(made));
        grid.SetItems(&nodes, 1);
        grid.DrawCellText(&row.dc, 1, 1, &cell, "");
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) ASSERT_EQ(row.at(x, y), expected.at(x, y)) << c.type << " at " << x << "," << y;
    }
}

TEST_F(GrilleListe, TheHighlightStaysInColumnOneOnCapturedPixels)
{
    ASSERT_TRUE(create());
    baseNode("M_KR");
    baseNode("M_PV", 2);
    grid.SetItems(&nodes, 0);
    grid.SetCurrentCell(2, 3, FALSE);
    Capture first(grid.GetSafeHwnd(), "list_grid_moved");
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(2, 1)) << "a click in column 3 moves to column 1";
    Capture shown(grid.GetSafeHwnd(), "list_grid");
    CRect cell;
    grid.GetCellRect(2, 1, &cell);
    cell.OffsetRect(1, 1);  // the view sits inside the grid's border
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_GT(shown.count(cell, highlight), cell.Width() * cell.Height() / 2) << "row 2's first cell is highlighted";
    CRect third;
    grid.GetCellRect(2, 3, &third);
    third.OffsetRect(1, 1);
    EXPECT_EQ(shown.count(third, highlight), 0) << "column 3 is not";
    // The new node's icon (177) sits at the highlighted cell's top-left corner, moved by 2.
    CImgList single;
    single.Create(15, 15, TRUE, 1, 1);
    ASSERT_GE(cnavi::AddNavigatorBitmap(single, 177, RGB(255, 255, 255)), 0);
    MemoryCanvas expected(15, 15, highlight);
    single.Draw(0, expected.dc.GetSafeHdc(), 0, 0, 1);
    EXPECT_EQ(shown.at(cell.left + 2 + 7, cell.top + 2 + 7), expected.at(7, 7));
}

TEST_F(GrilleListe, TheMenuWorksOnRows)
{
    ASSERT_TRUE(create());
    node("Premier", 106);
    node("Second", 106);
    grid.SetItems(&nodes, 0);
    view.navigationMode = 256;
    CRect row2, row3;
    grid.GetCellRect(2, 2, &row2);
    const CPoint onSecond = row2.CenterPoint() + CPoint(1, 1);
    grid.SetRowCount(4);  // an empty row below the nodes
    grid.GetCellRect(3, 1, &row3);
    const CPoint onEmpty = row3.CenterPoint() + CPoint(1, 1);

    MenuSeen seen = rightClickGrid(grid, onEmpty, 0);
    EXPECT_EQ(seen.greyed, (std::vector<UINT>{40254, 40255, 40276, 40279}));
    seen = rightClickGrid(grid, onSecond, 40279);
    EXPECT_EQ(seen.greyed, std::vector<UINT>{40255});
    EXPECT_EQ(view.favouriteCalls, std::vector<std::string>{"delete 1"});
    view.navigationMode = 2;
    seen = rightClickGrid(grid, onSecond, 40255);
    EXPECT_EQ(seen.commands, (std::vector<UINT>{40254, 40255}));
    EXPECT_EQ(view.commands, std::vector<UINT>{40255});
}

} // namespace
