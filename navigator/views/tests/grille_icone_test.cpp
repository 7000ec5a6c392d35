// The icon grid: cell numbering and layout, cell sizes below the smallest, captions on one
// or two lines, pictures scaled into their cells, news markers, the context menu by
// navigation mode and its favourites commands, and the whole grid on captured pixels.
#include "cnavi/grille_icone.h"

#include "cnavi/navigator_resources.h"

#include "memory_canvas.h"
#include "node_grid_fixture.h"
#include "window_capture.h"

#include <filesystem>

using cnavi::CGrilleIcone;

namespace {

const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

class GrilleIcone : public NodeGridTest {
protected:
    bool create()
    {
        if (!grid.Create(&settings, WS_CHILD | WS_VISIBLE, &view, CGrilleIcone::kControlId)) return false;
        grid.MoveWindow(0, 0, 600, 450);
        return true;
    }
    CGrilleIcone grid;
};

TEST_F(GrilleIcone, CellsAreNumberedRowByRowAndLaidOutToTheWidth)
{
    ASSERT_TRUE(create());
    for (int i = 0; i < 7; ++i) node("N", 1);
    const int scrollBar = ::GetSystemMetrics(SM_CXVSCROLL);
    // Three item columns of 140 pixels.
    grid.SetCellSize(140);
    grid.Resize(3 * 140 + 1 + scrollBar, 300);
    grid.SetItems(&nodes, 0);
    EXPECT_EQ(grid.GetColCount(), 4);
    EXPECT_EQ(grid.GetRowCount(), 4) << "7 nodes in 3 columns: 3 item rows";
    struct Cell { int item, row, col; };
    const Cell cells[] = {{1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {6, 2, 3}, {7, 3, 1}};
    for (const Cell& c : cells) {
        EXPECT_EQ(grid.GetItemRow(c.item), c.row) << c.item;
        EXPECT_EQ(grid.GetItemColumn(c.item), c.col) << c.item;
        EXPECT_EQ(grid.ItemOfCell(UINT(c.row), UINT(c.col)), c.item);
    }
    EXPECT_EQ(grid.GetCurrentCell(), GridPos(1, 1));
    EXPECT_EQ(grid.GetCurrentItem(), owned[0]);

    // The current node stays current when the columns change.
    grid.SelectItem(5);
    grid.Resize(2 * 140 + 1 + scrollBar, 300);
    EXPECT_EQ(grid.GetColCount(), 3);
    EXPECT_EQ(grid.GetCurrentItem(), owned[4]);

    // Cells larger than the width still give one column; sizes below 31 count as 31.
    struct Size { BYTE cell; int width; UINT columns; };
    const Size sizes[] = {{200, 100, 2}, {0, 31 * 4 + 1 + scrollBar, 5}, {20, 31 * 4 + 1 + scrollBar, 5},
                          {31, 31 * 4 + 1 + scrollBar, 5}, {140, 0, 2}};
    for (const Size& s : sizes) {
        grid.SetCellSize(s.cell);
        grid.Resize(s.width, 300);
        EXPECT_EQ(grid.GetColCount(), s.columns) << int(s.cell) << " " << s.width;
    }
    // An empty list: no item row.
    grid.SetItems(nullptr, 0);
    EXPECT_EQ(grid.GetCurrentItem(), nullptr);
}

TEST_F(GrilleIcone, PicturesAreScaledIntoTheCell)
{
    ASSERT_TRUE(create());
    struct Case { BYTE cell; int w, h, sw, sh; };
    const Case cases[] = {
        {140, 200, 100, 110, 55},  // painted 110 x 54
        {140, 100, 200, 55, 110}, {140, 50, 40, 50, 40}, {140, 0, 200, 0, 200},
        {0, 200, 100, 1, 0},       // a cell below 31 counts as 31: room for 1 pixel
    };
    for (const Case& c : cases) {
        grid.SetCellSize(c.cell);
        const CSize size = grid.ScaledPictureSize(c.w, c.h);
        EXPECT_EQ(size.cx, c.sw) << int(c.cell) << " " << c.w << "x" << c.h;
        EXPECT_EQ(size.cy, c.sh) << int(c.cell) << " " << c.w << "x" << c.h;
    }
}

// The ink of a cell drawn on a white canvas: the rows and columns that hold `colour`, or
// any colour but white (text is drawn smoothed) when `colour` is white.
struct Ink {
    int rows = 0, columns = 0;
};
Ink inkOf(MemoryCanvas& canvas, COLORREF colour, const CRect& area)
{
    auto inked = [&](int x, int y) { return colour == kWhite ? canvas.at(x, y) != kWhite : canvas.at(x, y) == colour; };
    Ink ink;
    for (int y = area.top; y < area.bottom; ++y) {
        bool any = false;
        for (int x = area.left; x < area.right && !any; ++x) any = inked(x, y);
        ink.rows += any;
    }
    for (int x = area.left; x < area.right; ++x) {
        bool any = false;
        for (int y = area.top; y < area.bottom && !any; ++y) any = inked(x, y);
        ink.columns += any;
    }
    return ink;
}

TEST_F(GrilleIcone, ADefaultPictureIsPaintedScaledAndAZeroSizedOneNotAtAll)
{
    picture("MODEL.BMP", 200, 100, 0x0000FF);
    bmp_samples::writeFile(folder + "DEVICE.BMP", bmp_samples::bmpFile({40, 0, 5, 24, 0, {}, {}}));
    ASSERT_TRUE(create());
    ASSERT_NE(grid.DefaultPicture(1), nullptr);
    EXPECT_EQ(grid.DefaultPicture(105), nullptr) << "type 105 has no default picture";
    EXPECT_EQ(grid.DefaultPicture(3), nullptr) << "SYSTEM.BMP is missing";
    node("", 1);
    node("", 102);
    grid.SetItems(&nodes, 0);
    grid.SetCellSize(140);
    MemoryCanvas canvas(140, 140, kWhite);
    CRect cell(0, 0, 140, 140);
    grid.DrawCellText(&canvas.dc, 1, 1, &cell, "");
    const Ink ink = inkOf(canvas, kBlue, cell);
    EXPECT_EQ(ink.columns, 110);
    EXPECT_EQ(ink.rows, 54);
    MemoryCanvas empty(140, 140, kWhite);
    grid.DrawCellText(&empty.dc, 1, 2, &cell, "");
    EXPECT_EQ(inkOf(empty, kWhite, CRect(0, 0, 140, 100)).columns, 0) << "a picture 0 wide paints nothing";
}

// A model's own picture (its first level-1 document, under the bitmap folder) wins over its
// type's default; a missing one falls back to the default.
class GrilleIconeOwnPictures : public MarketGridTest {
protected:
    void TearDown() override
    {
        if (grid.GetSafeHwnd()) grid.DestroyWindow();
        MarketGridTest::TearDown();
    }
    CGrilleIcone grid;
};

TEST_F(GrilleIconeOwnPictures, AModelShowsItsOwnPictureElseItsTypesDefault)
{
    std::filesystem::create_directories(folder + "images");
    picture("images/own.bmp", 40, 40, 0xFF0000);
    picture("ACROREAD.BMP", 40, 40, 0x0000FF);  // type 5's default
    picture("MODEL.BMP", 40, 40, 0x0000FF);     // type 1's default
    ASSERT_TRUE(grid.Create(&settings, WS_CHILD | WS_VISIBLE, &view, CGrilleIcone::kControlId));
    baseNode("M_PV");  // type 5 with its own picture
    baseNode("M_KR");  // type 1 without
    grid.SetItems(&nodes, 0);
    grid.SetCellSize(140);
    struct Case { UINT col; COLORREF colour; };
    for (const Case& c : {Case{1, kRed}, Case{2, kBlue}}) {
        MemoryCanvas canvas(140, 140, kWhite);
        CRect cell(0, 0, 140, 140);
        grid.DrawCellText(&canvas.dc, 1, c.col, &cell, "");
        EXPECT_EQ(inkOf(canvas, c.colour, cell).columns, 40) << c.col;
    }
    std::filesystem::remove(folder + "images/own.bmp");
    MemoryCanvas canvas(140, 140, kWhite);
    CRect cell(0, 0, 140, 140);
    grid.DrawCellText(&canvas.dc, 1, 1, &cell, "");
    EXPECT_EQ(inkOf(canvas, kBlue, cell).columns, 40) << "the default of type 5 once the file is gone";
}

TEST_F(GrilleIcone, CaptionsTakeOneOrTwoLinesAndTheSecondIsShortened)
{
    ASSERT_TRUE(create());
    grid.SetCellSize(140);
    struct Case { const char* label; bool secondLine; bool shortened; };
    const Case cases[] = {
        {"Short", false, false},
        {"Averyveryveryveryveryverylongwordwithoutanybreak", false, false},  // no blank, no dash
        {"Digital slave four inputs four outputs A/B", true, false},
        {"Digital slave four inputs four outputs with an extended address and a long tail", true, true},
        {"Averyveryveryveryveryverylongfirstword tail", true, false},  // cut after the first word
        {"Averyveryveryveryveryverylongfirst-word-tail", true, false},  // cut at the dash
    };
    for (const Case& c : cases) {
        nodes.RemoveAll();
        node(c.label, 105);
        grid.SetItems(&nodes, 0);
        MemoryCanvas canvas(140, 140, kWhite);
        canvas.dc.SetTextColor(RGB(0, 0, 0));
        canvas.dc.SetBkMode(TRANSPARENT);
        CRect cell(0, 0, 140, 140);
        grid.DrawCellText(&canvas.dc, 1, 1, &cell, "");
        SIZE size = {};
        ::GetTextExtentPoint32(canvas.dc.GetSafeHdc(), c.label, int(strlen(c.label)), &size);
        const CRect first(0, 140 - size.cy - 13, 140, 140 - 15), second(0, 140 - 15 + 1, 140, 140);
        EXPECT_GT(inkOf(canvas, kWhite, first).columns, 0) << c.label;
        EXPECT_EQ(inkOf(canvas, kWhite, second).columns > 0, c.secondLine) << c.label;
        if (c.secondLine) {
            const Ink line = inkOf(canvas, kWhite, second);
            EXPECT_LT(line.columns, 140) << c.label;
            // A shortened line reaches close to the cell's width; the others are short.
            EXPECT_EQ(line.columns > 100, c.shortened) << c.label << " " << line.columns;
        }
    }
}

TEST_F(GrilleIcone, NewNodesShowTheirTypesNewsMarker)
{
    picture("news_red.bmp", 35, 35, 0xFF0000);
    ::WritePrivateProfileString("NEWS", "TYPES", "PROMO,GONE,AGAIN", "CNAVI.INI");
    ::WritePrivateProfileString("NEWS", "PROMO", "first.bmp,NEWS_RED.BMP,255,0,0", "CNAVI.INI");
    ::WritePrivateProfileString("NEWS", "GONE", "x.bmp,absent.bmp,0,0,0", "CNAVI.INI");
    ::WritePrivateProfileString("NEWS", "AGAIN", "y.bmp,news_red.bmp,0,0,0", "CNAVI.INI");
    ASSERT_TRUE(create());
    std::string key = folder + "news_red.bmp";
    for (char& c : key) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(grid.NewsImage(key.c_str()), 0) << "one image for the two types that share it";
    std::string absent = folder + "absent.bmp";
    for (char& c : absent) c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(grid.NewsImage(absent.c_str()), -1);

    node("Fresh", 105, 2, key.c_str());
    node("Marked but old", 105, 1, key.c_str());
    grid.SetItems(&nodes, 0);
    grid.SetCellSize(140);
    for (UINT col : {1u, 2u}) {
        MemoryCanvas canvas(140, 140, kWhite);
        CRect cell(0, 0, 140, 140);
        grid.DrawCellText(&canvas.dc, 1, col, &cell, "");
        EXPECT_EQ(canvas.at(2 + 17, 2 + 17) == kRed, col == 1) << col;
    }
}

TEST_F(GrilleIcone, TheWholeGridOnCapturedPixels)
{
    picture("MODEL.BMP", 200, 100, 0x0000FF);
    ASSERT_TRUE(create());
    for (int i = 0; i < 3; ++i) node("Model", 1);
    grid.SetCellSize(140);
    grid.Resize(600, 450);
    grid.SetItems(&nodes, 0);
    Capture capture(grid.GetSafeHwnd(), "icon_grid");
    // Each of the three cells shows its picture 110 x 54.
    EXPECT_EQ(capture.count(CRect(0, 0, 600, 450), kBlue), 3 * 110 * 54);
}

TEST_F(GrilleIcone, TheMenuOffersWhatTheNavigationModeAllows)
{
    ::WritePrivateProfileString("PARAM", "ADMIN", "1", "CNAVI.INI");
    ASSERT_TRUE(create());
    for (int i = 0; i < 5; ++i) node("N", 1);  // four columns: cell (2, 2) holds no node
    grid.SetCellSize(140);
    grid.Resize(600, 450);
    grid.SetItems(&nodes, 0);
    CRect second;
    grid.GetCellRect(1, 2, &second);
    const CPoint onSecond = second.CenterPoint() + CPoint(1, 1);  // the view sits 1 pixel inside the border
    CRect last;
    grid.GetCellRect(2, 1, &last);
    const CPoint onEmpty = last.CenterPoint() + CPoint(1, 1) + CPoint(last.Width(), 0);  // row 2, column 2: no node

    struct Case { DWORD mode; CPoint at; std::vector<UINT> commands, greyed; };
    const std::vector<Case> cases = {
        {1, onSecond, {40254, 40255, 40275}, {}},
        {128, onSecond, {40254, 40255}, {}},
        {256, onSecond, {40254, 40255, 40277, 40276, 40279}, {40255}},
        {256, onEmpty, {40254, 40255, 40277, 40276, 40279}, {40254, 40255, 40276, 40279}},
    };
    for (const Case& c : cases) {
        view.navigationMode = c.mode;
        const MenuSeen seen = rightClickGrid(grid, c.at, 0);
        EXPECT_EQ(seen.commands, c.commands) << c.mode;
        EXPECT_EQ(seen.greyed, c.greyed) << c.mode;
    }
    // A click beside every cell keeps the current cell and its menu.
    grid.SelectItem(3);
    view.navigationMode = 256;
    const MenuSeen beside = rightClickGrid(grid, CPoint(598, 448), 0);
    EXPECT_EQ(grid.GetCurrentItem(), owned[2]);
    EXPECT_EQ(beside.greyed, std::vector<UINT>{40255});
}

TEST_F(GrilleIcone, MenuCommandsReachTheViewAndTheFavourites)
{
    ASSERT_TRUE(create());
    node("Premier", 106);
    node("Second", 106);
    grid.SetCellSize(140);
    grid.Resize(600, 450);
    grid.SetItems(&nodes, 0);
    view.navigationMode = 256;
    CRect second;
    grid.GetCellRect(1, 2, &second);
    const CPoint onSecond = second.CenterPoint() + CPoint(1, 1);

    rightClickGrid(grid, onSecond, 40279);
    view.navigationMode = 1;
    rightClickGrid(grid, onSecond, 40255);
    rightClickGrid(grid, onSecond, 40254);
    view.navigationMode = 256;
    EXPECT_EQ(view.favouriteCalls, std::vector<std::string>{"delete 1"});
    EXPECT_EQ(view.commands, std::vector<UINT>{40255});
    ASSERT_EQ(view.changes.size(), 1u) << "open: the base's double click";
    EXPECT_EQ(view.changes[0].col, 2u);

    // Rename: the reserved names ask again, Cancel changes nothing.
    const CString reserved = cnavi::LoadNavigatorString(1085);
    ASSERT_FALSE(reserved.IsEmpty());
    auto answer = [](const char* text) {
        return [text](HWND dialog) {
            ::SetDlgItemText(dialog, 1115, text);
            ::PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        };
    };
    {
        DialogDriver driver({answer(reserved), answer("Mes moteurs")});
        rightClickGrid(grid, onSecond, 40276);
        EXPECT_EQ(driver.remaining(), 0u);
    }
    {
        DialogDriver driver({DialogDriver::press(IDCANCEL)});
        rightClickGrid(grid, onSecond, 40276);
    }
    EXPECT_EQ(view.favouriteCalls, (std::vector<std::string>{"delete 1", "rename 1 Mes moteurs"}));

    // New: the view adds the entry, the grid shows it current and renames it.
    view.onNewFavourite = [&] {
        node("Nouveau", 106);
        grid.SetItems(&nodes, 3);
    };
    {
        DialogDriver driver({answer("Vannes")});
        rightClickGrid(grid, onSecond, 40277);
    }
    EXPECT_EQ(grid.GetCurrentItem(), owned[2]);
    EXPECT_EQ(view.favouriteCalls.back(), "rename 2 Vannes");
}

} // namespace
